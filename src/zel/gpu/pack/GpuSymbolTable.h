#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Xml.h"
#include "zel/gpu/pack/SymbolClass.h"

namespace zel {

// The layout descriptions that a manager has loaded or exported, and the class names that make a
// member of one something other than a picture or a text.
struct GpuSymbolTable {
    // The member is an instance of `cl`; if there is a second class, an instance of that one, which
    // takes over the children.
    struct RegisteredClass {
        GpuClass cl;
        GpuClass instantiateAndImportClass;
    };

    // The member is another symbol, in a plain sprite or in an instance of `cl`. Such an instance
    // is left to import the symbol itself, unless `autoImport` is set.
    struct RegisteredSymbol {
        std::string symbolName;
        GpuClass cl;
        bool autoImport = false;
    };

    // Null when there is none; of two registrations of one class, the first.
    const RegisteredClass* findClass(std::string_view className) const {
        const auto found = std::ranges::find_if(
            registeredClass, [&](const auto& entry) { return entry.cl.name == className; });
        return found == registeredClass.end() ? nullptr : &*found;
    }

    const RegisteredSymbol* findSymbol(std::string_view className) const {
        const auto found = registeredSymbols.find(className);
        return found == registeredSymbols.end() ? nullptr : &found->second;
    }

    std::map<std::string, platform::Xml, std::less<>> dictSymbols;
    std::vector<RegisteredClass> registeredClass;
    std::map<std::string, RegisteredSymbol, std::less<>> registeredSymbols;
};

// Whether a member of this type, which is the name of its class, shows one picture.
inline bool isPictureType(std::string_view type) {
    return type == "Bitmap" || type == "MovieClip" || type == "Sprite";
}

}  // namespace zel
