// GDI: device contexts, drawing objects, bitmaps, raster operations, fonts and text.
#pragma once

#include "win16/types.h"
