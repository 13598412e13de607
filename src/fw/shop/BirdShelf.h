/*
 * Declares the bird answers that `CatalogueShelf` calls for while it draws, equips and buys.
 */
#pragma once

#include "fw/shop/CatalogueShelf.h"

namespace flitwen {

// The shop's rows for the birds.
class BirdShelf final : public CatalogueShelf {
public:
    explicit BirdShelf(G& registry);

    // Appends to `list` and to the shelf's own rows, so a second call would add the birds again.
    void createStoreItemsForBird(const StoreTemplates& templates, StoreTabGpu::Items& list);

private:
    void drawIcon(TextStoreItemGpu& item, const CatalogueRow& row) const override;
    std::string describeStat(const CatalogueRow& row) const override;
    std::string describeTotal() const override;
    std::string equippedId() const override;
    void setEquippedId(std::string_view id) override;
    void addOwned(std::string_view id) override;
};

}  // namespace flitwen
