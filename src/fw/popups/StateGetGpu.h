#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/Screen.h"

namespace flitwen {

// STUB: only what the shell calls.
class StateGetGpu : public Screen {
public:
    void setValue(std::string_view) {}
    void show() {}
};

}  // namespace flitwen
