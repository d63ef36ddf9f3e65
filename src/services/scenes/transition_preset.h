#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Where a transition leads, and how it looks on the way.
class TransitionPreset : public Asset {
public:
    Ref<Sprite> _leaf;     ///< given to every leaf of the curtain
    float _Offset = 1.5f;  ///< how far the camera zooms in before the load
    int _buildIndex = 0;
    DATA_FIELDS(TransitionPreset, (Asset), _leaf, _Offset, _buildIndex)

    /// The `path` in the file of the scene that the asset names, if it has one.
    std::string scenePath;

protected:
    void OnLoad() override {
        const DataNode* scene = Content().ReadYaml(fmt::format("scenes/{}.yaml", _buildIndex));
        if (const DataNode* path = scene ? scene->Find("path") : nullptr) scenePath = path->Scalar();
    }
};

}  // namespace Mossgrove
