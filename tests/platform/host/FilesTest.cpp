/*
 * Checks the host's file calls on real files in a folder of the run: what they write, list,
 * replace and append, and what they throw. The fixture's run is declared ahead of path because
 * members are built in that order. Writes are made to fail through /dev/full, a device that opens
 * normally but reports a full disk on writing.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/host/Files.h"
#include "support/TestRun.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct FilesTest : testing::Test {
    test::TestRun run;
    const std::string path = Files::storagePath("save");
};

TEST_F(FilesTest, WritesListsReadsAndRemoves) {
    const Bytes large(200'000, 7);
    for (const char* name : {"new/b", "new/a/deep", "new/B"}) {
        Files::write(Files::documentsPath(name), large);
    }
    const std::string folder = run.folder / "documents/new";
    // Names come back in byte order, where B (0x42) sorts before a (0x61), and deep is not listed
    // because it lies one folder further down.
    EXPECT_THAT(Files::list(folder), ElementsAre("B", "a", "b"));
    EXPECT_EQ(Files::read(folder + "/a/deep"), large);
    EXPECT_TRUE(Files::isFolder(folder) && !Files::isFile(folder));
    Files::remove(folder);
    EXPECT_FALSE(Files::exists(folder));
}

TEST_F(FilesTest, FailuresNameTheFile) {
    const auto throwsNamingIt = ThrowsMessage<FileError>(HasSubstr(path));
    EXPECT_THAT([&] { Files::read(path); }, throwsNamingIt);
    EXPECT_THAT([&] { Files::list(path); }, throwsNamingIt);
    Files::createFolder(path);
    EXPECT_THAT([&] { Files::read(path); }, throwsNamingIt);
    EXPECT_THAT([&] { Files::replace(path, asBytes("x")); }, throwsNamingIt);
    EXPECT_THROW(Files::write("/dev/full", asBytes("x")), FileError);
}

TEST_F(FilesTest, ReplaceGoesThroughATemporaryFileAndKeepsTheOldOneOnFailure) {
    Files::write(path + "tmp", asBytes("left by a crash"));
    Files::replace(path, asBytes("old"));
    EXPECT_THAT(Files::list(run.folder / "storage"), ElementsAre("save"));

    // The link sends the temporary file's bytes to a full device, so the write fails before the
    // swap: save keeps its text, and the link is gone again.
    std::filesystem::create_symlink("/dev/full", path + "tmp");
    EXPECT_THROW(Files::replace(path, asBytes("on a full disk")), FileError);
    EXPECT_THAT(Files::list(run.folder / "storage"), ElementsAre("save"));
    EXPECT_EQ(Files::readText(path), "old");

    // A folder with contents at the temporary name blocks the replacement and must not be deleted
    // to make way.
    Files::createFolder(path + "tmp/not ours");
    EXPECT_THROW(Files::replace(path, asBytes("new")), FileError);
    EXPECT_EQ(Files::readText(path), "old");
    EXPECT_TRUE(Files::isFolder(path + "tmp/not ours"));
}

TEST_F(FilesTest, AppendedBytesReachTheFileWhileItIsOpen) {
    // Opening a writer empties the file, hence ab and not earlierab.
    Files::write(path, asBytes("earlier"));
    FileWriter writer(path);
    writer.append(asBytes("a"));
    writer.append(asBytes("b"));
    EXPECT_EQ(Files::readText(path), "ab");
}

}  // namespace
}  // namespace platform
