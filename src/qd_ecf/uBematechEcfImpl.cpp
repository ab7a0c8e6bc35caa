#include "uBematechEcfImpl.h"
