/*
 * Holds a non-blocking exclusive `flock` on the folder itself, through a descriptor that stays
 * open until destruction.
 */
#include "platform/host/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/host/Application.h"

namespace platform {

DataFolderLock::DataFolderLock(const std::string& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) {
        logError("[DataFolderLock] cannot lock ", folder, ": ", std::strerror(errno));
        return;
    }
    // The destructor does not run when the constructor throws, so the descriptor has to be closed
    // here.
    close(descriptor);
    throw FatalError(concat("Flitwen is already running with the data folder ", folder));
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace platform
