/*
 * Imports a bird's symbol into itself, then collects the frames' textures.
 */
#include "fw/catalogue/BirdResourceGpu.h"

#include "app/G.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {

BirdResourceGpu::BirdResourceGpu(std::string_view id) {
    G::i().pm->importSymbol(*this, id);
    // Index 1 must stay the middle frame.
    bds = {bird_0->texture(), bird_1->texture(), bird_2->texture()};
}

}  // namespace flitwen
