#pragma once

#include <string>
#include <variant>

#include "platform/gpu/Sprite.h"

namespace flitwen {

class CatalogueRow;

enum class StoreItemId {
    STORE_ITEM_ID_FREE_COINS,
    STORE_ITEM_ID_BIRD,
    STORE_ITEM_ID_NEST,
    STORE_ITEM_ID_INCREASE_MAX_DOUBLE_COINS,
    STORE_ITEM_ID_WHAT_IS_DOUBLE_COIN,
};

// A row of one of the shop's lists.
class StoreItemGpu : public gpu::Sprite {
public:
    static constexpr double UNMEASURED = -1;

    explicit StoreItemGpu(StoreItemId kind) : id1(kind) {}

    StoreItemId id1;
    // For a kind of row that needs a second identifier; none does.
    std::string id2;
    // What the row sells: a catalogue's row, or something else at this price.
    std::variant<std::monostate, const CatalogueRow*, int> tag;
    // The room that it takes in its list; measured at the first stacking unless it is set.
    double itemHeight = UNMEASURED;
};

}  // namespace flitwen
