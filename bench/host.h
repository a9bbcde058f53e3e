#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quipola::bench {

// The CPU model, how many cores and the kernel: what the figures were measured on.
std::string machineDescription();

// The full path of a program found on PATH, as the shell would run it.
std::optional<std::string> findOnPath(const std::string& name);

// The first line a program prints for `--version`, or nothing.
std::optional<std::string> versionOf(const std::string& program);

struct BinarySize {
    std::uintmax_t unstripped = 0;
    std::uintmax_t stripped = 0;
};

// The binary's size as built and after `strip` on a copy; nothing if strip could not run.
std::optional<BinarySize> binarySize(const std::string& path);

}  // namespace quipola::bench
