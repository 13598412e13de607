#pragma once

#include <memory>
#include <vector>

#include "zel/tweens/ManualEasyTweenList.h"
#include "zel/tweens/TweenStep.h"

namespace zel {

// A timeline: tracks, its pages, that play side by side while their owner calls `update`.
// It is built once, from waits, settings, tweens and calls, and replayed with `start`:
//     timeline.addFromArray({
//         {0.2, {ghost, "visible", true}},
//         {0.2, {ghost, "alpha", TF::RIO, 0.3, 0.8, 0.3}, {this, &Ghost::moan}},
//         {{halo, "rotation", TF::NONE_INOUT, 0, 2 * PI, 1.5}, "repeatall"},
//     });
class ManualEasyTweenBidi final : public IUpdate {
public:
    using Page = std::shared_ptr<ManualEasyTweenList>;

    ManualEasyTweenBidi& add(Page list);
    // Appends a page for each description that has an item.
    ManualEasyTweenBidi& addFromArray(const std::vector<TweenPage>& descriptions);
    // Drops the pages and the listeners.
    ManualEasyTweenBidi& clear();
    ManualEasyTweenBidi& onFinish_add(const Signal<ManualEasyTweenBidi&>::Listener& listener);

    ManualEasyTweenBidi& start();
    // Dispatches nothing.
    ManualEasyTweenBidi& stop();
    // Pages start first to last but are updated last to first, so the earlier page writes last.
    void update(double ds) override;

    bool getIsAnyListPlaying() const;
    int pageLen() const { return static_cast<int>(page.size()); }

    std::vector<Page> page;
    bool isPlaying = false;
    // Start again after finishing.
    bool repeat = false;
    Signal<ManualEasyTweenBidi&> onFinish;
};

}  // namespace zel
