/*
 * Turns the shell's text about one user into a record, and builds picture addresses from user ids.
 * Parse splits the text at commas and passes each key and value to ReadPair, which fills the
 * matching field and leaves the rest at their defaults.
 */
#include "services/social/FacebookRecords.h"

#include "app/Deployment.h"
#include "engine/core/Text.h"
#include "util/PercentEncode.h"
#include "util/Split.h"

namespace {

constexpr int kDefaultPictureSize = 128;

void ReadPair(FacebookUserDetails& user, std::string_view key, std::string_view value) {
    if (key == "id") user.id = value;
    if (key == "name") user.name = value;
    if (key == "first_name") user.firstName = value;
    if (key == "last_name") user.lastName = value;
    // Any other value leaves the gender as it was, which is GenderUnknown in a fresh record.
    if (key == "gender" && value == "male") user.gender = FacebookUserDetails::GenderMale;
    if (key == "gender" && value == "female") user.gender = FacebookUserDetails::GenderFemale;
    if (key == "installed") user.installed = value == "true";
}

}  // namespace

FacebookUserDetails::FacebookUserDetails(std::string id, std::string name, std::string firstName,
                                         std::string lastName, int gender, bool installed, int score)
    : id(std::move(id)),
      name(std::move(name)),
      firstName(std::move(firstName)),
      lastName(std::move(lastName)),
      gender(gender),
      installed(installed),
      score(score) {}

FacebookUserDetails FacebookUserDetails::Parse(std::string_view details) {
    FacebookUserDetails user;
    for (const std::string_view pair : Split(details, ',')) {
        // Only the first equals sign divides the pair, so "name=A=B" gives the name "A=B".
        const size_t mark = pair.find('=');
        if (mark != pair.npos) ReadPair(user, pair.substr(0, mark), pair.substr(mark + 1));
    }
    return user;
}

std::string FacebookUserDetails::GetPictureURL(std::string_view userId, int size) {
    const int side = size >= 1 ? size : kDefaultPictureSize;
    // The id becomes part of a path, so it is encoded to keep its characters from changing the
    // address.
    return engine::format("%s%s/picture?width=%i&height=%i", deployment::kSocialPictureBase,
                          PercentEncode(userId).c_str(), side, side);
}
