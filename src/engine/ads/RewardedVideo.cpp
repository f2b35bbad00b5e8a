/*
 * Holds the listener lists and event queue that rewarded-video services share. A service queues
 * events, and Update() delivers them in that order after Advance(). Both lists draw ids from one
 * counter, so an id identifies a single listener across them.
 */
#include "engine/ads/RewardedVideo.h"

#include <algorithm>

namespace eng {

int RewardedVideo::AddRewardListener(RewardListener listener) {
    m_rewardListeners.push_back({m_nextId, std::move(listener)});
    return m_nextId++;
}

int RewardedVideo::AddClosedListener(ClosedListener listener) {
    m_closedListeners.push_back({m_nextId, std::move(listener)});
    return m_nextId++;
}

void RewardedVideo::RemoveListener(int id) {
    std::erase_if(m_rewardListeners, [id](const auto& e) { return e.id == id; });
    std::erase_if(m_closedListeners, [id](const auto& e) { return e.id == id; });
}

void RewardedVideo::QueueReward(const Reward& reward) { m_queue.push_back({false, reward}); }

void RewardedVideo::QueueClosed() { m_queue.push_back({true, {}}); }

void RewardedVideo::Update() {
    Advance();
    std::vector<Event> events;
    // Emptying the queue before delivery leaves events queued by listeners for the next Update()
    // and keeps this loop's vector unchanged.
    events.swap(m_queue);
    for (const Event& e : events) Deliver(e);
}

// Copies of the lists, so that a listener may add or remove listeners while it runs.
void RewardedVideo::Deliver(const Event& event) {
    if (event.closed) {
        // A listener removed during this event still gets it, because the copy holds it.
        auto listeners = m_closedListeners;
        for (auto& e : listeners) e.listener();
    } else {
        auto listeners = m_rewardListeners;
        for (auto& e : listeners) e.listener(event.reward);
    }
}

}  // namespace eng
