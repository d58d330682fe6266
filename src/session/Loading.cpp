/*
 * Turns the selected mode into a scene name through a fixed table and has the loader kit load it;
 * a mode outside the table loads nothing.
 */
#include "session/Loading.h"

#include <array>
#include <string>

#include "platform/kits/SceneLoaderKit.h"
#include "profile/Constants.h"

namespace {

// The map scene of modes 1 to 5, in mode order.
constexpr std::array<std::string_view, 5> kMapScenes{"MilitaryBase", "SnowBase", "ItalyCity", "ScifiHanger",
                                                     "MetalEnvo"};

}  // namespace

std::optional<std::string_view> Loading::SceneOfMode(int mode) {
    // Mode 1 reads entry 0 and mode 5 entry 4; modes 0 and 6 have no scene.
    if (mode < 1 || mode > static_cast<int>(kMapScenes.size())) return std::nullopt;
    return kMapScenes[static_cast<std::size_t>(mode - 1)];
}

void Loading::Start() { LoadLevel(); }

void Loading::LoadLevel() {
    if (const auto scene = SceneOfMode(Constants.selectedMode))
        engine::SceneLoaderKit::Shared().LoadScene(std::string(*scene));
}
