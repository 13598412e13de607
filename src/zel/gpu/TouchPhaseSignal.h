#pragma once

#include <memory>

#include "zel/gpu/TouchPhaseSignalEgg.h"

// The touch adapter of every GPU object, made on first request and kept for the run:
//     TouchPhaseSignal::i(btnStart).onBegan().add({this, &Menu::btnStart_onBegan});
namespace zel::TouchPhaseSignal {

TouchPhaseSignalEgg& i(gpu::DisplayObject& dobj);

template <class T>
TouchPhaseSignalEgg& i(const std::shared_ptr<T>& dobj) {
    return i(*dobj);
}

}  // namespace zel::TouchPhaseSignal
