#include "tools/assets/AudioFiles.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tools/assets/Jobs.h"

namespace assets {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr int kMp3Kilobits = 160;
constexpr int kMp3Quality = 5;        // 0 is best and slowest, 9 worst.
constexpr size_t kFlushBytes = 7200;  // The most that LAME holds back.

/// An encoder smears the edges of its input, which would tick at the seam. So it is given this many samples
/// of the loop's other end on each side, and the decoder is told to drop them.
constexpr int kLoopMargin = 1152;

std::string LittleEndian(size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string RiffChunk(const char* id, const std::string& body) {
    return id + LittleEndian(body.size(), 4) + body;
}

/// Empty on failure. The first frame is the tag that tells a decoder how many samples to drop at each end.
Bytes EncodeMp3(std::span<const float> left, std::span<const float> right) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    if (!lame) return {};
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, kMp3Kilobits);
    lame_set_quality(lame, kMp3Quality);
    if (lame_init_params(lame) < 0) return {};

    Bytes mp3(left.size() + 2 * kFlushBytes);
    const int room = static_cast<int>(mp3.size());
    const int body = lame_encode_buffer_ieee_float(lame, left.data(), right.data(),
                                                   static_cast<int>(left.size()), mp3.data(), room);
    if (body < 0) return {};
    const int rest = lame_encode_flush(lame, mp3.data() + body, room - body);
    if (rest < 0) return {};
    mp3.resize(body + rest);
    if (lame_get_lametag_frame(lame, mp3.data(), mp3.size()) == 0) return {};
    return mp3;
}

std::vector<float> WithLoopMargins(std::span<const float> loop) {
    std::vector<float> samples(loop.end() - kLoopMargin, loop.end());
    samples.insert(samples.end(), loop.begin(), loop.end());
    samples.insert(samples.end(), loop.begin(), loop.begin() + kLoopMargin);
    return samples;
}

unsigned Crc16(std::span<const unsigned char> bytes) {
    constexpr unsigned kPolynomial = 0xA001;
    unsigned crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
    }
    return crc;
}

/// Adds the margins to the tag's two 12-bit counts of samples to drop. LAME has no call for this.
void HideLoopMargins(Bytes& mp3) {
    constexpr size_t kCountsAt = 177, kChecksumAt = 190;  // In the tag of a stereo MPEG-1 file.
    unsigned counts = mp3[kCountsAt] << 16 | mp3[kCountsAt + 1] << 8 | mp3[kCountsAt + 2];
    counts += kLoopMargin << 12 | kLoopMargin;
    for (int i = 0; i < 3; ++i) mp3[kCountsAt + i] = counts >> (16 - 8 * i);
    const unsigned checksum = Crc16(std::span(mp3).first(kChecksumAt));
    mp3[kChecksumAt] = checksum >> 8;
    mp3[kChecksumAt + 1] = checksum;
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, std::span<const float> samples) {
    constexpr int kPcm = 1, kChannels = 1, kSampleBytes = 2;
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) +
                               LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kSampleBytes, 4) +
                               LittleEndian(kSampleBytes, 2) + LittleEndian(8 * kSampleBytes, 2);
    std::string data;
    for (const float sample : samples) {
        data += LittleEndian(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), kSampleBytes);
    }
    return WriteFile(path, RiffChunk("RIFF", "WAVE" + RiffChunk("fmt ", format) + RiffChunk("data", data)));
}

bool WriteLoopingMp3(const std::filesystem::path& path, std::span<const float> left,
                     std::span<const float> right) {
    Bytes mp3 = EncodeMp3(WithLoopMargins(left), WithLoopMargins(right));
    if (mp3.empty()) {
        std::fprintf(stderr, "Cannot encode %s\n", path.c_str());
        return false;
    }
    HideLoopMargins(mp3);
    return WriteFile(path, std::string(mp3.begin(), mp3.end()));
}

}  // namespace assets
