#include "progression/achievements/achievement_display.h"

#include "progression/achievements/achievement_manager.h"
#include "services/audio/audio_manager.h"
#include "services/localisation/localisation_system.h"

namespace Mossgrove {
namespace {

std::span<AchievementGameEvent> Entries() {
    if (!AchievementManager::instance) return {};
    return AchievementManager::instance->GetAchievementList();
}

std::string Localised(const std::string& key) {
    return LocalisationSystem::GetLocalisedValue(key).value_or(key);
}

}  // namespace

void AchievementDisplay::OnEnable() {
    for (AchievementGameEvent& entry : Entries()) {
        entry.Attach(WhileEnabled(), [this, achievement = entry.achievement] {
            achievementsToDisplay.push_back(achievement);
            DisplayAchievements();
        });
    }
}

void AchievementDisplay::OnDisable() {
    for (AchievementGameEvent& entry : Entries()) entry.Detach();
}

void AchievementDisplay::DisplayAchievements() {
    if (!showing.IsRunning()) showing = StartRoutine(DisplaySequence());
}

void AchievementDisplay::SetAchievementUI(const Achievement& achievement) const {
    iconUI->sprite = achievement.achievementIcon;
    textUI->text = Localised(achievement.achievementName);
    textUIDescription->text = Localised(achievement.achievementWinDescription);
}

Routine AchievementDisplay::DisplaySequence() {
    while (!achievementsToDisplay.empty()) {
        SetAchievementUI(*achievementsToDisplay.front());
        achievementsToDisplay.pop_front();
        boxUI->SetActive(true);
        if (fanfare) AudioManager::instance->Play(fanfare);
        co_await boxTween->MoveAnchorTween(*boxUI);
        co_await boxTween->StartMoveAnchorTween(*boxUI);
        boxUI->SetActive(false);
    }
}

}  // namespace Mossgrove
