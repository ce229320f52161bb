#include "CollisionGeometry.h"

#include <initializer_list>

namespace UE::Physics::Private
{
namespace
{
// Shapes that touch exactly must not be parted by rounding.
constexpr double DistanceTolerance = 1.e-6;
// Below this, a separating axis made of two nearly parallel edges says nothing.
constexpr double MinAxisSizeSquared = 1.e-12;

// The first t in [Start, End] where A t^2 + B t + C <= Limit, for a convex quadratic (A >= 0).
bool FirstTimeAtMost(const double A, const double B, const double C, const double Limit, const double Start,
					 const double End, double& OutTime)
{
	const double AtStart = (A * Start + B) * Start + C;
	if (AtStart <= Limit)
	{
		OutTime = Start;
		return true;
	}
	double Root;
	if (A > 0.0)
	{
		const double Discriminant = B * B - 4.0 * A * (C - Limit);
		if (Discriminant < 0.0)
		{
			return false;
		}
		// Above the limit at the start, so the first crossing is the smaller root.
		Root = (-B - FMath::Sqrt(Discriminant)) / (2.0 * A);
	}
	else if (B != 0.0)
	{
		Root = (Limit - C) / B;
	}
	else
	{
		return false;
	}
	if (Root < Start || Root > End)
	{
		return false;
	}
	OutTime = Root;
	return true;
}

// A point moves from P0 by t * V (t in [0, 1]) against the box of half size Extent at the origin: the first t
// at which it comes within Radius of the box. The squared distance to a box along a line is a quadratic
// between the times the point crosses a face plane, so each piece is solved exactly.
bool SweepPointAgainstBox(const FVector& P0, const FVector& V, const FVector& Extent, const double Radius,
						  double& OutTime)
{
	double Breaks[8];
	int32 NumBreaks = 0;
	Breaks[NumBreaks++] = 0.0;
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (V[Axis] == 0.0)
		{
			continue;
		}
		for (const double Face : {Extent[Axis], -Extent[Axis]})
		{
			const double Time = (Face - P0[Axis]) / V[Axis];
			if (Time > 0.0 && Time < 1.0)
			{
				Breaks[NumBreaks++] = Time;
			}
		}
	}
	Breaks[NumBreaks++] = 1.0;
	// A handful of times: an insertion sort.
	for (int32 Index = 1; Index < NumBreaks; ++Index)
	{
		for (int32 Back = Index; Back > 0 && Breaks[Back - 1] > Breaks[Back]; --Back)
		{
			Swap(Breaks[Back - 1], Breaks[Back]);
		}
	}

	const double Limit = Radius * Radius + DistanceTolerance;
	for (int32 Index = 0; Index + 1 < NumBreaks; ++Index)
	{
		const double Start = Breaks[Index];
		const double End = Breaks[Index + 1];
		const double Middle = 0.5 * (Start + End);
		double A = 0.0;
		double B = 0.0;
		double C = 0.0;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const double AtMiddle = P0[Axis] + Middle * V[Axis];
			double Offset;
			if (AtMiddle > Extent[Axis])
			{
				Offset = P0[Axis] - Extent[Axis];
			}
			else if (AtMiddle < -Extent[Axis])
			{
				Offset = P0[Axis] + Extent[Axis];
			}
			else
			{
				continue;
			}
			// (Offset + t V)^2
			A += V[Axis] * V[Axis];
			B += 2.0 * Offset * V[Axis];
			C += Offset * Offset;
		}
		if (FirstTimeAtMost(A, B, C, Limit, Start, End, OutTime))
		{
			return true;
		}
	}
	return false;
}

bool SweepSphereAgainstSphere(const FVector& RelativeStart, const FVector& Delta, const double Radius, double& OutTime)
{
	const double A = Delta | Delta;
	const double B = 2.0 * (RelativeStart | Delta);
	const double C = RelativeStart | RelativeStart;
	return FirstTimeAtMost(A, B, C, Radius * Radius + DistanceTolerance, 0.0, 1.0, OutTime);
}

// Two boxes that do not turn, one moving by Delta: they meet exactly when no axis separates them, and along
// each of the fifteen candidate axes they are apart outside one interval of time.
bool SweepBoxAgainstBox(const FWorldShape& MovingAtStart, const FVector& Delta, const FWorldShape& Other,
						double& OutTime)
{
	const FVector AxesA[3] = {MovingAtStart.Rotation.GetAxisX(), MovingAtStart.Rotation.GetAxisY(),
							  MovingAtStart.Rotation.GetAxisZ()};
	const FVector AxesB[3] = {Other.Rotation.GetAxisX(), Other.Rotation.GetAxisY(), Other.Rotation.GetAxisZ()};
	const FVector Between = Other.Center - MovingAtStart.Center;

	double Enter = 0.0;
	double Exit = 1.0;
	const auto TestAxis = [&](const FVector& Axis) -> bool
	{
		const double SizeSquared = Axis | Axis;
		if (SizeSquared < MinAxisSizeSquared)
		{
			return true;
		}
		double Reach = 0.0;
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Reach += FMath::Abs(AxesA[Index] | Axis) * MovingAtStart.BoxExtent[Index];
			Reach += FMath::Abs(AxesB[Index] | Axis) * Other.BoxExtent[Index];
		}
		Reach += DistanceTolerance * FMath::Sqrt(SizeSquared);
		const double Distance = Between | Axis;
		const double Speed = Delta | Axis;
		if (Speed == 0.0)
		{
			return FMath::Abs(Distance) <= Reach;
		}
		const double T1 = (Distance - Reach) / Speed;
		const double T2 = (Distance + Reach) / Speed;
		Enter = FMath::Max(Enter, FMath::Min(T1, T2));
		Exit = FMath::Min(Exit, FMath::Max(T1, T2));
		return Enter <= Exit;
	};

	for (int32 Index = 0; Index < 3; ++Index)
	{
		if (!TestAxis(AxesA[Index]) || !TestAxis(AxesB[Index]))
		{
			return false;
		}
	}
	for (int32 IndexA = 0; IndexA < 3; ++IndexA)
	{
		for (int32 IndexB = 0; IndexB < 3; ++IndexB)
		{
			if (!TestAxis(AxesA[IndexA] ^ AxesB[IndexB]))
			{
				return false;
			}
		}
	}
	OutTime = Enter;
	return true;
}
} // namespace

