/*
 * Demangles a type's name through the C++ ABI, which allocates with malloc, and falls back to the
 * raw name.
 */
#include "platform/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace platform {

std::string typeName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : type.name();
}

}  // namespace platform
