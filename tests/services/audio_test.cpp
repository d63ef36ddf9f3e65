#include "services/audio/audio_manager.h"
#include "services/scenes/scene_transition_manager.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

struct AudioTest : testing::Test {
    static Ref<Sound> Named(const std::string& name) { return Assets().Load<Sound>("samples/" + name); }

    Stage game{
        "- {name: Audio, components: {AudioManager: {banksToLoad: [master], "
        "sounds: [samples/tune, samples/fire, samples/click]}}}",
        {{"samples.yaml", R"(
type: Sound
assets:
  tune: {EventReference: music/menu, tagClip: tune, soundType: Music}
  fire: {EventReference: effects/fire, tagClip: fire}
  click: {EventReference: effects/click, tagClip: click}
  stray: {EventReference: effects/coin}
  other-stray: {EventReference: effects/merge}
)"}}};
    AudioManager& audio = *AudioManager::instance;
};

TEST_F(AudioTest, EffectsOverlapAndRunOnWhileMusicPlaysOnceAndStops) {
    for (const char* tag : {"click", "click", "tune", "tune"}) audio.Play(tag);
    EXPECT_EQ(Audio().PlayingCount("music/menu"), 1);
    audio.Stop("click");
    audio.Stop("tune");
    EXPECT_EQ(Audio().PlayingCount("effects/click"), 2);
    game.Wait(2);
    EXPECT_FALSE(audio.IsPlaying("tune"));
}

TEST_F(AudioTest, ASceneChangeSilencesLoopsThatCanStartAgain) {
    const SoundInstance fire = audio.GetEventInstance(Named("fire"));
    fire.Start();
    audio.Play("tune");
    SceneTransitionManager::OnSceneChanged.Raise();
    game.Reload();
    game.Wait(2);
    EXPECT_FALSE(fire.IsPlaying() || audio.IsPlaying("tune"));
    EXPECT_EQ(Scenes().FindAll<AudioManager>().size(), 1u);
    fire.Start();
    EXPECT_TRUE(fire.IsPlaying());
}

TEST_F(AudioTest, ASoundOutsideTheTablePlaysOnlyIfItsTagIsFree) {
    EXPECT_THROW(audio.Play("unheard of"), std::out_of_range);
    EXPECT_THROW(audio.TestSound(Named("stray")), MissingComponentError);
    audio.Play(Named("stray"));
    audio.Play(Named("other-stray"));
    EXPECT_NO_THROW(audio.TestSound(Named("stray")));
    EXPECT_THAT(game.sounds, testing::ElementsAre("effects/coin"));
    EXPECT_EQ(game.Logged("Sound reference is null"), 1);
}

TEST_F(AudioTest, TheVolumeReachesBothBuses) {
    audio.volume = 0;
    game.Wait(1.2f);
    for (const char* bus : {"vca:/sfx", "vca:/music"}) EXPECT_EQ(Audio().GetBus(bus)->volume, 0) << bus;
}

TEST(ShippedSounds, EveryEventOfTheBankIsInTheTable) {
    TestGame game;
    std::vector<std::string> inTable, inBank;
    for (const auto& sound : AudioManager::instance->sounds) inTable.push_back(sound->EventReference);
    for (const auto& [event, entry] : Assets().Load<AudioBank>("sound/master")->events)
        inBank.push_back(event);
    EXPECT_THAT(inTable, testing::UnorderedElementsAreArray(inBank));
    EXPECT_EQ(AudioManager::instance->GetSound(AudioManager::menuMusicTag)->EventReference, "music/menu");
}

}  // namespace
}  // namespace Testing
