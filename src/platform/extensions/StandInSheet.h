#pragma once

#include <memory>
#include <string_view>

#include "platform/classic/Sprite.h"
#include "platform/classic/TextField.h"

namespace platform {

// What the full-screen stand-ins share: a card in the middle of a darkened screen, through which
// neither touches nor keys pass. Positions are units from the card's top-left corner.
class StandInSheet : public classic::Sprite {
public:
    using Action = MouseEvents::Listener;

    // Puts a new sheet on top of the stage; it stays until it is removed from there.
    static std::shared_ptr<StandInSheet> open(std::string_view sheetName,
                                              std::string_view cardPicture);

    void addButton(std::string_view buttonName, std::string_view picture, Point at,
                   const Action& action);
    // In the card's top-right corner; the back key does the same.
    void addCloseButton(const Action& action);
    // Centred in the box and wrapped at its edges.
    classic::TextFieldPtr addText(std::string_view text, const Rect& box, uint32_t color);

    classic::SpritePtr card;
    // What the back key does; nothing unless it is set.
    Action onBack;

private:
    void handleKey(int keyCode);

    double cardWidth = 0;
};

}  // namespace platform
