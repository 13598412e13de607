#pragma once

#include <gmock/gmock.h>

#include "platform/host/Files.h"
#include "support/ClassicArt.h"
#include "support/TestRun.h"
#include "zel/crypto/CryptoByteArrayIntrinsicXOR32CustomSpaced.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace test {

// Two managers of one profile: `author` writes the packs, and `game` loads them.
class PackFixture : public testing::Test {
protected:
    PackFixture() { useProfile(profile()); }

    static zel::GpuPackProfile profile() {
        using Cipher = zel::CryptoByteArrayIntrinsicXOR32CustomSpaced;
        return {.imageDirPath = "images",
                .imagePackPath = "images.qx",
                .symbolDirPath = "symbols",
                .symbolPackPath = "symbols.qx",
                .imageDefaultOptions = {.smoothing = gpu::Smoothing::none, .scaleSmoothing = false},
                .uploadAtlasOnDemand = true,
                .crypto = std::make_shared<Cipher>(0x1234567, 89, 128, 2)};
    }

    void useProfile(const zel::GpuPackProfile& shared) {
        author.init(shared);
        game.init(shared);
    }

    static std::string path(std::string_view name) {
        return platform::Files::applicationPath(name);
    }

    static void write(std::string_view name, std::string_view content) {
        platform::Files::write(path(name), platform::asBytes(content));
    }

    void load(zel::GpuPackManager& manager) {
        manager.loadStart();
        while (manager.loadProcess()) run.step();
    }

    void flushAndLoad() {
        author.flush();
        load(game);
    }

    TestRun run;
    zel::GpuPackManager author;
    zel::GpuPackManager game;
    classic::Sprite symbol;
};

}  // namespace test
