// Resources: FindResource, LoadResource, LockResource, SizeofResource, FreeResource.
#pragma once

#include "win16/types.h"
