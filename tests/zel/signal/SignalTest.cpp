/*
 * Pins down the order in which a signal calls its listeners and what happens when they change the
 * signal while it is dispatching. Each listener made by mark() records its letter, so a dispatch
 * reads as a string, and an equal mark finds the listener again for removal. Further tests cover
 * one-shot listeners, exceptions, owners that die and memory use.
 */
#include <optional>

#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "support/Trace.h"
#include "zel/signal/Signal.h"

namespace zel {
namespace {

struct SignalTest : testing::Test, test::Trace {
    void addAll(std::string_view names) {
        for (const char letter : names) signal.add(mark(letter));
    }
    std::string dispatch() {
        signal.dispatch();
        return take();
    }

    Signal<> signal;
};

TEST_F(SignalTest, CallsFromTheEndAndFillsAHoleWithTheLastListener) {
    const struct {
        const char* added;
        char removed;
        // Removing B from A B C D moves D into its place, giving A D C, which is called from the
        // end as CDA. With A twice in A B A C, the later A goes and C takes its place, hence CBA.
        const char* called;
    } cases[] = {
        {"ABC", 'X', "CBA"}, {"ABCD", 'B', "CDA"}, {"AA", 'X', "AA"}, {"ABAC", 'A', "CBA"}};
    for (const auto& [added, removed, called] : cases) {
        signal.clear();
        addAll(added);
        signal.remove(mark(removed));
        EXPECT_EQ(dispatch(), called) << added;
    }
}

TEST_F(SignalTest, ChangesDuringADispatchKeepTheirOrderingRules) {
    const struct {
        const char* what;
        void (*change)(SignalTest&);
        const char* now;
        const char* next;
    } cases[] = {
        {"add", [](SignalTest& t) { t.addAll("XY"); }, "CBA", "XYCBA"},
        {"remove ahead", [](SignalTest& t) { t.signal.remove(t.mark('A')); }, "CBA", "BC"},
        {"add and remove", [](SignalTest& t) { t.signal.add(t.mark('X')).remove(t.mark('X')); },
         "CBA", "XCBA"},
        {"clear", [](SignalTest& t) { t.signal.add(t.mark('X')).clear(); }, "C", "X"},
        {"dispatch", [](SignalTest& t) { t.signal.dispatch(); }, "CCBABA", "CBA"},
    };
    for (const auto& row : cases) {
        signal.clear();
        addAll("AB");
        signal.add([this, &row] { row.change(*this); }, true);
        addAll("C");
        EXPECT_EQ(dispatch(), row.now) << row.what;
        EXPECT_EQ(dispatch(), row.next) << row.what;
    }
}

TEST_F(SignalTest, ListenersAboutToGoAreAbsentDuringTheDispatch) {
    signal.add(mark('O'), true).add(mark('R')).add(mark('K'));
    EXPECT_TRUE(signal.hasFunction(mark('O')));
    signal.add(
        [this] {
            signal.remove(mark('R'));
            for (const char letter : {'O', 'R', 'K'})
                note(signal.hasFunction(mark(letter)) ? '+' : '-');
        },
        true);
    // The probe was added last and so runs first. O counts as gone although its single call is
    // still to come, and R is called once more after its removal.
    EXPECT_EQ(dispatch(), "--+KRO");
    EXPECT_EQ(dispatch(), "K");
}

TEST_F(SignalTest, SurvivesAListenerThatThrowsAndRefusesAnEmptyOne) {
    signal.add(mark('A')).add(mark('O'), true).add([] { throw std::runtime_error("oops"); }, true);
    EXPECT_THROW(signal.dispatch(), std::runtime_error);
    EXPECT_THROW(signal.add(nullptr), std::invalid_argument);
    addAll("B");
    // O is missing although the exception kept it from being called: the failed dispatch used up
    // the one-shot listeners it had not reached.
    EXPECT_EQ(dispatch(), "BA");
}

TEST_F(SignalTest, AListenerEndsWithItsOwnerEvenInMidDispatch) {
    std::optional<platform::Trackable> owner(std::in_place);
    // The owner dies in the first call, so B is still heard but A, which is bound to it, is
    // skipped.
    signal.add({&*owner, mark('A')}).add(mark('B')).add([&owner] { owner.reset(); });
    EXPECT_EQ(dispatch(), "B");
}

TEST(Signal, PassesItsValueAndAllocatesNothingOnceWarm) {
    Signal<int> signal;
    int sum = 0;
    const auto round = [&] {
        for (int i = 0; i < 8; ++i) signal.add([&sum](int value) { sum += value; }, true);
        signal.dispatch(2);
    };
    const test::AllocationCounter cold;
    round();
    EXPECT_GT(cold.count(), 0u);

    const test::AllocationCounter warm;
    round();
    EXPECT_EQ(warm.count(), 0u);
    // Two rounds of 8 listeners with the value 2 give 32. Had the first round's one-shot listeners
    // stayed, the sum would be 48.
    EXPECT_EQ(sum, 32);
}

}  // namespace
}  // namespace zel
