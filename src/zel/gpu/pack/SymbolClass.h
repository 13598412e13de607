#pragma once

#include <functional>
#include <memory>
#include <string>

namespace classic {
class Sprite;
}
namespace gpu {
class Sprite;
}

namespace zel {

// A kind of container as a value: its name, and how to make one. An empty one stands for "none".
template <class Container>
struct ContainerClass {
    template <class T>
    static ContainerClass of(std::string className) {
        return {std::move(className), [] { return std::make_shared<T>(); }};
    }

    explicit operator bool() const { return static_cast<bool>(create); }

    std::string name{};
    std::function<std::shared_ptr<Container>()> create{};
};

// A symbol as it is drawn for export.
using SymbolClass = ContainerClass<classic::Sprite>;
// What an import builds in a member's place.
using GpuClass = ContainerClass<gpu::Sprite>;

}  // namespace zel
