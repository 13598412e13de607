/*
 * Works out which share buttons the game-over screen offers, centres them together with Rate, and
 * opens a service's composer with a picture of the screen. `layOut` asks about each service and
 * keeps the answers, which `setVisible` reuses when the row is hidden and brought back. `share`
 * asks about its service again, and takes the picture just once until `captured` is cleared from
 * outside.
 */
#include "fw/scores/ShareRow.h"

#include "app/G.h"
#include "app/Sharing.h"
#include "app/SoundPlayer.h"
#include "fw/scores/GameOverLayout.h"
#include "platform/base/Random.h"
#include "zel/SystemInfo.h"

namespace flitwen {

namespace {

using platform::SocialActions;

// The desktop test platform has no services, and shows buttons at random to try the layout.
constexpr double DESKTOP_BUTTON_CHANCE = 0.5;

}  // namespace

// The margin is measured here, between Facebook's right edge and Twitter's left, because `layOut`
// later moves both buttons.
ShareRow::ShareRow(GameOverLayout& screen)
    : g(G::i()),
      layout(screen),
      btnShareMargin(layout.btnTwitter->x() - layout.btnFacebook->x() -
                     layout.btnFacebook->width()) {
    layout.btnShareBonusCoin->setVisible(false);
}

void ShareRow::layOut() {
    btnWeiboVisible = isOffered(SocialActions::SERVICE_SINA_WEIBO);
    btnTwitterVisible = isOffered(SocialActions::SERVICE_TWITTER);
    btnFacebookVisible = isOffered(SocialActions::SERVICE_FACEBOOK);
    // Turns the three answers into visibility, which the filter below reads. Rate is shown
    // regardless, so the count is at least one.
    setVisible(true);

    std::vector<gpu::ImagePtr> shown = {layout.btnRate, layout.btnFacebook, layout.btnTwitter,
                                        layout.btnWeibo};
    std::erase_if(shown, [](const gpu::ImagePtr& button) { return !button->visible(); });
    const auto count = static_cast<double>(shown.size());
    // Facebook's width stands for each button's. Three buttons of 60 with margins of 10 take 200,
    // so in a viewport of 640 the first starts at 220.
    const double width = count * layout.btnFacebook->width() + (count - 1) * btnShareMargin;
    double x = platform::roundHalfUp(g.VIEWPORT_WIDTH / 2 - width / 2);
    for (const gpu::ImagePtr& button : shown) {
        button->setX(x);
        x += button->width() + btnShareMargin;
    }
}

void ShareRow::setVisible(bool visible) {
    layout.btnRate->setVisible(visible);
    layout.btnFacebook->setVisible(visible && btnFacebookVisible);
    layout.btnTwitter->setVisible(visible && btnTwitterVisible);
    layout.btnWeibo->setVisible(visible && btnWeiboVisible);
}

void ShareRow::share(std::string_view service, std::string_view messageType, int score) {
    // Debug builds take the picture even where the service is unavailable; the later call then
    // does nothing.
    if (g.DEBUG) captureOnce();
    Sharing& sharing = *g.sharing;
    if (!sharing.tellu->isSocialServiceAvailable(service)) return;
    SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
    captureOnce();
    sharing.tellu->displaySocialComposerView(
        service, sharing.getShareMessage(messageType, platform::concat(score)), sharing.bd.get());
}

bool ShareRow::isOffered(std::string_view service) const {
    if (zel::SystemInfo::isOS_Mac()) return platform::Random::i().chance(DESKTOP_BUTTON_CHANCE);
    return g.sharing->tellu->isSocialServiceAvailable(service);
}

void ShareRow::captureOnce() {
    if (!std::exchange(captured, true)) g.sharing->capture();
}

}  // namespace flitwen
