#pragma once

#include <string_view>

#include "fw/popups/Popup.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"

namespace flitwen {

// A short notice over a shaded screen.
class StateMsgGpu : public Popup {
public:
    StateMsgGpu();

    // Moves only the text.
    void moveY(double dy) { msg->setY(msg->y() + dy); }

    platform::Member<gpu::TextField> msg{*this, "msg"};

protected:
    // Shows the string table's text of that key, a literal, now and after a change of language.
    void showTextOf(std::string_view key);

    platform::Member<gpu::Image> bg{*this, "bg"};
};

}  // namespace flitwen
