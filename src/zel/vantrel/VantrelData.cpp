/*
 * Turns a house-ad document into plain records, from the outside in: the overall limits, then the
 * apps, then the limits and pictures of each app. The readers keep no state and return their
 * records by value.
 */
#include "zel/vantrel/VantrelData.h"

namespace zel {

using platform::Xml;

namespace {

int readLimit(const Xml& owner, std::string_view period) {
    const Xml* limit = owner.child("Limit");
    // A limit of 0 lets nothing show, as `Vantrel` requires the count of views to be below it.
    return limit ? limit->integer(period) : 0;
}

// Every item of every list of that name, in document order.
template <class Record>
std::vector<Record> readAll(const Xml& owner, std::string_view listName, std::string_view itemName,
                            Record (*read)(const Xml&)) {
    std::vector<Record> records;
    for (const Xml* list : owner.childrenNamed(listName)) {
        for (const Xml* item : list->childrenNamed(itemName)) records.push_back(read(*item));
    }
    return records;
}

VantrelImageData readImage(const Xml& element) {
    const std::string& url = element.attribute("url");
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole address becomes
    // the name.
    return {element.integer("w"), element.integer("h"), url, url.substr(url.rfind('/') + 1)};
}

VantrelAppData readApp(const Xml& element) {
    VantrelAppData app;
    app.id = element.attribute("id");
    app.scheme = element.attribute("scheme");
    // Without the attribute the list stays empty, and only the main scheme is probed.
    if (element.hasAttribute("schemeAlternates")) {
        app.schemeAlternates = platform::split(element.attribute("schemeAlternates"), ',');
    }
    app.url = element.attribute("url");
    app.weight = element.number("weight");
    app.limitDay = readLimit(element, "day");
    app.limitWeek = readLimit(element, "week");
    app.images = readAll(element, "Images", "Image", readImage);
    return app;
}

}  // namespace

VantrelData VantrelData::createFromXML(const Xml& document) {
    return {readLimit(document, "day"), readLimit(document, "week"),
            readAll(document, "Apps", "App", readApp)};
}

}  // namespace zel
