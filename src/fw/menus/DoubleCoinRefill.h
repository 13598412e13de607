#pragma once

namespace flitwen {

class G;

// The rule by which the stock of double coins fills up again, on the calendar clock.
class DoubleCoinRefill {
public:
    // Seconds for each coin.
    static constexpr double doubleCoinInterval = 600;

    explicit DoubleCoinRefill(G& registry) : g(registry) {}

    // Adds the coins that are due and starts the next period now. Tells whether any were.
    bool update();
    // A purchase can take the stock beyond its maximum.
    bool isFull() const;
    // Until the next coin; more than a period when the device's clock has been set back.
    double remainingSeconds() const;

    // Plans the refill notifications anew, if the stock has changed since the last time.
    void handleLocalPush();
    void cancelLocalPush();

private:
    double elapsedSeconds() const;
    // No refill is announced, so there is nothing to queue.
    void sendLocalPush() {}

    G& g;
    int doubleCoinLastCur = -1;
};

}  // namespace flitwen
