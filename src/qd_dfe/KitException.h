// The component kit's base exception: the strict code-book conversions raise
// it, and the DF-e exception family derives from it.
#pragma once

#include <System.h>

QD_DECLARE_EXCEPTION(EKitException, Exception)
