/*
 * Fills in what the parser leaves open in a header model: each property and parameter type is
 * resolved through the FTypeResolver, reflection flags are derived from access, constness,
 * references and the resolved type, and ModuleRelativePath and related metadata are added.
 * Complete does all enums first, then each class with its properties and functions, and each
 * function's parameters. Class and function flags are raised from what their members became.
 * Errors go to the shared FDiagnostics and the member is left as far as it got, so completion
 * continues and later problems are reported too.
 */
#include "ModelCompleter.h"

#include "ReflectionFlags.h"

namespace
{
uint64 AccessFlag(const EAccessSpecifier Access)
{
	switch (Access)
	{
		case EAccessSpecifier::Public:
			return CPF_NativeAccessSpecifierPublic;
		case EAccessSpecifier::Protected:
			return CPF_NativeAccessSpecifierProtected;
		case EAccessSpecifier::Private:
			return CPF_NativeAccessSpecifierPrivate;
	}
	// Reached only for a value outside the three named specifiers; public is the fallback.
	return CPF_NativeAccessSpecifierPublic;
}

uint32 FunctionAccessFlag(const EAccessSpecifier Access)
{
	switch (Access)
	{
		case EAccessSpecifier::Public:
			return FUNC_Public;
		case EAccessSpecifier::Protected:
			return FUNC_Protected;
		case EAccessSpecifier::Private:
			return FUNC_Private;
	}
	return FUNC_Public;
}

// Held through a wrapper type (TObjectPtr, TSubclassOf) rather than a raw pointer.
bool IsWrapped(const FPropertyType& Type)
{
	// Class kind counts as wrapped because class references are held through TSubclassOf.
	return Type.bObjectPtr || Type.Kind == EPropertyKind::Class;
}

// The value kinds a thunk can hand out by non-const reference.
bool CanBeOutReference(const FPropertyType& Type)
{
	switch (Type.Kind)
	{
		case EPropertyKind::Bool:
		case EPropertyKind::Object:
		case EPropertyKind::Class:
		case EPropertyKind::Enum:
			return false;
		case EPropertyKind::Byte:
			// A byte held as TEnumAsByte is refused like an enum, while a plain uint8 may be an
			// out reference.
			return !Type.bEnumAsByte;
		default:
			return true;
	}
}
} // namespace

FModelCompleter::FModelCompleter(const FTypeResolver& InResolver, FDiagnostics& InDiagnostics)
	: Resolver(InResolver), Diagnostics(InDiagnostics)
{
}

void FModelCompleter::Complete(FHeaderModel& Header) const
{
	for (FEnumModel& Enum : Header.Enums)
	{
		CompleteEnum(Header, Enum);
	}
	for (FClassModel& Class : Header.Classes)
	{
		CompleteClass(Header, Class);
	}
}

void FModelCompleter::CompleteClass(const FHeaderModel& Header, FClassModel& Class) const
{
	Class.ClassFlags |= CLASS_Native | CLASS_MatchedSerializers;
	// An empty macro and NO_API both leave the class unexported, so CLASS_RequiredAPI needs a real
	// export macro.
	if (!Class.ApiMacro.empty() && Class.ApiMacro != "NO_API")
	{
		Class.ClassFlags |= CLASS_RequiredAPI;
	}
	Class.Metadata["IncludePath"] = Header.IncludePath;
	Class.Metadata["ModuleRelativePath"] = Header.ModuleRelativePath;
	for (FPropertyModel& Property : Class.Properties)
	{
		CompleteProperty(Header, Property);
		// Read after CompleteProperty, which sets CPF_InstancedReference for component types and
		// Instanced properties; a property whose type failed to resolve adds nothing.
		if (Property.Flags & CPF_InstancedReference)
		{
			Class.ClassFlags |= CLASS_HasInstancedReference;
		}
	}
	for (FFunctionModel& Function : Class.Functions)
	{
		CompleteFunction(Header, Function);
	}
}

