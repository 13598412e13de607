#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "zel/crypto/SecretInt.h"

namespace flitwen {

// One line of a catalogue's table.
struct CatalogueEntry {
    std::string_view id;
    std::string_view name;
    double stat;
    int type;
    // The symbol of the asset pack.
    std::string_view image;
};

// What a row of the nest catalogue and a row of the bird catalogue have in common.
class CatalogueRow {
public:
    virtual ~CatalogueRow() = default;

    bool purchased() const;
    // Rows are bought in order: true when every row before this one is owned.
    virtual bool isPurchasable() const = 0;

    // The key in the save data.
    std::string id;
    std::string name;
    std::string image;
    int type;
    zel::SecretInt priceSecret{SECRET_SLOTS, SECRET_SLOTS_USED};

protected:
    static constexpr int SECRET_SLOTS = 10;
    static constexpr int SECRET_SLOTS_USED = 4;

    CatalogueRow(const CatalogueEntry& entry, int price);

    virtual std::vector<std::string> ownedIds() const = 0;

    template <class Rows>
    bool followsOwnedRows(const Rows& rows) const {
        const auto stop = std::ranges::find_if(
            rows, [this](const CatalogueRow& row) { return &row == this || !row.purchased(); });
        return stop != rows.end() && &*stop == this;
    }
};

}  // namespace flitwen
