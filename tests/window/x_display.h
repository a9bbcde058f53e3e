#pragma once

// An X server of the tests' own (Xvfb) on a display number it picks itself, so that tests can run
// side by side and never touch the developer's desktop; with a window manager where a case needs
// one (a close button, full screen).

#include <memory>
#include <string>

#include "child_process.h"

namespace quipola::window_test {

inline constexpr int kDisplayWidth = 1920;
inline constexpr int kDisplayHeight = 1080;

class XDisplay {
  public:
    enum class Manager { Absent, Openbox };

    explicit XDisplay(Manager manager = Manager::Absent);

    bool ready() const { return !name_.empty(); }
    const std::string& name() const { return name_; }  // ":N"
    std::string environment() const { return "DISPLAY=" + name_; }

  private:
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> manager_;
    std::string name_;
};

}  // namespace quipola::window_test