bool FWorldShape::Make(const FCollisionShape& Shape, const FVector& InCenter, const FQuat& InRotation,
					   FWorldShape& OutShape)
{
	OutShape = FWorldShape();
	OutShape.Center = InCenter;
	OutShape.Rotation = InRotation;
	switch (Shape.ShapeType)
	{
		case ECollisionShape::Sphere:
			OutShape.Type = ECollisionShape::Sphere;
			OutShape.Radius = FMath::Abs((double)Shape.GetSphereRadius());
			return true;
		case ECollisionShape::Box:
			OutShape.Type = ECollisionShape::Box;
			OutShape.BoxExtent = Shape.GetBox().GetAbs();
			return true;
		default:
			return false;
	}
}

FWorldShape FWorldShape::Translated(const FVector& Offset) const
{
	FWorldShape Moved = *this;
	Moved.Center += Offset;
	return Moved;
}

void FWorldShape::GetBoundsXY(FVector2D& OutMin, FVector2D& OutMax) const
{
	double HalfX = Radius;
	double HalfY = Radius;
	if (Type == ECollisionShape::Box)
	{
		const FVector AxisX = Rotation.GetAxisX();
		const FVector AxisY = Rotation.GetAxisY();
		const FVector AxisZ = Rotation.GetAxisZ();
		HalfX =
			FMath::Abs(AxisX.X) * BoxExtent.X + FMath::Abs(AxisY.X) * BoxExtent.Y + FMath::Abs(AxisZ.X) * BoxExtent.Z;
		HalfY =
			FMath::Abs(AxisX.Y) * BoxExtent.X + FMath::Abs(AxisY.Y) * BoxExtent.Y + FMath::Abs(AxisZ.Y) * BoxExtent.Z;
	}
	OutMin = FVector2D(Center.X - HalfX, Center.Y - HalfY);
	OutMax = FVector2D(Center.X + HalfX, Center.Y + HalfY);
}

FVector FWorldShape::GetClosestPoint(const FVector& Point) const
{
	if (Type == ECollisionShape::Sphere)
	{
		const FVector Offset = Point - Center;
		return Offset.SizeSquared() <= Radius * Radius ? Point : Center + Offset.GetSafeNormal() * Radius;
	}
	if (Type == ECollisionShape::Box)
	{
		const FVector Local = Rotation.UnrotateVector(Point - Center);
		const FVector Clamped(FMath::Clamp(Local.X, -BoxExtent.X, BoxExtent.X),
							  FMath::Clamp(Local.Y, -BoxExtent.Y, BoxExtent.Y),
							  FMath::Clamp(Local.Z, -BoxExtent.Z, BoxExtent.Z));
		return Center + Rotation.RotateVector(Clamped);
	}
	return Center;
}

bool SweepShapes(const FWorldShape& MovingAtEnd, const FVector& Delta, const FWorldShape& Other, double& OutTime)
{
	const FWorldShape MovingAtStart = MovingAtEnd.Translated(-Delta);
	const bool bMovingSphere = MovingAtEnd.Type == ECollisionShape::Sphere;
	const bool bOtherSphere = Other.Type == ECollisionShape::Sphere;
	const bool bMovingBox = MovingAtEnd.Type == ECollisionShape::Box;
	const bool bOtherBox = Other.Type == ECollisionShape::Box;

	if (bMovingSphere && bOtherSphere)
	{
		return SweepSphereAgainstSphere(MovingAtStart.Center - Other.Center, Delta, MovingAtEnd.Radius + Other.Radius,
										OutTime);
	}
	if (bMovingSphere && bOtherBox)
	{
		// In the box's frame the sphere's centre moves against the box.
		return SweepPointAgainstBox(Other.Rotation.UnrotateVector(MovingAtStart.Center - Other.Center),
									Other.Rotation.UnrotateVector(Delta), Other.BoxExtent, MovingAtEnd.Radius, OutTime);
	}
	if (bMovingBox && bOtherSphere)
	{
		// In the moving box's frame the sphere's centre moves the other way.
		return SweepPointAgainstBox(MovingAtEnd.Rotation.UnrotateVector(Other.Center - MovingAtStart.Center),
									MovingAtEnd.Rotation.UnrotateVector(-Delta), MovingAtEnd.BoxExtent, Other.Radius,
									OutTime);
	}
	if (bMovingBox && bOtherBox)
	{
		return SweepBoxAgainstBox(MovingAtStart, Delta, Other, OutTime);
	}
	return false;
}

bool ShapesOverlap(const FWorldShape& A, const FWorldShape& B)
{
	double Time = 0.0;
	return SweepShapes(A, FVector::ZeroVector, B, Time);
}
} // namespace UE::Physics::Private
