// Lookups over the live objects: by outer and name, by class, by outer. Every one visits objects in creation
// order and skips objects marked as garbage.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

// The live object of that outer and name whose class is Class or derives from it (exactly Class when
// bExactClass); a null Class matches any.
COREUOBJECT_API UObject* StaticFindObjectFastInternal(const UClass* Class, const UObject* InOuter, FName InName,
													  bool bExactClass = false,
													  EObjectFlags ExclusiveFlags = RF_NoFlags);

COREUOBJECT_API void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results,
									   bool bIncludeDerivedClasses = true,
									   EObjectFlags ExcludeFlags = RF_ClassDefaultObject);

COREUOBJECT_API void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation,
										  bool bIncludeDerivedClasses = true,
										  EObjectFlags ExcludeFlags = RF_ClassDefaultObject);

// The objects whose outer is Outer (and, with bIncludeNestedObjects, their inner objects too).
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results,
										 bool bIncludeNestedObjects = true, EObjectFlags ExclusionFlags = RF_NoFlags);

COREUOBJECT_API void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation,
											bool bIncludeNestedObjects = true,
											EObjectFlags ExclusionFlags = RF_NoFlags);

// The first live object with that outer and name, of any class.
COREUOBJECT_API UObject* FindObjectWithOuter(const UObject* Outer, const UClass* ClassToLookFor = nullptr,
											 FName NameToLookFor = NAME_None);
