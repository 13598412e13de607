#pragma once

#include <memory>
#include <optional>
#include <string>

namespace flitwen {

// STUB: only what the shell calls.
class ScoresManagerBase {
public:
    virtual ~ScoresManagerBase() = default;
};

}  // namespace flitwen
