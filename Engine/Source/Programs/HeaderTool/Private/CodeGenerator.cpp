/*
 * Turns each parsed header into a .generated.h file and a .gen.cpp file, in header order, and
 * appends one package file last. Two running checksums feed the package writer: one covers
 * declarations only, and one covers declarations and source interleaved per header. Reordering the
 * headers therefore changes both values.
 */
#include "CodeGenerator.h"

#include "Crc32.h"
#include "GeneratedHeaderWriter.h"
#include "GeneratedSourceWriter.h"
#include "PackageWriter.h"

std::vector<FGeneratedFile> FCodeGenerator::Generate(const FModuleInfo& Module,
													 const std::vector<FHeaderModel>& Headers)
{
	std::vector<FGeneratedFile> Files;
	uint32 BodyCrc = 0;
	uint32 DeclarationsCrc = 0;
	for (const FHeaderModel& Header : Headers)
	{
		FGeneratedFile Declarations{Header.BaseName + ".generated.h", FGeneratedHeaderWriter::Write(Module, Header)};
		FGeneratedFile Source{Header.BaseName + ".gen.cpp", FGeneratedSourceWriter::Write(Module, Header)};
		DeclarationsCrc = FCrc32::Compute(Declarations.Content, DeclarationsCrc);
		BodyCrc = FCrc32::Compute(Declarations.Content, BodyCrc);
		BodyCrc = FCrc32::Compute(Source.Content, BodyCrc);
		Files.push_back(std::move(Declarations));
		Files.push_back(std::move(Source));
	}
	Files.push_back(
		FGeneratedFile{FPackageWriter::GetFileName(Module), FPackageWriter::Write(Module, BodyCrc, DeclarationsCrc)});
	return Files;
}
