/*
 * Turns elapsed time into progress p = t / d, bends p with a shape, then multiplies by c and adds
 * b. Only the ease-in shapes are written out. The out and in-out forms are mirrored from them by
 * easeOut and easeInOut, so a change to a shape alters all of its forms.
 */
#include "platform/base/Easing.h"

#include "platform/base/Numbers.h"

namespace platform::Easing {
namespace {

constexpr double OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;  // as a share of the duration
// An in-out move spends half its time on each side, so each side is made stronger.
constexpr double IN_OUT_OVERSHOOT = OVERSHOOT * 1.525;
constexpr double IN_OUT_ELASTIC_PERIOD = ELASTIC_PERIOD * 1.5;

// The ease-in shapes, from 0 at p = 0 to 1 at p = 1.
double quad(double p) {
    return p * p;
}

double quint(double p) {
    return p * p * p * p * p;
}

double back(double p, double overshoot) {
    // Negative until p passes overshoot / (1 + overshoot), which makes the move first pull back:
    // with 1.70158, p = 0.5 gives about -0.088.
    return p * p * (p + overshoot * (p - 1));
}

double elastic(double p, double period) {
    // The ends are returned exactly, because the wave is not quite zero at p = 0: a period of 0.3
    // would give about -0.0005.
    if (p == 0 || p == 1) return p;
    return -std::exp2(10 * (p - 1)) * std::sin((p - 1 - period / 4) * 2 * PI / period);
}

template <class Shape, class... Tuning>
double easeOut(Shape shape, double p, Tuning... tuning) {
    // The shape run backwards and upside down: quad at p = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - shape(1 - p, tuning...);
}

template <class Shape, class... Tuning>
double easeInOut(Shape shape, double p, Tuning... tuning) {
    // Each half runs the shape at double speed and half height, and the two meet at 0.5: quad
    // gives 0.125 at p = 0.25 and 0.875 at p = 0.75.
    return p < 0.5 ? shape(2 * p, tuning...) / 2 : 1 - shape(2 - 2 * p, tuning...) / 2;
}

}  // namespace

double linear(double t, double b, double c, double d) {
    return c * t / d + b;
}

double quadIn(double t, double b, double c, double d) {
    return c * quad(t / d) + b;
}

double quadOut(double t, double b, double c, double d) {
    return c * easeOut(quad, t / d) + b;
}

double quadInOut(double t, double b, double c, double d) {
    return c * easeInOut(quad, t / d) + b;
}

double quintIn(double t, double b, double c, double d) {
    return c * quint(t / d) + b;
}

double quintOut(double t, double b, double c, double d) {
    return c * easeOut(quint, t / d) + b;
}

double quintInOut(double t, double b, double c, double d) {
    return c * easeInOut(quint, t / d) + b;
}

double backIn(double t, double b, double c, double d) {
    return c * back(t / d, OVERSHOOT) + b;
}

double backOut(double t, double b, double c, double d) {
    return c * easeOut(back, t / d, OVERSHOOT) + b;
}

double backInOut(double t, double b, double c, double d) {
    return c * easeInOut(back, t / d, IN_OUT_OVERSHOOT) + b;
}

// The elastic equations alone give the start value for a duration of 0.
double elasticIn(double t, double b, double c, double d) {
    // Tested before the division, so that t = 0 with d = 0 never reaches 0 / 0.
    return t == 0 ? b : c * elastic(t / d, ELASTIC_PERIOD) + b;
}

double elasticOut(double t, double b, double c, double d) {
    return t == 0 ? b : c * easeOut(elastic, t / d, ELASTIC_PERIOD) + b;
}

double elasticInOut(double t, double b, double c, double d) {
    return t == 0 ? b : c * easeInOut(elastic, t / d, IN_OUT_ELASTIC_PERIOD) + b;
}

}  // namespace platform::Easing
