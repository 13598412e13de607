/*
 * Declares the worker behind an import, which keeps no state beyond what it is constructed with,
 * so one instance can call itself for nested symbols. The make methods build an object from a
 * member's element, and the add methods put it into the target; importMember pairs the two.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gpu/Sprite.h"
#include "zel/gpu/pack/GpuSymbolTable.h"

namespace zel {

class GpuPackManager;
struct GpuImageSpecificOptions;

// One import of a GpuPackManager: builds the members of a layout description into a container.
class GpuSymbolImporter {
public:
    // `overrideOption` may be null.
    GpuSymbolImporter(GpuPackManager& packManager, const GpuSymbolTable& symbolTable,
                      const GpuImageSpecificOptions* overrideOption)
        : manager(packManager), symbols(symbolTable), options(overrideOption) {}

    // The layer names are matched against the names of this symbol's own members, not against
    // their types.
    void importSymbol(gpu::Sprite& ref, std::string_view name,
                      const std::vector<std::string>& layerNames) const;

    // An attribute's text, where "null" stands for none.
    static std::optional<std::string> textOrNone(const std::string& text);

private:
    using Xml = platform::Xml;

    void importMember(gpu::Sprite& ref, const Xml& member, bool asLayer) const;
    // With `stored` false, the object is still added and named, but put in no field of the target.
    void addNamed(gpu::Sprite& ref, const Xml& member, const gpu::DisplayObjectPtr& object,
                  bool stored = true) const;
    void addContainer(gpu::Sprite& ref, const Xml& member, const gpu::SpritePtr& container) const;

    gpu::DisplayObjectPtr makeLayer(const Xml& member) const;
    gpu::DisplayObjectPtr makePicture(const Xml& member) const;
    gpu::DisplayObjectPtr makeText(const Xml& member) const;
    gpu::SpritePtr makeNested(const GpuSymbolTable::RegisteredSymbol& registered) const;

    // Magnified.
    double length(const Xml& element, std::string_view attribute) const;
    platform::Rect boxOf(const Xml& element) const;
    double bitmapFontSize(std::string_view fontName) const;

    // All three are borrowed, so the importer must not outlive them.
    GpuPackManager& manager;
    const GpuSymbolTable& symbols;
    const GpuImageSpecificOptions* options;
};

}  // namespace zel
