/*
 * Times a pretend video by the clock and ends it once. play builds the sheet and resets the count,
 * advance adds the time between polls, and end is reached from there or from the close button. The
 * sheet pointer is the playing state, and bar and countdown are used only while it is set.
 */
#include "platform/extensions/VideoStandIn.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/classic/Shape.h"
#include "platform/extensions/StandInArt.h"
#include "platform/extensions/StandInSheet.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"
#include "platform/host/Journal.h"

namespace platform {
namespace {

constexpr Rect TRACK = {12, 163, 232, 10};
constexpr Rect COUNTDOWN = {246, 161, 28, 14};
constexpr double BAR_HIGHLIGHT_HEIGHT = 3;
// What adding up the frames' lengths may fall short by.
constexpr double TOLERANCE_SECONDS = 1e-6;

}  // namespace

VideoStandIn::VideoStandIn() {
    // Subscribed once for the object's whole life, so advance also runs when no video is playing
    // and has to check for that.
    Application& application = Application::i();
    application.onPoll.add({this, &VideoStandIn::advance});
    application.onActivate.add({this, [this] { setActive(true); }});
    application.onDeactivate.add({this, [this] { setActive(false); }});
}

void VideoStandIn::play(bool canClose) {
    if (playing()) return;
    sheet = StandInSheet::open("video", "standin_video");
    if (canClose) sheet->addCloseButton({this, &VideoStandIn::end});

    StandInArt::drawBox(sheet->card->emplaceChild<classic::Shape>()->graphics, TRACK,
                        StandInArt::VIOLET_DARK, StandInArt::CREAM_SHADE);
    bar = sheet->card->emplaceChild<classic::Shape>();
    bar->setName("progress");
    bar->setPosition(TRACK.x + 1, TRACK.y + 1);
    // Drawn one unit wide, so the horizontal scale set in showProgress equals the bar's width in
    // units.
    bar->graphics.beginFill(StandInArt::GOLD).drawRect(0, 0, 1, TRACK.height - 2);
    bar->graphics.beginFill(StandInArt::GOLD_LIGHT).drawRect(0, 0, 1, BAR_HIGHLIGHT_HEIGHT);
    countdown = sheet->addText(concat(LENGTH_SECONDS), COUNTDOWN, StandInArt::CREAM_LIGHT);
    countdown->setName("countdown");

    secondsWatched = 0;
    // Restarts the clock reading, without which the first advance would count the time since an
    // earlier video or activation.
    setActive(true);
    showProgress();
    Journal::i().record("ad", "placement", "video", "action", "show");
}

void VideoStandIn::advance() {
    if (!playing() || !active) return;
    const double now = Clock::i().seconds();
    // The clock reading is replaced in the same step, so no stretch of time is counted twice.
    secondsWatched += now - std::exchange(lastClockSeconds, now);

    // With a fraction of 0.5 the video ends at 2.5 of its 5 seconds.
    const double lastSecond = LENGTH_SECONDS * endsAtFraction;
    if (secondsWatched + TOLERANCE_SECONDS < lastSecond) return showProgress();
    // Drops any overshoot of the last frame, so listeners get exactly the planned length.
    secondsWatched = lastSecond;
    end();
}

void VideoStandIn::setActive(bool value) {
    active = value;
    // Taken on each change, so the time spent inactive is left out when advance resumes.
    lastClockSeconds = Clock::i().seconds();
}

void VideoStandIn::showProgress() {
    // The track is 230 units wide inside its outline, so 2.5 seconds give 115 units and a
    // countdown of "3 s". The bar never gets narrower than one unit.
    const double units = std::floor((TRACK.width - 2) * secondsWatched / LENGTH_SECONDS);
    bar->setScaleX(std::max(units, 1.0));
    countdown->setText(concat(std::ceil(LENGTH_SECONDS - secondsWatched), " s"));
}

void VideoStandIn::end() {
    // Clearing the sheet first makes playing false, so a listener of onEnded can start the next
    // video.
    std::exchange(sheet, nullptr)->removeFromParent();
    Journal::i().record("ad", "placement", "video", "action", "close");
    onEnded.dispatch(secondsWatched);
}

}  // namespace platform
