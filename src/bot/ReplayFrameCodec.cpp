/*
 * Writes and reads a frame as its difference from the one before. Encode writes a set of flags and
 * then the flagged fields in a fixed order; Decode copies the previous frame and overwrites those
 * fields in the same order. Both keep the last frame and the digest's part names between calls, so
 * the two sides agree only if blocks start at the same frames and no frame within a block is
 * skipped.
 */
#include "bot/ReplayFrameCodec.h"

#include <algorithm>
#include <bitset>
#include <cstdint>

namespace {

// These bits are stored in the replay, so changing a value changes the format. As a varint, a
// frame with nothing to record is a single zero byte; the flags up to kScroll fit in one byte, all
// fourteen in two.
enum Flag : std::uint32_t {
    kSeconds = 1u << 0,
    kKeys = 1u << 1,
    kActions = 1u << 2,
    kPadActions = 1u << 3,
    kMousePosition = 1u << 4,
    kMouseDelta = 1u << 5,
    kScroll = 1u << 6,
    kMoveStick = 1u << 7,
    kPadStick = 1u << 8,
    kLook = 1u << 9,
    kWeaponSlot = 1u << 10,
    kTouches = 1u << 11,
    kOperations = 1u << 12,
    kState = 1u << 13,
    kAllFlags = (1u << 14) - 1,
};

// The bits that differ, as a count and each index's step from the one before.
template <std::size_t N>
void EncodeToggles(const std::bitset<N>& now, const std::bitset<N>& before, ByteWriter& out) {
    // With buttons 3, 10 and 12 toggled, this writes the count 3, then the steps 3, 7 and 2.
    const std::bitset<N> toggled = now ^ before;
    out.Varint(toggled.count());
    std::size_t last = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (!toggled[i]) continue;
        out.Varint(i - last);
        last = i;
    }
}

template <std::size_t N>
void DecodeToggles(std::bitset<N>& bits, ByteReader& in) {
    const std::uint64_t count = in.Varint();
    if (count > N) in.Fail("toggles more buttons than there are");
    std::uint64_t index = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        index += in.Varint();
        // The steps 3, 7 and 2 add up to 3, 10 and 12 again. The check comes before the flip
        // because bitset::flip would throw std::out_of_range, which is not a ReplayError.
        if (index >= N) in.Fail("toggles a button that does not exist");
        bits.flip(index);
    }
}

void EncodePair(engine::Vector2 value, ByteWriter& out) {
    out.F32(value.x);
    out.F32(value.y);
}

engine::Vector2 DecodePair(ByteReader& in) {
    const float x = in.F32();
    const float y = in.F32();
    return {x, y};
}

// Bit-exact comparison: a replay keeps -0 and every NaN as they were.
bool Same(engine::Vector2 a, engine::Vector2 b) {
    // Comparing the floats with == would take -0 for 0 and lose that change, and would find a NaN
    // different from itself and write it again each frame.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::uint32_t Changes(const ReplayFrame& now, const ReplayFrame& before) {
    const engine::InputFrame& a = now.input;
    const engine::InputFrame& b = before.input;
    std::uint32_t flags = 0;
    if (std::bit_cast<std::uint64_t>(now.seconds) != std::bit_cast<std::uint64_t>(before.seconds)) flags |= kSeconds;
    if (a.keys != b.keys) flags |= kKeys;
    if (a.actions != b.actions) flags |= kActions;
    if (a.padActions != b.padActions) flags |= kPadActions;
    if (!Same(a.mousePosition, b.mousePosition)) flags |= kMousePosition;
    if (!Same(a.mouseDelta, b.mouseDelta)) flags |= kMouseDelta;
    if (!Same(a.scroll, b.scroll)) flags |= kScroll;
    if (!Same(a.moveStick, b.moveStick)) flags |= kMoveStick;
    if (!Same(a.padStick, b.padStick)) flags |= kPadStick;
    if (!Same(a.look, b.look)) flags |= kLook;
    if (a.weaponSlot != b.weaponSlot) flags |= kWeaponSlot;
    // Differing counts settle it without comparing the arrays. Slots from touchCount on are
    // ignored, so leftovers there cause no touch record.
    if (a.touchCount != b.touchCount ||
        !std::equal(a.touches.begin(), a.touches.begin() + a.touchCount, b.touches.begin())) {
        flags |= kTouches;
    }
    // Operations and digests belong to one frame, so their presence sets the flag, with no
    // comparison to the frame before.
    if (!now.operations.empty()) flags |= kOperations;
    if (now.state) flags |= kState;
    return flags;
}

