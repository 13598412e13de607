#include "platform/host/PictureLoader.h"

#include <future>

#include "platform/codec/Picture.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"

namespace platform {

// Destroying it waits for its thread, so no decode outlives the loader.
struct PictureLoader::Job {
    std::future<Picture::Decoded> result;
};

PictureLoader::PictureLoader() = default;
PictureLoader::~PictureLoader() = default;

void PictureLoader::load(Bytes file) {
    job = std::make_unique<Job>();
    // A virtual clock reports at the next poll all the same, so a thread would only cost its start.
    const auto policy = Clock::i().isVirtual() ? std::launch::deferred : std::launch::async;
    job->result = std::async(policy, Picture::decodeQuietly, std::move(file));
    Application::i().onPoll.add({this, &PictureLoader::poll});
}

void PictureLoader::close() {
    Application::i().onPoll.remove({this, &PictureLoader::poll});
    job.reset();
}

void PictureLoader::poll() {
    const bool ready = job->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!ready && !Clock::i().isVirtual()) return;
    Application::i().onPoll.remove({this, &PictureLoader::poll});
    const std::unique_ptr<Job> finished = std::move(job);

    BitmapDataPtr picture;
    try {
        picture = Picture::reported(finished->result.get());
    } catch (const std::exception& error) {
        onError.dispatch(error.what());
        return;
    }
    onComplete.dispatch(picture);
}

}  // namespace platform
