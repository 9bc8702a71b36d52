#include "engine/audio/Mp3.h"

#include <array>
#include <cstddef>

namespace engine::audio {
namespace {

constexpr std::size_t kTagHeaderSize = 10;
constexpr std::size_t kFrameHeaderSize = 4;

// Indexed by the header's fields; 0 marks a value that is not allowed.
constexpr std::array<unsigned, 16> kKilobitsVersion1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array<unsigned, 16> kKilobitsVersion2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr std::array<unsigned, 4> kHertzVersion1{44100, 48000, 32000};
constexpr std::array<unsigned, 4> kHertzDivisorOfVersion{4, 0, 2, 1};

unsigned byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

std::size_t leadingTagSize(std::string_view bytes) {
    if (bytes.size() < kTagHeaderSize || !bytes.starts_with("ID3")) return 0;
    std::size_t size = 0;  // the header ends in four bytes of seven bits each
    for (std::size_t i = kTagHeaderSize - 4; i < kTagHeaderSize; ++i) size = size << 7 | (byteAt(bytes, i) & 0x7F);
    return kTagHeaderSize + size;
}

// The size of the frame that the bytes begin with, or 0 if they begin with none.
std::size_t frameSize(std::string_view bytes) {
    if (bytes.size() < kFrameHeaderSize) return 0;
    const bool isLayer3 = byteAt(bytes, 0) == 0xFF && (byteAt(bytes, 1) & 0xE6) == 0xE2;
    const unsigned divisor = kHertzDivisorOfVersion[byteAt(bytes, 1) >> 3 & 3];
    const bool isVersion1 = divisor == 1;
    const unsigned kilobits = (isVersion1 ? kKilobitsVersion1 : kKilobitsVersion2)[byteAt(bytes, 2) >> 4];
    const unsigned hertz = kHertzVersion1[byteAt(bytes, 2) >> 2 & 3];
    if (!isLayer3 || divisor == 0 || kilobits == 0 || hertz == 0) return 0;

    const unsigned samples = isVersion1 ? 1152 : 576;
    const unsigned padding = byteAt(bytes, 2) >> 1 & 1;
    return samples / 8 * kilobits * 1000 / (hertz / divisor) + padding;
}

}  // namespace

bool isWholeMp3(std::string_view bytes) {
    const std::size_t firstFrame = leadingTagSize(bytes);
    std::size_t end = firstFrame;
    while (end < bytes.size()) {
        const std::size_t size = frameSize(bytes.substr(end));
        if (size == 0) break;  // what follows the last frame is a trailing tag
        end += size;
    }
    return end > firstFrame && end <= bytes.size();
}

}  // namespace engine::audio
