/*
 * Pulls the two counts AmmoPublisher left in Constants into the readout, so neither component
 * needs the other.
 */
#include "player/AmmoReadoutFeed.h"

#include "platform/core/GameObject.h"
#include "platform/framework/AmmoReadout.h"
#include "profile/Constants.h"

void AmmoReadoutFeed::Start() {
    if (!readout) readout = GetComponent<engine::AmmoReadout>();
}

void AmmoReadoutFeed::Update() {
    if (!readout) return;
    readout->shownBullets = Constants.bulletsLeft;
    readout->shownAmmo = Constants.totalAmmo;
}
