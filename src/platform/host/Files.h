#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Bytes.h"

namespace platform {

// Its message names the file and says what the system refused.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Blocking file operations. All but the questions throw FileError when they fail.
namespace Files {

// Where the application folder lies unless told otherwise: "app" beside the program's own folder,
// or "share/flitwen" there once the game is installed.
std::string defaultApplicationFolder();

// A name or relative path inside one of the device's three folders.
std::string applicationPath(std::string_view relative);
std::string storagePath(std::string_view relative);
std::string documentsPath(std::string_view relative);
// For numbered files such as "Shot00007.png": raises `number` until the documents folder holds it
// with none of the extensions, and gives that path less its extension.
std::string freeDocumentStem(std::string_view prefix, int& number, size_t digits,
                             std::initializer_list<std::string_view> extensions);

// Anything at all; a plain file; a folder; the three ask of what a link leads to. A link itself.
bool exists(const std::string& path);
bool isFile(const std::string& path);
bool isFolder(const std::string& path);
bool isLink(const std::string& path);

Bytes read(const std::string& path);
// At most its first `maxBytes`.
Bytes readStart(const std::string& path, size_t maxBytes);
std::string readText(const std::string& path);

// Creates or overwrites the file in place; missing folders on the way are made.
void write(const std::string& path, ByteView bytes);
// Like `write`, but whenever the process or the machine stops, the path holds either the whole old
// file or the whole new one. Goes through a file named as the path plus "tmp", which a failure
// removes.
void replace(const std::string& path, ByteView bytes);
// Gives a file another name in one step, in place of any file that has that name.
void move(const std::string& from, const std::string& to);

// The names of a folder's files and folders, in byte order.
std::vector<std::string> list(const std::string& folder);
// With the folders on the way; one that exists is fine.
void createFolder(const std::string& path);
// A file, or a folder with all it holds; one that is missing is fine.
void remove(const std::string& path);

}  // namespace Files

// A file that is created or emptied and then grows; each piece reaches it at once.
class FileWriter {
public:
    // Missing folders on the way are made. Every operation throws FileError when it fails.
    explicit FileWriter(std::string filePath);

    void append(ByteView bytes);
    // Waits until what was appended is on stable storage.
    void sync();

private:
    std::string path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

}  // namespace platform
