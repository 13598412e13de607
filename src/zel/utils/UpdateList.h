#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/base/Delegate.h"
#include "zel/collections/VectorMop.h"

namespace zel {

// One pass of a juggler's frame: named callbacks in the order of registration.
class UpdateList {
public:
    using Function = platform::Delegate<void(double)>;

    void add(const Function& func, std::string_view name, bool checkDup);
    // Removes the entry nearest the end, now or at the next `applyRemovals`.
    void remove(const Function& func, bool deferred);
    void clear();

    // Calls the entries that are registered now.
    void run(double ds);
    // Also drops the entries whose owner is gone.
    void applyRemovals();

    int size() const { return entries.length; }

    // The heading with the number of entries, then a line for each name.
    std::string describe(std::string_view heading) const;

private:
    struct Entry {
        Function func;
        std::string_view name;

        bool operator==(const Function& other) const { return func == other; }
    };

    VectorMop<Entry> entries{{}, true};
    VectorMop<Function> removals{{}, true};
    // Every name is stored once, so that registering under a known name allocates nothing.
    std::set<std::string, std::less<>> names;
    int passLength = 0;
};

}  // namespace zel
