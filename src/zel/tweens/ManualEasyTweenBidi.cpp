/*
 * Plays several tracks in parallel and reports once when none of them is playing any more. A track
 * that repeats endlessly therefore holds back onFinish until that track is stopped.
 */
#include "zel/tweens/ManualEasyTweenBidi.h"

#include <algorithm>

namespace zel {

ManualEasyTweenBidi& ManualEasyTweenBidi::add(Page list) {
    page.push_back(std::move(list));
    return *this;
}

ManualEasyTweenBidi& ManualEasyTweenBidi::addFromArray(const std::vector<TweenPage>& descriptions) {
    for (const TweenPage& description : descriptions) {
        auto track = std::make_shared<ManualEasyTweenList>();
        for (const TweenStep& step : description) step.appendTo(*track);
        // An empty description adds no page, so page numbers can differ from positions in the
        // array.
        if (!track->empty()) add(std::move(track));
    }
    return *this;
}

ManualEasyTweenBidi& ManualEasyTweenBidi::clear() {
    onFinish.clear();
    page.clear();
    isPlaying = false;
    repeat = false;
    return *this;
}

ManualEasyTweenBidi& ManualEasyTweenBidi::onFinish_add(
    const Signal<ManualEasyTweenBidi&>::Listener& listener) {
    onFinish.add(listener);
    return *this;
}

ManualEasyTweenBidi& ManualEasyTweenBidi::start() {
    isPlaying = true;
    // Passes the track its own flag, because start overwrites it and would otherwise reset it to
    // false.
    for (const Page& track : page) track->start(track->repeatAll);
    return *this;
}

ManualEasyTweenBidi& ManualEasyTweenBidi::stop() {
    isPlaying = false;
    for (const Page& track : page) track->stop();
    return *this;
}

void ManualEasyTweenBidi::update(double ds) {
    // A step may stop or clear the timeline: hence the repeated test, and the hold on its track.
    for (size_t i = page.size(); i > 0 && isPlaying; --i) {
        const Page track = page.at(i - 1);
        track->update(ds);
    }
    if (!isPlaying || getIsAnyListPlaying()) return;

    // Cleared before the dispatch so that a listener may start the timeline again. A listener that
    // calls clear also resets the repeat flag, which prevents the restart below.
    isPlaying = false;
    onFinish.dispatch(*this);
    if (repeat) start();
}

bool ManualEasyTweenBidi::getIsAnyListPlaying() const {
    return std::ranges::any_of(page, &ManualEasyTweenList::playing);
}

}  // namespace zel
