/*
 * Keeps one registry per run and finds its classes by type or by name.
 */
#include "zel/utils/TypeRegistry.h"

#include "platform/base/RunScoped.h"
#include "platform/base/TypeName.h"

namespace zel {

TypeRegistry& TypeRegistry::i() {
    return platform::runScoped<TypeRegistry>();
}

std::string TypeRegistry::nameOf(std::type_index type) {
    return platform::typeName(type);
}

const ClassInfo* TypeRegistry::find(std::type_index type) const {
    const auto found = classes.find(type);
    return found == classes.end() ? nullptr : &found->second;
}

const ClassInfo* TypeRegistry::find(std::string_view name) const {
    // The map is ordered by type, so a name needs a walk through the entries. Map nodes do not
    // move, so later definitions leave the returned pointer valid.
    for (const auto& [type, info] : classes) {
        if (info.name == name) return &info;
    }
    return nullptr;
}

}  // namespace zel
