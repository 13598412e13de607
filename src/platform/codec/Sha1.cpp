/*
 * Hashes the text with GLib, whose result is a C string that must be released with g_free.
 */
#include "platform/codec/Sha1.h"

#include <memory>

#include <glib.h>

#include "platform/base/Bytes.h"

namespace platform {

std::string sha1Hex(std::string_view text) {
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, asBytes(text).data(), text.size()), g_free);
    return digest.get();
}

}  // namespace platform
