/*
 * Round-trips small files through the pack writer and reads them back with the memory loader,
 * whole or one entry a call. Inputs are written under the application folder, and what the loader
 * holds is flattened into strings for comparison. Where the layout matters the bytes are spelled
 * out: a big-endian count, then path length, path and body size for each entry, then the bodies
 * back to back. The damage cases rest on that layout.
 */
#include <gmock/gmock.h>

#include "platform/host/Files.h"
#include "support/TestRun.h"
#include "zel/pack/QXPack.h"
#include "zel/pack/QXPackMemoryLoader.h"
#include "zel/pack/QXPackUsageList.h"

namespace zel {
namespace {

namespace Files = platform::Files;
using platform::Bytes;
using testing::ElementsAre;
using namespace std::string_view_literals;

class QXPackTest : public testing::Test {
protected:
    static std::string file(std::string_view path, std::string_view content) {
        Files::write(Files::applicationPath(path), platform::asBytes(content));
        return Files::applicationPath(path);
    }

    // "path=body" for each entry.
    std::vector<std::string> entries() const {
        std::vector<std::string> all;
        for (const QXPackFile& entry : loader.files) {
            all.push_back(entry.path + '=' + std::string(platform::asText(entry.bytes.value())));
        }
        return all;
    }

    // Members are built in declaration order, so the run is set up before the pack path is worked
    // out and torn down after the loader.
    test::TestRun run;
    const std::string pack = Files::applicationPath("test.qx");
    QXPackMemoryLoader loader;
};

TEST_F(QXPackTest, FolderIsPackedInNameOrderWithoutHiddenFilesOrPacks) {
    for (const auto name : {"d/b", "d/.hidden", "d/old.qx"}) file(name, "xyz");
    file("d/a", "");
    QXPack::packDir(Files::applicationPath("d"), pack);
    // The sv suffix keeps the embedded zero bytes, at which a plain C string would end. Although b
    // was written first, /d/a leads with size 0.
    EXPECT_EQ(Files::readText(pack), "\0\0\0\2\0\4/d/a\0\0\0\0\0\4/d/b\0\0\0\3xyz"sv);

    QXPack::packDir(Files::applicationPath("absent"), Files::applicationPath("absent.qx"));
    EXPECT_FALSE(Files::exists(Files::applicationPath("absent.qx")));
}

TEST_F(QXPackTest, MissingInputLeavesTheEarlierPackIntact) {
    QXPack::packFilesList({file("a", "one")}, pack);
    // The first input can be read and the second cannot, so the earlier pack survives only if it
    // is left untouched until the inputs have been read.
    EXPECT_THROW(QXPack::packFilesList({file("b", "two"), run.folder / "absent"}, pack),
                 platform::FileError);
    loader.loadFull(pack);
    EXPECT_THAT(entries(), ElementsAre("/a=one"));
}

TEST_F(QXPackTest, AllThreeHooksAreUndoneInTheOppositeOrder) {
    const auto reverse = [](Bytes& bytes) { std::ranges::reverse(bytes); };
    const auto invert = [](Bytes& bytes) {
        for (uint8_t& byte : bytes) byte ^= 0xFF;
    };
    const auto swapCase = [](Bytes& bytes, int start, int length) {
        for (int i = start; i < start + length; ++i) bytes[i] ^= 0x20;
    };
    // Each hook is its own inverse, so the same functions pack and unpack. The first covers the
    // whole pack, the second each body, the third the bytes of a path.
    QXPack::packFilesList({file("a", "one"), file("b", "two")}, pack, invert, reverse, swapCase);

    loader.loadFull(pack, invert);
    // Undoing just the outer hook makes the table readable but leaves paths and bodies altered:
    // '/' is 0x2F, and flipping 0x20 gives 0x0F, which is \017.
    EXPECT_THAT(entries(), ElementsAre("\017A=eno", "\017B=owt"));
    loader.loadFull(pack, invert, reverse, swapCase);
    EXPECT_THAT(entries(), ElementsAre("/a=one", "/b=two"));
}

TEST_F(QXPackTest, LookupsPreferTheLaterEntry) {
    QXPack::packFilesList({file("a/x.tar.gz", "1"), file("b/x.tar.gz", "2"), file("c.d/bare", "")},
                          pack);
    loader.loadFull(pack);
    EXPECT_EQ(loader.getByFileName("x.tar.gz"), &loader.files[1]);
    // The extension starts at the last dot of the file name, so x.tar.gz is cut to x.tar, while
    // the dot in the folder c.d gives bare no extension.
    EXPECT_EQ(loader.getByFileNameWithoutExt("x.tar"), &loader.files[1]);
    EXPECT_EQ(loader.get("a/x.tar.gz"), &loader.files[0]);
    EXPECT_EQ(loader.get("x.tar.gz"), nullptr);
    EXPECT_EQ(loader.files[1].extension, "gz");
    EXPECT_EQ(loader.files[2].extension, "");
    EXPECT_EQ(loader.files[2].fileNameWithoutExt, "bare");
}

TEST_F(QXPackTest, PartialReadsKeepOnlyWhatTheUsageListNames) {
    QXPack::packFilesList({file("a", "1"), file("b", "22"), file("c", "333"), file("d", "4")},
                          pack);
    QXPackUsageList saved;
    saved.list = {"/c", "/a", "/c"};
    saved.saveToFile(run.folder / "usage", true);
    saved.init().saveToFile(run.folder / "usage", false);
    QXPackUsageList usage;
    usage.loadFromFile(run.folder / "usage");
    ASSERT_THAT(usage.list, ElementsAre("/c", "/a"));

    loader.loadPartialStart(pack, &usage);
    // Four entries take four calls, named in the list or not. The fourth returns false because
    // nothing is left, and a further call stays false.
    for (const bool more : {true, true, true, false, false}) EXPECT_EQ(loader.loadPartial(), more);
    EXPECT_THAT(entries(), ElementsAre("/a=1", "/c=333"));

    loader.loadPartialFileStart(pack, &usage);
    for (const bool more : {true, true, true, false}) EXPECT_EQ(loader.loadPartialFile(), more);
    EXPECT_THAT(entries(), ElementsAre("/a=1", "/c=333"));
}

TEST_F(QXPackTest, CountsAndSizesThatTheFileCannotHoldAreTheEndOfData) {
    // The six zeros after the huge count make one complete empty entry, so that data runs out at
    // the second.
    for (const std::string_view damaged : {
             ""sv,
             "\xFF\xFF\xFF\xFF"sv,                       // negative count
             "\x7F\xFF\xFF\xFF\0\0\0\0\0\0"sv,           // huge count
             "\0\0\0\1\0\x09xyzw"sv,                     // path beyond the end
             "\0\0\0\1\0\1x\xFF\xFF\xFF\xFEwhatever"sv,  // negative size
             "\0\0\0\1\0\1x\x7F\xFF\xFF\xFFwhatever"sv,  // huge size
         }) {
        file("test.qx", damaged);
        EXPECT_THROW(loader.loadFull(pack), platform::EndOfData);
        EXPECT_THROW((loader.loadPartialFileStart(pack), loader.loadPartialFile()),
                     platform::EndOfData);
    }

    // The table promises 2 + 2 bytes but 3 follow: x is filled, y fails and stays listed with an
    // empty body.
    file("test.qx", "\0\0\0\2\0\1x\0\0\0\2\0\1y\0\0\0\2xxy"sv);
    EXPECT_THROW(loader.loadFull(pack), platform::EndOfData);
    EXPECT_THAT(entries(), ElementsAre("x=xx", "y="));
}

}  // namespace
}  // namespace zel
