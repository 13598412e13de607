#pragma once

#include <memory>
#include <vector>

#include "zel/mediation/Adapter.h"
#include "zel/mediation/IntervalTimer.h"

namespace zel {

// What the banner and the full-screen mediation share: the adapters of one placement, the pick of
// the current one by priority and weight, passing over those that fail, and their revival. The
// first adapter added is the empty one, which is current whenever no other can be.
class Waterfall : public virtual platform::Trackable {
public:
    void load();
    // Passes over the current adapter and loads the one that follows it.
    void next();

    // Runs exactly while the empty adapter is current.
    IntervalTimer timerRevival;

protected:
    Waterfall();

    void add(std::unique_ptr<Adapter> adapter);
    // The first call makes the first pick.
    Adapter& current();
    // True from the second failure in a row, which marks the adapter as used.
    static bool countFailure(Adapter& adapter);
    // Picks among the adapters that come no earlier than the current one.
    void pickOnward() { _nextCur(current().priority); }
    // Loads again after a failure. A signal does not re-enter a running listener, so a failure that
    // was reported from inside `load` is followed up once that has returned.
    void retry();
    // Gives every adapter a new start, picks again and loads.
    virtual void timerRevival_onTimer();

    std::vector<std::unique_ptr<Adapter>> list;

private:
    void _nextCur(double lowestPriority);
    void resetAllUsed();

    Adapter* cur_ = nullptr;
    std::vector<Adapter*> listCandidates;
    bool loading = false;
    bool retryDue = false;
};

}  // namespace zel
