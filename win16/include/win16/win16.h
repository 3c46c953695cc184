// The win16 layer: the part of the 16-bit windowing API that Zodikon uses,
// implemented on SDL2, FreeType and fontconfig. Program code includes this one
// header.
#pragma once

#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/types.h"
#include "win16/user.h"
