#include "floating_point.h"

#include <float.h>

namespace steel::win32 {

void resetFloatingPoint() {
    _fpreset();
    // The runtime's reset may leave the x87 unit at double precision (as the 64-bit Microsoft
    // runtime does); the control word is written whole so the precision is extended.
    const unsigned short controlWord = kExtendedPrecisionControlWord;
    __asm__ volatile("fldcw %0" : : "m"(controlWord));
}

unsigned short x87ControlWord() {
    unsigned short controlWord = 0;
    __asm__ volatile("fnstcw %0" : "=m"(controlWord));
    return controlWord;
}

} // namespace steel::win32
