#include "zel/crypto/SecretNumber2.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace zel {

SecretNumber2::SecretNumber2(int numMantissaDigits, int num, int numUsed)
    : factor(platform::toInt(std::pow(10, numMantissaDigits))), secret(num, numUsed) {}

void SecretNumber2::setValue(double value) {
    secret.setValue(platform::toInt(value * factor));
}

double SecretNumber2::getValue(double valueWhenHashDoNotMatch) const {
    const double scaled = secret.getValue(platform::toInt(valueWhenHashDoNotMatch * factor));
    return scaled / factor;
}

}  // namespace zel
