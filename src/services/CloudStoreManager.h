#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "util/Shared.h"

/// Typed values that follow the player from device to device.
///
/// On the Amazon store the Java shell keeps them. On Google Play each is one saved game of the play-services
/// plug-in: a write goes out at once, but reads see only what the last `FetchStoredData` brought.
/// On any other store, writes are ignored and reads give their fallback.
class CloudStoreManager : public Shared<CloudStoreManager> {
public:
    enum EFetchState { FetchIdle, Fetching = 2, Fetched, FetchFailed };
    using Key = const std::string&;

    bool IsAvailable() const;
    bool IsSignedIn() const;
    void SignIn() const;
    /// Has the shell synchronise; on Google Play, drops the fetched values and ends a running fetch.
    void Flush();

    void SetBoolForKey(Key key, bool value);
    void SetIntegerForKey(Key key, int value);
    void SetFloatForKey(Key key, float value);
    void SetDoubleForKey(Key key, double value);
    void SetStringForKey(Key key, const std::string& value);

    /// A saved game does not tell its type. One that is too short for the type gives the fallback.
    bool GetBoolForKey(Key key, bool fallback = false) const;
    int GetIntegerForKey(Key key, int fallback = 0) const;
    float GetFloatForKey(Key key, float fallback = 0) const;
    double GetDoubleForKey(Key key, double fallback = 0) const;
    std::string GetStringForKey(Key key, const std::string& fallback = "") const;

    /// Loads all saved games, one after the other. Only Google Play needs this; elsewhere the data always
    /// counts as fetched.
    void FetchStoredData();
    bool IsFetchingStoredData() const { return fetchState == Fetching; }
    bool IsStoredDataFetched() const;
    bool IsStoredDataFetchFailed() const;
    /// Drops the fetched values. A running fetch loads them again.
    void ClearGPSDataMap();

    // The play-services plug-in's results. A game that uses the store forwards them from its listener.
    void OnGPSConnected() const;
    void OnGPSLoadDataNames(const std::vector<std::string>& names);
    void OnGPSLoadData(const std::string& name, const void* bytes, size_t count);
    void OnFetchStoredNamesFailed();
    void OnFetchStoredDataFailed();

    std::map<std::string, std::string> dataMap;  ///< The bytes of each fetched saved game.
    std::vector<std::string> pendingNames;       ///< The saved games that are still to be loaded.
    EFetchState fetchState = FetchIdle;

private:
    template <class T>
    void Write(const char* shellMethod, Key key, const T& value);
    template <class T>
    T Read(const char* shellMethod, Key key, const T& fallback) const;
    void AddPendingName(const std::string& name);
};
