#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/BitmapData.h"
#include "zel/wrappers/brookfen/TelluWrapperBase.h"

namespace flitwen {

class G;

// Posting a score: the picture of the scene, the message for each service and language, and what
// follows when the composer ends. Sharing earns no coins.
class Sharing : public virtual platform::Trackable {
public:
    // Message types, which analytics reports. They are not the extension's service ids.
    static constexpr std::string_view TYPE_SINA_WEIBO = "SINA_WEIBO";
    static constexpr std::string_view TYPE_TWITTER = "TWITTER";
    static constexpr std::string_view TYPE_FACEBOOK = "FACEBOOK";

    // The link that messages carry: the default one until another is set.
    static std::string URL();
    static void setURL(std::string_view value);
    static std::string defaultURL();
    // The server names the link: it is taken only when it is a web address of a site
    // (`platform::isWebAddress`). Otherwise the default one stands in.
    static std::string acceptedURL(std::string_view candidate);

    Sharing();

    // The scale has no effect: the picture's size follows from the viewport.
    Sharing& initTellu(double scale);

    // Draws the GPU scene, as it shows now, into `bd`.
    void capture();
    std::string getShareMessage(std::string_view type, std::string_view scoreText);

    // The type of the last message.
    std::optional<std::string> shareType;
    std::unique_ptr<zel::TelluWrapperBase> tellu;
    platform::BitmapDataPtr bd;
    // The number of the last picture that a debug build wrote.
    int saveIdx = 0;

private:
    void saveCapture();
    void logOutcome(std::string_view eventName);
    void tellu_onSocialComposerFinished();

    G& g;
};

}  // namespace flitwen
