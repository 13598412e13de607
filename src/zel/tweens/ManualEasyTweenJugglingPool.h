#pragma once

#include <string>
#include <string_view>

#include "zel/tweens/ManualEasyTween.h"
#include "zel/tweens/TweenHandle.h"
#include "zel/utils/JugglingPool.h"

namespace zel {

// Lends tweens that are already on the juggler, and takes each back, without its listeners, when
// it ends or is stopped. To stop a run later, keep a TweenHandle.
//     pool.pop().init(this, "alpha", TF::RIO, 0, 1, 0.3).onOver_addEnableTouchable().start();
class ManualEasyTweenJugglingPool final : public JugglingPool<ManualEasyTween> {
public:
    using JugglingPool::JugglingPool;

    // The name only labels the tween in the juggler's debug listing.
    ManualEasyTween& pop(std::string_view name = {});
    // Takes a tween back now, whether or not it was started.
    void giveBack(ManualEasyTween& tween);

private:
    void takeBack(ManualEasyTween& tween) override;

    std::string label;  // reused, so that a named pop allocates nothing
};

}  // namespace zel
