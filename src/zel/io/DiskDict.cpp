/*
 * Holds a dictionary in memory and carries it to and from one file through Salo. Changes made by
 * set and clear mark it dirty, and a save that succeeds removes the mark. load notes when a file
 * was there but gave no dictionary, and the next save that writes moves that file aside first.
 */
#include "zel/io/DiskDict.h"

#include "platform/base/Log.h"
#include "platform/host/Files.h"

namespace zel {
namespace {

constexpr std::string_view BAD_FILE_SUFFIX = ".bad";
// Files that did not load, kept for a look: the first ones, and in the last place the newest.
constexpr int MAX_BAD_FILES_KEPT = 4;

// ".bad", then ".bad.2" and on.
std::string keptPathOf(const std::string& path, int number) {
    if (number == 1) return platform::concat(path, BAD_FILE_SUFFIX);
    return platform::concat(path, BAD_FILE_SUFFIX, '.', number);
}

// The loop ends at the limit without asking whether that file exists. With ".bad", ".bad.2" and
// ".bad.3" taken, number reaches 4 and ".bad.4" is returned, free or not.
std::string freeKeptPath(const std::string& path) {
    int number = 1;
    while (number < MAX_BAD_FILES_KEPT && platform::Files::exists(keptPathOf(path, number))) {
        ++number;
    }
    return keptPathOf(path, number);
}

}  // namespace

using platform::Value;

// Only stores its arguments; the dictionary stays empty until load is called.
DiskDict::DiskDict(std::string filePath, const Salo::CipherFunction& encrypt,
                   const Salo::CipherFunction& decrypt, const Salo::HashFunction& hash)
    : path(std::move(filePath)),
      encryptFunction(encrypt),
      decryptFunction(decrypt),
      hashFunction(hash) {}

std::string DiskDict::buildPathToApplicationStorage(std::string_view fileName) {
    return platform::Files::storagePath(fileName);
}

std::string DiskDict::buildPathToDocuments(std::string_view fileName) {
    return platform::Files::documentsPath(fileName);
}

void DiskDict::load() {
    Value stored = Salo::loadValue(path, decryptFunction, hashFunction);
    auto* const loaded = stored.getIf<Value::Dictionary>();
    dict = loaded ? std::move(*loaded) : Value::Dictionary();
    // A missing file is not bad, as there is nothing to keep. A file that decodes to some other
    // kind of value is, just like one that cannot be decoded.
    fileIsBad = !loaded && platform::Files::isFile(path);
}

void DiskDict::save(bool force) {
    if (!isDirty && !force) return;
    try {
        // Must come before the write, which would replace the file that did not load. If the move
        // throws, nothing is written and fileIsBad stays set, so the next save tries the move
        // again.
        if (fileIsBad) setBadFileAside();
        Salo::save(path, dict, encryptFunction, hashFunction);
        isDirty = false;
    } catch (const std::exception& error) {
        saveError = error.what();
        platform::logError("[DiskDict::save] ", saveError);
        onSaveError.dispatch(*this);
    }
}

// Moved rather than copied, which also works for a file that cannot be read and on a full disk.
void DiskDict::setBadFileAside() {
    // The file may have gone since load; then there is nothing to keep and only the flag is
    // cleared.
    if (platform::Files::isFile(path)) {
        const std::string keptPath = freeKeptPath(path);
        platform::Files::move(path, keptPath);
        platform::logError("[DiskDict::save] the old file did not load and is kept as ", keptPath);
    }
    fileIsBad = false;
}

void DiskDict::set(std::string_view key, Value value) {
    dict.insert_or_assign(std::string(key), std::move(value));
    isDirty = true;
}

void DiskDict::clear() {
    dict.clear();
    isDirty = true;
}

Value DiskDict::get(std::string_view key, const Value& defaultValue) const {
    const auto found = dict.find(key);
    return found == dict.end() ? defaultValue : found->second;
}

}  // namespace zel
