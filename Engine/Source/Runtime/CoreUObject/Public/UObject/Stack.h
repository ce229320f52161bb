// FFrame: the call frame an exec thunk reads its parameters from.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Script.h"
#include "UObject/UnrealType.h"

// An out parameter of the frame: where the caller wants the value.
struct FOutParmRec
{
	FProperty* Property;
	uint8* PropAddr;
	FOutParmRec* NextOutParm;
};

// Without bytecode, a native reads its parameters from Locals (the parameter block) in the order of the
// function's parameter chain; with null Locals every parameter reads as its default.
struct COREUOBJECT_API FFrame
{
	UFunction* Node;
	UObject* Object;
	// Always null: no bytecode.
	uint8* Code;
	uint8* Locals;
	FProperty* MostRecentProperty;
	uint8* MostRecentPropertyAddress;
	FFrame* PreviousFrame;
	FOutParmRec* OutParms;
	// The parameter the next StepCompiledIn reads.
	FField* PropertyChainForCompiledIn;
	UFunction* CurrentNativeFunction;
	bool bArrayContextFailed;

	FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame = nullptr,
		   FField* InPropertyChainForCompiledIn = nullptr);

	// Copies the next parameter's value into Result (left as it is when Locals is null).
	template<class TProperty>
	FORCEINLINE void StepCompiledIn(void* const Result)
	{
		FProperty* Property = NextCompiledInProperty();
		if (Property && Locals && Result)
		{
			Property->CopyCompleteValue(Result, MostRecentPropertyAddress);
		}
	}

	// A reference to the next parameter's value in Locals, or to TemporaryBuffer when Locals is null.
	template<class TProperty, typename TNativeType>
	FORCEINLINE TNativeType& StepCompiledInRef(void* const TemporaryBuffer)
	{
		NextCompiledInProperty();
		return MostRecentPropertyAddress ? *(TNativeType*)MostRecentPropertyAddress : *(TNativeType*)TemporaryBuffer;
	}

	// Takes the next parameter of the chain and its address in Locals (null without Locals).
	FProperty* NextCompiledInProperty();

	// The function and object, for messages.
	FString GetStackDescription() const;
};
