#pragma once
// Groups the writes of one game action (a purchase: the gold and the weapon's lock) so a kill
// between them can never leave half of them saved.

#include "platform/prefs/PreferenceStore.h"

namespace engine {

class PreferenceBatch {
public:
    explicit PreferenceBatch(PreferenceStore& store) : store_(store) { store_.BeginBatch(); }
    ~PreferenceBatch() { store_.EndBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    PreferenceStore& store_;
};

}  // namespace engine
