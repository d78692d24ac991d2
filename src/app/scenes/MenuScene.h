#pragma once

#include "app/GameManagerBase.h"
#include "app/scenes/CommonScene.h"
#include "app/scenes/MenuLayer.h"

/// Hosts the menu screens by id, on four levels of which each has at most one menu open.
/// A menu's id is its tag, and its `EMenuLevel` its z-order.
class MenuScene : public CommonScene {
public:
    /// The layers are added hidden. `overlay` chooses the first overlay level instead of the normal one.
    void AddMenuLayer(MenuLayer* layer, int id, bool overlay);
    void AddOverlayL1MenuLayer(MenuLayer* layer, int id) { AddHiddenLayer(layer, MenuLevelOverlayL1, id); }
    void AddOverlayL2MenuLayer(MenuLayer* layer, int id) { AddHiddenLayer(layer, MenuLevelOverlayL2, id); }
    void AddTopMostMenuLayer(MenuLayer* layer, int id) { AddHiddenLayer(layer, MenuLevelTopMost, id); }
    /// Null when there is no such menu.
    MenuLayer* GetMenuLayer(int id) const { return dynamic_cast<MenuLayer*>(getChildByTag(id)); }

    using CommonScene::OnSceneRun;
    /// Opens a menu, or the default one for `kNoMenu`.
    virtual void OnSceneRun(int menuId);
    /// Closes all four levels.
    void OnHide() override;

    /// Opens a menu in place of the one that is open on its level. An unknown id does nothing.
    virtual void ShowMenu(int id);
    /// `levelSlot` is `overlayL1Id` or `overlayL2Id`. `kNoMenu` closes that level without telling anyone.
    void ShowOverlayMenu(int id, int& levelSlot);
    /// With `silent`, the current menu is not told.
    virtual void HideOverlayMenu(bool silent) { HideOverlayL1Menu(silent); }
    virtual void HideOverlayL1Menu(bool silent);
    virtual void HideOverlayL2Menu(bool silent);
    virtual void HideAllOverlayMenus(bool silent);
    virtual void HideTopMostMenu() { Close(topMostId); }

    /// With `kNoMenu`, these ask whether any menu is open there.
    bool IsOverlayMenuVisible(int id) const {
        return IsOverlayL1MenuVisible(id) || IsOverlayL2MenuVisible(id);
    }
    bool IsOverlayL1MenuVisible(int id) const { return Holds(overlayL1Id, id); }
    bool IsOverlayL2MenuVisible(int id) const { return Holds(overlayL2Id, id); }
    bool IsTopMostMenuVisible(int id) const { return Holds(topMostId, id); }
    MenuLayer* GetVisibleOverlayMenu() const { return GetVisibleOverlayL1Menu(); }
    MenuLayer* GetVisibleOverlayL1Menu() const { return GetMenuLayer(overlayL1Id); }
    MenuLayer* GetVisibleOverlayL2Menu() const { return GetMenuLayer(overlayL2Id); }
    MenuLayer* GetVisibleTopMostMenu() const { return GetMenuLayer(topMostId); }

    void OnFullscreenStateChanged(bool /*fullscreen*/) override { TellResolution<MenuLayer>(); }
    void OnCloseQMHAd() override { Tell(currentMenuId, &MenuLayer::OnCloseQMHAd); }

    int currentMenuId = kNoMenu;
    int overlayL1Id = kNoMenu;
    int overlayL2Id = kNoMenu;
    int topMostId = kNoMenu;

private:
    static bool Holds(int levelSlot, int id) {
        return id == kNoMenu ? levelSlot != kNoMenu : levelSlot == id;
    }

    /// Calls an operation of a menu, if there is one with this id.
    template <class Owner, class... Args>
    void Tell(int id, void (Owner::*operation)(Args...), Args... args) const {
        if (Owner* menu = GetMenuLayer(id)) (menu->*operation)(args...);
    }

    void Close(int& levelSlot) const { Replace(levelSlot, kNoMenu); }
    void Replace(int& levelSlot, int id) const;
};
