#pragma once
// ReplayReader: reads a replay file (see ReplayWriter). Opening reads the whole file and checks
// it: the magic, the format version, every block's size and checksum, the header, the profile
// and the end block; a file that fails any check throws ReplayError saying what is wrong. The
// frames are then decoded one block at a time as Next() asks for them.

#include <optional>
#include <string>
#include <vector>

#include "bot/ReplayFrame.h"
#include "bot/ReplayFrameCodec.h"
#include "bot/ReplayHeader.h"
#include "platform/prefs/PreferenceEntry.h"

class ReplayReader {
public:
    explicit ReplayReader(const std::string& path);
    // A replay held in memory; `name` stands for its file in what the errors say.
    static ReplayReader FromBytes(std::string bytes, const std::string& name);
    // Its blocks are views of the bytes it holds: it stays where it was made.
    ReplayReader(const ReplayReader&) = delete;
    ReplayReader& operator=(const ReplayReader&) = delete;

    // The file's path, or the name it was read under.
    const std::string& name() const { return path_; }
    const ReplayHeader& header() const { return header_; }
    const std::vector<engine::PreferenceEntry>& profile() const { return profile_; }
    long frameCount() const { return frameCount_; }

    // The next frame, or none after the last.
    std::optional<ReplayFrame> Next();

private:
    ReplayReader(std::string bytes, std::string name);
    void Check();

    struct Block {
        std::uint8_t kind;
        std::string_view payload;
    };

    std::vector<Block> ReadBlocks() const;
    void LoadBlock(std::size_t index);
    static std::string Where(std::size_t block);
    // The start of what a damaged block's reader says: "FILE is damaged: block N".
    std::string Damaged(std::size_t block) const;

    std::string path_;
    std::string bytes_;
    ReplayHeader header_;
    std::vector<engine::PreferenceEntry> profile_;
    std::vector<std::string_view> frameBlocks_;
    long frameCount_ = 0;

    ReplayFrameCodec codec_;
    std::size_t nextBlock_ = 0;
    std::optional<ByteReader> block_;
    std::uint64_t framesLeftInBlock_ = 0;
};
