#pragma once

// Penner's easing equations. Each gives the value after `t` of `d` seconds of a move that starts
// at `b` and changes by `c`.
namespace platform::Easing {

using Function = double (*)(double t, double b, double c, double d);

double linear(double t, double b, double c, double d);

double quadIn(double t, double b, double c, double d);
double quadOut(double t, double b, double c, double d);
double quadInOut(double t, double b, double c, double d);

double quintIn(double t, double b, double c, double d);
double quintOut(double t, double b, double c, double d);
double quintInOut(double t, double b, double c, double d);

double backIn(double t, double b, double c, double d);
double backOut(double t, double b, double c, double d);
double backInOut(double t, double b, double c, double d);

double elasticIn(double t, double b, double c, double d);
double elasticOut(double t, double b, double c, double d);
double elasticInOut(double t, double b, double c, double d);

}  // namespace platform::Easing
