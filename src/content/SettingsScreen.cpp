// Controls of "Menus/SettingsMenu", by object name:
//   BtnClose                                closes the screen
//   TabSound, TabLook, TabGraphics, TabComfort, TabControls, TabGamepad
//                                           show the pages PageSound ... PageGamepad
//   MasterVolume, MusicVolume, EffectsVolume, Sensitivity, FieldOfView, HudScale, TextScale,
//   PadDeadZone, PadLookSpeed               sliders, each with its value in <name>Value
//   InvertY, FullScreen, Vsync, CameraShake On/Off buttons
//   QualityDown / QualityUp, FrameCapDown / FrameCapUp
//                                           step the value shown in QualityValue, FrameCapValue
//   Bind_<action> (Bind_Fire, Bind_WeaponWheel, ...)   waits for the action's new key
//   BtnResetKeys                            every key back on its default
//   Message                                 what the last change did

#include "content/SettingsScreen.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "content/MenuFrame.h"
#include "content/PauseScreen.h"
#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputAction.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/PadLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/GameSettings.h"
#include "screens/SettingsMenuListener.h"
#include "screens/StoredKeyBindings.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {

constexpr float kSettingsGrid = 8.0f;
constexpr float kSettingsRowHeight = 48.0f;
// 48 + 8 = 56 from one row to the next. Seven rows fit: the last is centred at 176 - 6 * 56 = -160
// and ends at -184, above the message line, whose upper edge is at -212.
constexpr float kSettingsRowPitch = kSettingsRowHeight + kSettingsGrid;
// The first row reaches up to 176 + 24 = 200, one grid step below the tabs, which end at 232 - 24
// = 208.
constexpr float kSettingsFirstRowY = 176.0f;  // from the screen's centre
constexpr int kSettingsCaptionSize = 24;
constexpr int kSettingsBodySize = 20;
const Vector2 kSettingsCentre(0.5f);
constexpr Color kShownTabColor{0.15f, 0.4f, 0.65f, 1.0f};

// The order is a contract: a name's index is what its tab passes to ShowPage, and
// BuildSettingsPages picks pages by the same numbers. Reordering the names means renumbering there
// as well. The names are also part of the object names, as in TabSound and PageSound.
constexpr std::array<const char*, 6> kSettingsPageNames{"Sound", "Look", "Graphics", "Comfort", "Controls", "Gamepad"};

// What each of the pad's buttons does, as the pad's driver maps them.
// What the pad does: its sticks and triggers, its buttons from the pad's own table (three to a
// line), and how it works the menus.
std::string PadButtonsText() {
    std::string text =
        "What the pad's buttons do\n"
        "Left stick: move      Right stick: look      Right trigger: fire      Left trigger: aim";
    // Indices 0, 3, 6 and so on open a new line and the others follow after a gap, so entry 4 is
    // the middle one of the second line. Reading the table keeps the text in step with the
    // bindings.
    for (std::size_t index = 0; index < engine::kPadLayout.size(); ++index) {
        const engine::PadBinding& binding = engine::kPadLayout[index];
        text += index % 3 == 0 ? "\n" : "      ";
        text += fmt::format("{}: {}", binding.name, engine::ActionName(binding.action));
    }
    return text + "\nIn the menus: D-pad or left stick to move, A to press, B to go back";
}

// y grows upward, so lower rows subtract: row 2 is centred at 176 - 2 * 56 = 64.
float SettingsRowY(int row) { return kSettingsFirstRowY - kSettingsRowPitch * static_cast<float>(row); }

UiPlace SettingsPlace(float x, float y, Vector2 size) { return UiPlace{kSettingsCentre, Vector2(x, y), size}; }

// One page's rows: a caption on the left and a control on the right of each.
class PageRows {
public:
    // Rows fill the page from the top in the order of the calls. The object is needed only while
    // building, since the callbacks capture the listener and an index, never the PageRows itself.
    PageRows(Transform& page, SettingsMenuListener& screen) : page_(page), screen_(screen) {}

