/*
 * Puts one table of addresses through isWebAddress twice, with its default schemes and with the
 * store's scheme added, and compares both answers.
 */
#include <gtest/gtest.h>

#include "platform/host/WebAddress.h"

namespace platform {
namespace {

// The expected answers for one address: web under the default schemes, store under
// WEB_AND_STORE_SCHEMES. The second set contains the first, so a row with web true has store true
// as well.
struct AddressCase {
    std::string address;
    bool web;
    bool store;
};

TEST(WebAddress, NeedsAKnownSchemeAHostAndNoUserPartInVisibleAscii) {
    // The text before the padding is 20 bytes long, so the whole is exactly MAX_WEB_ADDRESS_BYTES;
    // the last row adds one byte and has to fail.
    const std::string longest =
        "https://example.com/" + std::string(MAX_WEB_ADDRESS_BYTES - 20, 'a');
    const std::vector<AddressCase> cases = {
        // Sites and store pages, with ports, addresses, queries and fragments.
        {"https://example.com/a?b=c&d=%20#e", true, true},
        {"HTTP://Example.COM", true, true},
        {"http://127.0.0.1:59731/config/", true, true},
        {"http://[::1]:8080/x", true, true},
        {"https://a-b.c0.example:65535", true, true},
        {"market://details?id=air.A3092.A00.Quendra", false, true},
        {"MARKET://details?id=x", false, true},
        {longest, true, true},
        // No host, or one that does not parse.
        {"https:///etc/passwd", false, false},
        {"http://", false, false},
        {"http://[::1/", false, false},
        {"http://[::1]x/", false, false},
        {"http://[example.com]/", false, false},
        {"http://[fe80::1%25eth0]/", false, false},
        {"http://-a.example/", false, false},
        {"http://a..example/", false, false},
        {"http://example.com./", false, false},
        {"http://a_b.example/", false, false},
        {"http://" + std::string(64, 'a') + ".example/", false, false},
        {"http://999.1.1.1/", false, false},
        {"http://1.2.3/", false, false},
        {"http://0x7f000001/", false, false},
        {"http://127.0.0.0X1/", false, false},
        {"http://0x/", false, false},
        {"http://0xbeef.example/", true, true},
        {"http://1.2.3.4x/", true, true},
        {"market://?id=x", false, false},
        // A user part, however it is written.
        {"http://@/", false, false},
        {"https://user:pw@evil.example/x", false, false},
        {"https://%00%0a@e.example/", false, false},
        {"https://e.example@evil.example/", false, false},
        // Ports.
        {"https://evil.example:99999/x", false, false},
        {"https://e.example:0/", false, false},
        {"https://e.example:/", false, false},
        {"https://e.example:80:80/", false, false},
        {"https://e.example:8O/", false, false},
        // Other schemes, and what only looks like one.
        {"javascript:alert(1)", false, false},
        {"file:///etc/passwd", false, false},
        {"ftp://example.com/", false, false},
        {"fb://profile/1", false, false},
        {"https:example.com", false, false},
        {"//example.com/", false, false},
        {"example.com", false, false},
        {"", false, false},
        // Hidden, turned or broken text, bad escapes, and length.
        {" https://example.com/", false, false},
        {"https://example.com/a b", false, false},
        {"https://example.com/\n", false, false},
        {"market://details?id=x\u202E", false, false},
        {"https://\xE2\x80\x8B"
         "example.com/",
         false, false},
        {std::string("https://example.com/\0", 21), false, false},
        {"https://example.com/%zz", false, false},
        {"https://example.com/%2", false, false},
        {longest + "a", false, false},
    };
    for (const AddressCase& each : cases) {
        // The message shows only the first 60 characters, since two rows are as long as the limit
        // or longer.
        EXPECT_EQ(isWebAddress(each.address), each.web) << each.address.substr(0, 60);
        EXPECT_EQ(isWebAddress(each.address, WEB_AND_STORE_SCHEMES), each.store)
            << each.address.substr(0, 60);
    }
    // The store's own list replaces the default one, so a web address fails under it.
    EXPECT_TRUE(isWebAddress("market://details?id=x", STORE_SCHEMES));
    EXPECT_FALSE(isWebAddress("https://example.com/", STORE_SCHEMES));
}

}  // namespace
}  // namespace platform
