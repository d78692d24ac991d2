// The places where levels are set. Each paints a whole picture but for the level's near props, in the
// scene's light and accent colour.
#pragma once

#include "assets/backgrounds/Scene.h"

namespace assets::backgrounds {

// Country.cpp: the accent is the colour of the leaves or crops.
void Meadow(Scene& s);
void FlowerFields(Scene& s);
void Farm(Scene& s);
void CountryRoad(Scene& s);
void Garden(Scene& s);
void Backyard(Scene& s);
void Lake(Scene& s);
void Alps(Scene& s);
void Snowfield(Scene& s);

// Woods.cpp: the accent is the colour of the leaves, or of the land where there are none.
void Forest(Scene& s);
void Jungle(Scene& s);
void BambooGrove(Scene& s);
void TempleGarden(Scene& s);
void HauntedWood(Scene& s);
void Graveyard(Scene& s);

// Coast.cpp: the accent is the colour of the water.
void Beach(Scene& s);
void RockyIsle(Scene& s);
void Lagoon(Scene& s);
void ResortBeach(Scene& s);
void ColdShore(Scene& s);
void Harbour(Scene& s);
void Waterfront(Scene& s);
void PolarSea(Scene& s);
void Seabed(Scene& s);

// Town.cpp: the accent is the colour of the walls, or of the trees in a park or suburb.
void Street(Scene& s);
void StormyStreet(Scene& s);
void CrookedTown(Scene& s);
void Rooftop(Scene& s);
void Alley(Scene& s);
void Boulevard(Scene& s);
void Suburb(Scene& s);
void Park(Scene& s);
void RainyPark(Scene& s);
void Fairground(Scene& s);
void Racetrack(Scene& s);

// Wilds.cpp: the accent is the colour of the rock, sand or cloud.
void Canyon(Scene& s);
void Dunes(Scene& s);
void StonePillars(Scene& s);
void Cave(Scene& s);
void Moon(Scene& s);
void CloudTop(Scene& s);

// Indoors.cpp: the accent is the colour of the walls or curtains; the light shows in the windows.
void Parlour(Scene& s);
void PartyRoom(Scene& s);
void Kitchen(Scene& s);
void Office(Scene& s);
void Library(Scene& s);
void Dojo(Scene& s);
void Gym(Scene& s);
void Cellar(Scene& s);
void Factory(Scene& s);
void Laboratory(Scene& s);
void Stage(Scene& s);

}  // namespace assets::backgrounds
