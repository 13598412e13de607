#pragma once

#include <memory>

#include "fw/catalogue/BirdResourceGpu.h"
#include "fw/catalogue/CatalogueRow.h"

namespace flitwen {

// A bird, or an upgrade of one. Its stat adds to the bonus for every ten rows climbed.
class BirdInfoGpu final : public CatalogueRow {
public:
    BirdInfoGpu(const CatalogueEntry& entry, int price);

    bool isPurchasable() const override;

    std::shared_ptr<BirdResourceGpu> resource;
    zel::SecretInt statSecret{SECRET_SLOTS, SECRET_SLOTS_USED};

private:
    std::vector<std::string> ownedIds() const override;
};

}  // namespace flitwen
