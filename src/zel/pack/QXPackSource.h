#pragma once

#include <memory>
#include <string>

#include "platform/base/Bytes.h"

namespace zel {

// The bytes of a pack, front to back, from memory or from an open file. Asking for more than is
// left throws platform::EndOfData before anything is allocated.
class QXPackSource {
public:
    static std::unique_ptr<QXPackSource> fromBytes(platform::Bytes bytes);
    static std::unique_ptr<QXPackSource> fromFile(const std::string& path);

    virtual ~QXPackSource() = default;

    size_t remaining() const { return size - position; }
    platform::Bytes read(size_t count);
    void skip(size_t count);

protected:
    virtual platform::Bytes readAt(size_t offset, size_t count) = 0;

    size_t size = 0;

private:
    size_t position = 0;
};

}  // namespace zel
