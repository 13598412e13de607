/*
 * Runs queued work through a juggler in steps of 0.25 and compares the outcome with a short text.
 * Queue signals and queued functions write characters into one shared trace, and a bar closes a
 * frame, so the text shows order and timing together. Reading the trace empties it.
 */
#include <gtest/gtest.h>

#include "support/TestRun.h"
#include "support/Trace.h"
#include "zel/utils/Juggler.h"
#include "zel/utils/WorkSpreadQueue.h"

namespace zel {
namespace {

// Notes progress as '+', the empty queue as '!' and the end of a frame as '|'.
struct Work : test::Trace {
    Work() {
        queue.registerToJuggler(juggler);
        queue.onProgress.add(mark('+'));
        queue.onEmpty.add(mark('!'));
    }
    std::string frames(int count) {
        for (int i = 0; i < count; ++i) {
            juggler.update(0.25);
            note('|');
        }
        return take();
    }

    test::TestRun run;
    Juggler juggler;
    WorkSpreadQueue queue;
    Signal<int> signal;
};

TEST(WorkSpreadQueue, FinishesAtMostOneItemAFrame) {
    // A delay of 0 frames still uses up one frame, and a delay of 2 finishes in the third frame of
    // its turn. A delay of 0.5 also needs three frames of 0.25, not two.
    const struct {
        void (*fill)(Work&);
        const char* frames;
    } cases[] = {
        {[](Work&) {}, "||||"},
        {[](Work& w) {
             w.queue.queueFunctionMultiple({w.mark('A'), w.mark('B')});
         },
         "A+|B+!|||"},
        {[](Work& w) {
             w.queue.queueFunction(w.mark('C'))
                 .queueFunctionFrontMultiple({w.mark('A'), w.mark('B')});
         },
         "A+|B+|C+!||"},
        {[](Work& w) { w.queue.queueDelayFrame(0).queueDelayFrame(2); }, "+|||+!|"},
        {[](Work& w) { w.queue.queueDelay(0.5).queueFunction(w.mark('A')); }, "||+|A+!|"},
        {[](Work& w) {
             // The function is still running when it puts A at the front, ahead of B.
             w.queue.queueFunction([&w] { w.queue.queueFunctionFront(w.mark('A')); })
                 .queueFunction(w.mark('B'));
         },
         "+|A+|B+!||"},
    };
    for (const auto& row : cases) {
        Work work;
        row.fill(work);
        EXPECT_EQ(work.frames(4), row.frames);
    }
}

TEST(WorkSpreadQueue, ASignalCountsFromTheMomentItIsQueuedAndTheQueueEndsWhenEmpty) {
    Work work;
    work.queue.queueFunction(work.mark('A')).queueSignal(work.signal);
    work.signal.dispatch(1);
    work.signal.dispatch(2);
    // This second wait ignores both earlier dispatches, while the first wait is already met when
    // its turn comes.
    work.queue.queueSignal(work.signal);
    EXPECT_EQ(work.frames(4), "A+|+|||");
    work.signal.dispatch(3);
    EXPECT_EQ(work.frames(1), "+!|");

    work.queue.queueFunction(work.mark('B'));
    EXPECT_EQ(work.frames(1), "|");
}

TEST(WorkSpreadQueue, GoesOnAfterAFailedFunctionButNotPastAnInvalidItem) {
    Work work;
    work.queue.queueFunctionMultiple(
        {[] { throw std::runtime_error("oops"); }, work.mark('A'), nullptr});
    // The exception leaves the frame before its bar is noted. The next text starts with A, so the
    // failed function was dropped without reporting progress.
    EXPECT_THROW(work.frames(1), std::runtime_error);
    EXPECT_EQ(work.frames(1), "A+|");
    EXPECT_THROW(work.frames(1), std::logic_error);
    EXPECT_THROW(work.frames(1), std::logic_error);
}

}  // namespace
}  // namespace zel
