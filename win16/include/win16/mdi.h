// MDI: the MDICLIENT class, DefFrameProc, DefMDIChildProc, TranslateMDISysAccel.
#pragma once

#include "win16/types.h"
