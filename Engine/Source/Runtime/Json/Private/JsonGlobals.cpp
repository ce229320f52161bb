/*
 * Defines the Json log category and gives each EJson type a name for log messages.
 */
#include "JsonGlobals.h"

#include "Serialization/JsonTypes.h"

DEFINE_LOG_CATEGORY(LogJson);

const TCHAR* LexToString(const EJson Type)
{
	switch (Type)
	{
		case EJson::None:
			return TEXT("None");
		case EJson::Null:
			return TEXT("Null");
		case EJson::String:
			return TEXT("String");
		case EJson::Number:
			return TEXT("Number");
		case EJson::Boolean:
			return TEXT("Boolean");
		case EJson::Array:
			return TEXT("Array");
		case EJson::Object:
			return TEXT("Object");
	}
	// Returned for any value outside the listed enumerators.
	return TEXT("Unknown");
}
