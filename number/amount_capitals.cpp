#include "amount_capitals.h"
