/*
 * Checks the active canvases of one window for layout faults: elements past the window's edge,
 * texts that do not fit, overlays that let a lower canvas show through, and controls that overlap
 * controls or texts. Each check builds a Checker, which sorts the canvases into layers and has
 * LayerWalk fill each one with its elements in window pixels. The rules then run from the highest
 * layer with an opaque full-window backdrop upwards, since what lies below is covered. Several
 * rules rely on the order of the walk, in which a parent comes directly before its descendants,
 * and on paths joined with "/" to tell who belongs to whom.
 */
#include "window/LayoutRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/window/CanvasMapping.h"
#include "platform/window/SpriteShapes.h"
#include "platform/window/TextFit.h"

namespace test {

namespace {

using Area = engine::CanvasMapping::Area;

constexpr float kTolerance = 1.0f;  // window pixels: the renderer places text on whole pixels
// An alpha at or below this counts as unseen; TextFits also uses it as slack when comparing font
// sizes.
constexpr float kInvisible = 0.01f;

// The object is borrowed from the scene, so an Element is good only while the scene stays
// unchanged.
struct Element {
    std::string path;
    Area area;  // what shows of it: a scrolled list's rows are cut to the list's viewport
    const engine::GameObject* object;
    bool cut = false;  // partly scrolled out of its list, so its text is not whole on screen
};

// One active canvas and what the walk found on it, parents before their children. The flags and
// the alpha start at "nothing found" and only ever rise during the walk.
struct Layer {
    const engine::Canvas* canvas;
    int sequence;
    std::vector<Element> elements;
    float backdropAlpha = -1.0f;  // the strongest full-window image's, or -1 without one
    bool shows = false;           // draws something visible
    bool content = false;         // draws a text or a control of its own (a fade or a tint does not)
};

// Rounds to whole pixels for the report, so an area from 10.4,20.6 to 110.2,50.8 prints as "10,21
// 110,51". The rules themselves compare the unrounded values.
std::string Corners(const Area& area) {
    return fmt::format("{:.0f},{:.0f} {:.0f},{:.0f}", area.min.x, area.min.y, area.max.x, area.max.y);
}

// Judges the graphic's own colour alone; a text with no characters is unseen whatever its alpha.
bool Visible(const engine::Graphic& graphic) {
    if (!graphic.isActiveAndEnabled() || graphic.color.a <= kInvisible) return false;
    const auto* text = dynamic_cast<const engine::Text*>(&graphic);
    return text == nullptr || !text->text.empty();
}

// A button, slider or input field the player can operate now.
const engine::Selectable* Interactive(const engine::GameObject& object) {
    const auto* control = object.GetComponent<engine::Selectable>();
    if (control == nullptr || !control->isActiveAndEnabled() || !control->IsInteractable()) return nullptr;
    // Any other kind of Selectable yields null, so it takes no part in the control rules.
    const bool kind = dynamic_cast<const engine::Button*>(control) != nullptr ||
                      dynamic_cast<const engine::Slider*>(control) != nullptr ||
                      dynamic_cast<const engine::InputField*>(control) != nullptr;
    return kind ? control : nullptr;
}

// Fills one Layer through a reference, so the Layer must not move while the walk runs.
class LayerWalk {
public:
    LayerWalk(Layer& layer, glm::vec2 window) : layer_(layer), window_(window) {}

