#include "fw/catalogue/NestInfoGpu.h"

#include "app/Disk.h"
#include "app/G.h"
#include "fw/catalogue/NestListGpu.h"
#include "platform/gpu/Image.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {

NestInfoGpu::NestInfoGpu(const CatalogueEntry& entry, int price) : CatalogueRow(entry, price) {
    statSecret.setValue(entry.stat);
    const gpu::SpritePtr symbol = G::i().pm->instantiateSymbol(image);
    const auto& picture = dynamic_cast<const gpu::Image&>(*symbol->getChildAt(0));
    bd = picture.texture();
    offset = {picture.x(), picture.y()};
}

bool NestInfoGpu::isPurchasable() const {
    return followsOwnedRows(G::i().nestListGpu->infos);
}

std::vector<std::string> NestInfoGpu::ownedIds() const {
    return G::i().disk->nests();
}

}  // namespace flitwen
