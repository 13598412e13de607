/*
 * Imports one of two digit sheets and lists its glyph textures in bds by glyph number.
 */
#include "fw/catalogue/NumbersGpu.h"

#include "app/BuiltInArt.h"
#include "zel/gpu/display/util/GpuClassicImporter.h"

namespace flitwen {

NumbersGpu::NumbersGpu(std::string_view className) {
    const std::string_view symbol = className == "Numbers_A" ? "Numbers_A" : "Numbers_B";
    zel::GpuClassicImporter::work(*builtInSymbol(symbol), *this);
    for (const auto* glyph :
         {&number_0, &number_1, &number_2, &number_3, &number_4, &number_5, &number_6, &number_7,
          &number_8, &number_9, &number_10, &number_11, &number_12, &number_13, &number_14}) {
        // A missing glyph still takes its slot, so an index means the same glyph in both sheets.
        bds.push_back(*glyph ? (*glyph)->texture() : nullptr);
    }
    gpu::Texture::gather(bds);
}

}  // namespace flitwen
