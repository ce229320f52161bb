// The console device: writes each formatted line to stderr.

#pragma once

#include "Misc/OutputDevice.h"

class FOutputDeviceStdError : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	virtual void Flush() override;
	virtual bool CanBeUsedOnAnyThread() const override { return true; }
};
