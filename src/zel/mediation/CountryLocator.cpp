/*
 * Walks through the drawn service numbers until one gives a two-character answer. An error, a
 * timeout and an unusable answer all lead to next, which moves on by one step. With 15 services of
 * 3 seconds at most, the locale step is reached after about 45 seconds at the latest.
 */
#include "zel/mediation/CountryLocator.h"

#include <numeric>

#include "platform/base/Log.h"
#include "platform/host/Device.h"
#include "zel/math/MathUtil.h"
#include "zel/mediation/GeolocationServices.h"

namespace zel {

namespace {

constexpr int LOCALE_STEP = 0;
constexpr double SECONDS_PER_SERVICE = 3;
constexpr size_t COUNTRY_LENGTH = 2;

// Draws without putting back, so each number from 1 to 15 comes up once, and the locale step is
// last.
std::vector<int> drawOrder() {
    std::vector<int> left(CountryLocator::N);
    std::iota(left.begin(), left.end(), 1);
    std::vector<int> order;
    while (!left.empty()) {
        const auto drawn = left.begin() + MathUtil::randomInt(0, static_cast<int>(left.size()) - 1);
        order.push_back(*drawn);
        left.erase(drawn);
    }
    order.push_back(LOCALE_STEP);
    return order;
}

}  // namespace

CountryLocator::CountryLocator() {
    request.onComplete.add({this, &CountryLocator::request_onComplete});
    request.onError.add({this, &CountryLocator::next});
}

void CountryLocator::startLocating() {
    completed = false;
    order = drawOrder();
    next();
}

void CountryLocator::next() {
    // After the locale step position equals order.size(), so a further call does nothing.
    if (position >= order.size() || completed) return;
    cur = order[position++];
    timer.stop();
    // The old request is closed because a reply is read in the format of cur, which already names
    // the next service.
    request.close();

    if (cur == LOCALE_STEP) {
        country = platform::Device::i().region();
        platform::log("[CountryLocator::next] no service answered; region=", country);
        onLocate.dispatch(*this);
        return;
    }
    timer.start(SECONDS_PER_SERVICE, {this, &CountryLocator::next});
    request.load(GeolocationServices::address(cur));
}

void CountryLocator::request_onComplete(std::string_view reply) {
    tryComplete(GeolocationServices::readCountry(cur, reply));
}

void CountryLocator::tryComplete(const std::string& answer) {
    // Counted in UTF-16 units: "KR" is accepted, while "KOR" or an empty text sends the walk to
    // the next service.
    if (platform::toUtf16(answer).size() != COUNTRY_LENGTH) return next();
    country = answer;
    completed = true;
    timer.stop();
    platform::log("[CountryLocator::tryComplete] service=", cur, " country=", country);
    onLocate.dispatch(*this);
}

}  // namespace zel
