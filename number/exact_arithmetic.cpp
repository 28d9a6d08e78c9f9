#include "exact_arithmetic.h"
