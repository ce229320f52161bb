/*
 * Checks the core math and color types against numbers worked by hand: vector arithmetic and
 * lengths, rotators against directions, quaternions and rotation matrices, transform composition
 * and inversion, and conversions between packed and linear colors. Each test stands alone. The
 * rotator and transform tests send a value through a second representation and back and require
 * agreement within a tolerance. That pins down conventions such as the order of rotator arguments,
 * which way positive yaw turns and which operand of a product applies first.
 */
#include "CoreTestHelpers.h"

#include <gtest/gtest.h>

TEST(CoreVector, BasicOperations)
{
	const FVector A(1, 2, 3);
	const FVector B(4, -5, 6);
	EXPECT_EQ(A + B, FVector(5, -3, 9));
	EXPECT_EQ(A - B, FVector(-3, 7, -3));
	EXPECT_EQ(A * 2, FVector(2, 4, 6));
	EXPECT_EQ(2.0f * A, FVector(2, 4, 6));
	// operator* on two vectors multiplies per component, giving (1*4, 2*-5, 3*6); the dot product
	// is operator| below, 4 - 10 + 18 = 12.
	EXPECT_EQ(A * B, FVector(4, -10, 18));
	EXPECT_EQ(-A, FVector(-1, -2, -3));
	EXPECT_DOUBLE_EQ(A | B, 4 - 10 + 18);
	EXPECT_DOUBLE_EQ(FVector::DotProduct(A, B), A.Dot(B));
	// operator^ is the cross product, and X cross Y giving Z fixes the handedness that the rotator
	// tests below rely on.
	EXPECT_EQ(FVector::ForwardVector ^ FVector::RightVector, FVector::UpVector);
	EXPECT_EQ(FVector::CrossProduct(FVector::RightVector, FVector::UpVector), FVector::ForwardVector);
	EXPECT_DOUBLE_EQ(FVector(3, 4, 0).Size(), 5.0);
	// Size2D drops Z, so (3,4,12) gives 5, while SizeSquared keeps it: 9 + 16 + 144 = 169.
	EXPECT_DOUBLE_EQ(FVector(3, 4, 12).Size2D(), 5.0);
	EXPECT_DOUBLE_EQ(FVector(3, 4, 12).SizeSquared(), 169.0);
	EXPECT_DOUBLE_EQ(FVector::Dist(FVector(1, 1, 1), FVector(4, 5, 1)), 5.0);
	EXPECT_DOUBLE_EQ(FVector::DistSquared(FVector(1, 1, 1), FVector(4, 5, 1)), 25.0);
	// Dist2D ignores the Z gap of 14, leaving the 3-4-5 triangle.
	EXPECT_DOUBLE_EQ(FVector::Dist2D(FVector(0, 0, 7), FVector(3, 4, -7)), 5.0);
	EXPECT_TRUE(FVector(0, 0, 0).IsZero());
	// IsNearlyZero allows a small default tolerance that 1e-5 falls inside; IsZero needs every
	// component to be exactly zero.
	EXPECT_TRUE(FVector(1e-5, 0, 0).IsNearlyZero());
	EXPECT_FALSE(FVector(1e-5, 0, 0).IsZero());
	EXPECT_TRUE(FVector(1, 2, 3).Equals(FVector(1.00001, 2, 3)));
	EXPECT_TRUE(FVector(0, 3, 4).GetSafeNormal().Equals(FVector(0, 0.6, 0.8), 1e-12));
	// A zero vector has no direction, so GetSafeNormal returns zero instead of dividing by a zero
	// length.
	EXPECT_EQ(FVector::ZeroVector.GetSafeNormal(), FVector::ZeroVector);
	// Clamping keeps the direction and shortens length 10 to 2; a vector already shorter than the
	// limit comes back unchanged.
	EXPECT_TRUE(FVector(10, 0, 0).GetClampedToMaxSize(2).Equals(FVector(2, 0, 0), 1e-12));
	EXPECT_EQ(FVector(1, 0, 0).GetClampedToMaxSize(2), FVector(1, 0, 0));
	EXPECT_EQ(FVector::OneVector, FVector(1, 1, 1));
	EXPECT_EQ(FVector2D::UnitVector, FVector2D(1, 1));
	EXPECT_DOUBLE_EQ(A[2], 3.0);
	EXPECT_DOUBLE_EQ(A.Component(1), 2.0);
	EXPECT_STREQ(*FVector(1, 2.5, -3).ToString(), "X=1.000 Y=2.500 Z=-3.000");
	const FVector3f AsFloat(A);
	EXPECT_EQ(AsFloat, FVector3f(1.f, 2.f, 3.f));
	// A positive angle about Up turns +X toward +Y, the same sense as positive yaw.
	EXPECT_TRUE(FVector::ForwardVector.RotateAngleAxis(90, FVector::UpVector).Equals(FVector::RightVector));
}

