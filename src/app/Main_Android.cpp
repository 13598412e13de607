/*
 * Swaps itself for a new Main, which is added first, while stage() can still be reached from here.
 */
#include "app/Main_Android.h"

#include "app/Main.h"
#include "platform/classic/Stage.h"

namespace flitwen {

Main_Android::Main_Android() {
    onAddedToStage.add({this, &Main_Android::handOver});
}

void Main_Android::handOver() {
    onAddedToStage.remove({this, &Main_Android::handOver});
    stage()->emplaceChild<Main>();
    removeFromParent();
}

}  // namespace flitwen
