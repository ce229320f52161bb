/*
 * Constructs a panel slot; AddChild then links it to its panel and its content.
 */
#include "Components/PanelSlot.h"

UPanelSlot::UPanelSlot() {}