TEST(CoreVector, Vector2D)
{
	const FVector2D V(3, 4);
	EXPECT_DOUBLE_EQ(V.Size(), 5.0);
	EXPECT_DOUBLE_EQ(V.SizeSquared(), 25.0);
	EXPECT_TRUE(V.GetSafeNormal().Equals(FVector2D(0.6, 0.8)));
	EXPECT_TRUE(FVector2D::ZeroVector.IsZero());
	EXPECT_TRUE(FVector2D(1, 0).GetRotated(90).Equals(FVector2D(0, 1)));
	EXPECT_EQ(V * 2, FVector2D(6, 8));
	EXPECT_STREQ(*V.ToString(), "X=3.000 Y=4.000");
	EXPECT_EQ(FIntPoint(2, 3) + FIntPoint(1, 1), FIntPoint(3, 4));
}

TEST(CoreRotator, VectorPointsWhereTheRotationFaces)
{
	// Constructor order is (Pitch, Yaw, Roll): yaw 90 faces +Y, pitch 90 faces +Z and yaw 180
	// faces -X.
	EXPECT_TRUE(FRotator(0, 0, 0).Vector().Equals(FVector(1, 0, 0)));
	EXPECT_TRUE(FRotator(0, 90, 0).Vector().Equals(FVector(0, 1, 0)));
	EXPECT_TRUE(FRotator(90, 0, 0).Vector().Equals(FVector(0, 0, 1)));
	EXPECT_TRUE(FRotator(0, 180, 0).Vector().Equals(FVector(-1, 0, 0)));
	EXPECT_TRUE(FRotator(0, -90, 0).Vector().Equals(FVector(0, -1, 0)));
}

TEST(CoreRotator, YawsRoundTripThroughDirections)
{
	// Yaws stay inside (-180, 180) so the rotator recovered from a direction matches without
	// wrapping, and pitches stay off plus or minus 90, where a straight up or down direction
	// leaves no yaw to recover.
	const double Yaws[] = {0, 30, 45, 90, 135, 179, -45, -90, -179};
	const double Pitches[] = {0, 20, -60};
	for (const double Pitch : Pitches)
	{
		for (const double Yaw : Yaws)
		{
			const FRotator Rotation(Pitch, Yaw, 0);
			const FVector Direction = Rotation.Vector();
			EXPECT_NEAR(Direction.Size(), 1.0, 1e-9);
			const FRotator Back = Direction.ToOrientationRotator();
			EXPECT_TRUE(Back.Equals(Rotation, 1e-6)) << *Back.ToString() << " vs " << *Rotation.ToString();
			EXPECT_TRUE(Direction.Rotation().Equals(Rotation, 1e-6));
			// A direction carries no roll, so the recovered roll must be exactly zero rather than
			// merely close.
			EXPECT_DOUBLE_EQ(Back.Roll, 0.0);
			EXPECT_TRUE(Direction.ToOrientationQuat().Equals(Rotation.Quaternion(), 1e-9));
		}
	}
	// Facing -X may come back as yaw 180 or -180; Equals treats angles 360 apart as the same.
	EXPECT_TRUE(FVector(-1, 0, 0).Rotation().Equals(FRotator(0, 180, 0)));
}

