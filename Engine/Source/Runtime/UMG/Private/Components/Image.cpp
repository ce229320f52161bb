/*
 * Constructs an image widget, keeping its base class and member defaults.
 */
#include "Components/Image.h"

UImage::UImage() {}
