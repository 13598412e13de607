/*
 * Plays a list of items in order, with one index for the running item and another for the next.
 * Starting an item resets its progress, each update gives it one step, and a finished item makes
 * the track advance. Past the last item the track either wraps around or stops playing and signals
 * its end.
 */
#include "zel/tweens/ManualEasyTweenList.h"

#include <stdexcept>

namespace zel {

ManualEasyTweenList& ManualEasyTweenList::add(Tween tween) {
    return append({.type = Type::tween, .tween = std::move(tween)});
}

ManualEasyTweenList& ManualEasyTweenList::addRange(std::initializer_list<Tween> tweens) {
    for (const Tween& tween : tweens) add(tween);
    return *this;
}

ManualEasyTweenList& ManualEasyTweenList::wait(double seconds) {
    return append({.type = Type::wait, .time = seconds});
}

ManualEasyTweenList& ManualEasyTweenList::callFunction(const Function& func) {
    return append({.type = Type::callFunction, .func = func});
}

ManualEasyTweenList& ManualEasyTweenList::setValue(const TweenTarget& obj, std::string_view prop,
                                                   double value) {
    return append({.type = Type::setValue, .property = obj.property(prop), .value = value});
}

ManualEasyTweenList& ManualEasyTweenList::repeat(int count) {
    // A repeat item shares the tween of the item before it and may itself be repeated: add,
    // repeat(2) and repeat(1) give 1 + 2 + 1 = 4 runs.
    if (empty() || !tweenList.back().tween) throw std::logic_error("there is no tween to repeat");
    if (count == 0) return *this;
    return append({.type = Type::repeat, .tween = tweenList.back().tween, .count = count});
}

ManualEasyTweenList& ManualEasyTweenList::append(TweenItem item) {
    tweenList.push_back(std::move(item));
    return *this;
}

ManualEasyTweenList& ManualEasyTweenList::start(bool endless) {
    repeatAll = endless;
    playing = true;
    idx = 0;
    advance();
    return *this;
}

ManualEasyTweenList& ManualEasyTweenList::stop() {
    playing = false;
    idx = tweenList.size();
    return *this;
}

void ManualEasyTweenList::update(double ds) {
    // An item may stop its own track, which then has nothing to finish.
    if (playing && step(tweenList.at(cur), ds) && playing) advance();
}

void ManualEasyTweenList::advance() {
    // A track without items gets here straight from start, so it signals its end inside that call.
    if (idx >= tweenList.size()) {
        playing = false;
        onTweenListFinish.dispatch(*this);
        return;
    }
    cur = idx++;
    // Wrapping here, while the last item is only beginning, keeps the index below the size, so the
    // finishing branch above is not reached.
    if (repeatAll && idx == tweenList.size()) idx = 0;
    begin(tweenList[cur]);
}

void ManualEasyTweenList::begin(const TweenItem& item) {
    curTime = 0;
    // The start below counts as the first run of a repeat item.
    curRuns = 1;
    if (item.tween) {
        item.tween->start();
    } else if (item.type == Type::setValue) {
        item.property.set(item.value);
    }
}

bool ManualEasyTweenList::step(const TweenItem& item, double ds) {
    switch (item.type) {
        // A tween of duration 0 is over as soon as it starts; the update then changes nothing and
        // the item ends in this step.
        case Type::tween: item.tween->update(ds); return item.tween->isOver;
        case Type::repeat:
            item.tween->update(ds);
            if (!item.tween->isOver) return false;
            // With a count of 2, the first run ends on 1 >= 2, which is false, and starts another;
            // the second ends on 2 >= 2 and the item is done.
            if (item.count != FOR_EVER && curRuns++ >= item.count) return true;
            item.tween->start();
            return false;
        // A wait of 0.5 with updates of 0.25 ends on the third, at 0.75, since 0.5 does not exceed
        // 0.5.
        case Type::wait: curTime += ds; return curTime > item.time;
        case Type::callFunction: item.func(); return true;
        case Type::setValue: return true;
    }
    return true;
}

}  // namespace zel
