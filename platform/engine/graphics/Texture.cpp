/*
 * Loads pictures and holds them as OpenGL textures, with one cache entry to a file name. A single
 * file goes from readPicture to a task on the unpackers, and the result waits in a future until
 * settle hands it to take, which uploads it. Pictures loaded together are unpacked at once instead
 * and copied onto one page, whose texture they share. GL calls are made on the calling thread,
 * which needs a current context; the tasks work only on pixels of their own. Callers give uvs of
 * the whole picture, and onPage turns them into uvs of what the device holds.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/base/Worker.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr unsigned kMostUnpackers = 4;

// Holds one reference to each texture, which releaseUnused counts on. Textures of no size, made
// for files that failed, are kept too, so that such a file is not read again on the next load.
std::map<std::string, Ref<Texture>, std::less<>> cache;

// With fewer threads, or none, a scene only takes longer to open: without any, the game's own thread unpacks.
Worker& startUnpackers() {
    // hardware_concurrency gives 0 when it cannot tell, which becomes 1 here; 8 gives 4.
    const int wanted = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostUnpackers));
    static Worker theOnes(wanted);
    if (theOnes.threads() < wanted) {
        log::warn("Pictures are unpacked on %d threads in place of %d: %s", theOnes.threads(), wanted,
                  theOnes.shortfall().c_str());
    }
    return theOnes;
}

Worker& unpackers() {
    static Worker& theOnes = startUnpackers();
    return theOnes;
}

// Nothing, when the file is missing or is not a whole picture.
std::optional<PackedPng> readPicture(std::string_view file) {
    const std::optional<std::string> bytes = files::read(file);
    if (!bytes) return std::nullopt;
    std::string reason;
    std::optional<PackedPng> png = PackedPng::read(*bytes, reason);
    if (!png) reportMissing(file, reason);
    return png;
}

// For a single drawn pixel at column 5 and row 3, left and right become 5 and 6, top and bottom 3
// and 4, and the box starts at 4, 2 with sides of 3. It may reach a pixel beyond the picture. A
// wholly clear picture gives an empty box.
Rect drawnBoxOf(const Bitmap& bitmap) {
    const auto isDrawn = [](Color pixel) { return pixel.a != 0; };
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::span<const Color> row = bitmap.row(y);
        const auto first = std::find_if(row.begin(), row.end(), isDrawn);
        if (first == row.end()) continue;
        left = std::min<int>(left, first - row.begin());
        right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), isDrawn));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0) return {};
    constexpr float kSpread = 1;  // of smoothing
    return {left - kSpread, top - kSpread, right - left + 2 * kSpread, bottom - top + 2 * kSpread};
}

bool isAllOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](Color pixel) { return pixel.a == 255; });
}

// The device is handed only the drawn box, when that spares a fair share of the picture. The box's edge is clear, so
// that smoothing past it finds what it would have found in the whole.
Bitmap keptPart(Bitmap whole, const Rect& drawnBox, Vec2& place) {
    constexpr float kWorthKeepingPart = 0.8f;  // of the whole's area
    const int left = std::max(0, static_cast<int>(drawnBox.x)), top = std::max(0, static_cast<int>(drawnBox.y));
    const int right = std::min(whole.width, static_cast<int>(drawnBox.right()));
    const int bottom = std::min(whole.height, static_cast<int>(drawnBox.top()));
    const auto area = [](int width, int height) { return static_cast<float>(width) * static_cast<float>(height); };
    // In a picture of 100 by 100, a box of 50 by 40 covers 2000 of 10000 pixels and is cut out;
    // one of 90 by 90 covers 8100, so the whole is kept and `place` is left alone. An empty box
    // also keeps the whole.
    if (right <= left || area(right - left, bottom - top) >= kWorthKeepingPart * area(whole.width, whole.height)) {
        return whole;
    }
    Bitmap part(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) {
        std::ranges::copy(whole.row(y).subspan(left, part.width), part.row(y - top).begin());
    }
    place = {static_cast<float>(-left), static_cast<float>(-top)};
    return part;
}

}  // namespace

Ref<Texture> Texture::load(std::string_view file) {
    if (const auto cached = cache.find(file); cached != cache.end()) return cached->second;
    // Pixels that have arrived go to the device now, so that few wait in memory.
    for (const auto& entry : cache) entry.second->settleIfArrived();
    std::optional<PackedPng> png = readPicture(file);
    return cache[std::string(file)] =
               png ? make<Texture>(std::move(*png), std::string(file)) : make<Texture>(Bitmap(), std::string(file));
}

void Texture::loadTogether(const std::vector<std::string_view>& files) {
    // Each keeps a copy of its edge pixels around it, so that smoothing at its edge finds what it would alone.
    constexpr int kBorder = 1;
    std::vector<std::pair<std::string_view, Bitmap>> pictures;
    int width = 0, height = 0;
    for (const std::string_view file : files) {
        const std::optional<std::string> bytes = files::read(file);
        std::string reason;
        std::optional<Bitmap> bitmap = bytes ? Bitmap::fromPng(*bytes, reason) : std::nullopt;
        if (!bitmap) {
            if (bytes) reportMissing(file, reason);
            cache[std::string(file)] = make<Texture>(Bitmap(), std::string(file));
            continue;
        }
        width += bitmap->width + 2 * kBorder;
        height = std::max(height, bitmap->height + 2 * kBorder);
        pictures.emplace_back(file, std::move(*bitmap));
    }
    // Too wide a row is given up before these pictures are cached, so each is later loaded by
    // itself.
    if (pictures.empty() || width > Bitmap::kLargestSide) return;

    Bitmap page(width, height);
    std::vector<Vec2> places;
    // Pictures 10 and 20 wide start at 1 and 13, on a page 34 wide.
    for (int left = kBorder; const auto& [file, bitmap] : pictures) {
        for (int y = -kBorder; y < bitmap.height + kBorder; ++y) {
            for (int x = -kBorder; x < bitmap.width + kBorder; ++x) {
                page.at(left + x, kBorder + y) =
                    bitmap.at(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
            }
        }
        places.push_back({static_cast<float>(left), static_cast<float>(kBorder)});
        left += bitmap.width + 2 * kBorder;
    }
    const auto shared = make<Texture>(page);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [file, bitmap] = pictures[i];
        cache[std::string(file)] = make<Texture>(shared, places[i], bitmap, std::string(file));
    }
}

// Pictures that share a page stay together while any of them is used.
void Texture::releaseUnused() {
    // One reference is the cache's own. A texture that shares no page is its own page(), so the
    // same test serves both kinds.
    const auto isUsed = [](const auto& entry) { return entry.second->referenceCount() > 1; };
    std::set<const Texture*> pagesInUse;
    for (const auto& entry : cache) {
        if (isUsed(entry)) pagesInUse.insert(&entry.second->page());
    }
    std::erase_if(cache,
                  [&](const auto& entry) { return !isUsed(entry) && !pagesInUse.contains(&entry.second->page()); });
}

Texture::Texture(const Bitmap& bitmap, std::string name)
    : name_(std::move(name)),
      size_{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)},
      kept_(size_),
      drawnBox_(drawnBoxOf(bitmap)),
      isOpaque_(isAllOpaque(bitmap)) {
    upload(bitmap.width, bitmap.height, bitmap.pixels.data());
}

Texture::Texture(PackedPng png, std::string name)
    : name_(std::move(name)), size_{static_cast<float>(png.width()), static_cast<float>(png.height())}, kept_(size_) {
    // A std::packaged_task cannot be copied, so the posted lambda holds it by a shared pointer.
    // The task owns the packed picture and does not use `this`, so the texture may be destroyed
    // before the task has run.
    auto unpacking = std::make_shared<std::packaged_task<Pixels()>>([png = std::move(png)] {
        Pixels pixels;
        Bitmap whole = png.unpack(pixels.reason).value_or(Bitmap());
        // Both facts are taken from the whole picture, before keptPart is given it to cut.
        pixels.drawnBox = drawnBoxOf(whole);
        pixels.isOpaque = isAllOpaque(whole);
        pixels.bitmap = keptPart(std::move(whole), pixels.drawnBox, pixels.place);
        return pixels;
    });
    unpacking_ = unpacking->get_future();
    unpackers().post([unpacking] { (*unpacking)(); });
}

Texture::Texture(Ref<Texture> page, Vec2 place, const Bitmap& bitmap, std::string name)
    : name_(std::move(name)),
      size_{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)},
      page_(std::move(page)),
      place_(place),
      drawnBox_(drawnBoxOf(bitmap)),
      isOpaque_(isAllOpaque(bitmap)) {}

// What will be drawn is not known, so the whole area counts as drawn and isOpaque_ stays false.
// Null pixels make upload reserve storage without filling it.
Texture::Texture(int width, int height)
    : size_{static_cast<float>(width), static_cast<float>(height)},
      kept_(size_),
      drawnBox_{0, 0, static_cast<float>(width), static_cast<float>(height)} {
    upload(width, height, nullptr);
}

Texture::~Texture() {
    if (id_ != 0) glDeleteTextures(1, &id_);
}

void Texture::settleIfArrived() const {
    if (unpacking_.valid() && unpacking_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) settle();
}

// Runs once, because get() has already emptied the future. That also keeps upload from coming back
// here, since bind asks for id(), which calls settle.
void Texture::take(const Pixels& pixels) const {
    if (!pixels.reason.empty()) reportMissing(name_, pixels.reason);
    drawnBox_ = pixels.drawnBox;
    // Without pixels, kept_ stays equal to size_, so onPage returns uvs unchanged and does not
    // divide by 0.
    if (!pixels.bitmap.pixels.empty()) {
        place_ = pixels.place;
        kept_ = {static_cast<float>(pixels.bitmap.width), static_cast<float>(pixels.bitmap.height)};
    }
    isOpaque_ = pixels.isOpaque;
    upload(pixels.bitmap.width, pixels.bitmap.height, pixels.bitmap.pixels.data());
}

void Texture::upload(int width, int height, const Color* pixels) const {
    if (width <= 0 || height <= 0) return;
    glGenTextures(1, &id_);
    // Sets filters that need no mipmaps. OpenGL ES 2.0 requires that, and the clamping below, for
    // textures whose sides are not powers of two.
    bind(Sampling::Smooth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Settles first, because place_ and kept_ are final only once the pixels have arrived. If 50 by 40
// pixels are kept of a picture of 100 by 100, from column 30 and row 20, place_ is -30, -20, and
// the uv 0.5, 0.5 becomes 20 / 50 = 0.4 and 30 / 40 = 0.75.
Vec2 Texture::onPage(Vec2 uv) const {
    settle();
    if (!page_ && kept_ == size_) return uv;
    const Size whole = page_ ? page_->size() : kept_;
    return {(place_.x + uv.x * size_.width) / whole.width, (place_.y + uv.y * size_.height) / whole.height};
}

void Texture::bind(Sampling sampling) const {
    // The filter belongs to the texture object, which may be a page shared with other pictures, so
    // it is set again on each bind.
    const GLint filter = isAliased_ || sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace engine
