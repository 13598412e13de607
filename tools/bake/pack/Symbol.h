#pragma once

#include <string>
#include <vector>

#include "bake/layout/Layout.h"
#include "zel/gpu/pack/SymbolClass.h"

namespace bake {

// The layout as a class of classic symbols for the profile of that export scale. It refers to the
// layout, which must outlive it.
zel::SymbolClass symbolClassOf(const std::string& name, const Layout& layout, double exportScale);

// The text fields that are drawn from bitmap fonts, and beside each the characters of its font.
struct BitmapTexts {
    explicit BitmapTexts(const Layout& layout);

    std::vector<std::string> fieldNames;
    std::vector<std::string> alphabets;
};

}  // namespace bake