    // The stored entry keeps the setting's address, so the setting has to outlive the screen; a
    // temporary must not be passed. The same holds for Switch and Choice.
    void Slider(const char* name, const char* caption, const FloatSetting& setting, float step) {
        engine::Slider* slider = Track(name, caption, setting.low, setting.high, step);
        // The size before the push is the index of the entry pushed below. It counts across pages:
        // from an empty list the three volumes take 0 to 2 and FieldOfView, on the next page,
        // takes 3. An index also stays right while the list grows.
        const std::size_t index = screen_.floats.size();
        SettingsMenuListener* screen = &screen_;
        // Added after Track has set the range, so setting the limits cannot call SlideFloat for an
        // entry that is not in the list yet.
        slider->onValueChanged.AddListener([screen, index](float) { screen->SlideFloat(index); }, screen);
        // ValueLabel also ends the row, so it must come after Track, which draws on the current
        // one.
        screen_.floats.push_back({&setting, slider, ValueLabel(name)});
    }

    // Kept out of the floats list, with fields and an update method of its own. The range is
    // PauseScreen's, 0 to 10, so a change there reaches this slider too.
    void Sensitivity() {
        engine::Slider* slider =
            Track("Sensitivity", "Look sensitivity", PauseScreen::kMinSensitivity, PauseScreen::kMaxSensitivity, 0.0f);
        SettingsMenuListener* screen = &screen_;
        slider->onValueChanged.AddListener([screen](float) { screen->UpdateSensitivity(); }, screen);
        screen_.sensitivitySlider = slider;
        screen_.sensitivityValue = ValueLabel("Sensitivity");
    }

    void Switch(const char* name, const char* caption, const SwitchSetting& setting) {
        Caption(name, caption);
        const std::size_t index = screen_.switches.size();
        SettingsMenuListener* screen = &screen_;
        engine::Button* button = UiKit::MakeButton(
            name, page_, SettingsPlace(200.0f, y(), Vector2(240.0f, kSettingsRowHeight)), "Off",
            [screen, index] { screen->Flip(index); }, screen);
        // The text is found through the button's child named "Label", so this depends on that
        // name; the key buttons do the same.
        screen_.switches.push_back({&setting, button->transform().Find("Label")->GetComponent<engine::Text>()});
        ++row_;
    }

    // Both buttons share one index and differ only in the step of -1 or +1. With the value between
    // them they span 16 to 80, 88 to 312 and 320 to 384, one grid step apart.
    void Choice(const std::string& name, const char* caption, const ChoiceSetting& setting) {
        Caption(name, caption);
        const std::size_t index = screen_.choices.size();
        SettingsMenuListener* screen = &screen_;
        const Vector2 stepSize(64.0f, kSettingsRowHeight);
        UiKit::MakeButton(
            name + "Down", page_, SettingsPlace(48.0f, y(), stepSize), "-",
            [screen, index] { screen->Step(index, -1); }, screen);
        engine::Text* value =
            UiKit::Label(name + "Value", page_, SettingsPlace(200.0f, y(), Vector2(224.0f, kSettingsRowHeight)), {},
                         kSettingsCaptionSize, Color::yellow);
        UiKit::MakeButton(
            name + "Up", page_, SettingsPlace(352.0f, y(), stepSize), "+", [screen, index] { screen->Step(index, 1); },
            screen);
        screen_.choices.push_back({&setting, value});
        ++row_;
    }

    // Takes up several rows with one block of text. For 6 rows the height is 6 * 56 - 8 = 328,
    // leaving out the gap after the last row. The centre moves down by (328 - 48) / 2 = 140 so
    // that the upper edge stays where a single row's would be: from row 2, at y 64, the centre is
    // -76 and the top is 88.
    void Note(const char* name, const std::string& text, int rows) {
        const float height = kSettingsRowPitch * static_cast<float>(rows) - kSettingsGrid;
        UiKit::Label(name, page_,
                     SettingsPlace(0.0f, y() - (height - kSettingsRowHeight) / 2.0f, Vector2(1100.0f, height)), text,
                     kSettingsBodySize);
        row_ += rows;
    }

private:
    float y() const { return SettingsRowY(row_); }

