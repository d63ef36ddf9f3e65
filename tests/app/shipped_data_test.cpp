/*
 * Checks the shipped content as a whole: assets and templates load, scenes run, the languages
 * agree, and the text keys named in the data exist. Most checks search the YAML trees by field
 * name, so new content is covered without being listed here. ShippedScenes starts and ends a game
 * of its own, while ValuesOf and TextsIn are called with the test's game alive.
 */
#include "engine/scene/object_builder.h"
#include "services/localisation/csv_loader.h"
#include "services/scenes/scene_index.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace {

using namespace Mossgrove;
using namespace Testing;
using testing::IsEmpty;

// A scene's number is its file name, so scenes/9.yaml gives 9, and a name that does not start with
// a number makes stoi throw.
std::vector<int> ShippedScenes() {
    const TestGame game({.scene = -1});
    std::vector<int> scenes;
    for (const std::filesystem::path file : Content().List("scenes"))
        scenes.push_back(std::stoi(file.stem()));
    return scenes;
}

// Goes on into a node that matched, so a field nested in one of the same name is found too. The
// pointers lead into the tree, which must outlive them.
void Collect(const DataNode& node, std::string_view field, std::vector<const DataNode*>& values) {
    if (node.key == field) values.push_back(&node);
    for (const DataNode& item : node.items) Collect(item, field, values);
}

/// Every value that any file gives to a field of that name.
std::vector<const DataNode*> ValuesOf(std::string_view field) {
    std::vector<const DataNode*> values;
    for (const std::string& file : Content().List(""))
        if (file.ends_with(".yaml")) Collect(*Content().ReadYaml(file), field, values);
    return values;
}

/// A file's texts, none of which may be lost to a slip of the format or to a key that is there twice.
std::map<std::string, std::string> TextsIn(const std::string& language) {
    const std::string file = Content().ReadText("LocalisationFiles/" + language + ".txt").value();
    const auto texts = CSVLoader::Parse(file);
    // An entry has a quoted key and a quoted text, which makes four quotes. With ten entries of
    // which two share a key, the file has 40 quotes but the map holds nine texts, and 36 does not
    // match.
    EXPECT_EQ(std::ranges::count(file, '"'), 4 * std::ssize(texts)) << language;
    for (const auto& [key, text] : texts) EXPECT_NE(text, "") << key << " in " << language;
    return texts;
}

TEST(ShippedData, EveryAssetAndTemplateLoads) {
    TestGame game({.scene = -1});
    const std::vector<std::string> assets = AssetLibrary::IdsIn("");
    std::vector<std::string> templates = Content().List("templates");
    // One that is placed in a scene or another template may reach out of itself, and is checked there.
    for (const DataNode* placed : ValuesOf("template"))
        std::erase(templates, "templates/" + placed->text + ".yaml");
    ASSERT_FALSE(assets.empty() || templates.empty());

    for (const std::string& id : assets) EXPECT_NO_THROW(Assets().Load<Asset>(id)) << id;
    for (const std::string& file : templates) {
        // Built but not woken, since most need the scene that they were made for.
        SceneObject& copy = Scenes().CreateObject("Copy");
        ObjectBuilder builder;
        EXPECT_NO_THROW(builder.Describe(copy, *Content().ReadYaml(file), copy); builder.Link()) << file;
    }
}

TEST(ShippedData, EverySceneRunsAtALaunchAndAfterAChange) {
    for (const int scene : ShippedScenes()) {
        SCOPED_TRACE(scene);
        TestGame game({.scene = scene});
        // Used twice for each scene, first as the scene launched and then as one opened in a
        // running game.
        const auto expectRunning = [&] {
            game.Tap(Vec2{1, 1});
            game.Wait(1);
            EXPECT_EQ(Scenes().ActiveIndex(), scene);
            // A camera left over from the scene before would make two.
            EXPECT_EQ(Scenes().FindAll<Camera>().size(), 1);
            // The button must be there on these two scenes and absent on the others.
            EXPECT_EQ(bool(Scenes().Find("Pause")), scene == SceneIndex::board || scene == SceneIndex::pause);
            EXPECT_THAT(game.errors, IsEmpty());
        };
        expectRunning();
        Playtest(game).Open(scene);
        expectRunning();
    }
}

TEST(ShippedData, EveryLanguageHasEveryTextWithTheSameGapsToFill) {
    TestGame game({.scene = -1});
    // Adds one star to the key for each gap in its text, so a key "goal" with two gaps becomes
    // "goal**". One comparison then covers both missing keys and differing gaps.
    const auto gapsByKey = [](const std::string& language) {
        std::vector<std::string> keys;
        for (const auto& [key, text] : TextsIn(language))
            keys.push_back(key + std::string(static_cast<size_t>(std::ranges::count(text, '*')), '*'));
        // set_symmetric_difference needs both of its inputs sorted.
        std::ranges::sort(keys);
        return keys;
    };
    const auto english = gapsByKey("english");
    for (const char* language : {"portuguese-br", "french"}) {
        std::vector<std::string> differing;
        std::ranges::set_symmetric_difference(english, gapsByKey(language), std::back_inserter(differing));
        EXPECT_THAT(differing, IsEmpty()) << language;
    }
}

TEST(ShippedData, NamesOnlyTextsThatExist) {
    TestGame game({.scene = -1});
    std::vector<const DataNode*> keys = ValuesOf("responseText");
    // Only a key inside a TextLocaliserUI names a text, so fields called key elsewhere are left
    // out.
    for (const DataNode* localiser : ValuesOf("TextLocaliserUI")) Collect(*localiser, "key", keys);
    ASSERT_FALSE(keys.empty());

    // English is enough, because the test above holds the other languages to the same keys.
    const auto texts = TextsIn("english");
    for (const DataNode* key : keys)
        EXPECT_TRUE(texts.contains(key->text)) << *key->file << ":" << key->line << ": " << key->text;
}

}  // namespace
