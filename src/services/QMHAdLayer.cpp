/*
 * Shows a picture that promotes another game from the current store, with a close button and the
 * store's badge. Init builds the sprites and settles a shuffled order of games, which is kept in
 * the user store so that the rotation continues from run to run. Each OnShow takes the next game,
 * sets its picture and then lays out the button and badge around it. A touch closes the layer or
 * opens the store for the game shown.
 */
#include "services/QMHAdLayer.h"

#include <algorithm>
#include <cstdlib>

#include "app/AppConfig.h"
#include "app/Deployment.h"
#include "app/GameManagerBase.h"
#include "engine/core/Text.h"
#include "engine/storage/UserStore.h"

using namespace engine;

namespace {

enum EZOrder { ZBackdrop, ZPicture, ZBadge, ZCloseButton };

// Out of 255, so about 70 percent.
constexpr uint8_t kBackdropOpacity = 178;
constexpr float kPictureScale = 0.8f;
/// How far the picture moves away from a banner.
constexpr float kBannerClearance = 60;
/// From the picture's edges, as a fraction of the close button's size.
constexpr float kBadgeInset = 0.1f;
constexpr float kTouchGuardSeconds = 1;

// Orders already saved on devices are found under these names; with other names, the rotation
// would start afresh.
constexpr const char* kCountKey = "QMHAdCount";
constexpr const char* kNextKey = "QMHAdNext";

std::string ItemKey(int index) {
    return format("QMHAdListItem%i", index);
}

struct Storefront {
    const char* badgeFile = "";
    std::vector<int> promotedIds;
};

// An unlisted store gets a badge but no games, so TakeNextGame yields kNoGame there.
Storefront StorefrontOf(int store) {
    switch (store) {
        case AndroidPlatformGooglePlay: return {"googleplay.png", {7, 8, 9, 10, 11, 12, 13, 14, 15, 17}};
        case AndroidPlatformAmazon: return {"amazonappstore.png", {7, 8, 9, 10, 11, 12, 13, 14, 17}};
        case AndroidPlatformSamsung: return {"samsungapps.png", {7, 8, 10, 11, 12, 13, 14, 17}};
        case AndroidPlatformOpera: return {"operamobilestore.png", {9, 12, 13, 17}};
        default: return {"qmhad_playnow.png", {}};
    }
}

}  // namespace

bool QMHAdLayer::init() {
    if (!GameLayer::init()) return false;
    setContentSize(WindowSize());
    const Storefront storefront = StorefrontOf(Hub().GetAndroidPlatform());

    addChild(CreateWindowShade(kBackdropOpacity), ZBackdrop);
    AddPicture();
    closeButton = Sprite::create("ad_close.png");
    addChild(closeButton, ZCloseButton);
    badge = Sprite::create(storefront.badgeFile);
    addChild(badge, ZBadge);

    candidateIds = storefront.promotedIds;
    // A game does not promote itself: on Google Play, game 9 leaves nine of the ten. This must
    // precede LoadOrder, which checks the saved order against these candidates.
    std::erase(candidateIds, AppConfig::Get().getGameID());
    if (!LoadOrder()) {
        // Also clears what a failed LoadOrder has already put in the order.
        ShuffleOrder();
        SaveOrder();
    }
    return true;
}

void QMHAdLayer::AddPicture() {
    const AppConfig& config = AppConfig::Get();
    Vec2 centre = WindowCentre();
    if (config.getEnableBannerAds())
        centre.y += config.getBannerAdOnBottom() ? kBannerClearance : -kBannerClearance;
    // Has no texture until OnShow picks the game, so nothing can be laid out around it yet.
    picture = Sprite::create();
    picture->setScale(kPictureScale);
    picture->setPosition(centre);
    addChild(picture, ZPicture);
}

