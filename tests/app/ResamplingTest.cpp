/*
 * Pins down the bicubic resizing with pictures small enough to work out by hand. SampleBicubic
 * takes coordinates from 0 to 1 and returns a colour with red in the lowest byte, while
 * ResizeImage spreads such samples from edge to edge and returns four bytes a pixel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "app/GameManagerBase.h"
#include "engine/render/Image.h"

namespace {

using engine::Image;
using testing::ElementsAre;
using Hub = GameManagerBase;

engine::RefPtr<Image> Picture(int width, int height, std::vector<uint8_t> bytes) {
    return engine::makeRef<Image>(width, height, Image::Format::Rgb, std::move(bytes), false);
}

/// Red grows to the right and green downwards.
engine::RefPtr<Image> Corners() {
    return Picture(2, 2, {0, 0, 7, 200, 0, 7, 0, 100, 7, 200, 100, 7});
}

TEST(Resampling, SamplesFollowTheCurveAndOvershootIsClamped) {
    const auto edge = Picture(4, 1, {0, 255, 80, 0, 255, 80, 255, 0, 160, 255, 0, 160});
    // A coordinate u lies at u * 4 - 0.5 in pixels, so 0.4375 gives 1.25. At 0.25 blue dips from
    // 80 to 75, while red and green would leave the range and are clamped.
    const std::pair<float, int> cases[] = {
        {0.375f, 0x50FF00},   // On the second pixel.
        {0.4375f, 0x60CB33},  // A quarter of the way to the third.
        {0.25f, 0x4BFF00},    // The curve dips before the edge and overshoots after it.
        {0.75f, 0xA500FF},   {1e30f, 0xA000FF},
    };
    for (const auto& [u, color] : cases) EXPECT_EQ(Hub::SampleBicubic(edge, u, 0.5f), color) << u;
}

TEST(Resampling, TheResultIsOpaqueAndRunsFromEdgeToEdge) {
    const auto resized = Hub::ResizeImage(Corners(), 5, 3);
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->getWidth(), 5);
    EXPECT_EQ(resized->getHeight(), 3);
    EXPECT_FALSE(resized->isPremultiplied());
    const auto pixelAt = [&](int x, int y) {
        const uint8_t* pixel = Hub::GetPixelClamped(resized, x, y);
        // Parentheses copy the four bytes; braces would make a vector of two pointers.
        return std::vector(pixel, pixel + 4);
    };
    EXPECT_THAT(pixelAt(1, 1), ElementsAre(0, 50, 7, 255));
    EXPECT_THAT(pixelAt(3, 1), ElementsAre(200, 50, 7, 255));
    // The last column lies at 1 * 2 - 0.5 = 1.5, where the curve overshoots 200 to 212.5, cut to
    // 212.
    EXPECT_THAT(pixelAt(4, 2), ElementsAre(212, 106, 7, 255));
}

TEST(Resampling, TheFirstColumnAndRowSampleTheEdgePixels) {
    const auto row = Picture(2, 1, {0, 0, 0, 255, 255, 255});
    EXPECT_THAT(Hub::ResizeImage(row, 2, 2)->getPixels(),
                ElementsAre(0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255));
    EXPECT_EQ(Hub::SampleBicubic(Corners(), 0, 0), 0x070000);
}

TEST(Resampling, ASideOfOneSamplesTheMiddle) {
    // Steps of 1 / (side - 1) would divide by zero here.
    EXPECT_THAT(Hub::ResizeImage(Corners(), 1, 1)->getPixels(), ElementsAre(100, 50, 7, 255));
}

TEST(Resampling, ImpossibleRequestsGiveNull) {
    EXPECT_FALSE(Hub::ResizeImage(Corners(), 0, 2));
    EXPECT_FALSE(Hub::ResizeImage(Corners(), 2, -1));
    EXPECT_FALSE(Hub::ResizeImage(Corners(), INT_MAX, INT_MAX));
    EXPECT_FALSE(Hub::ResizeImage(nullptr, 2, 2));
    // A result has an alpha channel, which makes it a source that is refused.
    const auto withAlpha = Hub::ResizeImage(Corners(), 2, 2);
    EXPECT_FALSE(Hub::ResizeImage(withAlpha, 2, 2));
}

}  // namespace
