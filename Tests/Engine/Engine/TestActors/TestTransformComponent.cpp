/*
 * Appends one record per transform update: the previous and new world location, whether the update
 * came from a parent, and the teleport type.
 */
#include "TestTransformComponent.h"

void UTestTransformComponent::OnUpdateTransform(const EUpdateTransformFlags UpdateTransformFlags,
												const ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	FTestTransformUpdate Update;
	Update.PreviousLocation = GetPreviousComponentLocation();
	Update.NewLocation = GetComponentLocation();
	Update.bFromParent = EnumHasAnyFlags(UpdateTransformFlags, EUpdateTransformFlags::PropagateFromParent);
	Update.Teleport = Teleport;
	Updates.Add(Update);
}
