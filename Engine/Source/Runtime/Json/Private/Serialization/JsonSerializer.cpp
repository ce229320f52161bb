/*
 * Builds a tree of FJsonValue and FJsonObject from the reader's stream of notations without
 * recursion: a stack of pending containers holds each open object or array along with the field
 * name and position it will take in its parent. Each finished value is stamped with its line and
 * column, then added to the innermost open container or, when none is open, returned as the root.
 * The Deserialize overloads share ReadRootValue and differ only in the kind of root they accept.
 * CheckRootType reports a wrong root kind through the same reader error channel.
 */
#include "Serialization/JsonSerializer.h"

namespace
{
/** An object or array whose elements are still being read, with the field it will fill in its parent. */
struct FPendingContainer
{
	TSharedPtr<FJsonObject> Object;
	TArray<TSharedPtr<FJsonValue>> Elements;
	FString Identifier;
	int32 IdentifierLine = 0;
	int32 IdentifierColumn = 0;
	int32 Line = 0;
	int32 Column = 0;
};

/** The name under which an object already holds a field that compares equal to FieldName. */
const FString* FindExistingSpelling(const FJsonObject& Object, const FString& FieldName)
{
	for (const auto& Field : Object.Values)
	{
		if (Field.Key == FieldName)
		{
			return &Field.Key;
		}
	}
	return nullptr;
}

const TCHAR* DescribeKind(const EJson Type)
{
	switch (Type)
	{
		case EJson::Object:
			return TEXT("an object");
		case EJson::Array:
			return TEXT("an array");
		case EJson::String:
			return TEXT("a string");
		case EJson::Number:
			return TEXT("a number");
		case EJson::Boolean:
			return TEXT("a boolean");
		case EJson::Null:
		// Null and None both fall through to the "null" wording below the switch.
		case EJson::None:
			break;
	}
	return TEXT("null");
}
} // namespace

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonObject>& OutObject)
{
	TSharedPtr<FJsonValue> Root;
	if (!ReadRootValue(*Reader, Root) || !CheckRootType(*Reader, *Root, EJson::Object))
	{
		return false;
	}
	OutObject = Root->AsObject();
	return true;
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray)
{
	TSharedPtr<FJsonValue> Root;
	if (!ReadRootValue(*Reader, Root) || !CheckRootType(*Reader, *Root, EJson::Array))
	{
		return false;
	}
	OutArray = Root->AsArray();
	return true;
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonValue>& OutValue)
{
	TSharedPtr<FJsonValue> Root;
	if (!ReadRootValue(*Reader, Root))
	{
		return false;
	}
	OutValue = Root;
	return true;
}

// The identifier and positions are captured for every notation, but for a container they are only
// used at its end. Each end restores the values saved at the start, so the finished object or
// array takes the opening bracket's position and its own field name.
bool FJsonSerializer::ReadRootValue(TJsonReader<>& Reader, TSharedPtr<FJsonValue>& OutValue)
{
	TArray<FPendingContainer> Pending;
	EJsonNotation Notation = EJsonNotation::Error;
	while (Reader.ReadNext(Notation))
	{
		TSharedPtr<FJsonValue> Value;
		FString Identifier = Reader.GetIdentifier();
		int32 IdentifierLine = Reader.GetIdentifierLine();
		int32 IdentifierColumn = Reader.GetIdentifierColumn();
		int32 ValueLine = Reader.GetNotationLine();
		int32 ValueColumn = Reader.GetNotationColumn();

		switch (Notation)
		{
			case EJsonNotation::ObjectStart:
			case EJsonNotation::ArrayStart:
			{
				FPendingContainer& Container = Pending.AddDefaulted_GetRef();
				if (Notation == EJsonNotation::ObjectStart)
				{
					Container.Object = MakeShared<FJsonObject>();
					Container.Object->SetLocation(ValueLine, ValueColumn);
				}
				Container.Identifier = MoveTemp(Identifier);
				Container.IdentifierLine = IdentifierLine;
				Container.IdentifierColumn = IdentifierColumn;
				Container.Line = ValueLine;
				Container.Column = ValueColumn;
				// An opened container has nothing to attach yet; it is added to its parent only
				// when its end arrives.
				continue;
			}
			case EJsonNotation::ObjectEnd:
			case EJsonNotation::ArrayEnd:
			{
				// Each end notation matches the most recent start, so the top of the stack is the
				// container being closed.
				FPendingContainer Container = Pending.Pop();
				if (Container.Object.IsValid())
				{
					Value = MakeShared<FJsonValueObject>(Container.Object);
				}
				else
				{
					Value = MakeShared<FJsonValueArray>(MoveTemp(Container.Elements));
				}
				Identifier = MoveTemp(Container.Identifier);
				IdentifierLine = Container.IdentifierLine;
				IdentifierColumn = Container.IdentifierColumn;
				ValueLine = Container.Line;
				ValueColumn = Container.Column;
				break;
			}
			case EJsonNotation::String:
				Value = MakeShared<FJsonValueString>(Reader.GetValueAsString());
				break;
			case EJsonNotation::Number:
				Value = MakeShared<FJsonValueNumber>(Reader.GetValueAsNumber());
				break;
			case EJsonNotation::Boolean:
				Value = MakeShared<FJsonValueBoolean>(Reader.GetValueAsBoolean());
				break;
			case EJsonNotation::Null:
				Value = MakeShared<FJsonValueNull>();
				break;
			case EJsonNotation::Error:
				return false;
		}
		Value->SetLocation(ValueLine, ValueColumn);

		if (Pending.Num() == 0)
		{
			// The reader refuses anything but whitespace after the root value: ask it to check.
			if (Reader.ReadNext(Notation) || !Reader.GetErrorMessage().IsEmpty())
			{
				return false;
			}
			OutValue = Value;
			return true;
		}

		FPendingContainer& Parent = Pending.Last();
		if (!Parent.Object.IsValid())
		{
			Parent.Elements.Add(Value);
			continue;
		}

		// Keeping either value of a repeated field would silently drop the other.
		if (Parent.Object->Values.Contains(Identifier))
		{
			const FString* Existing = FindExistingSpelling(*Parent.Object, Identifier);
			const FString Message =
				Existing == nullptr || Existing->Equals(Identifier, ESearchCase::CaseSensitive)
					? FString::Printf(TEXT("duplicate field '%s' in an object"), *Identifier)
					: FString::Printf(
						  TEXT("duplicate field '%s': the object already has '%s' (field names ignore case)"),
						  *Identifier, **Existing);
			return Reader.SetErrorAt(IdentifierLine, IdentifierColumn, Message);
		}
		Parent.Object->Values.Add(MoveTemp(Identifier), Value);
	}

	// The loop only ends when ReadNext returns false. With no error message set, the document had
	// already been read completely, so that is reported at the reader's current position.
	if (Reader.GetErrorMessage().IsEmpty())
	{
		Reader.SetErrorAt(static_cast<int32>(Reader.GetLineNumber()), static_cast<int32>(Reader.GetCharacterNumber()),
						  TEXT("the reader has already read its document"));
	}
	return false;
}

bool FJsonSerializer::CheckRootType(TJsonReader<>& Reader, const FJsonValue& Root, const EJson ExpectedType)
{
	if (Root.Type == ExpectedType)
	{
		return true;
	}
	return Reader.SetErrorAt(Root.GetLine(), Root.GetColumn(),
							 FString::Printf(TEXT("expected %s at the root, found %s"), DescribeKind(ExpectedType),
											 DescribeKind(Root.Type)));
}
