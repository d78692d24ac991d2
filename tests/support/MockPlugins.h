#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "engine/plugins/Plugins.h"

class MockPlayServices : public engine::PlayServices {
public:
    MOCK_METHOD(bool, isSignedIn, (), (override));
    MOCK_METHOD(void, signIn, (), (override));
    MOCK_METHOD(void, submitScore, (const std::string&, int64_t), (override));
    MOCK_METHOD(void, unlockAchievement, (const std::string&), (override));
    MOCK_METHOD(void, incrementAchievement, (const std::string&, double), (override));
    MOCK_METHOD(void, showLeaderboard, (const std::string&), (override));
    MOCK_METHOD(void, showAllLeaderboards, (), (override));
    MOCK_METHOD(void, showAchievements, (), (override));
};

class MockStoreReview : public engine::StoreReview {
public:
    MOCK_METHOD(void, noteSignificantEvent, (bool), (override));
};

/// Puts a mock in a plug-in's place, which owns it from then on. Any call that is not expected fails.
template <class Mock, class Plugin>
Mock& Install(std::unique_ptr<Plugin>& place) {
    place = std::make_unique<testing::StrictMock<Mock>>();
    return static_cast<Mock&>(*place);
}
