#pragma once

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

#include "zel/utils/Juggler.h"

namespace zel {

// What the tween and timer pools share: updaters that are on a juggler while they are lent.
// The pool grows when it runs dry and never shrinks.
template <class T>
class JugglingPool : public virtual platform::Trackable {
public:
    // The juggler must outlive the pool's use.
    JugglingPool(int count, Juggler& juggler) : j(juggler) {
        for (int i = 0; i < count; ++i) grow();
    }
    JugglingPool(const JugglingPool&) = delete;

    int numFree() const { return static_cast<int>(freeList.size()); }

protected:
    T& lend(std::string_view label) {
        if (freeList.empty()) grow();
        T& item = *freeList.back();
        freeList.pop_back();
        j.add(item, label);
        return item;
    }

    // Called by an item after the listeners of its end, so none of them can be lent that item.
    virtual void takeBack(T& item) {
        if (std::find(freeList.rbegin(), freeList.rend(), &item) != freeList.rend()) return;
        freeList.push_back(&item);
        j.remove(item);
    }

private:
    void grow() {
        T& item = items.emplace_back();
        item.returnToPool = {this, &JugglingPool::takeBack};
        freeList.reserve(items.size());
        freeList.push_back(&item);
    }

    Juggler& j;
    std::deque<T> items;
    std::vector<T*> freeList;
};

}  // namespace zel
