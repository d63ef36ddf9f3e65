#pragma once

#include <bit>

#include "services/game.h"

namespace Mossgrove {

/// An item that knows its place in a Heap, and so can be in only one at a time.
template <class T>
class IHeapItem {
public:
    virtual ~IHeapItem() = default;
    /// Above zero when this belongs nearer the top than `other`.
    virtual int CompareTo(const T& other) const = 0;

    int HeapIndex = 0;
};

/// A binary heap of a fixed capacity over Tracked items, with the greatest on top. Going beyond the capacity
/// or taking from an empty heap throws a std::out_of_range, and changes nothing.
template <class T>
class Heap {
public:
    explicit Heap(int capacity) : items(static_cast<size_t>(capacity)) {}

    void Add(const Ref<T>& item) {
        Place(item, currentItemCount);
        ++currentItemCount;
        SortUp(*item);
    }

    Ref<T> RemoveFirst() {
        const Ref<T> last = GetLast();
        Ref<T> first = GetFirst();
        At(--currentItemCount) = nullptr;
        if (currentItemCount > 0) {
            Place(last, 0);
            SortDown(*last);
        }
        return first;
    }

    /// For an item that has become greater, or less.
    void UpgradeItem(const Ref<T>& item) { SortUp(*item); }
    void DowngradeItem(const Ref<T>& item) { SortDown(*item); }

    bool Contains(const Ref<T>& item) const {
        return item->HeapIndex >= 0 && item->HeapIndex < currentItemCount && At(item->HeapIndex) == item;
    }

    Ref<T> GetFirst() const { return At(0); }
    Ref<T> GetLast() const { return At(currentItemCount - 1); }
    Ref<T> GetParent(int i) const { return At((i - 1) / 2); }
    Ref<T> GetLeftChild(int i) const { return At(LeftOf(i)); }
    Ref<T> GetRightChild(int i) const { return At(LeftOf(i) + 1); }
    const std::vector<Ref<T>>& HeapItems() const { return items; }
    int Count() const { return currentItemCount; }
    /// The steps from the top to the deepest item; -1 when there is no item.
    int Height() const {
        return static_cast<int>(std::bit_width(static_cast<unsigned>(currentItemCount))) - 1;
    }

    /// The place of the left child, not of `i` or `item` itself.
    Ref<T>& operator[](int i) { return At(LeftOf(i)); }
    Ref<T>& operator[](const Ref<T>& item) { return (*this)[item->HeapIndex]; }

private:
    static int LeftOf(int i) { return 2 * i + 1; }
    Ref<T>& At(int i) { return items.at(static_cast<size_t>(i)); }
    const Ref<T>& At(int i) const { return items.at(static_cast<size_t>(i)); }

    void Place(const Ref<T>& item, int i) {
        At(i) = item;
        item->HeapIndex = i;
    }

    void Swap(T& a, T& b) {
        const int placeOfA = a.HeapIndex;
        Place(a, b.HeapIndex);
        Place(b, placeOfA);
    }

    void SortUp(T& item) {
        while (item.HeapIndex > 0 && item.CompareTo(*GetParent(item.HeapIndex)) > 0)
            Swap(item, *GetParent(item.HeapIndex));
    }

    void SortDown(T& item) {
        for (int child = LeftOf(item.HeapIndex); child < currentItemCount; child = LeftOf(item.HeapIndex)) {
            if (child + 1 < currentItemCount && At(child)->CompareTo(*At(child + 1)) < 0) ++child;
            if (item.CompareTo(*At(child)) >= 0) return;
            Swap(item, *At(child));
        }
    }

    std::vector<Ref<T>> items;
    int currentItemCount = 0;
};

/// A node of a binary tree.
template <class T>
class NodeH {
public:
    explicit NodeH(T item) : currentData(std::move(item)) {}

    const T& GetCurrentInfo() const { return currentData; }
    void SetInfo(T value) { currentData = std::move(value); }
    NodeH* GetLeft() const { return leftNeigh.get(); }
    NodeH* GetRight() const { return rightNeigh.get(); }

    std::unique_ptr<NodeH> rightNeigh, leftNeigh;

private:
    T currentData;
};

}  // namespace Mossgrove
