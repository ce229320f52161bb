#include "UObject/Package.h"

DEFINE_VTABLE_PTR_HELPER_CTOR(UPackage);
