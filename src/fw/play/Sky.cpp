#include "fw/play/Sky.h"

#include <ranges>

#include "app/G.h"
#include "fw/catalogue/NestListGpu.h"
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

}  // namespace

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

void Sky::initPositions() {
    clouds0->setY(0);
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
    const Sheet* previous = sheets.back();
    for (Sheet* sheet : sheets) {
        if (screenY(*sheet) > g.VIEWPORT_HEIGHT + SHEET_OVERLAP) stackOn(*sheet, *previous);
        previous = sheet;
    }
    updateCloudVisibility();
}

std::shared_ptr<Sky::Sheet> Sky::createClouds() const {
    const auto sheet = layerClouds.emplaceChild<Sheet>(false);
    scatter(*sheet, layout.cloudSamples, randomInt(MIN_CLOUDS, MAX_CLOUDS));
    scatter(*sheet, layout.lightSamples, randomInt(MIN_LIGHTS, MAX_LIGHTS));
    sheet->flatten();
    return sheet;
}

// Whichever sample lends the texture, the first one gives the size.
void Sky::scatter(Sheet& sheet, const PlayLayout::Samples& samples, int count) const {
    const gpu::Image& first = *samples.front();
    for (int i = 0; i < count; ++i) {
        const int pick = randomInt(0, static_cast<int>(samples.size()) - 1);
        const platform::Point place = randomPlace(first);
        sheet.add(samples[static_cast<size_t>(pick)]->texture(), place.x, place.y, first.width(),
                  first.height(), g.DEFAULT_SMOOTHING);
    }
}

void Sky::reshuffle(Sheet& sheet) const {
    for (const gpu::ImagePtr& image : std::views::reverse(sheet.bmps)) {
        const platform::Point place = randomPlace(*layout.cloudSamples.front());
        image->setPosition(place.x, place.y);
    }
    sheet.flatten();
}

platform::Point Sky::randomPlace(const gpu::Image& sample) const {
    const double x = randomInt(toInt(-sample.width()), toInt(g.VIEWPORT_WIDTH));
    const double y = randomInt(0, toInt(g.VIEWPORT_HEIGHT - sample.height()));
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
        const bool inView = (top <= 0 && 0 <= bottom) || (top <= height && height <= bottom);
        if (sheet->visible() && !inView) reshuffle(*sheet);
        sheet->setVisible(inView);
    }
}

}  // namespace flitwen
