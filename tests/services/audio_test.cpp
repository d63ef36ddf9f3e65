/*
 * Checks how sounds are started, stopped, paused and looked up by tag. The fixture puts three
 * samples in the manager's table and leaves two strays outside it, so tests can compare known
 * sounds with unknown ones. Music and effects follow different rules throughout: stopping,
 * resetting and repeated playing act on music but leave effects running. The last two tests use
 * tables of their own, one with a tag given twice and one as shipped.
 */
#include "services/audio/audio_manager.h"
#include "services/audio/pause_manager.h"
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
  stray: {EventReference: effects/purchase}
  other-stray: {EventReference: effects/merge}
)"}}};
    // Must stay below the stage, because members are initialised in the order of declaration and
    // the instance exists only once the stage has loaded its scene.
    AudioManager& audio = *AudioManager::instance;
};

TEST_F(AudioTest, EffectsOverlapAndRunOnWhileMusicPlaysOnceAndStops) {
    // Each tag is played twice: the clicks overlap and count as 2, while the second tune does not
    // add to the first and leaves 1.
    for (const char* tag : {"click", "click", "tune", "tune"}) audio.Play(tag);
    EXPECT_EQ(Audio().PlayingCount("music/menu"), 1);
    audio.Stop("click");
    audio.Stop("tune");
    EXPECT_EQ(Audio().PlayingCount("effects/click"), 2);
    // The clicks are counted before this wait, since they would end by themselves. The tune is
    // given two seconds to fall silent after its stop.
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
    // The scene holds an Audio object of its own, so a reload could leave two managers. The same
    // fire instance must also still be usable afterwards.
    EXPECT_EQ(Scenes().FindAll<AudioManager>().size(), 1u);
    fire.Start();
    EXPECT_TRUE(fire.IsPlaying());
}

TEST_F(AudioTest, ASoundOutsideTheTablePlaysOnlyIfItsTagIsFree) {
    EXPECT_THROW(audio.Play("unheard of"), std::out_of_range);
    EXPECT_THROW(audio.TestSound(Named("stray")), MissingComponentError);
    // Playing a stray gives it a source, so the test that threw before now passes. Neither stray
    // sets a tagClip, so they share one tag; the first takes it and the second is refused, leaving
    // one sound and one log entry.
    audio.Play(Named("stray"));
    audio.Play(Named("other-stray"));
    EXPECT_NO_THROW(audio.TestSound(Named("stray")));
    EXPECT_THAT(game.sounds, testing::ElementsAre("effects/purchase"));
    EXPECT_EQ(game.Logged("Sound reference is null"), 1);
}

TEST_F(AudioTest, TheVolumeReachesBothBuses) {
    audio.volume = 0;
    // Only the field is written, with no call to apply it, so the manager needs some time to carry
    // the value to the buses.
    game.Wait(1.2f);
    for (const char* bus : {"vca:/sfx", "vca:/music"}) EXPECT_EQ(Audio().GetBus(bus)->volume, 0) << bus;
}

TEST_F(AudioTest, PausingHoldsSoundsWhereTheyAreAndIsApartFromTheClock) {
    audio.Play("click");
    PauseManager::OnPauseButtonPressed();
    // Three seconds are enough for a click to end, as the second half shows, so a count of 1 means
    // that it is being held.
    game.Wait(3);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_EQ(Audio().PlayingCount("effects/click"), 1);

    PauseManager::Pause();
    // The order matters: the clock is stopped first and the sounds are freed after, which proves
    // that they run on without it.
    AudioManager::UnPauseAll();
    game.Wait(3);
    EXPECT_EQ(Audio().PlayingCount("effects/click"), 0) << "it played to its end while the clock stood";

    Audio().MuteAll(true);
    AudioManager::ResumeAll();
    EXPECT_FALSE(Audio().IsAllMuted());
}

TEST_F(AudioTest, AThemePausesByItselfAndAResetStopsOnlyMusic) {
    const SoundInstance fire = audio.GetEventInstance(Named("fire"));
    fire.Start();
    audio.Play("tune");
    const SoundInstance tune = Named("tune")->AudioSource()->Instance();
    audio.PauseTheme("tune");
    // Both sounds are running, so the fire serves as a control: pausing by tag must touch the tune
    // alone.
    EXPECT_TRUE(tune.IsPaused() && !fire.IsPaused());
    audio.UnPauseTheme("tune");
    EXPECT_FALSE(tune.IsPaused());

    audio.ResetAll();
    game.Wait(2);
    EXPECT_TRUE(fire.IsPlaying() && !tune.IsPlaying());
}

TEST(SoundTable, EndsAtATagThatIsTakenAlready) {
    Stage game(
        "- {name: Audio, components: {AudioManager: {banksToLoad: [master], "
        "sounds: [sounds/click, twin, sounds/purchase]}}}",
        {{"twin.yaml", "{like: sounds/click, EventReference: effects/merge}"}});
    game.expectedFaults = 1;
    EXPECT_EQ(game.Logged("two sounds have the tag \"click\""), 1);
    EXPECT_EQ(AudioManager::instance->GetSound("click")->EventReference, "effects/click");
    EXPECT_THROW(AudioManager::instance->TestSound("purchase"), MissingComponentError);
}

TEST(ShippedSounds, EveryEventOfTheBankIsInTheTable) {
    TestGame game;
    std::vector<std::string> inTable, inBank;
    for (const auto& sound : AudioManager::instance->sounds) inTable.push_back(sound->EventReference);
    for (const auto& [event, entry] : Assets().Load<AudioBank>("sound/master")->events)
        inBank.push_back(event);
    // Compares both ways and counts repeats, so an event missing from the table, one unknown to
    // the bank and one entered twice all fail.
    EXPECT_THAT(inTable, testing::UnorderedElementsAreArray(inBank));
    EXPECT_EQ(AudioManager::instance->GetSound(AudioManager::menuMusicTag)->EventReference, "music/menu");
}

}  // namespace
}  // namespace Testing
