#pragma once

#include <cstdint>

#include "display/cell_painting.h"

// How the window layer looks: the code page 437 pieces it draws with and the colours of the parts
// whose look the form's description leaves open. Colours are numbers of the 16-colour palette.
namespace quipola::ui::look {

// Single-line box pieces.
inline constexpr std::uint8_t kHorizontal = display::kSingleLines.horizontal;
inline constexpr std::uint8_t kBottomRight = display::kSingleLines.bottomRight;
inline constexpr std::uint8_t kTeeRight = 195;  // a separator meeting the left side
inline constexpr std::uint8_t kTeeLeft = 180;   // ... and the right side

inline constexpr std::uint8_t kControlMenuMark = 240;  // three bars
inline constexpr std::uint8_t kMinimizeMark = 31;      // a down triangle
inline constexpr std::uint8_t kMaximizeMark = 30;      // an up triangle
inline constexpr std::uint8_t kLessThan = 60;
inline constexpr std::uint8_t kGreaterThan = 62;

// The form's frame: light lines on blue, the caption in bright white, the sizing grip as a
// reversed corner so that it stands apart from the plain corners.
inline constexpr std::uint8_t kFrameBack = 1;
inline constexpr std::uint8_t kFrameLine = 7;
inline constexpr std::uint8_t kCaptionText = 15;
inline constexpr std::uint8_t kFrameMark = 15;
inline constexpr std::uint8_t kGripText = 1;
inline constexpr std::uint8_t kGripBack = 7;

// Menus: black on light grey, the highlight black on green, access letters in red, unavailable
// items in dark grey; drop-downs cast a shadow that darkens what lies under it.
inline constexpr std::uint8_t kMenuBack = 7;
inline constexpr std::uint8_t kMenuText = 0;
inline constexpr std::uint8_t kMenuHighlightBack = 2;
inline constexpr std::uint8_t kMenuHighlightText = 0;
inline constexpr std::uint8_t kMenuAccessText = 4;
inline constexpr std::uint8_t kMenuGreyText = 8;
inline constexpr std::uint8_t kShadowText = 8;
inline constexpr std::uint8_t kShadowBack = 0;
inline constexpr int kShadowColumns = 2;
inline constexpr int kShadowRows = 1;

// Command buttons: the caption black on the button's colour; the focused button turns to black
// with the caption in its colour.
inline constexpr std::uint8_t kButtonInk = 0;
inline constexpr std::uint8_t kFocusedButtonFace = 0;

// Message boxes: black on light grey with the title white on blue; their buttons cyan, the focused
// one turned round, access letters bright white, a half-block shadow under each button.
inline constexpr std::uint8_t kBoxFace = 7;
inline constexpr std::uint8_t kBoxInk = 0;
inline constexpr std::uint8_t kBoxTitleInk = 15;
inline constexpr std::uint8_t kBoxTitleBack = 1;
inline constexpr std::uint8_t kBoxButtonFace = 3;
inline constexpr std::uint8_t kBoxAccessInk = 15;
inline constexpr std::uint8_t kBoxButtonShadowInk = 8;
inline constexpr std::uint8_t kUpperHalfBlock = 223;

}  // namespace quipola::ui::look
