#pragma once

#include <any>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/BitmapData.h"
#include "platform/base/Bytes.h"
#include "platform/base/Event.h"
#include "platform/base/Member.h"
#include "platform/codec/Value.h"
#include "zel/utils/TypeRegistry.h"

// Odds and ends: lenient parsing, dictionaries, nested arrays, and what can be known of classes at
// run time. Lookups by class or name answer for the classes defined in the TypeRegistry.
namespace zel::Misc {

// Logs, then throws std::logic_error, when the condition is false.
void assertTrue(bool condition, const std::string& message = {});

// False for "0", "false" and "no" in any letter case, and for the empty text.
bool parseBoolean(std::string_view text);
// The number that the text starts with, or 0.
double parseFloatSafe(std::string_view text);
constexpr bool isSpace(int code) {
    return code == ' ' || (code >= '\t' && code <= '\r');
}
bool isTwoByteArraysEqual(platform::ByteView a, platform::ByteView b);

template <class Dict, class Key>
bool dictContainsKey(const Dict& dict, const Key& key) {
    return dict.contains(key);
}

template <class Dict>
auto dictGetKeys(const Dict& dict) {
    std::vector<typename Dict::key_type> keys;
    for (const auto& entry : dict) keys.push_back(entry.first);
    return keys;
}

template <class Dict>
auto dictGetValues(const Dict& dict) {
    std::vector<typename Dict::mapped_type> values;
    for (const auto& entry : dict) values.push_back(entry.second);
    return values;
}

// addEventListenerMulti(buttons, &Sprite::onClick, listener), for a range of pointers.
template <class Sources, class Source, class... Args>
void addEventListenerMulti(const Sources& sources, platform::Event<Args...> Source::*type,
                           const typename platform::Event<Args...>::Listener& listener) {
    for (const auto& source : sources) ((*source).*type).add(listener);
}

template <class... Args>
void addOrRemoveEventListener(platform::Event<Args...>& event, bool add,
                              const typename platform::Event<Args...>::Listener& listener) {
    add ? event.add(listener) : event.remove(listener);
}

// The value as it would come back from a save.
platform::Value clone(const platform::Value& value);

// Nested arrays, the outermost size first.
platform::Value createArray(const std::vector<int>& dimensions,
                            const platform::Value& defaultValue = {});

// createVector<int>({3, 2}) is three vectors of two.
template <class T, size_t RANK, size_t LEVEL = 0>
auto createVector(const size_t (&dimensions)[RANK], const T& defaultValue = T()) {
    if constexpr (LEVEL == RANK) {
        return defaultValue;
    } else {
        const auto inner = createVector<T, RANK, LEVEL + 1>(dimensions, defaultValue);
        return std::vector<std::remove_const_t<decltype(inner)>>(dimensions[LEVEL], inner);
    }
}

// Nested std::vector<std::any> for a class known by name; each innermost element is a new object of
// the default class, or else the default value. Throws std::invalid_argument for an unknown name.
std::any createVector2(std::string_view className, const std::vector<int>& dimensions,
                       const ClassInfo* defaultClass = nullptr, const std::any& defaultValue = {});

// The name of a class, or of an object's own class, without its namespaces. A picture goes by the
// name that it has in its library.
std::string getPureClassName(const std::type_info& type);
std::string getPureClassName(const platform::BitmapData& picture);
template <class T>
std::string getPureClassName(const T& object) {
    return getPureClassName(typeid(object));
}

// Throws std::invalid_argument for a class that was not defined.
const ClassInfo& getClass(const std::type_info& type);
template <class T>
const ClassInfo& getClass(const T& object) {
    return getClass(typeid(object));
}
template <class T>
const ClassInfo& getClass2(const T& object) {
    return getClass(object);
}
template <class T>
const ClassInfo* getSuperClass(const T& object) {
    return getClass(object).superClass;
}

// Null where there is no such class. A module's classes are a registry of its own, once loaded.
const ClassInfo* getDefinitionByName2(std::string_view name);
const ClassInfo* getDefinitionFromLoader(const TypeRegistry* content, std::string_view name);
// A std::shared_ptr to a new object; empty where there is no such class or it cannot be made.
std::any getInstance(std::string_view name);

// A container's declared layout members, a dictionary's keys, or a defined class's variables.
template <class T>
std::vector<std::string> getAllVariableNames(const T& object) {
    if constexpr (std::is_base_of_v<platform::MemberOwner, T>) {
        const auto names = object.declaredMemberNames();
        return {names.begin(), names.end()};
    } else if constexpr (requires { typename T::mapped_type; }) {
        return dictGetKeys(object);
    } else {
        return getClass(object).variableNames;
    }
}

// Whether the container also takes layout members that it does not declare.
inline bool isDynamicObject(const platform::MemberOwner& object) {
    return object.isOpen();
}

// The object's address, for the log.
std::string getMemoryHash(const void* object);

// The name under which the method was defined with its class.
template <class Class, class Method>
std::optional<std::string> getFunctionName(Method Class::*method) {
    if (const ClassInfo* info = TypeRegistry::i().find(typeid(Class))) {
        for (const auto& [name, stored] : info->methods) {
            const auto* candidate = std::any_cast<Method Class::*>(&stored);
            if (candidate && *candidate == method) return name;
        }
    }
    return std::nullopt;
}

// A function learns its caller from a parameter that defaults to std::source_location::current().
inline std::string getNameOfCallingFunction(const std::source_location& caller) {
    return caller.function_name();
}

}  // namespace zel::Misc
