/*
 * Loads a recipe for each sound in the game's table, then synthesises and encodes them all and
 * packs the resulting files through a cipher.
 */
#include "bake/pack/SoundPack.h"

#include "app/AssetProfiles.h"
#include "app/SoundTable.h"
#include "bake/sound/Mp3Encoder.h"
#include "bake/sound/Synthesiser.h"
#include "platform/host/Files.h"
#include "zel/crypto/CryptoByteArray.h"
#include "zel/pack/QXPack.h"

namespace bake {

SoundPack::SoundPack(const std::filesystem::path& assets) {
    for (const flitwen::SoundTableRow& row : flitwen::SOUND_TABLE) {
        if (row.isHeader()) continue;
        // A row's file "a.mp3" has its recipe in "a.toml"; the entry keeps the row's own name for
        // the output.
        const auto recipeFile = (assets / "sounds" / row.file).replace_extension(".toml");
        entries.push_back({platform::concat(row.folder, row.file), Recipe::load(recipeFile)});
    }
}

void SoundPack::write() const {
    std::vector<std::string> files;
    for (const Entry& entry : entries) {
        files.push_back(platform::Files::applicationPath(entry.path));
        // The packer is given paths, so each file must be written before packFilesList().
        platform::Files::write(files.back(), encodeMp3(synthesise(entry.recipe)));
    }
    const auto cipher = flitwen::makeSoundPackCipher();
    zel::QXPack::packFilesList(files, platform::Files::applicationPath(flitwen::SOUND_PACK_NAME),
                               zel::packHook(cipher, &zel::CryptoByteArray::encrypt));
}

}  // namespace bake
