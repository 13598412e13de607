/*
 * Fixes the CSV dialect that CSVReader accepts, its handling of files, and the filter of
 * FileListGetter. The parser cases share a three-column header, because the header's width decides
 * where later rows end.
 */
#include <gmock/gmock.h>

#include "platform/host/Files.h"
#include "support/TestRun.h"
#include "zel/io/CSVReader.h"
#include "zel/io/FileListGetter.h"

namespace zel {
namespace {

using CSVReader::Table;
using testing::ElementsAre;
namespace Files = platform::Files;

TEST(CSVReader, ReadsItsDialect) {
    // A line break ends a row only once the row has as many fields as the header. In "A,x\ny,z" it
    // comes after two of three fields and so stays in the text, and a fourth field swallows the
    // break and the next key. A written \n becomes a line break but \t stays as it is, and a short
    // last row is dropped.
    const std::pair<std::string, Table> cases[] = {
        {"", {}},
        {"A,x,y", {{"A", "x", "y"}}},
        {"A,x,y\r\nB, ,\r\n", {{"A", "x", "y"}, {"B", " ", ""}}},
        {"A,\"x,1\",\"y\n\"\"\"\n", {{"A", "x,1", "y\n"}}},
        {"A,x\\ny,\\t", {{"A", "x\ny", "\\t"}}},
        {"A,x\ny,z\n", {{"A", "x\ny", "z"}}},
        {"A,x,y\n\nB,x,y", {{"A", "x", "y"}, {"B", "x", "y"}}},
        {"A,x,y\r\n\r\nB,x,y", {{"A", "x", "y"}, {"\r\nB", "x", "y"}}},
        {"A,x,y,z\nB,x", {{"A", "x", "y", "z\nB"}}},
        {"A,x,y\nB,x", {{"A", "x", "y"}}},
    };
    const test::LogCapture log;
    for (auto [text, rows] : cases) {
        rows.insert(rows.begin(), {"", "en", "ko"});
        EXPECT_EQ(CSVReader::CSVtoArray(",en,ko\n" + text, ','), rows) << text;
    }
    EXPECT_THAT(log.lines,
                ElementsAre("[CSVReader::CSVtoArray] row 1 (key A) has 4 fields, more than the "
                            "header's 3, and the texts from key B on are lost",
                            "[WARNING] finalData[line].length < finalData[0].length 1 3"));
}

TEST(CSVReader, ReadsAUtf8FileWithOrWithoutAByteOrderMark) {
    const test::TempFolder folder;
    const std::string path = folder / "table.csv";
    EXPECT_THROW(CSVReader::readFromFile(path, ';'), platform::FileError);
    // The byte order mark must go, or it would become part of the first header cell, expected here
    // to be empty.
    for (const char* text : {";ko\nA;한", "\uFEFF;ko\nA;한"}) {
        Files::write(path, platform::asBytes(text));
        EXPECT_THAT(CSVReader::readFromFile(path, ';'),
                    ElementsAre(ElementsAre("", "ko"), ElementsAre("A", "한")));
    }
}

TEST(FileListGetter, KeepsOnlyFilesWithTheExtension) {
    const test::TestRun run;
    // The extension matches in either case. The folder d.mp3, the file inside it and a bare "mp3"
    // are all left out.
    for (const std::string name : {"a.MP3", "b.mp3", "c.wav", "d.mp3/inner.mp3", "mp3"}) {
        Files::write(Files::applicationPath("sounds/" + name), {});
    }
    EXPECT_THAT(FileListGetter::get("sounds", {"mp3"}), ElementsAre("a.MP3", "b.mp3"));
}

}  // namespace
}  // namespace zel
