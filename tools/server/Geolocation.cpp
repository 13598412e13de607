/*
 * Builds canned geolocation replies from a table: a path selects a row, and the country goes
 * between that row's two literal halves.
 */
#include "server/Geolocation.h"

#include "platform/base/Text.h"

namespace server {

namespace {

// The reply is `before`, the country code, `after`.
struct Shape {
    std::string_view path;
    std::string_view before;
    std::string_view after;
};

// The delimiter j in the last row is needed because its text holds a bracket followed by a quote,
// which would end a plain raw string. An empty `before` and `after` make the reply the bare
// country.
constexpr Shape SHAPES[] = {
    {"/geo1/json", R"({"country_code":")", R"("})"},
    {"/geo2/iplocation/v1.7/locateip", R"({"geolocation_data":{"country_code_iso3166alpha2":")",
     R"("}})"},
    {"/geo3/json", R"({"countryCode":")", R"("})"},
    {"/geo4/geoip", R"({"country_code":")", R"("})"},
    {"/geo5/IpLocator.htm", R"({"geobytes":{"iso2":")", R"("}})"},
    {"/geo6/", R"({"country_code":")", R"("})"},
    {"/geo7/", R"({"country_code":")", R"("})"},
    {"/geo8/country.php", "", ""},
    {"/geo9/self", "1;", ";"},
    {"/geo10/ip/me.json", R"({"country_code":")", R"("})"},
    {"/geo11/json", R"({"country":")", R"("})"},
    {"/geo12/api/locate", R"({"location":{"address":{"country_code":")", R"("}}})"},
    {"/geo13/json", R"({"country_code":")", R"("})"},
    {"/geo14/json.gp", R"({"geoplugin_countryCode":")", R"("})"},
    {"/geo15/host.json", R"j({"host":{"address":{"country":"Here ()j", R"j()"}}})j"},
};

}  // namespace

// The match is exact, so the caller must have cut off the query, and "/geo6" does not find
// "/geo6/". With the country "US", "/geo9/self" gives "1;US;". The country is inserted as it is,
// without JSON escaping.
std::optional<std::string> geolocationReply(std::string_view path, std::string_view country) {
    for (const Shape& shape : SHAPES) {
        if (shape.path == path) return platform::concat(shape.before, country, shape.after);
    }
    return std::nullopt;
}

}  // namespace server
