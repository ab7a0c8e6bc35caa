#include "uCriptor.h"

TCriptor* Criptor = nullptr;
