/*
 * Turns each request into one static call on HostActivity that takes and returns nothing, and logs
 * the method's name only when callStatic reports success.
 */
#include "frame/HostBridge.h"

#include "engine/app/NativeInterface.h"
#include "engine/base/Log.h"

namespace {

void request(const char* method) {
    if (engine::native::callStatic({"HostActivity", method, "()V"})) engine::log::debug("%s", method);
}

}  // namespace

void HostBridge::ShowFullAd() {
    request("showFullAd");
}

void HostBridge::ExitPopUp() {
    request("showExitDialog");
}

void HostBridge::OpenKeyBackDialog() {
    request("OpenKeyBackDialog");
}

void HostBridge::ShowShareDailog() {
    request("ShowShareDailog");
}

void BannerAdLoaded(float value) {
    engine::log::debug("Banner Ad Loaded %f", value);
}

// Both sizes are ignored; the function is there for the host to call.
void adBannerSize(int /*width*/, int /*height*/) {}
