/*
 * Provides Linux process services: the executable's path, directory and name, resolved once from
 * /proc/self/exe and cached for the process lifetime, along with dynamic library loading through
 * dlopen and dlsym, sleeping and the process id.
 */
#include "HAL/PlatformProcess.h"

#include <dlfcn.h>
#include <limits.h>
#include <time.h>
#include <unistd.h>

namespace
{
struct FExecutableInfo
{
	FString Path;
	FString Dir;
	FString Name;
	FString NameWithoutExtension;

	FExecutableInfo()
	{
		char Buffer[PATH_MAX + 1];
		// readlink writes no terminator, so the returned length drives the counted constructor.
		const ssize_t Length = readlink("/proc/self/exe", Buffer, PATH_MAX);
		Path = Length > 0 ? FString((int32)Length, Buffer) : FString(TEXT("./unknown"));
		int32 Slash = INDEX_NONE;
		Path.FindLastChar('/', Slash);
		// "/opt/game/Launcher.bin" gives Dir "/opt/game/", Name "Launcher.bin" and
		// NameWithoutExtension "Launcher". With no slash, Slash stays INDEX_NONE, Dir is empty and
		// Name is the whole path.
		Dir = Path.Left(Slash + 1);
		Name = Path.RightChop(Slash + 1);
		int32 Dot = INDEX_NONE;
		NameWithoutExtension = Name.FindLastChar('.', Dot) ? Name.Left(Dot) : Name;
	}

	static const FExecutableInfo& Get()
	{
		static const FExecutableInfo* Info = new FExecutableInfo();
		return *Info;
	}
};
} // namespace

const TCHAR* FPlatformProcess::BaseDir()
{
	return *FExecutableInfo::Get().Dir;
}

const TCHAR* FPlatformProcess::GetModulesDirectory()
{
	return BaseDir();
}

const TCHAR* FPlatformProcess::ExecutablePath()
{
	return *FExecutableInfo::Get().Path;
}

const TCHAR* FPlatformProcess::ExecutableName(bool bRemoveExtension)
{
	return bRemoveExtension ? *FExecutableInfo::Get().NameWithoutExtension : *FExecutableInfo::Get().Name;
}

void* FPlatformProcess::GetDllHandle(const TCHAR* Filename)
{
	// RTLD_NOW resolves every symbol at load, so unresolved ones fail here, and RTLD_LOCAL keeps
	// the library's symbols out of the global namespace.
	return Filename ? dlopen(Filename, RTLD_NOW | RTLD_LOCAL) : nullptr;
}

void FPlatformProcess::FreeDllHandle(void* DllHandle)
{
	if (DllHandle)
	{
		dlclose(DllHandle);
	}
}

void* FPlatformProcess::GetDllExport(void* DllHandle, const TCHAR* ProcName)
{
	return DllHandle && ProcName ? dlsym(DllHandle, ProcName) : nullptr;
}

FString FPlatformProcess::GetLastDllError()
{
	const char* Error = dlerror();
	return Error ? FString(Error) : FString();
}

void FPlatformProcess::Sleep(float Seconds)
{
	if (Seconds <= 0.f)
	{
		return;
	}
	timespec Duration;
	Duration.tv_sec = (time_t)Seconds;
	// 1.25 seconds becomes 1 second and 250000000 nanoseconds.
	Duration.tv_nsec = (long)((Seconds - (float)Duration.tv_sec) * 1.0e9f);
	// When a signal interrupts the sleep, nanosleep stores the remaining time in Duration, and the
	// loop sleeps for that remainder.
	while (nanosleep(&Duration, &Duration) != 0)
	{
	}
}

uint32 FPlatformProcess::GetCurrentProcessId()
{
	return (uint32)getpid();
}
