/*
 * Implements UObject's base behavior. The constructors and lifecycle hooks are empty for
 * subclasses to fill. The Conditional destroy methods run BeginDestroy and FinishDestroy at most
 * once each, guarded by flags. CreateDefaultSubobject forwards to the initializer of the object
 * being built. ProcessEvent and the FindFunction pair look up and call reflected functions through
 * the object's class.
 */
#include "UObject/Object.h"

#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/Stack.h"

UObject::UObject() {}

UObject::UObject(const FObjectInitializer& ObjectInitializer) {}

UObject::UObject(FVTableHelper& Helper) : UObjectBaseUtility(Helper) {}

UObject::~UObject() = default;

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault,
										 bool bIsRequired, bool bIsTransient)
{
	FObjectInitializer* CurrentInitializer = FObjectInitializer::GetCurrent();
	// Fails unless the current initializer belongs to this object, which holds only while this
	// object's own construction is running.
	checkf(CurrentInitializer && CurrentInitializer->GetObj() == this,
		   TEXT("CreateDefaultSubobject(%s) on %s: default subobjects can only be created inside the object's own "
				"constructor"),
		   *SubobjectFName.ToString(), *GetFullName());
	return CurrentInitializer->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault,
													  bIsRequired, bIsTransient);
}

void UObject::PostInitProperties() {}

void UObject::PostLoad() {}

void UObject::BeginDestroy() {}

void UObject::FinishDestroy() {}

bool UObject::ConditionalBeginDestroy()
{
	// The object is marked as garbage on every call, including repeated ones, before the flag
	// test.
	MarkAsGarbage();
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	// The flag is set before BeginDestroy runs, so a call back into this method from an override
	// returns false instead of destroying twice.
	SetFlags(RF_BeginDestroyed);
	BeginDestroy();
	return true;
}

bool UObject::ConditionalFinishDestroy()
{
	if (HasAnyFlags(RF_FinishDestroyed))
	{
		return false;
	}
	SetFlags(RF_FinishDestroyed);
	FinishDestroy();
	return true;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	checkf(Function, TEXT("ProcessEvent on %s without a function"), *GetFullName());
	checkf(Parms || Function->ParmsSize == 0,
		   TEXT("ProcessEvent %s on %s: the function has parameters but no block was given"), *Function->GetName(),
		   *GetFullName());
	FFrame Stack(this, Function, Parms, nullptr, Function->ChildProperties);
	// MAX_uint16 means the function returns nothing; otherwise the return slot lies at that offset
	// inside Parms.
	uint8* const ReturnValueAddress =
		Function->ReturnValueOffset != MAX_uint16 ? (uint8*)Parms + Function->ReturnValueOffset : nullptr;
	Function->Invoke(this, Stack, ReturnValueAddress);
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	checkf(Result, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Result;
}
