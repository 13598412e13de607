#pragma once

#include <memory>
#include <type_traits>

#include "platform/gpu/TextField.h"

namespace zel {

// Makes parentless copies of the template members of a layout.
class GpuClone {
public:
    // With the text, and every other plain property.
    static gpu::TextFieldPtr clone(const gpu::TextField& field) { return field.clone(); }

    // A new, empty object of the argument's declared class, with the same transform.
    template <class T>
    requires std::is_default_constructible_v<T>
    static std::shared_ptr<T> clone(const T& object) {
        const auto copy = std::make_shared<T>();
        copy->setMatrix(object.matrix());
        return copy;
    }
};

}  // namespace zel
