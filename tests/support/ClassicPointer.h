#pragma once

#include "platform/classic/Stage.h"

namespace test {

// Down and up at the centre of an object on the classic stage, through the real hit test.
inline void click(const classic::DisplayObject& object) {
    classic::Stage& stage = classic::Stage::i();
    const platform::Point at = object.boundsIn(stage).center();
    stage.input.pointerDown(at);
    stage.input.pointerUp(at);
}

}  // namespace test
