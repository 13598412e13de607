/*
 * Writes the input where the game looks for its string table, builds a Localization from it, looks
 * up one key in three languages and lays out the joined texts. An input refused with FatalError
 * ends there; any other exception leaves read() and counts as a failure.
 */
#include <optional>

#include "app/G.h"
#include "app/Localization.h"
#include "platform/gpu/TextField.h"
#include "platform/host/Files.h"
#include "support/Paths.h"
#include "support/TestRun.h"
#include "targets/Target.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;

// The input is the string table, whose texts are then looked up and laid out.
class StringTableTarget final : public Target {
public:
    Inputs seeds() override {
        return {Files::readText(test::sourcePath("assets/localization.csv")),
                ",en,ko\r\n#,,\r\nEnterName,\"a, b\\nc\",\r\n"};
    }

    void read(std::string_view input) override {
        Files::write(flitwen::G::path("localization.csv"), platform::asBytes(input));
        std::optional<flitwen::Localization> table;
        try {
            table.emplace();
        } catch (const platform::FatalError&) {
            return;
        }
        std::string texts;
        // In the short seed the ko cell of EnterName is empty and there is no fr column, yet both
        // lookups must give a text.
        for (const char* language : {"en", "ko", "fr"}) {
            const std::string text = table->get("EnterName", language);
            require(!text.empty(), "every key has a text");
            texts += text;
        }
        gpu::TextField(100, 40, texts).redraw();
    }

private:
    test::TestRun run;
};

}  // namespace

std::unique_ptr<Target> makeStringTableTarget() {
    return std::make_unique<StringTableTarget>();
}

}  // namespace fuzz
