/*
 * Checks how a phrase table is read from CSV text, how stars in a phrase are replaced by
 * arguments, and how a label's text follows the chosen language. The fixture builds a scene with
 * one label, keyed "play", and supplies the language files itself. Speak changes the static
 * language and tells the system, after which the tests read the Text beside the label.
 */
#include "services/localisation/csv_loader.h"
#include "services/localisation/text_localiser_ui.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

struct LocalisationTest : testing::Test {
    // UpdateLanguage takes no argument, so the static field has to be assigned before the call.
    static void Speak(Language language) {
        LocalisationSystem::language = language;
        LocalisationSystem::UpdateLanguage();
    }

    // The nullopt makes the French file a missing one, which the fallback test relies on.
    Stage game{"- {name: Label, components: {Text: {}, TextLocaliserUI: {key: play}}}",
               {{"LocalisationFiles/english.txt", "\"play\",\"Play\"\n\"trees\",\"* of * trees\""},
                {"LocalisationFiles/portuguese-br.txt", "\"play\",\"Jogar\"\n\"trees\",\"* de * árvores\""},
                {"LocalisationFiles/french.txt", std::nullopt}}};
    // Looked up in the scene that game builds, so this member and text must stay declared after
    // game.
    Ref<TextLocaliserUI> label = Scenes().FindFirst<TextLocaliserUI>();
    Ref<Text> text = label->Object().Get<Text>();
};

TEST_F(LocalisationTest, ReadsOddLines) {
    // A space after the comma costs the quoted value. Leading spaces inside quotes are dropped,
    // trailing ones stay. When a key comes twice the first line wins, so "a" keeps "1".
    const struct {
        const char* file;
        std::map<std::string, std::string> table;
    } rows[] = {
        {R"("a","b, c")", {{"a", "b, c"}}},
        {R"("a", "b, c")", {{"a", ""}}},
        {R"("a","  é ")", {{"a", "é "}}},
        {"key,value", {{"k", "y"}}},
        {"\"a\",\"1\"\r\n\r\n \t \n\"a\",\"2\"\n\"b\",\"\"", {{"a", "1"}, {"b", ""}}},
        {"x\n\"\n\" \",\"no key\"", {}},
    };
    for (const auto& [file, table] : rows) EXPECT_EQ(CSVLoader::Parse(file), table) << file;
}

TEST_F(LocalisationTest, FillsStarsInOrder) {
    EXPECT_EQ(label->SetLocalisedText("trees", 3), "3 of * trees");
    // A star that arrives as an argument is not filled again, and an argument left without a star
    // is appended after a space.
    EXPECT_EQ(label->SetLocalisedText("trees", {"*", "2", "!"}), "* of 2 trees !");
    EXPECT_EQ(label->SetLocalisedText("unknown"), "");
    label->RestartText();
    EXPECT_EQ(label->AddLocalisedText("play", 2), "Play 2");
    // RestartText brought back "Play", and AddLocalisedText joins "Play 2" to it without a
    // separator.
    EXPECT_EQ(text->text, "PlayPlay 2");
}

TEST_F(LocalisationTest, TextsFollowTheLanguageUnlessOtherCodeWroteThem) {
    // An inactive label has to follow the language too.
    label->Object().SetActive(false);
    Speak(Language::PortugueseBR);
    EXPECT_EQ(text->text, "Jogar");
    label->SetLocalisedText("trees", 1);
    Speak(Language::English);
    // The label keeps its argument, so the new language's phrase is filled with the same 1.
    EXPECT_EQ(text->text, "1 of * trees");
    // Writing the text directly takes it away from the label, and the next change of language
    // leaves it alone.
    text->text = "Iara";
    Speak(Language::PortugueseBR);
    EXPECT_EQ(text->text, "Iara");

    EXPECT_EQ(SaveGame().GetInt("GameLanguage"), 1);
    game.Relaunch();
    EXPECT_EQ(LocalisationSystem::GetLocalisedValue("play"), "Play");
}

TEST_F(LocalisationTest, AMissingFileFallsBackOnEnglish) {
    Speak(Language::France);
    EXPECT_THAT(game.errors, testing::Contains(testing::HasSubstr("french.txt is missing")));
    EXPECT_EQ(text->text, "Play");
    EXPECT_THROW(Speak(Language{7}), std::out_of_range);
}

}  // namespace
}  // namespace Testing
