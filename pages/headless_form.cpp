#include "headless_form.h"