    // The clip is the viewport shared by the enclosing lists, and empty means unclipped. An
    // inactive or destroyed object ends the walk for its whole subtree.
    void Walk(const engine::Transform& element, const std::string& path, const std::optional<Area>& clip = {}) {
        const engine::GameObject& object = element.gameObject();
        if (!object.activeInHierarchy() || object.IsDestroyed()) return;
        const auto* rect = element.GetComponent<engine::RectTransform>();
        std::optional<Area> inside = clip;
        // The canvas's own object is not recorded as an element. An object without a RectTransform
        // is not recorded either, but its children are still visited with the same clip.
        if (rect != nullptr && element.GetComponent<engine::Canvas>() == nullptr) {
            const Area area = engine::CanvasMapping(*layer_.canvas, window_.y).ToWindow(rect->ScreenRect());
            Add(object, area, clip, path);
            // A list shows its rows only inside its viewport, as the renderer clips them.
            if (object.GetComponent<engine::ScrollRect>() != nullptr) inside = clip ? Intersection(*clip, area) : area;
        }
        for (const engine::Transform* child : element.children()) {
            // A nested canvas gets its own Layer when it is active, so descending into it here
            // would list its elements twice and in the wrong drawing order.
            if (child->GetComponent<engine::Canvas>() == nullptr) {
                Walk(*child, path + "/" + child->gameObject().name(), inside);
            }
        }
    }

private:
    // Areas that do not meet give a minimum beyond the maximum: 0 to 100 and 150 to 200 give 150
    // to 100. Add drops such an area, and intersecting it again keeps it inverted, so nested lists
    // need no special case.
    static Area Intersection(const Area& a, const Area& b) {
        return Area{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    }

    void Add(const engine::GameObject& object, const Area& whole, const std::optional<Area>& clip,
             const std::string& path) {
        const Area area = clip ? Intersection(whole, *clip) : whole;
        if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;  // scrolled out of sight
        bool drawn = Interactive(object) != nullptr;
        layer_.content = layer_.content || drawn;
        for (const auto& component : object.components()) {
            const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
            if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
            // A transparent graphic that takes raycasts is recorded as an element too, but it does
            // not make the layer count as showing something.
            drawn = drawn || Visible(*graphic) || graphic->raycastTarget;
            if (!Visible(*graphic)) continue;
            layer_.shows = true;
            layer_.content = layer_.content || dynamic_cast<const engine::Text*>(graphic) != nullptr;
            const auto* image = dynamic_cast<const engine::Image*>(graphic);
            // A shape (a frame along the edges, say) leaves the window's middle clear.
            const bool fullWindow = image != nullptr && !engine::SpriteShapes::IsShape(image->sprite) &&
                                    area.min.x <= kTolerance && area.min.y <= kTolerance &&
                                    area.max.x >= window_.x - kTolerance && area.max.y >= window_.y - kTolerance;
            if (fullWindow) layer_.backdropAlpha = std::max(layer_.backdropAlpha, graphic->color.a);
        }
        // Exact comparison is right here, because an intersection that cuts nothing returns the
        // very same coordinates.
        const bool cut = area.min != whole.min || area.max != whole.max;
        if (drawn) layer_.elements.push_back(Element{path, area, &object, cut});
    }

    Layer& layer_;
    glm::vec2 window_;
};

// Serves a single Run: the faults are moved out at the end, and the state gathered for the rules
// is not reset.
class Checker {
public:
    Checker(const engine::TextFit& fit, glm::ivec2 window, std::string screen)
        : fit_(fit), window_(window), screen_(std::move(screen)), size_(fmt::format("{}x{}", window.x, window.y)) {}

    std::vector<LayoutViolation> Run() {
        std::vector<Layer> layers = Layers();
        // The last opaque backdrop wins: with backdrops on layers 1 and 3 the checks start at 3.
        // Without one they start at 0 and cover every layer.
        std::size_t top = 0;
        for (std::size_t n = 0; n < layers.size(); ++n) {
            if (layers[n].backdropAlpha >= LayoutRules::kBackdropAlpha) top = n;
        }
        for (std::size_t n = top; n < layers.size(); ++n) {
            for (const Element& element : layers[n].elements) {
                InsideWindow(element);
                TextFits(element, *layers[n].canvas);
            }
            SeeThrough(layers, n, top);
        }
        // The overlap rule keeps pointers into the local layers, so it has to finish before Run
        // returns.
        NoOverlaps(layers, top);
        return std::move(found_);
    }

private:
    std::vector<Layer> Layers() const {
        std::vector<Layer> layers;
        engine::GameObject::ForEachObjectOfType<engine::Canvas>([&layers](const engine::Canvas& canvas) {
            if (canvas.isActiveAndEnabled()) layers.push_back(Layer{&canvas, static_cast<int>(layers.size()), {}});
        });
        // std::sort does not keep equal items in order, so the sequence breaks ties: sorting
        // orders 0, 5, 0 puts the canvases found first, third, second.
        std::sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
            const int first = a.canvas->sortingOrder;
            const int second = b.canvas->sortingOrder;
            return first != second ? first < second : a.sequence < b.sequence;
        });
        // Walks only after sorting, when each Layer has reached its final place.
        for (Layer& layer : layers) {
            LayerWalk(layer, glm::vec2(window_)).Walk(layer.canvas->transform(), layer.canvas->gameObject().name());
        }
        return layers;
    }

