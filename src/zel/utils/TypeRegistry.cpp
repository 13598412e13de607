#include "zel/utils/TypeRegistry.h"

#include <cstdlib>

#include <cxxabi.h>

#include "platform/base/RunScoped.h"

namespace zel {

TypeRegistry& TypeRegistry::i() {
    return platform::runScoped<TypeRegistry>();
}

std::string TypeRegistry::nameOf(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : type.name();
}

const ClassInfo* TypeRegistry::find(std::type_index type) const {
    const auto found = classes.find(type);
    return found == classes.end() ? nullptr : &found->second;
}

const ClassInfo* TypeRegistry::find(std::string_view name) const {
    for (const auto& [type, info] : classes) {
        if (info.name == name) return &info;
    }
    return nullptr;
}

}  // namespace zel
