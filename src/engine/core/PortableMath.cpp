#include "engine/core/PortableMath.h"

#include <cmath>
#include <limits>

// Only IEEE double arithmetic (no fused multiply-add: the build forbids contraction), rounding to
// the nearest whole number and scaling by powers of two, all exact and the same everywhere.

namespace eng {

void UsePortableMath() {}

}  // namespace eng

namespace {

constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
constexpr double kTwelfthPi = 2.61799387799149436539e-01;

// The series below are summed by Horner's rule from tables kept in static storage: a braced list
// in the loop would be copied onto the stack at every call, which in the browser's size-optimised
// build cost more than the arithmetic.

// sin r and cos r for |r| <= pi/4, by their series (the next terms are below 1e-18).
double SinNear(double r) {
    static constexpr double kTerms[] = {-1.0 / 1307674368000.0, 1.0 / 6227020800.0,
                                        -1.0 / 39916800.0,      1.0 / 362880.0,
                                        -1.0 / 5040.0,          1.0 / 120.0,
                                        -1.0 / 6.0};
    const double r2 = r * r;
    double p = 1.0 / 355687428096000.0;  // 1/17!
    for (double f : kTerms) p = f + r2 * p;
    return r + r * r2 * p;
}

double CosNear(double r) {
    static constexpr double kTerms[] = {-1.0 / 87178291200.0, 1.0 / 479001600.0,
                                        -1.0 / 3628800.0,     1.0 / 40320.0,
                                        -1.0 / 720.0,         1.0 / 24.0,
                                        -0.5};
    const double r2 = r * r;
    double p = 1.0 / 20922789888000.0;  // 1/16!
    for (double f : kTerms) p = f + r2 * p;
    return 1.0 + r2 * p;
}

// x = n pi/2 + r with |r| <= pi/4; pi/2 in three parts of 33 bits, so that the first two
// products are exact for the angles a float can hold up to a million radians. The quadrant is
// n mod 4, worked out in doubles, where it is exact however large n is.
struct Reduced {
    double r;
    int quadrant;
};

Reduced Reduce(float x) {
    const double n = std::nearbyint(static_cast<double>(x) * (2 / kPi));
    const double r = ((x - n * 1.57079632673412561417e+00) - n * 6.07710050630396597660e-11) -
                     n * 2.02226624871116645580e-21;
    return {r, static_cast<int>(n - 4 * std::floor(n / 4))};
}

// Zero keeps its sign in the sine; infinity and NaN give NaN.
bool Special(float x) { return x == 0 || !std::isfinite(x); }

// Each works out only the series its quadrant needs: Box2D asks for the sine and the cosine of
// an angle apart, so working out both in each call did the work twice.
double Sine(float x) {
    if (Special(x)) return std::isfinite(x) ? x : x - x;
    const Reduced a = Reduce(x);
    switch (a.quadrant) {
        case 0: return SinNear(a.r);
        case 1: return CosNear(a.r);
        case 2: return -SinNear(a.r);
        default: return -CosNear(a.r);
    }
}

double Cosine(float x) {
    if (Special(x)) return std::isfinite(x) ? 1 : x - x;
    const Reduced a = Reduce(x);
    switch (a.quadrant) {
        case 0: return CosNear(a.r);
        case 1: return -SinNear(a.r);
        case 2: return -CosNear(a.r);
        default: return SinNear(a.r);
    }
}

// atan t for t >= 0: t beyond 1 through 1/t, then t moved to within tan(pi/24) of 0 by the
// nearest of tan(k pi/12), k = 0 to 3, where the series converges fast.
double AtanPositive(double t) {
    if (t > 1) return kHalfPi - AtanPositive(1 / t);
    constexpr double kTan[] = {0.0, 2.67949192431122695e-01, 5.77350269189625731e-01, 1.0};
    constexpr double kBetween[] = {1.31652497587395853e-01, 4.14213562373095034e-01,
                                   7.67326987978960301e-01};
    int k = 0;
    while (k < 3 && t > kBetween[k]) ++k;
    const double u = (t - kTan[k]) / (1 + t * kTan[k]);
    static constexpr double kTerms[] = {1.0 / 17, -1.0 / 15, 1.0 / 13, -1.0 / 11,
                                        1.0 / 9,  -1.0 / 7,  1.0 / 5,  -1.0 / 3};
    const double u2 = u * u;
    double p = -1.0 / 19;
    for (double f : kTerms) p = f + u2 * p;
    return k * kTwelfthPi + (u + u * u2 * p);
}

double Atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double sign = std::signbit(y) ? -1.0 : 1.0;
    if (y == 0) return std::signbit(x) ? sign * kPi : y;
    if (std::isinf(x)) {
        if (std::isinf(y)) return sign * (x > 0 ? kPi / 4 : 3 * kPi / 4);
        return x > 0 ? sign * 0.0 : sign * kPi;
    }
    if (x == 0 || std::isinf(y)) return sign * kHalfPi;
    const double a = AtanPositive(std::fabs(y) / std::fabs(x));
    return sign * (x > 0 ? a : kPi - a);
}

// e^x = 2^k e^r with |r| <= ln 2 / 2, ln 2 in two parts so that k ln 2 is exact in the first.
double Exp(float x) {
    if (std::isnan(x)) return x;
    if (x > 89.0f) return std::numeric_limits<double>::infinity();
    if (x < -104.0f) return 0;
    const double k = std::nearbyint(static_cast<double>(x) * 1.44269504088896338700e+00);
    const double r = (x - k * 6.93147180369123816490e-01) - k * 1.90821492927058770002e-10;
    static constexpr double kTerms[] = {1.0 / 479001600.0, 1.0 / 39916800.0, 1.0 / 3628800.0,
                                        1.0 / 362880.0,    1.0 / 40320.0,    1.0 / 5040.0,
                                        1.0 / 720.0,       1.0 / 120.0,      1.0 / 24.0,
                                        1.0 / 6.0,         0.5,              1.0,
                                        1.0};
    double p = 1.0 / 6227020800.0;  // 1/13!
    for (double f : kTerms) p = f + r * p;
    return std::ldexp(p, static_cast<int>(k));
}

}  // namespace

extern "C" {

float sinf(float x) { return static_cast<float>(Sine(x)); }

float cosf(float x) { return static_cast<float>(Cosine(x)); }

void sincosf(float x, float* sine, float* cosine) {
    *sine = static_cast<float>(Sine(x));
    *cosine = static_cast<float>(Cosine(x));
}

float atan2f(float y, float x) { return static_cast<float>(Atan2(y, x)); }

float expf(float x) { return static_cast<float>(Exp(x)); }

}  // extern "C"
