/*
 * Tries the country's document, then the general one, then the default, and ends with onLoaded.
 * Without a given country a CountryLocator runs first, and its answer joins the same path. A
 * request that fails moves on silently, while a document that does not decode also raises
 * onParsingError. mediationData is set before onLoaded in each case, so a listener can read it at
 * once.
 */
#include "zel/mediation/MediationLoader.h"

#include "platform/base/Bytes.h"
#include "platform/base/Log.h"
#include "platform/codec/Json.h"
#include "platform/codec/PercentEncoding.h"

namespace zel {

MediationLoader::MediationLoader(size_t maxDocumentBytes)
    : countryRequest(maxDocumentBytes), generalRequest(maxDocumentBytes) {
    countryRequest.onComplete.add({this, &MediationLoader::countryRequest_onComplete});
    countryRequest.onError.add({this, &MediationLoader::loadForEverybody});
    generalRequest.onComplete.add({this, &MediationLoader::generalRequest_onComplete});
    generalRequest.onError.add({this, &MediationLoader::generalRequest_onError});
}

MediationLoader& MediationLoader::init(std::string inBaseURL, std::string inBaseName,
                                       std::string inExtension,
                                       const std::optional<std::string>& defaultMediationData,
                                       std::optional<std::string> inCountry, Type inType) {
    baseURL = std::move(inBaseURL);
    baseName = std::move(inBaseName);
    extension = std::move(inExtension);
    country = std::move(inCountry);
    type = inType;
    // decode reads type to choose between text and JSON, and baseName for its log line, so both
    // have to be set by now.
    defaultMediation = defaultMediationData ? decode(*defaultMediationData) : nullptr;
    return *this;
}

void MediationLoader::startLoading() {
    if (country) return loadForCountry(*country);
    locator = std::make_unique<CountryLocator>();
    locator->onLocate.add({this, &MediationLoader::locator_onLocate});
    locator->startLocating();
}

// Null when the document cannot be decoded.
platform::Value MediationLoader::decode(std::string_view document) const {
    if (type == TYPE_TEXT) return document;
    try {
        // The whole document is put in lower case before parsing, names and values alike, so
        // lookups need lower-case keys such as "admob".
        return platform::Json::parseLenient(platform::toLower(document));
    } catch (const platform::DecodeError& error) {
        platform::log("[MediationLoader::decode] ", baseName, ": ", error.what());
        return nullptr;
    }
}

// The code is whatever a geolocation service sent, so it must not be able to change the address.
void MediationLoader::loadForCountry(std::string_view code) {
    // Lower case comes first: "KR" with the base name "ads" and the extension "txt" asks for
    // "ads_kr.txt".
    const std::string safeCode = platform::percentEncode(platform::toLower(code));
    countryRequest.load(platform::concat(baseURL, baseName, "_", safeCode, ".", extension));
}

void MediationLoader::loadForEverybody() {
    generalRequest.load(platform::concat(baseURL, baseName, ".", extension));
}

void MediationLoader::finish(const platform::Value& result) {
    mediationData = result;
    onLoaded.dispatch(*this);
}

void MediationLoader::locator_onLocate() {
    loadForCountry(locator->country);
}

void MediationLoader::countryRequest_onComplete(std::string_view document) {
    const platform::Value decoded = decode(document);
    if (!decoded.isNull()) return finish(decoded);
    // This document is unusable but the loading goes on, so onParsingError here does not mean the
    // end: onLoaded still follows from the general request.
    loadForEverybody();
    onParsingError.dispatch(*this);
}

void MediationLoader::generalRequest_onComplete(std::string_view document) {
    const platform::Value decoded = decode(document);
    if (!decoded.isNull()) return finish(decoded);
    // Set before both signals, so that a listener of onParsingError already finds the default in
    // place.
    mediationData = defaultMediation;
    onParsingError.dispatch(*this);
    onLoaded.dispatch(*this);
}

// A general document that cannot be fetched is no parsing error, so only onLoaded is raised. The
// result is null when no default was given or it did not decode.
void MediationLoader::generalRequest_onError() {
    finish(defaultMediation);
}

}  // namespace zel
