/*
 * Keeps a stack of clean-up functions that endRun empties from the top.
 */
#include "platform/base/RunScoped.h"

#include <vector>

namespace platform {
namespace {

std::vector<void (*)()>& cleanUps() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void atRunEnd(void (*cleanUp)()) {
    cleanUps().push_back(cleanUp);
}

void endRun() {
    while (!cleanUps().empty()) {
        // Taken off before the call, so a clean-up may register another.
        const auto cleanUp = cleanUps().back();
        cleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace platform
