#include "platform/window/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace engine {

namespace {

int Keep(dl_phdr_info* library, std::size_t, void*) {
    // The program itself and the kernel's helper have no file name to open again.
    if (library->dlpi_name == nullptr || library->dlpi_name[0] == '\0') return 0;
    // Opening a loaded library again with these flags loads nothing; it only marks it kept.
    // The handle is not closed: closing it would count the library down towards an unload.
    dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void LoadedLibraries::KeepUntilExit() { dl_iterate_phdr(Keep, nullptr); }

}  // namespace engine
