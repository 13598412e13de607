#pragma once

#include <string>
#include <typeindex>

namespace platform {

// A type's name as the source writes it, with its namespaces.
std::string typeName(std::type_index type);

}  // namespace platform
