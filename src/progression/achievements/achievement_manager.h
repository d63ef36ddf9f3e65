#pragma once

#include "board/interfaces.h"
#include "progression/achievements/achievement.h"

namespace Mossgrove {

/// Knows every achievement by its id. The first one lasts for the launch.
class AchievementManager : public Component, public IAchievements {
public:
    std::vector<AchievementGameEvent> achievementGameEvents;
    DATA_FIELDS(AchievementManager, (Component), achievementGameEvents)

    static inline Ref<AchievementManager> instance;
    static Ref<AchievementManager> Instance() { return instance; }

    std::span<AchievementGameEvent> GetAchievementList() { return achievementGameEvents; }

    /// Only marks it as reached. Throws a std::invalid_argument for an id that is not in the list.
    void SetAchievement(const std::string& id) override;
    /// Announces and saves each that is reached and not yet saved, and writes it to the player's avatar.
    void CheckAchievements() override;
    /// Deletes what is saved; `reached` stays.
    void ResetAchievements() const;

    int Order() const override { return -5; }

protected:
    void OnCreate() override;

private:
    std::map<std::string, Ref<Achievement>> achievements;
};

}  // namespace Mossgrove
