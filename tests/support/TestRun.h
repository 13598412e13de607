#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Trackable.h"

namespace test {

// A folder of its own that is deleted, with all it holds, at the end of the scope.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const;

private:
    std::string path_;
};

// Collects the log, debug lines included, for as long as it lives.
class LogCapture : public virtual platform::Trackable {
public:
    LogCapture();
    ~LogCapture() override;

    bool contains(std::string_view text) const;
    std::vector<std::string> lines;

private:
    bool wasVerbose;
};

// One run of the platform without a window: virtual clock, seeded randomness, and empty
// application, storage and documents folders. Declare it before whatever uses the platform.
class TestRun {
public:
    static constexpr double CALENDAR_START = 1'700'000'000'000;

    // The real clocks leave the threads of the platform to their own pace, as in the game.
    enum class Time { virtualClock, realClock };

    explicit TestRun(Time time = Time::virtualClock);
    ~TestRun();

    // Moves the clock, delivers what has finished, and raises the frame event.
    void step(int frames = 1, double seconds = 1.0 / 60);

    TempFolder folder;
};

}  // namespace test
