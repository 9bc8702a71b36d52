/*
 * Runs one LAME encoder over the whole sound and returns the finished file in memory. Set-up
 * happens under a lock; encoding, flushing and writing the tag then follow in that order, on an
 * encoder that belongs to the call.
 */
#include "bake/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr int kQuality = 4;            // variable bit rate, 0 (best) to 9
constexpr size_t kSpareBytes = 16384;  // for the header and the last frames

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder openEncoder() {
    // Setting up an encoder fills tables that all encoders share.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    // With equal rates in and out LAME does not resample; left unset, it may choose a lower rate
    // to suit the quality.
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), kQuality);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("cannot set up the MP3 encoder");
    return encoder;
}

// A negative result is LAME's error code; added to the size, it would move the write position
// backwards.
int checked(int bytes) {
    if (bytes < 0) throw std::runtime_error("the MP3 encoder failed");
    return bytes;
}

}  // namespace

std::string encodeMp3(const Samples& samples) {
    const Encoder encoder = openEncoder();
    std::vector<unsigned char> bytes(samples.size() + kSpareBytes);
    const auto room = static_cast<int>(bytes.size());
    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(),
                                                     static_cast<int>(samples.size()), bytes.data(), room));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, room - size));
    // The totals are known only after the flush. The tag overwrites the frame that LAME reserved
    // at the front, so the size does not grow.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace bake::sound
