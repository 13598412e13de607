/*
 * Ties a catalogue row to the birds: the bird list decides what can be bought next, and the save
 * tells what is owned.
 */
#include "fw/catalogue/BirdInfoGpu.h"

#include "app/Disk.h"
#include "app/G.h"
#include "fw/catalogue/BirdListGpu.h"

namespace flitwen {

BirdInfoGpu::BirdInfoGpu(const CatalogueEntry& entry, int price)
    : CatalogueRow(entry, price), resource(std::make_shared<BirdResourceGpu>(image)) {
    // The stat is kept in a SecretInt, as a whole number.
    statSecret.setValue(platform::toInt(entry.stat));
}

bool BirdInfoGpu::isPurchasable() const {
    return followsOwnedRows(G::i().birdListGpu->infos);
}

std::vector<std::string> BirdInfoGpu::ownedIds() const {
    return G::i().disk->birds();
}

}  // namespace flitwen
