/*
 * Reads named regions from XML and cuts each out of one texture. The cut-outs share its page and
 * are made up front, so lookups only hand out pointers.
 */
#include "platform/gpu/TextureAtlas.h"

#include "platform/codec/Xml.h"

namespace gpu {

TextureAtlas::Regions TextureAtlas::parseXml(const platform::Xml& root, double scale) {
    Regions regions;
    for (const platform::Xml* entry : root.childrenNamed("SubTexture")) {
        // At scale 2, an x of 64 becomes 32. A repeated name keeps the last entry.
        regions[entry->attribute("name")] = {entry->number("x") / scale, entry->number("y") / scale,
                                             entry->number("width") / scale,
                                             entry->number("height") / scale};
    }
    return regions;
}

TextureAtlas::TextureAtlas(const TexturePtr& texture, const Regions& regions) {
    for (const auto& [name, region] : regions) {
        TexturePtr picture = Texture::fromTexture(*texture, region);
        picture->name = name;
        pictures.addTexture(name, std::move(picture));
    }
}

}  // namespace gpu
