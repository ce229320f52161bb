/*
 * Applies parsed specifiers to the class, property, function, enum and enumerator models. Each
 * Apply function walks the specifiers in order and matches names case-insensitively, first against
 * a flag table and then against named forms. Anything left is reported as unknown through
 * FRuleContext, which also checks whether a value is present. Flags are ORed in, so repeats change
 * nothing. Single-value metadata is overwritten by a later specifier, while category-style names
 * are appended.
 */
#include "SpecifierRules.h"

#include "ReflectionFlags.h"

namespace
{
// A specifier name paired with the bits it ORs into the target's flags. The tables below are
// searched in order, and the first case-insensitive match wins.
struct FFlagRule
{
	std::string_view Name;
	uint64 Flags;
};

// Several entries set more than one bit; VisibleDefaultsOnly, for example, ORs in CPF_Edit,
// CPF_EditConst and CPF_DisableEditOnInstance.
constexpr FFlagRule PropertyFlagRules[] = {
	{"EditAnywhere", CPF_Edit},
	{"EditDefaultsOnly", CPF_Edit | CPF_DisableEditOnInstance},
	{"EditInstanceOnly", CPF_Edit | CPF_DisableEditOnTemplate},
	{"VisibleAnywhere", CPF_Edit | CPF_EditConst},
	{"VisibleDefaultsOnly", CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance},
	{"VisibleInstanceOnly", CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate},
	{"BlueprintReadWrite", CPF_BlueprintVisible},
	{"BlueprintReadOnly", CPF_BlueprintVisible | CPF_BlueprintReadOnly},
	{"Transient", CPF_Transient},
	{"DuplicateTransient", CPF_DuplicateTransient},
	{"Config", CPF_Config},
	{"GlobalConfig", CPF_Config | CPF_GlobalConfig},
	{"SaveGame", CPF_SaveGame},
	{"NoClear", CPF_NoClear},
	{"AdvancedDisplay", CPF_AdvancedDisplay},
	{"SimpleDisplay", CPF_SimpleDisplay},
	{"Instanced", CPF_PersistentInstance | CPF_ExportObject | CPF_InstancedReference},
};

// The table holds uint64 values, but ApplyToClass narrows them to uint32 when applying them.
constexpr FFlagRule ClassFlagRules[] = {
	{"Transient", CLASS_Transient},			{"NotPlaceable", CLASS_NotPlaceable},
	{"Abstract", CLASS_Abstract},			{"DefaultConfig", CLASS_DefaultConfig},
	{"MinimalAPI", CLASS_MinimalAPI},		{"DefaultToInstanced", CLASS_DefaultToInstanced},
	{"EditInlineNew", CLASS_EditInlineNew},
};

// BlueprintPure also sets BlueprintCallable, so writing only BlueprintPure still marks the
// function callable.
constexpr FFlagRule FunctionFlagRules[] = {
	{"BlueprintCallable", FUNC_BlueprintCallable},
	{"BlueprintPure", FUNC_BlueprintCallable | FUNC_BlueprintPure},
};

// Holds the macro name used in messages and reports specifier errors. It keeps File and
// Diagnostics by reference, so both must outlive it, as they do inside each Apply function.
class FRuleContext
{
public:
	FRuleContext(const char* InMacro, const std::string& InFile, FDiagnostics& InDiagnostics)
		: Macro(InMacro), File(InFile), Diagnostics(InDiagnostics)
	{
	}

	void Unknown(const FSpecifier& Specifier) const
	{
		Diagnostics.Error(File, Specifier.Line, std::string("unknown ") + Macro + " specifier '" + Specifier.Key + "'");
	}

	// A flag specifier written with a value.
	bool TakesNoValue(const FSpecifier& Specifier) const
	{
		// Both "= x" and "= (...)" count as a value. The specifier is then rejected, and the
		// caller leaves the target unchanged.
		if (Specifier.bHasValue || Specifier.bIsList)
		{
			Diagnostics.Error(File, Specifier.Line,
							  std::string(Macro) + " specifier '" + Specifier.Key + "' takes no value");
			return false;
		}
		return true;
	}

	bool NeedsValue(const FSpecifier& Specifier) const
	{
		// A list fails too, because these specifiers accept only a single value.
		if (!Specifier.bHasValue || Specifier.bIsList)
		{
			Diagnostics.Error(File, Specifier.Line,
							  std::string(Macro) + " specifier '" + Specifier.Key +
								  "' needs a value: " + Specifier.Key + " = \"...\"");
			return false;
		}
		return true;
	}

