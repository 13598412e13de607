#pragma once

#include "platform/extensions/SocialSharing.h"
#include "zel/signal/Signal.h"

namespace zel {

// Sharing on a device without the extension: no service is available, every operation does nothing,
// and no signal ever comes.
class TelluWrapperBase : public platform::SocialActions {
public:
    using Outcome = const platform::SocialSharing::Outcome&;

    virtual void init([[maybe_unused]] const platform::Value& o = {}) {}
    virtual bool isSupported() const { return false; }

    bool created = false;

    Signal<Outcome> onGenericMessageShared;
    Signal<Outcome> onSocialComposerCanceled;
    Signal<Outcome> onSocialComposerFinished;
};

}  // namespace zel
