#pragma once

#include "board/blocks/tile_block_data.h"
#include "progression/dialog/dialog_object.h"

namespace Mossgrove {

/// A dialog and what calls for it: a scene, a block kind or animal, or a family of hazards.
template <class T>
struct TutorialSlot {
    Ref<DialogObject> dialogObject;
    Ref<T> entity;
    int sceneIndex = 0;  ///< 0 when it belongs to no scene
    bool hazard = false;
    std::string hazardType;  ///< a name of HazardTypes
    DATA_FIELDS(TutorialSlot, (), dialogObject, entity, sceneIndex, hazard, hazardType)

    Ref<DialogObject> GetDialogObject() const { return dialogObject; }
    Ref<T> GetEntity() const { return entity; }
    int GetSceneIndex() const { return sceneIndex; }
    bool GetHazard() const { return hazard; }
    const std::string& GetHazardType() const { return hazardType; }
};

/// Where several entries match, the first decides.
template <class T>
class TutorialToShowAbstract : public Asset {
public:
    std::vector<TutorialSlot<T>> tutorials;
    DATA_FIELDS(TutorialToShowAbstract, (Asset), tutorials)
};

/// The lessons about scenes, block kinds and hazards.
class TutorialToShow : public TutorialToShowAbstract<TileBlockData> {
public:
    DATA_FIELDS(TutorialToShow, (TutorialToShowAbstract<TileBlockData>))
};

/// The lessons about animals.
class TutorialAnimal : public TutorialToShowAbstract<AnimalSimple> {
public:
    DATA_FIELDS(TutorialAnimal, (TutorialToShowAbstract<AnimalSimple>))
};

}  // namespace Mossgrove