bool QMHAdLayer::LoadOrder() {
    const int count = userStore().getInt(kCountKey, 0);
    // A saved order of nine no longer fits once the list has grown to ten, and is then shuffled
    // anew.
    if (count == 0 || count != std::ssize(candidateIds)) return false;
    nextIndex = userStore().getInt(kNextKey, 0);
    for (int index = 0; index < count; ++index)
        displayOrder.push_back(userStore().getInt(ItemKey(index), index));
    // Catches a list whose games changed while their number stayed the same. The saved index is
    // not checked here; TakeNextGame does that.
    return std::ranges::all_of(displayOrder,
                               [this](int id) { return std::ranges::count(candidateIds, id) > 0; });
}

void QMHAdLayer::ShuffleOrder() {
    displayOrder.clear();
    for (std::vector<int> left = candidateIds; !left.empty();) {
        // Draws from what is left, so each game comes up once per round: if 8 is drawn from 7, 8,
        // 9, the next draw is between 7 and 9. The loop's condition keeps the divisor above 0.
        const auto picked = left.begin() + std::rand() % std::ssize(left);
        displayOrder.push_back(*picked);
        left.erase(picked);
    }
    nextIndex = 0;
}

void QMHAdLayer::SaveOrder() const {
    const int count = static_cast<int>(displayOrder.size());
    userStore().setInt(kNextKey, nextIndex);
    userStore().setInt(kCountKey, count);
    // Entries of a longer, earlier order may remain beyond the count, but LoadOrder reads no
    // further than the count.
    for (int index = 0; index < count; ++index) userStore().setInt(ItemKey(index), displayOrder[index]);
    userStore().flush();
}

void QMHAdLayer::OnShow() {
    GameLayer::OnShow();
    registerTouchEventListener();
    scheduleUpdate();
    touchGuardTimer = kTouchGuardSeconds;

    currentGameId = TakeNextGame();
    // Without a matching title, the picture keeps the texture it had.
    if (const deployment::Title* title = deployment::FindTitle(currentGameId)) {
        picture->setTexture(format("ad_%s.pvr", title->word));
    }
    // Comes after the texture is set, because the positions depend on the picture's size.
    LayOut();
}

int QMHAdLayer::TakeNextGame() {
    const int count = static_cast<int>(displayOrder.size());
    if (count == 0) return kNoGame;
    // A single game needs no rotation, so the index is neither used nor saved.
    if (count == 1) return displayOrder.front();
    // The index comes from the user store and may be out of range; it then starts again at 0. With
    // three games, index 2 is followed by 0.
    const int index = nextIndex >= 0 && nextIndex < count ? nextIndex : 0;
    nextIndex = (index + 1) % count;
    userStore().setInt(kNextKey, nextIndex);
    return displayOrder[index];
}

void QMHAdLayer::LayOut() {
    const Vec2 centre = picture->getPosition();
    const float right = centre.x + GetSpriteHalfWidth(picture);
    const float halfHeight = GetSpriteHalfHeight(picture);
    const Size button = closeButton->getContentSize();
    closeButton->setPosition({right, centre.y + halfHeight});
    // The badge sits inside the lower right corner. With the right edge at 400, a button 50 wide
    // and a badge 80 wide, its centre is at 400 - 5 - 40 = 355.
    badge->setPosition({right - kBadgeInset * button.width - GetSpriteHalfWidth(badge),
                        centre.y - halfHeight + kBadgeInset * button.height + GetSpriteHalfHeight(badge)});
}

void QMHAdLayer::update(float dt) {
    touchGuardTimer -= dt;
}

bool QMHAdLayer::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible()) return false;
    // For the first second a touch is taken but has no effect, so a tap meant for the previous
    // screen opens nothing.
    if (touchGuardTimer > 0) return true;
    // The button is centred on the picture's corner and overlaps it, so it has to be tested first;
    // otherwise a tap on the shared part would open the store.
    if (Hub().IsPointInSprite(touch->location, closeButton, true, false)) {
        Hub().HideQMHAd();
    } else if (Hub().IsPointInSprite(touch->location, picture, true, false)) {
        Hub().OpenAppStore(currentGameId, false);
    }
    // A touch beside both sprites is claimed as well.
    return true;
}
