/*
 * Formats log lines and hands each one to every output device the redirector holds. FormatLogLine
 * builds a line from an optional timestamp, the category, the level and the message, and the
 * stderr device prints that line. FOutputDeviceRedirector is one process-wide object that keeps a
 * list of registered devices and an optional console echo device, all behind one mutex. Serialize,
 * Flush and TearDown each take the mutex, snapshot the devices with the console device first when
 * echo is on, and then call each device in that order.
 */
#include "Misc/OutputDeviceHelper.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/OutputDeviceStdError.h"

#include "CoreGlobals.h"
#include "HAL/PlatformTime.h"

#include <cstdio>

FString FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message,
										   ELogTimes::Type LogTime, const double Time)
{
	FString Format;
	// A negative Time prints no timestamp; Time 3.5 gives "[0003.50] ", zero-padded to seven
	// characters with two decimals.
	if (LogTime == ELogTimes::SinceGStartTime && Time >= 0.0)
	{
		Format += FString::Printf(TEXT("[%07.2f] "), Time);
	}
	// Bits outside VerbosityMask are cleared, so only the level itself is compared and printed.
	const ELogVerbosity::Type Level = (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask);
	if (!Category.IsNone())
	{
		Format += Category.ToString();
		Format += TEXT(": ");
	}
	// Log-level lines carry no level tag: category LogPaths at level Log with message "x" gives
	// "LogPaths: x".
	if (Level != ELogVerbosity::Log)
	{
		Format += ToString(Level);
		Format += TEXT(": ");
	}
	if (Message)
	{
		Format += Message;
	}
	return Format;
}

void FOutputDeviceStdError::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	const FString Line = FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V);
	std::fprintf(stderr, "%s\n", *Line);
}

void FOutputDeviceStdError::Flush()
{
	std::fflush(stderr);
}

FOutputDeviceRedirector::FOutputDeviceRedirector() : ConsoleDevice(MakeUnique<FOutputDeviceStdError>()) {}

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	// Never destroyed: logging keeps working while other libraries shut down.
	static FOutputDeviceRedirector* Singleton = new FOutputDeviceRedirector();
	return Singleton;
}

FOutputDeviceRedirector* GetGlobalLogSingleton()
{
	return FOutputDeviceRedirector::Get();
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	if (OutputDevice)
	{
		std::lock_guard Lock(Mutex);
		OutputDevices.AddUnique(OutputDevice);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard Lock(Mutex);
	OutputDevices.Remove(OutputDevice);
}

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* OutputDevice)
{
	std::lock_guard Lock(Mutex);
	return OutputDevices.Contains(OutputDevice);
}

void FOutputDeviceRedirector::SetConsoleEcho(bool bEnabled)
{
	std::lock_guard Lock(Mutex);
	bConsoleEcho = bEnabled;
}

bool FOutputDeviceRedirector::IsConsoleEchoEnabled() const
{
	std::lock_guard Lock(Mutex);
	return bConsoleEcho;
}

TArray<FOutputDevice*> FOutputDeviceRedirector::CopyDevices() const
{
	TArray<FOutputDevice*> Devices;
	// Every caller in this file already holds Mutex, so the echo flag and the device list are read
	// together.
	if (bConsoleEcho)
	{
		Devices.Add(ConsoleDevice.Get());
	}
	Devices.Append(OutputDevices);
	return Devices;
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Data, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// Stamps the line with the seconds elapsed since GStartTime.
	Serialize(Data, Verbosity, Category, FPlatformTime::Seconds() - GStartTime);
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Data, ELogVerbosity::Type Verbosity, const FName& Category,
										const double Time)
{
	// Serialized under the lock so that lines from several threads do not interleave; a device may
	// log from inside Serialize (the mutex is recursive) and may add or remove devices (we walk a copy).
	std::lock_guard Lock(Mutex);
	const TArray<FOutputDevice*> Devices = CopyDevices();
	for (FOutputDevice* Device : Devices)
	{
		Device->Serialize(Data, Verbosity, Category, Time);
	}
}

void FOutputDeviceRedirector::Flush()
{
	std::lock_guard Lock(Mutex);
	const TArray<FOutputDevice*> Devices = CopyDevices();
	for (FOutputDevice* Device : Devices)
	{
		Device->Flush();
	}
}

void FOutputDeviceRedirector::TearDown()
{
	std::lock_guard Lock(Mutex);
	const TArray<FOutputDevice*> Devices = CopyDevices();
	// Registered devices are dropped from the list before they are flushed and torn down; the
	// console device stays owned by the redirector and is reached here only when echo is on.
	OutputDevices.Empty();
	for (FOutputDevice* Device : Devices)
	{
		Device->Flush();
		Device->TearDown();
	}
}
