#pragma once

#include <filesystem>
#include <span>

namespace assets {

/// Samples a second, of all audio. Samples run from -1 to 1.
inline constexpr int kSampleRate = 44100;

/// Writes a 16-bit mono WAV file, or prints why it could not.
bool WriteWav(const std::filesystem::path& path, std::span<const float> samples);

/// Writes a stereo MP3 file that a gapless decoder loops without a seam, or prints why it could not.
/// The channels are equally long, and at least a second.
bool WriteLoopingMp3(const std::filesystem::path& path, std::span<const float> left,
                     std::span<const float> right);

}  // namespace assets
