#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zel/io/DiskDict.h"

namespace zel {

// The house ads' own save, without cipher or hash: the views, the first country, and the last
// document used, as it was received. A value of the wrong kind reads as absent.
class VantrelDisk : public DiskDict {
public:
    static constexpr std::string_view FILE_NAME = "vantrel.sav";
    static constexpr std::string_view KEY_VIEWED_LIST = "KEY_VIEWED_LIST";
    static constexpr std::string_view KEY_SAVED_COUNTRY = "KEY_SAVED_COUNTRY";
    static constexpr std::string_view KEY_SAVED_DATA = "KEY_SAVED_DATA";

    VantrelDisk();

    std::optional<std::string> savedCountry() const;
    // An older version kept the document parsed; that one reads as its printed text.
    std::optional<std::string> savedData() const;
    // Pairs of app id and date, oldest first. Stores an empty list when there is none.
    platform::Value::Array viewedList();

    void setSavedCountry(const std::string& value) { set(KEY_SAVED_COUNTRY, value); }
    void setSavedData(std::string document) { set(KEY_SAVED_DATA, std::move(document)); }
    // A document made in code is kept as its printed text.
    void setSavedData(const platform::Xml& document) { setSavedData(document.toString()); }
    void setViewedList(platform::Value::Array value) { set(KEY_VIEWED_LIST, std::move(value)); }

    // Without a date, now. Only the newest 60 views are kept.
    void addToViewedList(std::string_view viewAppID, std::optional<platform::Date> date = {});

    // Views that are less than `days` times 24 hours old; one dated in the future always counts.
    int countGlobalTotalViewInDays(int days) { return countViews(std::nullopt, days); }
    int countSpecificAppViewInDays(std::string_view appID, int days) {
        return countViews(appID, days);
    }

private:
    template <class Kind>
    std::optional<Kind> find(std::string_view key) const;
    int countViews(std::optional<std::string_view> appID, int days);
};

}  // namespace zel
