/*
 * Reads a layout source once and works its members out for three shapes of screen, since a member
 * can differ from shape to shape. Names have to be unique within a shape, not across them.
 */
#include "bake/layout/LayoutFile.h"

#include <set>

#include "bake/layout/MemberSource.h"

namespace bake {
namespace {

Layout readLayout(const SourceValue& root, const Artwork& artwork, Shape shape) {
    Layout layout;
    std::set<std::string> names;
    for (const SourceValue& source : root["member"].list()) {
        Member member = MemberSource(source, root.find("every"), shape).read(artwork);
        // The export tells text fields apart by name, so even a mere caption needs one.
        if (member.name.empty() && std::holds_alternative<Text>(member.content)) {
            // The number is the member's index, so a nameless text in third place becomes
            // caption2. That name must be free as well.
            member.name = "caption" + std::to_string(layout.size());
        }
        if (!member.name.empty() && !names.insert(member.name).second) {
            source.fail("the name \"" + member.name + "\" is taken");
        }
        layout.push_back(std::move(member));
    }
    if (layout.empty()) root["member"].fail("needs at least one member");
    return layout;
}

}  // namespace

LayoutFile LayoutFile::load(const std::filesystem::path& file, const Artwork& artwork) {
    const SourceValue root = SourceValue::load(file);
    root.allowOnly({"every", "member"});
    LayoutFile result{file, {}};
    // LayoutFile::on indexes by the value of the Shape, so this order must match the enum's.
    for (const Shape shape : {Shape::phone, Shape::tallPhone, Shape::tablet}) {
        result.layouts.push_back(readLayout(root, artwork, shape));
    }
    return result;
}

}  // namespace bake
