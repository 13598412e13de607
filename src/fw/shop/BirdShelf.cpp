/*
 * Supplies what the shared shelf asks about birds: their icons, their distance bonus, and which
 * one the save holds as equipped or owned.
 */
#include "fw/shop/BirdShelf.h"

#include "app/Disk.h"
#include "app/G.h"
#include "fw/catalogue/BirdListGpu.h"
#include "platform/base/Text.h"

namespace flitwen {
namespace {

// The cast relies on each row being a `BirdInfoGpu`, so this shelf must be filled from the bird
// list alone.
const BirdInfoGpu& bird(const CatalogueRow& row) {
    return static_cast<const BirdInfoGpu&>(row);
}

}  // namespace

BirdShelf::BirdShelf(G& registry)
    : CatalogueShelf(registry, {.kind = StoreItemId::STORE_ITEM_ID_BIRD,
                                .upgradeType = BirdListGpu::UPGRADE,
                                .hasArtBehindUpgrades = true,
                                .equipEvent = "equipBird",
                                .purchaseEvent = "purchaseBird"}) {}

void BirdShelf::createStoreItemsForBird(const StoreTemplates& templates, StoreTabGpu::Items& list) {
    createStoreItems(g.birdListGpu->infos, templates, list);
}

void BirdShelf::drawIcon(TextStoreItemGpu& item, const CatalogueRow& row) const {
    // The first bitmap serves as the icon, so a bird needs at least one.
    item.setIcon(bird(row).resource->bds.front(), g.SCALE, g.DEFAULT_SMOOTHING);
}

std::string BirdShelf::describeStat(const CatalogueRow& row) const {
    // A stat of 5 reads "+5pts every 10m".
    return platform::concat('+', bird(row).statSecret.getValue(), "pts every 10m");
}

std::string BirdShelf::describeTotal() const {
    return platform::concat("Total ", g.distanceBonusSecret.getValue(), "pts every 10m");
}

std::string BirdShelf::equippedId() const {
    return g.disk->equipBird();
}

void BirdShelf::setEquippedId(std::string_view id) {
    g.disk->setEquipBird(id);
}

void BirdShelf::addOwned(std::string_view id) {
    g.disk->addBird(id);
    // The bonus must be current before `buy` redraws the rows, as `describeTotal` reads it.
    g.updateDistanceBonus();
}

}  // namespace flitwen
