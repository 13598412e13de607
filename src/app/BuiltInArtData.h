#pragma once

#include <span>
#include <string_view>

#include "platform/base/Bytes.h"
#include "platform/base/Geometry.h"

// The tables behind builtInSymbol. The build generates them from assets/layouts/builtin.
namespace flitwen {

struct BuiltInMember {
    std::string_view name;
    std::string_view pictureName;
    platform::ByteView png;  // always at 1x, however large the box
    platform::Rect box;
    double alpha;
};

struct BuiltInLayout {
    std::string_view className;
    std::span<const BuiltInMember> members;
};

std::span<const BuiltInLayout> builtInLayouts();

}  // namespace flitwen
