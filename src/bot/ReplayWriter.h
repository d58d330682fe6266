#pragma once
// ReplayWriter: writes a replay file as it is recorded. The file is the magic "FPSREPLY", the
// format version (4 bytes, little-endian), and then blocks: a kind byte, the payload's size (4
// bytes), the payload and an XXH3 checksum of the three (8 bytes). The header block (JSON)
// comes first, then the starting profile (JSON), then blocks of frames (ReplayFrameCodec),
// written every few hundred frames, and last an end block with the number of frames.

#include <fstream>
#include <string>
#include <vector>

#include "bot/ByteWriter.h"
#include "bot/ReplayFrame.h"
#include "bot/ReplayFrameCodec.h"
#include "bot/ReplayHeader.h"
#include "platform/prefs/PreferenceEntry.h"

class ReplayWriter {
public:
    static constexpr std::string_view kMagic = "FPSREPLY";
    enum class Block : std::uint8_t { Header = 1, Profile = 2, Frames = 3, End = 4 };
    static constexpr int kFramesPerBlock = 600;

    // Throws ReplayError when the file cannot be written.
    ReplayWriter(const std::string& path, const ReplayHeader& header,
                 const std::vector<engine::PreferenceEntry>& profile);
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    void Add(const ReplayFrame& frame);
    // Writes the last frames and the end block; throws ReplayError when the file could not be
    // written whole. Closing twice does nothing.
    void Close();

    long frameCount() const { return frames_; }

private:
    void WriteBlock(Block kind, const std::string& payload);
    void FlushFrames();

    std::string path_;
    std::ofstream out_;
    ByteWriter block_;
    ReplayFrameCodec codec_;
    int framesInBlock_ = 0;
    long frames_ = 0;
    bool closed_ = false;
};
