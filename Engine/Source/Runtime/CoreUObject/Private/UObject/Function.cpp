/*
 * Calls a function's native code, and derives its parameter count and return-value offset from the
 * properties it declares itself.
 */
#include "UObject/Class.h"

#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

DEFINE_VTABLE_PTR_HELPER_CTOR(UFunction);

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	checkf(Func, TEXT("Function %s has no native to call"), *GetPathName());
	(*Func)(Obj, Stack, RESULT_PARAM);
}

FProperty* UFunction::GetReturnProperty() const
{
	for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return *It;
		}
	}
	return nullptr;
}

UFunction* UFunction::GetSuperFunction() const
{
	return static_cast<UFunction*>(GetSuperStruct());
}

UClass* UFunction::GetOwnerClass() const
{
	return UField::GetOwnerClass();
}

void UFunction::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
	NumParms = 0;
	// MAX_uint16 stays when no property has CPF_ReturnParm, marking that there is no return value.
	ReturnValueOffset = MAX_uint16;
	// Only this function's own properties are counted, because the iterator excludes super fields.
	for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Parm))
		{
			++NumParms;
		}
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = (uint16)It->GetOffset_ForUFunction();
		}
	}
	PropertiesSize = ParmsSize;
}
