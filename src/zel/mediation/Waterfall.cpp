#include "zel/mediation/Waterfall.h"

#include <limits>
#include <utility>

#include "platform/base/Log.h"
#include "zel/mediation/WeightedPick.h"

namespace zel {
namespace {

constexpr double REVIVAL_MILLIS = 45000;
constexpr int FAILURES_TO_PASS_OVER = 2;
constexpr double PICK_TOLERANCE = 1e-7;
constexpr double FIRST_PRIORITY = std::numeric_limits<double>::denorm_min();
constexpr size_t CANDIDATE_ROOM = 5;

}  // namespace

Waterfall::Waterfall() {
    listCandidates.reserve(CANDIDATE_ROOM);
    timerRevival.onTick.add({this, &Waterfall::timerRevival_onTimer});
}

void Waterfall::add(std::unique_ptr<Adapter> adapter) {
    platform::log("[Waterfall::add] ", adapter->className(), " priority=", adapter->priority,
                  " weight=", adapter->weight);
    list.push_back(std::move(adapter));
}

Adapter& Waterfall::current() {
    if (!cur_) _nextCur(FIRST_PRIORITY);
    return *cur_;
}

void Waterfall::load() {
    loading = true;
    do {
        current().load();
    } while (std::exchange(retryDue, false));
    loading = false;
}

void Waterfall::retry() {
    retryDue = loading;
    if (!loading) load();
}

void Waterfall::next() {
    current().used = true;
    pickOnward();
    load();
}

bool Waterfall::countFailure(Adapter& adapter) {
    if (++adapter.failCount < FAILURES_TO_PASS_OVER) return false;
    adapter.used = true;
    return true;
}

void Waterfall::_nextCur(double lowestPriority) {
    double target = std::numeric_limits<double>::max();
    for (const auto& adapter : list) {
        if (!adapter->used && adapter->priority >= lowestPriority && adapter->priority < target) {
            target = adapter->priority;
        }
    }
    listCandidates.clear();
    for (const auto& adapter : list) {
        if (!adapter->used && adapter->priority == target) listCandidates.push_back(adapter.get());
    }

    Adapter* const empty = list.front().get();
    Adapter* const chosen = pickByWeight(listCandidates, PICK_TOLERANCE);
    cur_ = chosen ? chosen : empty;
    if (cur_ != empty) {
        timerRevival.stop();
    } else if (!timerRevival.running()) {
        timerRevival.start(REVIVAL_MILLIS, IntervalTimer::WITHOUT_END);
    }
}

void Waterfall::timerRevival_onTimer() {
    resetAllUsed();
    _nextCur(FIRST_PRIORITY);
    load();
}

void Waterfall::resetAllUsed() {
    for (const auto& adapter : list) {
        adapter->used = false;
        adapter->failCount = 0;
    }
}

}  // namespace zel
