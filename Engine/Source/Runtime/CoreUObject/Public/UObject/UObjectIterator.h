// Iterates the live objects of a class and its subclasses in creation order, skipping objects marked as
// garbage and, by default, class default objects.
#pragma once

#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

template<class T>
class TObjectIterator
{
public:
	explicit TObjectIterator(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject,
							 bool bIncludeDerivedClasses = true)
	{
		GetObjectsOfClass(T::StaticClass(), Objects, bIncludeDerivedClasses, AdditionalExclusionFlags);
		SkipInvalid();
	}

	explicit operator bool() const { return Objects.IsValidIndex(Index); }
	bool operator!() const { return !(bool)*this; }
	TObjectIterator& operator++()
	{
		++Index;
		SkipInvalid();
		return *this;
	}
	T* operator*() const { return static_cast<T*>(Objects[Index]); }
	T* operator->() const { return static_cast<T*>(Objects[Index]); }

private:
	// Objects marked as garbage while iterating are passed over.
	void SkipInvalid()
	{
		while (Objects.IsValidIndex(Index) && !IsValid(Objects[Index]))
		{
			++Index;
		}
	}

	// Taken at the start, so objects created or destroyed while iterating do not disturb it.
	TArray<UObject*> Objects;
	int32 Index = 0;
};
