#include "platform/host/PictureLoader.h"

#include <future>

#include <SDL.h>

#include "platform/codec/Picture.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"

namespace platform {
namespace {

// SDL keeps a failure's text for each thread, and frees it by itself only on threads of its own.
BitmapDataPtr decodeOnWorker(const Bytes& file) {
    try {
        return Picture::decode(file);
    } catch (...) {
        SDL_TLSCleanup();
        throw;
    }
}

}  // namespace

// Destroying it waits for its thread, so no decode outlives the loader.
struct PictureLoader::Job {
    std::future<BitmapDataPtr> result;
};

PictureLoader::PictureLoader() = default;
PictureLoader::~PictureLoader() = default;

void PictureLoader::load(Bytes file) {
    job = std::make_unique<Job>();
    // A virtual clock reports at the next poll all the same, so a thread would only cost its start.
    if (Clock::i().isVirtual()) {
        job->result = std::async(std::launch::deferred, Picture::decode, std::move(file));
    } else {
        job->result = std::async(std::launch::async, decodeOnWorker, std::move(file));
    }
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
        picture = finished->result.get();
    } catch (const std::exception& error) {
        onError.dispatch(error.what());
        return;
    }
    onComplete.dispatch(picture);
}

}  // namespace platform
