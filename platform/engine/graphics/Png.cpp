// Bitmap's PNG files. Unpacking pictures is most of what it takes to open a scene, so only the container is read
// here, and the data go to a decompressor several times faster than that of the general picture libraries.
#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include "engine/graphics/Bitmap.h"

namespace engine {
namespace {

using Byte = std::uint8_t;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
// How the header ends: 8 bits a channel, the kind of colour, the usual packing and filters, and no interlacing.
constexpr std::string_view kRgbLayout{"\x08\x02\0\0\0", 5};
constexpr std::string_view kRgbaLayout{"\x08\x06\0\0\0", 5};
constexpr size_t kWord = 4;  // the bytes of a number, and of a chunk's name
constexpr int kCompression = 6;
// Each code of the packed data is at least two bits, and gives at most 258 bytes.
constexpr size_t kMostUnpackedPerPackedByte = 258 * 4;

// A row is stored as its difference from a prediction; its first byte says which.
enum Filter : Byte { kNone, kLeft, kAbove, kAverage, kNearest };

// The highest byte comes first: 00 00 01 02 gives 258.
size_t numberAt(std::string_view bytes) {
    size_t number = 0;
    for (const char byte : bytes.substr(0, kWord)) number = number << 8 | static_cast<Byte>(byte);
    return number;
}

std::string bytesOf(size_t number) {
    const auto byte = [number](int shift) { return static_cast<char>(number >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

size_t checksum(std::string_view bytes) {
    return libdeflate_crc32(0, bytes.data(), bytes.size());
}

// The length counts the data alone, while the checksum covers the name as well.
std::string chunk(const char* name, const std::string& data) {
    const std::string body = name + data;
    return bytesOf(data.size()) + body + bytesOf(checksum(body));
}

// With no place given for the actual size, libdeflate accepts only data that fill the bytes
// exactly, so too few rows fail just as too many do.
bool inflate(std::string_view packed, std::span<Byte> bytes) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> unpacker(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return unpacker && libdeflate_zlib_decompress(unpacker.get(), packed.data(), packed.size(), bytes.data(),
                                                  bytes.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

std::string pack(std::span<const Byte> bytes) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> packer(
        libdeflate_alloc_compressor(kCompression), libdeflate_free_compressor);
    if (!packer) return {};
    // The bound is the most the packed data can take; the string is then cut to what was written.
    std::string packed(libdeflate_zlib_compress_bound(packer.get(), bytes.size()), '\0');
    packed.resize(libdeflate_zlib_compress(packer.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

// The format's Paeth prediction: the neighbour closest to left + above - corner. For 10, 20 and 12
// the guess is 18, the misses are 8, 2 and 6, and 20 wins. std::min keeps the first of equals,
// which gives the order left, above, corner that PNG demands.
int nearestNeighbour(int left, int above, int corner) {
    const auto miss = [guess = left + above - corner](int neighbour) { return std::abs(guess - neighbour); };
    return std::min({left, above, corner}, [&](int a, int b) { return miss(a) < miss(b); });
}

// Turns stored differences back into bytes, in place. The row above must already be restored.
// False means an unknown filter.
bool unfilter(Byte filter, std::span<Byte> row, const Byte* above, size_t channels) {
    const auto add = [row](auto prediction) {
        // Goes from left to right, since a pixel's left neighbour must be restored before it is
        // read. Sums wrap at 256, as the format wants: 250 + 10 gives 4.
        for (size_t i = 0; i < row.size(); ++i) row[i] += prediction(i);
        return true;
    };
    const auto leftOf = [channels](const Byte* bytes, size_t i) { return i < channels ? 0 : bytes[i - channels]; };
    switch (filter) {
        case kNone: return true;
        case kLeft: return add([=](size_t i) { return leftOf(row.data(), i); });
        case kAbove: return add([=](size_t i) { return above[i]; });
        // The sum is taken in ints, so 200 and 100 average to 150 instead of wrapping first.
        case kAverage: return add([=](size_t i) { return (leftOf(row.data(), i) + above[i]) / 2; });
        case kNearest:
            return add([=](size_t i) { return nearestNeighbour(leftOf(row.data(), i), above[i], leftOf(above, i)); });
        default: return false;
    }
}

// Four channels have the layout of Color and are copied whole, then premultiplied. Three leave the
// alpha at its default of 255 and need no multiplying.
void takePixels(const Byte* bytes, size_t channels, std::span<Color> pixels) {
    if (channels == sizeof(Color)) {
        std::memcpy(static_cast<void*>(pixels.data()), bytes, pixels.size_bytes());
        premultiply(pixels);
    } else {
        for (size_t x = 0; x < pixels.size(); ++x) pixels[x] = {bytes[3 * x], bytes[3 * x + 1], bytes[3 * x + 2]};
    }
}

// PNG stores colours that are not premultiplied, so this divides the alpha out again. 100 at alpha
// 128 gives (25500 + 64) / 128 = 199; what was 200 before premultiplying can thus come back one
// lower.
Color straight(Color color) {
    if (color.a == 0 || color.a == 255) return color;
    const auto divide = [&](int channel) {
        return static_cast<Byte>(std::min(255, (channel * 255 + color.a / 2) / color.a));
    };
    return {divide(color.r), divide(color.g), divide(color.b), color.a};
}

// Every row is predicted by the one above, which is the quickest filter to undo.
std::vector<Byte> filteredRows(const Bitmap& bitmap) {
    std::vector<Byte> rows;
    rows.reserve(bitmap.pixels.size() * sizeof(Color) + bitmap.height);
    // Holds the straight colours of the row above. It starts as zeros, so the first row is stored
    // unchanged.
    std::vector<Color> lastRow(bitmap.width, kTransparent);
    for (int y = 0; y < bitmap.height; ++y) {
        rows.push_back(kAbove);
        for (int x = 0; x < bitmap.width; ++x) {
            const Color pixel = straight(bitmap.at(x, y)), above = std::exchange(lastRow[x], pixel);
            for (const int change : {pixel.r - above.r, pixel.g - above.g, pixel.b - above.b, pixel.a - above.a}) {
                // A change of -3 is stored as 253, and the wrapping sum in unfilter undoes it.
                rows.push_back(static_cast<Byte>(change));
            }
        }
    }
    return rows;
}

}  // namespace

// Walks the chunks and stops at IEND, at a wrong checksum or at a length that runs past the end.
// Only IEND makes the file whole; size and layout are judged after that.
std::optional<PackedPng> PackedPng::read(std::string_view file, std::string& reason) {
    const auto isSane = [](size_t side) { return side > 0 && side <= Bitmap::kLargestSide; };
    PackedPng png;
    bool isWhole = false;
    file = file.starts_with(kSignature) ? file.substr(kSignature.size()) : std::string_view();
    // Besides its data a chunk has three words: length, name and checksum. The size is tested
    // first, or the subtraction would wrap below zero. With 30 bytes left, a chunk can hold at
    // most 18 of data.
    while (!isWhole && file.size() >= 3 * kWord && numberAt(file) <= file.size() - 3 * kWord) {
        const std::string_view body = file.substr(kWord, kWord + numberAt(file));
        file.remove_prefix(kWord + body.size());
        if (numberAt(file) != checksum(body)) break;
        file.remove_prefix(kWord);

        if (body.starts_with("IHDR")) png.readHeader(body.substr(kWord));
        // The packed rows may be split over several chunks, which joined make one stream.
        if (body.starts_with("IDAT")) png.packedRows_ += body.substr(kWord);
        isWhole = body.starts_with("IEND");
    }
    if (!isWhole) {
        reason = "is not a whole PNG picture";
    } else if (png.channels_ == 0 || !isSane(png.width_) || !isSane(png.height_)) {
        reason = "is not a plain RGB or RGBA picture of a usable size";
    } else if (png.storedSize() > png.packedRows_.size() * kMostUnpackedPerPackedByte) {
        // Refused before readRows sets aside memory for the pixels: 1000 packed bytes allow for at
        // most 1,032,000 stored ones.
        reason = "claims more pixels than it holds";
    } else {
        return png;
    }
    return std::nullopt;
}

void PackedPng::readHeader(std::string_view header) {
    if (header.size() < 2 * kWord) return;
    width_ = numberAt(header);
    height_ = numberAt(header.substr(kWord));
    const std::string_view layout = header.substr(2 * kWord);
    // Any other layout gives 0 channels, by which read knows to refuse the picture.
    channels_ = layout == kRgbaLayout ? 4 : layout == kRgbLayout ? 3 : 0;
}

std::optional<Bitmap> PackedPng::unpack(std::string& reason) const {
    std::optional<Bitmap> bitmap = readRows();
    if (!bitmap) reason = "has damaged pixels";
    return bitmap;
}

// Each row begins with the byte that names its filter.
size_t PackedPng::storedSize() const {
    return height_ * (1 + width_ * channels_);
}

// The rows are unpacked into the far end of the bitmap's own memory, where the finished pixels never catch up with
// them.
std::optional<Bitmap> PackedPng::readRows() const {
    Bitmap bitmap;
    const size_t rowSize = width_ * channels_, storedSize = this->storedSize();
    bitmap.width = static_cast<int>(width_);
    bitmap.height = static_cast<int>(height_);
    // The spare pixel gives each row four bytes, of which its filter needs one: 10 by 2 in RGBA
    // stores 82 bytes and has room for 88.
    const size_t room = (width_ + 1) * height_;  // a column more, for the filters
    bitmap.pixels.resize(room);
    std::span<Byte> stored(reinterpret_cast<Byte*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(Color));
    stored = stored.last(storedSize);
    if (!inflate(packedRows_, stored)) return std::nullopt;

    // Both start as zeros, which is what the format assumes above the first row.
    std::vector<Byte> row(rowSize), above(rowSize);
    for (int y = 0; y < bitmap.height; ++y, stored = stored.subspan(1 + rowSize)) {
        // Copied out first, since the finished pixels may be written over the place where this
        // same row was stored.
        std::ranges::copy(stored.subspan(1, rowSize), row.begin());
        if (!unfilter(stored.front(), row, above.data(), channels_)) return std::nullopt;
        takePixels(row.data(), channels_, bitmap.row(y));
        std::swap(row, above);
    }
    // Cuts off the spare room; the finished rows already lie close together from the start.
    bitmap.pixels.resize(width_ * height_);
    return bitmap;
}

std::optional<Bitmap> Bitmap::fromPng(std::string_view bytes, std::string& reason) {
    const std::optional<PackedPng> png = PackedPng::read(bytes, reason);
    return png ? png->unpack(reason) : std::nullopt;
}

std::string Bitmap::toPng() const {
    const std::string packedRows = pack(filteredRows(*this));
    // An empty bitmap, or a compressor that could not be made, gives an empty string.
    if (pixels.empty() || packedRows.empty()) return {};
    return std::string(kSignature) + chunk("IHDR", bytesOf(width) + bytesOf(height) + std::string(kRgbaLayout)) +
           chunk("IDAT", packedRows) + chunk("IEND", "");
}

}  // namespace engine
