/*
 * Checks the boxes that open over the menu: the name dialog with its keyboard, the double-coin
 * explanation, the reward and the purchasing notice. Input goes in as taps, key codes or typed
 * text, and the results are read from the dialog's text, the nodes shown, the save on disk and the
 * reports. Much depends on timing, as a popup takes no touches while it pops in and the menu gets
 * its keys back a moment after one closes. Reports are emptied before the steps whose reports are
 * checked, so that those of the launch don't count.
 */
#include <gmock/gmock.h>

#include "Journey.h"
#include "app/G.h"
#include "app/Localization.h"
#include "fw/popups/StateGetGpu.h"
#include "fw/popups/StatePurchasingGpu.h"
#include "platform/base/Numbers.h"

namespace test {
namespace {

using flitwen::Disk;
using flitwen::G;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class NameEntryTest : public Journey {
protected:
    // The keys by their names less "btn", with spaces between. Returns what the dialog shows.
    std::string press(std::string_view keys) {
        // Each key is a tap of its own, so the shift set by Caps carries over from one name to the
        // next, and from one call to the next.
        for (const std::string& key : platform::split(keys, ' ')) {
            device->tap("stateKeyboardGpu/btn" + key);
        }
        return textAt("stateAskNameGpu/msg");
    }
};

TEST_F(NameEntryTest, TheFirstStartAsksForANameAndTheNextOneDoesNot) {
    launchToMenu();
    device->tap("stateMainGpu/btnStart");
    // A tenth of a second in, the dialog is still popping in and neither OK nor the keys take
    // touches. After 0.2 s more it is open, and a first start offers no Cancel.
    pass(0.1);
    EXPECT_FALSE(device->node("stateAskNameGpu/btnOK").touchable);
    EXPECT_FALSE(device->node("btnQ").touchable);
    pass(0.2);
    EXPECT_FALSE(isShown("stateAskNameGpu/btnCancel"));

    tapAndWait("stateAskNameGpu/btnOK");
    ASSERT_TRUE(isShown("stateKeyboardGpu")) << "an empty name was taken";
    // Caps holds for one key, so this gives "Wren" and not "WREN".
    press("Caps W R E N");
    tapAndWait("stateAskNameGpu/btnOK");
    for (const char* gone : {"stateAskNameGpu", "stateKeyboardGpu", "stateMainGpu"}) {
        EXPECT_FALSE(isShown(gone)) << gone;
    }
    EXPECT_EQ(gameState()["started"], false) << "the touch on OK flapped";
    EXPECT_EQ(saveOnDisk()[Disk::KEY_PLAYER_NAME], "Wren");
    EXPECT_EQ(saveOnDisk()[Disk::KEY_TAG], "and");

    launchToMenu();
    EXPECT_EQ(textAt("tbxName"), "Wren");
    tapAndWait("stateMainGpu/btnStart");
    EXPECT_FALSE(isShown("stateMainGpu"));
    EXPECT_EQ(gameState()["started"], false) << "the touch on Start flapped";
}

TEST_F(NameEntryTest, ARenamingCountsOnlyAfterOkAndStaysInTheMenu) {
    presetSave([](Disk& disk) { disk.setPlayerName("Wren"); });
    launchToMenu();
    tapAndWait("tbxNameHitArea");
    EXPECT_EQ(press("Del Del"), "Wr");
    tapAndWait("btnShop");
    EXPECT_FALSE(isShown("stateShopGpu")) << "a touch went through the dialog";
    tapAndWait("stateAskNameGpu/btnCancel");
    EXPECT_FALSE(isShown("stateKeyboardGpu"));
    EXPECT_EQ(textAt("tbxName"), "Wren");

    tapAndWait("tbxNameHitArea");
    // "Wren2" and not "Wr2": the box opens again with the saved name, not with what was left when
    // the last edit was cancelled.
    EXPECT_EQ(press("2"), "Wren2");
    tapAndWait("stateAskNameGpu/btnOK");
    EXPECT_EQ(textAt("stateMainGpu/tbxName"), "Wren2");
    EXPECT_EQ(saveOnDisk()[Disk::KEY_PLAYER_NAME], "Wren2");
}

TEST_F(NameEntryTest, TheKeyboardShiftsOnceAndCountsCharactersNotBytes) {
    launchToMenu();
    tapAndWait("tbxNameHitArea");
    // The rows build on each other, so their order matters. A second Caps takes back the first,
    // and a digit uses up the shift, which is why D after 7 is small. A name holds 14 characters:
    // after the ten of "Abc7d[]-_@" four of the five hearts fit, though each is three bytes in
    // UTF-8. In the last row X finds the name full but still uses up the shift; Del then frees one
    // place, and Z comes out small.
    const std::pair<const char*, const char*> steps[] = {
        {"Del Caps A B", "Ab"},
        {"Caps Caps C", "Abc"},
        {"Caps 7 D", "Abc7d"},
        {"LeftBracket RightBracket Dash Underline At", "Abc7d[]-_@"},
        {"Love Love Love Love Love", "Abc7d[]-_@♥♥♥♥"},
        {"Caps X Del Z", "Abc7d[]-_@♥♥♥z"},
    };
    for (const auto& [keys, text] : steps) EXPECT_EQ(press(keys), text) << keys;
}

TEST_F(NameEntryTest, SpaceIsHeldUnderTheNameBoxAndOkStartsOneGame) {
    launchToGame();
    // What one game started from a saved name registers. A second game started by the same OK
    // would push the count at the end above this.
    const int inAGame = frameFunctions();
    presetSave([](Disk& disk) { disk.setPlayerName(std::nullopt); });
    launchToMenu();
    tapAndWait("stateMainGpu/btnStart");
    press("X");
    // Space neither types into the box nor starts a game in the menu beneath it, even after the
    // wait.
    device->key(platform::KeyCode::SPACE);
    pass(0.4);
    EXPECT_TRUE(isShown("stateMainGpu"));
    EXPECT_EQ(textAt("stateAskNameGpu/msg"), "x");
    tapAndWait("stateAskNameGpu/btnOK");
    EXPECT_FALSE(isShown("stateMainGpu"));
    EXPECT_EQ(frameFunctions(), inAGame);
}

// As the window delivers them: Shift as a key of its own, then the text that it typed; a key
// code alone is a press on the keyboard's key.
TEST_F(NameEntryTest, TheDesktopTypesInTheCaseTypedAndEnterIsOk) {
    namespace KeyCode = platform::KeyCode;
    launchToMenu();
    takeReports();
    tapAndWait("stateMainGpu/btnStart");
    // In each row the codes are pressed first and the text is typed after them, and the name
    // carries over to the next row. Backspace and Delete both take off the last character, so four
    // of them empty "JOHN". "cd" after the Shift of "!" shows that this Shift does not linger. The
    // last row starts from 11 characters, so its signs are refused for what they are and not for
    // want of room.
    const struct {
        std::vector<int> codes;
        const char* typed;
        const char* shows;
    } steps[] = {
        {{KeyCode::SHIFT}, "JOHN", "JOHN"},
        {{KeyCode::BACKSPACE, KeyCode::DELETE, KeyCode::DELETE, KeyCode::DELETE}, "john", "john"},
        // Caps Lock, and a sign that no key types, with the Shift that typed it.
        {{}, "AB", "johnAB"},
        {{KeyCode::SHIFT}, "!", "johnAB"},
        {{}, "cd", "johnABcd"},
        {{KeyCode::BACKSPACE, KeyCode::BACKSPACE, KeyCode::BACKSPACE, KeyCode::BACKSPACE},
         "",
         "john"},
        {{'W', '2'}, "[]-_@", "johnw2[]-_@"},
        // Keys that stand for no key of the keyboard type nothing.
        {{KeyCode::SPACE, KeyCode::LEFT, KeyCode::F1}, " \xC3\xA9.", "johnw2[]-_@"},
    };
    for (const auto& [codes, typed, shows] : steps) {
        for (const int code : codes) device->key(code);
        device->type(typed);
        EXPECT_EQ(textAt("stateAskNameGpu/msg"), shows) << typed;
        // The key's label tells the state of the on-screen shift: it would read "A" if a Shift or
        // typed capitals had set it.
        EXPECT_EQ(textAt("stateKeyboardGpu/btnA"), "a") << "the shift was touched";
    }
    pass(0.4);
    EXPECT_TRUE(isShown("stateMainGpu")) << "the menu took a key under the dialog";
    // Two such keys reaching the menu would count as a double back and report "exit".
    EXPECT_THAT(takeReports(), IsEmpty()) << "Backspace and Delete went on to the menu";

    device->key(KeyCode::ENTER);
    pass(0.4);
    EXPECT_FALSE(isShown("stateKeyboardGpu"));
    EXPECT_FALSE(isShown("stateMainGpu"));
    EXPECT_EQ(saveOnDisk()[Disk::KEY_PLAYER_NAME], "johnw2[]-_@");
}

TEST_F(NameEntryTest, EitherEnterKeyIsOk) {
    for (const int enter : {platform::KeyCode::ENTER, platform::KeyCode::NUMPAD_ENTER}) {
        SCOPED_TRACE(enter);
        presetSave([](Disk& disk) { disk.setPlayerName("Wren"); });
        launchToMenu();
        tapAndWait("tbxNameHitArea");
        device->type("x");
        device->key(enter);
        EXPECT_FALSE(isShown("stateKeyboardGpu"));
        EXPECT_EQ(saveOnDisk()[Disk::KEY_PLAYER_NAME], "Wrenx");
    }
}

TEST_F(NameEntryTest, BackClosesEitherNameBoxUnsavedAndIsNoStepTowardLeaving) {
    for (const char* opener : {"stateMainGpu/btnStart", "tbxNameHitArea"}) {
        SCOPED_TRACE(opener);
        launchToMenu();
        takeReports();
        tapAndWait(opener);
        // Typed so that there is something to lose; the name on disk must still be null after
        // Back.
        device->key('A');
        pressBack();
        EXPECT_FALSE(isShown("stateAskNameGpu"));
        EXPECT_FALSE(isShown("stateKeyboardGpu"));
        EXPECT_TRUE(isShown("stateMainGpu/btnStart"));
        EXPECT_TRUE(saveOnDisk()[Disk::KEY_PLAYER_NAME].isNull());

        // Once the menu has had the keys for a moment, its first press opens the window in which
        // a second one leaves.
        pass(0.3);
        pressBack();
        EXPECT_THAT(takeReports(), IsEmpty());
        pressBack();
        EXPECT_THAT(takeReports(), ElementsAre("exit"));
    }
}

// Keys as a fast hand presses them, two frames apart: those that follow the one that closed the
// name box are not the menu's double back, which still leaves a moment later.
TEST_F(NameEntryTest, NoBurstOfKeysThatClosesTheNameBoxLeavesTheGame) {
    namespace KeyCode = platform::KeyCode;
    // Each burst has two more keys that the menu takes for Back after the one that closes the box:
    // the first BACK in the first two, ENTER in the third. Run together they would leave the game.
    // The first has no saved name, because with one the Start button would begin a game instead of
    // asking.
    const struct {
        std::optional<std::string> name;
        const char* opener;
        std::vector<int> keys;
    } bursts[] = {
        {std::nullopt, "stateMainGpu/btnStart", {KeyCode::BACK, KeyCode::BACK, KeyCode::BACK}},
        {"Wren", "tbxNameHitArea", {KeyCode::BACK, KeyCode::BACKSPACE, KeyCode::DELETE}},
        {"Wren", "tbxNameHitArea", {'X', KeyCode::ENTER, KeyCode::BACKSPACE, KeyCode::BACKSPACE}},
    };
    for (const auto& [name, opener, keys] : bursts) {
        SCOPED_TRACE(testing::PrintToString(keys));
        presetSave([&name](Disk& disk) { disk.setPlayerName(name); });
        launchToMenu();
        takeReports();
        tapAndWait(opener);
        for (const int key : keys) {
            device->key(key);
            run(2);
        }
        EXPECT_FALSE(isShown("stateKeyboardGpu"));
        EXPECT_THAT(takeReports(), Not(Contains("exit")));

        // The wait gives the menu its keys back; the same two presses, again two frames apart,
        // must now leave.
        pass(0.3);
        pressBack();
        run(2);
        pressBack();
        EXPECT_THAT(takeReports(), Contains("exit"));
    }
}

using PopupTest = Journey;

// A touch a few frames after a popup was called up, on what lay under it.
TEST_F(PopupTest, NothingUnderAPopupTakesATouchWhileItPopsIn) {
    const struct {
        const char* opener;
        const char* beneath;
        const char* notOpened;
    } cases[] = {
        {"stateMainGpu/btnStart", "stateMainGpu/btnScore", "stateGameOverGpu"},
        {"tbxNameHitArea", "stateMainGpu/btnShop", "stateShopGpu"},
    };
    for (const auto& [opener, beneath, notOpened] : cases) {
        SCOPED_TRACE(opener);
        launchToMenu();
        device->tap(opener);
        // Three frames in, the popup is called up but not yet open, and must already shield the
        // menu.
        run(3);
        tapAndWait(beneath);
        EXPECT_FALSE(isShown(notOpened));
        EXPECT_TRUE(isShown("stateMainGpu/btnStart"));
    }

    // The keyboard's own keys wait for it too.
    launchToMenu();
    device->tap("stateMainGpu/btnStart");
    run(3);
    device->tap("stateKeyboardGpu/btnQ");
    // The tap on Q is dropped, not kept for later: once the popup is open, W alone gives "w".
    EXPECT_EQ(textAt("stateAskNameGpu/msg"), "");
    pass(0.3);
    device->tap("stateKeyboardGpu/btnW");
    EXPECT_EQ(textAt("stateAskNameGpu/msg"), "w");
}

TEST_F(PopupTest, TheExplanationGoesAtATouchButNotWhileItFades) {
    const std::string shade = "stateDialogDoubleCoinGpu/bg";
    launchToMenu();
    device->tap("msgHelpDoubleCoinHitArea");
    pass(0.1);
    tapAndWait("btnShop");
    EXPECT_FALSE(isShown("stateShopGpu"));
    // The early touch neither reached the shop button nor closed the explanation, which went on to
    // fade in fully.
    EXPECT_EQ(device->node("stateDialogDoubleCoinGpu").alpha, 1);

    device->tap(shade);
    pass(0.2);
    // This lands in the middle of the fade-out. The explanation must still be gone 0.3 s after the
    // first tap, so a second one may not start the fade over.
    device->tap(shade);
    pass(0.1);
    EXPECT_FALSE(isShown(shade));
}

TEST_F(PopupTest, TheRewardLightTurnsAQuarterASecondAndDiesAway) {
    launchToMenu();
    const int atRest = frameFunctions();
    flitwen::StateGetGpu& reward = *G::i().stateGetGpu;
    reward.setValue("*100");
    reward.show();
    pass(1);
    // The object itself is kept, so that later reads follow the same light through the showings
    // below.
    const auto light = device->node("lightLayer").object;
    EXPECT_NEAR(light->rotation(), platform::PI / 2, 1e-9);
    EXPECT_GE(light->alpha(), 1);
    const platform::Rect amount = device->node("stateGetGpu/numericCoin").rect;
    EXPECT_NEAR(amount.x + amount.width / 2, 320, 1);
    pass(2.1);
    EXPECT_EQ(light->alpha(), 0);

    // A second reward while the first fades out, and a third on top of that.
    device->tap("stateGetGpu/bg");
    pass(0.1);
    reward.show();
    // Showing it again must replace what the earlier showings set going. Two turning functions at
    // once would give PI in the next second instead of PI / 2, and a fade-out still at work would
    // leave the popup's alpha below 1.
    reward.show();
    const double turned = light->rotation();
    pass(1);
    EXPECT_NEAR(light->rotation() - turned, platform::PI / 2, 1e-9);
    EXPECT_EQ(device->node("stateGetGpu").alpha, 1);

    tapAndWait("stateGetGpu/bg");
    EXPECT_FALSE(isShown("stateGetGpu"));
    // After three showings and one closing no frame function may be left over from the reward.
    EXPECT_EQ(frameFunctions(), atRest);
}

TEST_F(PopupTest, ThePurchasingNoticeFollowsTheLanguageAndLetsTouchesThrough) {
    options.locale = "de-DE";
    launchToMenu();
    G::i().statePurchasingGpu->setVisible(true);
    EXPECT_EQ(textAt("statePurchasingGpu/msg"), "Einkauf");
    // The notice is already visible, so its text has to change in place and not at the next
    // showing.
    G::i().localization->updateLanguage("ja");
    EXPECT_EQ(textAt("statePurchasingGpu/msg"), "購買中");

    tapAndWait("btnShop");
    EXPECT_TRUE(isShown("stateShopGpu"));
}

}  // namespace
}  // namespace test
