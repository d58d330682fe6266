/*
 * Follow attaches one follower to the text's own object, or reuses the one already there, and
 * points it at a key. After that LateUpdate compares the store's change mark with the last one
 * seen and calls Refresh only when they differ.
 */
#include "screens/StoredCountText.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"

void StoredCountText::Follow(const engine::Ref<engine::Text>& text, std::string_view key) {
    if (!text) return;
    StoredCountText* follower = text->gameObject().GetComponent<StoredCountText>();
    if (follower == nullptr) follower = text->gameObject().AddComponent<StoredCountText>();
    follower->text_ = text;
    follower->key_ = key;
    // Forces the first write. A new follower's shown_ is 0, so a stored 0 would otherwise count as
    // already shown and leave the old text standing.
    follower->showing_ = false;
    follower->Refresh();
}

void StoredCountText::OnEnable() {
    showing_ = false;
    Refresh();
}

void StoredCountText::LateUpdate() {
    if (engine::Prefs().changeMark() != seenMark_) Refresh();
}

void StoredCountText::Refresh() {
    if (!text_ || key_.empty()) return;
    const engine::PreferenceStore& prefs = engine::Prefs();
    // Recorded before the value is compared, so a write to some other key costs one read and not
    // one every frame.
    seenMark_ = prefs.changeMark();
    const int stored = prefs.GetInt(key_, 0);
    if (showing_ && stored == shown_) return;
    shown_ = stored;
    showing_ = true;
    text_->text = std::to_string(stored);
}
