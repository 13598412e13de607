#pragma once

#include "zel/gpu/pack/GpuImageSpecificOptions.h"

// The pictures that are not exported and shown in the default way.
namespace flitwen::ImageOptionsGpu {

extern const zel::GpuImageSpecificOptions DO_NOT_SCALE;
extern const zel::GpuImageSpecificOptions ANTIALIAS;
extern const zel::GpuImageSpecificOptions HALF_SCALE_NONE;
extern const zel::GpuImageSpecificOptions HALF_SCALE_TRILINEAR;
// The more-games art has pages of its own, which most players never upload.
extern const zel::GpuImageSpecificOptions MORES;

zel::GpuImageOptionsTable table();

}  // namespace flitwen::ImageOptionsGpu
