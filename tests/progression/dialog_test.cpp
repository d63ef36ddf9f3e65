/*
 * Drives the dialog box on a small stage with dialogs written for the purpose, and then measures
 * the shipped ones in it. A test shows a dialog, lets time pass while the typewriter fills the
 * label, taps, and compares the text with the state of the box, the arrow, the slide and the
 * timeline. The timeline stands still while dialogs are open or queued and runs once the last has
 * closed, so it tells whether the player has been let go.
 */
#include "progression/dialog/dialog_ui.h"
#include "services/localisation/localisation_system.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;
using testing::ElementsAre;

// Only the first of the two lines has a slide and a Portuguese text, which lets tests see what
// becomes of the slide on a line without one and which words a language without its own gets. An
// answer may lead to another dialog, as answerTellMore leads to the sequel.
constexpr const char* dialogs = R"(
type: DialogObject
assets:
  two-lines:
    letteringSfx: sounds/lettering
    dialogue:
      - {name: Ana, slide: tutorial/swipe, dialog: The first line., dialogPT_BR: A primeira fala.}
      - {name: Ana, dialog: The second line.}
  question:
    dialogue: [{name: Ana, slide: tutorial/merge, dialog: More}]
    responses: [{responseText: Enough}, {responseText: answerTellMore, dialogObject: test/dialogs/sequel}]
  sequel: {dialogue: [{name: Bo, dialog: The sequel.}]}
)";

// Picked starts inactive and serves as a flag: Find returns it only once the first answer of the
// question has switched it on. The second answer has nothing bound to it.
constexpr const char* objects = R"(
- {name: Audio, components: {AudioManager: {banksToLoad: [master], sounds: [sounds/lettering]}}}
- {name: Clock, components: {Timeline: {cues: [{at: 1000}]}}}
- {name: Picked, active: false}
- name: Dialog
  template: dialog/box
  components:
    DialogUI: {director: Clock}
    DialogResponseEvent:
      dialogObject: test/dialogs/question
      events: [{onPickedResponse: [{object: Picked, do: SceneObject.SetActive, with: true}]}]
)";

struct Dialog : testing::Test {
    void Show(const std::string& name) {
        box.ShowDialog(Assets().Load<DialogObject>("test/dialogs/" + name));
    }
    void Tap() { game.Tap(Vec2{540, 1700}); }
    /// Lets the line be typed, and then taps that often.
    void ReadAndTap(int taps = 1) {
        game.Wait(2);
        for (int i = 0; i < taps; ++i) Tap();
    }
    // The sound stands for typing in progress: it has to stop once a line is complete.
    static bool Lettering() { return Audio().PlayingCount("effects/lettering") > 0; }

    // The stage is declared before the references below because members are initialised in this
    // order, and each of them is looked up in its scene.
    Stage game{objects, {{"test/dialogs.yaml", dialogs}}};
    DialogUI& box = *Scenes().FindFirst<DialogUI>();
    TypewritterEffect& typewriter = *Scenes().FindFirst<TypewritterEffect>();
    Timeline& timeline = *Scenes().FindFirst<Timeline>();
    // A reference to the label's own text, so it follows the typing without being read again.
    const std::string& line = box.textLabel->text;
};

TEST_F(Dialog, OneTapFinishesALineAnotherPassesItAndALastOneCloses) {
    std::string raised;
    box.OnNextDialog.Subscribe(box, [&] { raised += "next "; });
    box.OnEndDialog.Subscribe(box, [&] { raised += "end"; });
    Show("two-lines");
    game.Step(2);
    EXPECT_TRUE(Lettering());
    EXPECT_FALSE(box.HasClosed() || timeline.IsPlaying() || box.arrow->IsLive() || box.slideCard->IsLive());

    Tap();
    game.Wait(1);
    EXPECT_EQ(line, "Ana: The first line.");
    EXPECT_FALSE(Lettering());
    EXPECT_TRUE(box.arrow->IsLive() && box._slide->IsLive() && box.slideCard->IsLive());

    // This tap passes the first line. The second is typed during the wait, with the slide of the
    // first still up.
    Tap();
    game.Wait(2);
    EXPECT_TRUE(box._slide->IsLive());
    EXPECT_FALSE(Lettering());
    // Passing the last line raises the end event and takes the slide away, but the box stays open
    // until one more tap.
    Tap();
    EXPECT_EQ(line, "Ana: The second line.");
    EXPECT_EQ(raised, "next next end");
    EXPECT_FALSE(box.HasClosed() || box._slide->IsLive() || box.slideCard->IsLive());

    Tap();
    EXPECT_TRUE(box.HasClosed() && timeline.IsPlaying());
    EXPECT_THAT(game.Texts(), testing::IsEmpty());
}

TEST_F(Dialog, SpeaksPortugueseOrElseEnglish) {
    for (const auto& [language, words] : {std::pair{Language::PortugueseBR, "Ana: A primeira fala."},
                                          {Language::France, "Ana: The first line."}}) {
        LocalisationSystem::language = language;
        Show("two-lines");
        game.Wait(2);
        EXPECT_EQ(line, words);
        // Without this, the dialog of the next language would wait behind the one that is still
        // open.
        box.CloseDialogBox();
    }
}

