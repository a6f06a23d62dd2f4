#pragma once
// What the controller needs of the game scene: the layers it has the scene
// add before it posts the event that the new layer handles, and the node on
// which messages are shown. Each add creates its layer at most once per run.
namespace engine {
class Node;
}

namespace lomj {

class GameSceneHooks {
public:
    virtual ~GameSceneHooks() = default;
    virtual void addGameResultLayer() = 0;
    virtual void addBoxResultLayer() = 0;
    virtual void addDismissDialogLayer() = 0;
    virtual engine::Node* rootNode() = 0;
};

}  // namespace lomj
