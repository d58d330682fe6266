/*
 * Compares a file's size with the furthest byte its ELF headers place content at, and words the
 * shortfall when the file ends sooner. The ELF header gives the extent of the segment and section
 * tables, and each table that fits is read so its records can push that extent further. One
 * running maximum gathers it all. A file that cannot be sized or read, or is of another class or
 * byte order, yields no problem.
 */
#include "platform/display/ModuleFileCheck.h"

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

namespace engine {

namespace {

constexpr unsigned char kNativeClass = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kNativeOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// Reads `records.size()` records at `offset`; false when the file does not hold them all.
template <typename Record>
bool ReadAt(std::ifstream& in, std::uint64_t offset, std::vector<Record>& records) {
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(records.data()),
                                     static_cast<std::streamsize>(records.size() * sizeof(Record))));
}

// The furthest byte of the file that the headers place content at.
class Reach {
public:
    void Add(std::uint64_t offset, std::uint64_t length) {
        // A sum past 64 bits would wrap to a small end that seems to fit, so it is held at the
        // maximum: at 10 below the limit, a length of 20 gives the limit itself.
        const std::uint64_t end = length > std::numeric_limits<std::uint64_t>::max() - offset
                                      ? std::numeric_limits<std::uint64_t>::max()
                                      : offset + length;
        end_ = std::max(end_, end);
    }
    std::uint64_t end() const { return end_; }

private:
    std::uint64_t end_ = 0;
};

bool IsNativeElf(const ElfW(Ehdr) & header) {
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == kNativeClass &&
           header.e_ident[EI_DATA] == kNativeOrder;
}

}  // namespace

std::optional<std::string> ModuleFileProblem(const std::filesystem::path& path) {
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    std::ifstream in(path, std::ios::binary);
    std::vector<ElfW(Ehdr)> header(1);
    if (failed || !ReadAt(in, 0, header) || !IsNativeElf(header[0])) {
        return std::nullopt;
    }
    const ElfW(Ehdr)& elf = header[0];
    Reach reach;
    reach.Add(elf.e_phoff, std::uint64_t{elf.e_phnum} * elf.e_phentsize);
    // A table at 9000 with 30 records of 64 bytes reaches 10920, past the end of a 10000-byte
    // file.
    reach.Add(elf.e_shoff, std::uint64_t{elf.e_shnum} * elf.e_shentsize);
    // The tables are read only where they fit; a table of records of another size is the
    // loader's to refuse.
    std::vector<ElfW(Phdr)> segments(elf.e_phnum);
    if (reach.end() <= size && elf.e_phentsize == sizeof(ElfW(Phdr)) && ReadAt(in, elf.e_phoff, segments)) {
        for (const auto& segment : segments) {
            reach.Add(segment.p_offset, segment.p_filesz);
        }
    }
    std::vector<ElfW(Shdr)> sections(elf.e_shnum);
    // Skipped too when a segment already reached past the end: the answer is settled, and the
    // message gives the reach found so far.
    if (reach.end() <= size && elf.e_shentsize == sizeof(ElfW(Shdr)) && ReadAt(in, elf.e_shoff, sections)) {
        for (const auto& section : sections) {
            // A NOBITS section, such as .bss, has a size in memory but no bytes in the file, so
            // only its offset counts.
            reach.Add(section.sh_offset, section.sh_type == SHT_NOBITS ? 0 : section.sh_size);
        }
    }
    if (reach.end() <= size) {
        return std::nullopt;
    }
    return "the file is cut short or damaged: it holds " + std::to_string(size) + " bytes, its headers describe " +
           std::to_string(reach.end());
}

}  // namespace engine
