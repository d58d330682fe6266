#pragma once
// ReplayFrameCodec: a frame's bytes in a replay block, as the changes from the frame before:
// a set of flags, then only what changed (the keys and buttons that toggled, the numbers that
// moved, exact to the bit), the interface operations and the state digest. Each block starts
// afresh (from a frame of nothing held), so a block reads without the ones before it; the
// digest's part names are written once per block.

#include <string>
#include <vector>

#include "bot/ByteReader.h"
#include "bot/ByteWriter.h"
#include "bot/ReplayFrame.h"

class ReplayFrameCodec {
public:
    void StartBlock();
    void Encode(const ReplayFrame& frame, ByteWriter& out);
    ReplayFrame Decode(ByteReader& in);

private:
    void EncodeOperations(const std::vector<ReplayOperation>& operations, ByteWriter& out) const;
    void DecodeOperations(ReplayFrame& frame, ByteReader& in) const;
    void EncodeState(const StateDigest& state, ByteWriter& out);
    StateDigest DecodeState(ByteReader& in);

    ReplayFrame previous_;
    std::vector<std::string> names_;
};
