#pragma once

namespace bake {

enum class FilterKind { low, band, high };

// A two-pole state-variable filter, which stays stable while its cutoff is swept.
class Filter {
public:
    Filter(FilterKind pass, double resonance);

    double next(double input, double cutoff);

private:
    FilterKind kind;
    double damping;
    double tunedCutoff = 0;
    double tuning = 0;
    double bandState = 0;
    double lowState = 0;
};

}  // namespace bake
