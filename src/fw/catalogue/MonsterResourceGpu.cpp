/*
 * Imports the one built-in monster symbol into this sprite's four image members, gathers their
 * textures in bds and gives the first three names of their own.
 */
#include "fw/catalogue/MonsterResourceGpu.h"

#include "app/BuiltInArt.h"
#include "zel/gpu/display/util/GpuClassicImporter.h"

namespace flitwen {

MonsterResourceGpu::MonsterResourceGpu(std::string_view /*id*/) {
    zel::GpuClassicImporter::work(*builtInSymbol("Monster_01"), *this);
    bds = {m0->texture(), m1->texture(), m2->texture(), m3->texture()};
    gpu::Texture::gather(bds);
    bdNormal = m0->texture();
    bdEyeClosed = m1->texture();
    bdHit = m2->texture();
}

}  // namespace flitwen
