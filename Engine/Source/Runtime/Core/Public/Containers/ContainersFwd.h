// Forward declarations of the containers, with their default template arguments.

#pragma once

#include "CoreTypes.h"
#include "Containers/ContainerAllocationPolicies.h"

// Default template arguments are given here once; the later definitions, such as TMap's, leave
// them out, because C++ does not allow a default to be repeated.
template<typename T, typename Allocator = FDefaultAllocator>
class TArray;

template<typename T, typename SizeType = int32>
class TArrayView;

template<typename T>
using TConstArrayView = TArrayView<const T>;

template<typename ElementType, bool bInAllowDuplicateKeys = false>
struct DefaultKeyFuncs;

// By default a set uses DefaultKeyFuncs with duplicates disallowed, so equal elements collapse
// into one.
template<typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>,
		 typename Allocator = FDefaultSetAllocator>
class TSet;

template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapHashableKeyFuncs;

// The default key functions pass false, so a map keeps one pair per key.
template<typename InKeyType, typename InValueType, typename SetAllocator = FDefaultSetAllocator,
		 typename KeyFuncs = TDefaultMapHashableKeyFuncs<InKeyType, InValueType, false>>
class TMap;

class FString;
class FName;
class FText;
