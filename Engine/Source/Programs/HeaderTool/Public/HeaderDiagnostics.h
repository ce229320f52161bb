// Errors found in headers, each tied to a file and a line, reported as "file:line: error: message".
#pragma once

#include "HeaderToolTypes.h"

#include <string>
#include <vector>

struct FHeaderError
{
	std::string File;
	int32 Line = 0;
	std::string Message;

	std::string ToString() const;
};

class FDiagnostics
{
public:
	void Error(const std::string& File, int32 Line, std::string Message);

	bool HasErrors() const { return !Errors.empty(); }

	const std::vector<FHeaderError>& GetErrors() const { return Errors; }

	// Orders the errors by the position of their file in FileOrder, then by line, keeping the order
	// of errors on one line.
	void SortByFileOrder(const std::vector<std::string>& FileOrder);

private:
	std::vector<FHeaderError> Errors;
};
