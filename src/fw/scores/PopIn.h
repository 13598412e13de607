#pragma once

#include <vector>

#include "platform/gpu/DisplayObject.h"
#include "zel/tweens/TweenStep.h"

// How things appear on the game-over screen, as pages of a timeline. Both begin after `delay`
// seconds and end on the values that the object has now.
namespace flitwen {

zel::TweenPage fadeInPage(gpu::DisplayObject& object, double delay);

// Shrinks into place from scales that are `extraScale` larger, and from `shift` times its size up
// and to the left.
std::vector<zel::TweenPage> popPages(gpu::DisplayObject& mark, double delay,
                                     platform::Point extraScale, double shift);

}  // namespace flitwen
