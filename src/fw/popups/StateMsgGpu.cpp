/*
 * Lays out a centred notice and keeps its text in the current language.
 */
#include "fw/popups/StateMsgGpu.h"

#include "app/G.h"
#include "app/Localization.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {

StateMsgGpu::StateMsgGpu() {
    g.pm->importSymbol(*this, "StateMsg");
    msg->setHAlign(gpu::HAlign::center);
    msg->setVAlign(gpu::VAlign::center);
}

void StateMsgGpu::showTextOf(std::string_view key) {
    // Captures a view and no copy, so the key's characters must outlast the registration.
    const auto readText = [this, key] { msg->setText(g.lclz(key)); };
    readText();
    g.localization->addUpdateFunction({this, readText});
}

}  // namespace flitwen
