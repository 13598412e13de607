#pragma once

#include <string>
#include <string_view>

#include "zel/io/Salo.h"
#include "zel/signal/Signal.h"

namespace zel {

// A dictionary that lives in one file. Neither loading nor saving throws: a file that does not load
// gives an empty dictionary, and a save that fails is signalled and stays due.
class DiskDict : public virtual platform::Trackable {
public:
    explicit DiskDict(std::string filePath = {}, const Salo::CipherFunction& encrypt = {},
                      const Salo::CipherFunction& decrypt = {},
                      const Salo::HashFunction& hash = {});

    static std::string buildPathToApplicationStorage(std::string_view fileName);
    static std::string buildPathToDocuments(std::string_view fileName);

    void load();
    // Writes only when dirty or forced. A file that did not load is first set aside, under its
    // name plus ".bad", ".bad.2" or ".bad.3"; once those are taken, ".bad.4" holds the newest.
    void save(bool force = false);

    // Both make the dictionary dirty, which writing to `dict` does not.
    void set(std::string_view key, platform::Value value);
    void clear();

    // A key stored with null is present, and gives null.
    platform::Value get(std::string_view key, const platform::Value& defaultValue = {}) const;

    std::string path;
    // A subclass that owns its cipher sets these in its constructor's body, once the cipher exists.
    Salo::CipherFunction encryptFunction;
    Salo::CipherFunction decryptFunction;
    Salo::HashFunction hashFunction;

    platform::Value::Dictionary dict;
    bool isDirty = false;

    // The message of the last failed save.
    std::string saveError;
    Signal<DiskDict&> onSaveError;

private:
    void setBadFileAside();

    bool fileIsBad = false;
};

}  // namespace zel
