#pragma once

#include "fw/catalogue/CatalogueRow.h"
#include "platform/gpu/Texture.h"
#include "zel/crypto/SecretNumber2.h"

namespace flitwen {

// A nest, or an upgrade of one. Its stat adds to the score multiplier.
class NestInfoGpu final : public CatalogueRow {
public:
    NestInfoGpu(const CatalogueEntry& entry, int price);

    bool isPurchasable() const override;

    gpu::TexturePtr bd;
    // Where the picture lies from the play screen's nest anchor.
    platform::Point offset;
    zel::SecretNumber2 statSecret{2, SECRET_SLOTS, SECRET_SLOTS_USED};

private:
    std::vector<std::string> ownedIds() const override;
};

}  // namespace flitwen
