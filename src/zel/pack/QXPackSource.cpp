#include "zel/pack/QXPackSource.h"

#include <fstream>

#include "platform/host/Files.h"

namespace zel {
namespace {

class MemorySource : public QXPackSource {
public:
    explicit MemorySource(platform::Bytes pack) : bytes(std::move(pack)) { size = bytes.size(); }

private:
    platform::Bytes readAt(size_t offset, size_t count) override {
        return platform::toBytes(platform::ByteView(bytes).subspan(offset, count));
    }

    platform::Bytes bytes;
};

class FileSource : public QXPackSource {
public:
    explicit FileSource(const std::string& packPath)
        : path(packPath), file(packPath, std::ios::binary | std::ios::ate) {
        check();
        size = static_cast<size_t>(file.tellg());
    }

private:
    platform::Bytes readAt(size_t offset, size_t count) override {
        platform::Bytes bytes(count);
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
        check();
        return bytes;
    }

    void check() const {
        if (!file) throw platform::FileError("cannot read " + path);
    }

    std::string path;
    std::ifstream file;
};

}  // namespace

std::unique_ptr<QXPackSource> QXPackSource::fromBytes(platform::Bytes bytes) {
    return std::make_unique<MemorySource>(std::move(bytes));
}

std::unique_ptr<QXPackSource> QXPackSource::fromFile(const std::string& path) {
    return std::make_unique<FileSource>(path);
}

platform::Bytes QXPackSource::read(size_t count) {
    skip(count);
    return readAt(position - count, count);
}

void QXPackSource::skip(size_t count) {
    if (count > remaining()) throw platform::EndOfData();
    position += count;
}

}  // namespace zel
