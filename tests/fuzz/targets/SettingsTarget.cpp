#include <toml++/toml.h>

#include "app/AssetProfiles.h"
#include "platform/host/Files.h"
#include "platform/host/Settings.h"
#include "support/Paths.h"
#include "support/TestRun.h"
#include "targets/Target.h"
#include "zel/mediation/CountryLocator.h"
#include "zel/mediation/GeolocationServices.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;
using platform::Settings;

constexpr const char* SHIPPED = "assets/settings.toml";

// The input is a settings file given with --settings, over the shipped one. Once it is read, every
// shipped key reads as the kind it was, and the readers that build on them take what it gave.
class SettingsTarget final : public Target {
public:
    SettingsTarget() {
        Files::write(Files::applicationPath("settings.toml"),
                     Files::read(test::sourcePath(SHIPPED)));
        addKinds(toml::parse_file(test::sourcePath(SHIPPED)), "");
    }

    Inputs seeds() override {
        return {"[score_server]\nurl = 'http://127.0.0.1:1/'\nkey = \"\\u00e9\"\n"
                "[geolocation]\nhosts = ['a', 'b', 'c']\n[ciphers]\nsound_pack_key = -1\n",
                "[config_server]\nurl = 'http://127.0.0.1:1/config/'\nextra = 1979-05-27\n"
                "[geolocation]\nkey = '''\nmany\n'''\n"};
    }

    void read(std::string_view input) override {
        const std::string overrides = run.folder / "overrides.toml";
        Files::write(overrides, platform::asBytes(input));
        Settings::i() = Settings();
        try {
            Settings::i().load(overrides);
        } catch (const platform::SettingsError&) {
            return;
        }
        try {
            requireShippedKinds();
        } catch (const platform::SettingsError& error) {
            require(false, platform::concat("every shipped key keeps its kind: ", error.what()));
        }
        useSettings();
    }

private:
    enum class Kind { text, integer, texts };

    void addKinds(const toml::table& table, const std::string& prefix) {
        for (const auto& [name, node] : table) {
            const std::string key = prefix + std::string(name.str());
            if (const toml::table* inner = node.as_table()) {
                addKinds(*inner, key + '.');
            } else {
                kinds[key] = node.is_string()    ? Kind::text
                             : node.is_integer() ? Kind::integer
                                                 : Kind::texts;
            }
        }
    }

    // Settings::i() throws SettingsError for a key that is missing or of another kind.
    void requireShippedKinds() const {
        const Settings& settings = Settings::i();
        for (const auto& [key, kind] : kinds) {
            switch (kind) {
                case Kind::text: settings.text(key); break;
                case Kind::integer: settings.integer(key); break;
                case Kind::texts: settings.texts(key); break;
            }
        }
    }

    // A value that a reader cannot use is refused as the settings' own error.
    static void useSettings() {
        try {
            flitwen::makeSoundPackCipher();
            for (int service = 1; service <= zel::CountryLocator::N; ++service) {
                zel::GeolocationServices::address(service);
            }
        } catch (const platform::SettingsError&) {
        }
    }

    test::TestRun run;
    std::map<std::string, Kind> kinds;
};

}  // namespace

std::unique_ptr<Target> makeSettingsTarget() {
    return std::make_unique<SettingsTarget>();
}

}  // namespace fuzz
