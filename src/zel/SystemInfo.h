#pragma once

#include <string_view>

#include "platform/base/Geometry.h"

// Questions about the host, answered from its capability texts. The OS family and the screen size
// are read once a run.
namespace zel::SystemInfo {

inline constexpr std::string_view IPHONE_1G = "iPhone1,1";
inline constexpr std::string_view IPHONE_3G = "iPhone1";
inline constexpr std::string_view IPHONE_3GS = "iPhone2";
inline constexpr std::string_view IPHONE_4 = "iPhone3";
inline constexpr std::string_view IPHONE_4S = "iPhone4";
inline constexpr std::string_view IPHONE_5PLUS = "iPhone";
inline constexpr std::string_view TOUCH_1G = "iPod1,1";
inline constexpr std::string_view TOUCH_2G = "iPod2,1";
inline constexpr std::string_view TOUCH_3G = "iPod3,1";
inline constexpr std::string_view TOUCH_4G = "iPod4,1";
inline constexpr std::string_view TOUCH_5PLUS = "iPod";
inline constexpr std::string_view IPAD_1 = "iPad1";
inline constexpr std::string_view IPAD_2 = "iPad2";
inline constexpr std::string_view IPAD_3 = "iPad3";
inline constexpr std::string_view IPAD_4PLUS = "iPad";
inline constexpr std::string_view UNKNOWN = "unknown";

bool isOS_Windows();
bool isOS_Mac();
bool isOS_iOS();
bool isOS_Android();
// Windows or Mac.
bool isDesktop();

bool isDevice_iPhone();
bool isDevice_iPhone3();
bool isDevice_iPhone4();
bool isDevice_iPod();
bool isDevice_iPodTouch5();
bool isDevice_iPad();
bool isDevice_iPad1();
// One of the model words above.
std::string_view getDevice();

bool isPlayerApp();
bool isPlayerPlugin();
bool isDebugPlayer();
bool isDebugBuild();
bool isReleaseBuild();

// Width and height, as the device was held at the first call.
platform::Point getScreenSize();

}  // namespace zel::SystemInfo
