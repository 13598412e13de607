#pragma once

#include <memory>
#include <optional>
#include <string>

namespace flitwen {

// STUB: only what the shell calls.
class VersionChecker {
public:
    void startCheck() {}
};

}  // namespace flitwen
