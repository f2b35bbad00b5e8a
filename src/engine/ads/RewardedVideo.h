#pragma once
// Placeholder: the rewarded-video service is built in its own change.

namespace eng {

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
};

}  // namespace eng
