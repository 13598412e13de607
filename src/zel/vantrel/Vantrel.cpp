#include "zel/vantrel/Vantrel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/host/Links.h"
#include "zel/mediation/MediationLoader.h"
#include "zel/mediation/WeightedPick.h"
#include "zel/vantrel/VantrelView.h"

namespace zel {
namespace {

// Of the saved country, and of the saved document.
constexpr double REUSE_CHANCE = 0.5;
constexpr int DAY = 1;
constexpr int WEEK = 7;
// The document is parsed on the frame thread, and kept in the house-ad save. Ours lists one app
// in 300 bytes; a dozen apps with a few pictures each take a few kilobytes.
constexpr size_t MAX_DOCUMENT_BYTES = 32 << 10;
// A picture is shown fitted into the box. Four times its width and height leave room for one made
// for a larger screen; anything beyond would hold its decoded size in memory for nothing.
constexpr double MAX_PIXELS_PER_BOX_PIXEL = 16;
// Each view keeps the app's id in the save, in full, up to 60 times. Ours are store ids of a few
// dozen bytes; at this length 60 views take 15 KiB, beside the document's 32 at most.
constexpr size_t MAX_APP_ID_BYTES = 256;

bool drawReuse() {
    return platform::Random::i().chance(REUSE_CHANCE);
}

}  // namespace

Vantrel::Vantrel(std::initializer_list<std::string_view> appSaveFileNames)
    : saveFileNames(appSaveFileNames.begin(), appSaveFileNames.end()) {
    saveFileNames.emplace_back(VantrelDisk::FILE_NAME);
    imageLoader.onComplete.add({this, &Vantrel::imageLoader_onComplete});
    imageLoader.onError.add({this, [this] { onCacheFailed.dispatch(this); }});
}

Vantrel::~Vantrel() = default;

Vantrel& Vantrel::init(std::string inURL, SchemeProbe inCanOpenSchemeFunction,
                       classic::Sprite& inParent, double inTargetWidth, double inTargetHeight,
                       double inScreenWidth, double inScreenHeight, bool inUseBorder,
                       uint32_t inBorderColorARGB, int inBorderThickness,
                       uint32_t inCloseButtonFillColor, double inCloseButtonFillAlpha,
                       uint32_t inCloseButtonLineColor, double inCloseButtonLineAlpha,
                       int inCloseButtonPosition) {
    url = std::move(inURL);
    canOpenScheme = std::move(inCanOpenSchemeFunction);
    parent = &inParent;
    targetWidth = inTargetWidth;
    targetHeight = inTargetHeight;
    screenWidth = inScreenWidth;
    screenHeight = inScreenHeight;
    closeButtonPosition = inCloseButtonPosition;

    std::optional<VantrelView::Border> border;
    if (inUseBorder) border = {inBorderColorARGB, inBorderThickness};
    const VantrelView::CloseButtonLook look{{inCloseButtonFillColor, inCloseButtonFillAlpha},
                                            {inCloseButtonLineColor, inCloseButtonLineAlpha}};
    view = std::make_shared<VantrelView>(border, look);
    view->closeButton->onMouseDown.add({this, &Vantrel::closeButton_onMouseDown});
    view->picture->onMouseDown.add({this, &Vantrel::picture_onMouseDown});
    // Nothing beneath the ad hears a key while it shows.
    view->swallowsKeys = true;
    view->onKeyDown.add({this, &Vantrel::view_onKeyDown});

    disk.load();
    return *this;
}

void Vantrel::start(std::optional<std::string> country) {
    if (country) {
        if (!disk.savedCountry()) disk.setSavedCountry(*country);
    } else if (drawReuse()) {
        country = disk.savedCountry();
    }

    // An older version's save holds the document printed again, which may be far longer.
    const std::optional<std::string> saved = disk.savedData();
    if (saved && saved->size() <= MAX_DOCUMENT_BYTES && drawReuse()) return useDocument(*saved);

    loader = std::make_unique<MediationLoader>(MAX_DOCUMENT_BYTES);
    loader->init(url, "", "txt", std::nullopt, country, MediationLoader::TYPE_TEXT);
    loader->onLoaded.add({this, &Vantrel::loader_onLoaded});
    loader->startLoading();
}

void Vantrel::loader_onLoaded() {
    if (!loader->mediationData.isNull()) useDocument(loader->mediationData.asText());
}

// Kept as it came: printed again, one deeply nested or full of quotes grows many times over.
void Vantrel::useDocument(const std::string& text) {
    platform::Xml document;
    try {
        document = platform::Xml::parse(text);
    } catch (const platform::DecodeError& error) {
        platform::log("[Vantrel::useDocument] ", error.what());
        return;
    }
    data = VantrelData::createFromXML(document);
    disk.setSavedData(text);
    disk.save();
    VantrelImageLoader::removeCachedPicturesBut(data, saveFileNames);
    cache();
}

void Vantrel::cache() {
    isCached = false;
    if (disk.countGlobalTotalViewInDays(DAY) >= data.limitDay ||
        disk.countGlobalTotalViewInDays(WEEK) >= data.limitWeek) {
        return;
    }

    const VantrelAppData* app = pickApp();
    if (!app) return onCacheFailed.dispatch(this);
    const VantrelImageData* image = pickImageFromApp(*app);
    if (!image) return onCacheFailed.dispatch(nullptr);

    chosenApp = *app;
    imageLoader.load(*image, MAX_PIXELS_PER_BOX_PIXEL * targetWidth * targetHeight, saveFileNames);
}

bool Vantrel::isCandidate(const VantrelAppData& app) {
    return app.id.size() <= MAX_APP_ID_BYTES &&
           disk.countSpecificAppViewInDays(app.id, DAY) < app.limitDay &&
           disk.countSpecificAppViewInDays(app.id, WEEK) < app.limitWeek && !isInstalled(app);
}

// A probe that is not set answers false.
bool Vantrel::isInstalled(const VantrelAppData& app) const {
    return canOpenScheme(app.scheme) || std::ranges::any_of(app.schemeAlternates, canOpenScheme);
}

const VantrelAppData* Vantrel::pickApp() {
    std::vector<const VantrelAppData*> candidates;
    for (const VantrelAppData& app : data.apps) {
        if (isCandidate(app)) candidates.push_back(&app);
    }
    if (candidates.empty()) return nullptr;
    const VantrelAppData* drawn = pickByWeight(candidates);
    return drawn ? drawn : candidates.front();
}

// The one nearest to the target box in area. One without an area scores no finite number.
const VantrelImageData* Vantrel::pickImageFromApp(const VantrelAppData& app) const {
    const VantrelImageData* best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    for (const VantrelImageData& image : app.images) {
        const double area = static_cast<double>(image.w) * image.h;
        const double score = std::abs(1 - targetWidth * targetHeight / area);
        if (score < bestScore) {
            bestScore = score;
            best = &image;
        }
    }
    return best;
}

void Vantrel::imageLoader_onComplete(const platform::BitmapDataPtr& picture) {
    view->setPicture(picture);
    isCached = true;
    onCached.dispatch(*this);
}

classic::Sprite& Vantrel::show() {
    isCached = false;
    disk.addToViewedList(chosenApp.value().id);
    disk.save();

    parent->addChild(view);
    view->layOut({targetWidth, targetHeight}, {screenWidth, screenHeight});
    return *view;
}

void Vantrel::closeButton_onMouseDown(classic::MouseEvent& event) {
    event.stopImmediatePropagation();
    close();
}

void Vantrel::view_onKeyDown(int keyCode) {
    if (platform::KeyEvent{keyCode}.isBack()) close();
}

void Vantrel::close() {
    onCloseClicked.dispatch(*this);
    onClose.dispatch(*this);
    view->removeFromParent();
}

void Vantrel::picture_onMouseDown(classic::MouseEvent& event) {
    event.stopImmediatePropagation();
    onClose.dispatch(*this);
    onLeave.dispatch(*this);
    platform::Links::i().open(chosenApp->url, platform::WEB_AND_STORE_SCHEMES);
    view->removeFromParent();
}

}  // namespace zel
