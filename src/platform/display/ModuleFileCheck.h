#pragma once
// Checks a shared object's file against its own ELF headers before the loader maps it: the
// loader maps the segments the headers describe, and touching a page of one that lies past the
// end of a file cut short kills the process (SIGBUS) instead of failing the load.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What is wrong with the file at `path`, in words, when its headers describe content past its
// end; nothing when they fit, or when it is no ELF file of this machine's kind at all (the
// loader refuses that itself, in one line).
std::optional<std::string> ModuleFileProblem(const std::filesystem::path& path);

}  // namespace engine
