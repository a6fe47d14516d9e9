#include "widgets/TStringAlignGrid.h"
