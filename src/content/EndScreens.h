#pragma once
// EndScreens: the two screens that close a mission level, "Menus/LevelCLearMenu" (the reward
// break-down, next, restart, menu, store and the double reward) and "Menus/LevelFailMenu"
// (the consolation reward, restart, menu and store). Each is a canvas whose root carries the
// screen's controller, with its loading overlay hidden.

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class EndScreens {
public:
    static engine::GameObject* BuildLevelClear();
    static engine::GameObject* BuildLevelFail();

private:
    // The screen's canvas, its dimming backdrop and its panel of `height` with the title on it;
    // returns the panel.
    static engine::Transform& Frame(const char* rootName, const char* title, float height);
    // A caption and its value in gold on row `row` of the reward list, under a "Gold" heading.
    static engine::Text* RewardRow(engine::Transform& panel, int row, const char* caption);
};
