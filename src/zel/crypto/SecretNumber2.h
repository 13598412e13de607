#pragma once

#include "zel/crypto/SecretInt.h"

namespace zel {

// A protected fixed-point number; what lies beyond its decimal digits is cut off toward zero.
class SecretNumber2 {
public:
    explicit SecretNumber2(int numMantissaDigits, int num = SecretInt::DEFAULT_NUM,
                           int numUsed = SecretInt::DEFAULT_NUM_USED);

    void setValue(double value);
    double getValue(double valueWhenHashDoNotMatch = 0) const;
    bool isHashMatch() const { return secret.isHashMatch(); }

    int32_t factor;
    SecretInt secret;
};

}  // namespace zel
