// The few operations whose intermediate result is kept wider than a double. Kept in one place
// so that a platform without an 80-bit long double can emulate them here.
#pragma once

namespace steel {

// (a × b) × c with a × b held in extended precision (64-bit significand) and one final
// rounding to double.
double productOfThree(double a, double b, double c);

// (a − b) − c with a − b held in extended precision and one final rounding to double.
double differenceOfThree(double a, double b, double c);

// Rounds to single precision to nearest, as the floating-point unit does. A finite value
// beyond the single range becomes infinity or the largest single, as IEEE rounding gives,
// instead of the conversion the language leaves undefined.
float toSingle(double value);

} // namespace steel
