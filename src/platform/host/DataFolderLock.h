#pragma once

#include <string>

namespace platform {

// Keeps a second copy of the game out of a data folder, so that two never overwrite one save. The
// system lets go of the lock however the process ends.
class DataFolderLock {
public:
    // Throws FatalError when another copy holds the folder. One that cannot be opened or locked at
    // all is only logged: the game can be played without saving.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor;
};

}  // namespace platform
