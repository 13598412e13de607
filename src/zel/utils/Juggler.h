#pragma once

#include <string>
#include <string_view>

#include "zel/ElapsedTimer.h"
#include "zel/utils/IUpdate.h"
#include "zel/utils/UpdateList.h"

namespace classic {
class DisplayObject;
}

namespace zel {

// The frame loop: runs every updater, then every function, each in the order of registration.
// An addition counts at once but waits for the next run of its own pass; a removal asked during a
// frame waits for the frame's end. An entry ends with its owner.
class Juggler : public IUpdate {
public:
    using Function = UpdateList::Function;

    // The name is only for `getDebugNames`. Without `checkDup`, what is added twice runs twice.
    Juggler& add(IUpdate& updater, std::string_view name = {}, bool checkDup = false);
    Juggler& remove(IUpdate& updater);
    Juggler& addFunction(const Function& func, std::string_view name = {}, bool checkDup = false);
    Juggler& removeFunction(const Function& func);
    Juggler& clear();

    void update(double ds) final;

    // Drops at least that many of the coming frames, with their time.
    void tryToBeatNumSkipFrames(int value);

    std::string getDebugNames() const;
    // Updaters and functions together.
    int numEntries() const { return updaters.size() + functions.size(); }

    // Lets the frames of a classic display object drive the juggler, timed by `autoClock`.
    Juggler& registerAutoUpdate(classic::DisplayObject& dobj, bool onlyWhenAddedToStage = false,
                                double maxDeltaSeconds = 0.05);
    void resetAutoUpdate() { autoClock.reset(); }
    void updateAuto() { update(autoClock.getElapsedSeconds()); }

    ElapsedTimer autoClock;

private:
    void listenToFrames();
    void stopListeningToFrames();

    int numSkipFrames = 0;
    bool updating = false;
    UpdateList updaters;
    UpdateList functions;
};

}  // namespace zel
