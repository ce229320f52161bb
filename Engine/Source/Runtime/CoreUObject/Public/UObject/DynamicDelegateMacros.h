// The DECLARE_DYNAMIC_* macros: each declares a delegate type whose call packs its arguments, by value and in
// order, into a flat parameter block laid out as the generated _Parms struct of a reflected handler with the
// same parameters, and calls the bound functions through ProcessEvent.
#pragma once

#include "UObject/ScriptDelegates.h"

#include <type_traits>

// Zero-argument dynamic delegate. The _Parms struct is empty, so the block handed to ExecuteParms
// carries no values. Parms{} value-initializes it, and it lives only on Execute's stack. Both
// TypeName and TypeName##_Parms are declared in the scope where the macro is expanded, so
// expanding it twice with the same TypeName in one scope fails to compile. ExecuteIfBound tests
// IsBound before doing anything else. An unbound delegate returns false and never reaches
// ExecuteParms; a bound one runs Execute and returns true. Every call member is const, so a
// delegate held through a const reference can still be fired.
#define DECLARE_DYNAMIC_DELEGATE(TypeName)                                                                             \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicDelegate<TypeName##_Parms>                                                     \
	{                                                                                                                  \
	public:                                                                                                            \
		void Execute() const                                                                                           \
		{                                                                                                              \
			TypeName##_Parms Parms{};                                                                                  \
			ExecuteParms(Parms);                                                                                       \
		}                                                                                                              \
		bool ExecuteIfBound() const                                                                                    \
		{                                                                                                              \
			if (!IsBound())                                                                                            \
			{                                                                                                          \
				return false;                                                                                          \
			}                                                                                                          \
			Execute();                                                                                                 \
			return true;                                                                                               \
		}                                                                                                              \
	};

// Zero-argument multicast form. Unlike the single-cast type, it declares only Broadcast, with no
// ExecuteIfBound and no bound check here. What happens when nothing is bound is left to
// BroadcastParms in the base template. The empty Parms block is built fresh on every Broadcast, so
// nothing in it carries over from one broadcast to the next. It uses the same TypeName##_Parms
// naming as the single-cast macro, so a single-cast and a multicast delegate cannot share a
// TypeName in one scope.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(TypeName)                                                                   \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicMulticastDelegate<TypeName##_Parms>                                            \
	{                                                                                                                  \
	public:                                                                                                            \
		void Broadcast() const                                                                                         \
		{                                                                                                              \
			TypeName##_Parms Parms{};                                                                                  \
			BroadcastParms(Parms);                                                                                     \
		}                                                                                                              \
	};

// A sparse delegate is a member of OwningClass named MemberName; here it is stored like any dynamic multicast one.
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE(TypeName, OwningClass, MemberName)                                   \
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(TypeName)

