// A picture on the graphics device. Those loaded by name are cached until no scene uses them.
// A file's size is known at once; its pixels are unpacked on other threads, beside the rest of a scene's files, and
// reach the device when they have arrived and another file is loaded, or when they are first asked for. A file whose
// pixels turn out damaged is logged then, and keeps its size but shows nothing. Where a file's picture is mostly clear
// margin, the device keeps only its drawn box.
#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

class Texture : public Counted {
public:
    enum class Sampling { Smooth, Nearest };

    // A file that is missing or damaged is reported, and gives a texture of no size.
    static Ref<Texture> load(std::string_view file);
    // Puts small pictures side by side on one texture, so that sprites showing any of them are drawn together. Each is
    // then loaded by its name as before.
    static void loadTogether(const std::vector<std::string_view>& files);
    static void releaseUnused();

    explicit Texture(const Bitmap& bitmap, std::string name = {});
    Texture(PackedPng png, std::string name);
    Texture(Ref<Texture> page, Vec2 place, const Bitmap& bitmap, std::string name);
    Texture(int width, int height);  // to be drawn into
    ~Texture() override;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    bool isOpaque() const {
        settle();
        return isOpaque_;
    }
    // Outside this box, in pixels from the first row, nothing shows, even when the picture is smoothed.
    const Rect& drawnBox() const {
        settle();
        return drawnBox_;
    }
    unsigned id() const {
        if (page_) return page_->id();
        settle();
        return id_;
    }

    // Always samples the nearest pixel in place of a blend of four.
    void setAliased() { isAliased_ = true; }

    // For the renderer. A picture loaded together with others shares their page, and one that is kept in part is its
    // own page; its uvs are found on it.
    const Texture& page() const { return page_ ? *page_ : *this; }
    Vec2 onPage(Vec2 uv) const;
    bool isAliased() const { return isAliased_; }
    void bind(Sampling sampling) const;

private:
    struct Pixels {
        Bitmap bitmap;  // of the part that is kept
        Vec2 place;     // of the picture's first pixel on that part
        Rect drawnBox;
        bool isOpaque = false;
        std::string reason;  // why there are none
    };

    void settle() const {
        if (unpacking_.valid()) take(unpacking_.get());
    }
    void settleIfArrived() const;
    void take(const Pixels& pixels) const;
    void upload(int width, int height, const Color* pixels) const;

    std::string name_;
    Size size_;
    bool isAliased_ = false;
    Ref<Texture> page_;  // when it has none of its own
    // For a picture kept in part, as for the rest below, filled in when the pixels arrive.
    mutable Vec2 place_;  // of its first pixel on the page
    mutable Size kept_;   // what the device holds, when it is its own page
    mutable std::future<Pixels> unpacking_;
    mutable Rect drawnBox_;
    mutable bool isOpaque_ = false;
    mutable unsigned id_ = 0;
};

}  // namespace engine
