/*
 * Routes the timer's ticks to the virtual onTimer and its end to onTimerComplete; the default
 * settings, six ticks of 5000 ms, span 30 seconds.
 */
#include "zel/mediation/FullScreenAdapter.h"

namespace zel {

FullScreenAdapter::FullScreenAdapter(double inPriority, double inWeight)
    : Adapter(inPriority, inWeight) {
    timer.onTick.add({this, &FullScreenAdapter::onTimer});
    timer.onComplete.add({this, &FullScreenAdapter::onTimerComplete});
}

void FullScreenAdapter::startTimer(double interval, int repeat) {
    if (!timer.running()) timer.start(interval, repeat);
}

}  // namespace zel
