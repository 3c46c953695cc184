// KERNEL: files, settings files, memory blocks, resources, formatting, time.
#pragma once

#include "win16/types.h"
#include "win16/resource.h"