	// meta = (Key = "Value", Flag): a flag alone has the value "true".
	void ApplyMeta(const FSpecifier& Specifier, FMetadataMap& Metadata) const
	{
		if (!Specifier.bIsList)
		{
			Diagnostics.Error(File, Specifier.Line,
							  std::string(Macro) + " specifier 'meta' needs a list: meta = (Key = \"Value\")");
			return;
		}
		for (const FSpecifierValue& Entry : Specifier.List)
		{
			// A later entry with the same key overwrites an earlier one. For example, meta =
			// (DisplayName = "Speed", EditCondition) stores DisplayName as Speed and EditCondition
			// as true.
			Metadata[Entry.Key] = Entry.bHasValue ? Entry.Value : "true";
		}
	}

	// hidecategories = (A, "B|C") or hidecategories = A: the names, space separated, appended.
	void AppendNames(const FSpecifier& Specifier, std::string& Names) const
	{
		if (!Specifier.bHasValue)
		{
			// NeedsValue is called only for its error message; nothing is appended.
			NeedsValue(Specifier);
			return;
		}
		const auto Append = [&Names](const std::string& Name)
		{
			// With existing "A" and the list (B, "C|D"), the result is "A B C|D".
			Names += (Names.empty() ? "" : " ") + Name;
		};
		if (!Specifier.bIsList)
		{
			Append(Specifier.Value);
			return;
		}
		for (const FSpecifierValue& Entry : Specifier.List)
		{
			Append(Entry.Key);
		}
	}

private:
	const char* Macro;
	const std::string& File;
	FDiagnostics& Diagnostics;
};

template<typename TRules>
const FFlagRule* FindRule(const TRules& Rules, const FSpecifier& Specifier)
{
	// Returns the first rule whose name matches case-insensitively, or nullptr.
	for (const FFlagRule& Rule : Rules)
	{
		if (Specifier.IsNamed(Rule.Name))
		{
			return &Rule;
		}
	}
	return nullptr;
}

void AppendMetadataName(const FRuleContext& Context, const FSpecifier& Specifier, FMetadataMap& Metadata,
						const char* Key)
{
	// Starts from any names already stored under Key, so repeated specifiers accumulate instead of
	// replacing each other.
	std::string Names = Metadata.count(Key) ? Metadata[Key] : std::string();
	Context.AppendNames(Specifier, Names);
	// Writing only when the result is non-empty avoids creating the key with an empty value after
	// an error.
	if (!Names.empty())
	{
		Metadata[Key] = Names;
	}
}
} // namespace

void FSpecifierRules::ApplyToClass(const std::vector<FSpecifier>& Specifiers, const std::string& File,
								   FDiagnostics& Diagnostics, FClassModel& Class)
{
	const FRuleContext Context("UCLASS", File, Diagnostics);
	// A specifier that fails its value check is reported and skipped, and the loop goes on with
	// the next one.
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (const FFlagRule* Rule = FindRule(ClassFlagRules, Specifier))
		{
			if (Context.TakesNoValue(Specifier))
			{
				Class.ClassFlags |= static_cast<uint32>(Rule->Flags);
			}
		}
		else if (Specifier.IsNamed("config"))
		{
			if (Context.NeedsValue(Specifier))
			{
				// config both sets CLASS_Config and records the name; a repeated config overwrites
				// the name.
				Class.ClassFlags |= CLASS_Config;
				Class.ConfigName = Specifier.Value;
			}
		}
		else if (Specifier.IsNamed("Within"))
		{
			if (Context.NeedsValue(Specifier))
			{
				Class.WithinClass = Specifier.Value;
			}
		}
		else if (Specifier.IsNamed("BlueprintType"))
		{
			if (Context.TakesNoValue(Specifier))
			{
				Class.Metadata["BlueprintType"] = "true";
			}
		}
		else if (Specifier.IsNamed("Blueprintable") || Specifier.IsNamed("NotBlueprintable"))
		{
			if (Context.TakesNoValue(Specifier))
			{
				// Both specifiers write the same key, so whichever comes last decides.
				Class.Metadata["IsBlueprintBase"] = Specifier.IsNamed("Blueprintable") ? "true" : "false";
			}
		}
		else if (Specifier.IsNamed("ClassGroup"))
		{
			// ClassGroup names are stored under the key ClassGroupNames, not under the specifier's
			// own spelling.
			AppendMetadataName(Context, Specifier, Class.Metadata, "ClassGroupNames");
		}
		else if (Specifier.IsNamed("HideCategories"))
		{
			AppendMetadataName(Context, Specifier, Class.Metadata, "HideCategories");
		}
		else if (Specifier.IsNamed("ShowCategories"))
		{
			AppendMetadataName(Context, Specifier, Class.Metadata, "ShowCategories");
		}
		else if (Specifier.IsNamed("meta"))
		{
			Context.ApplyMeta(Specifier, Class.Metadata);
		}
		else
		{
			Context.Unknown(Specifier);
		}
	}
}

