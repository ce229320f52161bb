// Object-method delegate bindings (BindUObject, CreateUObject, AddUObject): the object is held weakly, so a
// call once it is marked as garbage or destroyed does nothing.
#pragma once

#include "Delegates/WeakObjectMethodBinding.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

// Found by argument-dependent lookup from Core's delegates for any object type.
template<typename UserClass, typename MethodType, typename... VarTypes>
requires(std::is_base_of_v<UObjectBase, std::remove_cv_t<UserClass>>) auto MakeWeakObjectMethodBinding(
	UserClass* Object, MethodType Method, VarTypes&&... Vars)
{
	return UE::Delegates::MakeWeakMethodBinding([Weak = FWeakObjectPtr((const UObject*)Object)]
												{ return Weak.IsValid(); },
												Object, Method, Forward<VarTypes>(Vars)...);
}
