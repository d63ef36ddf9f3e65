/*
 * Fills heaps with items that the test owns and takes them out again, to pin down the order, the
 * fixed capacity and the repair after an item's level changes.
 */
#include "board/heap/heap.h"
#include "board/blocks/tile_block_data.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

struct Job : Tracked, IHeapItem<Job> {
    explicit Job(int level) : level(level) {}
    // Positive when this job has the lower level, which puts it nearer the top: level 1 against 3
    // gives 2.
    int CompareTo(const Job& other) const override { return other.level - level; }
    int level;
};

TEST(Heap, HandsOutTheLowestLevelFirstAndKnowsWhatItHolds) {
    // A deque keeps earlier jobs in place as it grows, so the heap's references stay valid.
    std::deque<Job> jobs;
    Heap<Job> heap(8);
    std::vector<int> heights, order;
    for (const int level : {5, 3, 8, 1, 7, 2, 6, 4}) {
        heap.Add(jobs.emplace_back(level));
        heights.push_back(heap.Height());
    }
    EXPECT_THAT(heights, testing::ElementsAre(0, 1, 1, 2, 2, 2, 2, 3));
    EXPECT_TRUE(heap[1] == heap.GetLeftChild(1) && heap[heap.GetFirst()] == heap.GetParent(4));
    Job extra(0);
    EXPECT_THROW(heap.Add(extra), std::out_of_range);
    EXPECT_FALSE(heap.Contains(extra));

    // The level changes first, then the heap is told which way to move the item.
    jobs[2].level = 0;
    heap.UpgradeItem(jobs[2]);
    jobs[3].level = 9;
    heap.DowngradeItem(jobs[3]);
    while (heap.Count() > 0) {
        EXPECT_TRUE(heap.Contains(heap.GetLast()));
        const Ref<Job> first = heap.RemoveFirst();
        EXPECT_FALSE(heap.Contains(first));
        order.push_back(first->level);
    }
    EXPECT_THAT(order, testing::ElementsAre(0, 2, 3, 4, 5, 6, 7, 9));
    EXPECT_THROW(heap.RemoveFirst(), std::out_of_range);
}

TEST(Heap, OfKindsKeepsTheMostDamagedOnTop) {
    std::array<TileBlockData, 3> kinds;
    kinds[0].priority = 3;
    kinds[1].priority = -1;
    // The third kind keeps its default priority of 0.
    Heap<TileBlockData> heap(3);
    for (TileBlockData& kind : kinds) heap.Add(kind);
    for (const int level : {-1, 0, 3}) EXPECT_EQ(heap.RemoveFirst()->priority, level);
}

}  // namespace
}  // namespace Testing
