#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

// Searching and editing plain vectors.
namespace zel::VectorUtil {

// Appends the value `num` times.
template <class T>
void fill(std::vector<T>& vect, int num, const std::type_identity_t<T>& value) {
    if (num > 0) vect.insert(vect.end(), static_cast<size_t>(num), value);
}

// The first element that satisfies the condition, or null.
template <class Range, class Predicate>
auto* first(Range& vect, Predicate condition) {
    const auto found = std::ranges::find_if(vect, condition);
    return found == std::ranges::end(vect) ? nullptr : &*found;
}

template <class Range, class Predicate>
bool any(const Range& vect, Predicate condition) {
    return std::ranges::any_of(vect, condition);
}

// -1 means "not found" and is refused; any other negative index counts from the end.
template <class T>
bool removeAt(std::vector<T>& vect, int index) {
    if (index == -1) return false;
    const int size = static_cast<int>(vect.size());
    if (index < 0) index = std::max(0, size + index);
    if (index < size) vect.erase(vect.begin() + index);
    return true;
}

// Removes the first equal element.
template <class T>
bool remove(std::vector<T>& vect, const std::type_identity_t<T>& value) {
    const auto found = std::ranges::find(vect, value);
    return found != vect.end() && removeAt(vect, static_cast<int>(found - vect.begin()));
}

// Asks about the elements from the last to the first.
template <class T, class Predicate>
void removeIf(std::vector<T>& vect, Predicate condition) {
    vect.erase(vect.begin(), std::remove_if(vect.rbegin(), vect.rend(), condition).base());
}

template <class T>
void concat(std::vector<T>& target, std::vector<T> more) {
    std::ranges::move(more, std::back_inserter(target));
}

// Appends the elements of `source` that satisfy the condition to another vector.
template <class T, class Predicate>
void where(const std::vector<T>& source, std::vector<T>& target, Predicate condition) {
    std::ranges::copy_if(source, std::back_inserter(target), condition);
}

}  // namespace zel::VectorUtil
