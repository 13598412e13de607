/*
 * Makes what a shared score consists of, a picture and a message with the link, and reports how
 * the composer ended. The link is kept per run and is reached through static methods, so it can be
 * set before a Sharing object exists. On the object, initTellu comes first: it creates the wrapper
 * and the bitmap that capture draws into. getShareMessage remembers its type, and the analytics
 * events later carry it.
 */
#include "app/Sharing.h"

#include "app/G.h"
#include "app/KiipHandlerBase.h"
#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/codec/Picture.h"
#include "platform/gpu/Engine.h"
#include "platform/host/Files.h"
#include "platform/host/Settings.h"
#include "platform/host/WebAddress.h"
#include "zel/SystemInfo.h"
#include "zel/math/MathUtil.h"
#include "zel/utils/StringUtil.h"
#include "zel/wrappers/brookfen/TelluWrapper.h"

namespace flitwen {

namespace Files = platform::Files;

namespace {

// {0} is the score and {1} the link.
constexpr std::string_view MESSAGE_ENGLISH = "I just scored {0} pts in #Flitwen! {1}";
constexpr std::string_view MESSAGE_JAPANESE = "今#Flitwenで{0}点を達成しました! {1}";
// {0} is the hashtag and {1} the score.
constexpr std::string_view MESSAGES_CHINESE[] = {"刚刚在 {0} 里匹配宝石玩出了 {1} 分的成绩！",
                                                 "刚才在 {0} 里玩出了 {1} 分的成绩！"};
constexpr std::string_view HASHTAG_CHINESE = "#Flitwen#";

constexpr size_t CAPTURE_NUMBER_DIGITS = 4;

// The url stays empty until setURL is called in this run; meanwhile URL looks up the default at
// each call.
struct ShareLink {
    std::optional<std::string> url;
};

}  // namespace

std::string Sharing::URL() {
    const std::optional<std::string>& url = platform::runScoped<ShareLink>().url;
    return url ? *url : defaultURL();
}

// A refused value also replaces a good link set earlier, since acceptedURL then returns the
// default.
void Sharing::setURL(std::string_view value) {
    platform::runScoped<ShareLink>().url = acceptedURL(value);
}

std::string Sharing::defaultURL() {
    return platform::Settings::i().text("sharing.default_url");
}

std::string Sharing::acceptedURL(std::string_view candidate) {
    if (platform::isWebAddress(candidate)) return std::string(candidate);
    platform::log("[Sharing::acceptedURL] not a web address; the default link stays");
    return defaultURL();
}

Sharing::Sharing() : g(G::i()) {}

Sharing& Sharing::initTellu(double) {
    // Where sharing is not supported the base wrapper takes the place, so tellu is not null after
    // this call on either path.
    if (platform::SocialSharing::isSupported()) {
        tellu = std::make_unique<zel::TelluWrapper>();
    } else {
        tellu = std::make_unique<zel::TelluWrapperBase>();
    }
    tellu->init();
    tellu->onSocialComposerFinished.add({this, &Sharing::tellu_onSocialComposerFinished});
    tellu->onSocialComposerCanceled.add({this, [this] { logOutcome("socialcomposer_canceled"); }});
    tellu->onGenericMessageShared.add(
        {this, [this] { logOutcome("socialcomposer_generic_shared"); }});

    // Made once, at the size of the screenshot; each capture draws into this same bitmap, so a
    // picture that must last has to be copied.
    bd = std::make_shared<platform::BitmapData>(platform::toInt(g.SCREENSHOT_WIDTH),
                                                platform::toInt(g.SCREENSHOT_HEIGHT), false,
                                                g.bgColor);
    return *this;
}

void Sharing::capture() {
    // The factors shrink or enlarge the scene to the bitmap, each axis by itself: a screenshot 640
    // wide from a scaled viewport of 320 gives 2.
    g.gpu->stage().drawToBitmapData(*bd, g.SCREENSHOT_WIDTH / g.VIEWPORT_SCALED_WIDTH,
                                    g.SCREENSHOT_HEIGHT / g.VIEWPORT_SCALED_HEIGHT);
    if (g.DEBUG && zel::SystemInfo::isOS_Mac()) saveCapture();
}

void Sharing::saveCapture() {
    // The number rises before the write, so the first picture asks for 1, and a failed write uses
    // up its number too.
    const std::string stem =
        Files::freeDocumentStem("Flitwen", ++saveIdx, CAPTURE_NUMBER_DIGITS, {".png"});
    try {
        Files::write(stem + ".png", platform::Picture::encodePng(*bd));
    } catch (const platform::FileError& error) {
        // A picture that cannot be written is only logged; the capture in memory stays usable.
        platform::logError("[Sharing::saveCapture] ", error.what());
    }
}

// Records the type for logOutcome before it chooses a pattern. The Weibo message carries the
// hashtag and the score but no link, and ignores the game's language.
std::string Sharing::getShareMessage(std::string_view type, std::string_view scoreText) {
    shareType = type;
    if (type == TYPE_SINA_WEIBO) {
        // The bounds are the indices of the two Chinese patterns, so another pattern needs a
        // higher upper bound.
        const std::string_view pattern = MESSAGES_CHINESE[zel::MathUtil::randomInt(0, 1)];
        return zel::StringUtil::simplace(pattern, HASHTAG_CHINESE, scoreText);
    }
    // Any language other than "ja" gets the English text.
    const std::string_view pattern = g.language == "ja" ? MESSAGE_JAPANESE : MESSAGE_ENGLISH;
    return zel::StringUtil::simplace(pattern, scoreText, URL());
}

void Sharing::logOutcome(std::string_view eventName) {
    // Before the first message there is no type, and the event carries a null value instead.
    const platform::Value type = shareType ? platform::Value(*shareType) : platform::Value();
    g.flurryLogEvent(eventName, {{"type", type}, {"language", g.language}, {"region", g.region}});
}

void Sharing::tellu_onSocialComposerFinished() {
    logOutcome("socialcomposer_finished");
    g.kiipHandler->saveMoment(KiipHandlerBase::MOMENT_ID_SHARE);
}

}  // namespace flitwen
