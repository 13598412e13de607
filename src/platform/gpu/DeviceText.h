#pragma once

#include <string_view>

#include "platform/classic/TextLayout.h"
#include "platform/gpu/TextLayout.h"
#include "platform/gpu/Texture.h"

namespace gpu {

// A text in a device font, cut off at its box. It becomes a texture when it is first drawn, with
// one texel to a pixel of the screen.
class DeviceText : public TextLayout {
public:
    DeviceText(std::string_view text, const TextStyle& style, const platform::Rect& fieldBox);

    double baseline() const override;
    void lowerBy(double dy) override;
    void paint(Painter& painter, const PaintState& state, uint32_t rgb) override;

private:
    void rasterise(double scale);

    classic::TextLayout lines;
    TexturePtr texture;
    // What the texture covers, in the field's coordinates.
    platform::Rect area;
    double rasterScale = 0;
    double lastScale = 0;
};

}  // namespace gpu