    void Report(const std::string& path, const char* rule, const std::string& rectangles) {
        found_.push_back(LayoutViolation{screen_, size_, path, rule, rectangles});
    }

    // An element that leaves the window is named once, without its children.
    void InsideWindow(const Element& element) {
        const Area& area = element.area;
        // Remembering one path is enough because descendants directly follow their parent. The
        // added "/" keeps "Menu/Row1" from silencing "Menu/Row10".
        if (!outside_.empty() && element.path.starts_with(outside_ + "/")) return;
        if (area.min.x < -kTolerance || area.min.y < -kTolerance ||
            area.max.x > static_cast<float>(window_.x) + kTolerance ||
            area.max.y > static_cast<float>(window_.y) + kTolerance) {
            Report(element.path, "outside-window", Corners(area) + " in 0,0 " + size_);
            outside_ = element.path;
        }
    }

    void TextFits(const Element& element, const engine::Canvas& canvas) {
        const auto* text = element.object->GetComponent<engine::Text>();
        if (text == nullptr || !Visible(*text) || element.cut) return;
        const engine::CanvasMapping mapping(canvas, static_cast<float>(window_.y));
        const glm::vec2 box = element.area.max - element.area.min;
        const engine::TextFit::Fitted fitted = fit_.Fit(*text, box, mapping.textPixel());
        // Centres the text in its box for the reported rectangle only; the rule compares sizes. A
        // 240x30 text in a 200x40 box at 100,50 is reported as 80,55 320,85, and fails because 240
        // exceeds 201.
        const glm::vec2 corner = element.area.min + (box - fitted.extent) * 0.5f;
        const Area drawn{corner, corner + fitted.extent};
        if (fitted.extent.x > box.x + kTolerance || fitted.extent.y > box.y + kTolerance) {
            Report(element.path, "text-outside-box",
                   fmt::format("text {} in box {} at {:.1f} px", Corners(drawn), Corners(element.area), fitted.size));
        }
        // A text the fit has marked as cut is exempt from the minimum size.
        if (fitted.size < fitted.minimum - kInvisible && !fitted.cut) {
            Report(element.path, "text-below-minimum",
                   fmt::format("{} at {:.1f} px, minimum {:.1f}", Corners(drawn), fitted.size, fitted.minimum));
        }
    }

    // A translucent overlay over a canvas that shows something lets it show through.
    void SeeThrough(const std::vector<Layer>& layers, std::size_t n, std::size_t top) {
        const Layer& layer = layers[n];
        // The backdrop must lie strictly between unseen and opaque; a layer without one has -1 and
        // leaves here.
        if (!layer.content || layer.backdropAlpha <= kInvisible || layer.backdropAlpha >= LayoutRules::kBackdropAlpha) {
            return;
        }
        // Names only the lowest visible canvas underneath, so a layer gives at most one such
        // fault.
        for (std::size_t below = top; below < n; ++below) {
            if (!layers[below].shows) continue;
            Report(layer.canvas->gameObject().name(), "overlay-see-through",
                   fmt::format("backdrop alpha {:.2f} over {}", layer.backdropAlpha,
                               layers[below].canvas->gameObject().name()));
            return;
        }
    }

