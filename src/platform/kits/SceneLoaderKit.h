#pragma once
// Loads a scene by name behind a loading screen. The shared loader lives across scene loads:
// LoadScene shows its loading canvas (a bar and a label with the progress), lets one frame
// draw it, asks SceneManager for the scene, and hides the screen once the new scene is built.
// A name that is not in the build is SceneManager's logged error; the screen goes away again
// and the current scene goes on.

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

class SceneLoaderKit : public Component {
public:
    static inline Ref<SceneLoaderKit> Instance;

    // The shared loader, made on first use.
    static SceneLoaderKit& Shared();

    // Starts loading `sceneName`; a request while a load is under way is logged and ignored.
    void LoadScene(std::string sceneName);
    bool isLoading() const { return loading_; }
    // 0 while the load waits, 1 once the scene is built.
    float progress() const { return progress_; }
    // The loading canvas's object; null until the first load.
    GameObject* loadingScreen() const { return screen_.Get(); }

    // The first loader becomes Instance and survives scene loads; a later one destroys itself.
    void Awake() override;
    void OnDisable() override;

private:
    Routine Load(std::string sceneName);
    void BuildScreen();
    void Show(float progress);
    void Finish(float progress);

    Ref<GameObject> screen_;
    Ref<Image> bar_;
    Ref<Text> label_;
    bool loading_ = false;
    float progress_ = 0.0f;
};

}  // namespace engine
