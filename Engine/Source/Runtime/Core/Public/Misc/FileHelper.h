// FFileHelper: whole-file reads and writes. Text files are UTF-8; a UTF-8 byte order mark is skipped.

#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ArrayView.h"
#include "Containers/UnrealString.h"

class IFileManager;

enum EFileWrite
{
	FILEWRITE_None = 0x00,
	FILEWRITE_NoFail = 0x01,
	FILEWRITE_NoReplaceExisting = 0x02,
	FILEWRITE_EvenIfReadOnly = 0x04,
	FILEWRITE_Append = 0x08,
	FILEWRITE_AllowRead = 0x10,
	FILEWRITE_Silent = 0x20,
};

struct FFileHelper
{
	enum class EHashOptions
	{
		None = 0,
		EnableVerify = 1 << 0,
		ErrorMissingHash = 1 << 1,
	};

	enum class EEncodingOptions
	{
		AutoDetect,
		ForceAnsi,
		ForceUnicode,
		ForceUTF8,
		ForceUTF8WithoutBOM,
	};

	// Each returns false (leaving the output empty) when the file cannot be read.
	CORE_API static bool LoadFileToString(FString& Result, const TCHAR* Filename,
										  EHashOptions VerifyFlags = EHashOptions::None, uint32 ReadFlags = 0);
	CORE_API static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags = 0);
	CORE_API static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);

	// Each returns false when the file cannot be written. FILEWRITE_Append adds to the end.
	CORE_API static bool SaveStringToFile(const FString& String, const TCHAR* Filename,
										  EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
										  IFileManager* FileManager = nullptr, uint32 WriteFlags = 0);
	CORE_API static bool SaveArrayToFile(TArrayView<const uint8> Array, const TCHAR* Filename,
										 IFileManager* FileManager = nullptr, uint32 WriteFlags = 0);
	CORE_API static bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename,
											   EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
											   IFileManager* FileManager = nullptr, uint32 WriteFlags = 0);
};
