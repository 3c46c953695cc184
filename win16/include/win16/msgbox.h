// MessageBox.
#pragma once

#include "win16/types.h"
