#pragma once
// The process-wide store the game reads and writes its profile through.

#include <memory>

#include "platform/prefs/PreferenceStore.h"

namespace engine {

// The installed store; a fresh in-memory store until one is installed.
PreferenceStore& Prefs();

// Installs the store Prefs() returns from now on; nullptr installs a fresh in-memory store.
void UsePreferenceStore(std::unique_ptr<PreferenceStore> store);

}  // namespace engine
