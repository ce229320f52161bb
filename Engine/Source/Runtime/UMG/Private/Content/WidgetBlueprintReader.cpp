/*
 * Checks a widget blueprint's JSON tree and turns it into FWidgetDescription values, stopping with
 * false at the first problem after recording it in the content context. ReadWidgetBlueprint checks
 * the top-level fields and hands "Root" to one FWidgetBlueprintReader, whose ReadWidget recurses
 * through "Children". The reader's name table and counter are shared by the whole tree, so names
 * must be unique at every depth, not only among siblings. Each widget's type, found in
 * WidgetTypes, sets its class and the fields it may carry.
 */
#include "WidgetBlueprintReader.h"

#include "Components/CanvasPanel.h"
#include "Components/Image.h"
#include "Components/TextBlock.h"
#include "Content/ContentAssetContext.h"
#include "UObject/Class.h"

#include <initializer_list>

namespace UE::UMG::Private
{
namespace
{
// FontSize must lie in this closed range; a NaN also fails the range test and is reported.
constexpr double MinFontSize = 1.0;
constexpr double MaxFontSize = 1000.0;

// A widget type that a file can name, with the fields a widget of it may have.
struct FWidgetType
{
	// The exact, case-sensitive string a file's "Type" must match.
	const TCHAR* Name;
	// Called to fill the description's Class once the type is known.
	UClass* (*GetClass)();
	// The only fields a widget of the type may have; CheckFields rejects any other. Position and
	// Size are listed for every type, but ReadLayout still refuses them outside a canvas.
	std::initializer_list<const TCHAR*> Fields;
};

// Also sets the order in which an unknown-type message lists the known types.
const FWidgetType WidgetTypes[] = {
	{TEXT("CanvasPanel"),
	 &UCanvasPanel::StaticClass,
	 {TEXT("Type"), TEXT("Name"), TEXT("Visibility"), TEXT("Position"), TEXT("Size"), TEXT("Children")}},
	{TEXT("Image"),
	 &UImage::StaticClass,
	 {TEXT("Type"), TEXT("Name"), TEXT("Visibility"), TEXT("Position"), TEXT("Size"), TEXT("Color")}},
	{TEXT("TextBlock"),
	 &UTextBlock::StaticClass,
	 {TEXT("Type"), TEXT("Name"), TEXT("Visibility"), TEXT("Position"), TEXT("Size"), TEXT("Text"), TEXT("FontSize"),
	  TEXT("Color")}},
};

const FWidgetType* FindWidgetType(const FString& Name)
{
	for (const FWidgetType& Type : WidgetTypes)
	{
		// Case-sensitive: "textblock" is an unknown type, although widget names ignore case.
		if (Name.Equals(Type.Name, ESearchCase::CaseSensitive))
		{
			return &Type;
		}
	}
	return nullptr;
}

FString DescribeWidgetTypes()
{
	// For example "CanvasPanel, Image, TextBlock".
	return FString::JoinBy(WidgetTypes, TEXT(", "), [](const FWidgetType& Type) { return FString(Type.Name); });
}

FString DescribeVisibilities()
{
	const UEnum* const Enum = StaticEnum<ESlateVisibility>();
	TArray<FString> Names;
	for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
	{
		Names.Add(Enum->GetNameStringByIndex(Index));
	}
	return FString::Join(Names, TEXT(", "));
}

bool IsValidWidgetName(const FString& Name)
{
	// A string that becomes the None name, such as "None", is refused although its characters
	// would pass.
	if (Name.IsEmpty() || FName(*Name).IsNone())
	{
		return false;
	}
	for (const TCHAR Char : Name)
	{
		// Letters, digits and '_' only: "txt_Score" passes, "txt Score" and "txt-Score" fail.
		if (!(FChar::IsAlpha(Char) || FChar::IsDigit(Char) || Char == TEXT('_')))
		{
			return false;
		}
	}
	return true;
}

// Reads one tree; its name table and counter must start empty for each file.
class FWidgetBlueprintReader
{
public:
	explicit FWidgetBlueprintReader(FContentAssetContext& InContext) : Context(InContext) {}

