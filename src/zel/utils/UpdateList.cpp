/*
 * Keeps callbacks with their names and calls them in order, once per pass. Deferred removals wait
 * in a second list until `applyRemovals` takes them out.
 */
#include "zel/utils/UpdateList.h"

#include "platform/base/Text.h"

namespace zel {

void UpdateList::add(const Function& func, std::string_view name, bool checkDup) {
    if (checkDup && entries.indexOf(func) >= 0) return;
    auto stored = names.find(name);
    if (stored == names.end()) stored = names.emplace(name).first;
    // The entry only views its name. Set nodes stay put and `clear` leaves them alone, so the view
    // holds.
    entries.push({func, *stored});
}

void UpdateList::remove(const Function& func, bool deferred) {
    if (deferred) {
        removals.push(func);
    } else {
        entries.remove(func);
    }
}

void UpdateList::clear() {
    entries.clear();
    // Ends a pass in progress when a callback clears the list.
    passLength = 0;
}

void UpdateList::run(double ds) {
    // Callbacks added during the pass wait for the next one.
    passLength = entries.length;
    for (int i = 0; i < passLength; ++i) entries[i].func(ds);
}

void UpdateList::applyRemovals() {
    for (const Function& func : removals) entries.remove(func);
    removals.clear();
    entries.removeIf([](const Entry& entry) { return entry.func.expired(); });
}

std::string UpdateList::describe(std::string_view heading) const {
    std::string text = platform::concat(heading, " num=", entries.length, '\n');
    for (const Entry& entry : entries) {
        text += platform::concat(entry.name.empty() ? "null" : entry.name, '\n');
    }
    return text;
}

}  // namespace zel
