#include "platform/core/ComponentTypeIndex.h"

namespace engine::detail {

// One counter for the program and the modules it loads, so no two classes share an index.
std::uint32_t NextComponentTypeIndex() {
    static std::uint32_t next = 0;
    return ++next;
}

}  // namespace engine::detail
