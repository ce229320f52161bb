// Everything a generated X.gen.cpp unit compiles against.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/EnumProperty.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/ScriptMacros.h"
#include "UObject/CoreNative.h"
#include "UObject/ObjectPtr.h"
#include "Templates/SubclassOf.h"
