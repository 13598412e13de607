/*
 * Turns a layout into a sprite with one child per member: a text field for a text, a picture
 * member for a bitmap. The work sits in a factory that runs whenever the symbol is built, not when
 * the class is made. BitmapTexts picks out of the same layout the fields that need bitmap fonts.
 */
#include "bake/pack/Symbol.h"

#include "app/PictureMember.h"
#include "bake/art/PixelArt.h"
#include "bake/font/FontFace.h"
#include "platform/classic/TextField.h"

namespace bake {
namespace {

classic::TextField& addTextMember(classic::Sprite& symbol, const Text& text,
                                  const platform::Rect& box) {
    const auto field = symbol.emplaceChild<classic::TextField>();
    field->setTextFormat(
        {.font = text.face->name, .size = text.size, .color = text.color, .align = text.align});
    field->setText(text.content);
    field->setWordWrap(text.wrap);
    // A field that wraps is also multiline, and one that does not stays on a single line.
    field->multiline = text.wrap;
    field->setPosition(box.x, box.y);
    field->setSize(box.width, box.height);
    return *field;
}

classic::DisplayObject& addMember(classic::Sprite& symbol, const Member& member,
                                  double exportScale) {
    if (const auto* text = std::get_if<Text>(&member.content)) {
        return addTextMember(symbol, *text, member.box);
    }
    platform::BitmapDataPtr picture = std::get<platform::BitmapDataPtr>(member.content);
    // Such a picture is enlarged here by the profile's scale, so a scale of 3 gives 3 by 3 pixels
    // for each one; other pictures are passed on as they are.
    if (member.magnifiedForEachProfile) picture = magnify(*picture, platform::toInt(exportScale));
    return flitwen::addPictureMember(symbol, std::move(picture), member.box);
}

}  // namespace

zel::SymbolClass symbolClassOf(const std::string& name, const Layout& layout, double exportScale) {
    // The layout is captured by reference and read only when the factory runs, so it must still
    // exist then.
    return {name, [&layout, exportScale] {
                auto symbol = std::make_shared<classic::Sprite>();
                for (const Member& member : layout) {
                    classic::DisplayObject& object = addMember(*symbol, member, exportScale);
                    // Set for texts and pictures alike; BitmapTexts lists fields by these same
                    // names.
                    object.setName(member.name);
                    object.setAlpha(member.alpha);
                }
                return symbol;
            }};
}

BitmapTexts::BitmapTexts(const Layout& layout) {
    for (const Member& member : layout) {
        const auto* text = std::get_if<Text>(&member.content);
        if (!text || !text->bitmap) continue;
        // Both lists grow together, so that an index means the same field in each.
        fieldNames.push_back(member.name);
        alphabets.push_back(text->face->alphabet);
    }
}

}  // namespace bake
