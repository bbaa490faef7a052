#include "../system/rounding.h"
#include "../gfx/units.h"
