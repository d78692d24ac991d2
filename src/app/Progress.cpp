/*
 * Loads, checks, repairs and saves the player's progress, and answers questions about levels and
 * scores. One visitor function names the stored values, so reading and writing share the same
 * keys. A save also stores a salted digest of level states and scores, and a load that finds it
 * mismatched resets the level data. LoadProgress has to run first, since saving leaves the stored
 * progress alone until then.
 */
#include <algorithm>
#include <limits>

#include "app/Deployment.h"
#include "app/GameManager.h"
#include "engine/core/Text.h"
#include "engine/storage/UserStore.h"
#include "services/SocialGamingManager.h"
#include "util/HashString.h"

using engine::format;
using engine::userStore;

namespace {

constexpr const char* kLevelCountKey = "LevelsCount";
constexpr const char* kHasDigestKey = "SavegameFixed";
constexpr const char* kDigestKey = "ImpSC";
constexpr const char* kDigestLevelsKey = "ImpSCL";

/// The digest takes this many characters of each level's state and score.
constexpr size_t kMaxDigestPiece = 15;
/// Leaves room for every token that can still be earned.
constexpr int kMaxTokens = std::numeric_limits<int>::max() - kLevelCount;

// Levels count from 1 while the arrays start at 0, so the accessors below check here before they
// use level - 1 as an index.
bool IsLevel(int level) {
    return level >= 1 && level <= kLevelCount;
}

/// A field keeps its value when the store has none for it.
struct Reader {
    void operator()(std::string_view key, int& field) const { field = userStore().getInt(key, field); }
    void operator()(std::string_view key, bool& field) const { field = userStore().getBool(key, field); }
    void operator()(std::string_view key, double& field) const { field = userStore().getDouble(key, field); }
};

// The field's type picks the overload, and each setter has to pair with the getter of the same
// type in Reader.
struct Writer {
    void operator()(std::string_view key, int field) const { userStore().setInt(key, field); }
    void operator()(std::string_view key, bool field) const { userStore().setBool(key, field); }
    void operator()(std::string_view key, double field) const { userStore().setDouble(key, field); }
};

}  // namespace

// The keys are the save format: renaming one makes Reader miss the old value and keep the field's
// default. Index 0 is stored as "LevelState001", matching the level number.
template <class Visitor>
void GameManager::ForEachPersistedValue(Visitor visit) {
    visit("Tokens", tokens);
    visit("Handedness", handedness);
    visit("InterstitialAdCounter", interstitialAdCounter);
    visit("VideoAdCounter", videoAdCounter);
    visit("TappxInterstitialTurn", tappxInterstitialTurn);
    visit("InterstitialAdLastTimestamp", interstitialAdLastTimestamp);
    visit("VideoAdWatchedLastTime", videoAdWatchedLastTime);
    for (int i = 0; i < kLevelCount; ++i) {
        visit(format("LevelState%03i", i + 1), levelState[i]);
        visit(format("LevelBestScore%03i", i + 1), levelBestScore[i]);
    }
    for (int i = 0; i < kMilestoneCount; ++i) {
        visit(format("MilestoneAchievementUnlocked%03i", i + 1), milestoneUnlocked[i]);
    }
}

void GameManager::LoadProgress() {
    ForEachPersistedValue(Reader());
    // Set before anything below saves, because SaveUserDefault skips the progress while this is
    // false.
    progressLoaded = true;
    // The check needs the values exactly as read, so it comes before RepairProgress can change
    // them. ResetLevelData saves by itself.
    if (userStore().getBool(kHasDigestKey, false) && !IsStoredDigestValid()) return ResetLevelData();

    RepairProgress();
    // Who had reached the last level of an older, shorter game may go on into the new ones.
    const int oldLastLevel = userStore().getInt(kLevelCountKey, kLevelCount);
    // If the older game had 40 levels and level 40 is not locked, level 41 opens. With an
    // unchanged count the next level lies out of range and SetLevelState ignores it.
    if (GetLevelState(oldLastLevel) != LevelLocked) SetLevelState(oldLastLevel + 1, LevelUnlocked);
    SaveUserDefault(true);
}

