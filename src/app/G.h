#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Viewport.h"
#include "platform/base/BitmapData.h"
#include "platform/codec/Value.h"
#include "platform/gpu/Smoothing.h"
#include "platform/host/Application.h"
#include "zel/crypto/SecretInt.h"
#include "zel/crypto/SecretNumber2.h"
#include "zel/gpu/display/GpuNumericTile.h"
#include "zel/signal/Signal.h"

namespace platform {
class Analytics;
}

namespace classic {
class Sprite;
class Stage;
}  // namespace classic

namespace gpu {
class Engine;
class Texture;
}  // namespace gpu

namespace zel {
class CheckPoint;
class GpuJuggler;
class GpuNumericTileSource;
class GpuPackManager;
class ManualEasyTweenJugglingPool;
class ManualTimerJugglingPool;
class ScreenshotTaker;
class SoundPackManager;
class StoreKitWrapperBase;
class Vantrel;
}  // namespace zel

namespace flitwen {

class AssetProfiles;
class BirdListGpu;
class DebugPanel;
class Disk;
class KiipHandlerBase;
class Leaderboard;
class Localization;
class Main;
class Main_Gpu;
class MediationMasterFw;
class MonsterResourceGpu;
class NestListGpu;
class NumbersGpu;
class PushNotificationSpread;
class ScoresManagerBase;
class Sharing;
class StateCannotPurchaseGpu;
class StateDialogDoubleCoinGpu;
class StateDialogGpu;
class StateGameGpu;
class StateGameOverGpu;
class StateGetGpu;
class StateKeyboardGpu;
class StateMainGpu;
class StateMoresGpu;
class StatePauseGpu;
class StatePurchasingGpu;
class StateShopGpu;
class StoreKitHandler;
class VersionChecker;

// The registry: the build's constants, the screen geometry, and every service, catalogue and screen
// that lives as long as the app. It makes almost nothing itself; start-up fills it in, in the
// order of the fields below.
class G : public Viewport {
public:
    static G& i();

    G();
    G(const G&) = delete;
    ~G();

    // Rounds up to a step that suits the price's size.
    static double beautifyPrice(double price);

    // Each recomputes its protected value from the owned rows; the last reads the other two.
    void updateScoreMultiplier();
    void updateDistanceBonus();
    void updateFreeCoin();

    // The text of a string-table key, by default in `language`.
    std::string lclz(std::string_view key, std::optional<std::string_view> inLanguage = {}) const;

    // All four do nothing until `flurry` is set.
    void flurryLogEvent(std::string_view name, const platform::Value::Object& properties = {});
    void flurryLogError(std::string_view name, std::string_view message);
    void flurryStartTimedEvent(std::string_view eventName);
    void flurryStopTimedEvent(std::string_view eventName);

    // A readable text colour on a background.
    static bool isTextColorBlack(uint32_t color);
    static uint32_t determineTextColor(uint32_t color);

    // Assigns the flags and the locale texts that `source` has keys for.
    void copyFrom(const platform::Value::Object& source);

    // The location of a file or folder of the application folder.
    static std::string path(std::string_view relative);

    static constexpr int VERSION = 106;
    static constexpr std::string_view VERSION_STR = "1.0.6";
    static constexpr std::string_view APP_ID = "413296580";
    static constexpr std::string_view SAVE_PATH = "flitwen.sav";
    static constexpr std::string_view LOADING_CHECK_POINT_PATH = "flitwen_loading.cp";
    static constexpr std::string_view FONT = "Courier New";
    static constexpr std::string_view IAP_ID_DOUBLE_COINS_1 = "3092.07.Flitwen.DoubleCoins.1";
    static constexpr int IAP_ID_DOUBLE_COINS_1_AMOUNT = 100;
    static constexpr std::string_view PRODUCT_ID_LIST[] = {IAP_ID_DOUBLE_COINS_1};
    static constexpr bool DISTRIBUTE_INSTANTIATION = true;

    // These come from the settings.
    static std::string APP_REVIEW_URL();
    static std::string APP_REVIEW_URL_ANDROID();
    static std::string FLURRY_API_KEY();
    static std::string FLURRY_API_KEY_ANDROID();

    const bool RELEASE;
    const bool DEBUG = !RELEASE;
    bool AD = false;
    bool GC_REPORT_SCORE = false;
    bool GC_TEST_MODE = true;
    gpu::Smoothing DEFAULT_SMOOTHING = gpu::Smoothing::none;

    std::string locale;
    std::string language;
    std::string region;

    bool needToUpdate = false;
    int forceScore = -1;
    bool checkHit = true;
    bool isOldDevice = false;
    uint32_t bgColor = 0x85EBF1;
    bool bgTransparent = true;

