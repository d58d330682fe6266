/*
 * Each activation starts a coroutine that appends a character, then waits letterPause, so ten
 * characters at 0.1 take about a second.
 */
#include "behaviours/TextWordByWordEnabler.h"

void TextWordByWordEnabler::OnEnable() { StartCoroutine(TypeText()); }

engine::Routine TextWordByWordEnabler::TypeText() {
    for (const char letter : contentText) {
        if (textField) textField->text += letter;
        co_await engine::WaitForSeconds(letterPause);
    }
}
