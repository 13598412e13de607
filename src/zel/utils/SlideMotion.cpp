/*
 * Turns presses into motion of one layer property. attach must bind the layer first; after that
 * each step advances the glide, follows a held pointer and reports a changed position through
 * onMove. A press ends either as a tap, which glides back to where it began, or as a glide to a
 * target within the limits. Dragging and releasing share `offset`, the target that the real
 * position trails behind.
 */
#include "zel/utils/SlideMotion.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/host/Clock.h"

namespace zel {
namespace {

// The share of a pointer step that counts while the layer is beyond a limit.
constexpr double RESISTANCE = 0.4;

}  // namespace

SlideMotion::SlideMotion(std::string_view axis) : strProp(axis) {
    glide.onOver.add([this] { onTweenOver.dispatch(); });
}

void SlideMotion::setEnabled(bool value) {
    if (enabled && !value) onMouseUp();
    enabled = value;
}

void SlideMotion::onMouseDown() {
    // A touch halts a running glide even when the press is refused below.
    glide.stop();
    if (!enabled || (onMouseDownHitTestFunction && !onMouseDownHitTestFunction())) return;
    pressed = true;
    pressTime = platform::Clock::i().millis();
    pressPointer = lastPointer = pointer();
    // Read from the layer, since a glide that was just halted may not have reached its old target.
    offset = pressOffset = position.get();
    tapTested = false;
    moveAccmulated = 0;
    log("onMouseDown");
}

void SlideMotion::onMouseUp() {
    if (!pressed) return;
    pressed = false;
    log("onMouseUp");
    if (testTap()) return;

    if (useSelectBehavior) {
        const double items = -offset / displayDelta;
        // Rounds in the direction of the last movement. With a pitch of 100 and an offset of -230,
        // items is 2.3: a last step below zero goes on to -300, any other goes back to -200.
        offset = -(lastStep < 0 ? std::ceil(items) : std::floor(items)) * displayDelta;
    }
    // Limiting comes after snapping, so the layer can rest off the pitch: with min at -250, a
    // target of -300 becomes -250.
    offset = std::max(min, std::min(max, offset));
    glideTo(offset, TF::RIO, mouseUpTransitionTime);
    releasedWithoutTap();
    moveAccmulated = 0;
}

int SlideMotion::getHeadIndex() const {
    return platform::toInt(platform::roundHalfUp(-offset / displayDelta));
}

void SlideMotion::setPosition(double value, double animateTime) {
    const double target = value < min ? min : std::min(value, max);
    if (animateTime == 0) return position.set(target);
    glideTo(target, TF::RO, animateTime);
}

void SlideMotion::attach(platform::DisplayState& movedLayer) {
    moved = &movedLayer;
    position = movedLayer.property(strProp);
    // Recording the position here keeps the first step from reporting the attachment as a move.
    offset = lastPosition = position.get();
}

void SlideMotion::step(double seconds) {
    glide.update(seconds);
    if (pressed && enabled) {
        follow();
        if (checkLongMouseDownForClick && pressAge() > longMouseDownCheckTime) testTap();
    }
    // Comparing positions catches glides, drags and outside changes alike, with at most one report
    // a step.
    if (position.get() == lastPosition) return;
    lastPosition = position.get();
    onMove();
}

void SlideMotion::completeGlide() {
    // Advancing by the whole duration reaches the end however much has already run.
    glide.update(glide.timeSeconds);
}

// The layer covers half of its way to the offset, and only in a frame in which the pointer moved.
void SlideMotion::follow() {
    const double distance = pointer() - lastPointer;
    if (distance == 0) return;
    const double current = position.get();
    moveAccmulated += std::abs(distance);
    lastStep = current < min || current > max ? distance * RESISTANCE : distance;
    lastPointer = pointer();
    offset += lastStep;
    // Within the limits, a step of 10 from rest at 0 moves the layer to 5; another 10 makes the
    // offset 20 and the position 12.5, rounded to 13.
    position.set(platform::roundHalfUp(current + (offset - current) / 2));
    log("follow");
}

bool SlideMotion::testTap() {
    // One test for each press: a long press that was already tested is not reported again on
    // release.
    if (tapTested) return false;
    tapTested = true;
    log("testTap");
    // This is the net distance from the press, so a pointer that went away and came back can still
    // tap.
    const bool candidate = std::abs(pressPointer - pointer()) < cancelClickMouseMoveThreshold &&
                           pressAge() < mouseClickTimeThreshold;
    if (!candidate || !tap()) return false;
    offset = pressOffset;
    glideTo(offset, TF::RO, mouseUpTransitionTime);
    return true;
}

void SlideMotion::glideTo(double target, Easing easing, double seconds) {
    glide.init(moved, strProp, easing, position.get(), target, seconds).start();
}

int SlideMotion::pressAge() const {
    // The wrapping difference stays right when the millisecond counter overflows between press and
    // now.
    return platform::wrappingSub(platform::Clock::i().millis(), pressTime);
}

void SlideMotion::log(std::string_view what) const {
    if (!logging) return;
    platform::log("[SlideMotion::", what, "] ", name, " pointer=", pointer(), " offset=", offset);
}

}  // namespace zel
