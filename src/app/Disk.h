#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zel/crypto/CryptoByteArrayXOR.h"
#include "zel/io/DiskDict.h"

namespace flitwen {

// The player's save data, enciphered and hashed. A value that is absent, or of the wrong kind,
// reads as its default; a setter takes effect on disk at the next `save`.
class Disk : public zel::DiskDict {
public:
    using Value = platform::Value;
    using Text = std::optional<std::string>;
    using Ids = std::vector<std::string>;

    static constexpr std::string_view KEY_MEDIATION_COUNTRY = "KEY_MEDIATION_COUNTRY";
    static constexpr std::string_view KEY_MEDIATION_BANNER = "KEY_MEDIATION_BANNER";
    static constexpr std::string_view KEY_MEDIATION_FULL = "KEY_MEDIATION_FULL";
    static constexpr std::string_view KEY_MEDIATION_VIDEO = "KEY_MEDIATION_VIDEO";
    static constexpr std::string_view KEY_MEDIATION_SHARE_URL = "KEY_MEDIATION_SHARE_URL";
    static constexpr std::string_view KEY_NUM_LAUNCHES = "KEY_NUM_LAUNCHES";
    static constexpr std::string_view KEY_LANGUAGE = "KEY_LANGUAGE";
    static constexpr std::string_view KEY_LAST_VERSION_REVIEW_ASKED =
        "KEY_LAST_VERSION_REVIEW_ASKED";
    static constexpr std::string_view KEY_REVIEWED = "KEY_REVIEWED";
    static constexpr std::string_view KEY_BEST_SCORE = "KEY_BEST_SCORE";
    static constexpr std::string_view KEY_COINS = "KEY_COINS";
    static constexpr std::string_view KEY_BIRDS = "KEY_BIRDS";
    static constexpr std::string_view KEY_EQUIP_BIRD = "KEY_EQUIP_BIRD";
    static constexpr std::string_view KEY_NESTS = "KEY_NESTS";
    static constexpr std::string_view KEY_EQUIP_NEST = "KEY_EQUIP_NEST";
    // Two of these three are not stored under their own names.
    static constexpr std::string_view KEY_DOUBLE_COIN_CUR = "KEY_CUR_DOUBLE_COIN";
    static constexpr std::string_view KEY_DOUBLE_COIN_MAX = "KEY_DOUBLE_COIN_MAX";
    static constexpr std::string_view KEY_DOUBLE_COIN_LAST_TIME = "KEY_CUR_DOUBLE_COIN_LAST_TIME";
    static constexpr std::string_view KEY_GUID = "KEY_GUID";
    static constexpr std::string_view KEY_PLAYER_NAME = "KEY_PLAYER_NAME";
    static constexpr std::string_view KEY_TAG = "KEY_TAG";
    static constexpr std::string_view KEY_BGM = "KEY_BGM";
    static constexpr std::string_view KEY_SOUND_EFFECT = "KEY_SOUND_EFFECT";

    Disk();

    static std::string buildPath(std::string_view fileName);

    // What the ads mediation last fetched; the three configurations are null when there is none.
    Text mediationCountry() const { return getText(KEY_MEDIATION_COUNTRY); }
    Value mediationBanner() const { return getObject(KEY_MEDIATION_BANNER); }
    Value mediationFull() const { return getObject(KEY_MEDIATION_FULL); }
    Value mediationVideo() const { return getObject(KEY_MEDIATION_VIDEO); }
    Text mediationShareURL() const { return getText(KEY_MEDIATION_SHARE_URL); }
    void setMediationCountry(const Text& value) { setText(KEY_MEDIATION_COUNTRY, value); }
    void setMediationBanner(const Value& value) { set(KEY_MEDIATION_BANNER, value); }
    void setMediationFull(const Value& value) { set(KEY_MEDIATION_FULL, value); }
    void setMediationVideo(const Value& value) { set(KEY_MEDIATION_VIDEO, value); }
    void setMediationShareURL(const Text& value) { setText(KEY_MEDIATION_SHARE_URL, value); }

