/*
 * Collects names in order of first arrival, each held once as long as they come through add, and
 * stores them as strings one after another with no count in front, so loading reads until no bytes
 * remain.
 */
#include "zel/pack/QXPackUsageList.h"

#include <algorithm>

#include "platform/host/Files.h"

namespace zel {

QXPackUsageList& QXPackUsageList::init() {
    list.clear();
    return *this;
}

void QXPackUsageList::add(std::string_view name) {
    if (!exist(name)) list.emplace_back(name);
}

bool QXPackUsageList::exist(std::string_view name) const {
    return std::ranges::find(list, name) != list.end();
}

void QXPackUsageList::saveToFile(const std::string& path, bool overwrite) const {
    // Without overwrite, a file already there stays as it is.
    if (!overwrite && platform::Files::exists(path)) return;
    platform::Bytes bytes;
    platform::ByteWriter writer(bytes);
    for (const std::string& name : list) writer.writeUtf(name);
    platform::Files::write(path, bytes);
}

void QXPackUsageList::loadFromFile(const std::string& path) {
    const platform::Bytes bytes = platform::Files::read(path);
    platform::ByteReader reader(bytes);
    while (reader.remaining() > 0) add(reader.readUtf());
}

}  // namespace zel
