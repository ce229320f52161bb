// A header's text together with the path it was named by (the path every message repeats).
#pragma once

#include <string>

struct FHeaderSource
{
	std::string Path;
	std::string Text;
};
