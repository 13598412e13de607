/*
 * Plays through the shop with a preset balance, tapping rows by their catalogue ids and comparing
 * what the screen shows with the save, the sounds and the reports. Coins are preset before the
 * launch that reads them. Opening the shop ends by discarding the reports so far, so a later check
 * sees just what the test itself caused. Prices in these tests are chosen to use up the balance
 * exactly or to miss by one coin.
 */
#include <gmock/gmock.h>

#include "Journey.h"
#include "app/G.h"
#include "app/SoundPlayer.h"
#include "fw/catalogue/BirdListGpu.h"
#include "fw/catalogue/NestListGpu.h"
#include "fw/shop/StateShopGpu.h"
#include "platform/base/Random.h"

namespace test {
namespace {

using flitwen::Disk;
using flitwen::G;
using flitwen::SoundPlayer;
using platform::concat;
using testing::ElementsAre;
using testing::IsEmpty;

// From a row's top to the next one's, in pixels of the default screen.
constexpr double ROW_PITCH = 120;

class ShopTest : public Journey {
protected:
    // A desktop has no ads to get in the way.
    ShopTest() { options.host = platform::HostKind::windows; }

    void openShopWith(int coins) {
        presetSave([&](Disk& disk) { disk.setCoins(coins); });
        openShop();
    }

    void openShop() {
        launchToMenu();
        tapAndWait("btnShop");
        takeReports();
    }

    // Waits after the release, so that the list is at rest when positions are read. It settles on
    // whole rows: a drag of 180 pixels, one and a half rows, ends two rows on.
    void dragListUp(double pixels) {
        device->down({320, 1000});
        device->move({320, 1000 - pixels});
        pass(0.1);
        device->up({320, 1000 - pixels});
        pass(0.5);
    }

    // Goes two rows at a time until the row's bottom edge is no lower than 1000. The limit of 20
    // drags ends the search for a row that never gets there.
    void scrollTo(const std::string& row) {
        for (int drags = 0; drags < 20 && device->node(row).rect.bottom() > 1000; ++drags) {
            dragListUp(2 * ROW_PITCH);
        }
    }

    // Every row after the first, in order; gives what each was said to cost, and checks the bill.
    std::vector<int> buyAll(const auto& catalogue) {
        std::vector<int> prices;
        for (size_t i = 1; i < catalogue.size(); ++i) {
            const std::string row(catalogue[i].id);
            scrollTo(row);
            // Drops the leading sign: "@250" gives 250.
            prices.push_back(std::stoi(textAt(row + "/itemNumericPrice").substr(1)));
            // Taken from the save data before the tap, so the balance shown afterwards is checked
            // against a figure the screen did not supply.
            const int before = G::i().disk->coins();
            device->tap(row);
            EXPECT_EQ(balance(), concat('@', before - prices.back())) << row;
        }
        return prices;
    }

