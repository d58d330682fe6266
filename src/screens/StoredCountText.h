#pragma once
// StoredCountText: keeps a text showing a stored balance (gold, gems, cash) in step with the
// profile while its screen is up: on every activation, and on any frame after a write to the
// store changed the value, whoever wrote it (a video that paid after its screen closed, a store
// open over the screen). Between writes it costs one comparison a frame and allocates nothing.

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class StoredCountText final : public engine::Component {
public:
    // Makes `text` follow the stored `key` (a catalogue key, which outlives every screen), read
    // with default 0; nothing when there is no text.
    static void Follow(const engine::Ref<engine::Text>& text, std::string_view key);

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Refresh();

    engine::Ref<engine::Text> text_;
    std::string_view key_;
    std::uint64_t seenMark_ = 0;
    int shown_ = 0;
    bool showing_ = false;
};