void EncodeTouches(const engine::InputFrame& input, ByteWriter& out) {
    out.Varint(static_cast<std::uint64_t>(input.touchCount));
    for (int i = 0; i < input.touchCount; ++i) {
        const engine::Touch& touch = input.touches[static_cast<std::size_t>(i)];
        out.Signed(touch.fingerId);
        EncodePair(touch.position, out);
        EncodePair(touch.deltaPosition, out);
        out.U8(static_cast<std::uint8_t>(touch.phase));
    }
}

void DecodeTouches(engine::InputFrame& input, ByteReader& in) {
    const std::uint64_t count = in.Varint();
    if (count > input.touches.size()) in.Fail("holds more touches than a screen takes");
    input.touchCount = static_cast<int>(count);
    for (std::size_t i = 0; i < count; ++i) {
        engine::Touch& touch = input.touches[i];
        touch.fingerId = static_cast<int>(in.Signed());
        touch.position = DecodePair(in);
        touch.deltaPosition = DecodePair(in);
        const std::uint8_t phase = in.U8();
        if (phase > static_cast<std::uint8_t>(engine::TouchPhase::Canceled)) in.Fail("holds an unknown touch phase");
        touch.phase = static_cast<engine::TouchPhase>(phase);
    }
}

}  // namespace

// Call this on both sides at each block's start. Otherwise the first frame would be a difference
// from a frame of another block, and its digest could point at names listed there.
void ReplayFrameCodec::StartBlock() {
    previous_ = ReplayFrame{};
    names_.clear();
}

void ReplayFrameCodec::Encode(const ReplayFrame& frame, ByteWriter& out) {
    const std::uint32_t flags = Changes(frame, previous_);
    const engine::InputFrame& input = frame.input;
    out.Varint(flags);
    if (flags & kSeconds) out.F64(frame.seconds);
    if (flags & kKeys) EncodeToggles(input.keys, previous_.input.keys, out);
    if (flags & kActions) EncodeToggles(input.actions, previous_.input.actions, out);
    if (flags & kPadActions) EncodeToggles(input.padActions, previous_.input.padActions, out);
    if (flags & kMousePosition) EncodePair(input.mousePosition, out);
    if (flags & kMouseDelta) EncodePair(input.mouseDelta, out);
    if (flags & kScroll) EncodePair(input.scroll, out);
    if (flags & kMoveStick) EncodePair(input.moveStick, out);
    if (flags & kPadStick) EncodePair(input.padStick, out);
    if (flags & kLook) EncodePair(input.look, out);
    if (flags & kWeaponSlot) out.Signed(input.weaponSlot);
    if (flags & kTouches) EncodeTouches(input, out);
    if (flags & kOperations) EncodeOperations(frame.operations, out);
    if (flags & kState) EncodeState(*frame.state, out);
    // Updated last, because the toggles above need the old bits. Operations and the digest are
    // left out, as Changes never looks at them in the earlier frame.
    previous_.seconds = frame.seconds;
    previous_.input = frame.input;
}

