/*
 * Calls Instance for its side effect; the returned pointer isn't needed.
 */
#include "monetisation/InitializeAds.h"

#include "monetisation/Kro_AdsManager.h"

void InitializeAds::Awake() { Kro_AdsManager::Instance(); }
