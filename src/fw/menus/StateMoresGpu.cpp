/*
 * Builds a sliding list of link rows from the pictures of one imported symbol, and sends a tap on
 * a row to an app or a web page. The constructor measures the sample rows, moves each link's
 * picture into a row of its own, stacks the rows and hands them to the slide behaviour. A tap
 * comes back through onClick, which matches the row and starts follow or promote with that link's
 * constants. The choice between app and web is made anew at each tap.
 */
#include "fw/menus/StateMoresGpu.h"

#include <algorithm>
#include <cmath>

#include "app/G.h"
#include "app/SoundPlayer.h"
#include "fw/menus/StateMainGpu.h"
#include "platform/host/Links.h"
#include "platform/host/Settings.h"
#include "zel/gpu/display/GpuGameImage.h"
#include "zel/gpu/display/GpuInteractiveLayer.h"
#include "zel/gpu/display/util/GpuDisplayUtil.h"
#include "zel/gpu/pack/GpuPackManager.h"
#include "zel/wrappers/StoreKitWrapperBase.h"

namespace flitwen {
namespace {

// The app's address is its prefix and a setting; the web's is a setting.
struct Link {
    std::string_view appPrefix;
    std::string_view appKey;
    std::string_view webKey;
    // Analytics events; empty for none.
    std::string_view toAppEvent;
    std::string_view toWebEvent;
};

constexpr Link QUENDRA{"market://details?id=", "more_games.quendra_package_id",
                       "more_games.quendra_page", "", ""};
constexpr Link LIKE_US{"fb://profile/", "more_games.facebook_page_id", "more_games.facebook_page",
                       "btnFacebook_onClick_toApp", "btnFacebook_onClick_toWeb"};
constexpr Link FOLLOW_US{"twitter://user?screen_name=", "more_games.twitter_account",
                         "more_games.twitter_page", "btnTwitter_onClick_toApp",
                         "btnTwitter_onClick_toWeb"};

// Asks once whether the device can open the app's address, and lets that answer choose both the
// event and the address, so that the log agrees with the way taken. An empty event, as in QUENDRA,
// is not logged.
void follow(const Link& link) {
    const platform::Settings& settings = platform::Settings::i();
    const std::string inApp = std::string(link.appPrefix) + settings.text(link.appKey);
    const bool hasApp = platform::Links::i().canOpen(inApp);
    const std::string_view event = hasApp ? link.toAppEvent : link.toWebEvent;
    if (!event.empty()) G::i().flurryLogEvent(event);
    if (hasApp) {
        const std::string_view appScheme[] = {link.appPrefix.substr(0, link.appPrefix.find(':'))};
        platform::Links::i().open(inApp, appScheme);
    } else {
        platform::Links::i().open(settings.text(link.webKey));
    }
}

// The keys of a product's three settings, and its analytics events.
struct Product {
    std::string_view appLinkKey;
    std::string_view storeIdKey;
    std::string_view webKey;
    std::string_view toStoreEvent;
    std::string_view toWebEvent;
    // The only scheme that its app's link may have.
    std::string_view appScheme;
};

constexpr Product PALVOR{"more_games.palvor_app_link", "more_games.palvor_store_id",
                         "more_games.palvor_page",     "btnPalvor_onMouseDown_productView",
                         "btnPalvor_onMouseDown_url",  "palvor"};
constexpr Product MIRREL{"more_games.mirrel_app_link", "more_games.mirrel_store_id",
                         "more_games.mirrel_page",     "btnMirrel_onMouseDown_productView",
                         "btnMirrel_onMouseDown_url",  "mirrel"};

// Tries the app's own link, then the store's product view, then the web page. The two fallbacks
// log an event; opening the app logs none.
void promote(const Product& product) {
    G& g = G::i();
    const platform::Settings& settings = platform::Settings::i();
    const std::string& app = settings.text(product.appLinkKey);
    if (platform::Links::i().canOpen(app)) {
        platform::Links::i().open(app, {&product.appScheme, 1});
    } else if (g.storeKit->isProductViewAvailable()) {
        g.flurryLogEvent(product.toStoreEvent);
        g.storeKit->displayProductView(settings.text(product.storeIdKey));
    } else {
        g.flurryLogEvent(product.toWebEvent);
        platform::Links::i().open(settings.text(product.webKey));
    }
}

// The export stores these pictures at a share of their boxes, drawn for the profile's scale. Shown
// at that size they have one pixel to a device pixel, so that their smoothing has nothing to blend;
// stretched back over their boxes they would blur.
void showAsStored(gpu::Image& art, double magnification) {
    art.setWidth(art.texture()->width() * magnification);
    art.setHeight(art.texture()->height() * magnification);
}

}  // namespace

StateMoresGpu::StateMoresGpu() {
    g.pm->importSymbol(*this, "StateMores", {"layerHolder"});
    wireHitArea(*btnBackHitArea, {this, &StateMoresGpu::handleBack});
    // These leave the screen, but the members still hold them: back1a and back1b are measured
    // below, and mores_quendra goes into its row.
    zel::GpuDisplayUtil::dcRemoveChildren(*this, {back1a, back1b, mores_quendra, mores_palvor});

    const platform::Rect window{0, 0, layerHolder->initialWidth, layerHolder->initialHeight};
    layerHolder->clipRect = window;
    layer = layerHolder->emplaceChild<gpu::Sprite>();
    layer->setName("layer");
    // The touch layer is a sibling of layerHolder, not its child, so it needs the holder's
    // position as well as its size, and it goes in directly above it.
    const auto layerInteractive = std::make_shared<zel::GpuInteractiveLayer>(
        window.width, window.height, layerHolder->x(), layerHolder->y());
    layerInteractive->setName("layerInteractive");
    addChildAt(layerInteractive, getChildIndex(*layerHolder) + 1);

    // The pictures get their final size before addRow, which reckons the row's height and the
    // centring from it.
    for (gpu::Image* art : {mores_quendra.get(), mores_facebook.get(), mores_twitter.get()}) {
        showAsStored(*art, g.pm->magnification);
    }
    // This picture has no member, so it is looked up by name. If it is absent or not an image, the
    // cast gives null and it is skipped.
    if (const auto mirrel = std::dynamic_pointer_cast<gpu::Image>(getChildByName("mores_mirrel"))) {
        showAsStored(*mirrel, g.pm->magnification);
    }
    // Both are read before the first addRow, which moves mores_quendra and so changes its y.
    backBd = back1a->texture();
    itemMarginY = mores_quendra->y() - back1a->y();
    btnQuendra = addRow("btnQuendra", mores_quendra);
    btnLikeUs = addRow("btnLikeUs", mores_facebook);
    btnFollowUs = addRow("btnFollowUs", mores_twitter);
    stackRows();

    // The holder's top margin is kept at the bottom too. The rows must be stacked by now, since
    // the list's height sets this limit: in a room of 400, a list of 600 gives -200 and one of 300
    // gives 0.
    const double room = g.VIEWPORT_HEIGHT - 2 * layerHolder->y();
    slide.init(layerInteractive, items, layer, 1, std::min(0.0, room - layer->height()), 0,
               {this, &StateMoresGpu::onClick}, nullptr);
}

// Takes the picture over into a new row with the same margin above and below it. Rows are appended
// to items, so the order of the calls is the order on the screen.
gpu::SpritePtr StateMoresGpu::addRow(std::string_view rowName, const gpu::ImagePtr& art) {
    const auto row = layer->emplaceChild<gpu::Sprite>();
    row->setName(rowName);
    const auto back = row->emplaceChild<zel::GpuGameImage>(backBd, g.DEFAULT_SMOOTHING);
    back->setWidth(back1a->width());
    back->setHeight(art->height() + 2 * itemMarginY);
    row->addChild(art);
    // Rounded down to a whole unit: a picture 121 wide on a back of 300 stands at 89, not 89.5.
    art->setPosition(std::floor((back->width() - art->width()) / 2), itemMarginY);
    items.push_back(row);
    return row;
}

void StateMoresGpu::stackRows() {
    // The space between the two samples. With tops at 10 and 70 and a height of 50 it is 10, so
    // that rows 60 high start at 0, 70 and 140.
    const double gap = back1b->y() - back1a->y() - back1a->height();
    double top = 0;
    for (const gpu::DisplayObjectPtr& row : items) {
        row->setPosition(back1a->x(), top);
        top += row->height() + gap;
    }
}

void StateMoresGpu::show() {
    enter();
    slide.addEventListeners();
    setListeningToKeys(true);
}

void StateMoresGpu::hide() {
    slide.removeEventListeners();
    leave();
}

void StateMoresGpu::btnPalvor_onMouseDown() {
    promote(PALVOR);
}

void StateMoresGpu::btnMirrel_onMouseDown() {
    promote(MIRREL);
}

void StateMoresGpu::onKeyDown(platform::KeyEvent& event) {
    if (event.isBack()) handleBack();
}

void StateMoresGpu::handleBack() {
    hide();
    g.stateMainGpu->show();
    SoundPlayer::i().play(SoundPlayer::SOUND_MENU_TRANSITION);
}

// Rows are told apart by address, so a new link needs its addRow result kept in a member and a
// line here.
void StateMoresGpu::onClick(const zel::GpuSlideSelectBehavior::Tap& tap) {
    if (tap.item == btnQuendra.get()) follow(QUENDRA);
    if (tap.item == btnLikeUs.get()) follow(LIKE_US);
    if (tap.item == btnFollowUs.get()) follow(FOLLOW_US);
    if (tap.item == btnPalvor.get()) btnPalvor_onMouseDown();
    if (tap.item == btnMirrel.get()) btnMirrel_onMouseDown();
}

}  // namespace flitwen