// One-parameter form. The struct member takes the name N1 while the call parameter is In##N1, so
// the two never collide. The C++20 std::remove_cvref_t strips references and const from T1, so the
// member is a plain value and the argument is copied in by aggregate initialization. Example:
// (FOnLabel, const FString&, Name) gives a struct holding an FString Name and Execute(const
// FString& InName). Execute(TEXT("Red")) builds Parms with Name equal to "Red". Parms is a local
// that is discarded after ExecuteParms returns, so anything written into it never reaches the
// caller's variable, even when T1 is a non-const reference.
#define DECLARE_DYNAMIC_DELEGATE_OneParam(TypeName, T1, N1)                                                            \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicDelegate<TypeName##_Parms>                                                     \
	{                                                                                                                  \
	public:                                                                                                            \
		void Execute(T1 In##N1) const                                                                                  \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1};                                                                            \
			ExecuteParms(Parms);                                                                                       \
		}                                                                                                              \
		bool ExecuteIfBound(T1 In##N1) const                                                                           \
		{                                                                                                              \
			if (!IsBound())                                                                                            \
			{                                                                                                          \
				return false;                                                                                          \
			}                                                                                                          \
			Execute(In##N1);                                                                                           \
			return true;                                                                                               \
		}                                                                                                              \
	};

// One-parameter multicast form. Each Broadcast builds exactly one block and passes it to
// BroadcastParms. With T1 = int32&, the member is a plain int32, so Broadcast(Count) stores
// Count's current value, say 3, into Parms. The caller's Count stays 3 whatever is done to that
// block, because only the copy is ever passed on. The block is built even when nothing is bound,
// since Broadcast has no guard of its own. The const on Broadcast lets an owner holding the
// delegate as const still fire it.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(TypeName, T1, N1)                                                  \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicMulticastDelegate<TypeName##_Parms>                                            \
	{                                                                                                                  \
	public:                                                                                                            \
		void Broadcast(T1 In##N1) const                                                                                \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1};                                                                            \
			BroadcastParms(Parms);                                                                                     \
		}                                                                                                              \
	};

// A sparse delegate is a member of OwningClass named MemberName; here it is stored like any dynamic multicast one.
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_OneParam(TypeName, OwningClass, MemberName, T1, N1)                  \
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(TypeName, T1, N1)

// Two-parameter form. Members are declared, and so laid out, in macro-argument order, and the
// brace list fills them in that same order. N1 must therefore correspond to the handler's first
// parameter and N2 to its second. Example: (FOnMove, float, X, float, Y) with Execute(1.5f, 2.0f)
// yields Parms.X == 1.5f and Parms.Y == 2.0f. Swapping the macro arguments would swap the offsets,
// so handlers would read their parameters crossed. N1 and N2 must differ, since they become two
// members of one struct. ExecuteIfBound forwards both arguments to Execute unchanged, after its
// bound check.
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(TypeName, T1, N1, T2, N2)                                                   \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
		std::remove_cvref_t<T2> N2;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicDelegate<TypeName##_Parms>                                                     \
	{                                                                                                                  \
	public:                                                                                                            \
		void Execute(T1 In##N1, T2 In##N2) const                                                                       \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1, In##N2};                                                                    \
			ExecuteParms(Parms);                                                                                       \
		}                                                                                                              \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2) const                                                                \
		{                                                                                                              \
			if (!IsBound())                                                                                            \
			{                                                                                                          \
				return false;                                                                                          \
			}                                                                                                          \
			Execute(In##N1, In##N2);                                                                                   \
			return true;                                                                                               \
		}                                                                                                              \
	};

// Two-parameter multicast form. Each member type is its parameter type with references and const
// removed. A parameter declared as a const reference therefore costs a full copy into Parms on
// every Broadcast, even with nothing bound, because the block is built before BroadcastParms runs.
// Mixed types are padded as for any ordinary struct. With (FOnPair, uint8, A, int32, B) on common
// platforms, B sits at offset 4 and three padding bytes follow A. The layout must match the
// handler's own parameter block.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(TypeName, T1, N1, T2, N2)                                         \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
		std::remove_cvref_t<T2> N2;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicMulticastDelegate<TypeName##_Parms>                                            \
	{                                                                                                                  \
	public:                                                                                                            \
		void Broadcast(T1 In##N1, T2 In##N2) const                                                                     \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1, In##N2};                                                                    \
			BroadcastParms(Parms);                                                                                     \
		}                                                                                                              \
	};

// A sparse delegate is a member of OwningClass named MemberName; here it is stored like any dynamic multicast one.
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_TwoParams(TypeName, OwningClass, MemberName, T1, N1, T2, N2)         \
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(TypeName, T1, N1, T2, N2)

// Three-parameter form. Each In##N is an lvalue inside Execute, so the brace list copy-constructs
// every member. A parameter whose value type cannot be copied, such as a move-only type passed by
// reference, stops the expansion from compiling. Member and parameter share one type after
// stripping, so the brace list never narrows. Example: (FOnHit, AActor*, Target, float, Damage,
// bool, bCrit) with Execute(Ptr, 25.f, true) gives Parms{Ptr, 25.f, true}. Only the pointer is
// copied, not the actor it points to.
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(TypeName, T1, N1, T2, N2, T3, N3)                                         \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
		std::remove_cvref_t<T2> N2;                                                                                    \
		std::remove_cvref_t<T3> N3;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicDelegate<TypeName##_Parms>                                                     \
	{                                                                                                                  \
	public:                                                                                                            \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3) const                                                            \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1, In##N2, In##N3};                                                            \
			ExecuteParms(Parms);                                                                                       \
		}                                                                                                              \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3) const                                                     \
		{                                                                                                              \
			if (!IsBound())                                                                                            \
			{                                                                                                          \
				return false;                                                                                          \
			}                                                                                                          \
			Execute(In##N1, In##N2, In##N3);                                                                           \
			return true;                                                                                               \
		}                                                                                                              \
	};

// Three-parameter multicast form. Its struct has the same layout as the single-cast ThreeParams
// struct, so single-cast and multicast types declared with the same parameter list pack their
// arguments identically. Broadcast returns nothing, so handlers can report back only through state
// outside Parms. The block, and anything stored in it, is destroyed when Broadcast returns.
// Example: (FOnTick, int32, Frame, float, Delta, bool, bPaused) with Broadcast(2, 0.5f, false)
// gives Parms.Frame == 2, Parms.Delta == 0.5f and Parms.bPaused == false.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(TypeName, T1, N1, T2, N2, T3, N3)                               \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
		std::remove_cvref_t<T2> N2;                                                                                    \
		std::remove_cvref_t<T3> N3;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicMulticastDelegate<TypeName##_Parms>                                            \
	{                                                                                                                  \
	public:                                                                                                            \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3) const                                                          \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1, In##N2, In##N3};                                                            \
			BroadcastParms(Parms);                                                                                     \
		}                                                                                                              \
	};

