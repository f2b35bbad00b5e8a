/*
 * Steps the rewarded-video services through whole engine frames and checks on which frame loading
 * ends, the reward comes and the closed event is delivered. The fixture gives the service to the
 * engine and keeps a raw pointer for calling it, while its listeners record into the fixture's
 * members. Waits are counted in fixed frame steps, so no real time passes and expectations can
 * name an exact frame. The calls build on each other: a load must finish before a show has an
 * effect, and a close is reported by a later frame.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ads/FailingRewardedVideo.h"
#include "engine/ads/LocalRewardedVideo.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {

// At this step 60 frames make the one-second load and 300 frames the five-second video.
constexpr float kFrame = 1.0f / 60;

// The engine's own service, with listeners that write down what reached them and when.
class LocalRewardedVideoTest : public ::testing::Test {
protected:
    LocalRewardedVideoTest() : engine(EngineOptions{true, "", 1}) {
        // The service reads the engine's clock, so the engine has to exist first. The options are
        // one second to load, five seconds to watch and the reward to grant.
        auto local = std::make_unique<LocalRewardedVideo>(
            engine.time, LocalRewardedVideoOptions{1.0f, 5.0f, Reward{50, "coins"}});
        // Taken before the move, which leaves `local` empty. The engine owns the service from then
        // on, so this pointer is good only while `engine.rewardedVideo` is not replaced.
        video = local.get();
        engine.rewardedVideo = std::move(local);
        video->AddRewardListener([this](const Reward& r) {
            rewards.push_back(r);
            rewardFrames.push_back(engine.time.frameCount);
        });
        video->AddClosedListener([this] { ++closed; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    // Leaves the video showing between two frames, with none of its countdown used. A failed
    // ASSERT returns from this helper only; the calling test carries on.
    void LoadAndShow() {
        video->Load("unit-1");
        Frames(60);
        ASSERT_TRUE(video->IsLoaded());
        video->Show();
    }

    Engine engine;
    LocalRewardedVideo* video = nullptr;
    std::vector<Reward> rewards;
    std::vector<int64_t> rewardFrames;
    int closed = 0;
};

TEST_F(LocalRewardedVideoTest, LoadsAfterASecondOfFrames) {
    video->Load("unit-1");
    EXPECT_FALSE(video->IsLoaded());
    EXPECT_TRUE(video->loading());
    // 59 steps are about 0.983 s, just short of the one-second load; the 60th completes it.
    Frames(59);
    EXPECT_FALSE(video->IsLoaded());
    Frames(1);
    EXPECT_TRUE(video->IsLoaded());

    // Paused game time does not hold the service up; an empty ad unit never loads.
    Time clock;
    clock.timeScale = 0;
    LocalRewardedVideo paused(clock);
    LocalRewardedVideo none(clock);
    paused.Load("unit-1");
    none.Load("");
    // These two services belong to no engine, so the test advances their clock and calls Update()
    // itself, in that order. With a time scale of 0 only unscaled time can carry the load to its
    // end.
    for (int i = 0; i < 60; ++i) {
        clock.Advance(kFrame);
        paused.Update();
        none.Update();
    }
    EXPECT_TRUE(paused.IsLoaded());
    EXPECT_FALSE(none.IsLoaded());
    EXPECT_FALSE(none.loading());
}

TEST_F(LocalRewardedVideoTest, RewardArrivesOnTheFrameTheCountdownEnds) {
    LoadAndShow();
    // Read between frames, right after Show(), so the 300th frame from here is the one that must
    // bring the reward.
    int64_t shownAt = engine.time.frameCount;
    EXPECT_TRUE(video->showing());
    EXPECT_FALSE(video->IsLoaded());  // the video shown is used up
    EXPECT_FLOAT_EQ(video->secondsLeft(), 5.0f);
    // Two of the five seconds pass. The tolerance covers the rounding that 120 float steps add up.
    Frames(120);
    EXPECT_NEAR(video->secondsLeft(), 3.0f, 1e-4f);
    EXPECT_FALSE(video->canClose());
    // 120 + 179 = 299 frames, one short of the full five seconds.
    Frames(179);
    EXPECT_TRUE(rewards.empty());
    Frames(1);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].amount, 50);
    EXPECT_EQ(rewards[0].type, "coins");
    EXPECT_EQ(rewardFrames[0], shownAt + 300);
    // Compared exactly: the countdown has to stop at zero, with no rounding remainder on either
    // side.
    EXPECT_EQ(video->secondsLeft(), 0.0f);
    EXPECT_TRUE(video->canClose());
    EXPECT_TRUE(video->showing());  // the cover stays until the viewer closes it
    // Ten more seconds bring neither a second reward nor a close by itself.
    Frames(600);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(closed, 0);
}

TEST_F(LocalRewardedVideoTest, EventsReachListenersOnlyBetweenFrames) {
    video->Load("unit-1");
    video->Show();  // nothing loaded yet: nothing happens
    EXPECT_FALSE(video->showing());
    // The early Show() is neither remembered nor harmful to the load: after these 60 frames the
    // video still needs its own Show().
    Frames(60);
    video->Show();
    Frames(300);
    ASSERT_EQ(rewards.size(), 1u);
    video->Close();
    EXPECT_FALSE(video->showing());
    EXPECT_EQ(closed, 0);  // not inside Close()
    // Close() hides the video at once but leaves the event for the next frame to deliver. The ten
    // frames after that show it is delivered once and not repeated.
    Frames(1);
    EXPECT_EQ(closed, 1);
    Frames(10);
    EXPECT_EQ(closed, 1);
}

TEST_F(LocalRewardedVideoTest, ClosingEarlyGrantsNothing) {
    LoadAndShow();
    // 200 frames are 3.33 s, so 1.67 s remain. The 600 frames after the close would use that up if
    // the countdown kept running.
    Frames(200);
    video->Close();
    Frames(600);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(video->showing());
    video->Close();  // nothing left to close
    Frames(1);
    EXPECT_EQ(closed, 1);
}

// The game loads the next video when one is closed, from inside the closed listener.
TEST_F(LocalRewardedVideoTest, AListenerMayLoadTheNextVideo) {
    // Runs next to the fixture's own closed listener. Load() is called while the event is being
    // delivered, so the service must already have left its showing state and must not reset the
    // new load afterwards.
    video->AddClosedListener([this] { video->Load("unit-1"); });
    LoadAndShow();
    Frames(300);
    video->Close();
    Frames(1);
    EXPECT_TRUE(video->loading());
    // The new load takes its full second, as the first did.
    Frames(60);
    EXPECT_TRUE(video->IsLoaded());
}

TEST_F(LocalRewardedVideoTest, RemovedListenersHearNothing) {
    int heard = 0;
    int id = video->AddRewardListener([&heard](const Reward&) { ++heard; });
    // Removal goes by the id that adding returned and takes out just that listener; the fixture's
    // own still gets its reward.
    video->RemoveListener(id);
    LoadAndShow();
    Frames(300);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(rewards.size(), 1u);
}

// The game shows the video from a button handler, in the middle of a frame.
class ShowOnUpdate : public Component {
public:
    explicit ShowOnUpdate(RewardedVideo& video) : m_video(video) { WantUpdates(); }
    void OnUpdate() override {
        // Reads the flag and clears it in one step, so one request gives one Show() although
        // OnUpdate() runs again on later frames.
        if (std::exchange(show, false)) m_video.Show();
    }
    bool show = false;

private:
    RewardedVideo& m_video;
};

TEST_F(LocalRewardedVideoTest, AVideoShownWithinAFrameRewardsFiveSecondsOfFramesLater) {
    auto& button = engine.world.CreateObject("button").AddComponent<ShowOnUpdate>(*video);
    video->Load("unit-1");
    Frames(60);
    button.show = true;
    // The video opens somewhere inside this frame, and the frame must not be charged to the
    // countdown: all five seconds are left at its end. The reward is then due 300 frames later, as
    // for a show between frames.
    Frames(1);
    int64_t shownAt = engine.time.frameCount;
    EXPECT_TRUE(video->showing());
    EXPECT_FLOAT_EQ(video->secondsLeft(), 5.0f);
    Frames(300);
    ASSERT_EQ(rewardFrames.size(), 1u);
    EXPECT_EQ(rewardFrames[0], shownAt + 300);
}

TEST(FailingRewardedVideo, NeverLoadsAndNeverCalls) {
    Engine engine(EngineOptions{true, "", 1});
    auto failing = std::make_unique<FailingRewardedVideo>();
    // Bound before the move; the object itself stays where it is when its ownership passes to the
    // engine.
    FailingRewardedVideo& video = *failing;
    engine.rewardedVideo = std::move(failing);
    int events = 0;
    video.AddRewardListener([&events](const Reward&) { ++events; });
    video.AddClosedListener([&events] { ++events; });
    video.Load("unit-1");
    // Ten seconds of frames before Show() and ten after it, so that an event from either the load
    // or the show would be counted.
    for (int i = 0; i < 600; ++i) engine.Frame(kFrame);
    EXPECT_FALSE(video.IsLoaded());
    video.Show();
    for (int i = 0; i < 600; ++i) engine.Frame(kFrame);
    EXPECT_EQ(events, 0);
    // The request is counted even though nothing came of it.
    EXPECT_EQ(video.loadRequests(), 1);
}

}  // namespace
}  // namespace eng