    void Caption(const std::string& name, const char* caption) {
        UiKit::Label(name + "Caption", page_, SettingsPlace(-280.0f, y(), Vector2(400.0f, kSettingsRowHeight)), caption,
                     kSettingsCaptionSize);
    }

    // Leaves row_ alone, because the value label still has to go on this row.
    engine::Slider* Track(const char* name, const char* caption, float low, float high, float step) {
        Caption(name, caption);
        engine::Slider* slider =
            UiKit::Gauge(name, page_, SettingsPlace(160.0f, y(), Vector2(336.0f, 32.0f)), Color::cyan);
        slider->interactable = true;
        slider->SetMinValue(low);
        slider->SetMaxValue(high);
        // The step only chooses between whole and free values: 1 makes the field of view move in
        // whole numbers, 0 lets the volumes slide freely. A step of 5 would still move by ones.
        slider->SetWholeNumbers(step >= 1.0f);
        return slider;
    }

    engine::Text* ValueLabel(const std::string& name) {
        engine::Text* value =
            UiKit::Label(name + "Value", page_, SettingsPlace(408.0f, y(), Vector2(128.0f, kSettingsRowHeight)), {},
                         kSettingsCaptionSize, Color::yellow);
        ++row_;
        return value;
    }

    Transform& page_;
    SettingsMenuListener& screen_;
    // The next free row, 0 at the top. Each finished row moves it on by one, and a note by as many
    // rows as it covers.
    int row_ = 0;
};

void SettingsTabs(Transform& parent, SettingsMenuListener& screen) {
    const Vector2 size(184.0f, kSettingsRowHeight);
    const float pitch = size.x + 16.0f;
    // Centres the tabs: with a pitch of 184 + 16 = 200, six of them run from -200 * 5 / 2 = -500
    // to 500. The outer edges at 592 either way fit the 640 on each side of the centre.
    const float first = -pitch * (static_cast<float>(kSettingsPageNames.size()) - 1.0f) / 2.0f;
    for (std::size_t index = 0; index < kSettingsPageNames.size(); ++index) {
        SettingsMenuListener* target = &screen;
        engine::Button* tab = UiKit::MakeButton(
            std::string("Tab") + kSettingsPageNames[index], parent,
            SettingsPlace(first + pitch * static_cast<float>(index), 232.0f, size), kSettingsPageNames[index],
            [target, index] { target->ShowPage(index); }, target);
        auto* image = tab->GetComponent<engine::Image>();
        // Every pass stores the same normal colour, read from a freshly made button before any tab
        // can be marked as shown.
        screen.tabColor = image->color;
        screen.tabs.emplace_back(image);
    }
    screen.shownTabColor = kShownTabColor;
}

// Pages are appended, so a page's place in the list matches its tab only if this is called for 0,
// 1, 2 and so on without gaps.
Transform& SettingsPage(Transform& parent, SettingsMenuListener& screen, std::size_t index) {
    GameObject* page = UiKit::Group(std::string("Page") + kSettingsPageNames[index], parent);
    screen.pages.emplace_back(page);
    return page->transform();
}

