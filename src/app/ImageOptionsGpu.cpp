#include "app/ImageOptionsGpu.h"

namespace flitwen::ImageOptionsGpu {
namespace {

using gpu::Smoothing;
using Options = zel::GpuImageSpecificOptions;

Options atShownSize(Smoothing smoothing) {
    return {.smoothing = smoothing, .scaleDownThreshold = 1, .scaleSmoothing = false};
}

Options atHalfItsPixels(Smoothing smoothing) {
    Options options = atShownSize(smoothing);
    options.scale = 0.5;
    options.scaleBasedOnBitmapData = true;
    return options;
}

}  // namespace

const Options DO_NOT_SCALE = atShownSize(Smoothing::none);
const Options ANTIALIAS = atShownSize(Smoothing::bilinear);
const Options HALF_SCALE_NONE = atHalfItsPixels(Smoothing::none);
const Options HALF_SCALE_TRILINEAR = atHalfItsPixels(Smoothing::trilinear);
const Options MORES = {.atlasGroup = 1, .scale = 0.83, .scaleDownThreshold = 1};

zel::GpuImageOptionsTable table() {
    return {
        {"inapp_Quendra", MORES},
        {"Inapp_Palvor_1", MORES},
        {"More_facebook", MORES},
        {"More_mirrel", MORES},
        {"More_twitter", MORES},
        {"coin_popup", HALF_SCALE_NONE},
        {"coin_popup_light", HALF_SCALE_TRILINEAR},
        {"Video_popup_2", HALF_SCALE_NONE},
        {"gameover_panel", HALF_SCALE_NONE},
    };
}

}  // namespace flitwen::ImageOptionsGpu
