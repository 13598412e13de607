/*
 * Copies a table entry into a row, which counts as purchased once its id is among the ids its
 * subclass reports as owned.
 */
#include "fw/catalogue/CatalogueRow.h"

namespace flitwen {

CatalogueRow::CatalogueRow(const CatalogueEntry& entry, int price)
    : id(entry.id), name(entry.name), image(entry.image), type(entry.type) {
    priceSecret.setValue(price);
}

bool CatalogueRow::purchased() const {
    return std::ranges::count(ownedIds(), id) > 0;
}

}  // namespace flitwen
