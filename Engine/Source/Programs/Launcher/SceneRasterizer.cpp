#include "SceneRasterizer.h"

#include "OffscreenCanvas.h"
#include "SceneFrame.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// A polygon narrower than this (pixels) would fall between the pixel centres: it is drawn as a dot that big.
constexpr double MinShapeSize = 2.0;
// Fonts smaller than this are unreadable anyway.
constexpr int32 MinFontPixelSize = 4;
// A text not drawn for this many frames gives its texture back.
constexpr uint64 TextTextureFrames = 2;
// Glows are drawn from squares made once per radius (pixels) and colour: radii beyond this are drawn this big,
// and when more squares than this have been made they are all made again as needed.
constexpr int32 MaxGlowRadius = 160;
constexpr size_t MaxGlowSprites = 64;

// Adds each byte of Source to the one of Target, stopping at 255: light adding up on a screen.
void AddLight(uint32* const Target, const uint32* const Source, const int32 Count)
{
	int32 Index = 0;
#if defined(__SSE2__)
	for (; Index + 4 <= Count; Index += 4)
	{
		__m128i* const To = reinterpret_cast<__m128i*>(Target + Index);
		const __m128i From = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source + Index));
		_mm_storeu_si128(To, _mm_adds_epu8(_mm_loadu_si128(To), From));
	}
#endif
	for (; Index < Count; ++Index)
	{
		uint32 Sum = 0;
		for (int32 Shift = 0; Shift < 32; Shift += 8)
		{
			const uint32 Channel = ((Target[Index] >> Shift) & 0xFF) + ((Source[Index] >> Shift) & 0xFF);
			Sum |= FMath::Min(Channel, 255u) << Shift;
		}
		Target[Index] = Sum;
	}
}

SDL_Color ToSDLColor(const FColor Color)
{
	return SDL_Color{Color.R, Color.G, Color.B, Color.A};
}
} // namespace

const FColor FSceneRasterizer::BackgroundColor(8, 10, 20, 255);

FSceneRasterizer::FSceneRasterizer(FOffscreenCanvas& InCanvas) : Canvas(InCanvas), Renderer(InCanvas.GetRenderer()) {}

FSceneRasterizer::~FSceneRasterizer()
{
	for (const auto& [Key, Text] : TextTextures)
	{
		SDL_DestroyTexture(Text.Texture);
	}
	for (const auto& [Size, Font] : Fonts)
	{
		TTF_CloseFont(Font);
	}
}

