// A picture on the graphics device. Those loaded by name are cached until no scene uses them.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

class Texture : public Counted {
public:
    enum class Sampling { Smooth, Nearest };

    // A file that is missing or damaged is reported, and gives a texture of no size.
    static Ref<Texture> load(std::string_view file);
    static void releaseUnused();

    explicit Texture(const Bitmap& bitmap, std::string name = {});
    Texture(int width, int height);  // to be drawn into
    ~Texture() override;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    bool isOpaque() const { return isOpaque_; }
    // Outside this box, in pixels from the first row, nothing shows, even when the picture is smoothed.
    const Rect& drawnBox() const { return drawnBox_; }
    unsigned id() const { return id_; }

    // Always samples the nearest pixel in place of a blend of four.
    void setAliased() { isAliased_ = true; }

    // For the renderer.
    void bind(Sampling sampling) const;

private:
    void upload(int width, int height, const Color* pixels);

    std::string name_;
    Size size_;
    Rect drawnBox_;
    bool isOpaque_ = false;
    bool isAliased_ = false;
    unsigned id_ = 0;
};

}  // namespace engine
