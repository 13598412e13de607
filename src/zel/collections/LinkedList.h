/*
 * A std::list owns the nodes, and each node also carries plain pointers to its neighbours, so that
 * callers can walk the list without iterators. Values are added through `insert` and removed
 * through `take`, which keep the pointers, `head` and `tail` in step with the order of the
 * std::list. A std::list does not move its nodes, so a pointer to one holds until that node is
 * taken or the list is destroyed.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Text.h"

namespace zel {

template <class T>
struct LinkedListNode {
    // `insert` fills the fields by position, so their order matters. The pointers own nothing, and
    // are null at the ends of the list.
    LinkedListNode* next = nullptr;
    LinkedListNode* prev = nullptr;
    T data;
};

// A doubly linked list with the surface of an array. It owns its nodes, which callers may walk
// from `head` or `tail` but do not relink.
template <class T>
class LinkedList {
public:
    using Node = LinkedListNode<T>;
    using Values = std::initializer_list<T>;
    static constexpr int TO_THE_END = 16777215;

    LinkedList() = default;
    // Holds that many default values; zero or less gives an empty list.
    explicit LinkedList(int numElements) {
        for (int i = 0; i < numElements; ++i) pushOne(T());
    }
    // A moved std::list hands over its nodes in place, so the pointers between them stay right and
    // only the two ends need carrying over. The source is left empty. Declaring the moves also
    // rules out copies, whose pointers would lead into the source's nodes.
    LinkedList(LinkedList&& other) noexcept { *this = std::move(other); }
    LinkedList& operator=(LinkedList&& other) noexcept {
        nodes = std::exchange(other.nodes, {});
        head = std::exchange(other.head, nullptr);
        tail = std::exchange(other.tail, nullptr);
        return *this;
    }

    static LinkedList fromValues(Values values) {
        LinkedList list;
        list.push(values);
        return list;
    }

    // Both null while the list is empty.
    Node* head = nullptr;
    Node* tail = nullptr;

    void pushOne(T value) { insert(nodes.end(), std::move(value)); }
    void queueOne(T value) { insert(nodes.begin(), std::move(value)); }
    void push(Values values) { insertAll(nodes.end(), values); }
    void unshift(Values values) { insertAll(nodes.begin(), values); }

    // An empty list gives the empty value.
    T pop() { return tail ? take(std::prev(nodes.end())) : T(); }
    T shift() { return head ? take(nodes.begin()) : T(); }

    // Copies the values from `startIndex` up to but without `endIndex`: 1 and 3 on a, b, c, d give
    // b, c. Indices count from the head only, so a negative start means the first value and a
    // negative end gives an empty list.
    LinkedList slice(int startIndex = 0, int endIndex = TO_THE_END) const {
        LinkedList part;
        int position = 0;
        for (const Node* node = head; node && position < endIndex; node = node->next) {
            if (position++ >= startIndex) part.pushOne(node->data);
        }
        return part;
    }

    // Replaces up to `deleteCount` values by the items, and returns those that it took out.
    LinkedList splice(int startIndex, int deleteCount, Values items = {}) {
        LinkedList removed;
        // A start beyond the last value stops at the end, where nothing is removed and the items
        // are appended.
        Position at = std::ranges::next(nodes.begin(), std::max(0, startIndex), nodes.end());
        // `at++` steps on before `take` erases the node, so `at` stays valid and ends up behind
        // the gap, where the items go. On 1, 2, 3, 4 a start of 1, a count of 2 and the item 9
        // leave 1, 9, 4 and return 2, 3.
        for (; deleteCount > 0 && at != nodes.end(); --deleteCount) removed.pushOne(take(at++));
        insertAll(at, items);
        return removed;
    }

    // The values change places; the nodes keep theirs.
    LinkedList& reverse() {
        Node* front = head;
        Node* back = tail;
        // Five values take two swaps and leave the middle one alone. An empty list takes none, so
        // its null ends are not followed.
        for (size_t pairs = nodes.size() / 2; pairs > 0; --pairs) {
            std::swap(front->data, back->data);
            front = front->next;
            back = back->prev;
        }
        return *this;
    }

    std::string join(std::string_view separator = ",") const {
        std::string text;
        for (const Node& node : nodes) {
            // Only the first node has no `prev`, so separators fall between values and never lead.
            if (node.prev) text += separator;
            platform::append(text, node.data);
        }
        return text;
    }
    std::string toString() const { return join(); }
    std::string toLocaleString() const { return join(); }

    // Placeholders that complete the surface of an array: they never look at the values.
    std::optional<LinkedList> concat(const auto&...) const { return std::nullopt; }
    std::optional<LinkedList> map(const auto&...) const { return std::nullopt; }
    std::optional<LinkedList> sort(const auto&...) const { return std::nullopt; }
    std::optional<LinkedList> sortOn(const auto&...) const { return std::nullopt; }
    void every(const auto&...) const {}
    void filter(const auto&...) const {}
    void forEach(const auto&...) const {}
    int indexOf(const auto&...) const { return -1; }
    int lastIndexOf(const auto&...) const { return -1; }
    bool some(const auto&...) const { return false; }

private:
    using Position = typename std::list<Node>::iterator;

    void insert(Position before, T value) {
        // `end()` stands for no node and cannot be dereferenced: inserting there means no next
        // node, with the old tail as the previous one.
        Node* const next = before == nodes.end() ? nullptr : &*before;
        Node* const prev = next ? next->prev : tail;
        Node* const node = &*nodes.insert(before, Node{next, prev, std::move(value)});
        (prev ? prev->next : head) = node;
        (next ? next->prev : tail) = node;
    }

    void insertAll(Position before, Values values) {
        // `before` stays on the same element, so the values keep their order: 1, 2 put before 3
        // give 1, 2, 3.
        for (const T& value : values) insert(before, value);
    }

    // Needs a position that holds a node, which the callers check first. The neighbours, or the
    // list's ends, are joined up while the node's pointers can still be read.
    T take(Position node) {
        (node->prev ? node->prev->next : head) = node->next;
        (node->next ? node->next->prev : tail) = node->prev;
        // The value has to be moved out before `erase` destroys the node.
        T value = std::move(node->data);
        nodes.erase(node);
        return value;
    }

    std::list<Node> nodes;
};

}  // namespace zel
