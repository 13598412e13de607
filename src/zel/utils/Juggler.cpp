/*
 * Hands registrations to two UpdateLists and runs both from update(). The updating flag goes along
 * with each removal, and a scope guard clears it and applies the waiting removals.
 */
#include "zel/utils/Juggler.h"

#include <algorithm>

#include "zel/utils/ScopeExit.h"

namespace zel {

Juggler& Juggler::add(IUpdate& updater, std::string_view name, bool checkDup) {
    updaters.add({&updater, &IUpdate::update}, name, checkDup);
    return *this;
}

Juggler& Juggler::remove(IUpdate& updater) {
    // The object and method together identify an entry, so they must match those in add().
    updaters.remove({&updater, &IUpdate::update}, updating);
    return *this;
}

Juggler& Juggler::addFunction(const Function& func, std::string_view name, bool checkDup) {
    functions.add(func, name, checkDup);
    return *this;
}

Juggler& Juggler::removeFunction(const Function& func) {
    functions.remove(func, updating);
    return *this;
}

Juggler& Juggler::clear() {
    updaters.clear();
    functions.clear();
    return *this;
}

void Juggler::update(double ds) {
    if (numSkipFrames > 0) {
        --numSkipFrames;
        return;
    }
    updating = true;
    // As a guard, this also runs when an updater throws, so the flag can't stay set.
    const ScopeExit endOfFrame([this] {
        updating = false;
        updaters.applyRemovals();
        functions.applyRemovals();
    });
    updaters.run(ds);
    functions.run(ds);
}

void Juggler::tryToBeatNumSkipFrames(int value) {
    // Requests don't add up: with 3 pending, 2 leaves 3 and 5 makes 5.
    numSkipFrames = std::max(numSkipFrames, value);
}

std::string Juggler::getDebugNames() const {
    return updaters.describe("[IUPDATE]") + functions.describe("[FUNCTIONS]");
}

}  // namespace zel
