#pragma once

#include "zel/tweens/ManualEasyTween.h"

namespace zel {

// What a caller keeps of a pooled tween. A plain reference could by now be another caller's run;
// a handle reaches only the loan that it was made from.
//     fade.stop();
//     fade = pool.pop().init(this, "alpha", TF::RIO, 0, 1, 0.3).start();
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(ManualEasyTween& lent) : tween(&lent), lifetime(lent), loan(lent.loan) {}

    bool isPlaying() const {
        return tween && !lifetime.ended() && tween->loan == loan && tween->isPlaying;
    }

    void stop() const {
        if (isPlaying()) tween->stop();
    }

private:
    ManualEasyTween* tween = nullptr;
    platform::Lifetime lifetime;
    uint64_t loan = 0;
};

}  // namespace zel
