/*
 * Queues announced achievements and shows them through one box. While enabled, it subscribes to
 * the manager's entries; an announcement puts its achievement at the back of the queue and starts
 * the display routine if none is running. The queue is shared by the whole launch, so what one
 * scene leaves in it is there for the next.
 */
#include "progression/achievements/achievement_display.h"

#include "progression/achievements/achievement_manager.h"
#include "services/audio/audio_manager.h"
#include "services/localisation/localisation_system.h"

namespace Mossgrove {
namespace {

std::span<AchievementGameEvent> Entries() {
    // Without a manager the list is empty, and the loops over it do nothing.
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
            achievementsToDisplay->push_back(achievement);
            DisplayAchievements();
        });
    }
    // A reset of progress takes back those that were waiting.
    std::erase_if(*achievementsToDisplay, [](const Ref<Achievement>& waiting) { return !waiting->reached; });
    if (!achievementsToDisplay->empty()) DisplayAchievements();
}

void AchievementDisplay::OnDisable() {
    for (AchievementGameEvent& entry : Entries()) entry.Detach();
}

void AchievementDisplay::DisplayAchievements() {
    // A running routine needs no restart: it tests the queue again after each box and so finds
    // late arrivals.
    if (!showing.IsRunning()) showing = StartRoutine(DisplaySequence());
}

void AchievementDisplay::SetAchievementUI(const Achievement& achievement) const {
    iconUI->sprite = achievement.achievementIcon;
    textUI->text = Localised(achievement.achievementName);
    textUIDescription->text = Localised(achievement.achievementWinDescription);
}

Routine AchievementDisplay::DisplaySequence() {
    for (const AchievementGameEvent& entry : Entries()) Log::Info("{}", entry.achievement->reached);
    while (!achievementsToDisplay->empty()) {
        const Ref<Achievement> achievement = achievementsToDisplay->front();
        SetAchievementUI(*achievement);
        boxUI->SetActive(true);
        if (fanfare) AudioManager::instance->Play(fanfare);
        co_await boxTween->MoveAnchorTween(*boxUI);
        // Taken out only once the box is in, so that a routine cut short during the slide leaves
        // it at the front.
        std::erase(*achievementsToDisplay, achievement);
        co_await boxTween->StartMoveAnchorTween(*boxUI);
        boxUI->SetActive(false);
    }
}

}  // namespace Mossgrove
