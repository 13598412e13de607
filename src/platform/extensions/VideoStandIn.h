#pragma once

#include <memory>

#include "platform/base/Event.h"

namespace classic {
class Shape;
class TextField;
}  // namespace classic

namespace platform {

class StandInSheet;

// The rewarded "video" of both video networks' stand-ins: a still picture with a progress bar.
// It stands still while the app is not active.
class VideoStandIn : public virtual Trackable {
public:
    static constexpr double LENGTH_SECONDS = 5;

    VideoStandIn();

    // With `canClose` it has a close button. Does nothing while it plays.
    void play(bool canClose);
    bool playing() const { return sheet != nullptr; }

    // The seconds watched; the video has left the screen by then.
    Event<double> onEnded;

    // The part of the video after which it ends, as if the player had left it there.
    double endsAtFraction = 1;

private:
    void advance();
    void setActive(bool value);
    void showProgress();
    void end();

    std::shared_ptr<StandInSheet> sheet;
    std::shared_ptr<classic::Shape> bar;
    std::shared_ptr<classic::TextField> countdown;
    double secondsWatched = 0;
    double lastClockSeconds = 0;
    bool active = true;
};

}  // namespace platform
