#pragma once

#include <string>

#include "platform/classic/Bitmap.h"
#include "platform/classic/Sprite.h"
#include "platform/classic/TextField.h"

// The pieces that tests draw classic symbols from.
namespace test {

// No two pixels of a small picture are alike, so any shift, turn or blur shows.
inline platform::BitmapDataPtr picture(const std::string& name, int width, int height) {
    const auto pixels = std::make_shared<platform::BitmapData>(width, height);
    pixels->className = name;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto shade = (x * 16 % 256) << 16 | (y * 16 % 256) << 8 | name.front();
            pixels->setPixel32(x, y, 0xFF000000 | static_cast<uint32_t>(shade));
        }
    }
    return pixels;
}

template <class T, class... Args>
T& addMember(classic::Sprite& symbol, const std::string& name, platform::Point at, Args... args) {
    T& member = *symbol.emplaceChild<T>(args...);
    member.setName(name);
    member.setPosition(at.x, at.y);
    return member;
}

// A container that holds the picture at `offset` from its registration point.
inline classic::Sprite& addPicture(classic::Sprite& symbol, const std::string& name,
                                   platform::Point at, const platform::BitmapDataPtr& pixels,
                                   platform::Point offset = {}) {
    auto& member = addMember<classic::Sprite>(symbol, name, at);
    addMember<classic::Bitmap>(member, "", offset, pixels);
    return member;
}

inline classic::TextField& addText(classic::Sprite& symbol, const std::string& name,
                                   platform::Point at, const std::string& text,
                                   const classic::TextFormat& format = {.size = 12}) {
    auto& field = addMember<classic::TextField>(symbol, name, at);
    field.setTextFormat(format);
    field.setText(text);
    field.setSize(60, 20);
    return field;
}

}  // namespace test
