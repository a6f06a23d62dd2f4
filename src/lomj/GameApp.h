#pragma once
// The game's application object and its per-run slot. Each start of the
// game (the runtime runs `main`) builds a new GameApp and puts it in
// tazu().gameInstance; every singleton of one run (the controller, the
// client's cached private-room flag) hangs on that object, so a new start
// reaches nothing of the previous one.
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Node;
}

namespace lomj {

class GameController;
class VoiceModule;
class GameAudio;
class GameApp;

// The game package's global table; it outlives the runs.
struct Tazu {
    std::shared_ptr<GameApp> gameInstance;
};
Tazu& tazu();

class GameApp {
public:
    // Builds the game scene layer; the table views register theirs. Without
    // one, the scene holds an empty layer.
    using SceneFactory = std::function<std::shared_ptr<engine::Node>()>;
    static void setSceneFactory(SceneFactory factory);

    GameApp();
    // Replaces the running scene with the game scene, moving in from the
    // bottom over 0.3 s.
    void showScene();
    // Gives back the engine caches of the previous run.
    static void clearCache();
    // Resets the game's process-wide module state so this run starts fresh.
    static void clearLoadedModules();

    // Per-run singletons.
    std::shared_ptr<lomj::GameController> GameController;
    std::optional<bool> isInBox;
    std::shared_ptr<lomj::VoiceModule> voiceModule;
    std::shared_ptr<lomj::GameAudio> gameAudio;
};

// The game's entry, run by the game-module runtime at each start. Errors are
// caught and logged; the shown scene then stays.
void main();

}  // namespace lomj
