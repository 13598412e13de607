/*
 * A purchase goes from buy through request to the store or, on a Mac, to a simulated draw, and
 * comes back through one of the private handlers. The purchasing popup spans that time: it goes up
 * before the request and each outcome handler takes it down. Coins are granted from
 * onPurchaseSuccess alone, whether a store or the simulator reported the sale. Call init before
 * restorePurchase or a purchase on iOS, because both go through storeKit, which is null until
 * then.
 */
#include "app/StoreKitHandler.h"

#include "app/Disk.h"
#include "app/G.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/popups/StateCannotPurchaseGpu.h"
#include "fw/popups/StateGetGpu.h"
#include "fw/popups/StatePurchasingGpu.h"
#include "platform/base/Random.h"
#include "zel/SystemInfo.h"

namespace flitwen {

using platform::Value;

namespace {

// The simulator's outcomes, by where its draw falls; beyond the last, the player cancels.
constexpr double UNAVAILABLE_BELOW = 0.3;
constexpr double SUCCESS_BELOW = 0.65;
constexpr double FAILURE_BELOW = 0.85;
constexpr double SIMULATED_PURCHASE_SECONDS = 5;

void setVisible(const std::shared_ptr<gpu::DisplayObject>& popup, bool visible) {
    if (popup) popup->setVisible(visible);
}

}  // namespace

StoreKitHandler::StoreKitHandler() : g(G::i()) {}

StoreKitHandler& StoreKitHandler::init(std::unique_ptr<zel::StoreKitWrapperBase> platformStore) {
    // G owns the wrapper and storeKit only borrows it, so replacing g.storeKit elsewhere would
    // leave that pointer dangling. Without a platform store the base class stands in, which spares
    // the later calls a null check.
    g.storeKit =
        platformStore ? std::move(platformStore) : std::make_unique<zel::StoreKitWrapperBase>();
    storeKit = g.storeKit.get();
    storeKit->initStoreKit();
    storeKit->onPurchaseSuccess.add({this, &StoreKitHandler::onPurchaseSuccess});
    storeKit->onPurchaseUserCancelled.add({this, &StoreKitHandler::onPurchaseCancelled});
    storeKit->onPurchaseFailed.add({this, &StoreKitHandler::onPurchaseFailed});
    storeKit->onTransactionRestoreFailed.add({this, &StoreKitHandler::onTransactionRestoreFailed});
    storeKit->onTransactionsRestored.add({this, &StoreKitHandler::onTransactionsRestored});
    return *this;
}

// The popup goes up first, so that a store that answers at once takes it down again.
void StoreKitHandler::buy(std::string_view id) {
    showStatePurchase();
    if (request(id)) return;
    hideStatePurchase();
    showStateCannotPurchase();
}

void StoreKitHandler::restorePurchase() {
    // Readiness is checked before the popup goes up, because only a restore handler takes it down
    // again and none would follow if nothing was asked.
    if (!isStoreReady()) return showStateCannotPurchase();
    showStatePurchase();
    storeKit->restoreTransactions();
}

bool StoreKitHandler::request(std::string_view id) {
    if (zel::SystemInfo::isOS_Mac()) return simulateRequest(id);
    // On a system that is neither Mac nor iOS this is false for every id, so buy ends at the
    // cannot-purchase popup.
    if (!zel::SystemInfo::isOS_iOS() || !isStoreReady()) return false;
    storeKit->purchaseProduct(id);
    return true;
}

bool StoreKitHandler::simulateRequest(std::string_view id) {
    // Forgets the product of an earlier simulated purchase, so that a timer still due from it
    // finds nothing to grant unless this draw sets a product again.
    pendingProductId.reset();
    const double draw = platform::Random::i().next();
    // The limits are cumulative: a draw of 0.2 stops here, 0.5 succeeds after the delay, 0.7 fails
    // and 0.9 cancels.
    if (draw < UNAVAILABLE_BELOW) return false;

    if (draw < SUCCESS_BELOW) {
        pendingProductId = id;
        simulatorTimer.start(SIMULATED_PURCHASE_SECONDS,
                             {this, &StoreKitHandler::simulatorTimer_onTimer});
        return true;
    }
    if (draw < FAILURE_BELOW) {
        onPurchaseFailed();
    } else {
        onPurchaseCancelled();
    }
    return false;
}

void StoreKitHandler::simulatorTimer_onTimer() {
    // The record is built with the one key that onPurchaseSuccess reads, so a simulated sale takes
    // the same path as a real one.
    if (pendingProductId) onPurchaseSuccess(Value::Object{{"productId", *pendingProductId}});
}

void StoreKitHandler::onPurchaseSuccess(const Value& record) {
    const Value& productId = record["productId"];
    g.flurryLogEvent("storeKitOnPurchase", {{"productID", productId}});
    // Any other product is logged and closes the popup, but grants nothing.
    if (productId == Value(G::IAP_ID_DOUBLE_COINS_1)) grantDoubleCoins();
    hideStatePurchase();
}

// A store may deliver a purchase of an earlier run before any screen exists, so the coins are saved
// before anything is shown.
void StoreKitHandler::grantDoubleCoins() {
    Disk& disk = *g.disk;
    disk.setDoubleCoinCur(disk.doubleCoinCur() + G::IAP_ID_DOUBLE_COINS_1_AMOUNT);
    disk.save();

    if (g.stateGetGpu) {
        g.stateGetGpu->setValue(platform::concat('*', G::IAP_ID_DOUBLE_COINS_1_AMOUNT));
        g.stateGetGpu->show();
    }
    // Compared after the grant, so the local push is cancelled as soon as the new balance reaches
    // the maximum.
    if (g.stateMainGpu && disk.doubleCoinCur() >= disk.doubleCoinMax()) {
        g.stateMainGpu->cancelLocalPush();
    }
}

void StoreKitHandler::showStatePurchase() {
    setVisible(g.statePurchasingGpu, true);
}

void StoreKitHandler::hideStatePurchase() {
    setVisible(g.statePurchasingGpu, false);
}

void StoreKitHandler::showStateCannotPurchase() {
    setVisible(g.stateCannotPurchaseGpu, true);
}

void StoreKitHandler::hideStateCannotPurchase() {
    setVisible(g.stateCannotPurchaseGpu, false);
}

}  // namespace flitwen
