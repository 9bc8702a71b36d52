// A picture on the graphics device. Those loaded by name are cached until no scene uses them.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

class Texture : public Counted {
public:
    // A file that is missing or damaged is reported, and gives a texture of no size.
    static Ref<Texture> load(std::string_view file);
    static void releaseUnused();

    explicit Texture(const Bitmap& bitmap, std::string name = {});
    Texture(int width, int height);  // to be drawn into
    ~Texture() override;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    bool isOpaque() const { return isOpaque_; }
    unsigned id() const { return id_; }

    // Samples the nearest pixel in place of a blend of four.
    void setAliased();

private:
    void upload(int width, int height, const Color* pixels);

    std::string name_;
    Size size_;
    bool isOpaque_ = false;
    unsigned id_ = 0;
};

}  // namespace engine
