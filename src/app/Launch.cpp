#include "app/Launch.h"

#include "app/Main_Android.h"
#include "platform/classic/Stage.h"

namespace flitwen {

void launch() {
    classic::Stage::i().emplaceChild<Main_Android>();
}

}  // namespace flitwen
