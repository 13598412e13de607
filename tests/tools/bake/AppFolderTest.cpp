/*
 * Bakes a copy of the real assets and compares everything the bake leaves on disk, as a map from
 * file to content hash. One test shows that the result follows from the sources, whatever earlier
 * bakes left behind. The other breaks one source at a time, and expects an error that names it and
 * an output that has not changed. The copy lies in the run's folder and the output in another, so
 * neither disturbs the other.
 */
#include <gmock/gmock.h>

#include "bake/pack/AppFolder.h"
#include "platform/host/Files.h"
#include "support/Paths.h"
#include "support/TestRun.h"

namespace {

namespace fs = std::filesystem;
namespace Files = platform::Files;
using testing::HasSubstr;

// The real sources, less the screens and the music, which take most of a bake's time.
class AppFolder : public testing::Test {
protected:
    // The removed screens are replaced by one small layout that still has a picture and bitmap
    // text, and the theme by the short button sound. The rest of the bake then has its usual
    // inputs to work on.
    AppFolder() {
        fs::copy(test::sourcePath("assets"), assets, fs::copy_options::recursive);
        Files::remove(assets / "layouts/screens");
        write("layouts/screens/Notice.toml",
              "member = [{ picture = 'title' },"
              " { text = '42', font = 'Flitwen Pixel', bitmap = true, size = [90, 20] }]");
        write("sounds/flitwen_theme.toml", Files::readText(assets / "sounds/btn.toml"));
    }

    void write(std::string_view file, std::string_view text) const {
        Files::write(assets / file, platform::asBytes(text));
    }

    // Every file beside and below the application folder, so that litter shows too.
    std::map<fs::path, size_t> fingerprints() const {
        // Keyed by full path, so a file that was added, removed or changed makes two maps differ.
        // Times and empty folders do not count.
        std::map<fs::path, size_t> files;
        for (const auto& entry : fs::recursive_directory_iterator(output.path())) {
            if (!entry.is_regular_file()) continue;
            files[entry.path()] = std::hash<std::string>()(Files::readText(entry.path()));
        }
        return files;
    }

