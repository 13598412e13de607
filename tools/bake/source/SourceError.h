#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

// A fault in an asset source, worded like a compiler's message: "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}

    SourceError(const std::filesystem::path& file, int line, const std::string& reason)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + reason) {}
};

}  // namespace bake
