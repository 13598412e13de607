#pragma once

#include <memory>
#include <string_view>

#include "platform/base/BitmapData.h"
#include "platform/base/Bytes.h"
#include "platform/base/Event.h"

namespace platform {

// Decodes a picture file in the background and reports between frames; under a virtual clock,
// always at the next poll, having decoded it there. It ends with its owner, and a listener may load
// again or destroy it.
class PictureLoader : public virtual Trackable {
public:
    PictureLoader();
    ~PictureLoader() override;

    Event<const BitmapDataPtr&> onComplete;
    Event<std::string_view> onError;

    // Gives up a decode that is still in flight, without an event; so does `close`.
    void load(Bytes file);
    void close();
    bool loading() const { return job != nullptr; }

private:
    struct Job;

    void poll();

    std::unique_ptr<Job> job;
};

}  // namespace platform
