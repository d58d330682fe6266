/*
 * Streams a replay to disk in checksummed blocks. The constructor writes the opening, Add()
 * encodes frames into a buffer that FlushFrames() turns into a block when full, and Close() writes
 * the rest and the end block. Add() belongs before Close(), as the end block must come last.
 */
#include "bot/ReplayWriter.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "bot/ReplayError.h"
#include "bot/ReplayProfile.h"

ReplayWriter::ReplayWriter(const std::string& path, const ReplayHeader& header,
                           const std::vector<engine::PreferenceEntry>& profile)
    : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
    if (!out_) throw ReplayError("cannot write " + path + ": " + std::strerror(errno));
    ByteWriter start;
    start.Raw(kMagic);
    start.U32(static_cast<std::uint32_t>(header.format));
    out_.write(start.bytes().data(), static_cast<std::streamsize>(start.bytes().size()));
    WriteBlock(Block::Header, header.ToJson().dump());
    WriteBlock(Block::Profile, ReplayProfile::ToJson(profile).dump());
    codec_.StartBlock();
}

ReplayWriter::~ReplayWriter() {
    try {
        Close();
    } catch (const ReplayError&) {
        // A writer dropped without Close has no one to tell; the file reads as cut short.
    }
}

void ReplayWriter::Add(const ReplayFrame& frame) {
    codec_.Encode(frame, block_);
    ++frames_;
    // A run of 1500 frames gives blocks of 600 and 600, and Close() writes the last 300.
    if (++framesInBlock_ == kFramesPerBlock) FlushFrames();
}

void ReplayWriter::Close() {
    // Marked closed before writing, so the destructor does not try again after a failed Close().
    if (std::exchange(closed_, true)) return;
    FlushFrames();
    WriteBlock(Block::End, nlohmann::json{{"frames", frames_}}.dump());
    // Flushing first brings out errors in buffered data; a stream stays failed, so earlier write
    // errors show here too.
    out_.flush();
    if (!out_) throw ReplayError("could not write all of " + path_ + ": " + std::strerror(errno));
}

void ReplayWriter::FlushFrames() {
    if (framesInBlock_ == 0) return;
    ByteWriter payload;
    payload.Varint(static_cast<std::uint64_t>(framesInBlock_));
    payload.Raw(block_.bytes());
    WriteBlock(Block::Frames, payload.bytes());
    block_.Clear();
    framesInBlock_ = 0;
    // The reader restarts its codec at each block as well, so both sides must keep doing it.
    codec_.StartBlock();
}

void ReplayWriter::WriteBlock(Block kind, const std::string& payload) {
    ByteWriter block;
    block.U8(static_cast<std::uint8_t>(kind));
    block.U32(static_cast<std::uint32_t>(payload.size()));
    block.Raw(payload);
    block.U64(XXH3_64bits(block.bytes().data(), block.bytes().size()));
    out_.write(block.bytes().data(), static_cast<std::streamsize>(block.bytes().size()));
}
