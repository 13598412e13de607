/*
 * Decodes baked MP3 files to float samples and measures what a player would hear: loudness,
 * silence at the end and a clean loop. Sounds named in the table come out of the encrypted pack
 * and must equal the application's loose files byte for byte before they are measured. The music
 * is held against its recipe instead.
 */
#include <cmath>

#include "BakedApp.h"
#include "app/AssetProfiles.h"
#include "app/SoundTable.h"
#include "bake/sound/Audio.h"
#include "bake/sound/Recipe.h"
#include "platform/host/Files.h"
#include "platform/host/audio/Mp3Decoder.h"
#include "platform/host/audio/Sound.h"
#include "zel/crypto/CryptoByteArray.h"
#include "zel/pack/QXPackMemoryLoader.h"

namespace {

namespace Files = platform::Files;
using Samples = std::vector<float>;

constexpr double SILENCE = 0.002;
// The division comes first, so the result is a whole number of frames, with a sample for each
// side.
constexpr size_t ONE_MILLISECOND = platform::AUDIO_RATE / 1000 * platform::AUDIO_SIDES;

Samples decode(platform::ByteView mp3) {
    platform::Mp3Decoder decoder(mp3);
    Samples samples(static_cast<size_t>(decoder.countFrames()) * platform::AUDIO_SIDES);
    decoder.read(0, samples);
    return samples;
}

// The span must not be empty, since minmax needs an element. Samples of -0.3 and 0.2 give 0.3.
double peakOf(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

using BakedSound = BakedApp;

TEST_F(BakedSound, EverySoundIsAudibleAndNoneClipsAtItsTableVolume) {
    const auto cipher = flitwen::makeSoundPackCipher();
    zel::QXPackMemoryLoader pack;
    pack.loadFull(Files::applicationPath(flitwen::SOUND_PACK_NAME),
                  {cipher.get(), &zel::CryptoByteArray::decrypt});

    std::map<std::string_view, double> played;
    for (const flitwen::SoundTableRow& row : flitwen::SOUND_TABLE) {
        if (row.isHeader()) continue;
        const std::string path = platform::concat(row.folder, row.file);
        SCOPED_TRACE(path);
        const auto* entry = pack.get(path);
        ASSERT_TRUE(entry);
        EXPECT_TRUE(*entry->bytes == Files::read(Files::applicationPath(path)));

        const Samples samples = decode(*entry->bytes);
        const double peak = peakOf(samples);
        // The volume is a percentage: a peak of 0.8 at volume 50 counts as 0.4.
        played[row.id] = peak * row.volume / 100;
        EXPECT_LT(peak, 1);
        EXPECT_GT(played[row.id], 0.05);
        EXPECT_LT(played[row.id], 0.5);
        EXPECT_LT(peakOf(std::span(samples).last(ONE_MILLISECOND)), SILENCE);
    }
    // The busiest moment of a game, were all its peaks to fall on one sample.
    EXPECT_LT(played["BGM_GAME"] + played["SOUND_FLAP"] + played["SOUND_POINT"] +
                  played["SOUND_HIT"] + played["SOUND_HIT_DUCK_SCREAM"],
              1);
}

TEST_F(BakedSound, TheMusicLoopsWithoutGapOrClick) {
    const auto recipe = bake::Recipe::load(test::sourcePath("assets/sounds/flitwen_theme.toml"));
    const Samples samples =
        decode(Files::read(Files::applicationPath("sounds/bgm/flitwen_theme.mp3")));

    EXPECT_GE(recipe.duration, 30);
    // The frames must match exactly, because padding left over from MP3 encoding would be heard as
    // a gap at each repeat.
    EXPECT_EQ(samples.size() / platform::AUDIO_SIDES,
              std::llround(recipe.duration * bake::SAMPLE_RATE));
    EXPECT_NEAR(samples.front(), samples.back(), 0.02);
    EXPECT_GT(peakOf(std::span(samples).first(5 * ONE_MILLISECOND)), 0.1);
}

}  // namespace
