// Windows, classes, messages, painting, input, focus and system metrics.
#pragma once

#include "win16/types.h"
