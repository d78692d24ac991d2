/*
 * Saves and loads typed values by key, in the cloud or in the engine's local store. The public
 * setters and getters hand over to the `Route` of their type, whose member pointers let one piece
 * of logic serve all five types. Local calls also fill `mappedUserStoreValues`, so that writing an
 * unchanged value can skip the store. Cloud calls bypass both that cache and the counters, which
 * tally the outcome of local writes.
 */
#include "engine/storage/UserStore.h"

#include "app/GameManagerBase.h"
#include "services/CloudStoreManager.h"

using namespace engine;

namespace {

/// Where the values of one type go: in a cache entry, in the engine's store and in the cloud.
template <class T, class Param = T>
struct Route {
    // Starts from a new entry, so that nothing from a key's former type is carried over.
    UserStoreValue MakeEntry(const T& value) const {
        UserStoreValue entry;
        entry.valueType = type;
        entry.*field = value;
        return entry;
    }

    void Write(GameManagerBase& hub, const char* key, const T& value, bool cloud) const {
        if (cloud) return (CloudStoreManager::Get().*setInCloud)(key, value);
        // One lookup finds the entry or adds a blank one. `inserted` keeps the blank from being
        // compared, so a first write of false or 0 still reaches the store.
        const auto [place, inserted] = hub.mappedUserStoreValues.try_emplace(key);
        UserStoreValue& entry = place->second;
        // The type is checked before the field: an int written over a bool is a change whatever
        // the values. Writing 5, 5 and 6 to a new key counts one inserted, one unchanged and one
        // changed.
        if (!inserted && entry.valueType == type && entry.*field == value) {
            ++hub.userStoreUnchangedCount;
            return;
        }
        ++(inserted ? hub.userStoreInsertedCount : hub.userStoreChangedCount);
        // Entry and store must change together, or a later write could be skipped against an
        // outdated entry.
        entry = MakeEntry(value);
        (userStore().*set)(key, value);
    }

    T Read(GameManagerBase& hub, const char* key, const T& fallback, bool cloud) const {
        if (cloud) return (CloudStoreManager::Get().*getFromCloud)(key, fallback);
        // Reads go to the store even if the key is cached; the cache serves to compare writes.
        T value = (userStore().*get)(key, fallback);
        // The result, fallback included, is what the next local write is compared with.
        hub.mappedUserStoreValues[key] = MakeEntry(value);
        return value;
    }

    UserStoreValue::EType type;
    // Selects the one field of an entry that belongs to `type`.
    T UserStoreValue::*field;
    void (UserStore::*set)(std::string_view, Param);
    T (UserStore::*get)(std::string_view, Param) const;
    // The cloud methods take the key as a string and the local ones as a view; a plain `key`
    // converts to both.
    void (CloudStoreManager::*setInCloud)(const std::string&, Param);
    T (CloudStoreManager::*getFromCloud)(const std::string&, Param) const;
};

// clang-format off
constexpr Route<bool> kBools{
    UserStoreValue::TypeBool, &UserStoreValue::boolValue, &UserStore::setBool, &UserStore::getBool,
    &CloudStoreManager::SetBoolForKey, &CloudStoreManager::GetBoolForKey};
constexpr Route<int> kInts{
    UserStoreValue::TypeInt, &UserStoreValue::intValue, &UserStore::setInt, &UserStore::getInt,
    &CloudStoreManager::SetIntegerForKey, &CloudStoreManager::GetIntegerForKey};
constexpr Route<float> kFloats{
    UserStoreValue::TypeFloat, &UserStoreValue::floatValue, &UserStore::setFloat, &UserStore::getFloat,
    &CloudStoreManager::SetFloatForKey, &CloudStoreManager::GetFloatForKey};
constexpr Route<double> kDoubles{
    UserStoreValue::TypeDouble, &UserStoreValue::doubleValue, &UserStore::setDouble, &UserStore::getDouble,
    &CloudStoreManager::SetDoubleForKey, &CloudStoreManager::GetDoubleForKey};
// Spells out `Param` because the string methods take a reference; the default would not match
// their member pointer types.
constexpr Route<std::string, const std::string&> kStrings{
    UserStoreValue::TypeString, &UserStoreValue::stringValue, &UserStore::setString, &UserStore::getString,
    &CloudStoreManager::SetStringForKey, &CloudStoreManager::GetStringForKey};
// clang-format on

}  // namespace

void GameManagerBase::UserStoreSetBoolForKey(const char* key, bool value, bool cloud) {
    kBools.Write(*this, key, value, cloud);
}

void GameManagerBase::UserStoreSetIntegerForKey(const char* key, int value, bool cloud) {
    kInts.Write(*this, key, value, cloud);
}

void GameManagerBase::UserStoreSetFloatForKey(const char* key, float value, bool cloud) {
    kFloats.Write(*this, key, value, cloud);
}

void GameManagerBase::UserStoreSetDoubleForKey(const char* key, double value, bool cloud) {
    kDoubles.Write(*this, key, value, cloud);
}

void GameManagerBase::UserStoreSetStringForKey(const char* key, const std::string& value, bool cloud) {
    kStrings.Write(*this, key, value, cloud);
}

bool GameManagerBase::UserStoreGetBoolForKey(const char* key, bool fallback, bool cloud) {
    return kBools.Read(*this, key, fallback, cloud);
}

int GameManagerBase::UserStoreGetIntegerForKey(const char* key, int fallback, bool cloud) {
    return kInts.Read(*this, key, fallback, cloud);
}

float GameManagerBase::UserStoreGetFloatForKey(const char* key, float fallback, bool cloud) {
    return kFloats.Read(*this, key, fallback, cloud);
}

double GameManagerBase::UserStoreGetDoubleForKey(const char* key, double fallback, bool cloud) {
    return kDoubles.Read(*this, key, fallback, cloud);
}

std::string GameManagerBase::UserStoreGetStringForKey(const char* key, const std::string& fallback,
                                                      bool cloud) {
    return kStrings.Read(*this, key, fallback, cloud);
}

// Resets the counters but keeps the cached values, so later writes are still compared with them.
void GameManagerBase::ClearUserStoreStats() {
    userStoreUnchangedCount = userStoreChangedCount = userStoreInsertedCount = 0;
}
