#pragma once

#include <array>
#include <memory>
#include <vector>

#include "fw/play/PlayLayout.h"
#include "zel/gpu/display/GpuGameImage.h"
#include "zel/gpu/display/GpuGameSprite.h"
#include "zel/gpu/display/GpuMultipleImage.h"

namespace flitwen {

class NestInfoGpu;

// The scenery: the ground with its nest, and above it three sheets of clouds, each a viewport
// high, that take turns without end.
class Sky {
public:
    explicit Sky(const PlayLayout& playLayout);

    void setNest(const NestInfoGpu& info);
    // The colour of the sky below its gradient and at the gradient's foot.
    void setTone(uint32_t rgb);
    // Back down to the ground.
    void initPositions();
    // Scatters the clouds of every sheet anew.
    void reshuffleAll();
    // Scrolls half as far as the world, which only ever moves down.
    void follow(double worldY);

private:
    using Sheet = zel::GpuMultipleImage;
    using Textures = std::vector<gpu::TexturePtr>;

    static Textures texturesOf(const PlayLayout::Samples& samples);
    // The art's gradient, deepening `tone` instead of the art's own.
    gpu::TexturePtr gradientIn(uint32_t tone) const;
    std::shared_ptr<Sheet> createClouds() const;
    void scatter(Sheet& sheet, int count, const Textures& bds, double width, double height) const;
    void reshuffle(Sheet& sheet) const;
    platform::Point randomPlace(double width, double height) const;
    void stackOn(Sheet& sheet, const gpu::DisplayObject& below) const;
    void updateCloudVisibility();
    double screenY(const gpu::DisplayObject& sheet) const { return layerClouds.y() + sheet.y(); }

    const G& g;
    const PlayLayout& layout;
    gpu::Sprite& layerClouds;

    // Whichever sample lends the texture, the first one gives the size.
    const Textures cloudSampleBds = texturesOf(layout.cloudSamples);
    const double cloudSampleWidth = layout.cloudSamples.front()->width();
    const double cloudSampleHeight = layout.cloudSamples.front()->height();
    const Textures lightSampleBds = texturesOf(layout.lightSamples);
    const double lightSampleWidth = layout.lightSamples.front()->width();
    const double lightSampleHeight = layout.lightSamples.front()->height();

    const gpu::TexturePtr artGradient = layout.skyGradient->texture();
    const std::shared_ptr<zel::GpuGameSprite> clouds0;
    std::shared_ptr<zel::GpuGameImage> nest;
    const std::shared_ptr<Sheet> clouds1 = createClouds();
    const std::shared_ptr<Sheet> clouds2 = createClouds();
    const std::shared_ptr<Sheet> clouds3 = createClouds();
    const std::array<Sheet*, 3> sheets{clouds1.get(), clouds2.get(), clouds3.get()};
};

}  // namespace flitwen
