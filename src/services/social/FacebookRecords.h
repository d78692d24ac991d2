#pragma once

#include <string>
#include <string_view>

/// One user of the social network.
struct FacebookUserDetails {
    enum EGender { GenderUnknown, GenderMale, GenderFemale };
    static constexpr int kNoScore = -1;

    FacebookUserDetails() = default;
    FacebookUserDetails(std::string id, std::string name, std::string firstName, std::string lastName,
                        int gender, bool installed, int score);

    /// Reads the shell's "key=value,key=value" text. Malformed pairs and unknown keys are skipped.
    static FacebookUserDetails Parse(std::string_view details);

    /// A square picture of `size` pixels; 128 for a size below 1.
    static std::string GetPictureURL(std::string_view userId, int size);
    std::string GetPictureURL(int size) const { return GetPictureURL(id, size); }
    bool IsPictureSilhouette() const { return false; }

    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    int gender = GenderUnknown;
    bool installed = false;  ///< The user has this game.
    int score = kNoScore;    ///< Written by the score-server client.
};

/// A game request that waits for the player. What its three texts mean is the shell's matter.
struct FacebookGameRequestDetails {
    std::string requestId;
    std::string secondText;
    std::string thirdText;
    std::string fourthText;
};
