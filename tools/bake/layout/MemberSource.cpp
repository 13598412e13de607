/*
 * Turns one member table of a layout source into a Member for one shape of screen. The constructor
 * lines up the tables to search, and find takes a key from the first that has it, so the other
 * methods need not know where a value came from. read settles the name and alpha, then the kind of
 * content, then the box and last the content, because a panel is drawn to the size of its box. A
 * bad value is reported through fail on that value, which points to its place in the source.
 */
#include "bake/layout/MemberSource.h"

#include <algorithm>
#include <charconv>

#include "app/ImageOptionsGpu.h"
#include "bake/art/Artwork.h"
#include "bake/art/PixelArt.h"
#include "platform/base/Text.h"

namespace bake {
namespace {

using platform::Point;

// How much larger than 320 x 480 the other two shapes are.
constexpr Point TALL_EXTRA{0, 88};
constexpr Point WIDE_EXTRA{64, 32};

// The shares of the extra room by which a member moves and grows along one axis.
struct Anchor {
    // At 0.5 a member keeps its distance from the centre of the screen, at 1 its distance from the
    // far edge.
    double move = 0;
    // At 1 the near edge stays where it is and the far edge follows the screen.
    double grow = 0;
};

Anchor readAnchor(const SourceValue& source, std::string_view near, std::string_view far) {
    return source.choice<Anchor>(
        {{near, {0, 0}}, {"center", {0.5, 0}}, {far, {1, 0}}, {"stretch", {0, 1}}});
}

uint32_t readColor(const SourceValue& source) {
    const std::string text = source.text();
    const char* end = text.data() + text.size();
    uint32_t rgb = 0;
    // from_chars stops at the first character that is not a hex digit, so reaching the end proves
    // all six. The length is tested first, which keeps &text[1] in range.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
        source.fail("must be a colour like \"#85ebf1\"");
    }
    return rgb;
}

platform::BitmapDataPtr findPicture(const SourceValue& source, const Artwork& artwork) {
    auto picture = artwork.library().find(source.text());
    if (!picture) source.fail("there is no picture \"" + source.text() + ".png\"");
    return picture;
}

// For a picture that is about to be made.
void checkSize(const SourceValue& source, double width, double height) {
    // The sides come as doubles, so a product too large for an int is still caught here, before
    // magnify multiplies in int.
    if (std::min(width, height) < 1 || std::max(width, height) > platform::BitmapData::MAX_SIDE) {
        source.fail(platform::concat("cannot make a picture of ", width, " by ", height));
    }
}

platform::BitmapDataPtr enlarged(const platform::BitmapData& picture, const SourceValue& factor) {
    const int times = factor.count();
    checkSize(factor, picture.rect().width * times, picture.rect().height * times);
    return magnify(picture, times);
}

// The share of its box at which the export stores the picture; 1 for a picture stored as shown.
double storedShare(const std::string& pictureName) {
    // Built on the first call and kept for later ones.
    static const zel::GpuImageOptionsTable table = flitwen::ImageOptionsGpu::table();
    const auto found = table.find(pictureName);
    if (found == table.end()) return 1;
    const zel::GpuImageSpecificOptions& options = found->second;
    // An entry has a share only when none of the three other ways of sizing is switched on.
    const bool byBox = !options.forceSize && !options.autoScale && !options.scaleBasedOnBitmapData;
    return byBox ? options.scale : 1;
}

// A bitmap font would silently leave out any letter that it does not hold.
void checkAlphabet(const SourceValue& text, const FontFace& face) {
    // A line break needs no glyph, so it is let through.
    const std::u16string known = platform::toUtf16(face.alphabet + '\n');
    const std::u16string letters = platform::toUtf16(text.text());
    const size_t stranger = letters.find_first_not_of(known);
    if (stranger == std::u16string::npos) return;
    text.fail(platform::concat('"', platform::toUtf8(letters.substr(stranger, 1)),
                               "\" is not in the alphabet of ", face.name));
}

}  // namespace

MemberSource::MemberSource(const SourceValue& member, const std::optional<SourceValue>& every,
                           Shape screen)
    : own(member), tables{member}, shape(screen) {
    if (every) tables.push_back(*every);
    if (shape != Shape::phone) {
        // The lookup runs before the insertion and asks the member first, then "every", so one
        // whole replacement table is used and two are never merged. It goes in front, so its keys
        // win over the member's own, even when it comes from "every".
        const auto replacements = find(shape == Shape::tallPhone ? "tall" : "wide");
        if (replacements) tables.insert(tables.begin(), *replacements);
    }
    for (const SourceValue& table : tables) {
        table.allowOnly({"name", "at", "size", "anchor", "alpha", "tall", "wide", "picture",
                         "enlarge", "panel", "border", "fill", "text", "font", "font_size", "color",
                         "align", "wrap", "bitmap"});
    }
}