	bool ReadWidget(const FJsonValue& Value, const bool bInCanvas, FWidgetDescription& Out)
	{
		// Numbered before any check, in document order with parents before children: the root is
		// #0, its first child #1.
		const int32 Index = NumWidgets++;
		// The prefix of every message about this widget; ReadName rewrites it once the name is
		// known.
		FString Place = FString::Printf(TEXT("widget #%d"), Index);
		TSharedPtr<FJsonObject> Object;
		if (!Context.ReadObject(Value, Place, Object))
		{
			return false;
		}
		// The name first: every later message names the widget by it.
		if (!ReadName(*Object, Index, Place, Out))
		{
			return false;
		}

		const TSharedPtr<FJsonValue> TypeValue = Context.GetRequiredField(*Object, TEXT("Type"), Place);
		FString TypeName;
		if (!TypeValue.IsValid() || !Context.ReadString(*TypeValue, Place + TEXT(", 'Type'"), TypeName))
		{
			return false;
		}
		const FWidgetType* const Type = FindWidgetType(TypeName);
		if (!Type)
		{
			return Context.Error(TypeValue.Get(), FString::Printf(TEXT("%s, 'Type': unknown widget type '%s' (known "
																	   "types: %s)"),
																  *Place, *TypeName, *DescribeWidgetTypes()));
		}
		// Class is set before the field check, from the type just found.
		Out.Class = Type->GetClass();
		// Fields are checked only after the type is known, so an unexpected field is judged
		// against the right type's list.
		if (!Context.CheckFields(*Object, Type->Fields, Place))
		{
			return false;
		}

		// Stops at the first false, so children are read only when the widget's own fields are all
		// good.
		return ReadVisibility(*Object, Place, Out) && ReadLayout(*Object, bInCanvas, Place, Out) &&
			   ReadContent(*Object, Place, Out) && ReadChildren(*Object, Place, Out);
	}

private:
	bool ReadName(const FJsonObject& Object, const int32 Index, FString& InOutPlace, FWidgetDescription& Out)
	{
		const TSharedPtr<FJsonValue> NameValue = Context.GetRequiredField(Object, TEXT("Name"), InOutPlace);
		FString Name;
		if (!NameValue.IsValid() || !Context.ReadString(*NameValue, InOutPlace + TEXT(", 'Name'"), Name))
		{
			return false;
		}
		if (!IsValidWidgetName(Name))
		{
			return Context.Error(NameValue.Get(), FString::Printf(TEXT("%s, 'Name': '%s' is not a valid widget name "
																	   "(letters, digits and '_' only)"),
																  *InOutPlace, *Name));
		}
		// From here messages read like "widget 'txt_Score' (#1)".
		InOutPlace = FString::Printf(TEXT("widget '%s' (#%d)"), *Name, Index);
		// Widgets are found by name, and names are compared without regard to case.
		if (const int32* const Other = NamesUsed.Find(Name.ToLower()))
		{
			// For example "Score" after "score" fails, naming the number of the widget that took
			// it first.
			return Context.Error(NameValue.Get(), FString::Printf(TEXT("%s: the name is already used by widget #%d"),
																  *InOutPlace, *Other));
		}
		// The lower-case key serves only the duplicate check; Out.Name keeps the spelling as
		// written.
		NamesUsed.Add(Name.ToLower(), Index);
		Out.Name = FName(*Name);
		return true;
	}

	bool ReadVisibility(const FJsonObject& Object, const FString& Place, FWidgetDescription& Out)
	{
		// Visibility is optional; without it the widget keeps its class default.
		const TSharedPtr<FJsonValue> Value = Object.TryGetField(TEXT("Visibility"));
		if (!Value.IsValid())
		{
			return true;
		}
		FString Name;
		if (!Context.ReadString(*Value, Place + TEXT(", 'Visibility'"), Name))
		{
			return false;
		}
		// Matched against the enum's own reflected names, so a file spells a visibility as the
		// enum entry is named.
		const int64 Visibility = StaticEnum<ESlateVisibility>()->GetValueByNameString(Name);
		if (Visibility == INDEX_NONE)
		{
			return Context.Error(Value.Get(), FString::Printf(TEXT("%s, 'Visibility': unknown visibility '%s' "
																   "(expected one of %s)"),
															  *Place, *Name, *DescribeVisibilities()));
		}
		Out.Visibility = (ESlateVisibility)Visibility;
		return true;
	}

	bool ReadLayout(const FJsonObject& Object, const bool bInCanvas, const FString& Place, FWidgetDescription& Out)
	{
		// Both fields share one loop and any error returns at once, so at most one layout problem
		// is reported.
		for (const TCHAR* const Field : {TEXT("Position"), TEXT("Size")})
		{
			const TSharedPtr<FJsonValue> Value = Object.TryGetField(Field);
			if (!Value.IsValid())
			{
				continue;
			}
			const bool bPosition = FCString::Strcmp(Field, TEXT("Position")) == 0;
			const FString FieldPlace = FString::Printf(TEXT("%s, '%s' %s"), *Place, Field,
													   bPosition ? TEXT("[x, y]") : TEXT("[width, height]"));
			// Checked only when the field is present, so a widget outside a canvas is accepted as
			// long as it leaves both out.
			if (!bInCanvas)
			{
				return Context.Error(Value.Get(), FieldPlace + TEXT(": only a widget inside a CanvasPanel is placed"));
			}
			// Two numbers are read: x and y for a position, width and height for a size.
			double Numbers[2] = {0.0, 0.0};
			if (!Context.ReadNumbers(*Value, FieldPlace, 2, Numbers))
			{
				return false;
			}
			// Only sizes are checked: [-10, 5] is accepted as a position but refused as a size.
			if (!bPosition && (Numbers[0] < 0.0 || Numbers[1] < 0.0))
			{
				return Context.Error(Value.Get(), FieldPlace + TEXT(": a size cannot be negative"));
			}
			(bPosition ? Out.Position : Out.Size) = FVector2D(Numbers[0], Numbers[1]);
		}
		return true;
	}

