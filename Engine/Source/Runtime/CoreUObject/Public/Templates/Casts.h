// Cast, CastChecked and ExactCast between object types, by the object's class.
#pragma once

#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"

#include <type_traits>

// The object as To when its class is To or derives from it; else null.
template<class To, class From>
FORCEINLINE To* Cast(From* Src)
{
	static_assert(std::is_base_of_v<UObject, std::remove_cv_t<From>>, "Cast works on objects");
	UObject* Object = const_cast<UObject*>(static_cast<const UObject*>(Src));
	return Object && Object->IsA(To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
}

template<class To, class From>
FORCEINLINE const To* Cast(const From* Src)
{
	return Cast<To>(const_cast<From*>(Src));
}

template<class To, class From>
FORCEINLINE To* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

// The object as To when its class is exactly To.
template<class To, class From>
FORCEINLINE To* ExactCast(From* Src)
{
	UObject* Object = const_cast<UObject*>(static_cast<const UObject*>(Src));
	return Object && Object->GetClass() == To::StaticClass() ? static_cast<To*>(Object) : nullptr;
}

template<class To, class From>
FORCEINLINE To* ExactCast(const TObjectPtr<From>& Src)
{
	return ExactCast<To>(Src.Get());
}

enum class ECastCheckedType : uint8
{
	NullAllowed,
	NullChecked
};

// As Cast, failing a check that names the object and the class when the object is not a To (or is null,
// unless null is allowed).
template<class To, class From>
To* CastChecked(From* Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	if (Src == nullptr)
	{
		checkf(CheckType == ECastCheckedType::NullAllowed, TEXT("Cast of nullptr to %s failed"),
			   *To::StaticClass()->GetName());
		return nullptr;
	}
	To* Result = Cast<To>(Src);
	checkf(Result, TEXT("Cast of %s to %s failed"), *Src->GetFullName(), *To::StaticClass()->GetName());
	return Result;
}

template<class To, class From>
To* CastChecked(const TObjectPtr<From>& Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	return CastChecked<To>(Src.Get(), CheckType);
}
