#pragma once

#include <string_view>

#include "fw/popups/Popup.h"
#include "platform/gpu/Image.h"

namespace flitwen {

// A popup without buttons, which a touch anywhere fades out. While it fades, in or out, it
// swallows touches and ignores them; the back key does as such a touch.
class TapAwayPopup : public Popup {
public:
    void show() override;
    void hide() override;

protected:
    // For the constructor of the class that declares the layout's other members.
    void importLayout(std::string_view layout);

    platform::Member<gpu::Image> bg{*this, "bg"};
    platform::Member<gpu::Image> popup{*this, "popup"};

private:
    void answerBack() override { bg_onBegan(); }
    void bg_onBegan();
};

}  // namespace flitwen
