#pragma once

#include <cstdint>
#include <optional>

#include "drive/TestDevice.h"
#include "platform/base/Random.h"

namespace test {

// A player without a plan: touches, drags, keys, trips to the background and uneven frames, all
// from one seed. It aims most touches at what can be seen, or it would seldom get anywhere.
class Monkey {
public:
    // With `waitsForServer`, every reply arrives in the frame after its request, so that a seed
    // always gives the same run.
    Monkey(drive::TestDevice& deviceToPlay, platform::ScreenSize screenSize, uint64_t seed,
           bool waitsForServer);

    // Does one thing, and lets a few frames pass, or none.
    void act();
    // Comes back to the app, lifts the finger and watches for that long.
    void rest(double seconds);

    int frames() const { return frames_; }

private:
    void tap();
    void drum();
    void drag();
    void pressKey();
    void fly();
    void switchApps();
    void wait();

    platform::Rect aim();
    platform::Point pointIn(const platform::Rect& area);
    void tapIn(const platform::Rect& area);
    void press(platform::Point at);
    void lift();
    void runFrames(int count);
    void runFrame(double seconds);

    bool chance(double probability) { return random.next() < probability; }
    int below(size_t limit) { return static_cast<int>(random.nextBits() % limit); }

    drive::TestDevice& device;
    platform::ScreenSize screen;
    bool settles;
    platform::Random random;
    std::optional<platform::Point> finger;
    int frames_ = 0;
};

}  // namespace test
