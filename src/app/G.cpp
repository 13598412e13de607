#include "app/G.h"

#include <cmath>

#include "app/AssetProfiles.h"
#include "app/Disk.h"
#include "app/KiipHandlerBase.h"
#include "app/Leaderboard.h"
#include "app/Localization.h"
#include "app/MediationMasterFw.h"
#include "app/PushNotificationSpread.h"
#include "app/Sharing.h"
#include "app/StoreKitHandler.h"
#include "app/VersionChecker.h"
#include "fw/catalogue/BirdListGpu.h"
#include "fw/catalogue/NestListGpu.h"
#include "fw/scores/ScoresManagerBase.h"
#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/extensions/Analytics.h"
#include "platform/gpu/Engine.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"
#include "platform/host/Settings.h"
#include "zel/ColorUtil.h"
#include "zel/gpu/GpuJuggler.h"
#include "zel/gpu/display/GpuNumericTileSource.h"
#include "zel/sounds/SoundPackManager.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"
#include "zel/utils/CheckPoint.h"
#include "zel/utils/ManualTimerJugglingPool.h"
#include "zel/utils/ScreenshotTaker.h"
#include "zel/vantrel/Vantrel.h"
#include "zel/wrappers/StoreKitWrapperBase.h"

namespace flitwen {
namespace {

constexpr int SECRET_SLOTS = 150;
constexpr int SECRET_SLOTS_USED = 4;
constexpr int MULTIPLIER_DIGITS = 2;

// A free-coin reward pays like a game of this many rows.
constexpr int FREE_COIN_BASE = 50;

struct PriceBand {
    double below;
    double step;
};
constexpr PriceBand PRICE_BANDS[] = {
    {100, 25}, {1'000, 50}, {10'000, 500}, {100'000, 1'000}, {1'000'000, 10'000}};

constexpr double BRIGHT_BACKGROUND = 0.7;
constexpr uint32_t DARK_TEXT = 0x444444;
constexpr uint32_t LIGHT_TEXT = 0xFFFFFF;

template <class Rows>
auto sumOfOwnedStats(const Rows& rows) {
    decltype(rows.front().statSecret.getValue(0)) sum = 0;
    for (const auto& row : rows) {
        if (row.purchased()) sum += row.statSecret.getValue(0);
    }
    return sum;
}

const std::string& setting(std::string_view key) {
    return platform::Settings::i().text(key);
}

}  // namespace

G& G::i() {
    return platform::runScoped<G>();
}

G::G()
    : RELEASE(!platform::Device::i().debugBuild),
      scoreMultiplierSecret(MULTIPLIER_DIGITS, SECRET_SLOTS, SECRET_SLOTS_USED),
      distanceBonusSecret(SECRET_SLOTS, SECRET_SLOTS_USED),
      freeCoinSecret(SECRET_SLOTS, SECRET_SLOTS_USED),
      shareBonusCoinSecret(SECRET_SLOTS, SECRET_SLOTS_USED) {}

G::~G() = default;

double G::beautifyPrice(double price) {
    for (const PriceBand& band : PRICE_BANDS) {
        if (price < band.below) return std::ceil(price / band.step) * band.step;
    }
    return price;
}

void G::updateScoreMultiplier() {
    scoreMultiplierSecret.setValue(sumOfOwnedStats(nestListGpu->infos));
}

void G::updateDistanceBonus() {
    distanceBonusSecret.setValue(sumOfOwnedStats(birdListGpu->infos));
}

void G::updateFreeCoin() {
    const double rows = FREE_COIN_BASE + distanceBonusSecret.getValue(0);
    freeCoinSecret.setValue(platform::toInt(rows * scoreMultiplierSecret.getValue(0)));
}

std::string G::lclz(std::string_view key, std::optional<std::string_view> inLanguage) const {
    return localization->get(key, inLanguage);
}

void G::flurryLogEvent(std::string_view name, const platform::Value::Object& properties) {
    if (flurry) flurry->logEvent(name, properties);
}

void G::flurryLogError(std::string_view name, std::string_view message) {
    if (flurry) flurry->logError(name, message);
}

void G::flurryStartTimedEvent(std::string_view eventName) {
    platform::log("[g::flurryStartTimedEvent] eventName=", eventName);
    if (flurry) flurry->startTimedEvent(eventName);
}

void G::flurryStopTimedEvent(std::string_view eventName) {
    platform::log("[g::flurryStopTimedEvent] eventName=", eventName);
    if (flurry) flurry->stopTimedEvent(eventName);
}

bool G::isTextColorBlack(uint32_t color) {
    return zel::ColorUtil::getBrightnessRGB2(color) > BRIGHT_BACKGROUND;
}

uint32_t G::determineTextColor(uint32_t color) {
    return isTextColorBlack(color) ? DARK_TEXT : LIGHT_TEXT;
}

void G::copyFrom(const platform::Value::Object& source) {
    const platform::Value values(source);
    AD = values["AD"].asBool(AD);
    GC_REPORT_SCORE = values["GC_REPORT_SCORE"].asBool(GC_REPORT_SCORE);
    GC_TEST_MODE = values["GC_TEST_MODE"].asBool(GC_TEST_MODE);
    locale = values["locale"].asText(locale);
    language = values["language"].asText(language);
    region = values["region"].asText(region);
    needToUpdate = values["needToUpdate"].asBool(needToUpdate);
    forceScore = values["forceScore"].asInt(forceScore);
    checkHit = values["checkHit"].asBool(checkHit);
    isOldDevice = values["isOldDevice"].asBool(isOldDevice);
    bgColor = static_cast<uint32_t>(values["bgColor"].asInt(static_cast<int32_t>(bgColor)));
    bgTransparent = values["bgTransparent"].asBool(bgTransparent);
}

std::string G::path(std::string_view relative) {
    return platform::Files::applicationPath(relative);
}

std::string G::APP_REVIEW_URL() {
    return platform::concat("https://", setting("app.ios_store_host"), "/app/flitwen/id", APP_ID,
                            "?ls=1&mt=8");
}

std::string G::APP_REVIEW_URL_ANDROID() {
    return "market://details?id=" + setting("app.package_id");
}

std::string G::FLURRY_API_KEY() {
    return setting("analytics.ios_key");
}

std::string G::FLURRY_API_KEY_ANDROID() {
    return setting("analytics.android_key");
}

}  // namespace flitwen
