#pragma once

#include <deque>
#include <string_view>

#include "platform/classic/Sprite.h"
#include "zel/debug/DebugButtonHandlerPair.h"

namespace zel {

// A page of the developer overlay: buttons that fill a grid of two columns, line by line.
class DebugPanelChildBase : public classic::Sprite {
public:
    using Handler = DebugButtonHandlerPair::Handler;

    // The records of both live as long as the page. The handler may be null.
    DebugButtonHandlerPair& addBtn(std::string_view text, const Handler& handler);
    // Takes a line of its own, with the input on the right.
    DebugButtonHandlerPair& addBtnAndInput(std::string_view text, std::string_view value,
                                           const Handler& handler);

    // The next free cell.
    int lines = 0;
    int columns = 0;
    std::deque<DebugButtonHandlerPair> DebugButtonHandlerPairs;

protected:
    // Of any of the buttons; the page has no use for the event of its own that this name hides.
    virtual void onClick(classic::MouseEvent& event);

private:
    TextBoxPtr addCell(std::string_view text);
    void startLine();
};

}  // namespace zel
