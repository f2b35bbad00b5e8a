#pragma once
// A rewarded video that needs no network: a video "loads" after a short while, and showing it
// covers the game with a countdown; the reward is earned when the countdown ends, after which
// the viewer may close it. Closing before the end grants nothing. The presentation draws the
// cover and its close button from showing(), secondsLeft() and canClose(), and calls Close().
// Waits are measured on the engine's unscaled frame clock, so a paused game does not hold
// them up and headless runs see them end on the same frame every time.

#include "engine/ads/RewardedVideo.h"

namespace eng {

struct Time;

struct LocalRewardedVideoOptions {
    float loadSeconds = 1;
    float videoSeconds = 5;
    Reward reward{1, "reward"};
};

class LocalRewardedVideo final : public RewardedVideo {
public:
    explicit LocalRewardedVideo(const Time& time, LocalRewardedVideoOptions options = {});

    // An empty ad unit id loads nothing, as a real service would refuse it.
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override { return m_loaded; }
    void Show() override;

    bool loading() const { return m_loadReadyAt >= 0; }
    bool showing() const { return m_showing; }
    // Seconds until the reward; 0 once it is earned and while nothing is shown.
    float secondsLeft() const;
    bool canClose() const { return m_showing && m_rewarded; }
    // Takes the video off the screen; the closed event follows on the next update.
    void Close();

protected:
    void Advance() override;

private:
    const Time& m_time;
    LocalRewardedVideoOptions m_options;
    bool m_loaded = false;
    double m_loadReadyAt = -1;  // unscaled time the load under way completes; -1 when none
    bool m_showing = false;
    bool m_rewarded = false;
    double m_videoEndsAt = 0;
};

}  // namespace eng
