/*
 * Builds a shop row for each catalogue entry and carries out taps on it. Each row's tag points
 * back to its entry, from which price, ownership and availability are read afresh. Buying and
 * equipping both end in a save and a redraw of the shelf, while the derived shelf supplies texts,
 * icons and storage.
 */
#include "fw/shop/CatalogueShelf.h"

#include <algorithm>

#include "app/Disk.h"
#include "app/G.h"
#include "app/SoundPlayer.h"
#include "fw/catalogue/CatalogueRow.h"
#include "fw/play/StateGameGpu.h"
#include "fw/shop/StoreTemplates.h"

namespace flitwen {
namespace {

constexpr double WAITING_ALPHA = 0.5;
// Makes room for the tag below the icon; art pixels.
constexpr double UPGRADE_ICON_LIFT = 4;

// Throws if the tag holds anything but a catalogue row, so only this shelf's own items may be
// passed in.
const CatalogueRow& rowOf(const StoreItemGpu& item) {
    return *std::get<const CatalogueRow*>(item.tag);
}

}  // namespace

bool CatalogueShelf::tap(const StoreItemGpu& item) {
    const CatalogueRow& row = rowOf(item);
    if (canBuy(row)) {
        buy(row);
        return true;
    }
    if (row.purchased()) {
        equip(row);
    } else {
        SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
    }
    return false;
}

void CatalogueShelf::updatePurchasability() {
    for (const auto& item : items) {
        const CatalogueRow& row = rowOf(*item);
        // `tap` equips whatever is owned without asking whether it is an upgrade, so owned
        // upgrades have to leave the shelf.
        item->setVisible(!(isUpgrade(row) && row.purchased()));
        item->setAlpha(row.isPurchasable() ? 1 : WAITING_ALPHA);
    }
}

int CatalogueShelf::countPurchasable() const {
    return static_cast<int>(
        std::ranges::count_if(items, [this](const auto& item) { return canBuy(rowOf(*item)); }));
}

// Hiding and dimming are not done here, so `updatePurchasability` has to run once the rows exist.
std::shared_ptr<TextStoreItemGpu> CatalogueShelf::createStoreItem(const CatalogueRow& row,
                                                                  const StoreTemplates& templates) {
    const auto item = templates.createStoreItem_tbx(traits.kind);
    item->setName(row.id);
    // A plain pointer: the catalogue must outlive the row and must not move its entries.
    item->tag = &row;
    item->itemHeight = templates.btnRemoveAdsBack->height();
    item->itemTitle->setText(row.name);
    item->itemName->setText(row.name);
    if (isUpgrade(row)) dressAsUpgrade(*item, templates);
    drawIcon(*item, row);
    updateState(*item);
    return items.emplace_back(item);
}

void CatalogueShelf::dressAsUpgrade(TextStoreItemGpu& item, const StoreTemplates& templates) const {
    item.itemIcon->setY(item.itemIcon->y() - UPGRADE_ICON_LIFT * g.SCALE);
    if (traits.hasArtBehindUpgrades) {
        item.itemBmp0 = templates.copy(*templates.upBack);
        item.addChildAt(item.itemBmp0, item.getChildIndex(*item.itemBmp));
    }
    item.itemBmp2 = templates.copy(*templates.upOver);
    // The index is asked for again because the art behind may have shifted it: with `itemBmp` at
    // 2, `itemBmp0` takes 2, `itemBmp` moves to 3 and `itemBmp2` goes in at 4.
    item.addChildAt(item.itemBmp2, item.getChildIndex(*item.itemBmp) + 1);
}

void CatalogueShelf::updateState(TextStoreItemGpu& item) const {
    const CatalogueRow& row = rowOf(item);
    const bool owned = row.purchased();
    const bool equipped = row.id == equippedId();
    owned ? item.hidePrice() : item.showPrice(row.priceSecret.getValue());
    item.itemEquipped->setVisible(equipped);
    if (equipped) {
        item.showNameAnd(describeTotal());
    } else if (owned) {
        item.showTitle();
    } else {
        item.showNameAnd(describeStat(row));
    }
}

bool CatalogueShelf::isUpgrade(const CatalogueRow& row) const {
    return row.type == traits.upgradeType;
}

bool CatalogueShelf::canBuy(const CatalogueRow& row) const {
    // The exact price is enough: 300 coins buy a row that costs 300.
    return !row.purchased() && row.isPurchasable() && row.priceSecret.getValue() <= g.disk->coins();
}

void CatalogueShelf::equip(const CatalogueRow& row) {
    g.flurryLogEvent(traits.equipEvent, {{"id", row.id}});
    SoundPlayer::i().play(SoundPlayer::SOUND_EQUIP);
    setEquippedId(row.id);
    saveAndShowChange();
}

void CatalogueShelf::buy(const CatalogueRow& row) {
    g.flurryLogEvent(traits.purchaseEvent, {{"id", row.id}});
    SoundPlayer::i().play(SoundPlayer::SOUND_BUY);
    g.disk->setCoins(g.disk->coins() - row.priceSecret.getValue());
    addOwned(row.id);
    // A new bird or nest is put on at once; an upgrade leaves the equipped one in place.
    if (!isUpgrade(row)) setEquippedId(row.id);
    saveAndShowChange();
    // Owning this row may open later ones, which equipping cannot do.
    updatePurchasability();
}

void CatalogueShelf::saveAndShowChange() {
    g.disk->save();
    g.stateGameGpu->updateItems();
    // Every row is redrawn, since the one equipped before must lose its mark and a purchase
    // changes the total.
    for (const auto& item : items) updateState(*item);
}

}  // namespace flitwen
