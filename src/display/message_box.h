#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"
#include "display/screen.h"
#include "platform/input_event.h"

namespace quipola::display {

enum class MessageBoxKind {
    Ok = 0,     // "OK" (answers 1)
    YesNo = 4,  // "&Yes" (answers 6), "&No" (answers 7)
};

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

struct MessageBoxButton {
    std::string_view caption;  // the letter after '&' is the access key
    int answer;
};

// Where everything of a message box goes on the screen.
struct MessageBoxLayout {
    Rect frame;
    std::vector<std::string> lines;  // after breaking and wrapping
    std::vector<MessageBoxButton> buttons;
    std::string title;

    int textRow() const { return frame.row + 2; }
    int buttonRow() const { return frame.row + 3 + static_cast<int>(lines.size()); }
    Rect buttonRect(std::size_t index) const;
};

inline constexpr int kMessageBoxWrapColumns = 76;
inline constexpr int kMessageBoxButtonWidth = 10;
inline constexpr int kMessageBoxButtonGap = 2;

// Breaks the text at CR, LF or CR LF, wraps lines wider than 76 columns, and sizes the box: as wide
// as its widest line, its title plus 2 or its button row, plus 4; 7 rows taller than its text;
// centred on the screen.
MessageBoxLayout layOutMessageBox(std::string_view text, MessageBoxKind kind,
                                  std::optional<std::string_view> title);

// A message box on the screen: draws itself over the form and answers keys and clicks.
class MessageBox : public Overlay {
  public:
    explicit MessageBox(MessageBoxLayout layout);

    void drawOver(CellGrid& cells) const override;
    bool covers(int column, int row) const override { return layout_.frame.contains(column, row); }

    // The answer once a button has been pressed.
    std::optional<int> handle(const InputEvent& event);

    const MessageBoxLayout& layout() const { return layout_; }
    std::size_t focusedButton() const { return focused_; }

  private:
    std::optional<int> handleKey(const KeyPress& key);
    std::optional<int> handleMouse(const MouseEvent& mouse);
    std::optional<std::size_t> buttonAt(int column, int row) const;
    std::optional<int> answerFor(char32_t accessKey) const;

    MessageBoxLayout layout_;
    std::size_t focused_ = 0;
    std::optional<std::size_t> pressed_;  // the button under a mouse press not yet released
};

}  // namespace quipola::display
