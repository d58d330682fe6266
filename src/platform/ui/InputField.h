#pragma once
// A one-line text entry. Its text is mirrored into textComponent, the Text that shows it.
// Type, Edit and Submit are what a player's typing, erasing and confirming do; each is refused
// (false) when the field cannot be operated.

#include <string>
#include <string_view>

#include "platform/core/ListenerList.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    int characterLimit = 0;  // in characters (UTF-8); 0: no limit
    ListenerList<const std::string&> onValueChanged;
    ListenerList<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text, cut to characterLimit; onValueChanged runs when it changed.
    void SetText(std::string text);

    bool Type(std::string_view typed);
    // A player's edit that leaves `text` (cut to characterLimit), such as erasing a character.
    bool Edit(std::string text);
    bool Submit();

private:
    std::string text_;
};

}  // namespace engine