TEST_F(Dialog, AnAnswerRunsWhatIsBoundToItAndCloses) {
    Show("question");
    // Two taps would pass and close a plain last line. Here they miss the answers, so the question
    // has to stay up and wait for a choice.
    ReadAndTap(2);
    EXPECT_THAT(game.Texts(), ElementsAre("Ana: More", "Enough", "Tell me more"));
    EXPECT_FALSE(box.arrow->IsLive() || Scenes().Find("Picked"));
    game.Tap("Answer1");
    EXPECT_TRUE(box.HasClosed() && timeline.IsPlaying() && Scenes().Find("Picked"));
}

TEST_F(Dialog, WaitsItsTurnBehindAnOpenOneAndWhatItsAnswerLeadsTo) {
    Show("question");
    Show("two-lines");
    game.Wait(2);
    EXPECT_EQ(line, "Ana: More");
    // The sequel goes ahead of the two lines, although those were queued before the answer was
    // given.
    game.Tap("Answer2");
    game.Wait(2);
    EXPECT_THAT(game.Texts(), ElementsAre("Bo: The sequel."));
    EXPECT_TRUE(box._slide->IsLive());
    EXPECT_FALSE(Scenes().Find("Picked"));

    // The first tap passes the only line of the sequel and the second closes it, which starts the
    // waiting dialog in the same box.
    ReadAndTap(2);
    EXPECT_TRUE(typewriter.isRunning) << "the closing tap must not reach the next dialog";
    EXPECT_FALSE(box.HasClosed() || timeline.IsPlaying());
    game.Wait(2);
    EXPECT_EQ(line, "Ana: The first line.");
}

TEST_F(Dialog, IsTypedByWholeCharactersAndANewTextStopsTheOneBefore) {
    // This text is cut off after three frames. Were its typing to go on, its letters would turn up
    // among those gathered below.
    typewriter.Run("A long text that is cut short", *box.textLabel);
    game.Step(3);
    typewriter.Run("Ação", *box.textLabel);
    std::set<std::string> seen;
    game.afterFrame = [&] { seen.insert(line); };
    game.Wait(1);
    // The callback holds a reference to the local set, while the stage belongs to the fixture and
    // outlives this function.
    game.afterFrame = nullptr;
    seen.erase("");
    // The set sorts by bytes, which puts a shorter beginning before a longer one and so gives the
    // order of typing. The word has four characters in six bytes, so typing by bytes would add
    // broken steps.
    EXPECT_THAT(seen, ElementsAre("A", "Aç", "Açã", "Ação"));
}

TEST_F(Dialog, TypingPausesAfterPunctuationInsideTheText) {
    // Each text has ten characters, which take 0.2 seconds when nothing holds them up. The comma
    // adds 0.3 and the colon 0.6; "?!" adds 0.3 once rather than twice, and nothing at the end of
    // the text.
    for (const auto& [text, seconds] : {std::pair{"abcd.efghi", 0.2},
                                        {"abcd, efgh", 0.5},
                                        {"abcd: efgh", 0.8},
                                        {"abc?! efgh", 0.5},
                                        {"abcdefgh?!", 0.2}}) {
        const auto start = Time().Frame();
        typewriter.Run(text, *box.textLabel);
        ASSERT_TRUE(game.WaitUntil([&] { return !typewriter.isRunning; }));
        EXPECT_NEAR(static_cast<double>(Time().Frame() - start) / 60, seconds, 0.06) << text;
    }
}

TEST_F(Dialog, EveryShippedLineFitsAtFullSizeAndEveryAnswerIsTranslated) {
    auto shipped = Assets().LoadAll<DialogObject>("lessons");
    std::ranges::copy(Assets().LoadAll<DialogObject>("story"), std::back_inserter(shipped));
    ASSERT_FALSE(shipped.empty());
    // A line that had to shrink would change its size as it is typed.
    box.textLabel->minFontSize = box.textLabel->fontSize;
    for (const Language language : {Language::English, Language::PortugueseBR, Language::France}) {
        LocalisationSystem::language = language;
        LocalisationSystem::UpdateLanguage();
        for (const auto& dialog : shipped) {
            for (size_t i = 0; i < dialog->dialogue.size(); ++i) {
                const std::string& words = DialogUI::CheckDialogLanguage(*dialog, i);
                // The label gets the speaker's name in front, as the box shows it, because the
                // name takes up room on the line too.
                box.textLabel->text = dialog->dialogue[i].name + ": " + words;
                EXPECT_TRUE(!words.empty() && box.textLabel->Fits()) << dialog->Id() << " " << line;
            }
            for (const Response& answer : dialog->responses)
                EXPECT_TRUE(LocalisationSystem::GetLocalisedValue(answer.responseText))
                    << answer.responseText;
        }
    }
}

}  // namespace
}  // namespace Testing
