/*
 * Checks that strict and lenient JSON parsing agree and that printed text parses back to an equal
 * value, then sends that value through AMF3 and an ad mediation set-up. Text that both modes
 * refuse ends the read quietly.
 */
#include <optional>

#include "platform/codec/Amf3.h"
#include "platform/codec/Json.h"
#include "platform/host/Files.h"
#include "support/Paths.h"
#include "support/TestRun.h"
#include "targets/Target.h"
#include "zel/mediation/AdmobDrovakFullScreenAdapter.h"
#include "zel/mediation/FullScreenMediation.h"

namespace fuzz {
namespace {

namespace Json = platform::Json;
using platform::Value;

// Turns a refusal into an empty optional so that the two modes can be compared. Other exceptions
// pass through to the caller.
std::optional<Value> parsed(Value (*parse)(std::string_view), std::string_view text) {
    try {
        return parse(text);
    } catch (const platform::DecodeError&) {
        return std::nullopt;
    }
}

// The input is a mediation document: it is read in both modes, used, and kept as a save keeps it.
class JsonTarget final : public Target {
public:
    Inputs seeds() override {
        return {
            platform::Files::readText(test::sourcePath("assets/server/default_full.txt")),
            R"({"admob": {"p": 0x1F, "w": -2.5e3,}, /* a */ "b": [null, true, "\u00e9\n",],} // c)"};
    }

    void read(std::string_view input) override {
        const std::optional<Value> strict = parsed(Json::parse, input);
        const std::optional<Value> lenient = parsed(Json::parseLenient, input);
        // Lenient may accept more than strict, but if it refuses what strict accepts, its empty
        // result compares unequal and fails here too.
        require(!strict || strict == lenient, "standard JSON reads the same in both modes");
        if (!lenient) return;
        require(Json::parse(Json::print(*lenient)) == *lenient, "what is printed reads back");

        const Value save = Value::Dictionary{{"document", *lenient}};
        // The decoded value is dropped, so this step asks only that decoding the encoder's output
        // does not throw.
        platform::Amf3::decode(platform::Amf3::encode(save));

        zel::FullScreenMediation mediation;
        zel::AdmobDrovakFullScreenAdapter::createAndAdd(*lenient, mediation, "unit");
        mediation.load();
        mediation.next();
        run.step(1, 1);
    }

private:
    // Shared by all inputs that one target reads, whereas each read makes its own mediation.
    test::TestRun run;
};

}  // namespace

std::unique_ptr<Target> makeJsonTarget() {
    return std::make_unique<JsonTarget>();
}

}  // namespace fuzz
