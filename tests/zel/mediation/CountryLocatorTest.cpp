/*
 * Tests how a CountryLocator asks its numbered services one after another, in random order, and
 * falls back to the region of the device's locale when none gives a usable answer. A scripted
 * server stands in for the services, and paths without a scripted reply yield no country. The last
 * two tests leave the locator aside and give replies straight to readCountry, which knows the
 * format of each service.
 */
#include <gmock/gmock.h>

#include "platform/host/Device.h"
#include "servers/LocalServer.h"
#include "servers/ScriptedServer.h"
#include "zel/mediation/CountryLocator.h"
#include "zel/mediation/GeolocationServices.h"

namespace {

using platform::HttpRequest;
using testing::ElementsAre;
using zel::CountryLocator;
namespace Services = zel::GeolocationServices;

class CountryLocatorTest : public testing::Test {
protected:
    CountryLocatorTest() {
        scripted.settings.apply();
        platform::Device::i().localeTag = "ko-KR";
    }

    void start(CountryLocator& pass) {
        pass.startLocating();
        // Listening after the start is early enough, since replies arrive only while the requests
        // are being settled or time is stepped.
        pass.onLocate.add([this](CountryLocator& done) { announced.push_back(done.country); });
    }

    test::TestRun run;
    test::ScriptedServer scripted;
    CountryLocator locator;
    std::vector<std::string> announced;
};

TEST_F(CountryLocatorTest, AsksEveryServiceOnceInAFreshOrderAndThenTakesTheRegion) {
    start(locator);
    ASSERT_TRUE(HttpRequest::settle());
    const std::vector<std::string> asked = scripted.takeRequests();
    EXPECT_THAT(
        asked,
        testing::UnorderedElementsAre(
            "/geo1/json", "/geo2/iplocation/v1.7/locateip?key=test&ip=local-ip&format=json",
            "/geo3/json", "/geo4/geoip", "/geo5/IpLocator.htm?GetLocation&template=json.txt",
            "/geo6/?key=test&package=WS5&format=json", "/geo7/?key=test&package=WS10&format=json",
            "/geo8/country.php", "/geo9/self", "/geo10/ip/me.json", "/geo11/json",
            "/geo12/api/locate?format=json", "/geo13/json", "/geo14/json.gp", "/geo15/host.json"));

    // A locale without a region leaves nothing to fall back on, so the second announcement is
    // empty.
    platform::Device::i().localeTag = "de";
    CountryLocator second;
    start(second);
    ASSERT_TRUE(HttpRequest::settle());
    EXPECT_NE(scripted.takeRequests(), asked);
    EXPECT_THAT(announced, ElementsAre("KR", ""));
}

TEST_F(CountryLocatorTest, StopsAtTheFirstAnswerOfTwoCharacters) {
    // An answer must have exactly two characters. "FR" with its line break has three and "F" has
    // one, while "é-" passes, because characters are counted and not its three UTF-8 bytes.
    scripted.reply("/geo8/country.php", "FR\n");
    scripted.reply("/geo3/json", R"({"countryCode":"F"})");
    scripted.reply("/geo11/json", R"({"country":"é-"})");
    // Far longer than any service's answer.
    scripted.reply("/geo1/json", R"({"country_code":"DE"})" + std::string(64 << 10, ' '));
    // The order is random, so several passes make it likely that each bad reply is met before the
    // good one.
    for (int pass = 0; pass < 5; ++pass) {
        CountryLocator another;
        start(another);
        ASSERT_TRUE(HttpRequest::settle());
        // Six more seconds pass to show that no timeout is left over to ask another service after
        // the answer.
        run.step(2, 3);
        ASSERT_TRUE(HttpRequest::settle());
        EXPECT_EQ(scripted.takeRequests().back(), "/geo11/json");
    }
    EXPECT_EQ(announced, std::vector<std::string>(5, "é-"));
}

TEST_F(CountryLocatorTest, GivesEachSilentServiceThreeSeconds) {
    scripted.setSilent(true);
    start(locator);
    // Fifteen services at three seconds each make 45, so nothing may be announced at 44.
    run.step(44, 1);
    EXPECT_THAT(announced, ElementsAre());
    run.step(1, 1);
    EXPECT_THAT(announced, ElementsAre("KR"));
}

TEST_F(CountryLocatorTest, UnderstandsEveryServiceOfTheStandInServer) {
    const test::LocalServer local;
    local.settings.apply();
    // Services are numbered from 1, so N itself is included.
    for (int service = 1; service <= CountryLocator::N; ++service) {
        std::string reply;
        HttpRequest request(CountryLocator::MAX_REPLY_BYTES);
        request.onComplete.add([&reply](std::string_view body) { reply = body; });
        request.load(Services::address(service));
        ASSERT_TRUE(HttpRequest::settle());
        EXPECT_EQ(Services::readCountry(service, reply), "US") << service;
    }
}

TEST(GeolocationServices, AnUnreadableReplyGivesNoCountry) {
    // Service 1 is read as strict JSON, so a trailing comma spoils the reply, and its country is
    // not looked for under another key. Neither reply of service 15 is wrapped in parentheses, and
    // in the last one the closing one even comes first.
    const std::pair<int, const char*> replies[] = {
        {1, "null"},
        {1, "<html>"},
        {1, R"({"country_code":"US",})"},
        {1, R"({"country":"US"})"},
        {12, R"({"location":null})"},
        {9, "0;US;"},
        {9, "1"},
        {15, R"({"host":{"address":{"country":"US"}}})"},
        {15, R"j({"host":{"address":{"country":")US("}}})j"},
    };
    for (const auto& [service, reply] : replies) {
        EXPECT_EQ(Services::readCountry(service, reply), "") << reply;
    }
}

}  // namespace
