/*
 * Loads a whole replay into memory, checks it, then hands out its frames one by one. Both
 * constructors fill bytes_ and run Check(), which splits the bytes into checksummed blocks, parses
 * the JSON ones and keeps views of the frame blocks. Next() walks those views in file order, and
 * LoadBlock() points the byte reader at one and restarts the codec for it. The views point into
 * bytes_, so that string must not change after Check().
 */
#include "bot/ReplayReader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "bot/ReplayError.h"
#include "bot/ReplayProfile.h"
#include "bot/ReplayWriter.h"

namespace {

// A kind byte and a 4-byte payload size come before each payload.
constexpr std::size_t kBlockHead = 1 + 4;
constexpr std::size_t kChecksum = 8;

nlohmann::json ParseJson(std::string_view text, const std::string& where) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw ReplayError(where + " is damaged (" + error.what() + ")");
    }
}

}  // namespace

ReplayReader::ReplayReader(const std::string& path) : path_(path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ReplayError("cannot read " + path + ": " + std::strerror(errno));
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    Check();
}

ReplayReader::ReplayReader(std::string bytes, std::string name) : path_(std::move(name)), bytes_(std::move(bytes)) {
    Check();
}

// The returned object is built directly in the caller's storage, so this works although copying is
// deleted, and the block views stay valid.
ReplayReader ReplayReader::FromBytes(std::string bytes, const std::string& name) {
    return ReplayReader(std::move(bytes), name);
}

void ReplayReader::Check() {
    const std::string& path = path_;
    const std::string_view magic = ReplayWriter::kMagic;
    if (bytes_.size() < magic.size() + 4 || std::string_view(bytes_).substr(0, magic.size()) != magic) {
        throw ReplayError(path + " is not a replay file");
    }
    ByteReader version(std::string_view(bytes_).substr(magic.size(), 4), path);
    const std::uint32_t format = version.U32();
    // Tested before any block is read, so a replay of another format is reported as that and not
    // as damage.
    if (format != ReplayHeader::kFormatVersion) {
        throw ReplayError(path + " is a replay of format " + std::to_string(format) + "; this program plays format " +
                          std::to_string(ReplayHeader::kFormatVersion));
    }
    const std::vector<Block> blocks = ReadBlocks();
    using Kind = ReplayWriter::Block;
    if (blocks.size() < 3 || blocks[0].kind != static_cast<std::uint8_t>(Kind::Header) ||
        blocks[1].kind != static_cast<std::uint8_t>(Kind::Profile)) {
        throw ReplayError(path + " is damaged: it does not start with a header and a profile");
    }
    header_ = ReplayHeader::FromJson(ParseJson(blocks[0].payload, path + ": its header"), path);
    profile_ = ReplayProfile::FromJson(ParseJson(blocks[1].payload, path + ": its profile"), path);
    if (blocks.back().kind != static_cast<std::uint8_t>(Kind::End)) {
        throw ReplayError(path + " is cut short: it has no end block (the recording stopped before it closed)");
    }
    // Starts after the header and profile and stops before the end block: of 5 blocks, indexes 2
    // and 3 must hold frames.
    for (std::size_t i = 2; i + 1 < blocks.size(); ++i) {
        if (blocks[i].kind != static_cast<std::uint8_t>(Kind::Frames)) {
            throw ReplayError(path + " is damaged: " + Where(i) + " is of an unknown kind");
        }
        frameBlocks_.push_back(blocks[i].payload);
    }
    try {
        // ParseJson already turns bad JSON into ReplayError; the catch below is for a "frames"
        // value that is absent or not a number.
        frameCount_ = ParseJson(blocks.back().payload, path + ": its end block").at("frames").get<long>();
    } catch (const nlohmann::json::exception& error) {
        throw ReplayError(path + ": its end block is damaged (" + error.what() + ")");
    }
}

std::vector<ReplayReader::Block> ReplayReader::ReadBlocks() const {
    std::vector<Block> blocks;
    const std::string_view all(bytes_);
    for (std::size_t at = ReplayWriter::kMagic.size() + 4; at < all.size();) {
        const std::size_t index = blocks.size();
        if (all.size() - at < kBlockHead) throw ReplayError(path_ + " is cut short in " + Where(index));
        ByteReader head(all.substr(at, kBlockHead), Damaged(index));
        const std::uint8_t kind = head.U8();
        const std::uint32_t size = head.U32();
        // The first test leaves at least kBlockHead bytes, so the subtraction cannot wrap below
        // zero. The size is widened before the checksum's 8 bytes are added.
        if (all.size() - at - kBlockHead < std::size_t{size} + kChecksum) {
            throw ReplayError(path_ + " is cut short in " + Where(index));
        }
        const std::string_view whole = all.substr(at, kBlockHead + size);
        ByteReader sum(all.substr(at + whole.size(), kChecksum), Damaged(index));
        if (sum.U64() != XXH3_64bits(whole.data(), whole.size())) {
            throw ReplayError(path_ + " is damaged: " + Where(index) + " fails its checksum");
        }
        blocks.push_back({kind, whole.substr(kBlockHead)});
        // With a 100-byte payload, whole is 105 bytes and the next block starts 113 bytes further
        // on.
        at += whole.size() + kChecksum;
    }
    return blocks;
}

std::string ReplayReader::Where(std::size_t block) { return "block " + std::to_string(block + 1); }

std::string ReplayReader::Damaged(std::size_t block) const { return path_ + " is damaged: " + Where(block); }

std::optional<ReplayFrame> ReplayReader::Next() {
    // A loop and not a single test, so that a block stating zero frames is passed over.
    while (framesLeftInBlock_ == 0) {
        // Bytes left once the stated number of frames is decoded mean that the count and the
        // content disagree.
        if (block_ && !block_->AtEnd()) block_->Fail("holds more than its frames");
        if (nextBlock_ == frameBlocks_.size()) return std::nullopt;
        LoadBlock(nextBlock_++);
    }
    --framesLeftInBlock_;
    return codec_.Decode(*block_);
}

void ReplayReader::LoadBlock(std::size_t index) {
    // The frame blocks follow the header and the profile: the file's blocks 3 and on.
    block_.emplace(frameBlocks_[index], Damaged(index + 2));
    codec_.StartBlock();
    framesLeftInBlock_ = block_->Varint();
}
