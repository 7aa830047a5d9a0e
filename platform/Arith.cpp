#include "platform/Arith.h"
// Header-only today; this file keeps the library non-empty and is where
// out-of-line helpers of the platform core go.
