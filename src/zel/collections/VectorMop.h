#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zel {

// A vector with a live length of its own: the slots beyond it stay allocated for reuse.
// Unless order is kept, a removal moves the last entry into the hole, so scan from the end.
template <class T>
class VectorMop {
public:
    VectorMop() = default;
    // Whatever the store holds counts as spare slots.
    VectorMop(std::vector<T> store, bool keepOrder)
        : vec(std::move(store)), keepOrderOnRemove(keepOrder) {}

    std::vector<T> vec;
    int length = 0;
    bool keepOrderOnRemove = false;

    decltype(auto) operator[](int index) { return vec[static_cast<size_t>(index)]; }
    decltype(auto) operator[](int index) const { return vec[static_cast<size_t>(index)]; }
    auto begin() { return vec.begin(); }
    auto end() { return vec.begin() + length; }
    auto begin() const { return vec.begin(); }
    auto end() const { return vec.begin() + length; }

    void push(T value) {
        if (std::cmp_less(length, vec.size())) {
            (*this)[length] = std::move(value);
        } else {
            vec.push_back(std::move(value));
        }
        ++length;
    }

    // These three need a live entry.
    T pop() { return removeAt(length - 1); }
    T dequeue() { return removeAt(0); }
    T removeAt(int index) {
        T removed = std::move((*this)[index]);
        --length;
        if (keepOrderOnRemove) {
            std::move(begin() + index + 1, end() + 1, begin() + index);
        } else if (index != length) {
            (*this)[index] = std::move((*this)[length]);
        }
        (*this)[length] = T();
        return removed;
    }

    // Removes the last equal entry, if there is one.
    template <class Key>
    void remove(const Key& value) {
        if (const int index = indexOf(value); index >= 0) removeAt(index);
    }

    template <class Predicate>
    void removeIf(Predicate condition) {
        for (int i = length - 1; i >= 0; --i) {
            if (condition((*this)[i])) removeAt(i);
        }
    }

    // The last equal entry, or -1.
    template <class Key>
    int indexOf(const Key& value) const {
        int index = length - 1;
        while (index >= 0 && !((*this)[index] == value)) --index;
        return index;
    }

    void clear() {
        while (length > 0) (*this)[--length] = T();
    }
};

}  // namespace zel
