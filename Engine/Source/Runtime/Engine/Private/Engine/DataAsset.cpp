/*
 * Defines only the data asset's default constructor.
 */
#include "Engine/DataAsset.h"

UDataAsset::UDataAsset() = default;