    zel::Signal<> onActivate;
    zel::Signal<> onDeactivate;
    // Every key, through `Screen::dispatchKey`: while a popup is shown, no screen hears one here.
    zel::Signal<platform::KeyEvent&> onKeyDown;

    zel::SecretNumber2 scoreMultiplierSecret;
    zel::SecretInt distanceBonusSecret;
    zel::SecretInt freeCoinSecret;
    // -1 while no share bonus is on offer.
    zel::SecretInt shareBonusCoinSecret;

    platform::BitmapData csBlackBd{2, 2, false, 0};

    // Filled by Main.
    Main* main = nullptr;
    classic::Stage* stage = nullptr;
    std::shared_ptr<classic::Sprite> layerStateSoundPack;
    std::unique_ptr<gpu::Engine> gpu;

    // Filled by Main_Gpu.
    Main_Gpu* mainGpu = nullptr;
    std::unique_ptr<zel::GpuJuggler> juggler;
    std::unique_ptr<AssetProfiles> profiles;
    // The profile of this viewport, the only one that is ever loaded.
    zel::GpuPackManager* pm = nullptr;
    std::unique_ptr<zel::CheckPoint> cp;

    // Filled by the start-up queue.
    std::unique_ptr<Disk> disk;
    std::unique_ptr<zel::SoundPackManager> spm;
    std::shared_ptr<DebugPanel> debugPanel;
    std::unique_ptr<Leaderboard> leaderboard;
    std::unique_ptr<ScoresManagerBase> scoresManager;
    std::unique_ptr<Localization> localization;
    std::unique_ptr<zel::StoreKitWrapperBase> storeKit;
    std::unique_ptr<StoreKitHandler> storeKitHandler;
    std::unique_ptr<Sharing> sharing;
    std::unique_ptr<KiipHandlerBase> kiipHandler;
    platform::Analytics* flurry = nullptr;
    // No local notifications are set up, so this stays empty.
    std::unique_ptr<PushNotificationSpread> pushNotificationSpread;
    std::shared_ptr<gpu::Texture> csEmtpyTex;
    std::unique_ptr<zel::ManualEasyTweenJugglingPool> metPool;
    std::unique_ptr<zel::ManualTimerJugglingPool> mtPool;
    std::unique_ptr<zel::ScreenshotTaker> shotTaker;
    std::unique_ptr<MediationMasterFw> mediationMaster;
    std::unique_ptr<VersionChecker> versionChecker;
    std::unique_ptr<zel::Vantrel> houseAd;

    std::shared_ptr<MonsterResourceGpu> monsterResourceGpu;
    std::unique_ptr<NestListGpu> nestListGpu;
    std::unique_ptr<BirdListGpu> birdListGpu;
    std::shared_ptr<NumbersGpu> numbersGpu;
    std::shared_ptr<NumbersGpu> numbersGpu2;
    std::unique_ptr<zel::GpuNumericTileSource> numbersTileSourceGpu;
    std::unique_ptr<zel::GpuNumericTileSource> numbersTileSourceGpu2;
    // The coin, double-coin, slash, dollar and point glyphs of both digit sheets.
    static constexpr zel::GpuNumericTile::Special numbersTileSourceSpecialsGpu[] = {
        {u'@', 10}, {u'*', 11}, {u'/', 12}, {u'$', 13}, {u'.', 14}};

    std::shared_ptr<StateGameGpu> stateGameGpu;
    std::shared_ptr<StateMainGpu> stateMainGpu;

    // Made on first need, by Main_Gpu.
    std::shared_ptr<StateGameOverGpu> stateGameOverGpu;
    std::shared_ptr<StatePauseGpu> statePauseGpu;
    std::shared_ptr<StateShopGpu> stateShopGpu;
    std::shared_ptr<StateMoresGpu> stateMoresGpu;
    std::shared_ptr<StateDialogDoubleCoinGpu> stateDialogDoubleCoinGpu;
    std::shared_ptr<StatePurchasingGpu> statePurchasingGpu;
    std::shared_ptr<StateDialogGpu> stateAskNameGpu;
    std::shared_ptr<StateKeyboardGpu> stateKeyboardGpu;
    std::shared_ptr<StateDialogGpu> stateAskVersionUpdateGpu;
    std::shared_ptr<StateDialogGpu> stateDialogGpu;
    std::shared_ptr<StateGetGpu> stateGetGpu;
    std::shared_ptr<StateCannotPurchaseGpu> stateCannotPurchaseGpu;
};

}  // namespace flitwen
