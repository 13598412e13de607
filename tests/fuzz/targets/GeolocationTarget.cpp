#include "platform/base/Text.h"
#include "platform/host/Device.h"
#include "platform/host/HttpRequest.h"
#include "servers/ServerSettings.h"
#include "support/ScriptedNetwork.h"
#include "targets/Target.h"
#include "zel/mediation/CountryLocator.h"
#include "zel/mediation/GeolocationServices.h"

namespace fuzz {
namespace {

using zel::CountryLocator;

// The input is what every geolocation service replies. A pass asks them all, in its own order,
// until one answer passes.
class GeolocationTarget final : public Target {
public:
    GeolocationTarget() { settings.apply(); }

    Inputs seeds() override {
        return {R"({"country_code": "KR"})",
                R"({"geolocation_data": {"country_code_iso3166alpha2": "US"}})",
                R"({"geobytes": {"iso2": "FR"}, "location": {"address": {"country_code": "DE"}}})",
                R"j({"host": {"address": {"country": "Korea (KR)"}}, "countryCode": "JP"})j",
                "1;KR;KOR;Korea",
                "KR"};
    }

    void read(std::string_view input) override {
        for (int service = 1; service <= CountryLocator::N; ++service) {
            const std::string address = zel::GeolocationServices::address(service);
            const std::string_view path = test::ScriptedNetwork::pathOf(address);
            network.reply(std::string(path.substr(0, path.find('?'))), std::string(input));
        }
        CountryLocator locator;
        announced = 0;
        locator.onLocate.add({this, [this](CountryLocator&) { ++announced; }});
        locator.startLocating();
        platform::HttpRequest::settle();
        require(announced == 1, "a pass announces once");
        require(platform::toUtf16(locator.country).size() == 2 ||
                    locator.country == platform::Device::i().region(),
                "the country is two characters long, or the locale's region");
        require(network.takeRequests().size() <= CountryLocator::N, "no service is asked twice");
    }

private:
    int announced = 0;
    test::TestRun run;
    test::ScriptedNetwork network;
    const test::ServerSettings settings{test::ScriptedNetwork::URL};
};

}  // namespace

std::unique_ptr<Target> makeGeolocationTarget() {
    return std::make_unique<GeolocationTarget>();
}

}  // namespace fuzz
