/*
 * Serves the input as the version file, runs one version check to its end and requires that the
 * file was asked for once.
 */
#include "app/G.h"
#include "app/VersionChecker.h"
#include "platform/host/HttpRequest.h"
#include "servers/ServerSettings.h"
#include "support/ScriptedNetwork.h"
#include "targets/Target.h"

namespace fuzz {
namespace {

using flitwen::G;

// The input is the version file, as the configuration server serves it.
class VersionTarget final : public Target {
public:
    VersionTarget() { settings.apply(); }

    Inputs seeds() override { return {"107\n", " 106 ", "1e3", "abc"}; }

    void read(std::string_view input) override {
        network.reply("/config/flitwen_version_android.txt", std::string(input));
        // G outlives the input, so an update offered for an earlier one would still show here.
        G::i().needToUpdate = false;
        flitwen::VersionChecker checker;
        checker.startCheck();
        platform::HttpRequest::settle();
        require(network.takeRequests().size() == 1, "the file is asked for once");
        // Only this direction holds for any input: a file with digits may or may not offer an
        // update, so nothing is required of it.
        if (input.find_first_of("0123456789") == input.npos) {
            require(!G::i().needToUpdate, "a file without a digit offers no update");
        }
    }

private:
    test::TestRun run;
    test::ScriptedNetwork network;
    const test::ServerSettings settings{test::ScriptedNetwork::URL};
};

}  // namespace

std::unique_ptr<Target> makeVersionTarget() {
    return std::make_unique<VersionTarget>();
}

}  // namespace fuzz
