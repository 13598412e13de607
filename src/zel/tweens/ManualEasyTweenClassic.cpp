// The operations of ManualEasyTween that concern the classic display list.
#include "platform/classic/Sprite.h"
#include "zel/displays/DisplayUtil.h"
#include "zel/tweens/ManualEasyTween.h"

namespace zel {
namespace {

// Gives null when the target is not of the requested kind or there is no target, so callers that
// use the pointer themselves test it first.
template <class Kind = classic::DisplayObject>
Kind* classicTarget(const ManualEasyTween& tween) {
    return dynamic_cast<Kind*>(tween.obj.get());
}

void enableMouse(ManualEasyTween& tween) {
    DisplayUtil::iobjEnableMouse(classicTarget(tween));
}

// Writes just the one flag on the target itself, whereas enableMouse goes through DisplayUtil as
// the counterpart of disableMouse.
void setMouseEnabled(ManualEasyTween& tween) {
    if (auto* target = classicTarget<classic::InteractiveObject>(tween))
        target->mouseEnabled = true;
}

void removeFromParent(ManualEasyTween& tween) {
    if (auto* target = classicTarget(tween)) target->removeFromParent();
}

}  // namespace

ManualEasyTween& ManualEasyTween::disableMouse() {
    DisplayUtil::iobjDisableMouse(classicTarget(*this));
    return *this;
}

ManualEasyTween& ManualEasyTween::onOver_addEnableMouse(bool once) {
    // A plain function holds no pointer to the tween; the signal passes the tween in, and its
    // target is resolved at that moment.
    return onOver_add(enableMouse, once);
}

ManualEasyTween& ManualEasyTween::onOver_addMouseEnabledTrue(bool once) {
    return onOver_add(setMouseEnabled, once);
}

ManualEasyTween& ManualEasyTween::onOver_addRemoveDobjFromParent(bool once) {
    return onOver_add(removeFromParent, once);
}

}  // namespace zel
