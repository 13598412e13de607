/*
 * Runs the shop screen: it builds the three tabs once, then routes taps on their rows to the shelf
 * that sells them. A tap passes from the shared touch area through the open tab's slide behaviour
 * to `onClick`, which picks a handler by the row's kind. After a successful purchase the handler
 * redraws the coin counter and restacks the lists. The coin balance is kept on the disk, and
 * `curIdx` tells which tab gets touches and updates.
 */
#include "fw/shop/StateShopGpu.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/KiipHandlerBase.h"
#include "app/Main_Gpu.h"
#include "app/SoundPlayer.h"
#include "fw/AmountTile.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/popups/StateDialogDoubleCoinGpu.h"
#include "fw/popups/StateGetGpu.h"
#include "fw/scores/StateGameOverGpu.h"
#include "platform/base/Text.h"
#include "zel/SystemInfo.h"
#include "zel/gpu/display/GpuInteractiveLayer.h"
#include "zel/gpu/display/util/GpuDisplayUtil.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {
namespace {

// A larger balance is drawn with the small digits.
constexpr int MOST_COINS_IN_LARGE_DIGITS = 9999;
constexpr double SMALL_DIGIT_GAP = 1;  // art pixels

}  // namespace

// The order matters: the import fills the layout members, the templates then leave the screen, and
// only after that are rows copied from them. `wireTabs` comes after the tabs exist.
StateShopGpu::StateShopGpu() {
    g.pm->importSymbol(*this, "StateShop");
    // The tile takes the placeholder's place on screen, but `updateCoins` still reads the
    // placeholder's bounds as the box to draw in.
    numericCoin = zel::GpuDisplayUtil::dobjSwitch(*coinPlaceHolder,
                                                  std::make_shared<AmountTile>("numericCoin"));
    templates.takeOffScreen();
    createTabs(createWindow());
    wireTabs();
    wireHitArea(*btnBackHitArea, {this, &StateShopGpu::handleBack});
}

// The layout's `layer` gives way to the clipped lists and, above them, the area that scrolls them.
StoreTabGpu::Window StateShopGpu::createWindow() {
    const platform::Rect box = layer->bounds();
    const auto touchArea = zel::GpuDisplayUtil::dobjSwitch(
        *layer, std::make_shared<zel::GpuInteractiveLayer>(box.width, box.height, box.x, box.y));
    touchArea->setName("layerInteractive");

    const auto content = std::make_shared<gpu::Sprite>();
    content->setName("tabs");
    content->setPosition(box.x, box.y);
    // The clip is in the container's own coordinates, so it starts at 0, 0 although the container
    // itself sits at the box's corner.
    content->clipRect = platform::Rect{0, 0, box.width, box.height};
    // Inserting at the touch area's index puts the lists directly beneath it, so the touch area
    // stays on top.
    addChildAt(content, getChildIndex(*touchArea));

    const auto onTap = [this](const zel::GpuSlideSelectBehavior::Tap& tap) {
        // The cast holds because a tab's layer gets its children from `Items`, which contains
        // nothing but `StoreItemGpu` rows.
        onClick(static_cast<StoreItemGpu&>(*tap.item));
    };
    return {.content = content,
            .touchArea = touchArea,
            .visibleHeight = g.VIEWPORT_HEIGHT - templates.btnRemoveAds->y(),
            .pitch = templates.btnRemoveAds->height(),
            .onClick = {this, onTap}};
}

void StateShopGpu::createTabs(const StoreTabGpu::Window& window) {
    // The bird and nest tabs each get a free-coin row of their own, since a display object can
    // have just one parent. It goes in first and so tops the list.
    StoreTabGpu::Items birdRows{freeCoins.createStoreItem_freeCoins(templates)};
    birds.createStoreItemsForBird(templates, birdRows);
    storeTabBird.init("birds", std::move(birdRows), window);

    StoreTabGpu::Items nestRows{freeCoins.createStoreItem_freeCoins(templates)};
    nests.createStoreItemsForNest(templates, nestRows);
    storeTabNest.init("nests", std::move(nestRows), window);

    storeTabDoubleCoin.init("doubleCoins", doubleCoins.createStoreItemsForDoubleCoins(templates),
                            window);
}

void StateShopGpu::wireTabs() {
    // The order must match `storeTabs`, because the index of a button is also the index of its
    // tab: `tapNests` is 1, and so is `storeTabNest`.
    const std::array tapButtons{tapBirds.get(), tapNests.get(), tapDoubleCoins.get()};
    for (size_t idx = 0; idx < tapButtons.size(); ++idx) {
        // The index is captured by value, as the loop is long over when a button is pressed.
        const auto onBegan = [this, idx] {
            SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
            openTab(idx);
        };
        wireButton(*tapButtons[idx], {this, onBegan});
    }
}

void StateShopGpu::openTab(size_t idx) {
    // Closing first also covers a tap on the tab that is already open: its listeners are removed
    // before they are added again.
    storeTabs[curIdx].close();
    curIdx = idx;
    storeTabs[curIdx].open();
}

