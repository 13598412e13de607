/*
 * Starts up to four independent kinds of content: video, banner, full-screen and text. start
 * settles the country, from the saved one or a CountryLocator, and startKinds runs each enabled
 * kind through reuseOrFetch. That either reuses the saved document or has a MediationLoader fetch
 * one, and both ways end in the kind's own start method. The start methods save the document they
 * were given, which makes it a candidate for reuse at a later start.
 */
#include "zel/mediation/MediationMaster.h"

#include "platform/base/Random.h"
#include "zel/mediation/MediationLoader.h"

namespace zel {

using platform::Value;

namespace {

// A saved document is reused about three times out of four; otherwise it is fetched anew, so that
// a changed configuration gets through in time.
constexpr double REUSE_CHANCE = 0.75;
// The documents are parsed on the frame thread. A configuration names a handful of networks in a
// hundred bytes or so, and the text is one link.
constexpr size_t MAX_CONFIGURATION_BYTES = 8 << 10;
constexpr size_t MAX_TEXT_BYTES = 1 << 10;

}  // namespace

// One of the four documents: where it comes from and what it starts.
struct MediationMaster::Kind {
    Value saved;
    // The references point to members of the master, and the loader is filled in through its
    // reference. A Kind itself lives only as long as the call of reuseOrFetch.
    const std::string& file;
    const std::string& defaultContent;
    std::unique_ptr<MediationLoader>& loader;
    void (MediationMaster::*start)(const Value&);
    MediationLoader::Type type = MediationLoader::TYPE_JSON;
    size_t maxBytes = MAX_CONFIGURATION_BYTES;
};

MediationMaster::MediationMaster() = default;
MediationMaster::~MediationMaster() = default;

void MediationMaster::start() {
    if (useSavedCountry) return startKinds(savedCountry());

    locator = std::make_unique<CountryLocator>();
    locator->startLocating();
    // May follow startLocating, which never announces from inside the call.
    locator->onLocate.add({this, &MediationMaster::locator_onLocate});
}

void MediationMaster::locator_onLocate() {
    setSavedCountry(locator->country);
    startKinds(locator->country);
}

// Each kind draws its own chance, so one may reuse its document while another fetches. If no
// country is given, each loader that has to fetch locates one for itself.
void MediationMaster::startKinds(const std::optional<std::string>& country) {
    if (enableVideo) {
        reuseOrFetch({savedVideo(), FILE_VIDEO, FILE_VIDEO_DEFAULT_CONTENT, videoMediationLoader,
                      &MediationMaster::startVideo},
                     country);
    }
    if (enableBanner) {
        reuseOrFetch({savedBanner(), FILE_BANNER, FILE_BANNER_DEFAULT_CONTENT,
                      bannerMediationLoader, &MediationMaster::startBanner},
                     country);
    }
    if (enableFull) {
        reuseOrFetch({savedFull(), FILE_FULL, FILE_FULL_DEFAULT_CONTENT, fullMediationLoader,
                      &MediationMaster::startFull},
                     country);
    }
    if (enableText) {
        // Given no country, the loader locates one by itself.
        const std::optional<std::string> text = savedText();
        // A missing text becomes a null Value, which reuseOrFetch takes as nothing saved and
        // therefore fetches.
        reuseOrFetch({text ? Value(*text) : Value(), FILE_TEXT, FILE_TEXT_DEFAULT_CONTENT,
                      textMediationLoader, &MediationMaster::startText, MediationLoader::TYPE_TEXT,
                      MAX_TEXT_BYTES},
                     std::nullopt);
    }
}

void MediationMaster::reuseOrFetch(const Kind& kind, const std::optional<std::string>& country) {
    // Copied out of kind because the listener below runs after kind, a temporary of the caller, is
    // gone.
    const auto startKind = kind.start;
    if (!kind.saved.isNull() && platform::Random::i().chance(REUSE_CHANCE)) {
        return (this->*startKind)(kind.saved);
    }
    // The loader is kept in a member of the master because its requests outlast this call.
    kind.loader = std::make_unique<MediationLoader>(kind.maxBytes);
    kind.loader->init(URL, kind.file, "txt", kind.defaultContent, country, kind.type);
    // The loader falls back to the default content by itself, so this one listener covers a
    // fetched document and a failed fetch alike.
    kind.loader->onLoaded.add({this, [this, startKind](MediationLoader& loader) {
                                   (this->*startKind)(loader.mediationData);
                               }});
    kind.loader->startLoading();
}

void MediationMaster::startVideo(const Value& data) {
    videoMediation = std::make_unique<FullScreenMediation>();
    // The setup comes before load because adapters have to be added before the first pick. The
    // banner and full-screen kinds keep the same order.
    setupVideoMediation(*videoMediation, data);
    videoMediation->load();
    setSavedVideo(data);
}

void MediationMaster::startBanner(const Value& data) {
    bannerMediation = std::make_unique<BannerMediation>();
    setupBannerMediation(*bannerMediation, data);
    bannerMediation->load();
    setSavedBanner(data);
}

void MediationMaster::startFull(const Value& data) {
    fullMediation = std::make_unique<FullScreenMediation>();
    setupFullMediation(*fullMediation, data);
    fullMediation->load();
    setSavedFull(data);
}

void MediationMaster::startText(const Value& data) {
    const std::string text = data.asText();
    // The text kind has no waterfall to load: the text is saved and then handed straight to
    // doExtraWorkTextMediation.
    setSavedText(text);
    doExtraWorkTextMediation(text);
}

}  // namespace zel
