/*
 * Pins down the bytes a DiskDict leaves on disk and how it copes when reading or writing fails.
 * The fixture ties one cipher and one hash to the file at `path`, and `sealed` builds the same
 * layout by hand, so that tests can compare whole files or plant damaged ones. Assigning `dict`
 * directly changes the content without marking it dirty, while set() and clear() make a save due.
 */
#include <gtest/gtest.h>

#include "platform/codec/Amf3.h"
#include "platform/host/Files.h"
#include "support/TestRun.h"
#include "zel/crypto/CryptoByteArrayXOR.h"
#include "zel/crypto/HashByteArrayDjb2.h"
#include "zel/io/DiskDict.h"

namespace zel {
namespace {

using platform::Bytes;
using platform::Value;
namespace Files = platform::Files;

struct DiskDictTest : testing::Test {
    DiskDictTest() { cipher.initKeyByString("key"); }

    // A file with the right hash and cipher around any body.
    Bytes sealed(Bytes body) const {
        // The hash covers the plain body, so it has to be taken before encrypt changes `body` in
        // place. The file is four hash bytes and then the enciphered body.
        Bytes file;
        platform::ByteWriter writer(file);
        writer.writeI32(HashByteArrayDjb2::hash(body));
        cipher.encrypt(body);
        writer.writeBytes(body);
        return file;
    }

    test::TestRun run;
    test::LogCapture log;
    CryptoByteArrayXOR cipher;
    const std::string path = DiskDict::buildPathToApplicationStorage("game.sav");
    const Value::Dictionary content{{"coins", 5}, {"name", "wren"}, {"none", nullptr}};
    DiskDict disk{path,
                  {&cipher, &CryptoByteArray::encrypt},
                  {&cipher, &CryptoByteArray::decrypt},
                  &HashByteArrayDjb2::hash};
};

TEST_F(DiskDictTest, WritesTheHashOfThePlainBodyAndThenTheEncipheredBody) {
    disk.load();
    for (const auto& [key, value] : content) disk.set(key, value);
    disk.save();
    EXPECT_EQ(Files::read(path), sealed(platform::Amf3::encode(content)));

    disk.dict.clear();
    disk.load();
    EXPECT_EQ(disk.get("coins", 0), Value(5));
    // A stored null counts as found and comes back as null; the default is for absent keys.
    EXPECT_EQ(disk.get("none", 1), Value());
    EXPECT_EQ(disk.get("absent", 1), Value(1));
    EXPECT_EQ(disk.dict, content);

    disk.save(true);
    EXPECT_EQ(Files::list(run.folder / "storage"), std::vector<std::string>{"game.sav"});
}

TEST_F(DiskDictTest, WritesOnlyWhenDirtyOrForced) {
    DiskDict plain(path);
    plain.dict = content;
    plain.save();
    EXPECT_FALSE(Files::exists(path));
    plain.save(true);
    EXPECT_EQ(Salo::load<Value::Dictionary>(path), content);
    plain.clear();
    plain.save();
    EXPECT_EQ(Files::read(path), platform::Amf3::encode(Value::Dictionary()));
}

TEST_F(DiskDictTest, ADamagedFileLoadsEmptyAndIsKeptWhenTheNextSaveReplacesIt) {
    Bytes tampered = sealed(platform::Amf3::encode(content));
    tampered[tampered.size() - 9] ^= 1;
    // The first three fail on length or hash. The last three have a right hash and cipher, so they
    // are refused later, for not decoding or for not holding a Dictionary.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"shorter than the hash", {1, 2, 3}},
        {"one byte changed", tampered},
        {"not AMF3", sealed({0xFF, 0xFF})},
        {"a text", sealed(platform::Amf3::encode("text"))},
        {"an object", sealed(platform::Amf3::encode(Value::Object(content)))},
    };
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        Files::write(path, file);
        disk.dict = content;
        disk.load();
        EXPECT_TRUE(disk.dict.empty());
        // A failed load leaves nothing due, so this save must not touch the damaged file.
        disk.save();
        EXPECT_EQ(Files::read(path), file);

        // Saves twice because the second save replaces a good file, which must not overwrite the
        // damaged copy under .bad.
        for (const int coins : {1, 2}) {
            disk.set("coins", coins);
            disk.save();
        }
        EXPECT_EQ(Files::read(path + ".bad"), file);
        disk.load();
        EXPECT_EQ(disk.get("coins"), Value(2));
        Files::remove(path + ".bad");
    }
    EXPECT_TRUE(log.contains("game.sav.bad"));
}

TEST_F(DiskDictTest, AFailedSaveIsSignalledAndStaysDue) {
    int errors = 0;
    disk.onSaveError.add([&errors] { ++errors; });
    // A folder in the place of the file, or of the temporary file written first, makes the save
    // fail.
    for (const std::string& obstacle : {path, path + "tmp"}) {
        errors = 0;
        Files::remove(path);
        Files::createFolder(obstacle);
        disk.load();
        disk.set("coins", 1);
        disk.save();
        EXPECT_TRUE(disk.isDirty);
        EXPECT_NE(disk.saveError, "");

        Files::remove(obstacle);
        // The dictionary is still dirty, so the retry needs no force, and it must not signal
        // again.
        disk.save();
        EXPECT_FALSE(disk.isDirty);
        EXPECT_EQ(errors, 1);
    }
}

}  // namespace
}  // namespace zel
