// The floating-point unit as the core's arithmetic expects it: extended precision (64-bit
// significand), round to nearest, every exception masked. Products of three factors are
// formed in long double, which the x87 unit computes at the precision its control word sets.
#pragma once

namespace steel::win32 {

void resetFloatingPoint();

// The x87 control word now in force.
unsigned short x87ControlWord();

inline constexpr unsigned short kExtendedPrecisionControlWord = 0x037F;

} // namespace steel::win32
