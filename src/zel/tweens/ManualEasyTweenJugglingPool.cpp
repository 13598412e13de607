#include "zel/tweens/ManualEasyTweenJugglingPool.h"

namespace zel {

ManualEasyTween& ManualEasyTweenJugglingPool::pop(std::string_view name) {
    label.assign(name.empty() ? "" : "METJP.").append(name);
    ManualEasyTween& tween = lend(label);
    // The new count tells this loan from earlier ones of the same object.
    ++tween.loan;
    return tween;
}

void ManualEasyTweenJugglingPool::giveBack(ManualEasyTween& tween) {
    // Stopping does nothing for a tween that was never started, hence the direct takeBack.
    takeBack(tween.stop());
}

void ManualEasyTweenJugglingPool::takeBack(ManualEasyTween& tween) {
    tween.onOver.clear();
    tween.onStop.clear();
    JugglingPool::takeBack(tween);
}

}  // namespace zel
