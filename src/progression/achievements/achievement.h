#pragma once

#include "platform/client/legacy/legacy_record.h"
#include "services/game.h"

namespace Mossgrove {

class IAchieve {
public:
    virtual ~IAchieve() = default;
    virtual void OnAchievementReached() = 0;
};

/// A milestone that is announced once. `reached` lasts for the launch; the save key named as its id, for
/// good.
class Achievement : public Asset {
public:
    std::string achivementAPI;
    Ref<Sprite> achievementIcon;
    /// Keys of the localisation files. One that they lack is shown as it is.
    std::string achievementName, achievementWinDescription;
    /// Its `data` is what the platform is told. Left empty, it is made from the id.
    VexloEntities::VexloLegacyRecord legacyRecord;
    DATA_FIELDS(Achievement, (Asset), achivementAPI, achievementIcon, achievementName,
                achievementWinDescription, legacyRecord)

    bool reached = false;

    const std::string& GetAPI() const { return achivementAPI; }
    void SetAchievement(const std::string& id) { reached |= id == achivementAPI; }
    void SetLegacyRecordStats();

    void RegisterListener(const Ref<IAchieve>& listener);
    void UnregisterListener(const Ref<IAchieve>& listener) { std::erase(eventListeners, listener); }
    /// Tells the listeners, the latest first.
    void Raise() const;

protected:
    void OnLoad() override;

private:
    std::vector<Ref<IAchieve>> eventListeners;
};

/// An entry of the manager's list: an achievement, and whoever is to announce it.
class AchievementGameEvent : public Tracked, public IAchieve {
public:
    Ref<Achievement> achievement;
    DATA_FIELDS(AchievementGameEvent, (), achievement)

    Event<> OnAchievementReachCallback;

    Ref<Achievement> GetAchievement() const { return achievement; }
    void Attach(const Owner& owner, std::function<void()> response);
    /// Drops every response, whoever attached it.
    void Detach();
    void OnAchievementReached() override { OnAchievementReachCallback.Raise(); }
};

}  // namespace Mossgrove
