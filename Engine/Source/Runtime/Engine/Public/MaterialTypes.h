// How a material parameter is named when it is set or read.
#pragma once

#include "CoreMinimal.h"

enum EMaterialParameterAssociation : int
{
	LayerParameter,
	BlendParameter,
	GlobalParameter,
};

// A parameter of a material: a name (and, for layered materials, where in the layers it is).
struct FMaterialParameterInfo
{
	FName Name;
	EMaterialParameterAssociation Association = GlobalParameter;
	int32 Index = INDEX_NONE;

	FMaterialParameterInfo() = default;
	FMaterialParameterInfo(const TCHAR* InName, const EMaterialParameterAssociation InAssociation = GlobalParameter,
						   const int32 InIndex = INDEX_NONE)
		: Name(InName), Association(InAssociation), Index(InIndex)
	{
	}
	FMaterialParameterInfo(const FName InName, const EMaterialParameterAssociation InAssociation = GlobalParameter,
						   const int32 InIndex = INDEX_NONE)
		: Name(InName), Association(InAssociation), Index(InIndex)
	{
	}

	friend bool operator==(const FMaterialParameterInfo& A, const FMaterialParameterInfo& B)
	{
		return A.Name == B.Name && A.Association == B.Association && A.Index == B.Index;
	}
};

// The form lookups take; made from a name or a parameter info.
struct FHashedMaterialParameterInfo
{
	FName Name;
	EMaterialParameterAssociation Association = GlobalParameter;
	int32 Index = INDEX_NONE;

	FHashedMaterialParameterInfo() = default;
	FHashedMaterialParameterInfo(const TCHAR* InName) : Name(InName) {}
	FHashedMaterialParameterInfo(const FName InName) : Name(InName) {}
	FHashedMaterialParameterInfo(const FMaterialParameterInfo& Info)
		: Name(Info.Name), Association(Info.Association), Index(Info.Index)
	{
	}
};
