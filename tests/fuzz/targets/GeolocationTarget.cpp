/*
 * Runs the search for the player's country and the loading of the share link that depends on it,
 * with the input as the reply of every geolocation service. The replies are scripted before the
 * loader starts, and settle() then lets all the requests finish. The counters and the list of
 * requests show whether the pass ended once and which addresses it asked for.
 */
#include "platform/base/Text.h"
#include "platform/host/Device.h"
#include "platform/host/HttpRequest.h"
#include "servers/ServerSettings.h"
#include "support/ScriptedNetwork.h"
#include "targets/Target.h"
#include "zel/mediation/CountryLocator.h"
#include "zel/mediation/GeolocationServices.h"
#include "zel/mediation/MediationLoader.h"

namespace fuzz {
namespace {

using zel::CountryLocator;

constexpr size_t MAX_LINK_BYTES = 1 << 10;
constexpr const char* LINK = "flitwen_share_url";
// Has to match the folder and the name that read() gives to the loader, as the country's code is
// looked for right behind it.
constexpr std::string_view LINK_PATH = "/config/flitwen_share_url_";

// The input is what every geolocation service replies. As for the share link, a pass asks them all,
// in its own order, until one answer passes, and the country then names the link's first file.
class GeolocationTarget final : public Target {
public:
    GeolocationTarget() { settings.apply(); }

    Inputs seeds() override {
        // Each seed has the country in another form: at the top, nested, in brackets after a name,
        // between semicolons or bare. The fourth needs the delimiter j, because its text contains
        // )", which would end a plain raw string.
        return {R"({"country_code": "KR"})",
                R"({"geolocation_data": {"country_code_iso3166alpha2": "US"}})",
                R"({"geobytes": {"iso2": "FR"}, "location": {"address": {"country_code": "DE"}}})",
                R"j({"host": {"address": {"country": "Korea (KR)"}}, "countryCode": "JP"})j",
                "1;KR;KOR;Korea",
                "KR"};
    }

    void read(std::string_view input) override {
        // The services are numbered from 1 to N, both included.
        for (int service = 1; service <= CountryLocator::N; ++service) {
            const std::string address = zel::GeolocationServices::address(service);
            const std::string_view path = test::ScriptedNetwork::pathOf(address);
            // The reply is filed under the path alone; an address without a query is taken whole.
            network.reply(std::string(path.substr(0, path.find('?'))), std::string(input));
        }
        zel::MediationLoader loader(MAX_LINK_BYTES);
        loader.init(test::ScriptedNetwork::URL + std::string("config/"), LINK, "txt", "link",
                    std::nullopt, zel::MediationLoader::TYPE_TEXT);
        // The counters are members, so they still hold the previous input's counts.
        announced = loaded = 0;
        loader.onLoaded.add({this, [this](zel::MediationLoader&) { ++loaded; }});
        loader.startLoading();
        loader.locator->onLocate.add({this, [this](CountryLocator&) { ++announced; }});
        platform::HttpRequest::settle();

        const std::string& country = loader.locator->country;
        require(announced == 1 && loaded == 1, "a pass announces once, and the link loads once");
        // Counted in UTF-16 units: "KR" passes and "KOR" does not, but two characters outside
        // ASCII do. That is why the address is checked as well.
        require(platform::toUtf16(country).size() == 2 || country == platform::Device::i().region(),
                "the country is two characters long, or the locale's region");
        const std::vector<std::string> asked = network.takeRequests();
        // The two beyond N are the link's files, the country's and then the general one.
        require(asked.size() <= CountryLocator::N + 2, "no service is asked twice");
        // With fewer than two requests the index wraps round to a huge one, and at() throws.
        const std::string& forCountry = asked.at(asked.size() - 2);
        // A country such as "/x" or "?x" must be escaped, or it would lead to another path or
        // start a query.
        require(forCountry.starts_with(LINK_PATH) &&
                    forCountry.find_first_of("/?#", LINK_PATH.size()) == std::string::npos,
                "the country cannot change the link's address");
    }

private:
    int announced = 0;
    int loaded = 0;
    test::TestRun run;
    test::ScriptedNetwork network;
    // Sends the game's requests to the scripted network once the constructor has applied it.
    const test::ServerSettings settings{test::ScriptedNetwork::URL};
};

}  // namespace

std::unique_ptr<Target> makeGeolocationTarget() {
    return std::make_unique<GeolocationTarget>();
}

}  // namespace fuzz
