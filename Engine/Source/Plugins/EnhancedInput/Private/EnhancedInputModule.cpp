// The plug-in's start: the project's input settings name its player input and input component, as the
// project's configuration does when the plug-in is enabled.

#include "EnhancedInputModule.h"

#include "GameFramework/InputSettings.h"

DEFINE_LOG_CATEGORY(LogEnhancedInput);

namespace
{
const TCHAR* const EnhancedPlayerInputPath = TEXT("/Script/EnhancedInput.EnhancedPlayerInput");
const TCHAR* const EnhancedInputComponentPath = TEXT("/Script/EnhancedInput.EnhancedInputComponent");

// By path: the classes are registered after the library's static initialisers have run.
struct FEnhancedInputDefaultClasses
{
	FEnhancedInputDefaultClasses()
	{
		UInputSettings::SetDefaultPlayerInputClassPath(EnhancedPlayerInputPath);
		UInputSettings::SetDefaultInputComponentClassPath(EnhancedInputComponentPath);
	}

	~FEnhancedInputDefaultClasses()
	{
		// Unloaded: the engine's classes again, unless something else was configured since.
		if (UInputSettings::GetDefaultPlayerInputClassPath() == EnhancedPlayerInputPath)
		{
			UInputSettings::SetDefaultPlayerInputClassPath(FString());
		}
		if (UInputSettings::GetDefaultInputComponentClassPath() == EnhancedInputComponentPath)
		{
			UInputSettings::SetDefaultInputComponentClassPath(FString());
		}
	}
};
FEnhancedInputDefaultClasses GEnhancedInputDefaultClasses;
} // namespace
