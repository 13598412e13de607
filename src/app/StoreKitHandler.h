#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/G.h"
#include "zel/wrappers/StoreKitWrapperBase.h"

namespace flitwen {

// STUB: only what the shell calls.
class StoreKitHandler {
public:
    void init() { G::i().storeKit = std::make_unique<zel::StoreKitWrapperBase>(); }
};

}  // namespace flitwen
