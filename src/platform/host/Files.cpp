/*
 * Builds paths inside the device's folders and does blocking file work on them, through C streams,
 * POSIX calls and `std::filesystem`. Failures pass through `check`, directly or by way of
 * `require`, which turns an error code or errno into a FileError. Writing goes through FileWriter,
 * whose stream comes from `createFile`; `replace` chains writer, sync and `move` so that the old
 * contents stay until the new ones are on disk. The yes-or-no questions go by the file's status
 * and answer false when it cannot be had.
 */
#include "platform/host/Files.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/Text.h"
#include "platform/host/Device.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr std::string_view TEMPORARY_SUFFIX = "tmp";
constexpr size_t READ_BLOCK_BYTES = 64 << 10;

void check(std::error_code error, std::string_view action, const std::string& path) {
    if (error) throw FileError(concat("cannot ", action, ' ', path, ": ", error.message()));
}

// For the C library's calls, which leave their reason in errno.
void require(bool succeeded, std::string_view action, const std::string& path) {
    // A zero errno would look like success to `check`, which would then not throw, so EIO stands
    // in for it.
    if (!succeeded) check({errno != 0 ? errno : EIO, std::generic_category()}, action, path);
}

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    // A bare name such as "a.txt" has an empty parent, which can be neither opened nor created;
    // "." names the same place.
    return folder.empty() ? "." : folder;
}

File createFile(const std::string& path) {
    Files::createFolder(folderOf(path));
    File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    require(file != nullptr, "write", path);
    return file;
}

// Makes a rename durable. Not every file system can, and the new file is in place either way.
void syncFolder(const std::string& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

fs::file_status statusOf(const std::string& path) {
    std::error_code unknown;
    return fs::status(path, unknown);
}

// What a failed replace wrote would only take room, on a disk that may be full already. A folder of
// that name is not the temporary file, and stays.
void discardTemporary(const std::string& path) {
    std::error_code ignored;
    // `fs::remove` would also delete an empty folder, hence the test. `symlink_status` does not
    // follow links, so a link to a folder is itself removed.
    if (!fs::is_directory(fs::symlink_status(path, ignored))) fs::remove(path, ignored);
}

}  // namespace

namespace Files {

std::string defaultApplicationFolder() {
    // For a program at /opt/g/bin/x the prefix is /opt/g, so the choice is between
    // /opt/g/share/flitwen and /opt/g/app.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::string installed = prefix / "share" / "flitwen";
    return isFolder(installed) ? installed : std::string(prefix / "app");
}

std::string applicationPath(std::string_view relative) {
    return concat(Device::i().applicationFolder, '/', relative);
}

std::string storagePath(std::string_view relative) {
    return concat(Device::i().storageFolder, '/', relative);
}

std::string documentsPath(std::string_view relative) {
    return concat(Device::i().documentsFolder, '/', relative);
}

std::string freeDocumentStem(std::string_view prefix, int& number, size_t digits,
                             std::initializer_list<std::string_view> extensions) {
    for (;; ++number) {
        const std::string text = concat(number);
        // With 5 digits, 7 gets four zeros and becomes "00007". The `min` keeps the unsigned
        // subtraction from wrapping: 123456 gets no zeros and stays whole.
        const std::string zeros(digits - std::min(digits, text.size()), '0');
        const std::string stem = documentsPath(concat(prefix, zeros, text));
        const auto taken = [&](std::string_view ending) { return exists(concat(stem, ending)); };
        if (std::ranges::none_of(extensions, taken)) return stem;
    }
}

bool exists(const std::string& path) {
    return fs::exists(statusOf(path));
}

bool isFile(const std::string& path) {
    return fs::is_regular_file(statusOf(path));
}

bool isFolder(const std::string& path) {
    return fs::is_directory(statusOf(path));
}

bool isLink(const std::string& path) {
    std::error_code unknown;
    return fs::is_symlink(fs::symlink_status(path, unknown));
}

Bytes read(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    require(file != nullptr, "read", path);
    Bytes bytes;
    std::error_code sizeUnknown;
    const size_t size = fs::file_size(path, sizeUnknown);
    // The size only saves reallocations. The loop reads to the end whatever it says, so an unknown
    // or outdated size does no harm.
    if (!sizeUnknown) bytes.reserve(size);
    std::array<uint8_t, READ_BLOCK_BYTES> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    }
    // `fread` returns 0 both at the end and on an error; only `ferror` tells them apart.
    require(!std::ferror(file.get()), "read", path);
    return bytes;
}

Bytes readStart(const std::string& path, size_t maxBytes) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    require(file != nullptr, "read", path);
    Bytes bytes(maxBytes);
    // A file shorter than `maxBytes` gives just the bytes it has.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    require(!std::ferror(file.get()), "read", path);
    return bytes;
}

std::string readText(const std::string& path) {
    return std::string(asText(read(path)));
}

void write(const std::string& path, ByteView bytes) {
    // With empty `bytes` the file is still created or emptied, because the constructor does that.
    FileWriter(path).append(bytes);
}

void replace(const std::string& path, ByteView bytes) {
    const std::string temporary = concat(path, TEMPORARY_SUFFIX);
    try {
        {
            FileWriter writer(temporary);
            writer.append(bytes);
            // The contents must be on disk before the rename, or a crash could leave the new name
            // on an incomplete file.
            writer.sync();
        }
        Files::move(temporary, path);
    } catch (const FileError&) {
        discardTemporary(temporary);
        throw;
    }
}

void move(const std::string& from, const std::string& to) {
    require(std::rename(from.c_str(), to.c_str()) == 0, "replace", to);
    syncFolder(folderOf(to));
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A failure sets `error` and yields the end iterator, so the loop stops and `check` throws
    // rather than a partial list being returned.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    check(error, "list", folder);
    std::ranges::sort(names);
    return names;
}

void createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    check(error, "create", path);
}

void remove(const std::string& path) {
    std::error_code error;
    // A link is removed itself; what it leads to stays.
    fs::remove_all(path, error);
    check(error, "remove", path);
}

}  // namespace Files

// `path` is declared before `file` and so is initialized first; `createFile` reads the member, as
// `filePath` has been moved from.
FileWriter::FileWriter(std::string filePath) : path(std::move(filePath)), file(createFile(path)) {}

void FileWriter::append(ByteView bytes) {
    if (bytes.empty()) return;
    require(std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size(), "write", path);
    // Empties the stream's buffer into the system, which `sync` relies on: `fsync` does not see
    // bytes still held by the stream.
    require(std::fflush(file.get()) == 0, "write", path);
}

void FileWriter::sync() {
    require(fsync(fileno(file.get())) == 0, "write", path);
}

}  // namespace platform
