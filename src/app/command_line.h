#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quipola::app {

// What the command line asks for: with no argument, the program itself.
struct CommandLine {
    enum class Request { Play, Help, Version, Misuse };
    // Where the program is played: its own window, the terminal it was started from, or whichever
    // of the two suits the way it was started.
    enum class Stage { Automatic, Window, Terminal };
    Request request = Request::Play;
    Stage stage = Stage::Automatic;  // for Play
    std::string text;                // what to print: help or version on stdout, usage on stderr
    int exitStatus = 0;              // for everything but Play
};

CommandLine readCommandLine(std::span<const std::string_view> arguments);

}  // namespace quipola::app
