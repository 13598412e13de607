#pragma once

#include "zel/utils/JugglingPool.h"
#include "zel/utils/ManualTimer.h"

namespace zel {

// Lends timers that are already on the juggler, and takes each back when it completes:
//     pool.pop().init(1.5, 1, {this, &Scores::fetch});
class ManualTimerJugglingPool final : public JugglingPool<ManualTimer> {
public:
    using JugglingPool::JugglingPool;

    ManualTimer& pop() { return lend("ManualTimerJugglingPool.mt"); }
};

}  // namespace zel
