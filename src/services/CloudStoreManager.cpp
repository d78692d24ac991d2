/*
 * Sends typed values to the Java shell or to the play-services plug-in, depending on the store.
 * With the plug-in, a value is stored as raw bytes under its key, and reads are served from
 * dataMap, which a fetch fills. A fetch is a chain of callbacks: the list of names arrives, the
 * first is requested, and each answer stores its bytes, strikes its name off and requests the next
 * until none is left. The state and the pending names carry the chain from one callback to the
 * next, so they have to change together.
 */
#include "services/CloudStoreManager.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "app/GameManagerBase.h"
#include "engine/plugins/Plugins.h"
#include "services/SocialGamingManager.h"

namespace {

// Encode and Decode copy memory as it is, so devices must agree on its layout: the int 1 is the
// bytes 1, 0, 0, 0.
static_assert(std::endian::native == std::endian::little && sizeof(bool) == 1 && sizeof(int) == 4,
              "Saved games hold numbers as this machine does");

bool UsesShell() {
    return Hub().GetAndroidPlatform() == AndroidPlatformAmazon;
}

bool UsesSavedGames() {
    return Hub().GetAndroidPlatform() == AndroidPlatformGooglePlay;
}

engine::PlayServices& Plugin() {
    return *engine::plugins().playServices;
}

/// Takes a copy of the name, since a plug-in that answers at once takes it off the list.
void RequestSavedGame(std::string name) {
    Plugin().requestSavedGame(name);
}

// A string is stored as its characters alone, with neither length nor terminator; any other type
// as its memory image.
template <class T>
std::string Encode(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        return {reinterpret_cast<const char*>(&value), sizeof value};
    }
}

// Only the leading bytes count, so longer data is cut to the type's size. Empty data is a valid
// string and comes back as such, not as the fallback.
template <class T>
T Decode(const std::string& bytes, T fallback) {
    if constexpr (std::is_same_v<T, std::string>) {
        return bytes;
    } else if constexpr (std::is_same_v<T, bool>) {
        return bytes.empty() ? fallback : bytes.front() != 0;
    } else {
        T value = fallback;
        if (bytes.size() >= sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }
}

}  // namespace

bool CloudStoreManager::IsAvailable() const {
    return UsesShell() && kJavaGameCircle.Call<bool>("isInitialized").value_or(false);
}

bool CloudStoreManager::IsSignedIn() const {
    return (UsesShell() || UsesSavedGames()) && SocialGamingManager::Get().IsSignedIn();
}

void CloudStoreManager::SignIn() const {
    if (UsesShell()) kJavaGameCircle.Call("signIn");
    if (UsesSavedGames()) Plugin().signIn();
}

void CloudStoreManager::Flush() {
    if (UsesShell()) kJavaGameCircle.Call("cloudSyncData");
    if (!UsesSavedGames()) return;
    // What is left of a fetch is not the whole list.
    if (fetchState == Fetching) pendingNames.clear();
    dataMap.clear();
    // In the idle state, OnGPSLoadData ignores the answer to a request that is still on its way.
    fetchState = FetchIdle;
}

// ---- Values

template <class T>
void CloudStoreManager::Write(const char* shellMethod, Key key, const T& value) {
    if (UsesShell()) kJavaGameCircle.Call(shellMethod, key, value);
    if (!UsesSavedGames()) return;
    // A list of names that has already come may lack this one.
    if (!pendingNames.empty()) AddPendingName(key);
    const std::string bytes = Encode(value);
    Plugin().writeSavedGame(key, bytes.data(), bytes.size());
}

template <class T>
T CloudStoreManager::Read(const char* shellMethod, Key key, const T& fallback) const {
    // The shell is asked afresh on each read; the fallback also stands in when the call yields no
    // result.
    if (UsesShell()) return kJavaGameCircle.Call<T>(shellMethod, key, fallback).value_or(fallback);
    const auto saved = dataMap.find(key);
    return UsesSavedGames() && saved != dataMap.end() ? Decode(saved->second, fallback) : fallback;
}

// Each setter and getter names the shell method for its type, while the type of the value selects
// the byte form. A key has to be read as the type it was written with: on Google Play, the float 1
// read as an int gives 1065353216.
void CloudStoreManager::SetBoolForKey(Key key, bool value) {
    Write("cloudSetBoolForKey", key, value);
}

void CloudStoreManager::SetIntegerForKey(Key key, int value) {
    Write("cloudSetIntegerForKey", key, value);
}

void CloudStoreManager::SetFloatForKey(Key key, float value) {
    Write("cloudSetFloatForKey", key, value);
}

