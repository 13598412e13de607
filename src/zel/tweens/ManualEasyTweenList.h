#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "zel/tweens/ManualEasyTween.h"

namespace zel {

// One track of a timeline: tweens, waits, calls and settings, one after another. An update ends at
// most one item and starts the next, which gets no share of that update's time.
class ManualEasyTweenList final : public IUpdate {
public:
    using Tween = std::shared_ptr<ManualEasyTween>;
    using Function = platform::Delegate<void()>;
    static constexpr int FOR_EVER = -1;

    ManualEasyTweenList& add(Tween tween);
    ManualEasyTweenList& addRange(std::initializer_list<Tween> tweens);
    // Over once the time is strictly exceeded.
    ManualEasyTweenList& wait(double seconds);
    // Called in the update after the one that reaches it.
    ManualEasyTweenList& callFunction(const Function& func);
    // Written as soon as it is reached.
    ManualEasyTweenList& setValue(const TweenTarget& obj, std::string_view prop, double value);
    // Runs the tween of the last item `count` more times, afresh on every pass of the track.
    ManualEasyTweenList& repeat(int count);
    ManualEasyTweenList& repeatInfinite() { return repeat(FOR_EVER); }

    bool empty() const { return tweenList.empty(); }

    ManualEasyTweenList& start(bool endless = false);
    // Dispatches nothing; properties keep their last values.
    ManualEasyTweenList& stop();
    void update(double ds) override;

    // After its last item the track begins again, and so never finishes.
    bool repeatAll = false;
    bool playing = false;
    Signal<ManualEasyTweenList&> onTweenListFinish;

private:
    enum class Type { tween, wait, repeat, callFunction, setValue };

    struct TweenItem {
        Type type;
        Tween tween{};
        double time = 0;
        int count = 0;
        Function func{};
        platform::Property property{};
        double value = 0;
    };

    ManualEasyTweenList& append(TweenItem item);
    void advance();
    void begin(const TweenItem& item);
    // Gives the item its update, and tells whether it is done.
    bool step(const TweenItem& item, double ds);

    std::vector<TweenItem> tweenList;
    size_t idx = 0;  // the next item to start
    size_t cur = 0;
    // Progress within the current item: seconds waited, or runs started.
    double curTime = 0;
    int curRuns = 0;
};

}  // namespace zel
