/*
 * Collects events under a lock from whoever raises them and invokes their listeners later from
 * DeliverQueued, in the order raised.
 */
#include "adservice/Events.h"

#include <utility>

namespace adservice {

void Events::Raise(AdEvent& event, AdInfo info) {
    std::lock_guard lock(mutex_);
    queue_.push_back({&event, std::move(info)});
}

void Events::DeliverQueued() {
    std::vector<Queued> due;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue lets listeners run without the lock; a handler that raises an
        // event would otherwise lock the same mutex twice.
        due.swap(queue_);
    }
    for (const Queued& q : due) q.event->Invoke(q.info);
}

std::size_t Events::queuedCount() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void Events::Reset() {
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
    }
    for (AdEvent* e : {&onInterstitialAdClosedEvent, &onRewardedVideoAdClosedEvent, &onInterstitialAdShowSucceededEvent,
                       &onRewardedVideoAdStartedEvent, &onRewardedVideoAdRewardedEvent, &onBannerAdLoadedEvent})
        e->RemoveAllListeners();
}

}  // namespace adservice
