#pragma once

#include <optional>
#include <string_view>

#include "display/geometry.h"
#include "platform/input_event.h"

namespace quipola::display {

enum class MessageBoxKind {
    Ok = 0,     // "OK" (answers 1)
    YesNo = 4,  // "&Yes" (answers 6), "&No" (answers 7)
};

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// What an action asks a message box to show.
struct MessageBoxRequest {
    std::string_view text;  // CR, LF or CR LF break it into lines
    MessageBoxKind kind = MessageBoxKind::Ok;
    std::optional<std::string_view> title;
};

// The window layer's side of a message box. A box is modal: while it is up every key and click
// goes to it, and the action that put it up waits for its answer. The display reads the input and
// hands it over; what a key or a click means is the window layer's alone.
class ModalBox {
  public:
    virtual ~ModalBox() = default;

    // Puts the box up over everything else on the screen.
    virtual void open(const MessageBoxRequest& request) = 0;

    // One key or click for the windows; the code of the button pressed, once one is.
    virtual std::optional<int> deliver(const InputEvent& event) = 0;

    // Takes the box down; the cells it covered.
    virtual Rect close() = 0;
};

}  // namespace quipola::display
