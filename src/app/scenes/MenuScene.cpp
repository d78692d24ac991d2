/*
 * Opens and closes menus on four levels, each of which remembers the id of its open menu. Opening
 * one hides the level's old menu, stores the new id and shows the new menu. The current normal
 * menu hears about overlays, and the first overlay about those on the second level. Ids are looked
 * up at each call, so one without a layer is passed over.
 */
#include "app/scenes/MenuScene.h"

void MenuScene::AddMenuLayer(MenuLayer* layer, int id, bool overlay) {
    AddHiddenLayer(layer, overlay ? MenuLevelOverlayL1 : MenuLevelNormal, id);
}

void MenuScene::OnSceneRun(int menuId) {
    ShowMenu(menuId == kNoMenu ? defaultMenuId : menuId);
    CommonScene::OnSceneRun();
}

void MenuScene::OnHide() {
    for (int* levelSlot : {&currentMenuId, &overlayL1Id, &overlayL2Id, &topMostId}) Close(*levelSlot);
    CommonScene::OnHide();
}

void MenuScene::Replace(int& levelSlot, int id) const {
    Tell(levelSlot, &MenuLayer::OnHide);
    // OnHide still finds the old id in the slot, and OnShow finds the new one.
    levelSlot = id;
    Tell(id, &MenuLayer::OnShow);
}

void MenuScene::ShowMenu(int id) {
    const MenuLayer* menu = GetMenuLayer(id);
    if (!menu) return;
    switch (menu->getZOrder()) {
        case MenuLevelNormal: Replace(currentMenuId, id); break;
        case MenuLevelOverlayL1: ShowOverlayMenu(id, overlayL1Id); break;
        case MenuLevelOverlayL2:
            ShowOverlayMenu(id, overlayL2Id);
            Tell(overlayL1Id, &MenuLayer::OnOverlayMenuHigherZOrderShow, id);
            break;
        case MenuLevelTopMost: Replace(topMostId, id); break;
    }
}

void MenuScene::ShowOverlayMenu(int id, int& levelSlot) {
    if (id == kNoMenu) return Close(levelSlot);
    const int oldId = levelSlot;
    if (oldId != kNoMenu) {
        Tell(oldId, &MenuLayer::OnHide);
        Tell(oldId, &MenuLayer::OnOverlayMenuHideAndShowOther, oldId);
        Tell(currentMenuId, &MenuLayer::OnOverlayMenuHideAndShowOther, oldId);
    }
    levelSlot = id;
    Tell(id, &MenuLayer::OnShow);
    // A swap was announced above, so only an overlay on an empty level is reported as shown.
    if (oldId == kNoMenu) Tell(currentMenuId, &MenuLayer::OnOverlayMenuShow, id);
}

void MenuScene::HideOverlayL1Menu(bool silent) {
    const int id = overlayL1Id;
    if (id == kNoMenu) return;
    Close(overlayL1Id);
    if (!silent) Tell(currentMenuId, &MenuLayer::OnOverlayMenuHide, id);
}

void MenuScene::HideOverlayL2Menu(bool silent) {
    const int id = overlayL2Id;
    if (id == kNoMenu) return;
    Tell(id, &MenuLayer::OnHide);
    Tell(overlayL1Id, &MenuLayer::OnOverlayMenuHigherZOrderHide, id);
    // Cleared late, so the level still counts as occupied during both calls above.
    overlayL2Id = kNoMenu;
    if (!silent) Tell(currentMenuId, &MenuLayer::OnOverlayMenuHide, id);
}

void MenuScene::HideAllOverlayMenus(bool silent) {
    // The first level closes first, so its menu gets no notice of the second one closing.
    HideOverlayL1Menu(silent);
    HideOverlayL2Menu(silent);
}
