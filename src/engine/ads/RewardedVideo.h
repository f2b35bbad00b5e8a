#pragma once
// A rewarded-video advertising service: load a video for an ad unit, show it when loaded, and
// hear when the viewer has earned the reward and when the video is closed. The service queues
// its events and hands them to listeners only from Update(), which the engine calls between
// frames on the main loop, so a listener never runs inside Load(), Show() or a close action.

#include <functional>
#include <string>
#include <vector>

namespace eng {

struct Reward {
    double amount = 0;
    std::string type;
};

class RewardedVideo {
public:
    using RewardListener = std::function<void(const Reward&)>;
    using ClosedListener = std::function<void()>;

    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;
    virtual ~RewardedVideo() = default;

    // Starts loading a video for the ad unit; IsLoaded() turns true when one is ready.
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; does nothing when none is loaded.
    virtual void Show() = 0;

    // Listeners stay until removed with the id they were given.
    int AddRewardListener(RewardListener listener);
    int AddClosedListener(ClosedListener listener);
    void RemoveListener(int id);

    // Once per frame: moves the service on, then delivers every event queued so far. Events
    // queued by a listener wait for the next frame.
    void Update();

protected:
    virtual void Advance() {}
    void QueueReward(const Reward& reward);
    void QueueClosed();

private:
    struct Event {
        bool closed;
        Reward reward;
    };
    template <class Listener>
    struct Entry {
        int id;
        Listener listener;
    };
    void Deliver(const Event& event);

    std::vector<Event> m_queue;
    std::vector<Entry<RewardListener>> m_rewardListeners;
    std::vector<Entry<ClosedListener>> m_closedListeners;
    int m_nextId = 1;
};

}  // namespace eng
