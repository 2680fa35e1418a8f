#pragma once
// The ad service's class-wide events. Whatever raises one, on whatever thread, only queues it;
// the queue is delivered on the main loop at one point of the frame (AdService's place in the
// frame), in the order raised, so a handler may touch the game's state (the time scale) freely.
// The queue is the one place of the game that locks: raising may come from another thread.
#include <mutex>
#include <vector>

#include "adservice/AdInfo.h"
#include "engine/ui/UIEvent.h"

namespace adservice {

class Events {
public:
    using AdEvent = engine::UIEvent<const AdInfo&>;

    static inline AdEvent onInterstitialAdClosedEvent;
    static inline AdEvent onRewardedVideoAdClosedEvent;
    static inline AdEvent onInterstitialAdShowSucceededEvent;
    static inline AdEvent onRewardedVideoAdStartedEvent;
    // A rewarded video was watched to its end; raised before its closed event.
    static inline AdEvent onRewardedVideoAdRewardedEvent;
    static inline AdEvent onBannerAdLoadedEvent;

    // Thread-safe.
    static void Raise(AdEvent& event, AdInfo info);
    // Main loop only. Events raised by a handler wait for the next delivery.
    static void DeliverQueued();
    static std::size_t queuedCount();
    // Drops every subscriber and everything queued (between runs of tests).
    static void Reset();

private:
    struct Queued {
        AdEvent* event;
        AdInfo info;
    };
    static inline std::mutex mutex_;
    static inline std::vector<Queued> queue_;
};

}  // namespace adservice
