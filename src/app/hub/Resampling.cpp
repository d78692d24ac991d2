/*
 * Resizes an RGB image into an opaque RGBA one by bicubic interpolation. ResizeImage maps each
 * target pixel to a position between 0 and 1 in the source, and SampleBicubic blends the 4 x 4
 * pixels around it with CubicHermite. The colour travels back packed into one int.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/GameManagerBase.h"
#include "engine/render/Image.h"

using engine::Image;

namespace {

constexpr int kColorChannels = 3;
constexpr int kChannelBits = 8;
constexpr uint8_t kFullChannel = 255;

/// Where a sample falls along one side of the source.
struct SamplePlace {
    int pixel = 0;
    float fraction = 0;  ///< Of the way to the next pixel.
};

SamplePlace PlaceSample(float position, int side) {
    // Two pixels beyond a border every neighbour is the border pixel, so going further changes nothing.
    const float place = std::fmin(std::fmax(position * side - 0.5f, -3.0f), side + 1.0f);
    // Pixel centres lie at halves, hence the 0.5 above: position 0.5 on a side of 4 gives 1.5,
    // which is pixel 1 with fraction 0.5.
    const float pixel = std::floor(place);
    return {static_cast<int>(pixel), place - pixel};
}

/// The first and the last pixel lie on the edges of the source; a single one lies in its middle.
float SamplePosition(int pixel, int side) {
    // A side of one pixel would divide by zero.
    return side == 1 ? 0.5f : static_cast<float>(pixel) / static_cast<float>(side - 1);
}

}  // namespace

float GameManagerBase::CubicHermite(float before, float from, float to, float after, float t) {
    // The curve meets from at t = 0 and to at t = 1; the outer values only shape its slope. It can
    // overshoot: 0, 255, 255, 0 give about 287 in the middle.
    const float cubic = -before / 2 + 3 * from / 2 - 3 * to / 2 + after / 2;
    const float square = before - 5 * from / 2 + 2 * to - after / 2;
    const float linear = -before / 2 + to / 2;
    return cubic * t * t * t + square * t * t + linear * t + from;
}

const uint8_t* GameManagerBase::GetPixelClamped(const Image* image, int x, int y) {
    // Places outside the image repeat its border. The image must not be empty, or the upper limit
    // would lie below the lower one.
    const size_t column = std::clamp(x, 0, image->getWidth() - 1),
                 row = std::clamp(y, 0, image->getHeight() - 1);
    return &image->getPixels()[(row * image->getWidth() + column) * static_cast<size_t>(image->getFormat())];
}

int GameManagerBase::SampleBicubic(const Image* image, float u, float v) {
    const SamplePlace x = PlaceSample(u, image->getWidth()), y = PlaceSample(v, image->getHeight());
    const auto interpolate = [](SamplePlace place, auto valueAt) {
        const auto [pixel, fraction] = place;
        return CubicHermite(valueAt(pixel - 1), valueAt(pixel), valueAt(pixel + 1), valueAt(pixel + 2),
                            fraction);
    };
    int packed = 0;
    for (int channel = 0; channel < kColorChannels; ++channel) {
        // Four rows are blended along x first, then their results along y.
        const float value = interpolate(y, [&](int row) {
            return interpolate(x, [&](int column) { return GetPixelClamped(image, column, row)[channel]; });
        });
        // Without the clamp an overshoot would spill into the bits of the next channel.
        packed |= static_cast<int>(std::clamp<float>(value, 0, kFullChannel)) << (channel * kChannelBits);
    }
    return packed;
}

engine::RefPtr<Image> GameManagerBase::ResizeImage(const Image* image, int width, int height) {
    constexpr int kPixelBytes = static_cast<int>(Image::Format::Rgba);
    if (!image || image->getFormat() != Image::Format::Rgb || image->getPixels().empty()) return nullptr;
    // Dividing tests that width * height * 4 fits an int without overflowing itself: at height
    // 30000 the widest image allowed is 17895.
    if (width < 1 || height < 1 || width > INT_MAX / kPixelBytes / height) return nullptr;

    std::vector<uint8_t> pixels;
    pixels.reserve(width * height * kPixelBytes);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int packed =
                SampleBicubic(image, SamplePosition(column, width), SamplePosition(row, height));
            for (int channel = 0; channel < kColorChannels; ++channel) {
                // The cast keeps the low eight bits, which undoes the packing of SampleBicubic.
                pixels.push_back(static_cast<uint8_t>(packed >> (channel * kChannelBits)));
            }
            pixels.push_back(kFullChannel);
        }
    }
    return engine::makeRef<Image>(width, height, Image::Format::Rgba, std::move(pixels), false);
}
