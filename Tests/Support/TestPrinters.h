// How GoogleTest prints engine values in failure messages.
#pragma once

#include "CoreMinimal.h"

#include <ostream>

inline void PrintTo(const FString& Value, std::ostream* Stream)
{
	*Stream << '"' << TCHAR_TO_UTF8(*Value) << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Stream)
{
	*Stream << TCHAR_TO_UTF8(*Value.ToString());
}

inline void PrintTo(const TArray<FString>& Values, std::ostream* Stream)
{
	*Stream << "[";
	for (int32 Index = 0; Index < Values.Num(); ++Index)
	{
		*Stream << (Index ? ", " : "") << TCHAR_TO_UTF8(*Values[Index]);
	}
	*Stream << "]";
}

// Journals and string lists in streamed messages ("<< Journal()").
inline std::ostream& operator<<(std::ostream& Stream, const TArray<FString>& Values)
{
	PrintTo(Values, &Stream);
	return Stream;
}
