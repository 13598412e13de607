/*
 * Checks that callbacks and properties bound to an object go quiet once it dies, that an event
 * copes with changes during its own dispatch, and that run-scoped objects last until endRun().
 * Counter is the listener throughout, and its total shows which calls arrived.
 */
#include <optional>

#include <gtest/gtest.h>

#include "platform/base/Event.h"
#include "platform/base/Property.h"
#include "platform/base/RunScoped.h"

namespace platform {
namespace {

struct Counter : virtual Trackable {
    void add(int amount) { total += amount; }
    void bump() { ++total; }
    int total = 0;
};

using Callback = Delegate<void(int)>;

TEST(Delegate, IsEqualOnlyForTheSameMethodOnTheSameObject) {
    Counter a, b;
    EXPECT_EQ(Callback(&a, &Counter::add), Callback(&a, &Counter::add));
    EXPECT_NE(Callback(&a, &Counter::add), Callback(&b, &Counter::add));
    EXPECT_NE(Callback(&a, &Counter::add), Callback(&a, &Counter::bump));
}

TEST(Delegate, EndsWithItsOwnerEvenWhenAnotherTakesItsAddress) {
    std::optional<Counter> counter(std::in_place);
    const Callback add(&*counter, &Counter::add);
    const Property total = Property::field(*counter, counter->total);
    add(5);
    // bump() takes no argument, so the 100 is dropped and the total is 5 + 1 = 6.
    Callback(&*counter, &Counter::bump)(100);
    EXPECT_EQ(total.get(), 6);

    // emplace() builds the new Counter in the storage of the old one. The address is the same, so
    // a callback that compared addresses alone would reach the wrong object.
    counter.emplace();
    add(5);
    total.set(9);
    EXPECT_EQ(counter->total, 0);
    EXPECT_NE(add, Callback(&*counter, &Counter::add));
}

TEST(Event, SurvivesListenersThatChangeOrDestroyIt) {
    auto event = std::make_unique<Event<int>>();
    Counter removed, added;
    event->add([&] {
        event->remove({&removed, &Counter::add});
        event->add({&added, &Counter::add});
    });
    event->add({&removed, &Counter::add});
    // A listener removed before its turn is skipped, and one added during a dispatch first hears
    // the next, so the 1 reaches neither counter.
    event->dispatch(1);
    event->dispatch(10);
    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(added.total, 10);

    event->add([&] { event.reset(); });
    event->add({&added, &Counter::bump});
    event->dispatch(10);
    // The first listener adds the same callback at each dispatch, yet it is heard once: 10 + 10.
    // The bump after the reset is not run, or this would be 21.
    EXPECT_EQ(added.total, 20);
}

TEST(RunScoped, StartsAfreshInTheNextRun) {
    runScoped<Counter>().bump();
    EXPECT_EQ(runScoped<Counter>().total, 1);
    endRun();
    EXPECT_EQ(findRunScoped<Counter>(), nullptr);
    EXPECT_EQ(runScoped<Counter>().total, 0);
}

}  // namespace
}  // namespace platform
