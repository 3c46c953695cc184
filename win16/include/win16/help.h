// WinHelp and the help viewer.
#pragma once

#include "win16/types.h"
