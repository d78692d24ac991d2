#pragma once

#include <string>

#include "util/Shared.h"

/// Where the framework reports what an analytics service would want to know. This platform has none.
class GameAnalyticsManager : public Shared<GameAnalyticsManager> {
public:
    using Text = const std::string&;

    void OnVideoAdEvent(Text /*provider*/) const {}
    void OnInterstitialAdEvent(Text /*provider*/) const {}
    void OnBannerAdEvent(Text /*provider*/) const {}
    void OnBusinessEvent(Text, int, Text, Text, Text) const {}
    void OnEarnVirtualCurrency(Text, int, Text, Text) const {}
    void OnSpendVirtualCurrency(Text, int, Text, Text) const {}
};
