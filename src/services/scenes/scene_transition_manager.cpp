/*
 * Takes the game from one scene to another in a single routine. A request either goes straight to
 * LoadScene or first changes the leaves and zooms the camera. LoadScene starts the target and its
 * companions with activation held back, fills the bar if there is one, waits for the loads, covers
 * the screen and then releases them together. The routine's handle and hasLeftFirstScene are
 * static, so they outlive this manager and the one in the next scene can zoom back in.
 */
#include "services/scenes/scene_transition_manager.h"

#include "services/input/input_manager.h"
#include "services/scenes/cut_scene_manager.h"
#include "services/scenes/transitions_leaves.h"

namespace Mossgrove {
namespace {

constexpr float arrivalScale = 1.5f;
/// A load is usually over in a few frames, which is too quick for the eye to see a bar fill.
constexpr int fewestBarFrames = 32;

int IndexOfScene(const std::string& path) {
    Log::Info("{}", path);
    const int index = SceneSet::IndexOfPath(path);
    if (index < 0) throw DataError(fmt::format("no scene has the path \"{}\"", path));
    return index;
}

// An empty reference counts as finished, as it does in Progress; otherwise the wait in LoadScene
// could not end.
bool IsReady(const Ref<SceneLoad>& load) { return !load || load->Progress() >= SceneLoad::readyProgress; }

}  // namespace

std::vector<int> SceneTransitionManager::WithPreloadScreen(int buildIndex) {
    using namespace SceneIndex;
    switch (buildIndex) {
        // The sample browser is no part of the game, and a companion must not be loaded beside itself.
        case sampleBrowser:
        case achievements:
        case dialog:
        case splash: return {};
        case menu:
        case cutScene:
        // Qualified because POSIX has a function named pause, which would make the bare name
        // ambiguous where it is declared.
        case SceneIndex::pause:
        case memoryGame: return {achievements};
        case map: return {dialog, achievements};
        default: return {SceneIndex::pause, dialog, achievements};
    }
}

std::vector<int> SceneTransitionManager::NoPreloadScreen(int buildIndex) {
    using namespace SceneIndex;
    if (buildIndex == splash || buildIndex == menu || buildIndex == map) return {achievements};
    if (buildIndex == board) return {dialog, achievements};
    return {SceneIndex::pause, dialog, achievements};
}

void SceneTransitionManager::OnCreate() {
    // Zoom uses the camera without a check of its own, so a scene that lacks one is refused here.
    _mainCamera = Camera::Main();
    if (!_mainCamera) throw std::runtime_error("the scene has no object tagged \"MainCamera\"");
}

void SceneTransitionManager::OnFirstFrame() {
    // The scene the game was launched in gets no arrival zoom, since the flag is first set at the
    // end of a load.
    if (!hasLeftFirstScene || Scenes().ActiveIndex() == SceneIndex::splash || !_mainCamera) return;
    Tweens::Scale(_mainCamera->Object(), 1, duration).From(Vec2{arrivalScale}).RealTime();
}

void SceneTransitionManager::ChangeScene(const std::string& scenePath) {
    ChangeScene(IndexOfScene(scenePath));
}

void SceneTransitionManager::ChangeScene(int buildIndex, const Ref<Image>& bar, const Ref<Text>& percentage) {
    if (!IsChanging()) change = StartRoutine(LoadScene(buildIndex, bar, percentage));
}

void SceneTransitionManager::SceneToChange(const Ref<TransitionPreset>& preset) {
    if (IsChanging()) return;
    transition = preset;
    BuildIndexTransition = preset->_buildIndex;
    ScenePathTransition = preset->scenePath;
    SceneToChange(preset, false);
}

void SceneTransitionManager::SceneToChange(const Ref<TransitionPreset>& preset, bool byPath) {
    if (IsChanging()) return;
    // The target is settled first, so that an unknown path throws before the leaves change or the
    // zoom starts.
    const int target = byPath ? IndexOfScene(ScenePathTransition) : BuildIndexTransition;
    ChangeLeaves(preset);
    change = StartRoutine(Zoom(preset->_Offset, target));
}

void SceneTransitionManager::TutorialSceneToChange(const Ref<TransitionPreset>& preset) {
    if (IsChanging()) return;
    if (Prefs().GetInt(CutSceneManager::seenKey) != 0) return SceneToChange(preset);
    transition = preset;
    BuildIndexTransition = SceneIndex::cutScene;
    ScenePathTransition = CutSceneManager::scenePath;
    // Going by path makes the cut-scene the target; the preset still supplies the leaves and the
    // zoom.
    SceneToChange(preset, true);
}

void SceneTransitionManager::ChangeLeaves(const Ref<TransitionPreset>& preset) {
    if (HasTransition()) TransitionsLeaves::instance->ChangeLeaf(*preset);
}

bool SceneTransitionManager::HasTransition() { return bool(TransitionsLeaves::instance); }

Routine SceneTransitionManager::Zoom(float scale, int buildIndex) {
    co_await Tweens::Scale(_mainCamera->Object(), scale, duration).RealTime();
    co_await LoadScene(buildIndex, nullptr, nullptr);
}

float SceneTransitionManager::Progress() const {
    float sum = 0;
    for (const Ref<SceneLoad>& load : operations) sum += load ? load->Progress() : 1;
    return std::clamp(sum / SceneLoad::readyProgress, 0.0f, 1.0f);
}

// The references are taken by value, since the routine outlives the call that starts it and needs
// copies of its own.
Routine SceneTransitionManager::LoadScene(int buildIndex, Ref<Image> bar, Ref<Text> percentage) {
    operations = {Scenes().Load(buildIndex, LoadMode::Replace)};
    for (const int companion : WithPreloadScreen(buildIndex))
        operations.push_back(Scenes().Load(companion, LoadMode::Add));
    // Done before the first wait, so that no scene becomes active ahead of the others.
    for (const Ref<SceneLoad>& load : operations) load->allowActivation = false;
    InputManager::Instance()->Pause();

    for (int frame = 1;; ++frame) {
        float shown = Progress();
        if (bar && percentage) {
            // Caps the bar by frame count, in whole percents: at frame 1 it shows at most 0.03, at
            // frame 16 0.5, and at frame 32 it may be full. Without a bar there is no such delay.
            shown = std::min(shown, std::floor(100.0f * static_cast<float>(frame) / fewestBarFrames) / 100);
            bar->fillAmount = shown;
            percentage->text = fmt::format("{:.7g}%", shown * 100);
        }
        // Tested after the bar is written, so that the bar reaches 100% before the loop ends.
        if (shown >= 1) break;
        co_await NextFrame();
    }
    // Progress adds the loads up without averaging, so two loads halfway to readyProgress already
    // give 1. Each is therefore checked by itself before the change goes on.
    co_await Until([&] { return std::ranges::all_of(operations, IsReady); });

    if (const Ref<TransitionsLeaves> curtain = TransitionsLeaves::instance) {
        // The leaves have to cover the screen before the scenes are released below, or the swap
        // would be seen.
        co_await curtain->Cover();
        curtain->CloseOutLeaves();
        if (buildIndex != SceneIndex::splash) Log::Info("Sdfasd");
    }
    InputManager::Instance()->Resume();

    Time().scale = 1;
    // Set before the release, so that the next scene's manager finds it in OnFirstFrame and plays
    // the arrival zoom.
    hasLeftFirstScene = true;
    for (const Ref<SceneLoad>& load : operations)
        if (load) load->allowActivation = true;
    OnSceneChanged.Raise();
}

}  // namespace Mossgrove
