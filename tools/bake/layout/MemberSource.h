#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bake/layout/Layout.h"
#include "bake/source/SourceValue.h"

namespace bake {

class Artwork;

// One [[member]] of a layout file as it reads on one shape: the keys of the shape's own table come
// first, then the member's, then those of [every].
class MemberSource {
public:
    MemberSource(const SourceValue& member, const std::optional<SourceValue>& every, Shape screen);

    Member read(const Artwork& artwork) const;

private:
    std::optional<SourceValue> find(std::string_view key) const;
    SourceValue require(std::string_view key) const;

    SourceValue kind() const;
    platform::Rect box(std::optional<platform::Point> naturalSize) const;
    platform::BitmapDataPtr panel(const platform::BitmapData& source,
                                  const platform::Rect& area) const;
    Text text(const Artwork& artwork) const;

    SourceValue own;
    std::vector<SourceValue> tables;
    Shape shape;
};

}  // namespace bake