// A sparse delegate is a member of OwningClass named MemberName; here it is stored like any dynamic multicast one.
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_ThreeParams(TypeName, OwningClass, MemberName, T1, N1, T2, N2, T3,   \
															  N3)                                                      \
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(TypeName, T1, N1, T2, N2, T3, N3)

// Four-parameter form. ExecuteIfBound passes its four parameters on to Execute using their
// declared types T1 to T4. A by-value parameter is therefore copied again on that hop and once
// more into Parms. A const-reference parameter is copied only at the Parms step. Example:
// (FOnRect, int32, X, int32, Y, int32, W, int32, H) with Execute(0, 0, 64, 32) lays out X, Y, W
// and H at offsets 0, 4, 8 and 12, with W == 64 and H == 32.
#define DECLARE_DYNAMIC_DELEGATE_FourParams(TypeName, T1, N1, T2, N2, T3, N3, T4, N4)                                  \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
		std::remove_cvref_t<T2> N2;                                                                                    \
		std::remove_cvref_t<T3> N3;                                                                                    \
		std::remove_cvref_t<T4> N4;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicDelegate<TypeName##_Parms>                                                     \
	{                                                                                                                  \
	public:                                                                                                            \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4) const                                                 \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1, In##N2, In##N3, In##N4};                                                    \
			ExecuteParms(Parms);                                                                                       \
		}                                                                                                              \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4) const                                          \
		{                                                                                                              \
			if (!IsBound())                                                                                            \
			{                                                                                                          \
				return false;                                                                                          \
			}                                                                                                          \
			Execute(In##N1, In##N2, In##N3, In##N4);                                                                   \
			return true;                                                                                               \
		}                                                                                                              \
	};

// Four-parameter multicast form. There is no ExecuteIfBound here, so Broadcast always builds the
// four-member block and hands it to BroadcastParms. Whether anything runs is decided only there.
// Member and parameter names come from the same tokens: a macro argument Index yields a member
// Index and a parameter InIndex. An argument already starting with In, such as InIndex, yields a
// parameter named InInIndex, while the member keeps the plain InIndex. All four names must be
// distinct, or the struct will not compile.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(TypeName, T1, N1, T2, N2, T3, N3, T4, N4)                        \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
		std::remove_cvref_t<T2> N2;                                                                                    \
		std::remove_cvref_t<T3> N3;                                                                                    \
		std::remove_cvref_t<T4> N4;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicMulticastDelegate<TypeName##_Parms>                                            \
	{                                                                                                                  \
	public:                                                                                                            \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4) const                                               \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1, In##N2, In##N3, In##N4};                                                    \
			BroadcastParms(Parms);                                                                                     \
		}                                                                                                              \
	};

// A sparse delegate is a member of OwningClass named MemberName; here it is stored like any dynamic multicast one.
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_FourParams(TypeName, OwningClass, MemberName, T1, N1, T2, N2, T3,    \
															 N3, T4, N4)                                               \
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(TypeName, T1, N1, T2, N2, T3, N3, T4, N4)

// Five-parameter form, following the same pattern: a struct with five value members in argument
// order, Execute packing them, and ExecuteIfBound guarding the call. std::remove_cvref_t removes
// only an outer reference and a top-level const. A pointer-to-const such as const UObject*
// therefore stays const UObject*, and the handler still gets a pointer it cannot write through.
// With T3 = const TArray<int32>&, the member becomes TArray<int32>. An array of, say, 1000
// elements is then copied in full into Parms on every call.
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(TypeName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5)                          \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
		std::remove_cvref_t<T2> N2;                                                                                    \
		std::remove_cvref_t<T3> N3;                                                                                    \
		std::remove_cvref_t<T4> N4;                                                                                    \
		std::remove_cvref_t<T5> N5;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicDelegate<TypeName##_Parms>                                                     \
	{                                                                                                                  \
	public:                                                                                                            \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5) const                                      \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1, In##N2, In##N3, In##N4, In##N5};                                            \
			ExecuteParms(Parms);                                                                                       \
		}                                                                                                              \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5) const                               \
		{                                                                                                              \
			if (!IsBound())                                                                                            \
			{                                                                                                          \
				return false;                                                                                          \
			}                                                                                                          \
			Execute(In##N1, In##N2, In##N3, In##N4, In##N5);                                                           \
			return true;                                                                                               \
		}                                                                                                              \
	};