ReplayFrame ReplayFrameCodec::Decode(ByteReader& in) {
    const std::uint64_t flags = in.Varint();
    // The mask is widened before it is inverted, so stray bits above the lowest 32 are caught too.
    // Reading cannot go on past an unknown flag: the length of its data is not known, and the
    // bytes after it would be misread.
    if ((flags & ~std::uint64_t{kAllFlags}) != 0) in.Fail("holds a frame of an unknown kind");
    ReplayFrame frame;
    // Unflagged fields keep these values, and DecodeToggles flips bits in them.
    frame.seconds = previous_.seconds;
    frame.input = previous_.input;
    engine::InputFrame& input = frame.input;
    if (flags & kSeconds) frame.seconds = in.F64();
    if (flags & kKeys) DecodeToggles(input.keys, in);
    if (flags & kActions) DecodeToggles(input.actions, in);
    if (flags & kPadActions) DecodeToggles(input.padActions, in);
    if (flags & kMousePosition) input.mousePosition = DecodePair(in);
    if (flags & kMouseDelta) input.mouseDelta = DecodePair(in);
    if (flags & kScroll) input.scroll = DecodePair(in);
    if (flags & kMoveStick) input.moveStick = DecodePair(in);
    if (flags & kPadStick) input.padStick = DecodePair(in);
    if (flags & kLook) input.look = DecodePair(in);
    if (flags & kWeaponSlot) input.weaponSlot = static_cast<int>(in.Signed());
    if (flags & kTouches) DecodeTouches(input, in);
    if (flags & kOperations) DecodeOperations(frame, in);
    if (flags & kState) frame.state = DecodeState(in);
    previous_.seconds = frame.seconds;
    previous_.input = frame.input;
    return frame;
}

void ReplayFrameCodec::EncodeOperations(const std::vector<ReplayOperation>& operations, ByteWriter& out) const {
    out.Varint(operations.size());
    for (const ReplayOperation& operation : operations) {
        out.U8(static_cast<std::uint8_t>(operation.phase));
        out.U8(static_cast<std::uint8_t>(operation.kind));
        out.String(operation.control);
        out.F32(operation.value);
        out.String(operation.text);
    }
}

void ReplayFrameCodec::DecodeOperations(ReplayFrame& frame, ByteReader& in) const {
    const std::uint64_t count = in.Varint();
    for (std::uint64_t i = 0; i < count; ++i) {
        ReplayOperation operation;
        const std::uint8_t phase = in.U8();
        const std::uint8_t kind = in.U8();
        // Systems and Submit stand for the highest values accepted: a phase or kind numbered above
        // them would be written by EncodeOperations but refused here.
        if (phase > static_cast<std::uint8_t>(engine::Engine::Phase::Systems)) in.Fail("holds an unknown frame phase");
        if (kind > static_cast<std::uint8_t>(engine::UiOperation::Kind::Submit)) in.Fail("holds an unknown operation");
        operation.phase = static_cast<engine::Engine::Phase>(phase);
        operation.kind = static_cast<engine::UiOperation::Kind>(kind);
        operation.control = in.String();
        operation.value = in.F32();
        operation.text = in.String();
        frame.operations.push_back(std::move(operation));
    }
}

void ReplayFrameCodec::EncodeState(const StateDigest& state, ByteWriter& out) {
    out.U64(state.total);
    out.Varint(state.parts.size());
    for (const auto& [name, hash] : state.parts) {
        const auto known = std::find(names_.begin(), names_.end(), name);
        // For a new name the search ends at end(), so the index equals the list's size, which
        // tells DecodeState that a name follows. If a block's first digest has parts A and B, it
        // writes 0, A, hash, 1, B, hash; the next one writes 0, hash, 1, hash.
        out.Varint(static_cast<std::uint64_t>(known - names_.begin()));
        if (known == names_.end()) {
            out.String(name);
            names_.push_back(name);
        }
        out.U32(hash);
    }
}

StateDigest ReplayFrameCodec::DecodeState(ByteReader& in) {
    StateDigest state;
    state.total = in.U64();
    const std::uint64_t count = in.Varint();
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t index = in.Varint();
        if (index > names_.size()) in.Fail("names a state part it never listed");
        // Names must be added in the order EncodeState added them, or later indices would pick
        // other names.
        if (index == names_.size()) names_.push_back(in.String());
        const std::uint32_t hash = in.U32();
        state.parts.emplace_back(names_[index], hash);
    }
    return state;
}
