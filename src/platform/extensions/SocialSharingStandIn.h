#pragma once

#include <memory>
#include <set>

#include "platform/extensions/SocialSharing.h"

namespace platform {

class StandInSheet;

// Sharing that reaches no service. Its composer shows the message and the picture, and Post writes
// them to the documents folder as "Share0001.txt" and "Share0001.png", counting on from there.
// It offers nothing but the composer.
class SocialSharingStandIn : public SocialSharing, public virtual Trackable {
public:
    static SocialSharingStandIn& i();

    void displaySocialComposerView(Text serviceType, Text message, const BitmapData* image,
                                   OptionalText url) override;
    bool isSocialServiceAvailable(Text serviceType) const override;

    bool supported = true;
    std::set<Text> availableServices = {SERVICE_FACEBOOK, SERVICE_TWITTER, SERVICE_SINA_WEIBO};

private:
    struct Draft {
        std::string service;
        std::string message;
        std::optional<BitmapData> picture;
    };

    void openSheet();
    void addPreview(const BitmapData& picture);
    void writeDraft() const;
    void post();
    void cancel();
    Outcome close();

    Draft draft;
    std::shared_ptr<StandInSheet> sheet;
};

}  // namespace platform
