// The toolkit from which settings are put together. Unless it says otherwise, a function draws at the
// canvas's current depth, and a `foot` is where a thing touches the ground.
#pragma once

#include "assets/backgrounds/Scene.h"

namespace assets::backgrounds {

constexpr Color kLeafGreen = 0x58b050;
constexpr Color kGrassGreen = 0x7cc258;
constexpr Color kPineGreen = 0x2f8a68;
constexpr Color kWood = 0xa9713f;
constexpr Color kSnow = 0xeef6ff;

// Sky.cpp
/// The sky with its sun or stars, clouds and the level's sky props.
void Sky(Scene& s);
void SkyColors(Canvas& c);
void Cloud(Canvas& c, Point base, double width);
void Mist(Canvas& c, double top, double bottom, double opacity);
void Sunbeams(Canvas& c, Color color);
void Specks(Canvas& c, int count, Color color);  ///< Snowflakes, petals or fireflies.
void Rainfall(Canvas& c);

// Land.cpp
/// Rolling hills whose crest lies up to `height` above `base`. Returns points on the crest.
Points Hills(Canvas& c, double base, double height, double step, Color color);
void Mountains(Canvas& c, double height, Color rock, bool snowy);
void Mesas(Canvas& c, double height, double width, Color rock);
/// Water from `top` to the ground.
void Water(Canvas& c, double top, Color color);
void Rock(Canvas& c, Point foot, double size, Color color);
void Crystals(Canvas& c, Point foot, double size, Color color);

// Plants.cpp
void Foliage(Canvas& c, Point centre, double radiusX, double radiusY, Color color);
void Bush(Canvas& c, Point foot, double size, Color color);
void Tree(Canvas& c, Point foot, double height, Color leaves);
void Pine(Canvas& c, Point foot, double height, Color needles, bool snowy = false);
void Palm(Canvas& c, Point foot, double height, double lean);
void BareTree(Canvas& c, Point foot, double height, Color bark);
/// A trunk that leaves the top of the picture.
void Trunk(Canvas& c, Point foot, double width, Color bark);
void BambooCane(Canvas& c, Point foot, double width, Color color);
void Fern(Canvas& c, Point foot, double size, Color color);
void Flower(Canvas& c, Point foot, double size, Color petals);

// Buildings.cpp
void Skyline(Canvas& c, double base, double height, Color color);
/// A row of town houses with shops, open where the level has far props. `crookedness` makes them lean.
void Terrace(Scene& s, double height, double crookedness, const std::vector<Color>& walls);
void Bricks(Canvas& c, double top, double bottom, Point size, Color color);
void PicketFence(Canvas& c, double height, double width, Color color);
void RailFence(Canvas& c, Color color);
void Railing(Canvas& c, double height, Color color);
/// Strings of little flags along the top of the picture.
void Bunting(Canvas& c);

// Ground.cpp: each covers the picture from kGround down, and sets the depth itself.
void BareGround(Canvas& c, Color color);
void Lawn(Canvas& c, Color grass);
/// A lawn with a wide track where the ninja walks.
void Trail(Canvas& c, Color grass, Color track);
void Drifts(Canvas& c, Color color);  ///< Sand or snow.
void Craters(Canvas& c, Color color);
void Tiles(Canvas& c, Color one, Color other, double width);
void Planks(Canvas& c, Color color);
void Cobbles(Canvas& c, Color color);
void Road(Canvas& c, Color verge);

}  // namespace assets::backgrounds
