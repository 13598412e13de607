#pragma once

#include "platform/base/Event.h"
#include "platform/gpu/Animatable.h"

namespace gpu {

// Steps animatables, each once, in the order of adding. It owns none of them: one that is destroyed
// drops out. One that is added during a step waits for the next.
class Juggler {
public:
    void add(Animatable& object) { steps.add(stepOf(object)); }
    void remove(Animatable& object) { steps.remove(stepOf(object)); }
    bool contains(Animatable& object) const { return steps.has(stepOf(object)); }

    void advanceTime(double seconds) { steps.dispatch(seconds); }

private:
    static platform::Delegate<void(double)> stepOf(Animatable& object) {
        return {&object, &Animatable::advanceTime};
    }

    platform::Event<double> steps;
};

}  // namespace gpu
