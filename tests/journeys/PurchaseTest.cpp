/*
 * Drives in-app purchases against a fake store that records what it was asked and stays silent
 * until a test dispatches an answer. A test launches a host, connects the fake if it wants one,
 * acts through the handler, and then reads the outcome from the popups on screen and the
 * double-coin stock. Connecting comes after the launch, because the handler is reached through the
 * running game.
 */
#include <gmock/gmock.h>

#include "Journey.h"
#include "app/Disk.h"
#include "app/G.h"
#include "app/PushNotificationSpread.h"
#include "app/StoreKitHandler.h"
#include "platform/base/Random.h"

namespace test {
namespace {

using flitwen::G;
using platform::HostKind;
using platform::Value;

constexpr std::string_view PRODUCT = G::IAP_ID_DOUBLE_COINS_1;

struct FakeStore : zel::StoreKitWrapperBase {
    void initStoreKit(const Value&) override { isCreated = isAvailable = true; }
    void purchaseProduct(std::string_view id) override { asked = id; }
    void restoreTransactions() override { asked = "restore"; }
    std::string asked;
};

class PurchaseTest : public Journey {
protected:
    // The menu fills a fresh stock of 3 up to its limit of 5.
    void launchOn(HostKind host) {
        options.host = host;
        launchToMenu();
    }

    static FakeStore& connectStore() {
        return static_cast<FakeStore&>(*handler().init(std::make_unique<FakeStore>()).storeKit);
    }
    static flitwen::StoreKitHandler& handler() { return *G::i().storeKitHandler; }
    static int stock() { return G::i().disk->doubleCoinCur(); }
    // Dispatches on the store the game holds, so it works without a connected fake.
    static void deliver(std::string_view id) {
        G::i().storeKit->onPurchaseSuccess.dispatch(Value::Object{{"productId", id}});
    }

    // Joins the names of the popups that are up, so one comparison also proves that no other of
    // the three is there.
    std::string popups() {
        std::string shown;
        if (device->find("statePurchasingGpu")) shown += "purchasing";
        if (device->find("stateCannotPurchaseGpu")) shown += "cannot";
        if (device->find("stateGetGpu")) shown += "reward";
        return shown;
    }
};

TEST_F(PurchaseTest, NothingCanBeBoughtOnAndroidOrWithoutAStore) {
    launchOn(HostKind::android);
    FakeStore& store = connectStore();
    handler().buy(PRODUCT);
    EXPECT_EQ(popups(), "cannot");
    EXPECT_EQ(store.asked, "");

    launchOn(HostKind::ios);
    handler().buy(PRODUCT);
    EXPECT_EQ(popups(), "cannot");
    // Hidden first, or the next check would pass on the popup left by buy.
    handler().hideStateCannotPurchase();
    handler().restorePurchase();
    EXPECT_EQ(popups(), "cannot");
    EXPECT_EQ(stock(), 5);
}

TEST_F(PurchaseTest, EveryAnswerOfTheStoreEndsTheWaitAndOnlyOurProductIsGranted) {
    launchOn(HostKind::ios);
    FakeStore& store = connectStore();
    for (auto* answer :
         {&store.onPurchaseUserCancelled, &store.onPurchaseFailed, &store.onTransactionsRestored,
          &store.onTransactionRestoreFailed, &store.onPurchaseSuccess}) {
        // Not a product of the game, so even the success in the last round leaves the stock at 5.
        handler().buy("another");
        EXPECT_EQ(popups(), "purchasing");
        answer->dispatch(Value::Object{{"productId", store.asked}});
        EXPECT_EQ(popups(), "");
    }
    EXPECT_EQ(stock(), 5);

    const auto& queue =
        *(G::i().pushNotificationSpread = std::make_unique<flitwen::PushNotificationSpread>());
    // Drops earlier events, so that at(0) below is the first one of this purchase.
    device->events();
    handler().restorePurchase();
    EXPECT_EQ(store.asked, "restore");
    deliver(PRODUCT);
    EXPECT_EQ(popups(), "reward");
    // 5 + 100: a purchase may exceed the limit.
    EXPECT_EQ(stock(), 105);
    EXPECT_EQ(queue.tail, G::i().disk->doubleCoinMax());
    EXPECT_EQ(device->events().at(0).fields,
              (Value::Object{{"name", "storeKitOnPurchase"},
                             {"params", Value::Object{{"productID", PRODUCT}}}}));
}

TEST_F(PurchaseTest, APurchaseThatArrivesBeforeAnyScreenIsGrantedAndSaved) {
    launch();
    while (!G::i().storeKit) device->step();
    ASSERT_FALSE(G::i().stateGetGpu || G::i().stateMainGpu);
    deliver(PRODUCT);
    // The fresh 3 plus 100; no menu has topped the stock up to 5 yet.
    EXPECT_EQ(saveOnDisk()[flitwen::Disk::KEY_DOUBLE_COIN_CUR], Value(103));
}

TEST_F(PurchaseTest, TheMacSimulatorGrantsAfterFiveSecondsOrRefuses) {
    launchOn(HostKind::mac);
    const auto buyWith = [](double draw) {
        platform::Random::i().script = [draw] { return draw; };
        // Clears the refusal of the previous round, so each draw has to raise its own.
        handler().hideStateCannotPurchase();
        handler().buy(PRODUCT);
    };
    for (const double draw : {0.29, 0.65, 0.85}) {
        buyWith(draw);
        EXPECT_EQ(popups(), "cannot") << draw;
    }

    buyWith(0.3);
    // At 60 frames a second five seconds are 300 frames: 299 fall just short, two more pass the
    // mark.
    device->step(299);
    EXPECT_EQ(popups(), "purchasing");
    EXPECT_EQ(stock(), 5);
    device->step(2);
    EXPECT_EQ(popups(), "reward");
    EXPECT_EQ(stock(), 105);
}

}  // namespace
}  // namespace test
