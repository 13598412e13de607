#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/Timer.h"
#include "zel/wrappers/StoreKitWrapperBase.h"

namespace flitwen {

class G;

// Runs the purchase of double coins: asks the store, shows what is going on, and grants what was
// paid for. On a Mac a simulator answers in place of a store.
class StoreKitHandler : public virtual platform::Trackable {
public:
    StoreKitHandler();

    // Takes the platform's store wrapper, where there is one, and leaves it in G.
    StoreKitHandler& init(std::unique_ptr<zel::StoreKitWrapperBase> platformStore = nullptr);

    void buy(std::string_view id);
    void restorePurchase();

    // At once; a popup that does not exist yet is left out.
    void showStatePurchase();
    void hideStatePurchase();
    void showStateCannotPurchase();
    void hideStateCannotPurchase();

    zel::StoreKitWrapperBase* storeKit = nullptr;

private:
    bool isStoreReady() const { return storeKit->isAvailable && storeKit->isCreated; }
    // Both tell whether a request went out.
    bool request(std::string_view id);
    bool simulateRequest(std::string_view id);
    void simulatorTimer_onTimer();

    void onPurchaseSuccess(const platform::Value& record);
    void onPurchaseCancelled() { hideStatePurchase(); }
    void onPurchaseFailed() { hideStatePurchase(); }
    void onTransactionRestoreFailed() { hideStatePurchase(); }
    void onTransactionsRestored() { hideStatePurchase(); }
    void grantDoubleCoins();

    G& g;
    std::optional<std::string> pendingProductId;
    platform::Timer simulatorTimer;
};

}  // namespace flitwen