    void NoOverlaps(const std::vector<Layer>& layers, std::size_t top) {
        for (std::size_t n = top; n < layers.size(); ++n) {
            // Joins all the layers into one list, so that a higher index means drawn later, across
            // canvases too. Hidden needs the list complete.
            for (const Element& element : layers[n].elements) shown_.push_back(&element);
        }
        std::vector<std::size_t> controls;
        std::vector<std::size_t> texts;
        for (std::size_t n = 0; n < shown_.size(); ++n) {
            if (Hidden(n, shown_[n]->area)) continue;
            // An object with both a control and a text goes into both lists; CoveredText skips
            // that pair.
            if (Interactive(*shown_[n]->object) != nullptr) controls.push_back(n);
            const auto* text = shown_[n]->object->GetComponent<engine::Text>();
            if (text != nullptr && Visible(*text)) texts.push_back(n);
        }
        for (std::size_t a = 0; a < controls.size(); ++a) {
            for (std::size_t b = a + 1; b < controls.size(); ++b) {
                const Element& first = *shown_[controls[a]];
                const Element& second = *shown_[controls[b]];
                if (Overlap(first.area, second.area)) {
                    Report(first.path + " & " + second.path, "overlap",
                           Corners(first.area) + " and " + Corners(second.area));
                }
            }
        }
        for (const std::size_t text : texts) CoveredText(text, controls);
    }

    static std::optional<Area> Overlap(const Area& first, const Area& second) {
        const glm::vec2 low = glm::max(first.min, second.min);
        const glm::vec2 high = glm::min(first.max, second.max);
        // Areas must share more than the tolerance both ways: 0 to 100 and 99 to 200 only touch,
        // while 98 to 200 overlap.
        if (high.x - low.x > kTolerance && high.y - low.y > kTolerance) return Area{low, high};
        return std::nullopt;
    }

    // Whether an opaque picture drawn after element `n` covers `area` of it (a panel over a list),
    // leaving out the pictures of `besides` and its children.
    bool Hidden(std::size_t n, const Area& area, const Element* besides = nullptr) const {
        for (std::size_t later = n + 1; later < shown_.size(); ++later) {
            if (besides != nullptr &&
                (shown_[later] == besides || shown_[later]->path.starts_with(besides->path + "/"))) {
                continue;
            }
            const auto* image = shown_[later]->object->GetComponent<engine::Image>();
            const Area& cover = shown_[later]->area;
            // One picture must cover the area alone, with no tolerance at the edges; two that each
            // cover half do not hide it.
            if (image != nullptr && Visible(*image) && image->color.a >= LayoutRules::kBackdropAlpha &&
                cover.min.x <= area.min.x && cover.min.y <= area.min.y && cover.max.x >= area.max.x &&
                cover.max.y >= area.max.y) {
                return true;
            }
        }
        return false;
    }

    // A text that is not a control's own caption, where it shows under or over a control.
    void CoveredText(std::size_t text, const std::vector<std::size_t>& controls) {
        const Element& element = *shown_[text];
        for (const std::size_t index : controls) {
            const Element& control = *shown_[index];
            if (element.path.starts_with(control.path + "/") || control.object == element.object) continue;
            const std::optional<Area> both = Overlap(element.area, control.area);
            // Looks for a cover above the lower of the two: with the text at 3 and the control at
            // 7, a panel at 5 over the shared area clears the pair. The control's own pictures are
            // left out, as they would otherwise count as that cover and hide the fault.
            if (both && !Hidden(std::min(text, index), *both, &control)) {
                Report(control.path + " & " + element.path, "control-over-text",
                       Corners(control.area) + " and " + Corners(element.area));
            }
        }
    }

    const engine::TextFit& fit_;
    glm::ivec2 window_;
    std::string screen_;
    std::string size_;
    std::vector<LayoutViolation> found_;
    std::string outside_;                // the last element found outside the window
    std::vector<const Element*> shown_;  // the elements seen, in drawing order
};

}  // namespace

// A new Checker for each call keeps one screen's elements and faults out of the next.
std::vector<LayoutViolation> LayoutRules::Check(const std::string& screen) const {
    return Checker(fit_, window_, screen).Run();
}

}  // namespace test