TEST(CoreRotator, QuaternionRoundTripAndRotation)
{
	// Mixed signs and nonzero roll make a swapped axis or flipped sign show up in the round trip.
	const FRotator Rotations[] = {FRotator(10, 20, 30), FRotator(-45, 170, -90), FRotator(0, 0, 45),
								  FRotator(60, -120, 10)};
	const FVector Point(100, -20, 35);
	for (const FRotator& Rotation : Rotations)
	{
		const FQuat Quat = Rotation.Quaternion();
		EXPECT_TRUE(Quat.IsNormalized());
		EXPECT_TRUE(Quat.Rotator().Equals(Rotation, 1e-6)) << *Quat.Rotator().ToString();
		EXPECT_TRUE(FRotator(Quat).Equals(Rotation, 1e-6));
		// The quaternion and the rotation matrix agree on where points go.
		const FVector ByQuat = Quat.RotateVector(Point);
		EXPECT_TRUE(ByQuat.Equals(FRotationMatrix(Rotation).TransformVector(Point), 1e-9));
		EXPECT_TRUE(Rotation.RotateVector(Point).Equals(ByQuat, 1e-9));
		EXPECT_TRUE(Rotation.UnrotateVector(ByQuat).Equals(Point, 1e-9));
		EXPECT_TRUE(Quat.Inverse().RotateVector(ByQuat).Equals(Point, 1e-9));
		EXPECT_TRUE(FRotationMatrix(Rotation).Rotator().Equals(Rotation, 1e-6));
		EXPECT_TRUE(FRotationMatrix(Rotation).ToQuat().Equals(Quat, 1e-9));
	}
	// Q1 * Q2 applies Q2 first.
	const FQuat Yaw90 = FRotator(0, 90, 0).Quaternion();
	const FQuat Pitch90 = FRotator(90, 0, 0).Quaternion();
	// Yaw90 * Pitch90 pitches first, taking forward to up, and the yaw about Z then leaves up in
	// place; the reverse product yaws forward to right, and pitching about Y leaves right in
	// place.
	EXPECT_TRUE((Yaw90 * Pitch90).RotateVector(FVector::ForwardVector).Equals(FVector::UpVector, 1e-9));
	EXPECT_TRUE((Pitch90 * Yaw90).RotateVector(FVector::ForwardVector).Equals(FVector::RightVector, 1e-9));
	EXPECT_TRUE(FQuat::Identity.RotateVector(Point).Equals(Point));
	// MakeFromX uses only the direction, so the length 5 of (0,5,0) has no effect.
	EXPECT_TRUE(FRotationMatrix::MakeFromX(FVector(0, 5, 0)).Rotator().Equals(FRotator(0, 90, 0), 1e-9));
}

TEST(CoreRotator, NormalizationAndComparison)
{
	// NormalizeAxis maps into (-180, 180]: 270 - 360 = -90, and -180 becomes 180; ClampAxis maps
	// into [0, 360), so -90 + 360 = 270.
	EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(270), -90);
	EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(-180), 180);
	EXPECT_DOUBLE_EQ(FRotator::ClampAxis(-90), 270);
	EXPECT_TRUE(FRotator(0, 370, 0).Equals(FRotator(0, 10, 0)));
	// IsZero also wraps, so a full 360-degree turn counts as zero.
	EXPECT_TRUE(FRotator(0, 360, 0).IsZero());
	EXPECT_TRUE(FRotator(0, 360, 0).IsNearlyZero());
	EXPECT_FALSE(FRotator(0, 1, 0).IsNearlyZero());
	// Each axis is normalized on its own: 200 - 360 = -160 and -190 + 360 = 170, while pitch 10 is
	// already in range.
	EXPECT_EQ(FRotator(10, 200, -190).GetNormalized(), FRotator(10, -160, 170));
	FRotator Added = FRotator::ZeroRotator;
	Added.Add(1, 2, 3);
	EXPECT_EQ(Added, FRotator(1, 2, 3));
	// Rotator ToString prints six decimals, unlike the vector's three.
	EXPECT_STREQ(*FRotator(1, 2, 3).ToString(), "P=1.000000 Y=2.000000 R=3.000000");
}

