#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zel/pack/QXPackFile.h"
#include "zel/pack/QXPackHooks.h"

namespace zel {

class QXPackSource;
class QXPackUsageList;

// Reads one pack (see QXPack), all at once or an entry at a time. A file that cannot be read
// throws the file system's error; a count or a size that the file cannot hold throws
// platform::EndOfData, and the entries before it remain.
class QXPackMemoryLoader {
public:
    QXPackMemoryLoader();
    ~QXPackMemoryLoader();

    void loadFull(const std::string& packPath, const QXPackHook& decryptFunc = {},
                  const QXPackHook& decryptPerFileFunc = {},
                  const QXPackHeaderHook& decryptHeaderFunc = {});

    // Reads the file and its header; the bodies follow with `loadPartial`.
    void loadPartialStart(const std::string& packPath, const QXPackUsageList* usageList = nullptr,
                          const QXPackHook& decryptFunc = {},
                          const QXPackHook& decryptPerFileFunc = {},
                          const QXPackHeaderHook& decryptHeaderFunc = {});
    // Materialises the next entry, and tells whether any is left.
    bool loadPartial();

    // The same straight from an open file, for packs in the clear. Its entries have neither
    // `extension` nor `fileNameWithoutExt`.
    void loadPartialFileStart(const std::string& packPath,
                              const QXPackUsageList* usageList = nullptr);
    bool loadPartialFile() { return loadPartial(); }

    // Null when nothing matches; of several matches, the one stored last.
    QXPackFile* getByFileName(std::string_view name);
    QXPackFile* getByFileNameWithoutExt(std::string_view name);
    // The leading "/" of a stored path may be left out.
    QXPackFile* get(std::string_view path);

    void dispose();

    std::vector<QXPackFile> files;

private:
    void start(std::unique_ptr<QXPackSource> pack, const QXPackUsageList* usageList,
               const QXPackHeaderHook& decryptHeaderFunc);

    std::unique_ptr<QXPackSource> source;  // held only while entries are left
    size_t nextIndex = 0;
    QXPackHook perFileHook;
};

}  // namespace zel
