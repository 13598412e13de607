/*
 * Builds the sky from a ground layer and three cloud sheets inside one scrolling layer. follow()
 * moves that layer with the camera and lifts a sheet that has sunk below the screen onto the one
 * before it in the ring; updateCloudVisibility() then hides what is out of view and scatters a
 * sheet's clouds anew as it leaves. initPositions() stacks everything from the ground up again.
 * Apart from this, setTone() recolours the gradient from the art's own pixels.
 */
#include "fw/play/Sky.h"

#include <algorithm>
#include <ranges>

#include "app/G.h"
#include "fw/catalogue/NestListGpu.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TexturePage.h"
#include "zel/math/MathUtil.h"

namespace flitwen {
namespace {

using platform::toInt;
using zel::MathUtil::randomInt;

constexpr int MIN_CLOUDS = 8;
constexpr int MAX_CLOUDS = 13;
constexpr int MIN_LIGHTS = 9;
constexpr int MAX_LIGHTS = 14;
// In viewport units.
constexpr double SHEET_OVERLAP = 1;
constexpr double VISIBILITY_MARGIN = 16;
// The colour in which the gradient's art ends at its foot.
constexpr uint32_t ART_TONE = 0x85EBF1;

// Moves each channel by as much as the foot's colour moves, so that the gradient deepens any tone
// as it deepens the art's.
uint32_t shiftTone(uint32_t argb, uint32_t tone) {
    uint32_t shifted = argb & 0xFF000000;
    for (const int shift : {16, 8, 0}) {
        // A tone whose red is 0x75 lies 0x10 below the art's 0x85, so a pixel's red of 0x60
        // becomes 0x50. The clamp keeps a channel from spilling into its neighbour.
        const int channel = static_cast<int>((argb >> shift) & 0xFF) +
                            static_cast<int>((tone >> shift) & 0xFF) -
                            static_cast<int>((ART_TONE >> shift) & 0xFF);
        shifted |= static_cast<uint32_t>(std::clamp(channel, 0, 0xFF)) << shift;
    }
    return shifted;
}

}  // namespace

// The sheets are members made by createClouds(), which reads the samples' textures and sizes, so
// those must stay declared above the sheets.
Sky::Sky(const PlayLayout& playLayout)
    : g(G::i()),
      layout(playLayout),
      layerClouds(*layout.layerClouds),
      clouds0(layerClouds.emplaceChild<zel::GpuGameSprite>()) {
    clouds0->setName("clouds0");
    clouds0->addChild(layout.bg);
    nest = clouds0->emplaceChild<zel::GpuGameImage>(g.nestListGpu->infos.front().bd,
                                                    g.DEFAULT_SMOOTHING);
    nest->setName("nest");
}

void Sky::setNest(const NestInfoGpu& info) {
    nest->setTexture(info.bd);
    nest->readjustSize();
    nest->setScale(g.SCALE);
    nest->setPosition(layout.nestSample->x() + info.offset.x,
                      layout.nestSample->y() + info.offset.y);
}

void Sky::setTone(uint32_t rgb) {
    g.gpu->stage().color = rgb;
    // Each tone is worked out from the art's gradient, not from the one on display, so shifts do
    // not add up.
    layout.skyGradient->setTexture(rgb == ART_TONE ? artGradient : gradientIn(rgb));
}

gpu::TexturePtr Sky::gradientIn(uint32_t tone) const {
    const platform::Rect area = artGradient->region();
    const platform::BitmapData& art = artGradient->page().pixels();
    const auto picture =
        std::make_shared<platform::BitmapData>(toInt(area.width), toInt(area.height));
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            const uint32_t argb = art.getPixel32(toInt(area.x) + x, toInt(area.y) + y);
            picture->setPixel32(x, y, shiftTone(argb, tone));
        }
    }
    return gpu::Texture::fromBitmapData(picture);
}

