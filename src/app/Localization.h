#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Delegate.h"

namespace flitwen {

class G;

// The string table: a header row of language codes, then one row of texts for each key.
class Localization {
public:
    // Reads the application folder's table; one that is missing or damaged is a FatalError.
    Localization();

    // Rows whose key is empty or starts with "#" are comments, and may repeat.
    void checkForDuplicateKeys() const;
    bool hasLanguage(std::string_view lang) const { return columnOf(lang).has_value(); }

    // By default in the registry's language. A missing text gives the English one, else the key.
    std::string get(std::string_view key, std::optional<std::string_view> language = {}) const;

    // Settles the registry's language, which comes in as the device's: the saved one if there is
    // one, else the device's, and English for any that the table lacks.
    void chooseLanguage();

    // `func` refreshes texts after a change of language.
    void addUpdateFunction(const platform::Delegate<void()>& func);
    void updateLanguage(std::string_view lang);

private:
    std::optional<size_t> columnOf(std::string_view lang) const;

    G& g;
    std::vector<std::vector<std::string>> arr;
    std::vector<platform::Delegate<void()>> updateFunctions;
};

}  // namespace flitwen
