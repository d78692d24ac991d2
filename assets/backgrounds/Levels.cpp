#include "assets/backgrounds/Levels.h"

#include "assets/backgrounds/settings/Settings.h"

namespace assets::backgrounds {
namespace {

Prop Near(const char* name, double x, double scale, Color color = kWhite) {
    return {Layer::Near, name, {x, kStand}, scale, color};
}

Prop Far(const char* name, Point foot, double scale, Color color = kWhite) {
    return {Layer::Far, name, foot, scale, color};
}

Prop Aloft(const char* name, Point foot, double scale, Color color = kWhite) {
    return {Layer::Sky, name, foot, scale, color};
}

Prop Hung(const char* name, Point foot, double scale, Color color = kWhite) {
    return {Layer::Wall, name, foot, scale, color};
}

// Each comment gives the level's title and the colours of its balls and blocks, which must stand out.
// clang-format off
const std::vector<Backdrop> kBackdrops = {
    // "the angry balls are here!": yellow
    {1, TempleGarden, kNoon, 0xf8a8c4,
     {Far("pagoda", {350, 540}, 1, 0xd85040), Near("torii", -330, 1, 0xe05040),
      Near("stonelantern", -130, 0.8), Near("stonelantern", 480, 0.9)}},
    // "the ball generator?": violet
    {2, Factory, kGolden, 0xc8a078,
     {Near("generator", 0, 1, 0x58a898), Near("boxes", -400, 1), Near("barrels", 470, 0.8),
      Near("conveyor", -690, 1, 0xd88850), Hung("crane", {-400, 300}, 0.8, 0xe8c050)}},
    // "the streets are not safe": blue
    {3, Street, kGolden, 0xe8a070,
     {Near("car", -250, 1, 0xe06048), Near("hydrant", 130, 1), Near("trafficlight", 330, 1)}},
    // "I thought that I can have breakfast": magenta, blue
    {4, Kitchen, kMorning, 0x98d0b0,
     {Near("breakfast", -130, 1.15, 0xe86858), Near("fridge", 420, 1.2, 0xf4f0e0),
      Hung("stove", {-400, 552}, 1, 0xf4f0e0), Hung("crockery", {230, 438}, 0.9, 0xe86858),
      Hung("crockery", {-640, 438}, -0.9, 0xe8b848), Hung("plant", {90, 438}, 0.45, 0xe86858)}},
    // "the only tourist on the beach": red
    {5, Beach, kNoon, 0x28b0d8,
     {Near("parasol", -300, 1.15, 0x3890e0), Near("sandcastle", 310, 1, 0xf8d048),
      Far("sailboat", {130, 470}, 0.45, 0xf8c848), Aloft("birds", {-120, 250}, 1),
      Near("crab", 180, 0.8, 0xf89058)}},
    // "danger everywhere I go": cyan, blue
    {6, Canyon, kSunset, 0xb86050,
     {Far("volcano", {60, 545}, 1.1, 0x80485c), Near("warning", -330, 1), Near("skull", 340, 0.9)}},
    // "the summer is over": red
    {7, ColdShore, kGrey, 0x4898b8,
     {Far("lighthouse", {380, 470}, 0.95, 0x486890), Near("beachhut", -440, 1.1, 0x58a0c0),
      Near("beachhut", -300, 1.1, 0xe0b858), Near("beachhut", -580, 1.1, 0x78b890),
      Aloft("birds", {0, 240}, 1.2)}},
    // "still too many to-dos on my list": blue
    {8, Office, kHeat, 0xe8c898,
     {Hung("noticeboard", {-310, 370}, 1.15), Hung("wallclock", {310, 330}, 1),
      Near("desk", -20, 1.1, 0xd86850), Near("cabinet", 400, 1.1, 0x88a890),
      Near("plant", -440, 1, 0xd88058), Near("boxes", 660, 1), Near("cabinet", -700, 1, 0x88a890)}},
    // "shoot the balls, beat the score!": black, blue
    {9, Fairground, kMorning, 0x78c058,
     {Far("ferriswheel", {340, 550}, 1, 0xf08868), Near("bigtop", -330, 1, 0xe86058),
      Near("stall", 620, 1, 0x48b0a0)}},
    // "they are invading the pacific too?": yellow
    {10, RockyIsle, kTropical, 0x1898c8,
     {Far("liner", {130, 462}, 0.8, 0xe05848), Far("whale", {-130, 500}, 0.7),
      Near("stonehead", -400, 1.25), Near("stonehead", 440, -0.95), Near("stonehead", -720, 0.9)}},
    // "the greatest ninja in the city": orange, red
    {11, Rooftop, kSunrise, 0x5c84c0,
     {Near("watertower", 370, 1.1, 0xa88060), Near("aerial", -400, 1),
      Aloft("airship", {-120, 230}, 0.7, 0xe0e8f0), Near("aerial", 720, -0.9),
      Near("washing", -720, 0.8, 0x68a8e0)}},
    // "is someone for a vacation on hawaii?": violet, red
    {12, Beach, kGolden, 0x30c0c8,
     {Far("volcano", {-130, 440}, 0.85, 0x589070), Near("tikihut", 360, 1.1, 0xf87898),
      Near("surfboards", -400, 1, 0xf88848)}},
    // "where are the penguins?": black
    {13, PolarSea, kSpring, 0x50b0e0,
     {Near("igloo", -330, 1.1), Near("signpost", 340, 1, 0x88c8e8), Far("floe", {130, 506}, 0.8),
      Far("penguin", {130, 492}, 0.5), Far("whale", {-60, 480}, 0.4)}},
    // "scarywood": green
    {14, HauntedWood, kWitching, 0x685890,
     {Near("owl", -300, 1.1), Near("mushrooms", 330, 0.8, 0xc868b8), Aloft("bats", {120, 270}, 1)}},
    // "a nice day for ball shooting": cyan
    {15, Meadow, kPeach, 0x78b848,
     {Far("windmill", {300, 535}, 0.95, 0xc05848), Aloft("kite", {-250, 270}, 0.9, 0xf06868),
      Near("haystack", -380, 0.9)}},
    // "home, sweet home, get ready for me": red
    {16, Suburb, kMorning, 0x58b050,
     {Near("house", 0, 1.25, 0x88c0e0), Near("mailbox", 250, 1, 0x5880c8)}},
    // "can I rest a little in my home?": violet, green
    {17, Parlour, kNight, 0xf8d4a4,
     {Near("bed", -240, 1.15, 0x68a0c8), Near("floorlamp", 20, 1, 0xe08858),
      Hung("painting", {-250, 340}, 1.1, 0xe0a858), Hung("bookcase", {560, 552}, 1.1),
      Near("dresser", -530, 1, 0xe8a878), Near("cat", 330, 0.7, 0xe0a060)}},
    // "halloween is here": white, green
    {18, Graveyard, kEmber, 0x785068,
     {Far("manor", {40, 545}, 1, 0x584070), Near("pumpkin", -330, 1), Near("pumpkin", -420, 0.7),
      Near("pumpkin", 360, 1.1), Aloft("bats", {-300, 240}, 1.1)}},
    // "fun in the mojave desert": blue, red
    {19, Canyon, kHeat, 0xd88858,
     {Far("rockarch", {-60, 548}, 1, 0xd07848), Near("skull", -300, 1), Near("cactus", 380, 1.15)}},
    // "balls are even in my dreams": magenta
    {20, CloudTop, kNight, 0xd8dcf8,
     {Far("castle", {250, 540}, 0.95, 0xe0d8f8), Near("bed", -340, 0.9, 0x6888d8),
      Aloft("sheep", {-330, 330}, 0.8), Aloft("sheep", {-170, 270}, 0.7), Aloft("sheep", {-20, 310}, 0.6)}},
    // "the ball factory open again": green
    {21, Factory, kDawn, 0xa07080,
     {Near("conveyor", -300, 1.2, 0xd89048), Near("conveyor", 380, -1, 0x6888c0), Near("barrels", 730, 0.9),
      Hung("crane", {0, 330}, 0.9, 0xe8c050)}},
    // "carefully thought out jumping": orange, red
    {22, StonePillars, kMist, 0x8898a0,
     {Far("pagoda", {330, 552}, 0.85, 0x607890), Near("stonelantern", -380, 1),
      Aloft("birds", {-100, 200}, 1.2)}},
    // "my darling's house is under attack!": cyan
    {23, Garden, kSunset, 0xf088a8,
     {Near("house", 240, 1.2, 0xf8b8c8), Near("rosearch", -300, 1, 0xf05878)}},
    // "where am I?": yellow, red
    {24, Cave, kTealNight, 0x586098,
     {Near("signpost", -60, 1.05, 0x78c8c0), Near("mushrooms", 380, 1.3, 0x58a8e0),
      Near("mushrooms", -400, -0.9, 0x9878e0)}},
    // "night in new york": black, red
    {25, Waterfront, kCityGlow, 0x6078d0,
     {Far("bridge", {300, 505}, 0.85, 0xc8a8b8), Far("statue", {-400, 545}, 1.2),
      Near("streetlamp", 640, 1), Near("streetlamp", -640, 1)}},
    // "beat the score in los angeles": violet, red
    {26, Boulevard, kPeach, 0x88a8c8,
     {Far("billboard", {320, 550}, 1.15, 0x48a8b0), Near("car", -290, 1.05, 0x58c8c0),
      Aloft("biplane", {-130, 200}, 0.6, 0xf8f0e0)}},
    // "an eden for balls? not for long!": red
    {27, Jungle, kTropical, 0x40a868,
     {Far("waterfall", {0, 556}, 1.1, 0x50b060), Near("mushrooms", 340, 0.7, 0xf8c858)}},
    // "having fun in a strange town": cyan, green
    {28, CrookedTown, kCandy, 0xd880b8,
     {Far("clocktower", {30, 552}, 1.05, 0xf8d088), Near("streetlamp", -380, 1),
      Near("mushrooms", 400, 1.2, 0xf07090)}},
    // "get out of my backyard!": orange, blue
    {29, Backyard, kSpring, 0x58b068,
     {Near("washing", -270, 1.1, 0xe87888), Near("doghouse", 340, 1.2, 0xd86050),
      Near("sunflower", 500, 1.2), Near("sunflower", 560, 1)}},
    // "my neighbours run away": violet, blue
    {30, Suburb, kHeat, 0xe0a040,
     {Near("house", -310, 1.1, 0xf0dca0), Near("van", 260, 1.1, 0xe07048), Near("boxes", 20, 0.8)}},
    // "back on the street again": yellow, green
    {31, Street, kCrisp, 0x88a8d8,
     {Near("car", 250, 1.05, 0x68b088), Near("hydrant", -200, 1), Near("bins", -380, 0.8, 0x508878),
      Near("trafficlight", 30, 1)}},
    // "I wish I could sail away for a break": orange, red
    {32, Harbour, kCrisp, 0x2888d0,
     {Far("sailboat", {-230, 525}, 1.25, 0x3878c8), Far("sailboat", {110, 460}, 0.4, 0xf8f0e0),
      Far("lighthouse", {420, 450}, 0.7, 0x4870a8), Near("barrels", 640, 0.7),
      Aloft("birds", {130, 230}, 1)}},
    // "what are these? balls' nests?": violet, blue
    {33, Forest, kLemon, 0x80b848,
     {Near("nesttree", 0, 1.2, 0x70ac48), Near("mushrooms", -360, 0.7, 0xe86048)}},
    // "dawn in miami beach": yellow, green
    {34, ResortBeach, kDawn, 0x6880d0,
     {Near("lifeguard", 340, 1.1, 0x68d0d0), Near("surfboards", -380, 0.9, 0xf878a8),
      Aloft("birds", {-140, 250}, 1)}},
    // "where are the sheeps?": green
    {35, Farm, kGolden, 0xe8c060,
     {Far("barn", {-280, 535}, 1, 0xc85048), Near("haystack", 370, 1.1),
      Near("signpost", 130, 0.8, 0xf4ecdc), Far("sheep", {480, 500}, 0.45)}},
    // "everything's gone crazy": black, red
    {36, CrookedTown, kLemon, 0xe0c888,
     {Far("tornado", {-60, 552}, 0.85, 0xc8b8e8), Aloft("sheep", {220, 250}, -0.8),
      Aloft("car", {-340, 220}, 0.5, 0x68a8e0), Near("warning", 380, 0.9)}},
    // "popping out from the barrels too?": green
    {37, Cellar, kEmber, 0x987068,
     {Near("barrels", -330, 1.15), Near("barrels", 300, -1), Near("barrels", 680, 1.2),
      Near("barrels", -720, 0.9), Near("boxes", 30, 0.8)}},
    // "what? alien ships brought the balls?": red
    {38, Farm, kTealNight, 0x88a868,
     {Aloft("ufo", {200, 260}, 1.05, 0xa8b0d0), Aloft("ufo", {-330, 200}, 0.5, 0xa8b0d0),
      Aloft("sheep", {200, 400}, 0.7), Far("barn", {-420, 535}, 0.7, 0x8878a0),
      Near("scarecrow", 460, 1, 0x6888c0)}},
    // "they invaded our base on moon!": yellow, green
    {39, Moon, kSpace, 0xa0a0c0,
     {Aloft("earth", {-150, 500}, 0.95), Near("moonbase", 330, 1), Near("rocket", -430, 1, 0xe05858),
      Near("flag", 20, 1, 0x58a0e8)}},
    // "I miss my Pimbo Katze": orange, green
    {40, Parlour, kRain, 0x98b4e8,
     {Hung("catportrait", {-60, 360}, 1.3, 0x9890a0), Hung("catportrait", {100, 330}, 0.75, 0x585068),
      Near("catbasket", -60, 1.1, 0xe888a0), Near("plant", 170, 1, 0xe8dcc8),
      Near("sofa", 690, 1, 0x8878b8), Near("armchair", 330, 1.05, 0x7898c8),
      Near("dresser", -330, 1, 0xe8dcc8)}},
    // "challenge in my living room": cyan, blue
    {41, Parlour, kSunset, 0xd89078,
     {Near("sofa", -280, 1.1, 0xb84858), Hung("painting", {-280, 350}, 1.25, 0x78b858),
      Near("television", 400, 1.1), Near("floorlamp", -40, 1.05, 0xb84858), Hung("chandelier", {0, 200}, 1),
      Near("plant", -520, 1, 0xf4e4c8), Near("armchair", 680, 1, 0xb84858)}},
    // "creepy dusk": white, blue
    {42, Graveyard, kDusk, 0x587068,
     {Far("chapel", {-260, 545}, 1.05, 0x584870), Near("owl", 330, 1), Aloft("bats", {230, 230}, 1.2),
      Near("scarecrow", 90, 0.9, 0x685080)}},
    // "happy fields along the road": magenta, green
    {43, CountryRoad, kNoon, 0xe8cc58,
     {Near("tractor", -290, 1.1, 0xe05840), Far("windmill", {380, 510}, 0.55, 0x5878b8),
      Far("haystack", {90, 510}, 0.4)}},
    // "ninja under the spotlight": yellow, red
    {44, Stage, kNight, 0x4858b8,
     {Far("fan", {0, 552}, 1.1, 0x7880e0), Near("microphone", -200, 1), Near("piano", 330, 0.95)}},
    // "back to city for more fun": cyan, blue
    {45, Street, kTwilight, 0xc878a8,
     {Far("ferriswheel", {-160, 552}, 0.95, 0xf8b868), Near("bus", 260, 0.95, 0xd85058),
      Near("cat", -380, 0.7, 0x484060)}},
    // "crazy balls in the park": orange, green
    {46, Park, kMorning, 0x48a878,
     {Near("fountain", 0, 1.15), Near("bench", -320, 1, 0xc08850), Near("bench", 320, 1, 0xc08850),
      Aloft("birds", {260, 230}, 1)}},
    // "dangerous night, but not for a ninja": yellow, red
    {47, TempleGarden, kNight, 0xb898e0,
     {Far("pagoda", {-330, 545}, 1.1, 0x8858a0), Near("stonelantern", 130, 1), Near("stonelantern", 470, 1),
      Near("torii", 300, 0.85, 0xb05070)}},
    // "loving beautiful spring days": violet, blue
    {48, Garden, kSpring, 0xffc0d4,
     {Near("well", -320, 1.1, 0xd87058), Near("deer", 330, 1), Near("tulips", 40, 0.9, 0xf8d050),
      Aloft("butterflies", {-60, 330}, 1, 0xf8e070)}},
    // "the greatest star on the stage": blue
    {49, Stage, kEmber, 0xd03848,
     {Far("bigstar", {0, 550}, 1.05), Near("speakers", -370, 1), Near("speakers", 370, 1),
      Near("microphone", 130, 1)}},
    // "great ninjas can fly": magenta, red
    {50, CloudTop, kNoon, 0xf0f6ff,
     {Aloft("airship", {290, 330}, 1.1, 0xf4dc98), Aloft("biplane", {-260, 250}, 0.9, 0x48a890),
      Far("snowpeak", {-380, 560}, 0.6, 0x7484b8), Aloft("birds", {0, 160}, 1)}},
    // "you can't hide behind the corner!": white, blue
    {51, Alley, kWitching, 0xa86860,
     {Near("bins", -340, 1, 0x488070), Near("boxes", 350, 1), Near("cat", 130, 0.8, 0x403850)}},
    // "cooking something up secretly": violet, blue
    {52, Cellar, kTealNight, 0x789880,
     {Near("cauldron", 0, 1.3), Near("potions", -420, 0.75), Near("potions", 440, -0.75),
      Near("cat", 220, 0.8, 0x403850), Near("barrels", 730, 0.8)}},
    // "everything can be solved by a ninja": orange, blue
    {53, Library, kSpring, 0x98c0b0,
     {Near("easel", 0, 1.1), Near("armchair", -380, 1.1, 0x488878), Near("floorlamp", -490, 1, 0x488878),
      Near("plant", 400, 1, 0x7890c0)}},
    // "I... need... to... have... a... break!": black, green
    {54, Lagoon, kSpring, 0x48d0d0,
     {Near("hammock", -230, 1.2, 0xf07860), Far("stilthut", {260, 490}, 0.9, 0xd8a868),
      Far("stilthut", {520, 470}, 0.6, 0xd8a868), Near("crab", 400, 0.8, 0xf87858)}},
    // "what are those things? force fields?": white, red
    {55, Laboratory, kNight, 0x4868a8,
     {Near("coil", -390, 1.15, 0xa8b8d8), Near("coil", 390, 1.15, 0xa8b8d8),
      Near("console", 0, 1, 0x7888b0), Near("potions", -720, 1), Near("generator", 730, 0.8, 0x6878b8)}},
    // "everything is in chaos": orange, green
    {56, StormyStreet, kStorm, 0xa0a0b0,
     {Far("tornado", {130, 552}, 0.9, 0x8890b8), Aloft("lightning", {-260, 430}, 1),
      Aloft("umbrella", {-100, 290}, 0.7, 0xa888d8), Near("car", 400, -0.95, 0x6890c8),
      Near("bins", -350, 0.8, 0x687898)}},
    // "visiting grandma and grandpa": red, green
    {57, Meadow, kLemon, 0xe0b848,
     {Near("cottage", -170, 1.25, 0x4888b0), Near("well", 330, 0.95, 0x7888a8),
      Near("cat", 70, 0.55, 0xe0a060)}},
    // "nature is lovely, soul reviving": yellow, green
    {58, Lake, kCrisp, 0x389880,
     {Far("waterfall", {470, 500}, 0.85, 0x389880), Near("deer", -440, 1.1), Aloft("birds", {-120, 200}, 1)}},
    // "ninjas are swift!": black, red
    {59, BambooGrove, kMist, 0x88c060,
     {Far("torii", {0, 552}, 1.2, 0xc89058), Near("stonelantern", -330, 1), Near("stonelantern", 330, 1)}},
    // "where are the developers?": magenta, red
    {60, Office, kNight, 0x70a8b0,
     {Near("desk", -330, 1.05, 0xe0b050), Near("desk", 330, -1.05, 0x58b090),
      Hung("noticeboard", {310, 320}, 0.8), Hung("blackboard", {-310, 330}, 0.7),
      Near("plant", 0, 0.9, 0xe8dcc8), Near("boxes", -680, 1)}},
    // "I welcome a new sunny day": orange
    {61, Farm, kSunrise, 0x80c068,
     {Far("windmill", {-360, 520}, 0.7, 0x6880b8), Near("sheep", 300, 1), Near("sheep", 430, -0.85),
      Near("sheep", -220, 0.9), Aloft("birds", {200, 230}, 1.1)}},
    // "this could be a nice place to rest": white, grey
    {62, Lake, kTwilight, 0x488878,
     {Near("tent", -380, 1.1, 0xe89050), Near("campfire", -170, 0.9),
      Far("sailboat", {300, 515}, 0.4, 0xa88868)}},
    // "heading to the alps": magenta
    {63, Alps, kMorning, 0x80c060,
     {Far("viaduct", {0, 556}, 1, 0xd85048), Near("signpost", -400, 1, 0xf8d860)}},
    // "skiing on alps without balls please": yellow, orange
    {64, Snowfield, kCrisp, 0x6c80c0,
     {Far("cablecar", {300, 300}, 0.8, 0xd85058), Near("chalet", -350, 1, 0xf8fcff),
      Near("flag", 170, 0.9, 0xe05858), Near("flag", 330, 0.9, 0x4880e0)}},
    // "hoorah for using renewable energy!": black, grey
    {65, Meadow, kTropical, 0x68c060,
     {Far("turbine", {-340, 540}, 1), Far("turbine", {30, 520}, 0.62), Far("turbine", {370, 540}, -0.88),
      Near("solar", -160, 1), Near("solar", 200, 1)}},
    // "charming colors of nature": orange, magenta
    {66, FlowerFields, kMorning, 0x48a890,
     {Aloft("rainbow", {0, 520}, 1), Near("deer", 350, -0.95), Near("tulips", -350, 1.1, 0x88a0f8),
      Near("tulips", 120, 0.8, 0xfff0f4), Aloft("butterflies", {-220, 300}, 1, 0x88c8f8)}},
    // "what??? rounded pentagons???": blue
    {67, Dunes, kGolden, 0xf0c478,
     {Far("pyramid", {170, 540}, 1.15, 0xe8b468), Far("pyramid", {-200, 535}, 0.65, 0xe8b468),
      Near("obelisk", -420, 1.1), Near("camel", 400, -1, 0xc88850)}},
    // "more rounded pentagons...": red
    {68, Jungle, kMist, 0x389080,
     {Far("steptemple", {0, 556}, 1.2, 0xa8b090), Near("stonehead", -340, 0.75)}},
    // "where are the balls gone?": black, violet
    {69, Canyon, kMorning, 0xe0a070,
     {Near("saloon", -280, 1.15, 0xd09860), Near("watertower", 370, 1, 0xb88860), Near("barrels", 150, 0.5)}},
    // "I miss the balls :-(": white, grey
    {70, RainyPark, kRain, 0x588880,
     {Near("bench", -130, 1.15, 0xa87858), Near("umbrella", 20, 0.9, 0xe05868),
      Far("clocktower", {290, 550}, 0.8, 0x9890a8)}},
    // "time to do deadlifts!": cyan
    {71, Gym, kGolden, 0xc88868,
     {Near("barbell", -40, 1.15, 0xd84848), Hung("punchbag", {350, 490}, 1.1, 0xc04040),
      Hung("wallbars", {-420, 552}, 1), Hung("wallbars", {-570, 552}, 1), Near("bench", 620, 1, 0x586088),
      Near("dumbbells", 200, 1, 0x5878c0)}},
    // "winter again. without balls?": orange
    {72, Snowfield, kPolarNight, 0x5868a8,
     {Near("chalet", 320, 1.1, 0xf8fcff), Near("snowman", -300, 1.1, 0xd85068), Near("penguin", -430, 0.8)}},
    // "joined forces": blue
    {73, Dojo, kGolden, 0xf0d8a8,
     {Hung("scroll", {-340, 400}, 1.1, 0xb04840), Hung("scroll", {340, 400}, -1.1, 0x588858),
      Near("gong", 0, 1.25), Near("swordrack", -400, 1, 0xd85048), Near("plant", 440, 0.9, 0x585078),
      Hung("lanterns", {-130, 270}, 1, 0xf8b870), Hung("lanterns", {130, 270}, -1, 0xf8b870)}},
    // "I'm glad that balls are back!": red
    {74, Fairground, kNight, 0x489878,
     {Aloft("fireworks", {280, 290}, 1.2), Aloft("fireworks", {-520, 270}, -0.9),
      Far("ferriswheel", {-230, 550}, 0.85, 0x78d0e0), Near("bigtop", 380, 0.9, 0x5878d8),
      Near("stall", -560, 1, 0x9868c8)}},
    // "quick and quicker": yellow
    {75, Racetrack, kTropical, 0x4868c8,
     {Near("finishgate", 0, 1.05), Near("racecar", -170, 1, 0xe04848), Near("racecar", 200, 0.95, 0x48b088)}},
    // "so many? am I ready? oh yes!": orange
    {76, Seabed, kNoon, 0x2878b8,
     {Far("wreck", {170, 552}, 1.05), Aloft("fishes", {-300, 300}, 1.1, 0xa0e0f0),
      Aloft("fishes", {480, 210}, -0.8, 0xc8b0f8), Near("chest", -330, 1)}},
    // "what a lovely decoration!": white, grey
    {77, PartyRoom, kNight, 0xa04858,
     {Hung("xmastree", {360, 574}, 1.15), Near("presents", 190, 0.9, 0x58a868),
      Hung("fireplace", {-260, 556}, 1.2), Hung("painting", {-260, 310}, 0.9, 0xe8f0ff),
      Near("armchair", -530, 1, 0x488868)}},
    // "my darling, our breakfest! I'm coming!": magenta
    {78, Garden, kSunrise, 0x90c858,
     {Near("rosearch", 0, 1.5, 0xf87878), Near("breakfast", 0, 0.9, 0xe86868),
      Near("house", 450, 1, 0xf8d8c0), Near("tulips", -300, 1, 0xf8d050), Aloft("birds", {-300, 220}, 1.1)}},
};
// clang-format on

}  // namespace

const std::vector<Backdrop>& AllBackdrops() {
    return kBackdrops;
}

}  // namespace assets::backgrounds
