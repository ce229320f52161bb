/*
 * Constructs a canvas slot, leaving position (0, 0) and size 100 by 30 from their member
 * initialisers.
 */
#include "Components/CanvasPanelSlot.h"

UCanvasPanelSlot::UCanvasPanelSlot() {}
