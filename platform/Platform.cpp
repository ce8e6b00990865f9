// The interfaces of this folder are header-only; this unit gives the library
// an object file until it holds code of its own.
#include "Services.h"
