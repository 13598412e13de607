/*
 * Follows a MediationLoader down its chain of sources: the document for the country, the one for
 * everybody, then the built-in default. Each test scripts which documents exist, and the fixture's
 * load() runs one loader to its end and returns the data it settled on. JSON comes out in lower
 * case, while text is kept as it was written.
 */
#include <gmock/gmock.h>

#include "platform/codec/Json.h"
#include "servers/ScriptedServer.h"
#include "zel/mediation/MediationLoader.h"

namespace {

using platform::Value;
using testing::ElementsAre;
using zel::MediationLoader;
using Text = std::optional<std::string>;

constexpr size_t MAX_DOCUMENT_BYTES = 64;

class MediationLoaderTest : public testing::Test {
protected:
    Value load(test::ScriptedServer& from, const Text& builtIn, const Text& country,
               MediationLoader::Type type) {
        from.settings.apply();
        // Whatever goes wrong on the way, onLoaded must fire exactly once, as the caller has no
        // other sign that the data is final.
        int loaded = 0;
        // Reset here because tests call load() in a loop and look at the count of each run.
        parsingErrors = 0;
        MediationLoader loader(MAX_DOCUMENT_BYTES);
        loader.init(from.url() + "config/", "doc", "txt", builtIn, country, type);
        loader.onLoaded.add([&loaded] { ++loaded; });
        loader.onParsingError.add([this] { ++parsingErrors; });
        loader.startLoading();
        EXPECT_TRUE(platform::HttpRequest::settle());
        EXPECT_EQ(loaded, 1);
        return loader.mediationData;
    }

    test::TestRun run;
    int parsingErrors = 0;
};

TEST_F(MediationLoaderTest, FallsBackFromTheCountryToEverybodyToTheDefault) {
    // Valid, but longer than the loader takes: as if it could not be fetched.
    const std::string oversized = "[1" + std::string(MAX_DOCUMENT_BYTES, ' ') + "]";
    // A document that is absent or too long is skipped without a parsing error; one that arrives
    // but cannot be used adds one. So "null" from both addresses gives 2, and the default, lowered
    // like the rest, is taken. With no default the data stays null. The parser puts up with a
    // comment, a trailing comma and text after the end.
    const struct {
        Text forCountry, forEverybody, builtIn;
        const char* result;
        int parsingErrors;
    } cases[] = {
        {R"({"AdMob": "ON", /* lenient */} end)", "[2]", "[3]", R"({"admob":"on"})", 0},
        {{}, "[2]", "[3]", "[2]", 0},
        {"<html>", "[2]", "[3]", "[2]", 1},
        {"null", "null", R"(["X"])", R"(["x"])", 2},
        {{}, {}, "[3]", "[3]", 0},
        {{}, "{", {}, "null", 1},
        {{}, {}, {}, "null", 0},
        {oversized, "[2]", "[3]", "[2]", 0},
        {{}, oversized, "[3]", "[3]", 0},
    };
    for (const auto& given : cases) {
        test::ScriptedServer server;
        if (given.forCountry) server.reply("/config/doc_us.txt", *given.forCountry);
        if (given.forEverybody) server.reply("/config/doc.txt", *given.forEverybody);
        const Value data = load(server, given.builtIn, "US", MediationLoader::TYPE_JSON);
        EXPECT_EQ(platform::Json::print(data), given.result);
        EXPECT_EQ(parsingErrors, given.parsingErrors) << given.result;
    }
}

TEST_F(MediationLoaderTest, TextKeepsItsCaseAndMayBeEmpty) {
    test::ScriptedServer server;
    EXPECT_EQ(load(server, "Built In", "", MediationLoader::TYPE_TEXT), Value("Built In"));
    // An empty country is still a given country: it is not located, and its document is asked for
    // as "doc_".
    EXPECT_THAT(server.takeRequests(), ElementsAre("/config/doc_.txt", "/config/doc.txt"));
    // An empty text is a valid document, so it must not fall through to the default.
    for (const char* document : {"Some Link", ""}) {
        server.reply("/config/doc_.txt", document);
        EXPECT_EQ(load(server, "Built In", "", MediationLoader::TYPE_TEXT), Value(document));
    }
}

TEST_F(MediationLoaderTest, ALocatedCountryCannotChangeThePathOrTheQuery) {
    test::ScriptedServer server;
    // With no country given the loader locates one, and any two characters pass as an answer. They
    // are percent-encoded, so that "/" becomes %2F and cannot add a path segment, nor "?" begin a
    // query.
    const std::pair<const char*, const char*> cases[] = {{"DE", "/config/doc_de.txt"},
                                                         {"/.", "/config/doc_%2F%2E.txt"},
                                                         {"?#", "/config/doc_%3F%23.txt"}};
    for (const auto& [answer, path] : cases) {
        server.reply("/geo8/country.php", answer);
        load(server, {}, {}, MediationLoader::TYPE_TEXT);
        EXPECT_THAT(server.takeRequests("/config/"), ElementsAre(path, "/config/doc.txt"));
    }
}

}  // namespace
