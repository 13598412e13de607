// libFuzzer's way into the targets: flitwen-fuzz --TARGET CORPUS_FOLDER [libFuzzer's options].

#include <algorithm>
#include <cstdlib>
#include <random>

#include "platform/base/Log.h"
#include "platform/host/Files.h"
#include "targets/Target.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr std::string_view ODD_VALUES[] = {
    "",      "0",      "-1",    "0.5",    "7",          "300",         "9000",       "99999",
    "1e9",   "-1e9",   "1e308", "-1e308", "2147483647", "-2147483648", "4294967296", "1e-320",
    "1e999", "-1e999", "NaN",   "null",   "true",       "&#10;",       "&#x1F426;",  "&#xD800;",
};

// Never destroyed, since it would outlive the statics that it uses.
fuzz::Target* target = nullptr;

[[noreturn]] void listTargets() {
    for (const auto& [name, make] : fuzz::targets()) std::puts(name.c_str());
    std::exit(EXIT_SUCCESS);
}

void writeSeeds(const std::string& corpus) {
    int number = 0;
    for (const std::string& seed : target->seeds()) {
        platform::Files::write(platform::concat(corpus, "/seed-", ++number),
                               platform::asBytes(seed));
    }
}

// Empty when no quoted value follows `from`.
std::string withOddValue(std::string text, size_t from, std::string_view value) {
    const size_t start = text.find("=\"", from);
    const size_t end = start == text.npos ? start : text.find('"', start + 2);
    return end == text.npos ? std::string() : text.replace(start + 2, end - start - 2, value);
}

}  // namespace

// Nearly every blind change spoils an XML document, so half of them go to one attribute's value.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
    std::minstd_rand random(seed);
    if (size > 0 && random() % 2 == 0) {
        const size_t from = random() % size;
        const std::string changed = withOddValue(std::string(platform::asText({data, size})), from,
                                                 ODD_VALUES[random() % std::size(ODD_VALUES)]);
        if (!changed.empty() && changed.size() <= maxSize) {
            std::ranges::copy(changed, data);
            return changed.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<std::string> arguments(*argv, *argv + *argc);
    if (arguments.size() < 3) listTargets();
    // Refused inputs are logged, which would bury the fuzzer's own output.
    platform::Log::onLine.add([] {});
    target = fuzz::targets().at(arguments[1].substr(2))().release();
    if (platform::Files::isFolder(arguments[2])) writeSeeds(arguments[2]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->read(platform::asText({data, size}));
    return 0;
}
