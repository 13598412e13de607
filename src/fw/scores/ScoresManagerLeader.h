#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/scores/ScoresManagerBase.h"

namespace flitwen {

// STUB: only what the shell calls.
class ScoresManagerLeader : public ScoresManagerBase {
public:
    explicit ScoresManagerLeader(std::string) {}
};

}  // namespace flitwen
