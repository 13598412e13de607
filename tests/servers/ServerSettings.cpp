/*
 * Writes a TOML settings file that points score, configuration and geolocation requests at the
 * given urls; apply() loads that file into the run's Settings.
 */
#include "servers/ServerSettings.h"

#include "platform/base/Text.h"
#include "platform/host/Files.h"
#include "platform/host/Settings.h"

namespace test {

using platform::concat;

ServerSettings::ServerSettings(std::string_view url, std::string_view trustFile)
    : ServerSettings(url, url, trustFile) {}

ServerSettings::ServerSettings(std::string_view scoreUrl, std::string_view url,
                               std::string_view trustFile) {
    // Single quotes make TOML literal strings, in which a backslash in a path stands for itself.
    std::string toml = concat("[network]\ntrust_file = '", trustFile, "'\n");
    toml += concat("[score_server]\nurl = '", scoreUrl, "'\nkey = '", SIGNING_KEY, "'\n");
    toml += concat("[config_server]\nurl = '", url, "config/'\n");
    toml += "[geolocation]\nkey = 'test'\nhosts = [";
    // Names geo1 to geo15, all on one server. TOML allows the comma left after the last.
    for (int service = 1; service <= 15; ++service) toml += concat("'", url, "geo", service, "',");
    toml += "]\n";
    platform::Files::write(file(), platform::asBytes(toml));
}

void ServerSettings::apply() const {
    platform::Settings::i().loadFile(file());
}

}  // namespace test
