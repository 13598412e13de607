/*
 * Draws a bird from its catalogue row's frames; init must come first, since it creates the picture
 * that the other methods change.
 */
#include "fw/play/BirdGpu.h"

#include "app/G.h"
#include "fw/catalogue/BirdInfoGpu.h"

namespace flitwen {
namespace {

constexpr size_t RESTING_FRAME = 1;

}  // namespace

BirdGpu::BirdGpu() : g(G::i()) {}

BirdGpu& BirdGpu::init(const BirdInfoGpu& inInfo) {
    info = &inInfo;
    if (!bmp) bmp = emplaceChild<zel::GpuGameImage>(info->resource->bds[0], g.DEFAULT_SMOOTHING);
    showFrame(RESTING_FRAME);
    bmp->readjustSize();
    bmp->setScale(g.SCALE);
    // After setScale, which has just made the horizontal scale positive and so undone a left
    // facing.
    applyFacing();
    bmp->setPivotX(bmp->texture()->width() / 2);
    bmp->setPivotY(bmp->texture()->height() / 2);
    return *this;
}

void BirdGpu::update(double ds) {
    elapsed += ds;
    if (elapsed <= interval) return;
    // The excess is kept, so the beat holds its average pace: 0.12 s leaves 0.02.
    elapsed -= interval;
    idx = (idx + 1) % info->resource->bds.size();
    showFrame(idx);
}

void BirdGpu::face(bool toLeft) {
    showFrame(idx);
    isLeft = toLeft;
    applyFacing();
}

void BirdGpu::showFrame(size_t frame) {
    bmp->setTexture(info->resource->bds[frame]);
}

void BirdGpu::applyFacing() {
    bmp->setScaleX(isLeft ? -g.SCALE : g.SCALE);
}

}  // namespace flitwen
