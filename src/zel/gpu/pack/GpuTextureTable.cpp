/*
 * Registers atlas pages under the names of their pictures and builds a page's texture on demand.
 * Both add and upload check the regions and enter the names, and upload then creates the atlas;
 * find calls upload when the page it looked up has no atlas yet.
 */
#include "zel/gpu/pack/GpuTextureTable.h"

#include "zel/gpu/pack/GpuAtlasItem.h"

namespace zel {

void GpuTextureTable::add(const PagePtr& page) {
    const platform::Rect whole = page->bd->rect();
    for (const auto& [name, region] : page->atlasDictionary) {
        if (region.isEmpty() || whole.intersected(region) != region) {
            throw platform::DecodeError("\"" + name + "\" lies outside the picture");
        }
    }
    // A second pass, so that a page with one bad region throws before any of its names is entered.
    for (const auto& [name, region] : page->atlasDictionary) dictTextures[name] = page;
}

void GpuTextureTable::upload(const PagePtr& page) {
    add(page);
    page->atlas.emplace(gpu::Texture::fromBitmapData(page->bd), page->atlasDictionary);
}

gpu::TexturePtr GpuTextureTable::find(std::string_view name) {
    const auto found = dictTextures.find(name);
    if (found == dictTextures.end()) return nullptr;
    // A copy of the pointer, because upload assigns to the same map entries while the page is in
    // use.
    const PagePtr page = found->second;
    if (!page->atlas) upload(page);
    return page->atlas->getTexture(name);
}

}  // namespace zel
