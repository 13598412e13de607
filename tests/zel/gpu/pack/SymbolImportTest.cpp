#include "PackFixture.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "zel/gpu/display/GpuLayer.h"

namespace zel {
namespace {

using platform::Rect;
using SymbolImport = test::PackFixture;

struct Screen : gpu::Sprite {
    platform::Member<gpu::Image> button{*this, "button"};
    platform::Member<gpu::TextField> label{*this, "label"};
    platform::Member<GpuLayer> world{*this, "world"};
};

TEST_F(SymbolImport, FillsTheFieldsWithUntouchableMagnifiedMembers) {
    GpuPackProfile options = profile();
    options.imageSpecificOptions["play"] = {.fileNamePrefix = "btn_"};
    useProfile(options);
    test::addPicture(symbol, "world", {0, 0}, test::picture("sky", 100, 200));
    test::addPicture(symbol, "button", {30, 50}, test::picture("play", 40, 40), {-10, -20})
        .setAlpha(0.5);
    test::addText(
        symbol, "label", {5, 6}, "<Go & play>",
        {.size = 14, .color = 0x123456, .bold = true, .align = classic::TextAlign::right});
    author.exportSymbolObject(symbol, "Menu", 1);
    flushAndLoad();

    game.magnification = 2;
    const auto screen = game.instantiateSymbol<Screen>("Menu", {"world"});
    EXPECT_EQ(screen->savedWidth, 200);
    EXPECT_EQ(screen->savedHeight, 400);
    EXPECT_EQ(screen->world->initialHeight, 400);
    EXPECT_EQ(screen->button->texture()->name, "btn_play");
    EXPECT_EQ(screen->button->smoothing(), gpu::Smoothing::bilinear);
    EXPECT_EQ(screen->button->pivotY(), 20);
    EXPECT_EQ(screen->button->bounds(), (Rect{40, 60, 80, 80}));
    EXPECT_EQ(screen->button->alpha(), 0.5);
    EXPECT_EQ(screen->label->text(), "<Go & play>");
    EXPECT_EQ(screen->label->bounds(), (Rect{10, 12, 120, 40}));
    EXPECT_EQ(screen->label->fontSize(), 28);
    EXPECT_EQ(screen->label->color(), 0x123456);
    EXPECT_EQ(screen->label->hAlign(), gpu::HAlign::right);
    EXPECT_TRUE(screen->label->bold());
    for (const auto& member : screen->children()) EXPECT_FALSE(member->touchable());
}

TEST_F(SymbolImport, AMemberOfTheWrongKindStopsItAndAnOpenTargetTakesAllButTexts) {
    test::addText(symbol, "title", {}, "Hi");
    test::addPicture(symbol, "world", {}, test::picture("sky", 4, 4));
    test::addMember<classic::Sprite>(symbol, "stranger", {9, 9}).className = "Unregistered";
    author.exportSymbolObject(symbol, "Menu", 1);

    Screen screen;
    EXPECT_THROW(author.importSymbol(screen, "Menu"), GpuPackError);
    EXPECT_EQ(screen.numChildren(), 2);

    gpu::Sprite open;
    open.setOpen(true);
    author.importSymbol(open, "Menu");
    EXPECT_FALSE(open.extraMember("title"));
    EXPECT_TRUE(open.extraMember("world"));
    EXPECT_TRUE(std::dynamic_pointer_cast<GpuLayer>(open.extraMember("stranger")));
}

TEST_F(SymbolImport, BuildsRegisteredClassesAndNestedSymbolsAtTheirSize) {
    struct Template : gpu::Sprite {
        Template() { emplaceChild<gpu::Image>(gpu::Texture::empty(2, 2))->setName("button"); }
    };
    test::addPicture(symbol, "own", {1, 2}, test::picture("draft", 5, 5)).className = "Template";
    auto& badge = test::addMember<classic::Sprite>(symbol, "badge", {10, 20});
    badge.className = "BadgeClass";
    test::addPicture(badge, "star", {}, test::picture("star", 8, 4));
    for (GpuPackManager* manager : {&author, &game}) {
        manager->registerClass(GpuClass::of<Template>("Template"), GpuClass::of<Screen>("Screen"));
        manager->registerSymbol({"BadgeClass"}, "Badge");
    }
    author.exportSymbolObject(symbol, "Menu", 2);
    flushAndLoad();

    const auto menu = game.instantiateSymbol("Menu");
    const auto& own = dynamic_cast<Screen&>(*menu->getChildAt(0));
    EXPECT_TRUE(own.button);
    EXPECT_EQ(own.bounds(), (Rect{2, 4, 10, 10}));
    EXPECT_THROW(game.getTexture("draft"), GpuPackError);
    const auto& nested = dynamic_cast<gpu::Sprite&>(*menu->getChildAt(1));
    EXPECT_EQ(nested.bounds(), (Rect{20, 40, 16, 8}));
    EXPECT_EQ(nested.savedWidth, 16);
}

}  // namespace
}  // namespace zel
