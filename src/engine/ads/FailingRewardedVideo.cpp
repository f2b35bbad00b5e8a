/*
 * Counts each load request, then drops it; Show has no effect.
 */
#include "engine/ads/FailingRewardedVideo.h"

namespace eng {

void FailingRewardedVideo::Load(const std::string& /*adUnitId*/) { ++m_loadRequests; }

void FailingRewardedVideo::Show() {}

}  // namespace eng
