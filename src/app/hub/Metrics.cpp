/*
 * Answers what device the game runs on and how large its screen and design are. Frame sizes are
 * turned with AsLandscape, so that one set of formulas serves both orientations, and design sizes
 * are turned back at the end. The design has a fixed short side and follows the frame's aspect,
 * except on iOS in native mode, where it is the frame itself. Desktop portrait windows get their
 * own rules, as they can be wider than the design.
 */
#include <algorithm>

#include "app/GameApplication.h"
#include "app/GameManagerBase.h"
#include "app/scenes/CommonScene.h"
#include "engine/core/Platform.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// The sides of the two design screens, in pixels.
constexpr float kShortSide = 768, kLongSide = 1024;
constexpr float kDoubleShortSide = 1536, kDoubleLongSide = 2048;

constexpr float kLowestTabletAspect = 0.6f;
constexpr Size kNotchPhones[] = {{2436, 1125}, {2688, 1242}, {1792, 828}};

bool IsTarget(TargetPlatform target) {
    return platform().target == target;
}

bool IsIos() {
    return IsTarget(TargetPlatform::IPhone) || IsTarget(TargetPlatform::IPad);
}

Size Frame() {
    return Director::getFrameSize();
}

/// The short side of the native design, on the platforms that have one.
float NativeSide() {
    return GameManagerBase::IsDesktopOS() ? kDoubleShortSide : kShortSide;
}

}  // namespace

// Goes by the orientation of the game and does not compare the sides. Turning twice gives the size
// back, so it serves in both directions.
Size GameManagerBase::AsLandscape(Size size) const {
    return IsLandscape() ? size : Size{size.height, size.width};
}

void GameManagerBase::DetectDevice() {
    const auto [longSide, shortSide] = AsLandscape(Frame());
    if (IsTarget(TargetPlatform::IPad)) {
        retinaDevice = shortSide == kDoubleShortSide || shortSide == kDoubleLongSide;
    } else if (IsTarget(TargetPlatform::IPhone)) {
        tallPhone = longSide == 1136;
        // The flags can overlap: a frame of 2688 x 1242 sets plusPhone, retinaDevice and
        // notchPhone together.
        plusPhone = shortSide >= 1242;
        retinaDevice = shortSide == 640 || plusPhone;
        // Frame() is not turned here, so both orientations of each size are compared.
        notchPhone = std::ranges::any_of(kNotchPhones, [](Size phone) {
            return Frame() == phone || Frame() == Size{phone.height, phone.width};
        });
    }
}

void GameManagerBase::DetectContentScale() {
    const Size singleScreen = IsTarget(TargetPlatform::IPad) ? Size{kLongSide, kShortSide} : Size{480, 320};
    // The single size is written as landscape and has to be turned to match the frame's height. A
    // phone in portrait counts as double above 480, in landscape above 320.
    const bool isDouble =
        IsIos() && (IsLandscape() || IsPortrait()) && Frame().height > AsLandscape(singleScreen).height;
    contentScale = isDouble ? 2 : 1;
}

bool GameManagerBase::IsDesktopOS() {
    // Relies on the order of TargetPlatform: a platform listed before Android counts as desktop.
    return platform().target < TargetPlatform::Android;
}

bool GameManagerBase::IsTablet() const {
    if (!IsTarget(TargetPlatform::Android)) return IsTarget(TargetPlatform::IPad);
    const Size frame = AsLandscape(Frame());
    // The ratio is short side to long side. 1280 x 800 gives 0.625 and is a tablet, 1920 x 1080
    // gives 0.5625 and is not.
    return frame.height / frame.width >= kLowestTabletAspect;
}

bool GameManagerBase::IsDeviceSD() const {
    return IsTouchOS() && AsLandscape(Frame()).height <= kShortSide;
}

float GameManagerBase::GetSafeAreaDeltaDist(int side) {
    // The result is the width of the strip between the window's edge and the safe area. In a
    // window 1000 wide with a safe area from 44 to 956, left and right both give 44.
    const Rect safe = director().getSafeArea();
    const Size window = director().getWindowSize();
    switch (side) {
        case SideLeft: return safe.minX();
        case SideRight: return window.width - safe.maxX();
        case SideTop: return window.height - safe.maxY();
        default: return safe.minY();
    }
}

// The larger of both sides, so a layout that uses it on either side stays centred.
float GameManagerBase::GetSafeAreaDeltaDistLeftAndRight() {
    return std::max(GetSafeAreaDeltaDist(SideLeft), GetSafeAreaDeltaDist(SideRight));
}

