#pragma once

#include <string>
#include <vector>

#include "platform/classic/Sprite.h"
#include "platform/classic/TextField.h"
#include "zel/gpu/pack/GpuSymbolTable.h"

namespace zel {

class GpuPackManager;
struct GpuImageSpecificOptions;

// One export of a GpuPackManager: describes a classic container as a symbol, and hands the
// manager the pictures and fonts that the description names.
class GpuSymbolExporter {
public:
    // `overrideOption` may be null.
    GpuSymbolExporter(GpuPackManager& packManager, GpuSymbolTable& symbolTable,
                      const GpuImageSpecificOptions* overrideOption,
                      std::vector<std::string> bitmapFontFieldNames = {},
                      std::vector<std::string> bitmapFontTexts = {});

    void exportSymbolObject(classic::Sprite& container, const std::string& name, double scale);

    // Both record a description and write it: into the symbol folder, and into the image folder.
    void updateXML(const std::string& name, platform::Xml symbol);
    void updateFontXML(const std::string& name, platform::Xml font);

private:
    using Xml = platform::Xml;

    Xml describeMember(classic::DisplayObject& child);
    void describePicture(Xml& member, const classic::DisplayObject& child);
    void describeText(Xml& member, const classic::TextField& field);
    void describeContainer(Xml& member, classic::Sprite& container);
    const std::string* glyphsFor(const classic::TextField& field) const;
    void record(const std::string& folder, const std::string& name, Xml description);

    GpuPackManager& manager;
    GpuSymbolTable& symbols;
    const GpuImageSpecificOptions* options;
    std::vector<std::string> fontFieldNames;
    std::vector<std::string> fontTexts;
};

}  // namespace zel
