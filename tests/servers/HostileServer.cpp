/*
 * Makes up replies for a test server, each shaped by what the requested path carries and spoilt in
 * the way that the chosen Kind asks. answerAll() registers one handler for the paths without a
 * reply of their own; it calls answer(), which picks the status and the spoiling, and that calls
 * wellFormed() where it needs a body that fits the path. Finished answers are kept in a map that
 * request threads share under a mutex.
 */
#include "servers/HostileServer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>

#include "platform/base/Text.h"
#include "platform/codec/Picture.h"
#include "platform/codec/Xml.h"

namespace test {
namespace {

using platform::concat;

// Random and truncated replies are cut from this much.
constexpr size_t SAMPLE_BYTES = 4096;
// Nesting that fits in about 14 KB, well within what any document may take.
constexpr int JSON_DEPTH = 7000;
constexpr int XML_DEPTH = 2000;
// A slow reply comes in pieces of this many bytes, each this many real seconds after the last.
constexpr size_t SLOW_CHUNK_BYTES = 16;
constexpr double SLOW_CHUNK_SECONDS = 0.004;
constexpr int PICTURE_SIDE = 20;
constexpr int ROWS = 10;
// A leaderboard name that turns, hides and breaks what follows it.
constexpr const char* ROW_NAME = "&#x202E;gnp.exe&#x7F;&#x200B;&#x1B;&#10;W";

enum class Carries {
    score,
    rows,
    houseAd,
    configuration,
    geolocation,
    version,
    shareLink,
    picture
};

Carries carried(std::string_view path) {
    // The first match wins. "/config/" is tried after the words that a name below it may hold, so
    // "/config/version" carries a version and not a configuration. A path that matches nothing
    // counts as a score call.
    if (path.starts_with("/getScores")) return Carries::rows;
    if (path.starts_with(HostileServer::PICTURES)) return Carries::picture;
    if (path.starts_with("/geo")) return Carries::geolocation;
    if (path.find("vantrel") != std::string_view::npos) return Carries::houseAd;
    if (path.find("version") != std::string_view::npos) return Carries::version;
    if (path.find("share_url") != std::string_view::npos) return Carries::shareLink;
    if (path.starts_with("/config/")) return Carries::configuration;
    return Carries::score;
}

bool isXml(Carries what) {
    return what == Carries::score || what == Carries::rows || what == Carries::houseAd;
}

// The same reply for the same path, run after run.
uint32_t seedOf(std::string_view path) {
    uint32_t hash = 2166136261U;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // change the hash there. The product wraps round in 32 bits, as FNV-1a expects.
    for (const char byte : path) hash = (hash ^ uint8_t(byte)) * 16777619U;
    return hash;
}

// Doubles the text while the result still fits, then appends the rest from the text's own start,
// which lines up because the text is made of whole pieces. "<a>" five times grows from 3 bytes to
// 6 and 12, and the last 3 are copied from the front. The piece must not be empty, since doubling
// nothing would never end.
std::string repeated(std::string_view piece, size_t count) {
    std::string text(piece);
    text.reserve(piece.size() * count);
    while (text.size() * 2 <= piece.size() * count) text += text;
    // With a count of 0 the subtraction wraps round, but append() stops at the end of its source,
    // and the next line drops the text.
    text.append(text, 0, piece.size() * count - text.size());
    return count == 0 ? "" : text;
}

// How many pieces of that size fill `bytes`.
size_t fill(size_t bytes, size_t pieceBytes) {
    // Rounds down: 4096 bytes hold 256 pieces of 16. A piece size of 0 counts as 1, so nothing is
    // divided by zero.
    return bytes / std::max<size_t>(pieceBytes, 1);
}

std::string jsonPadding(size_t bytes) {
    // Begins with a comma, so it must follow a member of an object that the caller closes. The 3
    // is the length of ", 0": 9 bytes give three of them after the first zero.
    return bytes == 0 ? "" : concat(", \"padding\": [0", repeated(", 0", fill(bytes, 3)), ']');
}

// Padded after its end: how large a picture may be shown is for its decoder to say.
std::string picture(size_t bytes) {
    std::string png(platform::asText(platform::Picture::encodePng({PICTURE_SIDE, PICTURE_SIDE})));
    // Only ever lengthens: a resize to fewer bytes would cut off the end of the picture.
    if (png.size() < bytes) png.resize(bytes, '\0');
    return png;
}

std::string rows(size_t bytes) {
    const auto row = [](size_t rank) {
        return concat("<Score rank=\"", rank, "\" nickname=\"", ROW_NAME, rank, "\" points=\"",
                      100'000 - rank, "\" guid=\"g", rank, "\"/>");
    };
    // The first row stands for the size of each one. Higher ranks have more digits, so a long list
    // can come out somewhat above `bytes`.
    const size_t count = std::max<size_t>(ROWS, fill(bytes, row(1).size()));
    std::string all;
    for (size_t rank = 1; rank <= count; ++rank) all += row(rank);
    return concat("<Response error=\"0\" lid=\"grp.3092.07.Flitwen.HighScores\" scope=\"0\" ",
                  "rangeStart=\"1\" rangeLength=\"", count, "\"><Scores>", all,
                  "</Scores></Response>");
}

}  // namespace

void HostileServer::answerAll(Kind kind, size_t bytes) {
    // Making a large reply takes longer than sending it, and the game asks for many again. Paths
    // that carry the same get the same oversized reply.
    struct Made {
        std::mutex mutex;
        std::map<std::string, Answer> answers;
    };
    // The handler outlives this call and may be copied, so its copies share the store through this
    // pointer. Each answerAll() starts with an empty one.
    const auto made = std::make_shared<Made>();
    answerOthers([this, kind, bytes, made](const std::string& path) {
        // The other kinds keep an answer for each path, since the noise and the choice of redirect
        // depend on the path itself.
        const std::string key = kind == Kind::oversized ? concat(int(carried(path))) : path;
        {
            const std::lock_guard lock(made->mutex);
            const auto found = made->answers.find(key);
            if (found != made->answers.end()) return found->second;
        }
        // Made with the mutex free, so that a large reply holds up no other request. Two threads
        // may then make the same answer at once; emplace() keeps the first, and both return that
        // one.
        Answer answered = answer(kind, bytes, path);
        const std::lock_guard lock(made->mutex);
        return made->answers.emplace(key, std::move(answered)).first->second;
    });
}

LoopbackServer::Answer HostileServer::answer(Kind kind, size_t bytes,
                                             const std::string& path) const {
    switch (kind) {
        case Kind::wellFormed: return Answer(200, wellFormed(path));
        case Kind::empty: return Answer(200);
        case Kind::random: {
            std::mt19937 random(seedOf(path));
            std::string noise(SAMPLE_BYTES, '\0');
            for (char& byte : noise) byte = char(random());
            return Answer(200, noise);
        }
        case Kind::truncated: {
            // The padding makes half of an XML or JSON reply end before its closing tags or
            // brackets.
            const std::string whole = wellFormed(path, SAMPLE_BYTES);
            return Answer(200, whole.substr(0, whole.size() / 2));
        }
        // Either nesting comes to 14000 bytes: 2000 times the 7 of "<a></a>", or 7000 times the 2
        // of "[]". Each opening has its end, so only the depth is unusual.
        case Kind::nested:
            return Answer(200, isXml(carried(path))
                                   ? repeated("<a>", XML_DEPTH) + repeated("</a>", XML_DEPTH)
                                   : repeated("[", JSON_DEPTH) + repeated("]", JSON_DEPTH));
        case Kind::oversized: return Answer(200, wellFormed(path, bytes));
        case Kind::slow: {
            // The 58 bytes of an unpadded score reply leave in four pieces, of 16, 16, 16 and 10.
            Answer slow(200, wellFormed(path));
            slow.chunks = SLOW_CHUNK_BYTES;
            slow.chunkDelay = SLOW_CHUNK_SECONDS;
            return slow;
        }
        case Kind::redirected: {
            // Round in a loop, to a local file, or to where nothing listens.
            const std::string targets[] = {url(path), "file:///etc/passwd",
                                           concat(DEAD_SERVER_URL, path.substr(1))};
            // The hash of the path chooses, so a path meets the same kind of target each time.
            return Answer(302, "", targets[seedOf(path) % 3]);
        }
    }
    return Answer{};
}

std::string HostileServer::wellFormed(const std::string& path, size_t bytes) const {
    switch (carried(path)) {
        case Carries::score:
            // The 16 is the length of one Padding element and has to change with it.
            return concat("<Response error=\"0\" new=\"1\" rank=\"1\" score=\"5\">",
                          repeated("<Padding a=\"0\"/>", fill(bytes, 16)), "</Response>");
        case Carries::rows: return rows(bytes);
        case Carries::houseAd:
            // The picture's url begins with PICTURES, by which carried() knows the request for it
            // and answers with a picture.
            return houseAdDocument("https://apps.example.com/quendra", url(PICTURES) + "house.png",
                                   bytes);
        case Carries::configuration:
            return concat("{\"admob\": {\"p\": 1, \"w\": 1}", jsonPadding(bytes), '}');
        case Carries::geolocation:
            return concat("{\"country_code\": \"US\", \"countryCode\": \"US\", \"country\": \"US\"",
                          jsonPadding(bytes), '}');
        case Carries::version: return concat("106", std::string(bytes, ' '));
        case Carries::shareLink:
            return concat("https://video.example.com/flitwen?", std::string(bytes, 'a'));
        case Carries::picture: return picture(bytes);
    }
    return {};
}

std::string HostileServer::houseAdDocument(const std::string& link, const std::string& picture,
                                           size_t bytes) const {
    platform::Xml document("HouseAds");
    const auto limit = [](platform::Xml& parent) {
        parent.add("Limit").set("day", 99).set("week", 99);
    };
    limit(document);
    platform::Xml& apps = document.add("Apps");
    const auto app = [&](const std::string& id) {
        platform::Xml& added = apps.add("App").set("id", id).set("scheme", id);
        added.set("weight", 1).set("url", link);
        limit(added);
        added.add("Images").add("Image").set("w", 512).set("h", 768).set("url", picture);
    };
    app("hostile");
    // The whole document with its first app is the measure for each further app. With `bytes` at 0
    // none is added; otherwise they get ids of their own, "more0", "more1" and so on.
    const size_t appBytes = document.toString().size();
    for (size_t more = 0; more < fill(bytes, appBytes); ++more) app(concat("more", more));
    return document.toString();
}

}  // namespace test
