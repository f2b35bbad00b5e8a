#pragma once
// A rewarded-video service that never has a video, as on a device without a network: loading
// does nothing, nothing is ever loaded, and no event ever fires.

#include "engine/ads/RewardedVideo.h"

namespace eng {

class FailingRewardedVideo final : public RewardedVideo {
public:
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override { return false; }
    void Show() override;
    // How many loads were asked for, so a caller's retries can be seen.
    int loadRequests() const { return m_loadRequests; }

private:
    int m_loadRequests = 0;
};

}  // namespace eng
