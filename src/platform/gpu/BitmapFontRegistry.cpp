/*
 * Keeps one shared font per name for the length of a run.
 */
#include "platform/gpu/BitmapFontRegistry.h"

#include "platform/base/RunScoped.h"

namespace gpu {

BitmapFontRegistry& BitmapFontRegistry::i() {
    return platform::runScoped<BitmapFontRegistry>();
}

void BitmapFontRegistry::add(BitmapFontPtr font) {
    // The font must not be null. Its name at this moment is the key; renaming it later does not
    // move the entry.
    BitmapFontPtr& slot = fonts[font->name];
    slot = std::move(font);
}

BitmapFontPtr BitmapFontRegistry::find(std::string_view name) const {
    const auto found = fonts.find(name);
    return found == fonts.end() ? nullptr : found->second;
}

}  // namespace gpu
