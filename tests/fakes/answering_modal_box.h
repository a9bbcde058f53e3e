#pragma once

#include <string>
#include <vector>

#include "display/modal_box.h"

namespace quipola::testing {

// A stand-in for the window layer's message box: it lies over a given rectangle, notes what it
// is handed, and answers OK to Enter.
class AnsweringModalBox : public display::ModalBox {
  public:
    explicit AnsweringModalBox(display::Rect covers) : covers_(covers) {}

    void open(const display::MessageBoxRequest& request) override {
        texts_.emplace_back(request.text);
        open_ = true;
    }
    std::optional<int> deliver(const InputEvent& event) override {
        delivered_.push_back(event);
        if (event == InputEvent(KeyPress{Key::Enter, 0})) return display::kAnswerOk;
        return std::nullopt;
    }
    display::Rect close() override {
        open_ = false;
        return covers_;
    }

    bool isOpen() const { return open_; }
    const std::vector<std::string>& texts() const { return texts_; }
    const std::vector<InputEvent>& delivered() const { return delivered_; }

  private:
    display::Rect covers_;
    bool open_ = false;
    std::vector<std::string> texts_;
    std::vector<InputEvent> delivered_;
};

}  // namespace quipola::testing
