// The parameter-reading macros of exec thunks.
#pragma once

#include "UObject/Stack.h"

// Each P_GET_* use takes the next parameter of the frame's chain, so a thunk must use them in the
// order of the function's parameters. This one starts ParamName at the property type's default,
// and StepCompiledIn copies the value from Locals over it; with null Locals the default stays. The
// caller's frame must be named Stack.
#define P_GET_PROPERTY(PropertyType, ParamName)                                                                        \
	PropertyType::TCppType ParamName = PropertyType::GetDefaultPropertyValue();                                        \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

// ParamName is bound to the parameter's own storage in Locals, so writes reach the caller; with
// null Locals it is bound to ParamName##Temp instead. For example,
// P_GET_PROPERTY_REF(FIntProperty, Count) declares CountTemp and Count.
#define P_GET_PROPERTY_REF(PropertyType, ParamName)                                                                    \
	PropertyType::TCppType ParamName##Temp = PropertyType::GetDefaultPropertyValue();                                  \
	PropertyType::TCppType& ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(&ParamName##Temp);

// A frame without Locals reads false.
#define P_GET_UBOOL(ParamName)                                                                                         \
	bool ParamName = false;                                                                                            \
	Stack.StepCompiledIn<FBoolProperty>(&ParamName);

// Writes through ParamName go to Locals, or only to ParamName##Temp when Locals is null.
#define P_GET_UBOOL_REF(ParamName)                                                                                     \
	bool ParamName##Temp = false;                                                                                      \
	bool& ParamName = Stack.StepCompiledInRef<FBoolProperty, bool>(&ParamName##Temp);

// StructType must be default-constructible, and it keeps that value when Locals is null.
#define P_GET_STRUCT(StructType, ParamName)                                                                            \
	StructType ParamName;                                                                                              \
	Stack.StepCompiledIn<FStructProperty>(&ParamName);

// Falls back to the default-constructed ParamName##Temp when Locals is null.
#define P_GET_STRUCT_REF(StructType, ParamName)                                                                        \
	StructType ParamName##Temp;                                                                                        \
	StructType& ParamName = Stack.StepCompiledInRef<FStructProperty, StructType>(&ParamName##Temp);

// Reads nullptr when Locals is null.
#define P_GET_OBJECT(ObjectType, ParamName)                                                                            \
	ObjectType* ParamName = nullptr;                                                                                   \
	Stack.StepCompiledIn<FObjectPropertyBase>(&ParamName);

// Writes reach the caller's pointer only when Locals is set.
#define P_GET_OBJECT_REF(ObjectType, ParamName)                                                                        \
	ObjectType* ParamName##Temp = nullptr;                                                                             \
	ObjectType*& ParamName = Stack.StepCompiledInRef<FObjectPropertyBase, ObjectType*>(&ParamName##Temp);

// Starts from the enum's zero value, which is what a frame without Locals yields.
#define P_GET_ENUM(EnumType, ParamName)                                                                                \
	EnumType ParamName = (EnumType)0;                                                                                  \
	Stack.StepCompiledIn<FEnumProperty>(&ParamName);

// Falls back to ParamName##Temp, which holds the zero value, when Locals is null.
#define P_GET_ENUM_REF(EnumType, ParamName)                                                                            \
	EnumType ParamName##Temp = (EnumType)0;                                                                            \
	EnumType& ParamName = Stack.StepCompiledInRef<FEnumProperty, EnumType>(&ParamName##Temp);

// Past the last parameter (a no-op without bytecode).
#define P_FINISH Stack.Code += !!Stack.Code;

// Needs a variable named Context in the thunk's scope.
#define P_THIS_OBJECT (Context)
// Unchecked cast: the object must already be a ClassType.
#define P_THIS_CAST(ClassType) ((ClassType*)P_THIS_OBJECT)
// Needs a ThisClass name in scope.
#define P_THIS P_THIS_CAST(ThisClass)

// Only opens a block, and P_NATIVE_END closes it.
#define P_NATIVE_BEGIN {
#define P_NATIVE_END }