FString FSceneRasterizer::GetDefaultFontPath()
{
	return TEXT("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

bool FSceneRasterizer::LoadFont(const FString& InFontPath, FString& OutError)
{
	if (!TTF_WasInit() && TTF_Init() != 0)
	{
		OutError = FString::Printf(TEXT("cannot start the font renderer: %s"), UTF8_TO_TCHAR(TTF_GetError()));
		return false;
	}
	FontPath = TCHAR_TO_UTF8(*InFontPath);
	if (!GetFont(16))
	{
		OutError = FString::Printf(TEXT("cannot open the font '%s': %s (install fonts-dejavu-core, or name a "
										"TrueType font with --font FILE)"),
								   *InFontPath, UTF8_TO_TCHAR(TTF_GetError()));
		return false;
	}
	return true;
}

void FSceneRasterizer::Draw(const FSceneFrame& Frame)
{
	++FrameNumber;
	SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_BLEND);
	SDL_SetRenderDrawColor(Renderer, BackgroundColor.R, BackgroundColor.G, BackgroundColor.B, 255);
	SDL_RenderClear(Renderer);

	FillPolygons(Frame, Frame.Shapes);
	DrawGlows(Frame);
	FillPolygons(Frame, Frame.Particles);
	AddLines(Frame);
	AddRects(Frame);
	FlushGeometry();
	for (const FSceneText& Text : Frame.Texts)
	{
		DrawText(Text);
	}
	ForgetUnusedTexts();
}

void FSceneRasterizer::FillPolygons(const FSceneFrame& Frame, const TArray<FScenePolygon>& Polygons)
{
	// Polygons become runs of pixels a row high, filled together while their colour stays the same: many small
	// shapes cost far less this way than as triangles.
	FColor RunColor;
	for (const FScenePolygon& Polygon : Polygons)
	{
		if (Polygon.NumPoints < 3)
		{
			continue;
		}
		if (!Spans.empty() && Polygon.Color != RunColor)
		{
			FlushSpans(RunColor);
		}
		RunColor = Polygon.Color;
		AddPolygonSpans(Frame.Points.GetData() + Polygon.FirstPoint, Polygon.NumPoints, Frame.ViewSize);
	}
	FlushSpans(RunColor);
}

void FSceneRasterizer::AddPolygonSpans(const FVector2D* const Points, const int32 NumPoints, const FIntPoint ViewSize)
{
	for (int32 Index = 0; Index < NumPoints; ++Index)
	{
		if (!IsDrawablePixel(Points[Index]))
		{
			return;
		}
	}
	double MinY = Points[0].Y;
	double MaxY = Points[0].Y;
	double MinX = Points[0].X;
	double MaxX = Points[0].X;
	for (int32 Index = 1; Index < NumPoints; ++Index)
	{
		MinY = FMath::Min(MinY, Points[Index].Y);
		MaxY = FMath::Max(MaxY, Points[Index].Y);
		MinX = FMath::Min(MinX, Points[Index].X);
		MaxX = FMath::Max(MaxX, Points[Index].X);
	}
	if (MaxX < 0.0 || MaxY < 0.0 || MinX > ViewSize.X || MinY > ViewSize.Y)
	{
		return;
	}
	if (MaxX - MinX < MinShapeSize && MaxY - MinY < MinShapeSize)
	{
		// Too small to cover a pixel centre: a dot that big.
		const int32 Left = (int32)std::floor((MinX + MaxX - MinShapeSize) * 0.5 + 0.5);
		const int32 Top = (int32)std::floor((MinY + MaxY - MinShapeSize) * 0.5 + 0.5);
		Spans.push_back(SDL_Rect{Left, Top, (int)MinShapeSize, (int)MinShapeSize});
		return;
	}
	// Each row whose pixel centres lie inside: from the left edge's crossing to the right edge's.
	const int32 FirstRow = FMath::Max(0, (int32)std::ceil(MinY - 0.5));
	const int32 LastRow = FMath::Min(ViewSize.Y - 1, (int32)std::floor(MaxY - 0.5));
	for (int32 Row = FirstRow; Row <= LastRow; ++Row)
	{
		const double CentreY = Row + 0.5;
		double Left = 1e300;
		double Right = -1e300;
		for (int32 Index = 0; Index < NumPoints; ++Index)
		{
			const FVector2D& A = Points[Index];
			const FVector2D& B = Points[(Index + 1) % NumPoints];
			if ((A.Y <= CentreY) != (B.Y <= CentreY))
			{
				const double X = A.X + (CentreY - A.Y) * (B.X - A.X) / (B.Y - A.Y);
				Left = FMath::Min(Left, X);
				Right = FMath::Max(Right, X);
			}
		}
		const int32 FirstColumn = FMath::Max(0, (int32)std::ceil(Left - 0.5));
		const int32 LastColumn = FMath::Min(ViewSize.X - 1, (int32)std::floor(Right - 0.5));
		if (FirstColumn <= LastColumn)
		{
			Spans.push_back(SDL_Rect{FirstColumn, Row, LastColumn - FirstColumn + 1, 1});
		}
	}
}

void FSceneRasterizer::FlushSpans(const FColor Color)
{
	if (!Spans.empty())
	{
		// An opaque colour covers what is behind it as blending would, at the cost of a plain fill.
		SDL_SetRenderDrawBlendMode(Renderer, Color.A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
		SDL_SetRenderDrawColor(Renderer, Color.R, Color.G, Color.B, Color.A);
		SDL_RenderFillRects(Renderer, Spans.data(), (int)Spans.size());
		Spans.clear();
	}
}

void FSceneRasterizer::DrawGlows(const FSceneFrame& Frame)
{
	if (Frame.Glows.IsEmpty())
	{
		return;
	}
	// The light is added straight to the canvas's pixels, after what the renderer was asked to draw before it.
	SDL_RenderFlush(Renderer);
	SDL_Surface* const Surface = Canvas.GetSurface();
	if (SDL_MUSTLOCK(Surface) && SDL_LockSurface(Surface) != 0)
	{
		return;
	}
	uint8* const Pixels = static_cast<uint8*>(Surface->pixels);
	for (const FSceneGlow& Glow : Frame.Glows)
	{
		if (!IsDrawablePixel(Glow.Centre) || !(Glow.Radius >= 0.5) || Glow.Radius > MaxScenePixelCoordinate)
		{
			continue;
		}
		const FGlowSprite& Sprite =
			GetGlowSprite((int32)FMath::Min(std::lround(Glow.Radius), (long)MaxGlowRadius), Glow.Color);
		// The square's corner, and its part on the canvas.
		const int32 Left = (int32)std::floor(Glow.Centre.X) - Sprite.Radius;
		const int32 Top = (int32)std::floor(Glow.Centre.Y) - Sprite.Radius;
		const int32 Size = Sprite.Radius * 2 + 1;
		const int32 FirstRow = FMath::Max(0, -Top);
		const int32 LastRow = FMath::Min(Size - 1, Surface->h - 1 - Top);
		for (int32 Row = FirstRow; Row <= LastRow; ++Row)
		{
			const int32 First = FMath::Max(Sprite.RowFirst[Row], -Left);
			const int32 Last = FMath::Min(Sprite.RowLast[Row], Surface->w - 1 - Left);
			if (First <= Last)
			{
				uint32* const Target = reinterpret_cast<uint32*>(Pixels + (size_t)(Top + Row) * Surface->pitch) + Left;
				AddLight(Target + First, Sprite.Pixels.data() + (size_t)Row * Sprite.Stride + First, Last - First + 1);
			}
		}
	}
	if (SDL_MUSTLOCK(Surface))
	{
		SDL_UnlockSurface(Surface);
	}
}

const FSceneRasterizer::FGlowSprite& FSceneRasterizer::GetGlowSprite(const int32 Radius, const FColor Color)
{
	const uint64 Key = ((uint64)Radius << 32) | ((uint64)Color.R << 16) | ((uint64)Color.G << 8) | Color.B;
	const auto Found = GlowSprites.find(Key);
	if (Found != GlowSprites.end())
	{
		return Found->second;
	}
	if (GlowSprites.size() >= MaxGlowSprites)
	{
		GlowSprites.clear();
	}
	FGlowSprite& Sprite = GlowSprites[Key];
	Sprite.Radius = Radius;
	const int32 Size = Radius * 2 + 1;
	Sprite.Stride = Size + 3;
	Sprite.Pixels.assign((size_t)Size * Sprite.Stride, 0);
	Sprite.RowFirst.assign(Size, Size);
	Sprite.RowLast.assign(Size, -1);
	const SDL_PixelFormat* const Format = Canvas.GetSurface()->format;
	for (int32 Row = 0; Row < Size; ++Row)
	{
		for (int32 Column = 0; Column < Size; ++Column)
		{
			// Bright around the centre and fading smoothly to nothing at the edge, as bloom falls off.
			const double Distance = std::hypot(Column - Radius, Row - Radius) / (Radius + 0.5);
			const double Falloff = FMath::Max(0.0, 1.0 - Distance * Distance);
			const double Light = Falloff * Falloff;
			const auto Scale = [Light](const uint8 Channel)
			{
				return (uint8)std::lround(Channel * Light);
			};
			const uint32 Pixel = SDL_MapRGBA(Format, Scale(Color.R), Scale(Color.G), Scale(Color.B), 0);
			if (Pixel != 0)
			{
				Sprite.Pixels[(size_t)Row * Sprite.Stride + Column] = Pixel;
				Sprite.RowFirst[Row] = FMath::Min(Sprite.RowFirst[Row], Column);
				Sprite.RowLast[Row] = Column;
			}
		}
		// Runs of whole groups of 4 pixels, which are added together; the row's padding adds nothing.
		if (Sprite.RowFirst[Row] <= Sprite.RowLast[Row])
		{
			const int32 Length = Sprite.RowLast[Row] - Sprite.RowFirst[Row] + 1;
			Sprite.RowLast[Row] = Sprite.RowFirst[Row] + (Length + 3) / 4 * 4 - 1;
		}
	}
	return Sprite;
}

void FSceneRasterizer::AddLines(const FSceneFrame& Frame)
{
	for (const FSceneLine& Line : Frame.Lines)
	{
		const FVector2D Along = Line.End - Line.Start;
		const double Length = Along.Size();
		if (!IsDrawablePixel(Line.Start) || !IsDrawablePixel(Line.End) ||
			!(FMath::Abs(Line.Thickness) <= MaxScenePixelCoordinate) || Length <= 0.0)
		{
			continue;
		}
		// The line's ends are pushed out by half its thickness, so that the corners of a rectangle close.
		const double Half = Line.Thickness * 0.5;
		const FVector2D Direction = Along / Length;
		const FVector2D Side(-Direction.Y * Half, Direction.X * Half);
		const FVector2D Start = Line.Start - Direction * Half;
		const FVector2D End = Line.End + Direction * Half;
		const FVector2D Corners[4] = {Start + Side, End + Side, End - Side, Start - Side};
		AddQuad(Corners, Line.Color);
	}
}

void FSceneRasterizer::AddRects(const FSceneFrame& Frame)
{
	for (const FSceneRect& Rect : Frame.Rects)
	{
		if (!IsDrawablePixel(Rect.Position) || !IsDrawablePixel(Rect.Position + Rect.Size))
		{
			continue;
		}
		const FVector2D Corners[4] = {Rect.Position, Rect.Position + FVector2D(Rect.Size.X, 0.0),
									  Rect.Position + Rect.Size, Rect.Position + FVector2D(0.0, Rect.Size.Y)};
		AddQuad(Corners, Rect.Color);
	}
}

void FSceneRasterizer::AddQuad(const FVector2D (&Corners)[4], const FColor Color)
{
	const int First = (int)Vertices.size();
	const SDL_Color DrawColor = ToSDLColor(Color);
	for (const FVector2D& Corner : Corners)
	{
		Vertices.push_back(SDL_Vertex{SDL_FPoint{(float)Corner.X, (float)Corner.Y}, DrawColor, {0, 0}});
	}
	Indices.insert(Indices.end(), {First, First + 1, First + 2, First, First + 2, First + 3});
}

void FSceneRasterizer::FlushGeometry()
{
	if (!Indices.empty())
	{
		// Untextured geometry blends as the renderer's drawing does: lines and rectangles may be translucent.
		SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_BLEND);
		SDL_RenderGeometry(Renderer, nullptr, Vertices.data(), (int)Vertices.size(), Indices.data(),
						   (int)Indices.size());
	}
	Vertices.clear();
	Indices.clear();
}

void FSceneRasterizer::DrawText(const FSceneText& Text)
{
	if (!IsDrawablePixel(Text.Position) || !IsDrawablePixel(Text.BoxSize) ||
		!(FMath::Abs(Text.PixelSize) <= MaxScenePixelCoordinate))
	{
		return;
	}
	const FTextTexture* const Drawn = GetTextTexture(Text.Text, (int32)std::lround(Text.PixelSize));
	if (!Drawn)
	{
		return;
	}
	const double Left = Text.bCentred ? Text.Position.X + (Text.BoxSize.X - Drawn->Width) * 0.5 : Text.Position.X;
	const SDL_Rect Target{(int)std::lround(Left), (int)std::lround(Text.Position.Y), Drawn->Width, Drawn->Height};
	SDL_SetTextureColorMod(Drawn->Texture, Text.Color.R, Text.Color.G, Text.Color.B);
	SDL_SetTextureAlphaMod(Drawn->Texture, Text.Color.A);
	SDL_RenderCopy(Renderer, Drawn->Texture, nullptr, &Target);
}

TTF_Font* FSceneRasterizer::GetFont(const int32 PixelSize)
{
	const int32 Size = FMath::Max(PixelSize, MinFontPixelSize);
	const auto Found = Fonts.find(Size);
	if (Found != Fonts.end())
	{
		return Found->second;
	}
	TTF_Font* const Font = FontPath.empty() ? nullptr : TTF_OpenFont(FontPath.c_str(), Size);
	if (Font)
	{
		Fonts.emplace(Size, Font);
	}
	return Font;
}

const FSceneRasterizer::FTextTexture* FSceneRasterizer::GetTextTexture(const FString& Text, const int32 PixelSize)
{
	const std::string Utf8 = TCHAR_TO_UTF8(*Text);
	const std::string Key = std::to_string(PixelSize) + '\n' + Utf8;
	const auto Found = TextTextures.find(Key);
	if (Found != TextTextures.end())
	{
		Found->second.LastUsedFrame = FrameNumber;
		return &Found->second;
	}
	TTF_Font* const Font = GetFont(PixelSize);
	// White, so that a colour modulation gives each drawing its colour.
	SDL_Surface* const Surface =
		Font ? TTF_RenderUTF8_Blended(Font, Utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
	if (!Surface)
	{
		return nullptr;
	}
	FTextTexture Made;
	Made.Texture = SDL_CreateTextureFromSurface(Renderer, Surface);
	Made.Width = Surface->w;
	Made.Height = Surface->h;
	Made.LastUsedFrame = FrameNumber;
	SDL_FreeSurface(Surface);
	if (!Made.Texture)
	{
		return nullptr;
	}
	SDL_SetTextureBlendMode(Made.Texture, SDL_BLENDMODE_BLEND);
	return &TextTextures.emplace(Key, Made).first->second;
}

void FSceneRasterizer::ForgetUnusedTexts()
{
	for (auto It = TextTextures.begin(); It != TextTextures.end();)
	{
		if (FrameNumber - It->second.LastUsedFrame >= TextTextureFrames)
		{
			SDL_DestroyTexture(It->second.Texture);
			It = TextTextures.erase(It);
		}
		else
		{
			++It;
		}
	}
}

bool FSceneRasterizer::ReadPixels(FIntPoint& OutSize, TArray<uint8>& OutRgb, FString& OutError) const
{
	int Width = 0;
	int Height = 0;
	if (SDL_GetRendererOutputSize(Renderer, &Width, &Height) != 0 || Width <= 0 || Height <= 0)
	{
		OutError = FString::Printf(TEXT("cannot read the screen: %s"), UTF8_TO_TCHAR(SDL_GetError()));
		return false;
	}
	OutRgb.SetNumUninitialized(Width * Height * 3);
	if (SDL_RenderReadPixels(Renderer, nullptr, SDL_PIXELFORMAT_RGB24, OutRgb.GetData(), Width * 3) != 0)
	{
		OutError = FString::Printf(TEXT("cannot read the screen: %s"), UTF8_TO_TCHAR(SDL_GetError()));
		return false;
	}
	OutSize = FIntPoint(Width, Height);
	return true;
}
