/*
 * Fills the shop's nest rows with icons and texts, and reads and writes which nests are owned and
 * equipped. The constructor gives the base shelf its item kind, upgrade type and event names; the
 * overrides supply what differs for nests. Rows come from the nest list, while ownership and the
 * equipped id live on the disk.
 */
#include "fw/shop/NestShelf.h"

#include <algorithm>

#include "app/Disk.h"
#include "app/G.h"
#include "fw/catalogue/NestListGpu.h"
#include "platform/base/Text.h"

namespace flitwen {
namespace {

constexpr double ICON_SHARE_OF_BOX = 0.9;

// The cast is unchecked, so a row must come from the nest list, as those made in
// `createStoreItemsForNest` do.
const NestInfoGpu& nest(const CatalogueRow& row) {
    return static_cast<const NestInfoGpu&>(row);
}

std::string withOneDecimal(double multiplier) {
    // Rounding comes before the split so that a carry reaches the whole part: 1.96 gives 20 tenths
    // and so "2.0".
    const int tenths = platform::toInt(platform::roundHalfUp(multiplier * 10));
    return platform::concat(tenths / 10, '.', tenths % 10);
}

}  // namespace

NestShelf::NestShelf(G& registry)
    : CatalogueShelf(registry, {.kind = StoreItemId::STORE_ITEM_ID_NEST,
                                .upgradeType = NestListGpu::UPGRADE,
                                .hasArtBehindUpgrades = false,
                                .equipEvent = "equipNest",
                                .purchaseEvent = "purchaseNest"}) {}

void NestShelf::createStoreItemsForNest(const StoreTemplates& templates, StoreTabGpu::Items& list) {
    createStoreItems(g.nestListGpu->infos, templates, list);
}

void NestShelf::drawIcon(TextStoreItemGpu& item, const CatalogueRow& row) const {
    const gpu::TexturePtr& picture = nest(row).bd;
    // The smaller ratio keeps the whole picture inside: a 100 by 100 picture in a 90 by 60 box
    // gets 0.6, then 0.54 with the margin.
    const double fit = std::min(item.itemIcon->width() / picture->width(),
                                item.itemIcon->height() / picture->height());
    item.setIcon(picture, ICON_SHARE_OF_BOX * fit, gpu::Smoothing::bilinear);
}

std::string NestShelf::describeStat(const CatalogueRow& row) const {
    return "Score Multiplier +" + withOneDecimal(nest(row).statSecret.getValue());
}

std::string NestShelf::describeTotal() const {
    return "Total Score Multiplier x" + withOneDecimal(g.scoreMultiplierSecret.getValue());
}

std::string NestShelf::equippedId() const {
    return g.disk->equipNest();
}

void NestShelf::setEquippedId(std::string_view id) {
    g.disk->setEquipNest(id);
}

void NestShelf::addOwned(std::string_view id) {
    g.disk->addNest(id);
    g.updateScoreMultiplier();
}

}  // namespace flitwen