    std::string balance() const { return textAt("stateShopGpu/numericCoin"); }
    double topOf(std::string_view row) const { return device->node(row).rect.y; }
    static int countPurchasable() { return G::i().stateShopGpu->countPurchasable(); }
};

TEST_F(ShopTest, CoinsFromAFlightBuyABirdThatIsStillThereAfterARelaunch) {
    // The flight has to bring six coins: 244 + 6 is exactly the 250 the bird costs.
    presetSave([](Disk& disk) { disk.setCoins(244); });
    launchToGame();
    EXPECT_EQ(countPurchasable(), 0);
    playGame(3);
    takeReports();
    tapAndWait("stateGameOverGpu/btnShop");
    ASSERT_EQ(balance(), "@250");
    // At 250 the first bird and the first raise of the double-coin maximum come within reach; the
    // first nest costs 500.
    EXPECT_EQ(countPurchasable(), 2);

    device->tap("Bird_OrangeEagle");
    EXPECT_TRUE(isSounding(SoundPlayer::SOUND_BUY));
    EXPECT_THAT(takeReports(), ElementsAre("purchaseBird Bird_OrangeEagle"));
    EXPECT_EQ(saveOnDisk()[Disk::KEY_COINS], 0);
    tapAndWait("stateShopGpu/btnBackHitArea");
    EXPECT_TRUE(isShown("stateGameOverGpu"));
    EXPECT_FALSE(isShown("stateMainGpu"));
    EXPECT_EQ(textAt("stateGameOverGpu/numericTotalCoin"), "@0");

    openShop();
    EXPECT_EQ(balance(), "@0");
    EXPECT_TRUE(isShown("Bird_OrangeEagle/itemEquipped"));
    EXPECT_FALSE(isShown("Bird_OrangeEagle/itemNumericPrice"));
    EXPECT_EQ(textAt("Bird_OrangeEagle/itemDesc"), "Total 2pts every 10m");
}

TEST_F(ShopTest, EveryShowingTakesTouchesOnlyOnceItHasFadedIn) {
    presetSave([](Disk& disk) { disk.setCoins(1000); });
    launchToMenu();
    // The second round checks that nothing left over from the first showing lets touches through
    // early.
    for (const char* showing : {"first", "second"}) {
        SCOPED_TRACE(showing);
        device->tap("btnShop");
        // Two frames in, the shop is still fading. Had the next taps counted, the bird list would
        // be gone or 250 coins spent.
        run(2);
        device->tap("tapNests");
        device->tap("Bird_OrangeEagle");
        pass(0.3);
        EXPECT_TRUE(isShown("Bird_Love"));
        EXPECT_EQ(balance(), "@1000");

        device->tap("tapNests");
        EXPECT_FALSE(isShown("Bird_Love"));
        pressBack();
        pass(0.4);
    }
}

TEST_F(ShopTest, ARowOutOfTurnOrTooDearOnlyClicks) {
    // One coin short of the 500 for the first nest. The row is fully opaque, because its turn has
    // come and just the money is lacking.
    openShopWith(499);
    tapAndWait("tapNests");
    EXPECT_EQ(device->node("NestItem_1").alpha, 1);
    device->tap("NestItem_1");
    EXPECT_EQ(balance(), "@499");

    openShopWith(9000);
    // Half transparent marks a row whose turn has not come.
    EXPECT_EQ(device->node("Bird_Blue").alpha, 0.5);
    EXPECT_EQ(textAt("Bird_Blue/itemDesc"), "+2pts every 10m");
    device->tap("Bird_Blue");
    EXPECT_TRUE(isSounding(SoundPlayer::SOUND_BTN));
    EXPECT_EQ(balance(), "@9000");
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(ShopTest, AnUpgradeAddsToTheTotalAndLeavesTheListAndAnOwnedRowEquips) {
    // Pays for the nest at 500 and its upgrade at 1000, with nothing left over.
    openShopWith(1500);
    device->tap("tapNests");
    EXPECT_EQ(textAt("NestItem_1/itemDesc"), "Score Multiplier +0.5");
    const double nextNestTop = topOf("NestItem_2");
    device->tap("NestItem_1");
    device->tap("NestItem_1.Upgrade");
    EXPECT_FALSE(isShown("NestItem_1.Upgrade"));
    // The upgrade's row has left the list, so the next nest moves up by one row.
    EXPECT_EQ(topOf("NestItem_2"), nextNestTop - ROW_PITCH);
    EXPECT_EQ(device->node("NestItem_2").alpha, 1);
    // The multiplier starts at 1.0; the nest adds 0.5 and the upgrade the other 0.5.
    EXPECT_EQ(textAt("NestItem_1/itemDesc"), "Total Score Multiplier x2.0");
    EXPECT_EQ(textAt("NestItem_0/itemTitle"), "Branches");
    EXPECT_FALSE(isShown("NestItem_0/itemDesc"));
    EXPECT_EQ(device->node("clouds0/nest").picture, "nest_1");

    // Already owned, so the tap equips it and costs nothing.
    device->tap("NestItem_0");
    EXPECT_TRUE(isSounding(SoundPlayer::SOUND_EQUIP));
    EXPECT_TRUE(isShown("NestItem_0/itemEquipped"));
    EXPECT_FALSE(isShown("NestItem_1/itemEquipped"));
    EXPECT_EQ(device->node("clouds0/nest").picture, "nest_0");
    EXPECT_EQ(saveOnDisk()[Disk::KEY_EQUIP_NEST], "NestItem_0");
    EXPECT_THAT(takeReports(),
                ElementsAre("purchaseNest NestItem_1", "purchaseNest NestItem_1.Upgrade",
                            "equipNest NestItem_0"));
}

TEST_F(ShopTest, OnlyAPurchaseIsARewardsMoment) {
    openShopWith(1000);
    const auto& moments = recordMoments();
    // The coins run 1000, 750, 250, 0: the bird, the nest and one raise are paid for. The tap on
    // the owned bird, the two tabs and the second raise, for which no coins remain, must not count
    // as moments.
    for (const char* target :
         {"Bird_OrangeEagle", "Bird_Love", "tapNests", "NestItem_1", "tapDoubleCoins",
          "increaseMaxDoubleCoin", "increaseMaxDoubleCoin"}) {
        device->tap(target);
    }
    EXPECT_THAT(moments,
                ElementsAre("Buying a Bird", "Buying a Nest", "Increasing Max Double Coins"));
}

TEST_F(ShopTest, EveryRowCanBeReachedAndCostsItsPrice) {
    // The sums of the two price lists below, birds first, so that the balance ends at exactly 0.
    openShopWith(86'250 + 618'000);
    EXPECT_THAT(buyAll(flitwen::BirdListGpu::arr),
                ElementsAre(250, 500, 1000, 1500, 2000, 3000, 4000, 5000, 6000, 7500, 9500, 12000,
                            15000, 19000));
    device->tap("tapNests");
    EXPECT_THAT(buyAll(flitwen::NestListGpu::arr),
                ElementsAre(500, 1000, 2000, 3000, 4000, 5500, 7500, 9500, 12000, 15000, 19000,
                            24000, 30000, 38000, 46000, 56000, 66000, 78000, 91000, 110000));

    openShop();
    EXPECT_EQ(balance(), "@0");
    EXPECT_EQ(textAt("Bird_Toucan/itemDesc"), "Total 47pts every 10m");
    device->tap("tapNests");
    EXPECT_EQ(textAt("NestItem_10/itemDesc"), "Total Score Multiplier x16.0");
}

TEST_F(ShopTest, EachListKeepsItsPlaceAndTheShopOpensOnTheBirds) {
    openShopWith(1000);
    const double top = topOf("Bird_Love");
    // The first row starts at the top of the layer, which is why a tap on the layer further down
    // hits the place of a bird row.
    EXPECT_EQ(top, topOf("stateShopGpu/layerInteractive"));
    dragListUp(1.5 * ROW_PITCH);
    EXPECT_EQ(topOf("Bird_Love"), top - 2 * ROW_PITCH);

    device->tap("tapDoubleCoins");
    // Where a bird row lies on its own tab, and nothing on this one.
    device->tap("stateShopGpu/layerInteractive");
    pressBack();
    pass(0.4);
    tapAndWait("btnShop");
    EXPECT_FALSE(isShown("whatIsDoubleCoin"));
    // The tab went back to the birds, but their scroll position survived closing the shop.
    EXPECT_EQ(topOf("Bird_Love"), top - 2 * ROW_PITCH);
    EXPECT_EQ(balance(), "@1000");
}

TEST_F(ShopTest, TheDoubleCoinMaximumRisesToTenAndNoFurther) {
    // The five raises cost 6250 together, which leaves 9999: the balance loses a digit, and the
    // remaining ones are drawn larger.
    openShopWith(16'249);
    device->tap("tapDoubleCoins");
    const double top = topOf("increaseMaxDoubleCoin");
    const double smallDigits = device->node("stateShopGpu/numericCoin").rect.height;
    int maximum = 5;
    for (const int price : {250, 500, 1000, 1500, 3000}) {
        EXPECT_EQ(textAt("increaseMaxDoubleCoin/itemDesc"),
                  concat("Current: ", maximum, " -> ", maximum + 1));
        EXPECT_EQ(textAt("increaseMaxDoubleCoin/itemNumericPrice"), concat('@', price));
        device->tap("increaseMaxDoubleCoin");
        // Raises the expected maximum as it compares, so the first purchase must save 6 and the
        // last 10.
        EXPECT_EQ(saveOnDisk()[Disk::KEY_DOUBLE_COIN_MAX], ++maximum);
    }
    EXPECT_EQ(balance(), "@9999");
    EXPECT_GT(device->node("stateShopGpu/numericCoin").rect.height, smallDigits);
    // At ten the raise row disappears and the next row takes its place.
    EXPECT_EQ(topOf("whatIsDoubleCoin"), top);
    // The first bird and the first nest; the raise no longer counts.
    EXPECT_EQ(countPurchasable(), 2);
    pressBack();
    // Buying raises the limit and leaves the stock of 5 as it was.
    EXPECT_EQ(textAt("dcNumericStat"), "5/10");

    openShop();
    device->tap("tapDoubleCoins");
    EXPECT_FALSE(isShown("increaseMaxDoubleCoin"));
    device->tap("whatIsDoubleCoin");
    EXPECT_TRUE(isShown("stateDialogDoubleCoinGpu"));
}

TEST_F(ShopTest, ASavedMaximumBelowFiveIsRaisedAtTheFirstPrice) {
    presetSave([](Disk& disk) { disk.setDoubleCoinMax(2); });
    // Adds the coins to the save that already holds the maximum of 2. The first raise costs 250
    // and leaves 249, one too few for the second tap.
    openShopWith(499);
    device->tap("tapDoubleCoins");
    device->tap("increaseMaxDoubleCoin");
    device->tap("increaseMaxDoubleCoin");
    EXPECT_EQ(balance(), "@249");
    EXPECT_EQ(textAt("increaseMaxDoubleCoin/itemDesc"), "Current: 3 -> 4");
}

TEST_F(ShopTest, AFreeCoinRowThatComesWithAPurchaseMakesRoomOnBothTabsAndPays) {
    // Replaces the desktop host set by the constructor; the free-coin row is tested on the Mac.
    options.host = platform::HostKind::mac;
    presetSave([](Disk& disk) { disk.setCoins(250); });
    launchToMenu();
    // Scripted before the shop opens: a draw of 0.9 brings no free-coin row, the later 0.1 brings
    // one with the purchase.
    platform::Random::i().script = [] { return 0.9; };
    tapAndWait("btnShop");
    ASSERT_FALSE(isShown("freeCoins"));

    platform::Random::i().script = [] { return 0.1; };
    device->tap("Bird_OrangeEagle");
    device->tap("tapNests");
    EXPECT_EQ(textAt("freeCoins/itemNumericPrice"), "@52");
    // The row sits above the nests too, although it arrived while the birds were showing.
    EXPECT_GT(topOf("NestItem_0"), device->node("freeCoins").rect.bottom());

    takeReports();
    tapAndWait("freeCoins");
    EXPECT_THAT(takeReports(), ElementsAre("showStateGetFreeCoin_fromShop"));
    EXPECT_EQ(textAt("stateGetGpu/numericCoin"), "@52");
    // The bird took all 250 coins, so the balance is the gift alone.
    EXPECT_EQ(balance(), "@52");
    EXPECT_EQ(saveOnDisk()[Disk::KEY_COINS], 52);
}

}  // namespace
}  // namespace test
