#pragma once

#include <vector>

#include "app/scenes/GameLayer.h"

/// The cross-promotion screen: it covers the window and advertises one of our other games, each time the
/// next of a shuffled order that survives restarts. The hub's `ShowQMHAd` and `HideQMHAd` drive it.
/// A game that switches it on must ship its pictures: "ad_close.png", the store's badge and each title's
/// card.
class QMHAdLayer : public GameLayer {
public:
    static constexpr int kNoGame = -1;

    bool init() override;
    /// Where the store carries none of our games, it shows no picture, and can still be closed.
    void OnShow() override;
    void update(float dt) override;
    /// Takes every touch while the layer is shown.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int currentGameId = kNoGame;
    float touchGuardTimer = 0;      ///< Seconds until touches count, so that one meant for the game does not.
    std::vector<int> candidateIds;  ///< The games of this store, without the running one.
    std::vector<int> displayOrder;
    int nextIndex = 0;
    engine::Sprite* picture = nullptr;
    engine::Sprite* closeButton = nullptr;
    engine::Sprite* badge = nullptr;

private:
    void AddPicture();
    /// False when the stored order does not fit the candidates.
    bool LoadOrder();
    void ShuffleOrder();
    void SaveOrder() const;
    int TakeNextGame();
    void LayOut();
};
