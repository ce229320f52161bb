// Written by hand in the shape HeaderTool generates from CoreUObjectTestTypes.h. Keep the line numbers in
// step with the GENERATED_BODY() lines of that header.
// clang-format off
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"

// Deprecation warnings stay off until the matching enable at the end of the header.
PRAGMA_DISABLE_DEPRECATION_WARNINGS
#ifdef COREUOBJECTTESTS_CoreUObjectTestTypes_generated_h
#error "CoreUObjectTestTypes.generated.h already included, missing '#pragma once' in CoreUObjectTestTypes.h"
#endif
#define COREUOBJECTTESTS_CoreUObjectTestTypes_generated_h

#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_43_RPC_WRAPPERS_NO_PURE_DECLS

#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_43_INCLASS_NO_PURE_DECLS \
private: \
	static void StaticRegisterNativesUCoreTestPart(); \
	friend struct Z_Construct_UClass_UCoreTestPart_Statics; \
public: \
	DECLARE_CLASS(UCoreTestPart, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), NO_API) \
	DECLARE_SERIALIZER(UCoreTestPart)

#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_43_ENHANCED_CONSTRUCTORS \
	/** Private move- and copy-constructors, should never be used */ \
	UCoreTestPart(UCoreTestPart&&); \
	UCoreTestPart(const UCoreTestPart&); \
public: \
	DECLARE_VTABLE_PTR_HELPER_CTOR(NO_API, UCoreTestPart); \
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UCoreTestPart); \
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UCoreTestPart) \
	NO_API virtual ~UCoreTestPart();

#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_43_GENERATED_BODY \
PRAGMA_DISABLE_DEPRECATION_WARNINGS \
public: \
	FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_43_RPC_WRAPPERS_NO_PURE_DECLS \
	FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_43_INCLASS_NO_PURE_DECLS \
	FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_43_ENHANCED_CONSTRUCTORS \
private: \
PRAGMA_ENABLE_DEPRECATION_WARNINGS

template<> NO_API UClass* StaticClass<class UCoreTestPart>();

#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_61_RPC_WRAPPERS_NO_PURE_DECLS

// Only UCoreTestBase adds CLASS_Config and a StaticConfigName of "Game"; UCoreTestObject derives
// from it and declares no config name of its own here.
#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_61_INCLASS_NO_PURE_DECLS \
private: \
	static void StaticRegisterNativesUCoreTestBase(); \
	friend struct Z_Construct_UClass_UCoreTestBase_Statics; \
public: \
	DECLARE_CLASS(UCoreTestBase, UObject, COMPILED_IN_FLAGS(CLASS_Config), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), NO_API) \
	DECLARE_SERIALIZER(UCoreTestBase) \
	static constexpr const TCHAR* StaticConfigName() { return TEXT("Game"); }

// The copy and move constructors are declared but never defined, so any use fails to link. The
// destructor declared here is defined in the registration file.
#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_61_ENHANCED_CONSTRUCTORS \
	/** Private move- and copy-constructors, should never be used */ \
	UCoreTestBase(UCoreTestBase&&); \
	UCoreTestBase(const UCoreTestBase&); \
public: \
	DECLARE_VTABLE_PTR_HELPER_CTOR(NO_API, UCoreTestBase); \
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UCoreTestBase); \
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UCoreTestBase) \
	NO_API virtual ~UCoreTestBase();

#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_61_GENERATED_BODY \
PRAGMA_DISABLE_DEPRECATION_WARNINGS \
public: \
	FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_61_RPC_WRAPPERS_NO_PURE_DECLS \
	FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_61_INCLASS_NO_PURE_DECLS \
	FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_61_ENHANCED_CONSTRUCTORS \
private: \
PRAGMA_ENABLE_DEPRECATION_WARNINGS

template<> NO_API UClass* StaticClass<class UCoreTestBase>();

// Only UCoreTestObject declares exec thunks, one for each of its two UFUNCTIONs; execOnHit and
// execScaleCount are defined in the registration file.
#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_73_RPC_WRAPPERS_NO_PURE_DECLS \
	DECLARE_FUNCTION(execOnHit); \
	DECLARE_FUNCTION(execScaleCount);

// UCoreTestBase is named as the superclass here, and CLASS_Transient comes from the Transient
// class specifier.
#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_73_INCLASS_NO_PURE_DECLS \
private: \
	static void StaticRegisterNativesUCoreTestObject(); \
	friend struct Z_Construct_UClass_UCoreTestObject_Statics; \
public: \
	DECLARE_CLASS(UCoreTestObject, UCoreTestBase, COMPILED_IN_FLAGS(CLASS_Transient), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), NO_API) \
	DECLARE_SERIALIZER(UCoreTestObject)

#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_73_ENHANCED_CONSTRUCTORS \
	/** Private move- and copy-constructors, should never be used */ \
	UCoreTestObject(UCoreTestObject&&); \
	UCoreTestObject(const UCoreTestObject&); \
public: \
	DECLARE_VTABLE_PTR_HELPER_CTOR(NO_API, UCoreTestObject); \
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UCoreTestObject); \
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UCoreTestObject) \
	NO_API virtual ~UCoreTestObject();

#define FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_73_GENERATED_BODY \
PRAGMA_DISABLE_DEPRECATION_WARNINGS \
public: \
	FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_73_RPC_WRAPPERS_NO_PURE_DECLS \
	FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_73_INCLASS_NO_PURE_DECLS \
	FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h_73_ENHANCED_CONSTRUCTORS \
private: \
PRAGMA_ENABLE_DEPRECATION_WARNINGS

template<> NO_API UClass* StaticClass<class UCoreTestObject>();

// Lists the enumerators in declaration order so that code can apply one macro to every value.
#define FOREACH_ENUM_ECORETESTKIND(op) \
	op(ECoreTestKind::Fodder) \
	op(ECoreTestKind::Runner) \
	op(ECoreTestKind::Turret) \
	op(ECoreTestKind::Tank)
// This opaque declaration has the same uint8 underlying type as the header's enum, so the
// specializations below compile before the enum body is seen.
enum class ECoreTestKind : uint8;
template<> struct TIsUEnumClass<ECoreTestKind> { enum { Value = true }; };
// Defined in the registration file, where it returns the cached UEnum.
template<> NO_API UEnum* StaticEnum<ECoreTestKind>();

#undef CURRENT_FILE_ID
// GENERATED_BODY() in the header joins this id with its own __LINE__ to pick one of the
// _GENERATED_BODY macros above. So this must be defined after them and stay defined while the
// header's classes are declared.
#define CURRENT_FILE_ID FID_Tests_Engine_CoreUObject_CoreUObjectTestTypes_h

PRAGMA_ENABLE_DEPRECATION_WARNINGS
// clang-format on
