#pragma once

#include <string>

#include "util/Shared.h"

/// Notifications that the device shows at a later time. This platform has none: it accepts every request
/// and does nothing, so a caller that cares asks `IsAvailable` first.
class LocalPushNotificationManager : public Shared<LocalPushNotificationManager> {
public:
    bool IsAvailable() const { return false; }
    bool ScheduleNotification(const char* /*name*/, const std::string& /*message*/, int /*delaySeconds*/,
                              const char* /*sound*/) const {
        return true;
    }
    void CancelNotification(const char* /*name*/) const {}
    void CancelAllNotifications() const {}
    void HandleNotification(const char* /*name*/) const {}
};
