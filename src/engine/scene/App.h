#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fairgrove {

struct AppOptions {
    /// The folder of `save.db` and the log. Empty keeps the store in memory and writes no file.
    std::filesystem::path dataFolder;
    std::uint32_t seed = 1;
    /// Unix seconds at which a simulated wall clock starts; the machine's clock when empty.
    std::optional<double> simulatedNow;
};

/// A scene that is being loaded behind the current one.
struct SceneLoad {
    float progress = 0;  ///< Stands at 0.9 once the scene is built and only waits to be activated.
    bool allowActivation = true;
};

/// The running program: the node tree and the frame. There is one at a time. Destroying it resets every
/// singleton and static but commits nothing, so doing that without `Quit` is what a kill looks like.
class App {
public:
    /// The points of a frame at which engine systems do their work, in order.
    enum class Phase {
        Input,
        Physics,       ///< Once a physics step, after OnPhysicsStep.
        AfterPhysics,  ///< Once a frame, after its steps and before OnUpdate.
        Tweens,        ///< After OnUpdate, routines and delayed calls.
        Animation,
        Agents,
        Cameras,  ///< After OnLateUpdate.
        Count,
    };

    /// Throws SaveUnavailable when the save cannot be opened, as when another program has it.
    explicit App(const AppOptions& options = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static App& Current();

    /// Runs one frame that lasted `realSeconds`.
    void Step(double realSeconds);
    Event<>& At(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }
    /// How far the frame is past its last physics step, 0..1 of a step.
    float PhysicsAlpha() const;

    /// Each of these tells the components; pausing, losing focus and quitting then commit the store.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

    /// The scenes that can be loaded, by index. Activates the first at once.
    void SetScenes(std::vector<Template> sceneTemplates);
    /// Builds the scene during the next frame; it replaces the current one when its activation is allowed.
    SceneLoad& LoadSceneAsync(int index);

    /// The root of the current scene: the parent for things that have no other.
    Node& Scene() const { return *scene; }
    /// The parent of the nodes that outlive scenes.
    Node& Persistent() const { return *persistent; }
    /// Above both.
    Node& Root() const { return *root; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }

private:
    friend class Node;

    struct PendingScene {
        int index = 0;
        SceneLoad load;
        Node* built = nullptr;
    };

    void AdvanceSceneLoad();
    void StepPhysics();
    void Run(Phase phase);
    void DestroyDoomedNodes();
    void TellComponents(const std::function<void(Component&)>& tell);

    std::filesystem::path dataFolder;
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases;
    std::unique_ptr<Node> root;
    Node* persistent = nullptr;
    Node* scene = nullptr;
    Node* limbo = nullptr;  ///< Outside the tree: nodes that wait for their destruction or activation.
    std::vector<Ref<Node>> doomed;
    std::vector<Template> scenes;
    std::optional<PendingScene> pendingScene;
    double physicsDebt = 0;
};

enum class Inactive { Skip, Include };

/// Every `T` in the scene, in hierarchy order. This walks the whole tree: not for every frame.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found = App::Current().Root().GetAllInChildren<T>();
    if (inactive == Inactive::Skip) {
        std::erase_if(found, [](T* match) { return !match->GetNode().IsActiveInHierarchy(); });
    }
    return found;
}

template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

/// For a component's OnCreate: makes it the one `instance`, kept across scenes, or destroys its node when
/// there already is another. Returns whether it is the one.
template <class T>
bool BecomePersistentInstance(T* component, Ref<T>& instance) {
    if (instance && instance != component) {
        component->SetEnabled(false);
        component->GetNode().Destroy();
        return false;
    }
    instance = component;
    component->GetNode().KeepAcrossScenes();
    return true;
}

}  // namespace fairgrove
