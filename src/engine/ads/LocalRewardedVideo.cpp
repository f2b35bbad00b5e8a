#include "engine/ads/LocalRewardedVideo.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace eng {

namespace {
// Frame times summed in floats land a hair short of the second they add up to.
constexpr double kSlack = 1e-5;
}  // namespace

LocalRewardedVideo::LocalRewardedVideo(const Time& time, LocalRewardedVideoOptions options)
    : m_time(time), m_options(std::move(options)) {}

void LocalRewardedVideo::Load(const std::string& adUnitId) {
    if (adUnitId.empty() || m_loaded || loading()) return;
    m_loadReadyAt = m_time.unscaledTime + std::max(0.0f, m_options.loadSeconds);
}

// Showing uses up the loaded video; the next one must be loaded again.
void LocalRewardedVideo::Show() {
    if (!m_loaded || m_showing) return;
    m_loaded = false;
    m_showing = true;
    m_rewarded = false;
    m_videoEndsAt = m_time.unscaledTime + std::max(0.0f, m_options.videoSeconds);
}

float LocalRewardedVideo::secondsLeft() const {
    if (!m_showing || m_rewarded) return 0;
    return static_cast<float>(std::max(0.0, m_videoEndsAt - m_time.unscaledTime));
}

void LocalRewardedVideo::Close() {
    if (!m_showing) return;
    m_showing = false;
    QueueClosed();
}

void LocalRewardedVideo::Advance() {
    double now = m_time.unscaledTime + kSlack;
    if (loading() && now >= m_loadReadyAt) {
        m_loadReadyAt = -1;
        m_loaded = true;
    }
    if (m_showing && !m_rewarded && now >= m_videoEndsAt) {
        m_rewarded = true;
        QueueReward(m_options.reward);
    }
}

}  // namespace eng
