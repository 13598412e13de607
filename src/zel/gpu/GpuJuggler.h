#pragma once

#include "platform/gpu/Animatable.h"
#include "zel/utils/Juggler.h"

namespace zel {

// A juggler that the GPU framework's own juggler can tick.
class GpuJuggler : public Juggler, public gpu::Animatable {
public:
    void advanceTime(double seconds) final { update(seconds); }
};

}  // namespace zel