Member MemberSource::read(const Artwork& artwork) const {
    Member member;
    if (const auto name = find("name")) member.name = name->text();
    if (const auto alpha = find("alpha")) {
        member.alpha = alpha->number();
        if (member.alpha < 0 || member.alpha > 1) alpha->fail("must be between 0 and 1");
    }

    const SourceValue source = kind();
    if (source.key() == "picture") {
        const auto picture = findPicture(source, artwork);
        // A picture 20 wide that is stored at 0.5 gets a box 40 wide, whose half is the 20 drawn.
        // A size or an enlargement from the layout would break that match, so both are refused.
        const double share = storedShare(picture->className);
        if (share != 1) {
            for (const std::string_view key : {"size", "enlarge"}) {
                if (const auto value = find(key)) {
                    value->fail(
                        platform::concat("is the bake's to choose: the picture is stored at ",
                                         share, " of its box"));
                }
            }
            member.magnifiedForEachProfile = true;
        }
        // The share that is stored is the picture's own size.
        member.box = box(Point{picture->rect().width / share, picture->rect().height / share});
        const auto enlarge = find("enlarge");
        // Enlarging adds pixels but leaves the box alone: a 10 by 10 picture with "enlarge" 3 and
        // no "size" has 30 by 30 pixels in a 10 by 10 box.
        member.content = enlarge ? enlarged(*picture, *enlarge) : picture;
        return member;
    }
    // Without a natural size, box insists on the "size" key.
    member.box = box(std::nullopt);
    if (source.key() == "panel") {
        member.content = panel(*findPicture(source, artwork), member.box);
    } else if (source.key() == "fill") {
        member.content = buildFill(readColor(source));
    } else {
        member.content = text(artwork);
    }
    return member;
}

std::optional<SourceValue> MemberSource::find(std::string_view key) const {
    for (const SourceValue& table : tables) {
        if (auto value = table.find(key)) return value;
    }
    return std::nullopt;
}

SourceValue MemberSource::require(std::string_view key) const {
    const auto value = find(key);
    // A key that no table has is left to the member's own table, not to the last one searched.
    return value ? *value : own[key];
}

SourceValue MemberSource::kind() const {
    std::vector<SourceValue> kinds;
    for (const std::string_view key : {"picture", "panel", "fill", "text"}) {
        // find gives one value for a key, so a panel in both the member and "every" counts once,
        // but a fill in one and a picture in the other count as two.
        if (const auto value = find(key)) kinds.push_back(*value);
    }
    if (kinds.size() != 1) own.fail("needs exactly one of picture, panel, fill and text");
    return kinds.front();
}

platform::Rect MemberSource::box(std::optional<Point> naturalSize) const {
    platform::Rect area;
    if (const auto at = find("at")) {
        area.x = at->list(2)[0].number();
        area.y = at->list(2)[1].number();
    }
    if (naturalSize && !find("size")) {
        area.width = naturalSize->x;
        area.height = naturalSize->y;
    } else {
        const auto size = require("size").list(2);
        area.width = size[0].positive();
        area.height = size[1].positive();
    }

    const auto anchor = find("anchor");
    if (!anchor) return area;
    // Read before the phone returns, so that a misspelt anchor fails on that shape too.
    const Anchor across = readAnchor(anchor->list(2)[0], "left", "right");
    const Anchor down = readAnchor(anchor->list(2)[1], "top", "bottom");
    if (shape == Shape::phone) return area;
    const Point extra = shape == Shape::tallPhone ? TALL_EXTRA : WIDE_EXTRA;
    // On the tall shape a "bottom" member at y 400 moves to 488; on the wide one a stretched width
    // of 320 becomes 384. A position from "tall" or "wide" is shifted in the same way.
    return {area.x + across.move * extra.x, area.y + down.move * extra.y,
            area.width + across.grow * extra.x, area.height + down.grow * extra.y};
}

platform::BitmapDataPtr MemberSource::panel(const platform::BitmapData& source,
                                            const platform::Rect& area) const {
    const SourceValue value = require("border");
    const auto sides = value.list(4);
    const Border border{sides[0].integer(), sides[1].integer(), sides[2].integer(),
                        sides[3].integer()};
    const int across = border.left + border.right;
    const int down = border.top + border.bottom;
    // The borders must be less than the source, because tiling takes a remainder by what lies
    // between them: 7 and 8 in a width of 16 leave 1, while 8 and 8 would leave 0.
    if (std::min({border.left, border.top, border.right, border.bottom}) < 0 ||
        across >= source.width() || down >= source.height()) {
        value.fail("must leave a middle in \"" + source.className + ".png\"");
    }
    // Larger borders would overlap in the result. Equal ones pass and leave no middle.
    if (across > area.width || down > area.height) value.fail("is larger than the panel");
    checkSize(require("size"), area.width, area.height);
    return buildPanel(source, border, platform::toInt(area.width), platform::toInt(area.height));
}

Text MemberSource::text(const Artwork& artwork) const {
    const SourceValue font = require("font");
    Text result;
    result.content = require("text").text();
    // This points into the faces of the artwork, which must therefore outlive the layout.
    result.face = artwork.findFace(font.text());
    if (!result.face) font.fail("there is no font \"" + font.text() + "\"");

    result.size = result.face->size;
    if (const auto size = find("font_size")) {
        result.size = size->count();
        // A face of size 16 can be shown at 32 but not at 24, where its pixels could not all be
        // equally large.
        if (result.size % result.face->size != 0) {
            size->fail(platform::concat("must be a multiple of ", result.face->size));
        }
    }
    if (const auto color = find("color")) result.color = readColor(*color);
    if (const auto align = find("align")) {
        using enum classic::TextAlign;
        result.align = align->choice<classic::TextAlign>(
            {{"left", left}, {"center", center}, {"right", right}});
    }
    if (const auto wrap = find("wrap")) result.wrap = wrap->flag();
    if (const auto bitmap = find("bitmap")) result.bitmap = bitmap->flag();
    if (result.face->painted && !result.bitmap) font.fail("a painted font needs bitmap = true");
    if (result.bitmap) checkAlphabet(require("text"), *result.face);
    return result;
}

}  // namespace bake
