/*
 * Builds a nest row from the shared row data, a hidden stat and the picture in its symbol. What is
 * owned comes from the save, and the buying order from the nest list in G.
 */
#include "fw/catalogue/NestInfoGpu.h"

#include "app/Disk.h"
#include "app/G.h"
#include "fw/catalogue/NestListGpu.h"
#include "platform/gpu/Image.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {
namespace {

// A nest's symbol starts with its picture.
std::shared_ptr<gpu::Image> pictureOf(zel::GpuPackManager& pm, std::string_view symbolName) {
    const gpu::SpritePtr symbol = pm.instantiateSymbol(symbolName);
    const gpu::DisplayObjectPtr first = symbol->numChildren() > 0 ? symbol->getChildAt(0) : nullptr;
    if (auto picture = std::dynamic_pointer_cast<gpu::Image>(first)) return picture;
    throw zel::GpuPackError(pm.profile().symbolPackFile(),
                            platform::concat("symbol \"", symbolName, "\" holds no picture"));
}

}  // namespace

NestInfoGpu::NestInfoGpu(const CatalogueEntry& entry, int price) : CatalogueRow(entry, price) {
    statSecret.setValue(entry.stat);
    // An upgrade's entry names the symbol of the nest it improves, so both rows get the same
    // picture and offset.
    const std::shared_ptr<gpu::Image> picture = pictureOf(*G::i().pm, image);
    bd = picture->texture();
    offset = {picture->x(), picture->y()};
}

bool NestInfoGpu::isPurchasable() const {
    // Rows are matched by address, so a copy held outside the list gets false. A row that is
    // already owned still passes.
    return followsOwnedRows(G::i().nestListGpu->infos);
}

std::vector<std::string> NestInfoGpu::ownedIds() const {
    return G::i().disk->nests();
}

}  // namespace flitwen
