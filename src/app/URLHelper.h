#pragma once

#include "util/Shared.h"

/// Opens our pages on the web and in the store that this installation came from.
/// Each operation tells whether the system took the link.
class URLHelper : public Shared<URLHelper> {
public:
    bool OpenURL(const char* url) const;
    /// `appId` is what the store knows the app by. Fails while the store is unknown.
    bool OpenAppStoreURL(const char* appId) const;
    /// The list of all our apps; our home page while the store is unknown.
    bool OpenDeveloperAppStoreURL() const;
    bool OpenHomePageURL() const;
    bool OpenTwitterURL() const;
    bool OpenFacebookURL() const;
};
