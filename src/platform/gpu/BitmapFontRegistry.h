#pragma once

#include <string_view>

#include "platform/gpu/BitmapFont.h"

namespace gpu {

// The run's bitmap fonts, where text fields look their font name up.
class BitmapFontRegistry {
public:
    static BitmapFontRegistry& i();

    // Under the font's own name, in place of an earlier font of that name.
    void add(BitmapFontPtr font);
    // Null when there is none.
    BitmapFontPtr find(std::string_view name) const;

private:
    std::map<std::string, BitmapFontPtr, std::less<>> fonts;
};

}  // namespace gpu
