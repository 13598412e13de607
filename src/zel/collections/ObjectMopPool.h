#pragma once

#include <memory>
#include <stdexcept>

#include "platform/base/Delegate.h"
#include "zel/collections/VectorMop.h"

namespace zel {

// Recycles objects of one kind; the one pushed last is pulled first.
template <class T>
class ObjectMopPool final {
public:
    using Object = std::shared_ptr<T>;
    using Factory = platform::Delegate<Object()>;
    static constexpr int UNBOUNDED = -1;

    // New objects come from the class when one is set, else from the factory.
    Factory cl;
    Factory factoryFunction;

    template <class Class = T>
    void setClass() {
        cl = [] { return std::make_shared<Class>(); };
    }
    void setFactoryFunction(const Factory& factory) { factoryFunction = factory; }

    int size() const { return vect.length; }

    Object pull() { return vect.length > 0 ? vect.pop() : make(); }

    void push(Object object, bool checkDup = false) {
        if (!checkDup || vect.indexOf(object) < 0) vect.push(std::move(object));
    }

    // Adds up to `delta` new objects, stopping once the pool holds `max`.
    void prepare(int delta, int max = UNBOUNDED) {
        for (; delta > 0 && (max == UNBOUNDED || vect.length < max); --delta) vect.push(make());
    }

private:
    Object make() const {
        if (!cl && !factoryFunction) throw std::logic_error("the pool has no class and no factory");
        return cl ? cl() : factoryFunction();
    }

    VectorMop<Object> vect;
};

}  // namespace zel
