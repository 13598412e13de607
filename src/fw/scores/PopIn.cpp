/*
 * Builds the timeline pages for fading and popping in: an optional wait followed by one tween of
 * one property. The start and end values are computed when the page is built, so later changes to
 * the object do not alter them.
 */
#include "fw/scores/PopIn.h"

namespace flitwen {

namespace {

constexpr double SECONDS = 0.3;
constexpr double FIRST_ALPHA = 0.25;

zel::TweenPage tweenPage(gpu::DisplayObject& object, double delay, std::string_view property,
                         double from, double to) {
    zel::TweenPage page;
    // Even a wait of no length would cost a frame.
    if (delay > 0) page.emplace_back(delay);
    page.emplace_back(object, property, zel::TF::RIO, from, to, SECONDS);
    return page;
}

}  // namespace

zel::TweenPage fadeInPage(gpu::DisplayObject& object, double delay) {
    return tweenPage(object, delay, "alpha", FIRST_ALPHA, 1);
}

std::vector<zel::TweenPage> popPages(gpu::DisplayObject& mark, double delay,
                                     platform::Point extraScale, double shift) {
    // With scaleX 1 and an extra scale of 0.5, scaleX runs from 1.5 to 1; with shift 0.25 and
    // width 40, x starts 10 to the left.
    return {
        tweenPage(mark, delay, "scaleX", mark.scaleX() + extraScale.x, mark.scaleX()),
        tweenPage(mark, delay, "scaleY", mark.scaleY() + extraScale.y, mark.scaleY()),
        tweenPage(mark, delay, "x", mark.x() - shift * mark.width(), mark.x()),
        tweenPage(mark, delay, "y", mark.y() - shift * mark.height(), mark.y()),
    };
}

}  // namespace flitwen
