// FNiagaraUserParameter: a value set on a component for its system to read ("SpawnCount" = 12).
#pragma once

#include "CoreMinimal.h"

enum class ENiagaraUserParameterType : uint8
{
	Int,
	Float,
	LinearColor,
};

// A parameter is known by its name and its type together: an integer "SpawnCount" and a float "SpawnCount" are
// two parameters. Names are kept without the "User." namespace the editor shows them in.
struct NIAGARA_API FNiagaraUserParameter
{
	FName Name;
	ENiagaraUserParameterType Type = ENiagaraUserParameterType::Int;
	int32 IntValue = 0;
	float FloatValue = 0.0f;
	FLinearColor ColorValue = FLinearColor::Black;

	static FNiagaraUserParameter MakeInt(FName InName, int32 InValue);
	static FNiagaraUserParameter MakeFloat(FName InName, float InValue);
	static FNiagaraUserParameter MakeLinearColor(FName InName, const FLinearColor& InValue);

	// "SpawnCount" for "SpawnCount" and "User.SpawnCount".
	static FName StripUserNamespace(FName InName);

	// "int32", "float", "FLinearColor".
	static const TCHAR* GetTypeName(ENiagaraUserParameterType InType);

	// "SpawnCount (int32) = 12".
	FString ToString() const;
};
