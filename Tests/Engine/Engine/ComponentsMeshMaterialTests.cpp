// The built-in basic shapes and their material, static mesh components and their material slots, and
// dynamic material instances.

#include "EngineTestFixture.h"

#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "TestBoxActor.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
using FBasicShapes = FEngineTest;
using FMeshComponents = FEngineTest;
using FDynamicMaterials = FEngineTest;

// The one material every basic shape carries; the tests below compare against it by identity.
const TCHAR* const MaterialPath = TEXT("/Engine/BasicShapes/BasicShapeMaterial");

UStaticMesh* LoadMesh(const TCHAR* Path)
{
	return Cast<UStaticMesh>(StaticLoadObject(UStaticMesh::StaticClass(), nullptr, Path));
}

UMaterial* LoadBasicShapeMaterial()
{
	return Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, MaterialPath));
}

FLinearColor VectorParameter(const UMaterialInterface* Material, const TCHAR* Name)
{
	// The value starts as an impossible colour, so a failed lookup both records a failure naming
	// the parameter and returns something no check expects.
	FLinearColor Value(-1.0f, -1.0f, -1.0f, -1.0f);
	EXPECT_TRUE(Material->GetVectorParameterValue(FName(Name), Value)) << TCHAR_TO_UTF8(Name);
	return Value;
}

// A static mesh component of its own actor, showing the cube.
UStaticMeshComponent* MakeCubeComponent(FTestWorld& Test)
{
	// The actor owns the component as its outer. The mesh is set before registering, so the
	// component is registered already showing the cube.
	AActor* const Actor = Test.Spawn(AActor::StaticClass());
	UStaticMeshComponent* const Mesh = NewObject<UStaticMeshComponent>(Actor, TEXT("Mesh"));
	Mesh->SetStaticMesh(LoadMesh(TEXT("/Engine/BasicShapes/Cube")));
	Mesh->RegisterComponent();
	return Mesh;
}
} // namespace

TEST_F(FBasicShapes, EachShapeLoadsByBothPathFormsAsAUnitShapeCarryingTheBasicShapeMaterial)
{
	struct FShapeCase
	{
		const TCHAR* ShortPath;
		const TCHAR* FullPath;
		EStaticMeshShape Shape;
	};
	// Each shape with its short path, its full object path and the render shape it must report.
	const FShapeCase Cases[] = {
		{TEXT("/Engine/BasicShapes/Cube"), TEXT("/Engine/BasicShapes/Cube.Cube"), EStaticMeshShape::Cube},
		{TEXT("/Engine/BasicShapes/Sphere"), TEXT("/Engine/BasicShapes/Sphere.Sphere"), EStaticMeshShape::Sphere},
		{TEXT("/Engine/BasicShapes/Cylinder"), TEXT("/Engine/BasicShapes/Cylinder.Cylinder"),
		 EStaticMeshShape::Cylinder},
	};
	UMaterial* const Material = LoadBasicShapeMaterial();
	ASSERT_NE(Material, nullptr);
	for (const FShapeCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.ShortPath));
		UStaticMesh* const Mesh = LoadMesh(Case.ShortPath);
		ASSERT_NE(Mesh, nullptr);
		// Loading by the other path form must return the very same object, so each shape exists
		// once.
		EXPECT_EQ(LoadMesh(Case.FullPath), Mesh) << "one mesh, made once";
		EXPECT_EQ(Mesh->GetPathName(), Case.FullPath);
		EXPECT_EQ(Mesh->GetRenderShape(), Case.Shape);
		// A unit shape: an extent of 50 on each axis makes it 100 units across, centred on the
		// origin, which is why a scale of 2 reaches 100 from the centre.
		EXPECT_TRUE(Mesh->GetBounds().BoxExtent.Equals(FVector(50.0, 50.0, 50.0)));
		EXPECT_TRUE(Mesh->GetBounds().Origin.IsZero());
		// Exactly one material slot; asking for slot 1 gives null rather than failing.
		ASSERT_EQ(Mesh->GetStaticMaterials().Num(), 1);
		EXPECT_EQ(Mesh->GetMaterial(0), Material);
		EXPECT_EQ(Mesh->GetMaterial(1), nullptr);
	}
	// The material declares Color and BaseColor as white and EmissiveColor as black; a name it
	// does not declare, such as Glow, reports false.
	EXPECT_EQ(VectorParameter(Material, TEXT("Color")), FLinearColor::White);
	EXPECT_EQ(VectorParameter(Material, TEXT("BaseColor")), FLinearColor::White);
	EXPECT_EQ(VectorParameter(Material, TEXT("EmissiveColor")), FLinearColor::Black);
	FLinearColor Unknown;
	EXPECT_FALSE(Material->GetVectorParameterValue(FName(TEXT("Glow")), Unknown));
}

