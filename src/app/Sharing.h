#pragma once

#include <memory>
#include <optional>
#include <string>

namespace flitwen {

// STUB: only what the shell calls.
class Sharing {
public:
    void initTellu(double) {}
};

}  // namespace flitwen
