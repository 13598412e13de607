#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Value.h"
#include "zel/signal/Signal.h"

namespace zel {

// The platform's store, as it is where there is none: nothing can be bought and no signal ever
// comes. A real store answers each purchase and each restore with one of the signals.
class StoreKitWrapperBase : public virtual platform::Trackable {
public:
    using Result = Signal<const platform::Value&>;

    virtual void initStoreKit([[maybe_unused]] const platform::Value& o = {}) {}
    virtual void purchaseProduct([[maybe_unused]] std::string_view id) {}
    virtual void restoreTransactions() {}
    virtual void onActivate() {}
    virtual void setup() {}

    // A store page inside the app.
    virtual void displayProductView([[maybe_unused]] std::string_view id) {}
    virtual bool isProductViewAvailable() const { return false; }

    virtual std::optional<std::string> getProductInfoLocalizedPrice(
        [[maybe_unused]] std::string_view id) const {
        return std::nullopt;
    }

    // The connection is made; the device allows purchases; the products' details are in.
    bool isCreated = false;
    bool isAvailable = false;
    bool isProductLoaded = false;

    Result onProductsLoaded;
    // With a record whose "productId" names what was bought.
    Result onPurchaseSuccess;
    Result onPurchaseUserCancelled;
    Result onTransactionsRestored;
    Result onProductDetailsFailed;
    Result onPurchaseFailed;
    Result onTransactionRestoreFailed;
    Result onProductViewDisplayed;
    Result onProductViewDismissed;
    Result onProductViewLoaded;
    Result onProductViewFailed;
};

}  // namespace zel
