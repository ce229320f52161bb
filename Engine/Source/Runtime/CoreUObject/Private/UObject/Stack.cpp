/*
 * Builds a script stack frame and walks the parameter chain of a compiled-in function one property
 * at a time.
 */
#include "UObject/Stack.h"

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame,
			   FField* InPropertyChainForCompiledIn)
	: Node(InNode), Object(InObject), Code(nullptr), Locals((uint8*)InLocals), MostRecentProperty(nullptr),
	  MostRecentPropertyAddress(nullptr), PreviousFrame(InPreviousFrame), OutParms(nullptr),
	  PropertyChainForCompiledIn(InPropertyChainForCompiledIn), CurrentNativeFunction(nullptr),
	  bArrayContextFailed(false)
{
}

FProperty* FFrame::NextCompiledInProperty()
{
	FProperty* Property = CastField<FProperty>(PropertyChainForCompiledIn);
	// A null chain is allowed and means the end of the parameters; a non-null chain that is not a
	// property is not.
	checkf(Property || !PropertyChainForCompiledIn,
		   TEXT("%s: the parameter chain holds a field that is not a property"), *GetStackDescription());
	MostRecentProperty = Property;
	MostRecentPropertyAddress = nullptr;
	if (Property)
	{
		// Advances the chain, so each call returns the next parameter. Without Locals, the
		// property is still returned but has no address.
		PropertyChainForCompiledIn = Property->Next;
		if (Locals)
		{
			MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
		}
	}
	return Property;
}

FString FFrame::GetStackDescription() const
{
	return FString::Printf(TEXT("%s of %s"), Node ? *Node->GetName() : TEXT("(no function)"),
						   Object ? *Object->GetFullName() : TEXT("(no object)"));
}
