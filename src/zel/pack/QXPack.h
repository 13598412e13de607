#pragma once

#include <string>
#include <vector>

#include "zel/pack/QXPackHooks.h"

namespace zel {

// Writes packs, the game's one archive format. All numbers are big-endian:
//     entry count (32 bits) | for each: path length (16), path, size (32) | the bodies, in order
// A file inside the application folder is stored under its path below it, with a leading "/".
// A pack that cannot be written throws, and leaves an earlier one at `outPath` as it was.
class QXPack final {
public:
    // The folder's own files in the order of their names, but for hidden ones and other packs.
    // Writes nothing when the folder does not exist.
    static void packDir(const std::string& path, const std::string& outPath,
                        const QXPackHook& encryptFunc = {});

    // The hooks see the finished pack, each body, and each path.
    static void packFilesList(const std::vector<std::string>& files, const std::string& outPath,
                              const QXPackHook& encryptFunc = {},
                              const QXPackHook& encryptPerFileFunc = {},
                              const QXPackHeaderHook& encryptHeaderFunc = {});
};

}  // namespace zel