// Three columns of seven: one button per action, captioned with its key.
void SettingsKeyButtons(Transform& page, SettingsMenuListener& screen) {
    const Vector2 size(392.0f, kSettingsRowHeight);
    for (int index = 0; index < engine::kInputActionCount; ++index) {
        const auto action = static_cast<engine::InputAction>(index);
        // Dividing by 7 gives the column and the remainder the row. Index 9 is column 1, row 2, at
        // x 0 and y 64. The columns are centred at -408, 0 and 408, so a 22nd action would open a
        // fourth at 816, beyond the screen's half width of 640.
        const float x = (size.x + 16.0f) * static_cast<float>(index / 7 - 1);
        SettingsMenuListener* target = &screen;
        const std::size_t control = screen.bindings.size();
        engine::Button* button = UiKit::MakeButton(
            "Bind_" + std::string(StoredKeyBindings::StoredName(action)), page,
            SettingsPlace(x, SettingsRowY(index % 7), size), {}, [target, control] { target->Capture(control); },
            target);
        screen.bindings.push_back({action, button->transform().Find("Label")->GetComponent<engine::Text>()});
    }
    // Belongs to the page and is hidden along with it. Its upper edge at -272 clears the message
    // line, which ends at -252.
    UiKit::ActionButton("BtnResetKeys", page, SettingsPlace(0.0f, -296.0f, Vector2(320.0f, kSettingsRowHeight)),
                        "Reset to defaults", screen, &SettingsMenuListener::ResetKeys);
}

// Every PageRows starts again at row 0, while the listener's lists run on through all the pages.
void BuildSettingsPages(Transform& parent, SettingsMenuListener& screen) {
    PageRows sound(SettingsPage(parent, screen, 0), screen);
    sound.Slider("MasterVolume", "Master volume", GameSettings::MasterVolume, 0.0f);
    sound.Slider("MusicVolume", "Music volume", GameSettings::MusicVolume, 0.0f);
    sound.Slider("EffectsVolume", "Effects volume", GameSettings::EffectsVolume, 0.0f);

    PageRows look(SettingsPage(parent, screen, 1), screen);
    look.Sensitivity();
    look.Switch("InvertY", "Invert Y", GameSettings::InvertY);
    look.Slider("FieldOfView", "Field of view", GameSettings::FieldOfView, 1.0f);

    PageRows graphics(SettingsPage(parent, screen, 2), screen);
    graphics.Choice("Quality", "Quality", GameSettings::QualityLevel);
    graphics.Switch("FullScreen", "Full screen (F11)", GameSettings::FullScreen);
    graphics.Switch("Vsync", "Vsync", GameSettings::Vsync);
    graphics.Choice("FrameCap", "Frame-rate cap", GameSettings::FrameCap);

    PageRows comfort(SettingsPage(parent, screen, 3), screen);
    comfort.Switch("CameraShake", "Camera shake", GameSettings::CameraShake);
    comfort.Slider("HudScale", "HUD scale", GameSettings::HudScale, 0.0f);
    comfort.Slider("TextScale", "Text scale", GameSettings::TextScale, 0.0f);

    SettingsKeyButtons(SettingsPage(parent, screen, 4), screen);

    PageRows pad(SettingsPage(parent, screen, 5), screen);
    pad.Slider("PadDeadZone", "Stick dead zone", GameSettings::PadDeadZone, 0.0f);
    pad.Slider("PadLookSpeed", "Look speed", GameSettings::PadLookSpeed, 0.0f);
    pad.Note("PadButtons", PadButtonsText(), 6);
}

}  // namespace

GameObject* SettingsScreen::Build() {
    GameObject* root = MenuFrame::Screen("SettingsMenu", {}, "Settings", MenuFrame::kPanelOrder);
    Transform& parent = root->transform();
    // The listener comes before the controls, as each of them registers its callback on it.
    auto* screen = root->AddComponent<SettingsMenuListener>();
    UiKit::ActionButton("BtnClose", parent, MenuFrame::BackPlace(), "Close", *screen, &SettingsMenuListener::Close);
    SettingsTabs(parent, *screen);
    BuildSettingsPages(parent, *screen);
    // Hangs on the root and not on a page, so it stays in view whichever tab is chosen.
    screen->message = UiKit::Label("Message", parent, SettingsPlace(0.0f, -232.0f, Vector2(1100.0f, 40.0f)), {},
                                   kSettingsBodySize, Color::yellow);
    return root;
}
