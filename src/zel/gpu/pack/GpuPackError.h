#pragma once

#include <string_view>

#include "platform/base/Text.h"
#include "platform/host/Application.h"

namespace zel {

// A pack is damaged, or lacks something that the app asks of it. No screen can be built without
// its packs, so unless it is caught this ends the app, with a message that names the file.
class GpuPackError : public platform::FatalError {
public:
    GpuPackError(std::string_view packFile, std::string_view problem)
        : FatalError(platform::concat("Cannot use the asset pack ", packFile, ": ", problem)) {}
};

}  // namespace zel