TEST_F(FBasicShapes, AnUnknownShapeOrAMeshAskedForAsAMaterialIsNotFoundAndTheWarningNamesThePath)
{
	EXPECT_EQ(LoadMesh(TEXT("/Engine/BasicShapes/Cone")), nullptr);
	EXPECT_TRUE(Test.GetEvents().HasLogLine(TEXT("/Engine/BasicShapes/Cone"))) << Test.GetEvents().GetLogLines();

	// Clearing first makes sure the second check finds a line from this load alone. Cube exists as
	// a mesh, so asking for it as a material fails on its class.
	Test.GetEvents().Clear();
	EXPECT_EQ(StaticLoadObject(UMaterial::StaticClass(), nullptr, TEXT("/Engine/BasicShapes/Cube")), nullptr);
	EXPECT_TRUE(Test.GetEvents().HasLogLine(TEXT("/Engine/BasicShapes/Cube"))) << Test.GetEvents().GetLogLines();
}

TEST_F(FMeshComponents, AMeshComponentShowsItsMeshMaterialsUntilASlotIsOverridden)
{
	UStaticMeshComponent* const Mesh = MakeCubeComponent(Test);
	UStaticMesh* const Cube = LoadMesh(TEXT("/Engine/BasicShapes/Cube"));
	UStaticMesh* const Sphere = LoadMesh(TEXT("/Engine/BasicShapes/Sphere"));
	UMaterial* const Material = LoadBasicShapeMaterial();

	EXPECT_EQ(Mesh->GetStaticMesh(), Cube);
	// SetStaticMesh reports whether anything changed: the same mesh returns false, a different one
	// true.
	EXPECT_FALSE(Mesh->SetStaticMesh(Cube)) << "the same mesh is no change";
	EXPECT_TRUE(Mesh->SetStaticMesh(Sphere));
	EXPECT_EQ(Mesh->GetStaticMesh(), Sphere);
	EXPECT_EQ(Mesh->GetNumMaterials(), 1);
	EXPECT_EQ(Mesh->GetMaterial(0), Material);

	UMaterial* const Other = NewObject<UMaterial>(GetTransientPackage(), FName(TEXT("OtherMaterial")));
	// The override lives in the component's slot 0; the sphere asset keeps its own material, and
	// emptying the overrides falls back to it.
	Mesh->SetMaterial(0, Other);
	EXPECT_EQ(Mesh->GetMaterial(0), Other);
	EXPECT_EQ(Mesh->GetMaterials(), (TArray<UMaterialInterface*>{Other}));
	EXPECT_EQ(Sphere->GetMaterial(0), Material) << "the override belongs to the component";
	Mesh->EmptyOverrideMaterials();
	EXPECT_EQ(Mesh->GetMaterial(0), Material);
	Other->MarkAsGarbage();
}

