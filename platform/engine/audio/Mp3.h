// Tells a whole MP3 file from a cut or foreign one without decoding it,
// so that a bad file is noticed even when there is no sound device.
#pragma once

#include <string_view>

namespace engine::audio {

bool isWholeMp3(std::string_view bytes);

}  // namespace engine::audio
