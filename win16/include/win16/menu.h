// Menus: menu bars, popup menus, system menus.
#pragma once

#include "win16/types.h"
