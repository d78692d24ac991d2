#include "assets/sprites/Ninja.h"

#include <cmath>
#include <numbers>

#include "tools/assets/Artwork.h"

namespace assets {
namespace {

// Every platform height depends on this size. The soles rest 16 above the frame's bottom.
constexpr int kWidth = 96;
constexpr int kHeight = 120;
constexpr int kIdleFrames = 3;
constexpr int kWalkFrames = 9;
constexpr double kAnkleOnGround = 96;

struct Point {
    double x = 0;
    double y = 0;
};

/// An arm or a leg, by where it ends.
struct Limb {
    Point end;
    double bend = 0;  ///< How far the knee or elbow stands out; positive is forwards when it hangs.
    double turn = 0;  ///< Of the hand or foot.
};

/// Angles are clockwise degrees. Legs are in the frame's pixels; arms are relative to the hip and
/// lean with the torso.
struct Pose {
    Point hip;
    double lean = 0;
    double headTilt = 0;
    double wind = 0;     ///< How far the ribbons are lifted from hanging.
    double flutter = 0;  ///< From -1 to 1.
    Limb nearLeg, farLeg, nearArm, farArm;
    const char* face = "face-ready";
    const char* farHand = "hand-with-kunai";
};

std::string Part(std::string_view id, Point at, double turn) {
    return Markup("<use href='#ninja-{}' transform='translate({} {}) rotate({})'/>", id, at.x, at.y, turn);
}

std::string Group(Point at, double turn, std::string_view content) {
    return Markup("<g transform='translate({} {}) rotate({})'>{}</g>", at.x, at.y, turn, content);
}

std::string DrawLimb(Point root, const Limb& limb, std::string_view style, std::string_view endPart) {
    const double dx = limb.end.x - root.x, dy = limb.end.y - root.y;
    const double out = limb.bend / std::hypot(dx, dy);
    const std::string path =
        Markup("M{} {}q{} {} {} {}", root.x, root.y, dx / 2 + dy * out, dy / 2 - dx * out, dx, dy);
    return Markup("<g class='{}'><path class='limb-outline' d='{}'/><path class='limb' d='{}'/></g>", style,
                  path, path) +
           Part(endPart, limb.end, limb.turn);
}

std::string DrawHead(const Pose& pose) {
    constexpr Point kNeck = {0, -23}, kKnot = {-23, -27};
    const std::string ribbons = Part("ribbon", kKnot, pose.wind - 22 - 9 * pose.flutter) +
                                Part("ribbon", kKnot, pose.wind + 12 + 12 * pose.flutter);
    return Group(kNeck, pose.headTilt, ribbons + Use("ninja-head") + Part(pose.face, {}, 0));
}

std::string DrawPose(const Pose& pose) {
    constexpr Point kNearShoulder = {-9, -16}, kFarShoulder = {8, -16}, kSashKnot = {-11, -3};
    constexpr double kHalfHips = 5;
    const Point hip = pose.hip;
    const auto leaning = [&](const std::string& content) { return Group(hip, pose.lean, content); };
    return leaning(Part("sash-end", kSashKnot, 30 + pose.wind / 2 + 10 * pose.flutter) +
                   DrawLimb(kFarShoulder, pose.farArm, "arm far", "hand")) +
           DrawLimb({hip.x + kHalfHips, hip.y}, pose.farLeg, "leg far", "foot") +
           DrawLimb({hip.x - kHalfHips, hip.y}, pose.nearLeg, "leg", "foot") +
           leaning(Use("ninja-torso") + DrawHead(pose) +
                   Part(pose.farHand, pose.farArm.end, pose.farArm.turn) +
                   DrawLimb(kNearShoulder, pose.nearArm, "arm", "hand"));
}

/// A fighter's bounce on the spot; `dip` runs from 0 to 1.
Pose Idle(double dip) {
    return {.hip = {48, 83 + 2 * dip},
            .lean = 1,
            .headTilt = dip - 1,
            .wind = 32 + 4 * dip,
            .flutter = 0.5 - dip,
            .nearLeg = {{38, kAnkleOnGround}, -2 - dip},
            .farLeg = {{57, kAnkleOnGround}, 3 + 2 * dip},
            .nearArm = {{-16, -4 - dip}, -6},
            .farArm = {{22, -9 - dip}, -5, 34}};
}

/// A leg swung from -1 (pushing off behind) to 1 (reaching ahead).
Limb Stride(double swing) {
    const double lift = swing * swing * (swing < 0 ? 9 : 4);
    return {{46 + 18 * swing, kAnkleOnGround - lift}, 4, swing * (swing < 0 ? -65 : -35)};
}

/// `phase` runs from 0 to 1 over one step. The game plays the frames backwards for the other step, so
/// this is a bounding run, which looks the same both ways: airborne at full stride, low in between.
Pose Walk(double phase) {
    const double swing = std::cos(std::numbers::pi * phase);
    const double flight = swing * swing;
    return {.hip = {46, 85 - 4 * flight},
            .lean = 11,
            .headTilt = -5 - 3 * flight,
            .wind = 72,
            .flutter = std::cos(3 * std::numbers::pi * phase),
            .nearLeg = Stride(swing),
            .farLeg = Stride(-swing),
            .nearArm = {{-11 - 12 * swing, -4 - 5 * flight}, -6},
            .farArm = {{20 + 3 * swing, -11 - 3 * swing}, -5, 30 - 8 * swing}};
}

constexpr Pose kVictory = {.hip = {48, 83},
                           .lean = -3,
                           .headTilt = -3,
                           .wind = 26,
                           .flutter = 0.6,
                           .nearLeg = {{41, kAnkleOnGround}, -1},
                           .farLeg = {{65, 91}, 7, -25},
                           .nearArm = {{-13, -4}, -14},
                           .farArm = {{32, -32}, -9, 14},
                           .face = "face-happy"};

constexpr Pose kKnockedDown = {.hip = {48, 93},
                               .lean = -9,
                               .headTilt = 12,
                               .wind = 16,
                               .flutter = 1,
                               .nearLeg = {{61, 96}, 0, -72},
                               .farLeg = {{74, 94}, 2, -80},
                               .nearArm = {{-21, 1}, -3},
                               .farArm = {{24, -11}, -4},
                               .face = "face-dazed",
                               .farHand = "hand"};

}  // namespace

std::vector<Sprite> NinjaSprites() {
    std::vector<Sprite> sprites;
    const auto add = [&](const std::string& name, const Pose& pose) {
        sprites.push_back({"ninja_" + name, kWidth, kHeight, DrawPose(pose)});
    };
    for (int i = 0; i < kIdleFrames; ++i) add(Markup("idle{}", i + 1), Idle(i / (kIdleFrames - 1.0)));
    for (int i = 0; i < kWalkFrames; ++i) add(Markup("move{}", i + 1), Walk(i / (kWalkFrames - 1.0)));
    add("pose", kVictory);
    add("failed", kKnockedDown);
    return sprites;
}

}  // namespace assets
