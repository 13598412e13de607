#include "app/StateLaunch.h"

#include <algorithm>
#include <cmath>

#include "app/BuiltInArt.h"
#include "app/G.h"
#include "fw/menus/StateMainGpu.h"
#include "zel/displays/DisplayUtil.h"

namespace flitwen {
namespace {

// The bar runs a little ahead, so that it is seen full before the screen fades.
constexpr double BAR_LEAD = 1.1;

struct LaunchArt {
    double viewportWidth;
    double viewportHeight;
    std::string_view symbol;
    double scale = 1;
};

// Each viewport shows the art of the shape that its screens have, so that title, nest and bird
// stand where the menu and the play screen put them. 1280 x 1920 has the phone's shape at four
// times its size. The last also serves every viewport that is not listed.
constexpr LaunchArt LAUNCH_ART[] = {
    {320, 480, "StateLaunch_320_480"},     {640, 960, "StateLaunch_640_960"},
    {640, 1136, "StateLaunch_640_1136"},   {960, 1704, "StateLaunch_640_1136", 1.5},
    {768, 1024, "StateLaunch_768_1024"},   {1280, 1920, "StateLaunch_320_480", 4},
    {1536, 2048, "StateLaunch_1536_2048"},
};

const LaunchArt& artFor(const Viewport& viewport) {
    return *std::find_if(std::begin(LAUNCH_ART), std::end(LAUNCH_ART) - 1, [&](const auto& art) {
        return art.viewportWidth == viewport.VIEWPORT_WIDTH &&
               art.viewportHeight == viewport.VIEWPORT_HEIGHT;
    });
}

}  // namespace

StateLaunch::StateLaunch() {
    const Viewport& viewport = G::i();
    const LaunchArt& art = artFor(viewport);
    setName("launch");
    setScale(art.scale);
    zel::DisplayUtil::dcImport(*builtInSymbol(art.symbol), *this);
    // Art that was drawn for a larger viewport is centred, and stands on the bottom edge.
    const double dx = (viewport.VIEWPORT_WIDTH - art.viewportWidth) / 2;
    const double dy = viewport.VIEWPORT_HEIGHT - art.viewportHeight;
    for (const auto& child : children()) child->setPosition(child->x() + dx, child->y() + dy);
    // Where the menu's title starts its bob, so that it takes over without a jump.
    msgTitle->setY(msgTitle->y() - StateMainGpu::TITLE_BOB_REACH * msgTitle->height());
    barWidth = bar->width();
    bar->setWidth(0);
}

void StateLaunch::placeTitle(double y) {
    msgTitle->setY(y / scaleY());
}

void StateLaunch::setProgress(double ratio) {
    if (!std::isnan(ratio)) bar->setWidth(barWidth * std::clamp(BAR_LEAD * ratio, 0.0, 1.0));
}

}  // namespace flitwen