TEST(CoreTransform, ChildOfAParentComposesScaleRotationAndTranslation)
{
	const FTransform Parent(FRotator(0, 90, 0), FVector(100, 0, 0), FVector(2, 2, 2));
	const FTransform ChildRelative(FRotator(0, 0, 0), FVector(10, 0, 0), FVector(1, 1, 1));
	// A * B applies A first, then B, so the child's relative transform composed with the parent's
	// gives the child in world space.
	const FTransform ChildWorld = ChildRelative * Parent;
	// Parent scales the offset to 20, turns it toward +Y, then moves it by (100, 0, 0).
	EXPECT_TRUE(ChildWorld.GetLocation().Equals(FVector(100, 20, 0), 1e-9)) << *ChildWorld.GetLocation().ToString();
	EXPECT_TRUE(ChildWorld.Rotator().Equals(FRotator(0, 90, 0), 1e-9));
	EXPECT_TRUE(ChildWorld.GetScale3D().Equals(FVector(2, 2, 2)));
	const FVector LocalPoint(1, 0, 0);
	EXPECT_TRUE(ChildWorld.TransformPosition(LocalPoint)
					.Equals(Parent.TransformPosition(ChildRelative.TransformPosition(LocalPoint)), 1e-9));
	// GetRelativeTransform undoes that composition and returns the child's original relative
	// transform.
	EXPECT_TRUE(ChildWorld.GetRelativeTransform(Parent).Equals(ChildRelative, 1e-9));
	EXPECT_TRUE(Parent.InverseTransformPosition(Parent.TransformPosition(LocalPoint)).Equals(LocalPoint, 1e-9));
	EXPECT_TRUE((Parent * Parent.Inverse()).Equals(FTransform::Identity, 1e-9));
}

TEST(CoreTransform, PartsAndDirections)
{
	FTransform Transform;
	EXPECT_TRUE(Transform.Equals(FTransform::Identity));
	Transform.SetLocation(FVector(1, 2, 3));
	Transform.SetRotation(FRotator(0, 90, 0).Quaternion());
	Transform.SetScale3D(FVector(1, 2, 3));
	EXPECT_EQ(Transform.GetLocation(), FVector(1, 2, 3));
	// TransformVector scales before rotating: X scale 1 keeps (1,0,0), then yaw 90 turns it to
	// (0,1,0); location is never added to a vector.
	EXPECT_TRUE(Transform.TransformVector(FVector(1, 0, 0)).Equals(FVector(0, 1, 0)));
	// Without scale, (0,1,0) is only rotated, to (-1,0,0), and the Y scale of 2 is ignored.
	EXPECT_TRUE(Transform.TransformVectorNoScale(FVector(0, 1, 0)).Equals(FVector(-1, 0, 0)));
	// GetUnitAxis is the rotated X axis normalized, so the scale does not lengthen it.
	EXPECT_TRUE(Transform.GetUnitAxis(EAxis::X).Equals(FVector(0, 1, 0)));
	EXPECT_TRUE(Transform.ToMatrixWithScale()
					.TransformPosition(FVector(1, 1, 1))
					.Equals(Transform.TransformPosition(FVector(1, 1, 1)), 1e-9));
}

