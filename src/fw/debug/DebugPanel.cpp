/*
 * Puts the cheat page under a tab and listens for F1, which only shows the panel; the page's close
 * button hides it.
 */
#include "fw/debug/DebugPanel.h"

#include "app/G.h"
#include "fw/debug/DebugPanel1.h"

namespace flitwen {

DebugPanel::DebugPanel() {
    setName("debugPanel");
    addBtnLink(createButton(), std::make_shared<DebugPanel1>());
    G::i().onKeyDown.add({this, &DebugPanel::g_onKeyDown});
}

void DebugPanel::g_onKeyDown(const platform::KeyEvent& event) {
    if (event.keyCode == platform::KeyCode::F1) setVisible(true);
}

}  // namespace flitwen
