/*
 * Writes a map of entries as pack bytes and reads a pack file back into such a map. The bytes
 * written are plain, so a caller that wants them enciphered does that itself.
 */
#include "targets/PackBytes.h"

#include "zel/crypto/CryptoByteArray.h"
#include "zel/pack/QXPackHooks.h"
#include "zel/pack/QXPackMemoryLoader.h"

namespace fuzz {

platform::Bytes packOf(const PackEntries& entries) {
    platform::Bytes pack;
    // Kept apart because every path and length precedes the first body; bodies of 3 and 5 bytes
    // follow as one run of 8.
    platform::Bytes bodies;
    platform::ByteWriter writer(pack);
    writer.writeI32(static_cast<int32_t>(entries.size()));
    for (const auto& [path, body] : entries) {
        writer.writeUtf(path);
        writer.writeI32(static_cast<int32_t>(body.size()));
        platform::ByteWriter(bodies).writeBytes(body);
    }
    writer.writeBytes(bodies);
    return pack;
}

PackEntries entriesOf(const std::string& packFile,
                      const std::shared_ptr<zel::CryptoByteArray>& cipher) {
    zel::QXPackMemoryLoader pack;
    pack.loadFull(packFile, zel::packHook(cipher, &zel::CryptoByteArray::decrypt));
    PackEntries entries;
    // If a path occurs twice, the later file wins.
    for (zel::QXPackFile& file : pack.files) entries[file.path] = std::move(file.bytes).value();
    return entries;
}

}  // namespace fuzz
