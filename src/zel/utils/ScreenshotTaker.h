#pragma once

#include "platform/base/Delegate.h"
#include "platform/codec/Value.h"

namespace classic {
class Stage;
}

namespace zel {

class Juggler;

// Writes the screen, both display lists, to numbered PNG files in the documents folder: one on
// demand, or one every interval.
class ScreenshotTaker : public virtual platform::Trackable {
public:
    // The size is in pixels.
    ScreenshotTaker(classic::Stage& inStage, Juggler& inJuggler, int inWidth, int inHeight);

    // Never overwrites a file. A shot that cannot be written is logged. The argument is not read.
    void saveShot(const platform::Value& o = {});

    bool isAutoShotTurnedOn() const { return autoShot; }
    // Starts the countdown afresh; the interval is in seconds.
    void turnAutoShot(bool value, double interval = 0);
    void updateAutoShot(double ds);

    // While set, an automatic shot that is due waits until it answers true.
    platform::Delegate<bool(ScreenshotTaker&)> checker;
    // The file number to try first.
    int shotIdx = 0;

private:
    classic::Stage& stage;
    Juggler& juggler;
    int width;
    int height;
    bool autoShot = false;
    double autoShotInterval = 0;
    double autoShotIntervalCur = 0;  // seconds left
};

}  // namespace zel
