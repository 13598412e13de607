/*
 * Builds the two double-coin rows and sells raises of the maximum. The price is never stored as
 * state: `raisePrice` derives it from the saved maximum, so the check, the payment and the row's
 * text agree. After a sale the row is filled again with the next price, or hidden when none is
 * left.
 */
#include "fw/shop/DoubleCoinShelf.h"

#include <algorithm>

#include "app/Disk.h"
#include "app/G.h"
#include "app/SoundPlayer.h"
#include "fw/shop/StoreTemplates.h"
#include "platform/base/Text.h"

namespace flitwen {
namespace {

// The maximum that the first price raises.
constexpr int FIRST_MAXIMUM = 5;
constexpr double TEXT_INDENT = 4;  // art pixels

std::shared_ptr<TextStoreItemGpu> createRow(StoreItemId kind, const gpu::ImagePtr& icon,
                                            const StoreTemplates& templates) {
    const auto item = templates.createStoreItem_tbx(kind);
    for (const gpu::TextFieldPtr& field : {item->itemTitle, item->itemName, item->itemDesc}) {
        field->setX(field->x() + TEXT_INDENT * G::i().SCALE);
    }
    // Turns the icon's height in the template into one within the row: 130 with a text row top of
    // 100 becomes 30. This moves the template's own icon, so it must happen once for each.
    icon->setY(icon->y() - templates.textRowTop());
    item->addChild(icon);
    return item;
}

}  // namespace

StoreTabGpu::Items DoubleCoinShelf::createStoreItemsForDoubleCoins(
    const StoreTemplates& templates) {
    // Must come first, as it sets the member returned below.
    createRaiseRow(templates);
    return {storeItem_increaseMaxDoubleCoin, createHelpRow(templates)};
}

bool DoubleCoinShelf::canRaise() const {
    const std::optional<int> price = raisePrice();
    return price && *price <= g.disk->coins();
}

bool DoubleCoinShelf::tapRaise() {
    if (!canRaise()) {
        SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
        return false;
    }
    SoundPlayer::i().play(SoundPlayer::SOUND_BUY);
    // The price has to be read before the maximum goes up, or the next raise's price would be
    // charged.
    g.disk->setCoins(g.disk->coins() - *raisePrice());
    g.disk->setDoubleCoinMax(g.disk->doubleCoinMax() + 1);
    g.disk->save();
    fillRaiseRow();
    return true;
}

void DoubleCoinShelf::createRaiseRow(const StoreTemplates& templates) {
    const auto item =
        createRow(StoreItemId::STORE_ITEM_ID_INCREASE_MAX_DOUBLE_COINS, templates.dcMax, templates);
    item->setName("increaseMaxDoubleCoin");
    item->itemName->setText("Max Double Coins +1");
    // The row starts where its icon does.
    const double iconTop = templates.dcMax->y();
    // The icon is among the children, so its height was copied beforehand. An icon at 12 and a
    // text at 20 end at 0 and 8.
    for (const gpu::DisplayObjectPtr& child : item->children()) child->setY(child->y() - iconTop);
    storeItem_increaseMaxDoubleCoin = item;
    fillRaiseRow();
}

std::shared_ptr<TextStoreItemGpu> DoubleCoinShelf::createHelpRow(
    const StoreTemplates& templates) const {
    const auto item =
        createRow(StoreItemId::STORE_ITEM_ID_WHAT_IS_DOUBLE_COIN, templates.dcHelp, templates);
    item->setName("whatIsDoubleCoin");
    item->itemTitle->setText("What is Double Coin?");
    item->showTitle();
    item->hidePrice();
    return item;
}

void DoubleCoinShelf::fillRaiseRow() {
    TextStoreItemGpu& item = *storeItem_increaseMaxDoubleCoin;
    const std::optional<int> price = raisePrice();
    // At the highest maximum the row stays in the tab's list but is hidden.
    item.setVisible(price.has_value());
    if (!price) return;
    const int maximum = g.disk->doubleCoinMax();
    item.showNameAnd(platform::concat("Current: ", maximum, " -> ", maximum + 1));
    item.showPrice(*price);
    item.tag = *price;
}

// A maximum of 7 means two raises made, so the next costs 1000; at 10 the five prices are used up.
// The clamp also keeps the difference from going negative, which the unsigned cast would turn into
// a huge index.
std::optional<int> DoubleCoinShelf::raisePrice() const {
    // A save may hold a maximum below the first.
    const auto raises =
        static_cast<size_t>(std::max(g.disk->doubleCoinMax(), FIRST_MAXIMUM) - FIRST_MAXIMUM);
    if (raises >= doubleCoinPrices.size()) return std::nullopt;
    return doubleCoinPrices[raises];
}

}  // namespace flitwen
