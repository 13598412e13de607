/*
 * Checks the containers by comparing exact contents after runs of edits. Within a test the arrays
 * and pools are reused, so later expectations depend on the edits before them. The linked list
 * starts afresh for each case and is walked from both ends.
 */
#include <gmock/gmock.h>

#include "platform/base/Random.h"
#include "support/TestRun.h"
#include "zel/collections/LinkedList.h"
#include "zel/collections/ObjectMopPool.h"
#include "zel/collections/ObjectPool.h"
#include "zel/collections/VectorUtil.h"

namespace zel {
namespace {

using testing::ElementsAre;
using List = LinkedList<char>;

struct Row {
    virtual ~Row() = default;
    int id = 0;
};
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
// Row is the second base, so in the usual object layouts a Row pointer does not hold the object's
// start address. Filing it under its own class takes a real pointer conversion.
struct TaggedRow : Tagged, Row {};

TEST(VectorMop, RemovesTheLastEqualEntryAndKeepsItsSlots) {
    for (const bool keepOrder : {false, true}) {
        // The nines are spare slots, not entries: the pushes overwrite them and remove(9) finds
        // nothing. Removing the later 1 shifts 3 and 4 down when order is kept; otherwise the last
        // entry, 4, fills the gap.
        VectorMop<int> mop({9, 9, 9}, keepOrder);
        for (const int value : {1, 2, 1, 3, 4}) mop.push(value);
        mop.remove(1);
        mop.remove(9);
        EXPECT_EQ(mop.vec, (keepOrder ? std::vector{1, 2, 3, 4, 0} : std::vector{1, 2, 4, 3, 0}));
        EXPECT_EQ(mop.dequeue(), 1);
        EXPECT_EQ(mop.pop(), 4);
        EXPECT_EQ(mop.length, 2);
        mop.clear();
        EXPECT_EQ(mop.vec, std::vector<int>(5));
    }
}

TEST(VectorUtil, RemovesByIndexValueAndCondition) {
    std::vector<int> numbers{1, 2, 3, 2, 5, 6, 7};
    // -1 is refused, while -2 counts from the end and takes the 6. An index past the end removes
    // nothing yet returns true.
    EXPECT_FALSE(VectorUtil::removeAt(numbers, -1));
    EXPECT_FALSE(VectorUtil::remove(numbers, 9));
    EXPECT_TRUE(VectorUtil::removeAt(numbers, 99));
    EXPECT_TRUE(VectorUtil::removeAt(numbers, -2));
    EXPECT_TRUE(VectorUtil::remove(numbers, 2));
    EXPECT_THAT(numbers, ElementsAre(1, 3, 2, 5, 7));
    VectorUtil::removeIf(numbers, [](int n) { return n == 3 || n == 5; });
    VectorUtil::concat(numbers, numbers);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 7, 1, 2, 7));
    EXPECT_EQ(VectorUtil::first(numbers, [](int n) { return n > 1; }), &numbers[1]);
    EXPECT_EQ(VectorUtil::first(numbers, [](int n) { return n > 7; }), nullptr);
}

TEST(ObjectPool, PreparesBelowAThresholdAndTakesAFractionAsAChance) {
    const test::TestRun run;
    platform::Random::i().script = [] { return 0.4; };
    ObjectPool pool;
    // Without a delta, max objects are added if the size is below max: 5 grows by 10 to 15. A
    // delta of 2.5 adds two, and a third because the draw of 0.4 is under 0.5; 2.25 adds only two.
    const struct {
        int max;
        std::optional<double> delta;
        size_t size;
    } steps[] = {{5, {}, 5}, {5, {}, 5}, {10, {}, 15}, {99, 2.5, 18}, {99, 2.25, 20}};
    for (const auto& step : steps) {
        pool.prepare<Row>(step.max, step.delta);
        EXPECT_EQ(pool.getPool<Row>().size(), step.size);
    }
}

TEST(ObjectPool, KeepsAnObjectUnderItsOwnClass) {
    ObjectPool pool;
    pool.setFactoryFunction<Row>([] { return std::make_shared<TaggedRow>(); });
    const std::shared_ptr<Row> row = pool.pull<Row>();
    pool.push(row).push(row, true);
    EXPECT_NE(pool.pull<Row>(), row);
    EXPECT_EQ(pool.pull<TaggedRow>(), row);
    EXPECT_NE(pool.pull<TaggedRow>(), row);
}

TEST(ObjectMopPool, CapsWhatItPreparesAndPrefersTheClass) {
    ObjectMopPool<Row> pool;
    EXPECT_THROW(pool.pull(), std::logic_error);
    pool.setFactoryFunction([] { return std::make_shared<Row>(); });
    pool.prepare(10, 4);
    pool.setClass<TaggedRow>();
    // Four from the capped call and this one make five. This one is pulled next and shows that the
    // class wins over the factory still set.
    pool.prepare(1);
    const auto row = pool.pull();
    EXPECT_NE(dynamic_cast<TaggedRow*>(row.get()), nullptr);
    pool.push(row);
    pool.push(row, true);
    EXPECT_EQ(pool.size(), 5);
}

// The values from the head on, checked against the walk from the tail.
std::string walk(const List& list) {
    std::string forward, backward;
    for (const auto* node = list.head; node; node = node->next) forward += node->data;
    for (const auto* node = list.tail; node; node = node->prev) backward = node->data + backward;
    EXPECT_EQ(forward, backward);
    return forward;
}

TEST(LinkedList, EveryEditKeepsBothDirectionsLinked) {
    // A negative start is clamped to 0, not counted from the end, so splice(-3, 9) empties the
    // list. A start past the end appends.
    const struct {
        void (*edit)(List&);
        const char* left;
    } cases[] = {
        {[](List& l) { EXPECT_EQ(l.pop(), 'd'); }, "abc"},
        {[](List& l) { l.pushOne(l.shift()); }, "bcda"},
        {[](List& l) { l.queueOne(l.pop()); }, "dabc"},
        {[](List& l) {
             l.unshift({'x', 'y'});
         },
         "xyabcd"},
        {[](List& l) { l.reverse(); }, "dcba"},
        {[](List& l) { EXPECT_EQ(walk(l.splice(1, 2)), "bc"); }, "ad"},
        {[](List& l) {
             l.splice(1, 0, {'x', 'y'});
         },
         "axybcd"},
        {[](List& l) { l.splice(-3, 9); }, ""},
        {[](List& l) { l.splice(9, 1, {'x'}); }, "abcdx"},
        {[](List& l) { l = l.slice(1, 3); }, "bc"},
    };
    for (const auto& [edit, left] : cases) {
        List list = List::fromValues({'a', 'b', 'c', 'd'});
        edit(list);
        EXPECT_EQ(walk(list), left);
    }
    EXPECT_EQ(LinkedList<int>(2).toString(), "0,0");
    EXPECT_EQ(LinkedList<int>().pop(), 0);
}

}  // namespace
}  // namespace zel
