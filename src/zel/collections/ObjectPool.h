#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace zel {

// Recycles objects of any class, in one pool for each; the one pushed last is pulled first.
class ObjectPool final {
public:
    using Pool = std::vector<std::shared_ptr<void>>;

    static ObjectPool& i();

    // Without a factory, a class is made by its constructor without arguments.
    template <class T>
    void setFactoryFunction(std::function<std::shared_ptr<T>()> factory) {
        factoryFunctions[typeid(T)] = std::move(factory);
    }

    template <class T>
    Pool& getPool() {
        return pools[typeid(T)];
    }

    template <class T>
    std::shared_ptr<T> pull() {
        return std::static_pointer_cast<T>(pull(typeid(T), &construct<T>));
    }

    // The object goes to the pool of its own class, whatever class it was pulled for.
    template <class T>
    ObjectPool& push(const std::shared_ptr<T>& object, bool checkDup = false) {
        T& pointee = *object;
        if constexpr (std::is_polymorphic_v<T>) {
            return push(typeid(pointee), std::dynamic_pointer_cast<void>(object), checkDup);
        } else {
            return push(typeid(pointee), object, checkDup);
        }
    }

    // When fewer than `max` are pooled, adds `delta` objects, or else `max` of them.
    // A fraction is the chance of one more.
    template <class T>
    void prepare(int max, std::optional<double> delta = {}) {
        prepare(typeid(T), &construct<T>, max, delta.value_or(max));
    }

    // Factories stay registered.
    void clearAll();

private:
    using Constructor = std::shared_ptr<void> (*)();

    template <class T>
    static std::shared_ptr<void> construct() {
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            throw std::logic_error("a pooled class with constructor arguments needs a factory");
        }
    }

    std::shared_ptr<void> make(std::type_index type, Constructor constructor) const;
    std::shared_ptr<void> pull(std::type_index type, Constructor constructor);
    ObjectPool& push(std::type_index type, std::shared_ptr<void> object, bool checkDup);
    void prepare(std::type_index type, Constructor constructor, int max, double delta);

    std::map<std::type_index, Pool> pools;
    std::map<std::type_index, std::function<std::shared_ptr<void>()>> factoryFunctions;
};

}  // namespace zel
