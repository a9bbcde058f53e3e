#pragma once

#include <optional>

#include "display/modal_box.h"
#include "display/screen.h"
#include "platform/input_event.h"
#include "ui/form_description.h"
#include "ui/form_window.h"
#include "ui/message_box_window.h"
#include "ui/window_outcome.h"

namespace quipola::ui {

// The windows on the screen: the form, and over it the message box an action has put up. Every
// key and click goes through handle() to the topmost window; a box, being modal, keeps them all
// until it is answered.
class Windows : public display::ModalBox {
  public:
    Windows(const FormDescription& form, display::Screen& screen);
    ~Windows() override;
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    WindowOutcome handle(const InputEvent& event);

    FormWindow& form() { return form_; }
    const MessageBoxWindow* messageBox() const { return box_ ? &*box_ : nullptr; }

    void open(const display::MessageBoxRequest& request) override;
    std::optional<int> deliver(const InputEvent& event) override;
    display::Rect close() override;

  private:
    display::Screen& screen_;
    FormWindow form_;
    std::optional<MessageBoxWindow> box_;
};

}  // namespace quipola::ui
