#pragma once

#include "hazards/hazard_base.h"
#include "hazards/hazard_manager.h"
#include "support/test_board.h"

namespace Testing {

/// A TestBoard with a hazard manager and plain hazards of its own, all in "test/hazards/". Unless the level
/// says otherwise, none comes by itself.
class HazardBoard : public TestBoard {
public:
    explicit HazardBoard(const std::string& layout, BoardSetup setup = {})
        : TestBoard(layout, WithHazards(std::move(setup))) {}

    static HazardManager& Hazards() { return *HazardManager::Instance(); }
    static SceneObject& Warning() { return Hazards().hazardWarningIcons.at(0)->Object(); }

    template <class T = HazardData>
    static Ref<T> Data(const std::string& name) {
        return Assets().Load<T>("test/hazards/" + name);
    }

    template <class T>
    static size_t Count() {
        return Scenes().FindAll<T>().size();
    }

    /// Has the manager bring a hazard, from that point if it is one that comes from somewhere.
    template <class T>
    static Ref<T> Bring(const std::string& name, Vec2 from = {-6, 0}) {
        SceneObject& point = Scenes().CreateObject("Point");
        point.SetPosition(from);
        Grid().spawnPoints = Grid().diagonalPoints = {point};
        Hazards().ChooseHazard(Data(name));
        return Scenes().FindAll<T>().back();
    }

    /// Sets a fire or miners on a cell.
    static Ref<HazardBase> Strike(const std::string& name, int x, int y = 0) {
        HazardBase& hazard = HazardBase::Create(Data(name));
        hazard.Target(Cell(x, y));
        return hazard;
    }

    /// Lets rounds pass with the blocks where they are.
    HazardBoard& Rounds(int count, float secondsEach = 0.05f) {
        for (int i = 0; i < count; ++i) {
            GameManager::OnNextRoundPassed.Raise();
            Wait(secondsEach);
        }
        return *this;
    }

private:
    static BoardSetup WithHazards(BoardSetup setup);
};

}  // namespace Testing
