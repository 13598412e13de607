#pragma once

#include <string>
#include <vector>

#include "platform/codec/Xml.h"

namespace zel {

// One picture of a promoted app.
struct VantrelImageData {
    int w = 0;
    int h = 0;
    std::string url;
    // The address's tail after its last "/".
    std::string fileName;
};

// One promoted app.
struct VantrelAppData {
    std::string id;
    // Without "://". An app whose scheme, or one of whose alternates, can be opened is installed.
    std::string scheme;
    std::vector<std::string> schemeAlternates;
    // What a tap on the ad opens.
    std::string url;
    double weight = 0;
    // The most views of this app within the last day and the last seven.
    int limitDay = 0;
    int limitWeek = 0;
    std::vector<VantrelImageData> images;
};

// The records of a house-ad document.
struct VantrelData {
    // What is missing reads as empty text or 0, so every element gives records.
    static VantrelData createFromXML(const platform::Xml& document);

    // The most views of all house ads together.
    int limitDay = 0;
    int limitWeek = 0;
    std::vector<VantrelAppData> apps;
};

}  // namespace zel