TEST_F(FMeshComponents, ADynamicInstanceReplacesTheSlotsMaterialOnceAndASlotWithoutMaterialGivesNone)
{
	UStaticMeshComponent* const Mesh = MakeCubeComponent(Test);
	UMaterial* const Material = LoadBasicShapeMaterial();

	// The instance is parented to whatever slot 0 currently shows, is owned by the component, and
	// is installed in that slot.
	UMaterialInstanceDynamic* const Dynamic = Mesh->CreateDynamicMaterialInstance(0);
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_EQ(Dynamic->Parent.Get(), Material);
	EXPECT_EQ(Dynamic->GetMaterial(), Material);
	EXPECT_EQ(Dynamic->GetOuter(), Mesh);
	EXPECT_EQ(Mesh->GetMaterial(0), Dynamic);
	// Slot 0 already holds a dynamic instance, so asking again returns it instead of making
	// another.
	EXPECT_EQ(Mesh->CreateDynamicMaterialInstance(0), Dynamic) << "a slot's instance stays";

	Test.GetEvents().Clear();
	// The cube has only slot 0, so slot 1 yields null and a warning from the primitive component.
	EXPECT_EQ(Mesh->CreateDynamicMaterialInstance(1), nullptr);
	EXPECT_TRUE(Test.GetEvents().HasLogLine(TEXT("LogPrimitiveComponent: Warning: CreateDynamicMaterialInstance")))
		<< Test.GetEvents().GetLogLines();

	// With a source material the slot takes it first.
	UMaterialInstanceDynamic* const FromSource = Mesh->CreateDynamicMaterialInstance(0, Material, TEXT("Tinted"));
	ASSERT_NE(FromSource, nullptr);
	// Given a source material, a new instance is made under the requested name, even though the
	// slot already held one.
	EXPECT_NE(FromSource, Dynamic);
	EXPECT_EQ(FromSource->Parent.Get(), Material);
	EXPECT_EQ(FromSource->GetFName(), FName(TEXT("Tinted")));
	EXPECT_EQ(Mesh->GetMaterial(0), FromSource);
}

TEST_F(FMeshComponents, AMeshOverlapsWithItsShapeOnlyOnceItIsAskedToGenerateOverlapEvents)
{
	Test.BeginPlay();
	UStaticMeshComponent* const Mesh = MakeCubeComponent(Test);
	// By default the mesh blocks all dynamic objects and generates no overlap events.
	EXPECT_EQ(Mesh->GetCollisionProfileName(), FName(TEXT("BlockAllDynamic")));
	EXPECT_FALSE(Mesh->GetGenerateOverlapEvents());
	// The cube scaled by 2 reaches 100 units from its centre.
	Mesh->SetWorldScale3D(FVector(2.0, 2.0, 2.0));
	// The box (half size 10) spans X 95 to 115, and the scaled cube reaches X 100, so they share
	// 95 to 100; even so there is no overlap while the mesh generates no overlap events.
	ATestBoxActor* const Box = Cast<ATestBoxActor>(Test.Spawn(ATestBoxActor::StaticClass(), FVector(105.0, 0.0, 0.0)));
	EXPECT_FALSE(Box->Box->IsOverlappingComponent(Mesh));

	// Turning the flag on makes the overlap appear at once, without a step. Moved to 115, the box
	// spans 105 to 125, clear of 100.
	Mesh->SetGenerateOverlapEvents(true);
	EXPECT_TRUE(Box->Box->IsOverlappingComponent(Mesh));
	Box->SetActorLocation(FVector(115.0, 0.0, 0.0));
	EXPECT_FALSE(Box->Box->IsOverlappingComponent(Mesh));
}

