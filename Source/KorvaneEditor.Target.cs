// Editor build target of the Korvane project.

using UnrealBuildTool;

public class KorvaneEditorTarget : TargetRules
{
	public KorvaneEditorTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Editor;
		DefaultBuildSettings = BuildSettingsVersion.V4;
		ExtraModuleNames.Add("Korvane");
	}
}
