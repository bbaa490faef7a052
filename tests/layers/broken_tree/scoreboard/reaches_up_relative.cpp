#include "../platform/gfx/units.h"
#include "../dialogs/open_dialog.h"
