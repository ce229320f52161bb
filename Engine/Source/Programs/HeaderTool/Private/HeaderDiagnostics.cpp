/*
 * Collects header errors and formats each one as 'file:line: error: message'. It sorts them by
 * their file's position in a given list, then by line.
 */
#include "HeaderDiagnostics.h"

#include <algorithm>

std::string FHeaderError::ToString() const
{
	// Line 0 stands for the file as a whole (one that cannot be read, for instance).
	return File + (Line > 0 ? ":" + std::to_string(Line) : std::string()) + ": error: " + Message;
}

void FDiagnostics::Error(const std::string& File, int32 Line, std::string Message)
{
	Errors.push_back(FHeaderError{File, Line, std::move(Message)});
}

void FDiagnostics::SortByFileOrder(const std::vector<std::string>& FileOrder)
{
	const auto RankOf = [&FileOrder](const std::string& File)
	{
		// A file missing from FileOrder ranks as FileOrder.size(), so its errors sort after those
		// of all listed files. stable_sort keeps errors with the same file and line in the order
		// they were reported.
		const auto Found = std::find(FileOrder.begin(), FileOrder.end(), File);
		return static_cast<size_t>(Found - FileOrder.begin());
	};
	std::stable_sort(Errors.begin(), Errors.end(),
					 [&RankOf](const FHeaderError& A, const FHeaderError& B)
					 {
						 const size_t RankA = RankOf(A.File);
						 const size_t RankB = RankOf(B.File);
						 return RankA != RankB ? RankA < RankB : A.Line < B.Line;
					 });
}
