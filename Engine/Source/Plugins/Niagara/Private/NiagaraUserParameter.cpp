/*
 * Builds user parameters of three types, each with its name stored without the "User." namespace,
 * and formats them for display. Each Make function fills only the value field that matches the
 * chosen type and leaves the other value fields at their defaults, so a reader must check Type
 * before using a value.
 */
#include "NiagaraUserParameter.h"

namespace
{
const TCHAR* const UserNamespace = TEXT("User.");
} // namespace

FNiagaraUserParameter FNiagaraUserParameter::MakeInt(const FName InName, const int32 InValue)
{
	FNiagaraUserParameter Parameter;
	// Stripping here means "User.SpawnCount" and "SpawnCount" both produce the same Name.
	Parameter.Name = StripUserNamespace(InName);
	Parameter.Type = ENiagaraUserParameterType::Int;
	Parameter.IntValue = InValue;
	return Parameter;
}

FNiagaraUserParameter FNiagaraUserParameter::MakeFloat(const FName InName, const float InValue)
{
	FNiagaraUserParameter Parameter;
	Parameter.Name = StripUserNamespace(InName);
	Parameter.Type = ENiagaraUserParameterType::Float;
	Parameter.FloatValue = InValue;
	return Parameter;
}

FNiagaraUserParameter FNiagaraUserParameter::MakeLinearColor(const FName InName, const FLinearColor& InValue)
{
	FNiagaraUserParameter Parameter;
	Parameter.Name = StripUserNamespace(InName);
	Parameter.Type = ENiagaraUserParameterType::LinearColor;
	Parameter.ColorValue = InValue;
	return Parameter;
}

FName FNiagaraUserParameter::StripUserNamespace(const FName InName)
{
	const FString Text = InName.ToString();
	// The match ignores case, so "user.Count" also becomes "Count"; a name without the prefix is
	// returned untouched.
	if (Text.StartsWith(UserNamespace, ESearchCase::IgnoreCase))
	{
		return FName(*Text.Mid(FCString::Strlen(UserNamespace)));
	}
	return InName;
}

const TCHAR* FNiagaraUserParameter::GetTypeName(const ENiagaraUserParameterType InType)
{
	switch (InType)
	{
		case ENiagaraUserParameterType::Int:
			return TEXT("int32");
		case ENiagaraUserParameterType::Float:
			return TEXT("float");
		case ENiagaraUserParameterType::LinearColor:
			return TEXT("FLinearColor");
	}
	// Reached only for a value outside the three enumerators.
	return TEXT("?");
}

FString FNiagaraUserParameter::ToString() const
{
	FString Value;
	switch (Type)
	{
		case ENiagaraUserParameterType::Int:
			Value = FString::Printf(TEXT("%d"), IntValue);
			break;
		case ENiagaraUserParameterType::Float:
			Value = FString::SanitizeFloat(FloatValue);
			break;
		case ENiagaraUserParameterType::LinearColor:
			// %g prints each channel compactly, e.g. (R=1,G=0.5,B=0,A=1).
			Value =
				FString::Printf(TEXT("(R=%g,G=%g,B=%g,A=%g)"), ColorValue.R, ColorValue.G, ColorValue.B, ColorValue.A);
			break;
	}
	return FString::Printf(TEXT("%s (%s) = %s"), *Name.ToString(), GetTypeName(Type), *Value);
}
