// The contract between delegates and weakly held engine objects.
//
// BindUObject, CreateUObject and AddUObject call, unqualified,
//
//     MakeWeakObjectMethodBinding(UserObject, Method, Payload...)
//
// and find it through argument-dependent lookup on the object's type: Core does not know UObject,
// CoreUObject defines the function next to it. The result must have two members:
//
//     IsAlive   callable as bool(): false once the object is gone;
//     Call      callable with the delegate's parameters, returning its return type: calls
//               (UserObject->*Method)(Params..., Payload...). Only invoked while IsAlive() holds.
//
// TWeakObjectMethodBinding below has that shape; MakeWeakMethodBinding builds one from a liveness
// test, so the CoreUObject side can be a one-liner:
//
//     template <typename UserClass, typename MethodType, typename... VarTypes>
//     auto MakeWeakObjectMethodBinding(UserClass* Object, MethodType Method, VarTypes... Vars)
//     {
//         return UE::Delegates::MakeWeakMethodBinding(
//             [Weak = TWeakObjectPtr<const UObject>(Object)] { return Weak.IsValid(); }, Object, Method, Vars...);
//     }

#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

namespace UE::Delegates
{
template<typename IsAliveType, typename CallType>
struct TWeakObjectMethodBinding
{
	IsAliveType IsAlive;
	CallType Call;
};

template<typename IsAliveType, typename UserClass, typename MethodType, typename... VarTypes>
auto MakeWeakMethodBinding(IsAliveType&& IsAlive, UserClass* Object, MethodType Method, VarTypes&&... Vars)
{
	auto Call = [Object, Method, ... Payload = Forward<VarTypes>(Vars)](auto&&... Params) mutable -> decltype(auto)
	{
		return (Object->*Method)(Forward<decltype(Params)>(Params)..., Payload...);
	};
	return TWeakObjectMethodBinding<std::decay_t<IsAliveType>, decltype(Call)>{Forward<IsAliveType>(IsAlive),
																			   MoveTemp(Call)};
}
} // namespace UE::Delegates