bool GameManager::IsStoredDigestValid() const {
    // A save from a shorter game has a digest over fewer levels, so it is compared over the count
    // stored with it.
    const int coveredLevels = userStore().getInt(kDigestLevelsKey, kLevelCount);
    return userStore().getString(kDigestKey, "") == GetImportantDataHash(coveredLevels);
}

/// The digest covers neither the tokens nor a save from before there was one, so those can hold anything.
void GameManager::RepairProgress() {
    for (int& state : levelState) {
        // GetLevelState casts these numbers to the enum, which relies on them being in range.
        if (state < LevelLocked || state > LevelUnlocked) state = LevelLocked;
    }
    if (levelState.front() == LevelLocked) levelState.front() = LevelUnlocked;
    for (int& score : levelBestScore) score = std::max(score, 0);
    tokens = std::clamp(tokens, 0, kMaxTokens);
}

void GameManager::SaveUserDefault(bool flush) {
    // Before loading, the fields hold only their defaults, and writing them would overwrite the
    // stored progress.
    if (progressLoaded) {
        userStore().setBool("ImportDone", true);
        userStore().setBool(kHasDigestKey, true);
        userStore().setInt(kLevelCountKey, kLevelCount);
        ForEachPersistedValue(Writer());
        userStore().setInt(kDigestLevelsKey, kLevelCount);
        userStore().setString(kDigestKey, GetImportantDataHash(kLevelCount));
    }
    GameManagerBase::SaveUserDefault(flush);
}

// Counters, handedness and milestone flags stay as they are. Saving at once stores a digest that
// fits the reset data, or the next load would reset again.
void GameManager::ResetLevelData() {
    levelState = {LevelUnlocked};
    levelBestScore = {};
    tokens = 1;
    SaveUserDefault(true);
}

const char* GameManager::GetImportantDataHash(int levelCount) const {
    if (levelCount > kLevelCount) return "";
    std::string data;
    for (int i = 0; i < levelCount; ++i) {
        // State 1 with score 250 adds "1250". Any change to this text makes existing digests
        // mismatch, and loading then resets those players' levels.
        data += format("%i%i", levelState[i], levelBestScore[i]).substr(0, kMaxDigestPiece);
    }
    return HashString(data, deployment::kDigestSalt);
}

ELevelState GameManager::GetLevelState(int level) const {
    return IsLevel(level) ? static_cast<ELevelState>(levelState[level - 1]) : LevelLocked;
}

void GameManager::SetLevelState(int level, ELevelState state) {
    if (IsLevel(level)) levelState[level - 1] = state;
}

int GameManager::GetLevelBestScore(int level) const {
    return IsLevel(level) ? levelBestScore[level - 1] : 0;
}

void GameManager::SetLevelBestScore(int level, int score) {
    if (IsLevel(level)) levelBestScore[level - 1] = score;
}

// The given level counts even when it is not unlocked. The sum runs in 64 bits and is capped at
// the largest int, so it cannot wrap around.
int GameManager::GetGameTotalScore(int level) const {
    int64_t total = 0;
    for (int other = 1; other <= kLevelCount; ++other) {
        if (other == level || GetLevelState(other) == LevelUnlocked) total += GetLevelBestScore(other);
    }
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

void GameManager::ReportMilestoneIfReached(int milestone) const {
    // Milestones count from 1: with 10 levels each, milestone 2 covers levels 11 to 20. A level
    // out of range reads as locked and so prevents the report.
    const int last = milestone * kLevelsPerMilestone;
    for (int level = last - kLevelsPerMilestone + 1; level <= last; ++level) {
        if (GetLevelState(level) != LevelUnlocked) return;
    }
    SocialGamingManager::Get().UnlockAchievement(MilestoneName(milestone));
}
