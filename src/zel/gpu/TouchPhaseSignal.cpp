#include "zel/gpu/TouchPhaseSignal.h"

#include <deque>
#include <unordered_map>

#include "platform/base/RunScoped.h"
#include "platform/gpu/DisplayObject.h"

namespace zel::TouchPhaseSignal {
namespace {

struct Registry {
    // The lifetime tells an object from an earlier one at the same address.
    struct Entry {
        platform::Lifetime lifetime;
        TouchPhaseSignalEgg* egg = nullptr;
    };

    std::deque<TouchPhaseSignalEgg> eggs;
    std::unordered_map<const gpu::DisplayObject*, Entry> entries;
};

}  // namespace

TouchPhaseSignalEgg& i(gpu::DisplayObject& dobj) {
    Registry& registry = platform::runScoped<Registry>();
    Registry::Entry& entry = registry.entries[&dobj];
    if (!entry.egg || entry.lifetime.ended()) {
        entry = {platform::Lifetime(dobj), &registry.eggs.emplace_back().init(dobj)};
    }
    return *entry.egg;
}

}  // namespace zel::TouchPhaseSignal
