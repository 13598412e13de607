#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fw/shop/StoreTabGpu.h"
#include "fw/shop/TextStoreItemGpu.h"

namespace flitwen {

class G;

// The shop's rows for one catalogue: what they show, and what a tap on one buys or equips.
// The birds and the nests differ only in what the private operations answer.
class CatalogueShelf {
public:
    virtual ~CatalogueShelf() = default;

    // Equips what is owned, or else buys it if that is possible. Tells whether it bought.
    bool tap(const StoreItemGpu& item);
    // Hides the upgrades that are owned, and dims the rows that must wait for an earlier one.
    void updatePurchasability();
    // The rows that a tap would buy now.
    int countPurchasable() const;

protected:
    struct Traits {
        StoreItemId kind;
        // The `type` of the rows that cannot be equipped.
        int upgradeType;
        bool hasArtBehindUpgrades;
        std::string_view equipEvent;
        std::string_view purchaseEvent;
    };

    CatalogueShelf(G& registry, const Traits& shelfTraits) : g(registry), traits(shelfTraits) {}

    // Adds a row for each of the catalogue's to `list`.
    template <class Rows>
    void createStoreItems(const Rows& rows, const StoreTemplates& templates,
                          StoreTabGpu::Items& list) {
        for (const CatalogueRow& row : rows) list.push_back(createStoreItem(row, templates));
    }

    G& g;

private:
    virtual void drawIcon(TextStoreItemGpu& item, const CatalogueRow& row) const = 0;
    // What the row would add, and what all the owned ones add up to.
    virtual std::string describeStat(const CatalogueRow& row) const = 0;
    virtual std::string describeTotal() const = 0;
    virtual std::string equippedId() const = 0;
    virtual void setEquippedId(std::string_view id) = 0;
    // Also brings the total up to date.
    virtual void addOwned(std::string_view id) = 0;

    std::shared_ptr<TextStoreItemGpu> createStoreItem(const CatalogueRow& row,
                                                      const StoreTemplates& templates);
    void dressAsUpgrade(TextStoreItemGpu& item, const StoreTemplates& templates) const;
    void updateState(TextStoreItemGpu& item) const;
    bool isUpgrade(const CatalogueRow& row) const;
    bool canBuy(const CatalogueRow& row) const;
    void equip(const CatalogueRow& row);
    void buy(const CatalogueRow& row);
    void saveAndShowChange();

    const Traits traits;
    std::vector<std::shared_ptr<TextStoreItemGpu>> items;
};

}  // namespace flitwen
