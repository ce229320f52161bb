// FOutputDeviceRedirector: the global log (GLog), which sends every line to every registered device.
//
// A console device that writes formatted lines to stderr is built in and on by default; tests and
// the headless launcher switch it off with SetConsoleEcho(false) and add their own devices.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/OutputDevice.h"
#include "Templates/UniquePtr.h"

#include <mutex>

class FOutputDeviceRedirector : public FOutputDevice
{
public:
	CORE_API static FOutputDeviceRedirector* Get();

	CORE_API void AddOutputDevice(FOutputDevice* OutputDevice);
	CORE_API void RemoveOutputDevice(FOutputDevice* OutputDevice);
	CORE_API bool IsRedirectingTo(FOutputDevice* OutputDevice);

	// Whether lines also go to stderr (on by default).
	CORE_API void SetConsoleEcho(bool bEnabled);
	CORE_API bool IsConsoleEchoEnabled() const;

	CORE_API virtual void Serialize(const TCHAR* Data, ELogVerbosity::Type Verbosity, const FName& Category) override;
	CORE_API virtual void Serialize(const TCHAR* Data, ELogVerbosity::Type Verbosity, const FName& Category,
									const double Time) override;
	CORE_API virtual void Flush() override;
	CORE_API virtual void TearDown() override;
	virtual bool CanBeUsedOnAnyThread() const override { return true; }
	virtual bool CanBeUsedOnMultipleThreads() const override { return true; }

private:
	FOutputDeviceRedirector();

	TArray<FOutputDevice*> CopyDevices() const;

	mutable std::recursive_mutex Mutex;
	TArray<FOutputDevice*> OutputDevices;
	TUniquePtr<FOutputDevice> ConsoleDevice;
	bool bConsoleEcho = true;
};
