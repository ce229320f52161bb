/*
 * Loads whole files into byte arrays, strings or line arrays and saves them back using C stdio.
 * Each save goes through WriteBytes, which opens the file in append or truncate mode, writes the
 * bytes, and reports success only if both writing and closing succeed. String loads build on
 * LoadFileToArray, and line loads build on LoadFileToString.
 */
#include "Misc/FileHelper.h"

#include "Misc/Paths.h"

#include <cstdio>

namespace
{
bool WriteBytes(const TCHAR* Filename, const void* Data, SIZE_T Size, uint32 WriteFlags)
{
	if (!Filename || !*Filename)
	{
		return false;
	}
	// With NoReplaceExisting, an existing file is left alone and the call fails before anything is
	// opened.
	if ((WriteFlags & FILEWRITE_NoReplaceExisting) && FPaths::FileExists(Filename))
	{
		return false;
	}
	std::FILE* File = std::fopen(Filename, (WriteFlags & FILEWRITE_Append) ? "ab" : "wb");
	if (!File)
	{
		return false;
	}
	// A zero-byte write skips fwrite, so an empty save still creates or truncates the file; fclose
	// can also fail while flushing, which is why its result counts.
	const bool bWritten = Size == 0 || std::fwrite(Data, 1, Size, File) == Size;
	const bool bClosed = std::fclose(File) == 0;
	return bWritten && bClosed;
}
} // namespace

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
	Result.Reset();
	if (!Filename || !FPaths::FileExists(Filename))
	{
		return false;
	}
	std::FILE* File = std::fopen(Filename, "rb");
	if (!File)
	{
		return false;
	}
	bool bOk = true;
	uint8 Buffer[16384];
	while (true)
	{
		const size_t Read = std::fread(Buffer, 1, sizeof(Buffer), File);
		Result.Append(Buffer, (int32)Read);
		// A short read ends the loop, and ferror tells a read error from end of file; on error the
		// partial data is discarded below.
		if (Read < sizeof(Buffer))
		{
			bOk = !std::ferror(File);
			break;
		}
	}
	std::fclose(File);
	if (!bOk)
	{
		Result.Reset();
	}
	return bOk;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags, uint32 ReadFlags)
{
	Result.Empty();
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Filename))
	{
		return false;
	}
	int32 Start = 0;
	// A leading three-byte marker, when present, is skipped and not copied into the string.
	if (Bytes.Num() >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF)
	{
		Start = 3;
	}
	Result = FString(Bytes.Num() - Start, (const TCHAR*)Bytes.GetData() + Start);
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	Result.Reset();
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	Text.ParseIntoArrayLines(Result, false);
	// A final line terminator does not start another line.
	if (Result.Num() > 0 && Result.Last().IsEmpty() && (Text.EndsWith(TEXT("\n")) || Text.EndsWith(TEXT("\r"))))
	{
		Result.Pop();
	}
	return true;
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions,
								   IFileManager* FileManager, uint32 WriteFlags)
{
	// The marker is written only when the file is replaced, so appending never puts it in the
	// middle of a file.
	if (EncodingOptions == EEncodingOptions::ForceUTF8 && !(WriteFlags & FILEWRITE_Append))
	{
		static const uint8 Bom[] = {0xEF, 0xBB, 0xBF};
		FString WithBom = FString(3, (const TCHAR*)Bom) + String;
		return WriteBytes(Filename, *WithBom, (SIZE_T)WithBom.Len(), WriteFlags);
	}
	return WriteBytes(Filename, *String, (SIZE_T)String.Len(), WriteFlags);
}

bool FFileHelper::SaveArrayToFile(TArrayView<const uint8> Array, const TCHAR* Filename, IFileManager* FileManager,
								  uint32 WriteFlags)
{
	return WriteBytes(Filename, Array.GetData(), (SIZE_T)Array.Num(), WriteFlags);
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename,
										EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	FString Text;
	for (const FString& Line : Lines)
	{
		Text += Line;
		// Every line, including the last, gets a terminator; an empty array writes only the
		// marker, if there is one.
		Text += LINE_TERMINATOR;
	}
	return SaveStringToFile(Text, Filename, EncodingOptions, FileManager, WriteFlags);
}