TEST_F(FDynamicMaterials, ParametersTheParentDeclaresAreSetAndReadBackAndOthersAreIgnored)
{
	UMaterial* const Material = LoadBasicShapeMaterial();
	// With no outer given, the instance is placed in the transient package.
	UMaterialInstanceDynamic* const Dynamic = UMaterialInstanceDynamic::Create(Material, nullptr);
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_EQ(Dynamic->GetOuter(), (UObject*)GetTransientPackage());

	const FLinearColor Red(1.0f, 0.0f, 0.0f, 1.0f);
	Dynamic->SetVectorParameterValue(TEXT("Color"), Red);
	EXPECT_EQ(VectorParameter(Dynamic, TEXT("Color")), Red);
	EXPECT_EQ(Dynamic->K2_GetVectorParameterValue(TEXT("Color")), Red);
	// An unset parameter reads through to the parent, and setting one on the instance leaves the
	// parent untouched.
	EXPECT_EQ(VectorParameter(Dynamic, TEXT("BaseColor")), FLinearColor::White) << "unset: the parent's value";
	EXPECT_EQ(VectorParameter(Material, TEXT("Color")), FLinearColor::White) << "the parent is unchanged";
	FLinearColor Overridden;
	// The last argument asks for overridden values only: Color was set on the instance, while
	// BaseColor comes only from the parent.
	EXPECT_TRUE(Dynamic->GetVectorParameterValue(FMaterialParameterInfo(TEXT("Color")), Overridden, true));
	EXPECT_FALSE(Dynamic->GetVectorParameterValue(FMaterialParameterInfo(TEXT("BaseColor")), Overridden, true));

	// The parent declares neither of these.
	Dynamic->SetVectorParameterValue(TEXT("Glow"), Red);
	Dynamic->SetScalarParameterValue(TEXT("Brightness"), 2.0f);
	FLinearColor Glow;
	float Brightness = -1.0f;
	// Values for names the parent does not declare are dropped: one stored vector value (Color)
	// and no scalars remain, and the scalar getter falls back to 0.
	EXPECT_FALSE(Dynamic->GetVectorParameterValue(FName(TEXT("Glow")), Glow));
	EXPECT_FALSE(Dynamic->GetScalarParameterValue(FName(TEXT("Brightness")), Brightness));
	EXPECT_EQ(Dynamic->K2_GetScalarParameterValue(TEXT("Brightness")), 0.0f);
	EXPECT_EQ(Dynamic->VectorParameterValues.Num(), 1);
	EXPECT_EQ(Dynamic->ScalarParameterValues.Num(), 0);

	// An instance of the instance reads through it; clearing goes back to the parent.
	UMaterialInstanceDynamic* const Child = UMaterialInstanceDynamic::Create(Dynamic, Dynamic, TEXT("Child"));
	EXPECT_EQ(VectorParameter(Child, TEXT("Color")), Red);
	Dynamic->ClearParameterValues();
	EXPECT_EQ(VectorParameter(Child, TEXT("Color")), FLinearColor::White);

	Dynamic->MarkAsGarbage();
}

TEST_F(FDynamicMaterials, ScalarParametersAMaterialDeclaresWorkTheSameWay)
{
	UMaterial* const Material = NewObject<UMaterial>(GetTransientPackage(), FName(TEXT("GlowMaterial")));
	// A material made in code that declares a scalar with a default of 1.
	Material->SetScalarParameterDefault(TEXT("Intensity"), 1.0f);
	UMaterialInstanceDynamic* const Dynamic = UMaterialInstanceDynamic::Create(Material, Material);

	EXPECT_EQ(Dynamic->K2_GetScalarParameterValue(TEXT("Intensity")), 1.0f);
	Dynamic->SetScalarParameterValue(TEXT("Intensity"), 2.5f);
	// Setting a parameter again replaces its value: one stored entry holding 3.5, while the
	// material still reports 1.
	Dynamic->SetScalarParameterValue(TEXT("Intensity"), 3.5f);
	EXPECT_EQ(Dynamic->K2_GetScalarParameterValue(TEXT("Intensity")), 3.5f);
	EXPECT_EQ(Dynamic->ScalarParameterValues.Num(), 1);
	float FromMaterial = 0.0f;
	EXPECT_TRUE(Material->GetScalarParameterValue(FName(TEXT("Intensity")), FromMaterial));
	EXPECT_EQ(FromMaterial, 1.0f);

	Material->MarkAsGarbage();
}