	bool ReadContent(const FJsonObject& Object, const FString& Place, FWidgetDescription& Out)
	{
		// Each of these is read whenever present; CheckFields has already limited them to the
		// types whose lists include them.
		if (const TSharedPtr<FJsonValue> Value = Object.TryGetField(TEXT("Text")))
		{
			FString Text;
			if (!Context.ReadString(*Value, Place + TEXT(", 'Text'"), Text))
			{
				return false;
			}
			Out.Text = Text;
		}
		if (const TSharedPtr<FJsonValue> Value = Object.TryGetField(TEXT("FontSize")))
		{
			double Size = 0.0;
			if (!Context.ReadNumber(*Value, Place + TEXT(", 'FontSize'"), Size))
			{
				return false;
			}
			// For example 0.5 and 1200 are refused, 36 is accepted.
			if (!(Size >= MinFontSize && Size <= MaxFontSize))
			{
				return Context.Error(Value.Get(), FString::Printf(TEXT("%s, 'FontSize': %g is not a font size (from "
																	   "%g to %g)"),
																  *Place, Size, MinFontSize, MaxFontSize));
			}
			// Narrowed to float only after the range check, so the stored value stays between 1
			// and 1000.
			Out.FontSize = (float)Size;
		}
		if (const TSharedPtr<FJsonValue> Value = Object.TryGetField(TEXT("Color")))
		{
			// Four numbers in r, g, b, a order, taken as they are: no range is checked, so a
			// component above 1 passes.
			double Numbers[4] = {0.0, 0.0, 0.0, 0.0};
			if (!Context.ReadNumbers(*Value, Place + TEXT(", 'Color' [r, g, b, a]"), 4, Numbers))
			{
				return false;
			}
			Out.Color = FLinearColor((float)Numbers[0], (float)Numbers[1], (float)Numbers[2], (float)Numbers[3]);
		}
		return true;
	}

	bool ReadChildren(const FJsonObject& Object, const FString& Place, FWidgetDescription& Out)
	{
		// Only a CanvasPanel gets here with Children, the one type whose field list holds it.
		const TSharedPtr<FJsonValue> Value = Object.TryGetField(TEXT("Children"));
		if (!Value.IsValid())
		{
			return true;
		}
		const TArray<TSharedPtr<FJsonValue>>* Children = nullptr;
		if (!Context.ReadArray(*Value, Place + TEXT(", 'Children'"), Children))
		{
			return false;
		}
		// Each child's description is appended first and filled in place, and every child is read
		// as inside a canvas.
		for (const TSharedPtr<FJsonValue>& Child : *Children)
		{
			if (!ReadWidget(*Child, /*bInCanvas*/ true, Out.Children.AddDefaulted_GetRef()))
			{
				return false;
			}
		}
		return true;
	}

	FContentAssetContext& Context;
	// Lower-case name to the widget that has it.
	TMap<FString, int32> NamesUsed;
	// Widgets met so far, which is also the number the next one gets.
	int32 NumWidgets = 0;
};
} // namespace

bool ReadWidgetBlueprint(FContentAssetContext& Context, const FJsonObject& Root, FWidgetDescription& OutRootWidget)
{
	// The top object may hold only "Kind" and "Root".
	if (!Context.CheckFields(Root, {TEXT("Kind"), TEXT("Root")}, TEXT("widget blueprint")))
	{
		return false;
	}
	const TSharedPtr<FJsonValue> RootWidget = Context.GetRequiredField(Root, TEXT("Root"), TEXT("widget blueprint"));
	if (!RootWidget.IsValid())
	{
		return false;
	}
	// One reader per file, so numbering restarts at #0 and names in different files never clash.
	FWidgetBlueprintReader Reader(Context);
	// The root is read as outside any canvas, so it may not carry Position or Size.
	return Reader.ReadWidget(*RootWidget, /*bInCanvas*/ false, OutRootWidget);
}
} // namespace UE::UMG::Private