    int numLaunches() const { return get(KEY_NUM_LAUNCHES).asInt(); }
    Text language() const { return getText(KEY_LANGUAGE); }
    int lastVersionReviewAsked() const { return get(KEY_LAST_VERSION_REVIEW_ASKED).asInt(); }
    bool reviewed() const { return get(KEY_REVIEWED).asBool(); }
    bool isBgmOn() const { return get(KEY_BGM).asBool(true); }
    bool isSoundEffectOn() const { return get(KEY_SOUND_EFFECT).asBool(true); }
    void setNumLaunches(int value) { set(KEY_NUM_LAUNCHES, value); }
    void setLanguage(std::string_view value) { set(KEY_LANGUAGE, value); }
    void setLastVersionReviewAsked(int value) { set(KEY_LAST_VERSION_REVIEW_ASKED, value); }
    void setReviewed(bool value) { set(KEY_REVIEWED, value); }
    void setIsBgmOn(bool value) { set(KEY_BGM, value); }
    void setIsSoundEffectOn(bool value) { set(KEY_SOUND_EFFECT, value); }

    int bestScore() const { return get(KEY_BEST_SCORE).asInt(); }
    int coins() const { return get(KEY_COINS).asInt(); }
    void setBestScore(int value) { set(KEY_BEST_SCORE, value); }
    void setCoins(int value) { set(KEY_COINS, value); }
    // Stops at the limits of an int, so that a fortune never wraps into a debt.
    void addCoins(int amount);

    // A new player owns and uses the first row of each catalogue.
    Ids birds() const;
    Ids nests() const;
    std::string equipBird() const;
    std::string equipNest() const;
    void setBirds(const Ids& ids) { setIds(KEY_BIRDS, ids); }
    void setNests(const Ids& ids) { setIds(KEY_NESTS, ids); }
    void addBird(std::string_view id);
    void addNest(std::string_view id);
    void setEquipBird(std::string_view id) { set(KEY_EQUIP_BIRD, id); }
    void setEquipNest(std::string_view id) { set(KEY_EQUIP_NEST, id); }

    int doubleCoinCur() const { return get(KEY_DOUBLE_COIN_CUR).asInt(STARTING_DOUBLE_COINS); }
    int doubleCoinMax() const { return get(KEY_DOUBLE_COIN_MAX).asInt(STARTING_DOUBLE_COIN_MAX); }
    // The calendar milliseconds from which the next refill is timed.
    double doubleCoinLastTime() const { return get(KEY_DOUBLE_COIN_LAST_TIME).asNumber(); }
    void setDoubleCoinCur(int value) { set(KEY_DOUBLE_COIN_CUR, value); }
    void setDoubleCoinMax(int value) { set(KEY_DOUBLE_COIN_MAX, value); }
    void setDoubleCoinLastTime(double value) { set(KEY_DOUBLE_COIN_LAST_TIME, value); }

    // The player's identity on the score server; made and stored at the first call.
    std::string guid();
    Text playerName() const { return getText(KEY_PLAYER_NAME); }
    std::string tag() const { return get(KEY_TAG).asText(); }
    void setPlayerName(const Text& value) { setText(KEY_PLAYER_NAME, value); }
    void setTag(std::string_view value) { set(KEY_TAG, value); }

private:
    static constexpr int STARTING_DOUBLE_COINS = 3;
    static constexpr int STARTING_DOUBLE_COIN_MAX = 5;

    Text getText(std::string_view key) const;
    Value getObject(std::string_view key) const;
    Ids getIds(std::string_view key, std::string_view firstId) const;
    void setText(std::string_view key, const Text& value);
    void setIds(std::string_view key, const Ids& ids);

    zel::CryptoByteArrayXOR encrypt;
};

}  // namespace flitwen
