/*
 * Describes the services in one table that serves both asking and reading. address joins a host
 * from the settings with the row's request, and readCountry applies the parser that the row's
 * Reply names. Service n has index n - 1 in the table and in the list of hosts, so the two must
 * keep the same order. A reply that a parser cannot read gives an empty text, which makes
 * CountryLocator ask the next service.
 */
#include "zel/mediation/GeolocationServices.h"

#include <array>

#include "platform/base/Bytes.h"
#include "platform/codec/Json.h"
#include "platform/host/Settings.h"
#include "zel/mediation/CountryLocator.h"
#include "zel/utils/StringUtil.h"

namespace zel::GeolocationServices {

namespace {

enum class Reply {
    json,           // the member holds the code
    jsonBracketed,  // the member holds "Korea (KR)"
    text,           // "KR"
    statusText,     // "1;KR;..."
};

struct Service {
    const char* request;  // {0} is the access key
    Reply reply;
    const char* member = "";  // nested members are joined by "."
};

// The size is fixed by CountryLocator::N, so change the two together: a row too few still compiles
// and leaves a null request.
constexpr std::array<Service, CountryLocator::N> SERVICES{{
    {"/json", Reply::json, "country_code"},
    {"/iplocation/v1.7/locateip?key={0}&ip=local-ip&format=json", Reply::json,
     "geolocation_data.country_code_iso3166alpha2"},
    {"/json", Reply::json, "countryCode"},
    {"/geoip", Reply::json, "country_code"},
    {"/IpLocator.htm?GetLocation&template=json.txt", Reply::json, "geobytes.iso2"},
    {"/?key={0}&package=WS5&format=json", Reply::json, "country_code"},
    {"/?key={0}&package=WS10&format=json", Reply::json, "country_code"},
    {"/country.php", Reply::text},
    {"/self", Reply::statusText},
    {"/ip/me.json", Reply::json, "country_code"},
    {"/json", Reply::json, "country"},
    {"/api/locate?format=json", Reply::json, "location.address.country_code"},
    {"/json", Reply::json, "country_code"},
    {"/json.gp", Reply::json, "geoplugin_countryCode"},
    {"/host.json", Reply::jsonBracketed, "host.address.country"},
}};

std::string readMember(std::string_view json, std::string_view member) {
    try {
        const platform::Value document = platform::Json::parse(json);
        const platform::Value* value = &document;
        // Descends one level for each name: "host.address.country" goes through host and address
        // to country. The pointer refers into document, which has to live until asText has run.
        for (const std::string& name : platform::split(member, '.')) value = &(*value)[name];
        return value->asText();
    } catch (const platform::DecodeError&) {
        return "";
    }
}

// In "Korea (KR)" the brackets are at 6 and 9, so two characters from 7 are taken: "KR". With no
// opening bracket, open is npos, which is greater than any close, and the result is empty.
std::string betweenBrackets(const std::string& text) {
    const size_t open = text.find('(');
    const size_t close = text.find(')');
    if (close == std::string::npos || open > close) return "";
    return text.substr(open + 1, close - open - 1);
}

std::string afterStatus(std::string_view reply) {
    const std::u16string units = platform::toUtf16(reply);
    // The length check keeps substr(2, 2) from throwing on a shorter reply. "1;KR;" gives "KR", a
    // bare "1;" gives an empty text, and any status other than 1 is refused.
    if (units.size() < 2 || units[0] != u'1') return "";
    return platform::toUtf8(units.substr(2, 2));
}

}  // namespace

std::string address(int service) {
    const platform::Settings& settings = platform::Settings::i();
    const platform::Settings::Texts& hosts = settings.texts("geolocation.hosts");
    // Checked before any host is looked up, so a short list fails at the first service asked,
    // whichever number was drawn. Further hosts are accepted and not used.
    if (hosts.size() < SERVICES.size()) {
        throw platform::SettingsError("The setting geolocation.hosts must name fifteen hosts.");
    }
    const auto index = static_cast<size_t>(service - 1);
    return hosts.at(index) +
           StringUtil::simplace(SERVICES.at(index).request, settings.text("geolocation.key"));
}

std::string readCountry(int service, std::string_view reply) {
    // Numbers outside the table make at throw. That includes 0, the locator's locale step, which
    // next handles before it asks for an address.
    const Service& asked = SERVICES.at(static_cast<size_t>(service - 1));
    switch (asked.reply) {
        case Reply::json: return readMember(reply, asked.member);
        case Reply::jsonBracketed: return betweenBrackets(readMember(reply, asked.member));
        // Passed on whole; CountryLocator::tryComplete checks the length.
        case Reply::text: return std::string(reply);
        case Reply::statusText: return afterStatus(reply);
    }
    return "";
}

}  // namespace zel::GeolocationServices
