#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace zel {

// What is known about a class at run time.
struct ClassInfo {
    // With its namespaces.
    std::string name;
    const ClassInfo* superClass = nullptr;
    // Gives a std::shared_ptr to a new object; empty when the constructor needs arguments.
    std::function<std::any()> create;
    std::vector<std::string> variableNames;
    // Pointers to member functions, by name.
    std::map<std::string, std::any> methods;
};

// The classes that can be looked up and made by name. C++ keeps no such list, so a class that
// wants to be found enters itself:
//     TypeRegistry::i().define<Bird, Animal>().variableNames = {"wings", "beak"};
class TypeRegistry {
public:
    static TypeRegistry& i();

    // The name of any class, defined here or not, with its namespaces.
    static std::string nameOf(std::type_index type);

    template <class T, class Base = void>
    ClassInfo& define() {
        ClassInfo& info = classes[typeid(T)];
        info.name = nameOf(typeid(T));
        if constexpr (!std::is_void_v<Base>) info.superClass = &define<Base>();
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = [] { return std::make_shared<T>(); };
        }
        return info;
    }

    // Null for a class that was not defined.
    const ClassInfo* find(std::type_index type) const;
    const ClassInfo* find(std::string_view name) const;

private:
    std::map<std::type_index, ClassInfo> classes;
};

}  // namespace zel
