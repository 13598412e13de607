#pragma once

#include "platform/base/Delegate.h"
#include "zel/displays/TextBox.h"

namespace zel {

// One button of a developer page, with what a click on it does.
struct DebugButtonHandlerPair {
    using Handler = platform::Delegate<void(DebugButtonHandlerPair&)>;

    // A new pastel background, as a sign that a click arrived.
    void setBtnRandomColor();

    TextBoxPtr btn;
    // Null for a plain button.
    TextBoxPtr input;
    Handler handler;
};

}  // namespace zel
