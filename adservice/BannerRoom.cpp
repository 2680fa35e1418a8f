/*
 * Counts itself into the ad service while enabled, and takes itself out again only if it had been
 * counted in.
 */
#include "adservice/BannerRoom.h"

#include "adservice/AdService.h"

namespace adservice {

void BannerRoom::OnEnable() {
    if (AdService* service = AdService::Instance()) {
        service->ChangeBannerRooms(+1);
        counted_ = true;
    }
}

void BannerRoom::OnDisable() {
    if (!counted_) return;
    counted_ = false;
    if (AdService* service = AdService::Instance()) service->ChangeBannerRooms(-1);
}

}  // namespace adservice
