#pragma once
// MinimapMarker: shows its object on the minimap. Every enabled marker on an active object is
// listed by markers(), in the order they appeared, for a minimap to draw; RemoveMarker takes a
// marker off the map at once (a dead enemy, a collected coin) even while its object lives on.

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class MinimapMarker final : public Component {
public:
    MinimapMarker() = default;
    MinimapMarker(std::string icon, Color color) : icon(std::move(icon)), color(color) {}

    std::string icon = "dot";
    Color color = Color::white;
    float size = 1.0f;
    bool rotateWithObject = false;  // the icon turns with the object's heading

    static const std::vector<MinimapMarker*>& markers() { return live_; }

    // Leaves the map now; the component goes at the end of the frame.
    void RemoveMarker();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    static inline std::vector<MinimapMarker*> live_;
};

}  // namespace engine
