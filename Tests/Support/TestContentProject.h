// FTestContentProject: a project folder of a test's own on disk (Korvane.uproject and Content/), which the
// content loader reads while it lives. What was loaded from it is discarded when it goes, so it must outlive
// the worlds that use its assets (declare it first).
#pragma once

#include "CoreMinimal.h"

class FTestContentProject
{
public:
	FTestContentProject();
	~FTestContentProject();

	FTestContentProject(const FTestContentProject&) = delete;
	FTestContentProject& operator=(const FTestContentProject&) = delete;

	// Writes Content/<RelativePath> ("Maps/Arena.json") with the text.
	void WriteContentFile(const FString& RelativePath, const FString& Text);
	// Writes a file anywhere below the project folder ("Secret.json").
	void WriteProjectFile(const FString& RelativePath, const FString& Text);
	// Makes Content/<RelativePath> a symbolic link to Target (absolute, or relative to the link's folder).
	void LinkContentFile(const FString& RelativePath, const FString& Target);

	// The project folder, with a trailing slash.
	const FString& GetProjectDir() const { return ProjectDir; }
	FString GetContentDir() const { return ProjectDir + TEXT("Content/"); }

private:
	FString ProjectDir;
};
