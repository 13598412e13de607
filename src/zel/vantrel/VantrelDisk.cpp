/*
 * Keeps the country, the document and the list of recent views in the saved dictionary. Views are
 * appended with their date and later counted by age, which is how the daily and weekly limits are
 * measured. The setters here do not write the file themselves; `Vantrel` calls `save` after them.
 */
#include "zel/vantrel/VantrelDisk.h"

#include "platform/host/Clock.h"
#include "zel/utils/TimeSpan.h"

namespace zel {

using platform::Date;
using platform::Value;

namespace {

constexpr int MAX_VIEWS_KEPT = 60;

}  // namespace

VantrelDisk::VantrelDisk() : DiskDict(buildPathToApplicationStorage(FILE_NAME)) {}

template <class Kind>
std::optional<Kind> VantrelDisk::find(std::string_view key) const {
    // The local value keeps `content` valid until it is copied out. A missing key or another type
    // gives nothing.
    const Value value = get(key);
    const Kind* content = value.getIf<Kind>();
    return content ? std::optional(*content) : std::nullopt;
}

std::optional<std::string> VantrelDisk::savedCountry() const {
    return find<std::string>(KEY_SAVED_COUNTRY);
}

std::optional<std::string> VantrelDisk::savedData() const {
    // The document may be stored as parsed XML or as text; the former is printed back to text.
    if (const std::optional<platform::Xml> parsed = find<platform::Xml>(KEY_SAVED_DATA)) {
        return parsed->toString();
    }
    return find<std::string>(KEY_SAVED_DATA);
}

Value::Array VantrelDisk::viewedList() {
    if (std::optional<Value::Array> views = find<Value::Array>(KEY_VIEWED_LIST)) return *views;
    setViewedList({});
    return {};
}

void VantrelDisk::addToViewedList(std::string_view viewAppID, std::optional<Date> date) {
    const Date now{platform::Clock::i().calendarMillis()};
    Value::Array views = viewedList();
    views.emplace_back(Value::Array{viewAppID, date.value_or(now)});
    if (std::ssize(views) > MAX_VIEWS_KEPT) {
        // New views go to the end, so the oldest are dropped from the front.
        views.erase(views.begin(), views.end() - MAX_VIEWS_KEPT);
    }
    setViewedList(std::move(views));
}

int VantrelDisk::countViews(std::optional<std::string_view> appID, int days) {
    const double now = platform::Clock::i().calendarMillis();
    TimeSpan age;
    int count = 0;
    for (const Value& view : viewedList()) {
        const Date* shown = view[1].getIf<Date>();
        // Without an app id the views of all apps count.
        if (!shown || (appID && view[size_t{0}] != Value(*appID))) continue;
        // The days are spans of 24 hours back from now, not calendar days: a view exactly 24 hours
        // old is outside 1 day.
        if (age.initFromDates(shown->millis, now).totalDays() < days) ++count;
    }
    return count;
}

}  // namespace zel
