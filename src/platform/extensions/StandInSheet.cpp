/*
 * Builds a modal sheet: a backdrop over the full screen, a card in the middle, and buttons and
 * texts placed on the card. Callers open a sheet first and then fill it, and the card's scale
 * applies to all that is added to it. The sheet takes key presses itself and passes the back key
 * to onBack. It does not close itself; an action has to remove it from the stage.
 */
#include "platform/extensions/StandInSheet.h"

#include <algorithm>
#include <cmath>

#include "platform/classic/Stage.h"
#include "platform/extensions/StandInArt.h"
#include "platform/host/Application.h"

namespace platform {
namespace {

constexpr double BACKDROP_ALPHA = 0.85;
constexpr double CLOSE_BUTTON_SIZE = 40;
constexpr const char* FONT = "Flitwen Pixel";
constexpr double FONT_SIZE = 12;

}  // namespace

std::shared_ptr<StandInSheet> StandInSheet::open(std::string_view sheetName,
                                                 std::string_view cardPicture) {
    classic::Stage& stage = classic::Stage::i();
    auto sheet = std::make_shared<StandInSheet>();
    sheet->setName(sheetName);
    sheet->graphics.beginFill(StandInArt::INK, BACKDROP_ALPHA)
        .drawRect(0, 0, stage.fullScreenWidth(), stage.fullScreenHeight())
        .endFill();
    sheet->swallowsKeys = true;
    // The listener is bound to the bare pointer, so the sheet does not hold a reference to itself
    // that would keep it alive.
    sheet->onKeyDown.add({sheet.get(), &StandInSheet::handleKey});

    sheet->card = StandInArt::sprite(cardPicture);
    sheet->card->setName("card");
    // Measured before place magnifies the card, so it is in units, as addCloseButton needs for its
    // position.
    sheet->cardWidth = sheet->card->width();
    StandInArt::place(*sheet->card, StandInArt::Anchor::center);
    sheet->addChild(sheet->card);
    stage.addChild(sheet);
    return sheet;
}

void StandInSheet::addButton(std::string_view buttonName, std::string_view picture, Point at,
                             const Action& action) {
    const classic::SpritePtr button = StandInArt::sprite(picture);
    button->setName(buttonName);
    button->setPosition(at.x, at.y);
    // The action runs on the press, without waiting for the release.
    button->onMouseDown.add(action);
    card->addChild(button);
}

void StandInSheet::addCloseButton(const Action& action) {
    // On a card 280 units wide the button's left edge is at 240.
    addButton("adClose", "standin_close", {cardWidth - CLOSE_BUTTON_SIZE, 0}, action);
    onBack = action;
}

classic::TextFieldPtr StandInSheet::addText(std::string_view text, const Rect& box,
                                            uint32_t color) {
    auto field = card->emplaceChild<classic::TextField>();
    field->setTextFormat(
        {.font = FONT, .size = FONT_SIZE, .color = color, .align = classic::TextAlign::center});
    field->setWordWrap(true);
    // A trial layout with the field's own format and width gives the wrapped height before the
    // field is placed.
    const classic::TextLayout layout(text, field->textFormat(), box.width, true);
    // In a box 52 high, a text 24 high starts 14 down, and the field keeps the remaining 38. A
    // text taller than the box starts at its top edge rather than above it.
    const double above = std::max(0.0, std::floor((box.height - layout.bounds().height) / 2));
    field->setPosition(box.x, box.y + above);
    field->setSize(box.width, box.height - above);
    field->setText(text);
    return field;
}

void StandInSheet::handleKey(int keyCode) {
    // Actions take a mouse event, so the back key hands them a blank one.
    classic::MouseEvent press;
    if (KeyEvent{keyCode}.isBack()) onBack(press);
}

}  // namespace platform
