/*
 * Keeps the process-wide store in a function-local static, created on first use. Installing
 * another destroys the old one, so a reference from Prefs() must not be kept across that.
 */
#include "platform/prefs/Prefs.h"

#include <utility>

#include "platform/prefs/MemoryPreferenceStore.h"

namespace engine {

namespace {
std::unique_ptr<PreferenceStore>& Installed() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}
}  // namespace

PreferenceStore& Prefs() { return *Installed(); }

void UsePreferenceStore(std::unique_ptr<PreferenceStore> store) {
    Installed() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

}  // namespace engine
