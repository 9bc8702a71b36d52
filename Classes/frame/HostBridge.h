// The services that only the host can give. Each request is one static call on HostActivity, skipped when the
// host lacks the method; the game never waits for the outcome.
#pragma once

namespace HostBridge {

void ShowFullAd();
void ExitPopUp();
void OpenKeyBackDialog();
void ShowShareDailog();

}  // namespace HostBridge

// The host's calls into the library, on the host's thread.
extern "C" void BannerAdLoaded(float value);
extern "C" void adBannerSize(int width, int height);
