#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/Screen.h"

namespace flitwen {

// STUB: only what the shell calls.
class StateGetGpu : public Screen {
public:
};

}  // namespace flitwen
