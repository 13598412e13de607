#pragma once

#include "platform/base/Member.h"
#include "platform/gpu/Image.h"

namespace flitwen {

// The music and effect switches that the main menu and the pause screen both show. A touch on
// either is saved, and shows on both screens.
class SoundToggles {
public:
    // Declares the six layout members on `owner`, whose import then fills them.
    explicit SoundToggles(platform::MemberOwner& owner) : screen(owner) {}

    // For a screen that is seen before it is wired.
    void hideTouchAreas();
    // Once, after the import.
    void wire();
    // Shows the on or the off picture of each, as the sound player has it.
    void update();

private:
    static void toggleMusic();
    static void toggleEffects();
    static void finishToggle();

    platform::MemberOwner& screen;
    platform::Member<gpu::Image> btnSoundOn{screen, "btnSoundOn"};
    platform::Member<gpu::Image> btnSoundOff{screen, "btnSoundOff"};
    platform::Member<gpu::Image> btnSoundHitArea{screen, "btnSoundHitArea"};
    platform::Member<gpu::Image> btnSoundEffectOn{screen, "btnSoundEffectOn"};
    platform::Member<gpu::Image> btnSoundEffectOff{screen, "btnSoundEffectOff"};
    platform::Member<gpu::Image> btnSoundEffectHitArea{screen, "btnSoundEffectHitArea"};
};

}  // namespace flitwen