    // Members are made in this order: `assets` and `app` are built from the two folders above
    // them.
    test::TestRun run;
    test::TempFolder output;
    const fs::path assets = run.folder / "assets";
    const fs::path app = output / "app";
};

TEST_F(AppFolder, TheResultDependsOnTheSourcesAlone) {
    bake::bakeAppFolder(assets, app);
    const auto first = fingerprints();

    write("layouts/screens/Extra.toml", "member = [{ picture = 'ghost' }]");
    write("art/standin_extra.png", Files::readText(assets / "art/world/icon.png"));
    bake::bakeAppFolder(assets, app);
    // Shows that the added sources reach the output; without it, the last comparison could pass
    // for a bake that ignores them.
    EXPECT_NE(fingerprints(), first);

    Files::remove(assets / "layouts/screens/Extra.toml");
    Files::remove(assets / "art/standin_extra.png");
    // A broken file in the staging folder, as a bake that stopped halfway would leave. It must
    // neither survive nor get into the packs.
    Files::write(output / "app.staging/symbols/320x480/Crashed.xml", platform::asBytes("<Symbol"));
    bake::bakeAppFolder(assets, app);
    EXPECT_EQ(fingerprints(), first);
}

// `content` takes the place of the file for one bake, and `reason` is a part of the message
// expected.
struct BadSource {
    std::string file;
    std::optional<std::string> content;  // none: the file is missing
    std::string reason;
};

BadSource badMember(const std::string& keys, const std::string& reason) {
    return {"layouts/screens/Bad.toml", "\nmember = [{ " + keys + " }]", reason};
}

BadSource badVoice(const std::string& keys, const std::string& reason) {
    return {"sounds/flap.toml", "peak = 0\nbar = 1\nvoice.a = { " + keys + " }", reason};
}

TEST_F(AppFolder, ABadSourceIsNamedAndLeavesTheLastPacksWhole) {
    // Ends with a comma, so that each case can append its font.
    const std::string text = "text = 'a', size = [9, 9], ";
    const BadSource cases[] = {
        badMember("picture = 'dodo'", ":2: picture: there is no picture \"dodo.png\""),
        badMember(text + "font = 'Gothic'", "there is no font \"Gothic\""),
        badMember(text + "font = 'Flitwen Pixel', font_size = 13", "multiple of 12"),
        badMember("text = 'é', size = [9, 9], font = 'Flitwen Pixel', bitmap = true", "alphabet"),
        badMember("picture = 'title', ancor = 1", "ancor: is not a known key"),
        badMember("picture = 'title', at = [1]", "at: must be a list of 2"),
        badMember("picture = 'title', anchor = ['top', 'left']", "must be one of: left,"),
        badMember("picture = 'title', fill = '#000000'", "exactly one of"),
        badMember("fill = '#12345g', size = [9, 9]", "must be a colour"),
        badMember("fill = '#123456'", "\"size\" is missing"),
        badMember("panel = 'ghost', size = [99, 99], border = [20, 1, 20, 1]", "leave a middle"),
        badMember("name = 'a', picture = 'title' }, { name = 'a', picture = 'title'", "is taken"),
        badMember("picture = 'title', enlarge = 1000000000", "enlarge: cannot make a picture"),
        badMember("picture = 'More_twitter', size = [272, 80]", "size: is the bake's to choose"),
        badMember("panel = 'ghost', size = [9, 9e9], border = [1, 1, 1, 1]", "size: cannot make"),
        badMember("picture = ", ":2: "),
        badVoice("wave = 'sine', notes = 'C4 H4'", "\"H4\" is not a note"),
        badVoice("wave = 'sine', notes = 'C4 | C4'", "2 bars do not fill"),
        {"sounds/flap.toml", "peak = 0\nbar = 1e9", ":2: bar: makes the sound too long"},
        {"sounds/flap.toml", std::nullopt, "missing"},
        {"layouts/screens/Bird_Love.toml", "member = [{ picture = 'title' }]", "another layout"},
        {"art/world/title.png", "not a picture", "not a readable picture"},
        {"art/font/flitwen_pixel.png", std::nullopt, "glyph sheet"},
        {"settings.toml", "[ciphers", ":1"},
        {"localization.csv", std::nullopt, "No such file"},
        {"localization.csv", ",de\nYes,Ja", "no English"},
        {"localization.csv", ",en,de\nYes,Yes\nNo,No,Nein", ":2: needs 3 fields"},
        {"localization.csv", ",en\r\nNo,\"No\r\n", ":2: needs 2 fields"},
        {"localization.csv", ",en\n#,\n#,\nNo,No\nNo,Nay\n", ":5: the key \"No\" is taken"},
    };
    bake::bakeAppFolder(assets, app);
    // Taken after a successful bake, so that a failed one has something to spoil.
    const auto good = fingerprints();

    for (const auto& [file, content, reason] : cases) {
        SCOPED_TRACE(content.value_or(file));
        // Outside `assets`, so that the bake does not find the file that was set aside.
        const fs::path setAside = run.folder / "original";
        // Some cases add a file that the assets do not have, and then there is nothing to set
        // aside.
        if (fs::exists(assets / file)) fs::rename(assets / file, setAside);
        if (content) write(file, *content);

        // The message must hold both the file's name and the reason, whatever the type of the
        // exception.
        EXPECT_THAT([&] { bake::bakeAppFolder(assets, app); },
                    testing::ThrowsMessage<std::exception>(
                        AllOf(HasSubstr(fs::path(file).filename()), HasSubstr(reason))));
        // Ends the test at once, since later cases would be compared with an output that is
        // already spoiled.
        ASSERT_EQ(fingerprints(), good);

        Files::remove(assets / file);
        // Puts the source back, so that the next case again has a single fault.
        if (fs::exists(setAside)) fs::rename(setAside, assets / file);
    }
}

}  // namespace
