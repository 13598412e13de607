/*
 * Puts the banners of the shared AdMob instance behind the BannerAdapter interface. createAndAdd
 * gives the mediation an adapter only when the configuration ranks the network. The other methods
 * reach the extension through create, so an adapter that is never used leaves it alone. The align
 * that the mediation last wrote becomes a top or bottom position at each show.
 */
#include "zel/mediation/AdmobDrovakBannerAdapter.h"

#include <utility>

#include "zel/mediation/AdmobDrovak.h"
#include "zel/mediation/BannerMediation.h"

namespace zel {

using platform::AdMob;

void AdmobDrovakBannerAdapter::createAndAdd(const platform::Value& data, BannerMediation& mediation,
                                            int size, std::string adUnitID) {
    const std::optional<Rank> rank = findRank(data, NETWORK);
    if (!rank) return;
    mediation.addAdapater(std::make_unique<AdmobDrovakBannerAdapter>(size, std::move(adUnitID),
                                                                     rank->priority, rank->weight));
}

AdmobDrovakBannerAdapter::AdmobDrovakBannerAdapter(int inSize, std::string inAdUnitID,
                                                   double inPriority, double inWeight)
    : BannerAdapter(inPriority, inWeight), adUnitID(std::move(inAdUnitID)), size(inSize) {}

AdMob& AdmobDrovakBannerAdapter::create() {
    if (!std::exchange(created, true)) admob = &AdmobDrovak::i();
    return *admob;
}

// The base call sets shown, which BannerMediation::curShow reads so as not to show the same banner
// twice.
void AdmobDrovakBannerAdapter::show(bool animate) {
    BannerAdapter::show(animate);
    const bool top = align == BannerMediationAlign::ALIGN_TOP;
    create().showBanner(adUnitID, AdMob::SIZE_SMART_BANNER, AdMob::POSITION_CENTER,
                        top ? AdMob::POSITION_TOP : AdMob::POSITION_BOTTOM);
}

void AdmobDrovakBannerAdapter::hide(bool animate) {
    BannerAdapter::hide(animate);
    create().hideBanner();
}

// Listeners run before this returns: BannerMediation marks the adapter as loaded and may call show
// from within the dispatch.
void AdmobDrovakBannerAdapter::load() {
    create();
    onLoad.dispatch(*this);
}

double AdmobDrovakBannerAdapter::getHeight() {
    create();
    return 0;
}

}  // namespace zel