TEST(CoreColor, LinearColorScalesAllChannelsIncludingAlpha)
{
	const FLinearColor Color(0.2f, 0.4f, 0.6f, 0.8f);
	// Scaling a linear color scales alpha too: 0.8 * 0.5 = 0.4.
	const FLinearColor Half = Color * 0.5f;
	EXPECT_FLOAT_EQ(Half.R, 0.1f);
	EXPECT_FLOAT_EQ(Half.G, 0.2f);
	EXPECT_FLOAT_EQ(Half.B, 0.3f);
	EXPECT_FLOAT_EQ(Half.A, 0.4f);
	EXPECT_TRUE((0.5f * Color).Equals(Half));
	const FLinearColor Sum = Color + FLinearColor(0.1f, 0.1f, 0.1f, 0.1f);
	EXPECT_TRUE(Sum.Equals(FLinearColor(0.3f, 0.5f, 0.7f, 0.9f)));
	// Colors multiply per channel, and Red is (1,0,0,1), so only R and A survive.
	EXPECT_TRUE((Color * FLinearColor::Red).Equals(FLinearColor(0.2f, 0.f, 0.f, 0.8f)));
	EXPECT_EQ(FLinearColor::Red, FLinearColor(1, 0, 0, 1));
	EXPECT_EQ(FLinearColor::Transparent.A, 0.f);
	EXPECT_EQ(FLinearColor::Gray, FLinearColor(0.5f, 0.5f, 0.5f, 1.f));
}

TEST(CoreColor, ConversionsBetweenColorTypes)
{
	// FColor must be exactly four bytes for the memcpy below to copy the whole color.
	static_assert(sizeof(FColor) == 4);
	const FColor Color(0x12, 0x34, 0x56, 0x78);
	uint8 Bytes[4];
	std::memcpy(Bytes, &Color, 4);
	// In memory the bytes run B, G, R, A: blue 0x56 first and alpha 0x78 last.
	EXPECT_EQ(Bytes[0], 0x56);
	EXPECT_EQ(Bytes[1], 0x34);
	EXPECT_EQ(Bytes[2], 0x12);
	EXPECT_EQ(Bytes[3], 0x78);
	// Packed ARGB puts alpha in the top byte, followed by R, G and B.
	EXPECT_EQ(Color.ToPackedARGB(), 0x78123456u);
	EXPECT_EQ(FColor::Yellow, FColor(255, 255, 0, 255));
	EXPECT_EQ(FColor::Cyan, FColor(0, 255, 255));
	EXPECT_EQ(FColor::Red.A, 255);
	EXPECT_STREQ(*FColor(1, 2, 3, 4).ToString(), "(R=1,G=2,B=3,A=4)");

	// sRGB 0/255 are linear 0/1; mid grey 128 is about 0.2158 in linear space.
	const FLinearColor Linear(FColor(255, 128, 0, 51));
	EXPECT_FLOAT_EQ(Linear.R, 1.f);
	EXPECT_NEAR(Linear.G, 0.21586, 1e-5);
	EXPECT_FLOAT_EQ(Linear.B, 0.f);
	// Alpha is converted linearly, 51 / 255 = 0.2, not through the sRGB curve.
	EXPECT_FLOAT_EQ(Linear.A, 0.2f);
	EXPECT_EQ(FLinearColor::FromSRGBColor(FColor(255, 128, 0, 51)), Linear);
	// Channel runs 0, 5, ..., 255, which is 52 values, and each sRGB color must survive conversion
	// to linear and back unchanged.
	for (int32 Channel = 0; Channel < 256; Channel += 5)
	{
		const FColor Original((uint8)Channel, (uint8)(255 - Channel), 17, (uint8)Channel);
		EXPECT_EQ(FLinearColor(Original).ToFColor(true), Original) << Channel;
	}
	// Without sRGB conversion, 0.5 * 255 = 127.5 comes out as 127.
	EXPECT_EQ(FLinearColor(0.5f, 0.f, 1.f, 1.f).ToFColor(false), FColor(127, 0, 255, 255));
	// Reinterpreting divides each byte by 255 with no gamma curve, so 51 gives 0.2 and 102 gives
	// 0.4.
	EXPECT_TRUE(FColor(51, 102, 255, 0).ReinterpretAsLinear().Equals(FLinearColor(0.2f, 0.4f, 1.f, 0.f)));
	// Out-of-range channels clamp: 2 becomes 255 and -1 becomes 0.
	EXPECT_EQ(FLinearColor(2.f, -1.f, 0.5f, 1.f).ToFColor(false), FColor(255, 0, 127, 255));
}
