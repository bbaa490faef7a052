#include "../../platform/gfx/units.h"
#include "../text/qel_text_box.h"
