#pragma once

namespace flitwen {

// Keeps full-screen ads apart: after the launch and after each ad, both a number of games and an
// amount of flying must go by.
class FullScreenAdPacing {
public:
    void countGame() { --fullScreenAdGameCount; }
    void countFlight(double ds) { fullScreenAdGameRemainingTime -= ds; }
    // True when an ad is both due and ready, which starts the wait for the next one.
    bool takeAd();

private:
    static constexpr int fullScreenAdGameCountDefault = 4;
    static constexpr double fullScreenAdGameRemainingTimeDefault = 50;

    int fullScreenAdGameCount = fullScreenAdGameCountDefault;
    double fullScreenAdGameRemainingTime = fullScreenAdGameRemainingTimeDefault;
};

}  // namespace flitwen