void FModelCompleter::CompleteProperty(const FHeaderModel& Header, FPropertyModel& Property) const
{
	std::string Problem;
	if (!Resolver.Resolve(Property.TypeTokens, Property.Type, Problem))
	{
		Diagnostics.Error(Header.Path, Property.Line, "property '" + Property.Name + "' has an " + Problem);
		return;
	}
	Property.Flags |= AccessFlag(Property.Access);
	if (IsWrapped(Property.Type))
	{
		Property.Flags |= CPF_UObjectWrapper;
	}
	// Needs the resolved Kind, so it comes after resolution; an Instanced property of any other
	// kind is rejected without export flags.
	if (Property.bInstanced && Property.Type.Kind != EPropertyKind::Object)
	{
		Diagnostics.Error(Header.Path, Property.Line,
						  "property '" + Property.Name + "' is Instanced but does not point to an object");
		return;
	}
	// Component types get the instanced flags and EditInline even when not marked Instanced.
	if (Property.Type.bComponent || Property.bInstanced)
	{
		Property.Flags |= CPF_ExportObject | CPF_InstancedReference;
		Property.Metadata["EditInline"] = "true";
	}
	Property.Metadata["ModuleRelativePath"] = Header.ModuleRelativePath;
}

void FModelCompleter::CompleteFunction(const FHeaderModel& Header, FFunctionModel& Function) const
{
	Function.Flags |= FUNC_Native | FunctionAccessFlag(Function.Access);
	// Non-virtual functions cannot be overridden, hence FUNC_Final.
	if (!Function.bVirtual)
	{
		Function.Flags |= FUNC_Final;
	}
	if (Function.bConst)
	{
		Function.Flags |= FUNC_Const;
	}
	for (FPropertyModel& Parameter : Function.Parameters)
	{
		CompleteParameter(Header, Function, Parameter);
		// A resolved return value carries CPF_OutParm, so every function with one also gets
		// FUNC_HasOutParms.
		if (Parameter.Flags & CPF_OutParm)
		{
			Function.Flags |= FUNC_HasOutParms;
		}
	}
	Function.Metadata["ModuleRelativePath"] = Header.ModuleRelativePath;
}

void FModelCompleter::CompleteParameter(const FHeaderModel& Header, const FFunctionModel& Function,
										FPropertyModel& Parameter) const
{
	const std::string Which = Parameter.bReturnValue ? "the return value of '" + Function.Name + "'"
													 : "parameter '" + Parameter.Name + "' of '" + Function.Name + "'";
	std::string Problem;
	if (!Resolver.Resolve(Parameter.TypeTokens, Parameter.Type, Problem))
	{
		Diagnostics.Error(Header.Path, Parameter.Line, Which + " has an " + Problem);
		return;
	}
	// Assigned rather than or-ed, so flags set on the parameter before this point are replaced.
	Parameter.Flags = CPF_Parm | CPF_NativeAccessSpecifierPublic;
	if (Parameter.bReturnValue)
	{
		Parameter.Flags |= CPF_OutParm | CPF_ReturnParm;
	}
	else if (Parameter.bReference && Parameter.bConst)
	{
		Parameter.Flags |= CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm;
		Parameter.Metadata["NativeConst"] = "";
	}
	else if (Parameter.bReference)
	{
		// For example a "bool&" or "UObject*&" parameter is rejected here, before any out flag is
		// set.
		if (!CanBeOutReference(Parameter.Type))
		{
			Diagnostics.Error(Header.Path, Parameter.Line,
							  Which + " is a non-const reference to '" + Parameter.Type.CppType +
								  "', which cannot be reflected");
			return;
		}
		Parameter.Flags |= CPF_OutParm;
	}
	else if (Parameter.bConst)
	{
		Parameter.Flags |= CPF_ConstParm;
	}
	if (IsWrapped(Parameter.Type))
	{
		Parameter.Flags |= CPF_UObjectWrapper;
	}
	if (Parameter.Type.bComponent)
	{
		Parameter.Flags |= CPF_InstancedReference;
		Parameter.Metadata["EditInline"] = "true";
	}
}

void FModelCompleter::CompleteEnum(const FHeaderModel& Header, FEnumModel& Enum) const
{
	Enum.Metadata["ModuleRelativePath"] = Header.ModuleRelativePath;
	for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
	{
		// Enumerator metadata is copied under "Enumerator.Key": in EColor, Red with DisplayName
		// "Crimson" gives "Red.DisplayName" = "Crimson".
		for (const auto& [Key, Value] : Enumerator.Metadata)
		{
			Enum.Metadata[Enumerator.Name + "." + Key] = Value;
		}
		// Written after the copy, so an enumerator's own "Name" key is replaced by the qualified
		// name, such as "EColor::Red".
		Enum.Metadata[Enumerator.Name + ".Name"] = Enum.Name + "::" + Enumerator.Name;
	}
}
