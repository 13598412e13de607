#pragma once

#include <string>
#include <string_view>

// How each of the geolocation services, numbered from 1, is asked and how it answers.
namespace zel::GeolocationServices {

// The hosts and the access key come from the settings.
std::string address(int service);

// What the reply gives as the country, unchecked; empty when the reply cannot be read.
std::string readCountry(int service, std::string_view reply);

}  // namespace zel::GeolocationServices
