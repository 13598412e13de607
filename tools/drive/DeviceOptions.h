#pragma once

#include <cstdint>

#include "platform/host/HostOptions.h"

namespace drive {

// A test device's options. Only the data folder must be given; none comes from the user's system,
// so the same options give the same run anywhere.
struct DeviceOptions : platform::HostOptions {
    DeviceOptions() {
        screen = {640, 1136};
        locale = "en-US";
        offscreen = true;
    }

    uint64_t seed = 1;
    // The calendar time at the start, in milliseconds since 1970.
    double now = 1'700'000'000'000;
};

}  // namespace drive
