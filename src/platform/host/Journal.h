#pragma once

#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/codec/Value.h"

namespace platform {

// What left the game (analytics, links, ads, shares, errors, the wish to exit), for whoever watches
// a run from outside.
class Journal {
public:
    struct Entry {
        std::string kind;
        Value::Object fields;
    };

    static Journal& i();

    Event<const Entry&> onEntry;

    // Names and values alternate: record("ad", "placement", "banner", "action", "show").
    // Nothing is built unless someone listens.
    template <class... Fields>
    void record(std::string_view kind, const Fields&... fields) {
        if (onEntry.empty()) return;
        Entry entry{std::string(kind), {}};
        fill(entry.fields, fields...);
        onEntry.dispatch(entry);
    }

private:
    static void fill(Value::Object&) {}

    template <class First, class... Rest>
    static void fill(Value::Object& into, const char* name, const First& first,
                     const Rest&... rest) {
        into.emplace(name, first);
        fill(into, rest...);
    }
};

}  // namespace platform
