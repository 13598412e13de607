#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The stored paths of the entries that a partial read of a pack is to materialise.
class QXPackUsageList {
public:
    QXPackUsageList& init();
    void add(std::string_view name);
    bool exist(std::string_view name) const;

    void saveToFile(const std::string& path, bool overwrite) const;
    // Adds the file's names to those already held.
    void loadFromFile(const std::string& path);

    std::vector<std::string> list;
};

}  // namespace zel
