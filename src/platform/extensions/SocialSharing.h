#pragma once

#include "platform/base/Event.h"
#include "platform/extensions/SocialActions.h"

namespace platform {

// The social sharing extension: its operations, and how a composer ended.
class SocialSharing : public SocialActions {
public:
    struct Outcome {
        // The composer's service id; empty for a generic share.
        std::string service;
    };

    static bool isSupported();
    // The run's extension. On the desktop that is a SocialSharingStandIn.
    static SocialSharing& i();

    Event<const Outcome&> onGenericShareCompleted;
    Event<const Outcome&> onComposerCancelled;
    Event<const Outcome&> onComposerFinished;
};

}  // namespace platform
