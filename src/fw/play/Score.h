#pragma once

#include "zel/crypto/SecretInt.h"

namespace flitwen {

// The score of one game. A value that was tampered with reads as 0.
class Score {
public:
    void reset();
    // One more line climbed, worth what the player's nests and birds make of it.
    void addPoint();

    // Lines climbed.
    int raw() const { return rawScoreSecret.getValue(); }
    int value() const { return scoreSecret.getValue(); }

private:
    zel::SecretInt rawScoreSecret{120, 4};
    zel::SecretInt scoreSecret{150, 4};
};

}  // namespace flitwen
