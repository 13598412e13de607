#include "bake/layout/LayoutFile.h"

#include <set>

#include "bake/layout/MemberSource.h"
#include "bake/source/SourceError.h"

namespace bake {
namespace {

Layout readLayout(const SourceValue& root, const Artwork& artwork, Shape shape) {
    Layout layout;
    std::set<std::string> names;
    for (const SourceValue& source : root["member"].list()) {
        Member member = MemberSource(source, root.find("every"), shape).read(artwork);
        if (!member.name.empty() && !names.insert(member.name).second) {
            source.fail("the name \"" + member.name + "\" is taken");
        }
        layout.push_back(std::move(member));
    }
    if (layout.empty()) root["member"].fail("needs at least one member");
    return layout;
}

std::set<std::string> pictureNames(const Layout& layout) {
    std::set<std::string> names;
    for (const Member& member : layout) {
        const auto* picture = std::get_if<platform::BitmapDataPtr>(&member.content);
        if (picture) names.insert((*picture)->className);
    }
    return names;
}

}  // namespace

LayoutFile LayoutFile::load(const std::filesystem::path& file, const Artwork& artwork) {
    const SourceValue root = SourceValue::load(file);
    root.allowOnly({"every", "member"});
    LayoutFile result{file, {}};
    for (const Shape shape : {Shape::regular, Shape::tall, Shape::wide}) {
        result.layouts.push_back(readLayout(root, artwork, shape));
    }
    return result;
}

void LayoutFile::checkTallSharesPictures() const {
    if (pictureNames(on(Shape::tall)) != pictureNames(on(Shape::regular))) {
        throw SourceError(file, "the tall shape must use the same pictures as the 320 x 480 one");
    }
}

}  // namespace bake