// Five-parameter multicast form. Parms is a local of Broadcast, so a handler that broadcasts the
// same delegate again builds a second, independent block. Nothing in the packing step is shared
// between the two calls. Arguments must alternate as type, then name. For example, (FOnDamage,
// AActor*, Victim, float, Amount, ...) continues with three more type-name pairs. A pair given in
// the wrong order puts a name where a type is expected, and the expansion fails to compile.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(TypeName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5)                \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
		std::remove_cvref_t<T2> N2;                                                                                    \
		std::remove_cvref_t<T3> N3;                                                                                    \
		std::remove_cvref_t<T4> N4;                                                                                    \
		std::remove_cvref_t<T5> N5;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicMulticastDelegate<TypeName##_Parms>                                            \
	{                                                                                                                  \
	public:                                                                                                            \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5) const                                    \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1, In##N2, In##N3, In##N4, In##N5};                                            \
			BroadcastParms(Parms);                                                                                     \
		}                                                                                                              \
	};

// A sparse delegate is a member of OwningClass named MemberName; here it is stored like any dynamic multicast one.
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_FiveParams(TypeName, OwningClass, MemberName, T1, N1, T2, N2, T3,    \
															 N3, T4, N4, T5, N5)                                       \
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(TypeName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5)

// Six-parameter form, the largest arity these macros provide. A handler with more parameters
// cannot be declared through them. Aggregate initialization requires the _Parms struct to have no
// user-declared constructors. That holds because the macro gives it only data members; adding a
// constructor would break the Parms{...} lines. Example: Execute(a, b, c, d, e, f) stores a in N1
// and so on through f in N6. ExecuteIfBound with the same arguments returns false, without
// building Parms, when IsBound() is false.
#define DECLARE_DYNAMIC_DELEGATE_SixParams(TypeName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6)                   \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
		std::remove_cvref_t<T2> N2;                                                                                    \
		std::remove_cvref_t<T3> N3;                                                                                    \
		std::remove_cvref_t<T4> N4;                                                                                    \
		std::remove_cvref_t<T5> N5;                                                                                    \
		std::remove_cvref_t<T6> N6;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicDelegate<TypeName##_Parms>                                                     \
	{                                                                                                                  \
	public:                                                                                                            \
		void Execute(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6) const                           \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6};                                    \
			ExecuteParms(Parms);                                                                                       \
		}                                                                                                              \
		bool ExecuteIfBound(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6) const                    \
		{                                                                                                              \
			if (!IsBound())                                                                                            \
			{                                                                                                          \
				return false;                                                                                          \
			}                                                                                                          \
			Execute(In##N1, In##N2, In##N3, In##N4, In##N5, In##N6);                                                   \
			return true;                                                                                               \
		}                                                                                                              \
	};

// Six-parameter multicast form. Its Broadcast signature mirrors the single-cast Execute for the
// same parameter list. Switching a declaration from single-cast to multicast therefore changes
// only the call name at call sites, from Execute to Broadcast, and removes ExecuteIfBound. The
// SixParams sparse variant that follows expands straight to this macro and discards OwningClass
// and MemberName. A six-parameter sparse delegate therefore packs exactly this struct, in this
// order.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(TypeName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6)         \
	struct TypeName##_Parms                                                                                            \
	{                                                                                                                  \
		std::remove_cvref_t<T1> N1;                                                                                    \
		std::remove_cvref_t<T2> N2;                                                                                    \
		std::remove_cvref_t<T3> N3;                                                                                    \
		std::remove_cvref_t<T4> N4;                                                                                    \
		std::remove_cvref_t<T5> N5;                                                                                    \
		std::remove_cvref_t<T6> N6;                                                                                    \
	};                                                                                                                 \
	class TypeName : public TBaseDynamicMulticastDelegate<TypeName##_Parms>                                            \
	{                                                                                                                  \
	public:                                                                                                            \
		void Broadcast(T1 In##N1, T2 In##N2, T3 In##N3, T4 In##N4, T5 In##N5, T6 In##N6) const                         \
		{                                                                                                              \
			TypeName##_Parms Parms{In##N1, In##N2, In##N3, In##N4, In##N5, In##N6};                                    \
			BroadcastParms(Parms);                                                                                     \
		}                                                                                                              \
	};

// A sparse delegate is a member of OwningClass named MemberName; here it is stored like any dynamic multicast one.
#define DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_SixParams(TypeName, OwningClass, MemberName, T1, N1, T2, N2, T3, N3, \
															T4, N4, T5, N5, T6, N6)                                    \
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(TypeName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6)
