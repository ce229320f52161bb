// Shared by the Core tests: readable gtest output for engine strings, and a log recorder.

#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDeviceHelper.h"
#include "Misc/OutputDeviceRedirector.h"

#include <ostream>

inline void PrintTo(const FString& String, std::ostream* Stream)
{
	*Stream << '"' << *String << '"';
}

inline void PrintTo(const FName& Name, std::ostream* Stream)
{
	*Stream << "FName(" << *Name.ToString() << ')';
}

inline void PrintTo(const FText& Text, std::ostream* Stream)
{
	*Stream << "FText(\"" << *Text.ToString() << "\")";
}

namespace UE::Math
{
template<typename T>
void PrintTo(const TVector<T>& Vector, std::ostream* Stream)
{
	*Stream << *Vector.ToString();
}

template<typename T>
void PrintTo(const TRotator<T>& Rotator, std::ostream* Stream)
{
	*Stream << *Rotator.ToString();
}
} // namespace UE::Math

// Records every line sent to GLog while it lives, formatted as the console would print it. The
// console echo is off meanwhile, so that expected errors do not clutter the test output.
class FRecordingOutputDevice : public FOutputDevice
{
public:
	FRecordingOutputDevice() : bConsoleEchoWas(GLog->IsConsoleEchoEnabled())
	{
		GLog->SetConsoleEcho(false);
		GLog->AddOutputDevice(this);
	}

	~FRecordingOutputDevice() override
	{
		GLog->RemoveOutputDevice(this);
		GLog->SetConsoleEcho(bConsoleEchoWas);
	}

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		Lines.Add(FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V));
	}

	int32 CountContaining(const TCHAR* Text) const
	{
		return Lines.FilterByPredicate([Text](const FString& Line) { return Line.Contains(Text); }).Num();
	}

	TArray<FString> Lines;

private:
	bool bConsoleEchoWas;
};