void CloudStoreManager::SetDoubleForKey(Key key, double value) {
    Write("cloudSetDoubleForKey", key, value);
}

void CloudStoreManager::SetStringForKey(Key key, const std::string& value) {
    Write("cloudSetStringForKey", key, value);
}

bool CloudStoreManager::GetBoolForKey(Key key, bool fallback) const {
    return Read("cloudGetBoolForKey", key, fallback);
}

int CloudStoreManager::GetIntegerForKey(Key key, int fallback) const {
    return Read("cloudGetIntegerForKey", key, fallback);
}

float CloudStoreManager::GetFloatForKey(Key key, float fallback) const {
    return Read("cloudGetFloatForKey", key, fallback);
}

double CloudStoreManager::GetDoubleForKey(Key key, double fallback) const {
    return Read("cloudGetDoubleForKey", key, fallback);
}

std::string CloudStoreManager::GetStringForKey(Key key, const std::string& fallback) const {
    return Read("cloudGetStringForKey", key, fallback);
}

// ---- Fetching the saved games

void CloudStoreManager::FetchStoredData() {
    // A call during a fetch changes nothing, so two chains never run side by side.
    if (!UsesSavedGames() || fetchState == Fetching) return;
    dataMap.clear();
    // Comes before the request, since the plug-in may answer at once and OnGPSLoadData drops what
    // arrives in the idle state.
    fetchState = Fetching;
    // Names that came while no fetch was running are used directly; otherwise the list is asked
    // for first.
    pendingNames.empty() ? Plugin().requestSavedGameNames() : RequestSavedGame(pendingNames.front());
}

bool CloudStoreManager::IsStoredDataFetched() const {
    return !UsesSavedGames() || fetchState == Fetched;
}

bool CloudStoreManager::IsStoredDataFetchFailed() const {
    return UsesSavedGames() && fetchState == FetchFailed;
}

void CloudStoreManager::ClearGPSDataMap() {
    if (fetchState == Fetching) {
        // Loaded names queue up again behind the waiting ones: with a and b loaded and c pending,
        // the list becomes c, a, b.
        for (const auto& [name, bytes] : dataMap) AddPendingName(name);
    }
    dataMap.clear();
}

void CloudStoreManager::AddPendingName(const std::string& name) {
    // An answer strikes off a single entry, so a name listed twice would be loaded twice.
    if (std::ranges::count(pendingNames, name) == 0) pendingNames.push_back(name);
}

void CloudStoreManager::OnGPSConnected() const {
    if (IsAvailable() && pendingNames.empty() && (fetchState == FetchIdle || fetchState == FetchFailed)) {
        Plugin().requestSavedGameNames();
    }
}

void CloudStoreManager::OnGPSLoadDataNames(const std::vector<std::string>& names) {
    pendingNames = names;
    // A player without saved games has nothing to wait for, so the fetch is complete at once.
    if (pendingNames.empty()) {
        fetchState = Fetched;
    } else if (fetchState == Fetching) {
        RequestSavedGame(pendingNames.front());
    } else {
        // The list is kept for the next FetchStoredData. An earlier Fetched no longer holds, as
        // these games are not loaded yet.
        fetchState = FetchIdle;
    }
}

void CloudStoreManager::OnGPSLoadData(const std::string& name, const void* bytes, size_t count) {
    // The late answer to a fetch that was given up must neither revive that one nor complete a new one
    // that still waits for its names.
    if (fetchState == FetchIdle || fetchState == FetchFailed) return;
    // With a count of 0 the pointer is not touched, and the name still gets an entry.
    dataMap[name] = count > 0 ? std::string(static_cast<const char*>(bytes), count) : std::string();
    // An empty list here does not mean that the last game has come: the names may still be on
    // their way. The value is kept and the state left alone.
    if (pendingNames.empty()) return;

    const auto pending = std::ranges::find(pendingNames, name);
    if (pending != pendingNames.end()) pendingNames.erase(pending);
    if (pendingNames.empty()) {
        fetchState = Fetched;
    } else {
        // Exactly one request follows each answer, which keeps the chain going.
        RequestSavedGame(pendingNames.front());
    }
}

void CloudStoreManager::OnFetchStoredNamesFailed() {
    fetchState = FetchFailed;
    pendingNames.clear();
}

void CloudStoreManager::OnFetchStoredDataFailed() {
    fetchState = FetchFailed;
    pendingNames.clear();
    // Dropping the part that was loaded makes all reads give their fallback, not a mix of old
    // values and fallbacks. With the names gone too, the next fetch starts by asking for the list.
    dataMap.clear();
}