void StateShopGpu::show() {
    setListeningToKeys(true);
    enter();
    setUpdating(true);
    // This also closes the tab that was open at the last `hide`, which stopped its touches but
    // left it visible.
    openTab(0);
    updateCoins();
    birds.updatePurchasability();
    nests.updatePurchasability();
    // The rows are refreshed on every showing, with a restack, because a refresh elsewhere may
    // have skipped the positions.
    updateFreeCoinStoreItems(true);
}

void StateShopGpu::hide() {
    storeTabs[curIdx].stopListening();
    leave();
    setUpdating(false);
}

void StateShopGpu::update(double ds) {
    storeTabs[curIdx].update(ds);
}

void StateShopGpu::onKeyDown(platform::KeyEvent& event) {
    if (event.isBack()) handleBack();
}

void StateShopGpu::handleBack() {
    SoundPlayer::i().play(SoundPlayer::SOUND_MENU_TRANSITION);
    hide();
    if (backToGameOver) {
        // Cleared before leaving, so the next visit returns to the main screen unless the flag is
        // set again.
        backToGameOver = false;
        g.stateGameOverGpu->showFromStateShop();
    } else {
        g.stateMainGpu->show();
    }
}

void StateShopGpu::onClick(StoreItemGpu& item) {
    switch (item.id1) {
        case STORE_ITEM_ID_FREE_COINS:
            // A free-coin row that takes no touches is ignored before the sound plays, so the tap
            // passes silently.
            if (!item.touchable()) return;
            SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
            return g.mainGpu->showStateGetFreeCoin("showStateGetFreeCoin_fromShop");
        case STORE_ITEM_ID_BIRD: return handleBuyBird(item);
        case STORE_ITEM_ID_NEST: return handleBuyNest(item);
        case STORE_ITEM_ID_INCREASE_MAX_DOUBLE_COINS: return handleRaise();
        case STORE_ITEM_ID_WHAT_IS_DOUBLE_COIN:
            SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
            return g.stateDialogDoubleCoinGpu->show();
    }
}

// With a purchase the free-coin rows may come or go, so these two restack both tabs.
void StateShopGpu::handleBuyBird(const StoreItemGpu& item) {
    // A tap for which the shelf returns false ends here, with no restack, counter update or saved
    // moment.
    if (!birds.tap(item)) return;
    updateFreeCoinStoreItems(true);
    g.kiipHandler->saveMoment(KiipHandlerBase::MOMENT_ID_BUY_BIRD);
    updateCoins();
}

void StateShopGpu::handleBuyNest(const StoreItemGpu& item) {
    if (!nests.tap(item)) return;
    updateCoins();
    updateFreeCoinStoreItems(true);
    g.kiipHandler->saveMoment(KiipHandlerBase::MOMENT_ID_BUY_NEST);
}

void StateShopGpu::handleRaise() {
    if (!doubleCoins.tapRaise()) return;
    storeTabDoubleCoin.positionItems();
    g.stateMainGpu->updateDoubleCoinText(0, true);
    updateCoins();
    g.kiipHandler->saveMoment(KiipHandlerBase::MOMENT_ID_INCREASE_MAX_DOUBLE_COINS);
}

int StateShopGpu::countPurchasable() const {
    // Raising the limit for double coins counts once at most, however many raises the balance
    // would cover.
    return birds.countPurchasable() + nests.countPurchasable() + (doubleCoins.canRaise() ? 1 : 0);
}

void StateShopGpu::updateCoins() {
    const int coins = g.disk->coins();
    // A balance of 9999 still gets the large digits and 10000 the small ones, right-aligned in the
    // same box.
    const bool large = coins <= MOST_COINS_IN_LARGE_DIGITS;
    numericCoin->useSheet(large ? *g.numbersTileSourceGpu : *g.numbersTileSourceGpu2);
    numericCoin->drawCoins(coins, coinPlaceHolder->bounds(), AmountTile::HALIGN_RIGHT,
                           large ? AmountTile::USUAL_GAP : SMALL_DIGIT_GAP);
}

void StateShopGpu::handleBuyFreeCoins() {
    // A Mac has no videos, and pays without one.
    if (zel::SystemInfo::isOS_Mac()) {
        earnFreeCoins();
        updateFreeCoinStoreItems(true);
    } else {
        freeCoins.playVideo();
    }
}

void StateShopGpu::earnFreeCoins() {
    // The amount is read once, so the coins added and the number shown in the popup agree.
    const int amount = g.freeCoinSecret.getValue();
    g.disk->addCoins(amount);
    // Saved at once, before the counters and the popup are brought up to date.
    g.disk->save();
    updateCoins();
    g.stateGameOverGpu->updateTotalCoin();
    g.stateGetGpu->setValue(platform::concat('@', amount));
    g.stateGetGpu->show();
}

void StateShopGpu::updateFreeCoinStoreItems(bool updatePosition) {
    freeCoins.updateRows();
    // Without the restack, a row that was hidden leaves its gap, and one that reappears keeps its
    // old place, until `show` or a purchase restacks.
    if (!updatePosition) return;
    storeTabBird.positionItems();
    storeTabNest.positionItems();
}

}  // namespace flitwen
