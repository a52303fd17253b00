/*
 * Owns the node tree and drives the frame in a fixed order: scene loading, input, physics,
 * updates, the later phases, and last the deletion of doomed nodes and the end of the store's
 * frame. Scenes are built in limbo, outside the active tree, and swapped in at the start of a
 * frame or directly by SetScenes. Phase listeners and application hooks run guarded, so a standard
 * exception from one is logged and the frame goes on.
 */
#include "engine/scene/App.h"

#include <stdexcept>

#include "engine/core/AppLocal.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/KeyValueStore.h"

namespace fairgrove {
namespace {

App* current = nullptr;

constexpr float kSceneBuilt = 0.9f;
/// Lets frames of exactly one physics step's length run one step each despite rounding.
constexpr double kStepSlack = 1e-6;

KeyValueStore& Store() { return AppLocal<KeyValueStore>(); }

}  // namespace

App::App(const AppOptions& options) : dataFolder(options.dataFolder), root(new Node()) {
    if (current) throw std::logic_error("Only one App can run at a time.");
    if (!dataFolder.empty()) {
        try {
            Store().Open(dataFolder, [this] { Log::Open(dataFolder / "fairgrove.log"); });
        } catch (...) {
            // A constructor that throws gets no destructor call, so what Store() set up has to be
            // reset here. As current is still null, another App can be tried afterwards.
            RunAppEndResets();
            throw;
        }
    }
    current = this;
    Random::Shared() = Random(options.seed);
    if (options.simulatedNow) WallClock::Simulate(*options.simulatedNow);

    // Set by hand because a node otherwise becomes active only through an active parent, and the
    // root has none. Limbo is left inactive, so nodes built there run no hooks.
    root->activeInHierarchy = true;
    persistent = &root->AddChild("Persistent");
    scene = &root->AddChild("Scene");
    limbo = new Node();
}

// Nodes go first, while current and the singletons still exist for their OnDisable hooks.
App::~App() {
    root->DestroyNow();
    limbo->DestroyNow();
    root.reset();
    delete limbo;
    RunAppEndResets();
    current = nullptr;
}

App& App::Current() { return *current; }

void App::Step(double realSeconds) {
    Scheduler& scheduler = Scheduler::Get();
    Time::BeginFrame(realSeconds);
    AdvanceSceneLoad();

    Run(Phase::Input);
    Input::Get().touches.clear();
    Input::Get().wheel = 0;

    scheduler.RunStarts();
    StepPhysics();
    scheduler.RunUpdates();
    scheduler.ResumeRoutines(Wait::For::Frame);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    Run(Phase::Agents);
    scheduler.RunLateUpdates();
    Run(Phase::Cameras);
    scheduler.ResumeRoutines(Wait::For::EndOfFrame);
    DestroyDoomedNodes();
    Store().EndFrame();
}

// From a debt of zero, a frame of 2.5 step lengths runs two steps and carries 0.5 over, which
// PhysicsAlpha then returns. The slack can leave the debt a hair below zero; the clamp there turns
// that into 0.
void App::StepPhysics() {
    for (physicsDebt += Time::Delta(); physicsDebt > Time::kFixedDelta - kStepSlack;
         physicsDebt -= Time::kFixedDelta) {
        Scheduler::Get().RunPhysicsSteps();
        Run(Phase::Physics);
    }
    Run(Phase::AfterPhysics);
}

float App::PhysicsAlpha() const { return Clamp01(static_cast<float>(physicsDebt / Time::kFixedDelta)); }

void App::Run(Phase phase) {
    Guarded([&] { At(phase).Raise(); });
}

void App::DestroyDoomedNodes() {
    // By index, because an OnDisable may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // A node doomed twice, or already destroyed along with its parent, has an expired Ref and
        // is passed over.
        if (Node* node = doomed[i]) {
            node->DestroyNow();
            delete node;
        }
    }
    doomed.clear();
}

void App::SetPaused(bool paused) {
    TellComponents([paused](Component& component) { component.OnApplicationPause(paused); });
    // Committed after the hooks, so that what they store is included.
    if (paused) Store().Commit();
}

void App::SetFocused(bool focused) {
    TellComponents([focused](Component& component) { component.OnApplicationFocus(focused); });
    if (!focused) Store().Commit();
}

void App::Quit() {
    TellComponents([](Component& component) { component.OnApplicationQuit(); });
    Store().Commit();
}

void App::TellComponents(const std::function<void(Component&)>& tell) {
    // Components on inactive nodes are not told, but disabled ones on active nodes are.
    for (Component* component : FindAll<Component>()) Guarded([&] { tell(*component); });
}

void App::SetScenes(std::vector<Template> sceneTemplates) {
    scenes = std::move(sceneTemplates);
    LoadSceneAsync(0);
    AdvanceSceneLoad();
}

// The reference points into pendingScene, so it is valid only until the scene is activated or
// another load takes its place.
SceneLoad& App::LoadSceneAsync(int index) { return pendingScene.emplace(PendingScene{index}).load; }

void App::AdvanceSceneLoad() {
    if (!pendingScene) return;
    if (!pendingScene->built) {
        pendingScene->built = &limbo->Build(scenes.at(pendingScene->index));
        pendingScene->load.progress = kSceneBuilt;
    }
    if (!pendingScene->load.allowActivation) return;

    Node* old = std::exchange(scene, pendingScene->built);
    old->DestroyNow();
    delete old;
    // Cleared before the new scene's hooks run, so that one of them can request the next load
    // without losing it.
    pendingScene.reset();
    scene->SetParent(*root);
    scene->SetActive(true);
}

}  // namespace fairgrove
