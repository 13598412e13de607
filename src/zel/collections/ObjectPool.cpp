#include "zel/collections/ObjectPool.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/RunScoped.h"
#include "zel/utils/TypeRegistry.h"

namespace zel {

ObjectPool& ObjectPool::i() {
    return platform::runScoped<ObjectPool>();
}

void ObjectPool::clearAll() {
    platform::log("[ObjectPool::clearAll]");
    pools.clear();
}

std::shared_ptr<void> ObjectPool::make(std::type_index type, Constructor constructor) const {
    const auto factory = factoryFunctions.find(type);
    return factory == factoryFunctions.end() ? constructor() : factory->second();
}

std::shared_ptr<void> ObjectPool::pull(std::type_index type, Constructor constructor) {
    Pool& pool = pools[type];
    if (pool.empty()) return make(type, constructor);
    std::shared_ptr<void> object = std::move(pool.back());
    pool.pop_back();
    return object;
}

ObjectPool& ObjectPool::push(std::type_index type, std::shared_ptr<void> object, bool checkDup) {
    Pool& pool = pools[type];
    if (!checkDup || std::find(pool.rbegin(), pool.rend(), object) == pool.rend()) {
        pool.push_back(std::move(object));
    }
    return *this;
}

void ObjectPool::prepare(std::type_index type, Constructor constructor, int max, double delta) {
    Pool& pool = pools[type];
    if (std::cmp_greater_equal(pool.size(), max)) return;

    for (double left = std::isnan(delta) ? max : delta; left > 0; --left) {
        if (left > 1 || platform::Random::i().chance(left)) pool.push_back(make(type, constructor));
    }
    platform::log("[ObjectPool::prepare] class=", TypeRegistry::nameOf(type), " ", pool.size(), "/",
                  max);
}

}  // namespace zel
