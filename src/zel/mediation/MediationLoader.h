#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Value.h"
#include "platform/host/HttpRequest.h"
#include "zel/mediation/CountryLocator.h"
#include "zel/signal/Signal.h"

namespace zel {

// Fetches one configuration document: the version for the player's country, else the one for
// everybody, else a built-in default. One loader, one document, started once.
class MediationLoader : public virtual platform::Trackable {
public:
    enum Type { TYPE_JSON, TYPE_TEXT };

    // A longer document counts as one that could not be fetched.
    explicit MediationLoader(size_t maxDocumentBytes);

    // Without a country the loader locates it first; the empty text is a country like any other.
    MediationLoader& init(std::string inBaseURL, std::string inBaseName, std::string inExtension,
                          const std::optional<std::string>& defaultMediationData,
                          std::optional<std::string> inCountry = std::nullopt,
                          Type inType = TYPE_JSON);
    void startLoading();

    std::string baseURL;
    std::string baseName;
    std::string extension;
    Type type = TYPE_JSON;
    platform::Value defaultMediation;
    // A JSON document as a tree, all in lower case; a text document as it is; null when there is
    // neither a document nor a default.
    platform::Value mediationData;
    std::unique_ptr<CountryLocator> locator;

    // Exactly once, and never from inside `startLoading`.
    Signal<MediationLoader&> onLoaded;
    Signal<MediationLoader&> onParsingError;

private:
    platform::Value decode(std::string_view document) const;
    void loadForCountry(std::string_view code);
    void loadForEverybody();
    void finish(const platform::Value& result);

    void locator_onLocate();
    void countryRequest_onComplete(std::string_view document);
    void generalRequest_onComplete(std::string_view document);
    void generalRequest_onError();

    std::optional<std::string> country;
    platform::HttpRequest countryRequest;
    platform::HttpRequest generalRequest;
};

}  // namespace zel
