#pragma once
// TextWordByWordEnabler: types contentText into textField one character at a time, after what
// the field already holds, each time it is activated.

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class TextWordByWordEnabler final : public engine::Component {
public:
    std::string contentText;
    engine::Ref<engine::Text> textField;
    float letterPause = 0.1f;

    void OnEnable() override;

private:
    engine::Routine TypeText();
};
