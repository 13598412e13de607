#include <optional>

#include <gtest/gtest.h>

#include "platform/gpu/Sprite.h"
#include "support/TestRun.h"
#include "support/Trace.h"
#include "zel/gpu/TouchPhaseSignal.h"

namespace zel {
namespace {

using gpu::TouchPhase;

void touch(gpu::DisplayObject& target, TouchPhase phase) {
    gpu::TouchEvent event({phase, {}});
    target.dispatchTouch(event);
}

TEST(TouchPhaseSignal, SortsTouchesOnAnObjectAndItsChildrenByPhase) {
    const test::TestRun run;
    test::Trace trace;
    const auto panel = std::make_shared<gpu::Sprite>();
    const auto button = panel->emplaceChild<gpu::Sprite>();
    TouchPhaseSignal::i(panel).onBegan().add(trace.mark('A'));
    TouchPhaseSignal::i(*panel).onBegan().add(trace.mark('B'));
    TouchPhaseSignal::i(button).onEnded().add(trace.mark('E'));
    for (const auto phase : {TouchPhase::began, TouchPhase::moved, TouchPhase::ended})
        touch(*button, phase);
    EXPECT_EQ(trace.take(), "BAE");

    TouchPhaseSignal::i(button).onBegan().add(
        [](gpu::TouchEvent& event) { event.stopPropagation(); });
    touch(*button, TouchPhase::began);
    EXPECT_EQ(trace.take(), "");
}

TEST(TouchPhaseSignal, AnObjectAtAReusedAddressGetsItsOwnAdapter) {
    const test::TestRun run;
    test::Trace trace;
    std::optional<gpu::Sprite> button;
    for (const char letter : {'A', 'B'}) {
        TouchPhaseSignal::i(button.emplace()).onBegan().add(trace.mark(letter));
        touch(*button, TouchPhase::began);
    }
    EXPECT_EQ(trace.take(), "AB");
}

}  // namespace
}  // namespace zel
