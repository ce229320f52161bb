/*
 * Passes every argument after the program name to RunHeaderTool and returns its exit code.
 */
#include "HeaderToolApp.h"

#include <iostream>

int main(int ArgumentCount, char** Arguments)
{
	const std::vector<std::string> Options(Arguments + 1, Arguments + ArgumentCount);
	return RunHeaderTool(Options, std::cout, std::cerr);
}
