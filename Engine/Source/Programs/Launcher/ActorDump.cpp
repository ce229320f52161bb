/*
 * Builds a JSON snapshot of a world and writes it to a file: MakeActorDump records the world time,
 * the frame count and, per actor, its class path, name, location and exported properties;
 * WriteActorDump saves that text.
 */
#include "ActorDump.h"

#include "Content/ContentPropertyValues.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

#include <fstream>

FString MakeActorDump(const UWorld* World, const int64 FramesRun)
{
	TArray<TSharedPtr<FJsonValue>> Actors;
	TArray<AActor*> AllActors;
	World->GetActorsOfClass(AActor::StaticClass(), AllActors);
	for (const AActor* const Actor : AllActors)
	{
		const TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
		Entry->SetStringField(TEXT("Class"), Actor->GetClass()->GetPathName());
		Entry->SetStringField(TEXT("Name"), Actor->GetName());
		const FVector Location = Actor->GetActorLocation();
		TArray<TSharedPtr<FJsonValue>> LocationValues;
		// Location is stored as a three-number array in X, Y, Z order.
		LocationValues.Add(MakeShared<FJsonValueNumber>(Location.X));
		LocationValues.Add(MakeShared<FJsonValueNumber>(Location.Y));
		LocationValues.Add(MakeShared<FJsonValueNumber>(Location.Z));
		Entry->SetArrayField(TEXT("Location"), LocationValues);
		Entry->SetObjectField(TEXT("Properties"), FContentPropertyExporter::ExportProperties(Actor));
		Actors.Add(MakeShared<FJsonValueObject>(Entry));
	}

	const TSharedRef<FJsonObject> Root = MakeShared<FJsonObject>();
	Root->SetNumberField(TEXT("Time"), World->GetTimeSeconds());
	// JSON numbers are doubles, so the frame count is converted.
	Root->SetNumberField(TEXT("Frames"), (double)FramesRun);
	Root->SetArrayField(TEXT("Actors"), Actors);

	FString Text;
	const TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Text);
	FJsonSerializer::Serialize(Root, Writer);
	return Text + TEXT("\n");
}

bool WriteActorDump(const UWorld* World, const int64 FramesRun, const FString& Filename, FString& OutError)
{
	const FString Text = MakeActorDump(World, FramesRun);
	// Binary mode writes the UTF-8 text without newline translation, and trunc replaces any
	// earlier dump.
	std::ofstream Stream(TCHAR_TO_UTF8(*Filename), std::ios::binary | std::ios::trunc);
	Stream << TCHAR_TO_UTF8(*Text);
	Stream.close();
	// Checked after close, so an open failure, a write failure or a failed final flush all report
	// false.
	if (!Stream)
	{
		OutError = FString::Printf(TEXT("cannot write the dump to %s"), *Filename);
		return false;
	}
	return true;
}
