/*
 * Offers the ads of whichever adapter is current and moves on when a load fails. Adapters report
 * through signals connected in addAdapater, and show passes a request on only while the current
 * adapter is ready.
 */
#include "zel/mediation/FullScreenMediation.h"

#include "platform/base/Log.h"
#include "zel/mediation/EmptyFullScreenAdapter.h"

namespace zel {

FullScreenMediation::FullScreenMediation() {
    auto empty = std::make_unique<EmptyFullScreenAdapter>();
    emptyAdapter = empty.get();
    addAdapater(std::move(empty));
}

void FullScreenMediation::addAdapater(std::unique_ptr<FullScreenAdapter> adapter) {
    adapter->onLoaded.add({this, &FullScreenMediation::handleOnLoaded});
    adapter->onLoadFail.add({this, &FullScreenMediation::handleOnLoadFail});
    adapter->onShow.add({this, &FullScreenMediation::handleOnShow});
    adapter->onClose.add({this, &FullScreenMediation::handleOnClose});
    adapter->onComplete.add({this, &FullScreenMediation::handleOnComplete});
    add(std::move(adapter));
}

void FullScreenMediation::show(bool canClose) {
    if (isReady()) cur().show(canClose);
}

// A late load of an adapter that is not current still resets its failure count, but is not
// announced.
void FullScreenMediation::handleOnLoaded(FullScreenAdapter& adapter) {
    adapter.failCount = 0;
    if (&adapter == &cur()) onLoaded.dispatch(*this);
}

void FullScreenMediation::handleOnLoadFail(FullScreenAdapter& adapter) {
    // The failure is counted against the adapter that reported it, and the result of the count
    // decides whether to pick another.
    if (countFailure(adapter)) pickOnward();
    retry();
}

void FullScreenMediation::handleOnShow(FullScreenAdapter& adapter) {
    platform::log("[FullScreenMediation::handleOnShow] ", adapter.className());
}

}  // namespace zel
