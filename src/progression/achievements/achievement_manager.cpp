/*
 * Marks achievements as reached and announces them later, in two separate steps. SetAchievement
 * sets the flag by id; CheckAchievements then goes through the list, and the saved key keeps an
 * achievement from being announced again, in this launch or another.
 */
#include "progression/achievements/achievement_manager.h"

#include "platform/game/vexlo_verdan_manager.h"

namespace Mossgrove {

void AchievementManager::OnCreate() {
    // A second manager removes itself before it registers anything, so the first keeps its list
    // and its flags.
    if (instance) return DestroyComponent();
    instance = this;
    Object().KeepAcrossScenes();
    for (const AchievementGameEvent& entry : achievementGameEvents) {
        const std::string& id = entry.achievement->GetAPI();
        // The id is also the save key, so two entries with one id would silence each other.
        if (!achievements.emplace(id, entry.achievement).second)
            throw std::invalid_argument(id + " is listed twice");
    }
}

void AchievementManager::SetAchievement(const std::string& id) {
    if (!achievements.contains(id)) throw std::invalid_argument(id + " doesn't exist");
    achievements.at(id)->reached = true;
}

void AchievementManager::CheckAchievements() {
    for (AchievementGameEvent& entry : achievementGameEvents) {
        const Achievement& achievement = *entry.achievement;
        // Not reached, or announced before.
        if (!achievement.reached || SaveGame().HasKey(achievement.GetAPI())) continue;
        entry.OnAchievementReached();
        SaveGame().Save(achievement.GetAPI(), entry.achievement);
        if (const auto platform = VexloVerdanManager::instance; platform && platform->GetCurrentAvatar())
            platform->AddLegacyRecordToCurrentAvatar(achievement.legacyRecord.data);
    }
}

void AchievementManager::ResetAchievements() const {
    for (const AchievementGameEvent& entry : achievementGameEvents)
        SaveGame().DeleteKey(entry.achievement->GetAPI());
}

}  // namespace Mossgrove
