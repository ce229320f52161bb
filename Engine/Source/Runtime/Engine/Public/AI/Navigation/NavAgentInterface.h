// INavAgentInterface: what navigation asks of an agent that moves through the world (pawns implement it).
#pragma once

#include "CoreMinimal.h"

// A native interface: APawn implements it as its second base, as in the engine, so a pawn's virtual table
// has a second part (and its destructor an entry there that adjusts 'this').
class INavAgentInterface
{
public:
	virtual ~INavAgentInterface() = default;

	// Where the agent stands, for navigation.
	virtual FVector GetNavAgentLocation() const { return FVector::ZeroVector; }
	// Whether the agent is following a path now.
	virtual bool IsFollowingAPath() const { return false; }
};