void Sky::initPositions() {
    clouds0->setY(0);
    // The order matters, as each sheet takes its y from the one below. With a viewport height of
    // 600 and the ground at 0, they land at -599, -1198 and -1797.
    stackOn(*clouds1, *layout.bg);
    stackOn(*clouds2, *clouds1);
    stackOn(*clouds3, *clouds2);
    layerClouds.setY(0);
    updateCloudVisibility();
}

void Sky::reshuffleAll() {
    for (Sheet* sheet : sheets) reshuffle(*sheet);
}

void Sky::follow(double worldY) {
    layerClouds.setY(worldY / 2);
    // The highest sheet is the one before the lowest in the ring, so the last precedes the first:
    // when clouds1 sinks out of view, it goes on top of clouds3.
    const Sheet* previous = sheets.back();
    for (Sheet* sheet : sheets) {
        if (screenY(*sheet) > g.VIEWPORT_HEIGHT + SHEET_OVERLAP) stackOn(*sheet, *previous);
        previous = sheet;
    }
    updateCloudVisibility();
}

Sky::Textures Sky::texturesOf(const PlayLayout::Samples& samples) {
    Textures textures;
    for (const PlayLayout::Picture& sample : samples) textures.push_back(sample->texture());
    return textures;
}

std::shared_ptr<Sky::Sheet> Sky::createClouds() const {
    const auto sheet = layerClouds.emplaceChild<Sheet>(false);
    scatter(*sheet, randomInt(MIN_CLOUDS, MAX_CLOUDS), cloudSampleBds, cloudSampleWidth,
            cloudSampleHeight);
    scatter(*sheet, randomInt(MIN_LIGHTS, MAX_LIGHTS), lightSampleBds, lightSampleWidth,
            lightSampleHeight);
    sheet->flatten();
    return sheet;
}

void Sky::scatter(Sheet& sheet, int count, const Textures& bds, double width, double height) const {
    for (int i = 0; i < count; ++i) {
        const int pick = randomInt(0, static_cast<int>(bds.size()) - 1);
        const platform::Point place = randomPlace(width, height);
        sheet.add(bds[static_cast<size_t>(pick)], place.x, place.y, width, height,
                  g.DEFAULT_SMOOTHING);
    }
}

void Sky::reshuffle(Sheet& sheet) const {
    for (const gpu::ImagePtr& image : std::views::reverse(sheet.bmps)) {
        const platform::Point place = randomPlace(cloudSampleWidth, cloudSampleHeight);
        image->setPosition(place.x, place.y);
    }
    sheet.flatten();
}

platform::Point Sky::randomPlace(double width, double height) const {
    // A picture may be cut by the left or right edge, but it stays whole within the sheet's
    // height.
    const double x = randomInt(toInt(-width), toInt(g.VIEWPORT_WIDTH));
    const double y = randomInt(0, toInt(g.VIEWPORT_HEIGHT - height));
    return {x, y};
}

void Sky::stackOn(Sheet& sheet, const gpu::DisplayObject& below) const {
    sheet.setY(below.y() - g.VIEWPORT_HEIGHT + SHEET_OVERLAP);
}

void Sky::updateCloudVisibility() {
    const double height = g.VIEWPORT_HEIGHT;
    clouds0->setVisible(screenY(*clouds0) <= height + VISIBILITY_MARGIN);
    for (Sheet* sheet : sheets) {
        const double top = screenY(*sheet) - VISIBILITY_MARGIN;
        const double bottom = screenY(*sheet) + height + VISIBILITY_MARGIN;
        // With its margins a sheet is taller than the screen, so whenever it shows it covers the
        // top or the bottom edge, and testing these two is enough.
        const bool inView = (top <= 0 && 0 <= bottom) || (top <= height && height <= bottom);
        // The clouds change places just as the sheet goes out of view, where the jump does not
        // show; visible() still holds the previous state here.
        if (sheet->visible() && !inView) reshuffle(*sheet);
        sheet->setVisible(inView);
    }
}

}  // namespace flitwen