void FSpecifierRules::ApplyToProperty(const std::vector<FSpecifier>& Specifiers, const std::string& File,
									  FDiagnostics& Diagnostics, FPropertyModel& Property)
{
	const FRuleContext Context("UPROPERTY", File, Diagnostics);
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (const FFlagRule* Rule = FindRule(PropertyFlagRules, Specifier))
		{
			if (Context.TakesNoValue(Specifier))
			{
				Property.Flags |= Rule->Flags;
				// Instanced also sets bInstanced, besides its three flag bits.
				Property.bInstanced |= Specifier.IsNamed("Instanced");
			}
		}
		else if (Specifier.IsNamed("Category"))
		{
			if (Context.NeedsValue(Specifier))
			{
				// A repeated Category replaces the earlier one.
				Property.Metadata["Category"] = Specifier.Value;
			}
		}
		else if (Specifier.IsNamed("meta"))
		{
			Context.ApplyMeta(Specifier, Property.Metadata);
		}
		else
		{
			Context.Unknown(Specifier);
		}
	}
}

void FSpecifierRules::ApplyToFunction(const std::vector<FSpecifier>& Specifiers, const std::string& File,
									  FDiagnostics& Diagnostics, FFunctionModel& Function)
{
	const FRuleContext Context("UFUNCTION", File, Diagnostics);
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (const FFlagRule* Rule = FindRule(FunctionFlagRules, Specifier))
		{
			if (Context.TakesNoValue(Specifier))
			{
				// FUNC values are narrowed to the uint32 Function.Flags.
				Function.Flags |= static_cast<uint32>(Rule->Flags);
			}
		}
		else if (Specifier.IsNamed("Category"))
		{
			if (Context.NeedsValue(Specifier))
			{
				Function.Metadata["Category"] = Specifier.Value;
			}
		}
		else if (Specifier.IsNamed("meta"))
		{
			Context.ApplyMeta(Specifier, Function.Metadata);
		}
		else
		{
			Context.Unknown(Specifier);
		}
	}
}

void FSpecifierRules::ApplyToEnum(const std::vector<FSpecifier>& Specifiers, const std::string& File,
								  FDiagnostics& Diagnostics, FEnumModel& Enum)
{
	const FRuleContext Context("UENUM", File, Diagnostics);
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (Specifier.IsNamed("BlueprintType"))
		{
			if (Context.TakesNoValue(Specifier))
			{
				Enum.Metadata["BlueprintType"] = "true";
			}
		}
		else if (Specifier.IsNamed("meta"))
		{
			Context.ApplyMeta(Specifier, Enum.Metadata);
		}
		else
		{
			Context.Unknown(Specifier);
		}
	}
}

void FSpecifierRules::ApplyToEnumerator(const std::vector<FSpecifier>& Specifiers, const std::string& File,
										FDiagnostics& Diagnostics, FEnumeratorModel& Enumerator)
{
	const FRuleContext Context("UMETA", File, Diagnostics);
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (Specifier.IsNamed("DisplayName") || Specifier.IsNamed("ToolTip"))
		{
			if (Context.NeedsValue(Specifier))
			{
				// The key gets canonical casing whatever case was written, so tooltip = "x" is
				// stored under ToolTip.
				Enumerator.Metadata[Specifier.IsNamed("ToolTip") ? "ToolTip" : "DisplayName"] = Specifier.Value;
			}
		}
		else if (Specifier.IsNamed("Hidden"))
		{
			if (Context.TakesNoValue(Specifier))
			{
				// Hidden is stored as a key with an empty value.
				Enumerator.Metadata["Hidden"] = "";
			}
		}
		else
		{
			Context.Unknown(Specifier);
		}
	}
}