float GameManagerBase::GetSafeAreaDeltaDistTopAndBottom() {
    return std::max(GetSafeAreaDeltaDist(SideTop), GetSafeAreaDeltaDist(SideBottom));
}

bool GameManagerBase::IsDesktopPortraitWindow() const {
    const GameApplication* app = GameApplication::sharedGameApplication();
    return IsPortrait() && IsDesktopOS() && app && app->desktopMode;
}

float GameManagerBase::GetNativeDesignSize() const {
    const bool isDouble = IsDesktopOS() || (IsTarget(TargetPlatform::IPhone) && plusPhone) ||
                          (IsTarget(TargetPlatform::IPad) && retinaDevice);
    return isDouble ? kDoubleShortSide : kShortSide;
}

float GameManagerBase::DeprecatedGetSizeScaleFactor() const {
    switch (designMode) {
        case DesignModeIPad: return DeprecatedGetSizeScaleFactorIPad();
        case DesignModeIPadNative: return DeprecatedGetSizeScaleFactorIPadNative();
        default: return DeprecatedGetSizeScaleFactorNative();
    }
}

float GameManagerBase::DeprecatedGetSizeScaleFactorIPad() const {
    // The design's long side fills the height here: a frame 768 high gives 0.75. AsLandscape would
    // take the frame's width instead, which includes the margins beside the game.
    if (IsDesktopPortraitWindow()) return Frame().height / kLongSide;
    return AsLandscape(Frame()).height / kShortSide;
}

float GameManagerBase::DeprecatedGetSizeScaleFactorIPadNative() const {
    if (IsDesktopPortraitWindow()) return Frame().height / kDoubleLongSide;
    return AsLandscape(Frame()).height / GetNativeDesignSize();
}

float GameManagerBase::DeprecatedGetSizeScaleFactorNative() const {
    // On iOS the native design equals the frame, so nothing is scaled.
    return IsIos() ? 1 : AsLandscape(Frame()).height / NativeSide();
}

// A landscape frame of 1920 x 1080 in DesignModeIPad has the aspect 1.78 and gives about 1365 x
// 768. Modes other than the two iPad ones count as native.
Size GameManagerBase::GetDesignSize(int mode) const {
    const bool isNative = mode != DesignModeIPad && mode != DesignModeIPadNative;
    if (isNative && IsIos()) return Frame();
    const float shortSide = isNative                 ? NativeSide()
                            : mode == DesignModeIPad ? kShortSide
                                                     : GetNativeDesignSize();
    const Size frame = AsLandscape(Frame());
    // A desktop portrait window may have any shape, so the design keeps a fixed aspect there,
    // which gives 768 x 1024 in DesignModeIPad.
    const float aspect = !isNative && IsDesktopPortraitWindow() ? kFourThirds : frame.width / frame.height;
    return AsLandscape({aspect * shortSide, shortSide});
}

Size GameManagerBase::GetLandscapeDesignSize() const {
    return AsLandscape({DeprecatedGetDesignScreenWidth(), DeprecatedGetDesignScreenHeight()});
}

float GameManagerBase::DeprecatedGetUserInterfaceStartX() const {
    const Size design = GetLandscapeDesignSize();
    // The interface takes a 4:3 area in the middle. In a design of 1365 x 768 that is 1024 wide
    // and starts at about 171.
    return (design.width - design.height * kFourThirds) * 0.5f;
}

float GameManagerBase::DeprecatedGetUserInterfaceEndX() const {
    return GetLandscapeDesignSize().width - DeprecatedGetUserInterfaceStartX();
}

float GameManagerBase::GetDesktopPortraitScreenDeltaPosition() const {
    // The game takes three quarters of the frame's height as its width and is centred. A frame of
    // 1600 x 1200 leaves (1600 - 900) / 2 = 350 on each side.
    return IsDesktopPortraitWindow() ? (Frame().width - 0.75f * Frame().height) * 0.5f : 0;
}

bool GameManagerBase::IsAlphanumericKeyCode(KeyCode key) {
    // Capital and small letters are separate ranges of KeyCode, and each range must stay
    // contiguous.
    return (key >= KeyCode::Digit0 && key <= KeyCode::Digit9) ||
           (key >= KeyCode::CapitalA && key <= KeyCode::CapitalZ) || (key >= KeyCode::A && key <= KeyCode::Z);
}

void GameManagerBase::EnableLayerDrawScissor(bool on) const {
    TellBothScenes(&CommonScene::EnableLayerDrawScissor, on);
}
