#pragma once
// ScrollRect: a viewport (its own element) that shows a part of its content, a child element
// laid out from its top down that may be taller than the viewport. The mouse wheel and a drag
// scroll it while the pointer is over it; the Up, Down, Page Up and Page Down keys scroll the
// list the pointer was over last (it keeps the keys until the pointer goes over another). The
// scroll rect places its content: top-anchored, as tall as its children reach, moved up by the
// offset. The window draws and hit-tests the content only inside the viewport.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class ScrollRect final : public Component {
public:
    Ref<RectTransform> content;
    float lineStep = 60.0f;  // pixels per notch of the wheel and per arrow key

    // How far the content is moved up, in pixels: 0 shows its top, maxOffset() its bottom.
    float offset() const { return offset_; }
    // Clamped to 0 to maxOffset() (a value that is not a number keeps the offset).
    void SetOffset(float pixels);
    void ScrollBy(float pixels) { SetOffset(offset_ + pixels); }
    // The content's height beyond the viewport's; 0 when it fits.
    float maxOffset() const;
    // Whether the keys scroll this list.
    bool hasKeys() const { return keyHolder_.Get() == this; }

    void Update() override;

private:
    void PlaceContent();
    float ContentHeight() const;
    bool Contains(Vector2 screenPoint) const;
    void FollowDrag();
    void FollowKeys();

    static inline Ref<ScrollRect> keyHolder_;
    float offset_ = 0.0f;
    float contentHeight_ = 0.0f;
    int dragFinger_ = -1;
};

}  // namespace engine
