/*
 * Turns a module's header sources into reflected header models and generated files. Reflect parses
 * every header and gives it a file id, a module-relative path and an include path, checks that
 * names are unique, builds type knowledge from the module's headers and the dependency headers,
 * and completes each model against it. Code is generated only if the shared FDiagnostics holds no
 * error by then, from this or any earlier step. FindFile and FindHeader search the results
 * linearly and return null when nothing matches.
 */
#include "ModuleReflector.h"

#include "HeaderParser.h"
#include "HeaderPaths.h"
#include "ModelCompleter.h"
#include "TypeKnowledge.h"
#include "TypeResolver.h"

#include <algorithm>
#include <map>

namespace
{
// Where a name was first declared, so a repeat can point back to it.
struct FDeclarationSite
{
	std::string Path;
	int32 Line = 0;
};

// Generated file names and reflected type names must be unique within the module.
void CheckUniqueNames(const std::vector<FHeaderModel>& Headers, FDiagnostics& Diagnostics)
{
	std::map<std::string, std::string> HeaderOfBaseName;
	std::map<std::string, FDeclarationSite> TypeSites;
	const auto CheckType =
		[&TypeSites, &Diagnostics](const std::string& Name, const std::string& Path, const int32 Line)
	{
		// emplace keeps the first site, so a repeat is reported at its own line and names the
		// first; classes and enums share one set of names.
		const auto [Existing, bInserted] = TypeSites.emplace(Name, FDeclarationSite{Path, Line});
		if (!bInserted)
		{
			Diagnostics.Error(Path, Line,
							  "'" + Name + "' is already declared at " + Existing->second.Path + ":" +
								  std::to_string(Existing->second.Line));
		}
	};
	for (const FHeaderModel& Header : Headers)
	{
		// Two headers with the same base name would be given the same generated file names.
		const auto [Existing, bInserted] = HeaderOfBaseName.emplace(Header.BaseName, Header.Path);
		if (!bInserted)
		{
			Diagnostics.Error(Header.Path, 0, "another header of the module has the same name: " + Existing->second);
		}
		for (const FClassModel& Class : Header.Classes)
		{
			CheckType(Class.Name, Header.Path, Class.Line);
		}
		for (const FEnumModel& Enum : Header.Enums)
		{
			CheckType(Enum.Name, Header.Path, Enum.Line);
		}
	}
}

// An empty folder means the current folder, so the path helpers always get a base to resolve
// against.
std::string OrCurrentFolder(const std::string& Path)
{
	return Path.empty() ? std::string(".") : Path;
}
} // namespace

const FGeneratedFile* FReflectedModule::FindFile(const std::string& FileName) const
{
	const auto Found = std::find_if(Files.begin(), Files.end(),
									[&FileName](const FGeneratedFile& File) { return File.FileName == FileName; });
	return Found != Files.end() ? &*Found : nullptr;
}

const FHeaderModel* FReflectedModule::FindHeader(const std::string& BaseName) const
{
	const auto Found = std::find_if(Headers.begin(), Headers.end(),
									[&BaseName](const FHeaderModel& Header) { return Header.BaseName == BaseName; });
	return Found != Headers.end() ? &*Found : nullptr;
}

FReflectedModule FModuleReflector::Reflect(const FModuleInfo& Module, const std::vector<FHeaderSource>& Headers,
										   const std::vector<FHeaderSource>& Dependencies, FDiagnostics& Diagnostics)
{
	FReflectedModule Result;
	std::vector<std::string> FileOrder;
	for (const FHeaderSource& Source : Headers)
	{
		FileOrder.push_back(Source.Path);
		FHeaderModel Header = FHeaderParser(Source, Diagnostics).Parse();
		Header.FileId = FHeaderPaths::MakeFileId(Source.Path, OrCurrentFolder(Module.RootDir));
		Header.ModuleRelativePath = FHeaderPaths::MakeRelative(Source.Path, OrCurrentFolder(Module.ModuleDir));
		Header.IncludePath = FHeaderPaths::MakeIncludePath(Source.Path, OrCurrentFolder(Module.ModuleDir));
		Result.Headers.push_back(std::move(Header));
	}
	CheckUniqueNames(Result.Headers, Diagnostics);

	// Knowledge is built only after every header is parsed, so a header can use a type declared in
	// a header listed after it.
	FTypeKnowledge Knowledge;
	for (const FHeaderModel& Header : Result.Headers)
	{
		Knowledge.AddModuleHeader(Header, Module.Name);
	}
	for (const FHeaderSource& Dependency : Dependencies)
	{
		Knowledge.AddDependencyHeader(Dependency);
	}
	const FTypeResolver Resolver(Knowledge);
	const FModelCompleter Completer(Resolver, Diagnostics);
	for (FHeaderModel& Header : Result.Headers)
	{
		Completer.Complete(Header);
	}

	// Sorting by the order headers were given makes the report order stable regardless of which
	// step found each error.
	Diagnostics.SortByFileOrder(FileOrder);
	// Result still carries the parsed headers when errors block generation; only Files stays
	// empty.
	if (!Diagnostics.HasErrors())
	{
		Result.Files = FCodeGenerator::Generate(Module, Result.Headers);
	}
	return Result;
}
