#pragma once
// A rewarded video that needs no network: a video "loads" after a short while, and showing it
// covers the game with a countdown; the reward is earned when the countdown ends, after which
// the viewer may close it. Closing before the end grants nothing. The presentation draws the
// cover and its close button from showing(), secondsLeft() and canClose(), and calls Close().

#include "engine/ads/RewardedVideo.h"

namespace eng {

struct LocalRewardedVideoOptions {
    float loadSeconds = 1;
    float videoSeconds = 5;
    Reward reward{1, "reward"};
};

class LocalRewardedVideo final : public RewardedVideo {
public:
    explicit LocalRewardedVideo(LocalRewardedVideoOptions options = {});

    // An empty ad unit id loads nothing, as a real service would refuse it.
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override { return m_loaded; }
    void Show() override;

    bool loading() const { return m_loadLeft > 0; }
    bool showing() const { return m_showing; }
    // Seconds until the reward, 0 once it is earned (and while nothing is shown).
    float secondsLeft() const { return m_showing ? static_cast<float>(m_videoLeft) : 0.0f; }
    bool canClose() const { return m_showing && m_videoLeft <= 0; }
    // Takes the video off the screen; the closed event follows on the next update.
    void Close();

protected:
    void Advance(float unscaledSeconds) override;

private:
    LocalRewardedVideoOptions m_options;
    bool m_loaded = false;
    double m_loadLeft = 0;    // > 0 while a load is under way
    bool m_showing = false;
    double m_videoLeft = 0;
    // Set by Load/Show during a frame: that frame's time passed before the call, so it is not
    // counted against the wait.
    bool m_loadFresh = false;
    bool m_showFresh = false;
};

}  // namespace eng
