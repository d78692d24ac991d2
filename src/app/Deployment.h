#pragma once

/// Every setting that belongs to a deployment and not to the program. These values are made up.
namespace deployment {

/// Marks the progress digest as ours. A save is accepted only by builds with the salt that wrote it.
inline constexpr const char* kDigestSalt = "q7Kunai3Reed9Marsh5x";

// Ad accounts
inline constexpr const char* kVungleAppId = "example-video-app";
inline constexpr const char* kVungleDefaultPlacementId = "EXAMPLE-DEFAULT";
inline constexpr const char* kTappxAppId = "pub-example-android";

// Our pages on the web
inline constexpr const char* kHomePage = "https://quillmarsh.example.com";
inline constexpr const char* kTwitterPage = "https://messages.example.com/quillmarsh";
inline constexpr const char* kFacebookPage = "https://social.example.com/quillmarsh";

/// The scheme and host of the score server.
inline constexpr const char* kScoreServer = "https://scores.quillmarsh.example.com";

/// The social network's address for its users' pictures, up to the user id.
inline constexpr const char* kSocialPictureBase = "https://graph.social.example.com/";

// The stores
inline constexpr const char* kAmazonStore = "https://amazon-store.example.com";
inline constexpr const char* kOperaStore = "https://opera-store.example.com";
inline constexpr const char* kOperaVendorId = "10001";
inline constexpr const char* kSamsungSellerId = "example-seller";

/// One of our games. Its package id is `kPackagePrefix` followed by its word.
struct Title {
    int number = 0;
    const char* word = "";
    int operaProductId = 0;
};

inline constexpr const char* kPackagePrefix = "com.quillmarsh.";
inline constexpr Title kTitles[] = {
    {0, "reedracer"},
    {1, "mossgolf"},
    {2, "heronhop"},
    {3, "inkdrop"},
    {4, "fogfishing"},
    {5, "lilyleap"},
    {6, "quillquiz"},
    {7, "bogbuggy", 20007},
    {8, "lanternlane", 20008},
    {9, "otterslide", 20009},
    {10, "newtknight", 20010},
    {11, "peatpuzzle", 20011},
    {12, "dragonflyer", 20012},
    {13, "mudmarbles", 20013},
    {14, "kestrova", 20014},
    {15, "wispwander"},
    {17, "cattailcannon", 20017},
};

/// Null for a number that no game has.
constexpr const Title* FindTitle(int number) {
    for (const Title& title : kTitles) {
        if (title.number == number) return &title;
    }
    return nullptr;
}

}  // namespace deployment
