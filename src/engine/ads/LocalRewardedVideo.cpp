#include "engine/ads/LocalRewardedVideo.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {
// Waits end within this of zero, so that frame times summed in floats end on the frame due.
constexpr double kTick = 1e-5;
}  // namespace

LocalRewardedVideo::LocalRewardedVideo(LocalRewardedVideoOptions options)
    : m_options(std::move(options)) {}

void LocalRewardedVideo::Load(const std::string& adUnitId) {
    if (adUnitId.empty() || m_loaded || loading()) return;
    // A zero wait still completes on the next frame, never inside Load itself.
    m_loadLeft = std::max<double>(m_options.loadSeconds, kTick);
    m_loadFresh = true;
}

// Showing uses up the loaded video; the next one must be loaded again.
void LocalRewardedVideo::Show() {
    if (!m_loaded || m_showing) return;
    m_loaded = false;
    m_showing = true;
    m_videoLeft = std::max<double>(m_options.videoSeconds, kTick);
    m_showFresh = true;
}

void LocalRewardedVideo::Close() {
    if (!m_showing) return;
    m_showing = false;
    m_videoLeft = 0;
    QueueClosed();
}

void LocalRewardedVideo::Advance(float unscaledSeconds) {
    if (loading() && !std::exchange(m_loadFresh, false)) {
        m_loadLeft -= unscaledSeconds;
        if (m_loadLeft <= kTick) {
            m_loadLeft = 0;
            m_loaded = true;
        }
    }
    if (m_showing && m_videoLeft > 0 && !std::exchange(m_showFresh, false)) {
        m_videoLeft -= unscaledSeconds;
        if (m_videoLeft <= kTick) {
            m_videoLeft = 0;
            QueueReward(m_options.reward);
        }
    }
}

}  // namespace eng
