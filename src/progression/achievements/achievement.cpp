/*
 * Keeps an achievement's listeners and lets an entry of the manager join them: Raise calls the
 * entry, which hands the news on to its own subscribers.
 */
#include "progression/achievements/achievement.h"

namespace Mossgrove {

void Achievement::OnLoad() {
    if (achivementAPI.empty()) Refuse("an achievement needs an id");
    if (legacyRecord.data.empty()) SetLegacyRecordStats();
}

void Achievement::SetLegacyRecordStats() {
    legacyRecord.gameAddress = "vexlo-verdan";
    legacyRecord.data = achivementAPI;
    std::ranges::replace(legacyRecord.data, ' ', '_');
}

void Achievement::RegisterListener(const Ref<IAchieve>& listener) {
    if (std::ranges::count(eventListeners, listener) == 0) eventListeners.push_back(listener);
}

void Achievement::Raise() const {
    // Walks a copy, so that a listener may unregister itself while it is being told without
    // breaking the loop.
    const std::vector latestFirst(eventListeners.rbegin(), eventListeners.rend());
    for (const Ref<IAchieve>& listener : latestFirst)
        if (listener) listener->OnAchievementReached();
}

void AchievementGameEvent::Attach(const Owner& owner, std::function<void()> response) {
    // The response is subscribed even when the achievement is missing or already reached; only the
    // registration is left out.
    if (achievement && !achievement->reached) achievement->RegisterListener(this);
    OnAchievementReachCallback.Subscribe(owner, std::move(response));
}

void AchievementGameEvent::Detach() {
    if (achievement) achievement->UnregisterListener(this);
    OnAchievementReachCallback.Clear();
}

}  // namespace Mossgrove
