/*
 * Drives the engine through small scenes written inline and checks what a player would notice:
 * clicks, scrolling, typed text, text that fits, pixels and contacts. Each test starts a TestGame
 * of its own, feeds it input in screen pixels, and reads the result from a Probe component, an
 * event or the game's lists of buttons and texts. The pointer and text field tests share one
 * scene, whose sizes and positions decide where their taps and drags land.
 */
#include "engine/probe.h"

namespace Testing {
namespace {

using testing::ElementsAre;

constexpr Vec2 centre = {540, 960};

// Positions count upwards from the middle, screen pixels downwards. The list at y -600 is 300 high
// and so covers pixels 1410 to 1710, around 960 + 600, while under covers 860 to 1060. The two
// cells of 300 make rows 600 high, which leaves 300 to scroll inside the list.
constexpr const char* screen = R"(
- name: canvas
  components: {Canvas: {}, Probe: {}}
  children:
    - {name: under, size: 200, components: {Button: {onClick: [{object: canvas, do: Probe.Take, with: 1}]}}}
    - {name: cover, active: false, size: 400, components: {Image: {blocksTaps: true}, CanvasGroup: {}}}
    - {name: field, position: [0, 600], size: 300, components: {Text: {}, TextField: {label: .}}}
    - name: list
      position: [0, -600]
      size: [400, 300]
      components: {Mask: {}, ScrollView: {content: rows}}
      children:
        - name: rows
          size: 400
          anchor: [0.5, 1]
          pivot: [0.5, 1]
          components: {GridLayout: {cellSize: [0, 300], fitHeight: true}}
          children:
            - {name: top, components: {Button: {onClick: [{object: canvas, do: Probe.Take, with: 2}]}}}
            - {name: bottom, components: {Button: {}}}
)";

TEST(Pointer, ClicksOnlyTheFrontmostTargetThatWasPressedAndReleased) {
    for (const bool mouse : {false, true}) {
        TestGame game(EngineScene(screen));
        game.useMouse = mouse;
        const Ref<Probe> clicks = Named<Probe>("canvas");
        const Ref<SceneObject> cover = clicks->Object().Find("cover");
        // The press is on under, which reaches 100 pixels from the centre, but the release is 300
        // pixels away. The empty list checked after the next tap covers this drag too.
        game.Drag(centre, centre + Vec2{300, 0});
        cover->SetActive(true);
        game.Tap(centre);
        EXPECT_THAT(clicks->numbers, ElementsAre());
        // The Image of cover still has blocksTaps set; the flag of its group overrides that, and
        // the tap reaches under.
        cover->Get<CanvasGroup>()->takesTaps = false;
        game.Tap(centre);
        EXPECT_THAT(clicks->numbers, ElementsAre(1));
    }
}

TEST(Pointer, ADragScrollsAListToItsEndWithoutClicking) {
    TestGame game(EngineScene(screen));
    game.Step();
    EXPECT_THAT(game.Buttons(), ElementsAre("under", "top"));
    // Starts on top and ends on under, at pixel 1000, so neither button gets both the press and
    // the release. The drag is 600 pixels long but only 300 are left to scroll, hence the 300
    // below.
    game.Drag({540, 1600}, {540, 1000});
    EXPECT_THAT(game.Buttons(), ElementsAre("under", "bottom"));
    EXPECT_EQ(Scenes().Find("rows")->anchoredPosition.y, 300);
    EXPECT_THAT(Named<Probe>("canvas")->numbers, ElementsAre());
}

TEST(TextField, EditsWholeCharactersUntilAPressElsewhere) {
    TestGame game(EngineScene(screen));
    const Ref<TextField> field = Named<TextField>("field");
    std::vector<std::string> ended;
    field->onEndEdit.Subscribe(field, [&](const std::string& text) { ended.push_back(text); });
    game.Type("ignored");
    game.Tap("field");
    // In UTF-8 ã takes two bytes, and the backspace has to remove both of them to leave aço.
    game.Type("açã\bo");
    game.Tap("under");
    game.Type("ignored");
    EXPECT_THAT(ended, ElementsAre("aço"));
    EXPECT_THAT(game.Texts(), ElementsAre("aço"));
}

TEST(Text, ShrinksAndWrapsToFitAndSaysWhenItCannot) {
    TestGame game(EngineScene(" [{name: t, size: [300, 100], components: {Text: {fontSize: 80}}}]"));
    const Ref<Text> text = Named<Text>("t");
    // The long word has no space to wrap at, and the last text forces three lines, so neither fits
    // into 300 by 100 however it is laid out.
    const std::pair<const char*, bool> rows[] = {{"Play", true},
                                                 {"<color=#FFD800>Floresta</color> amazônica", true},
                                                 {"Anticonstitutionnellement", false},
                                                 {"one\ntwo\nthree", false}};
    for (const auto& [words, fits] : rows) {
        text->text = words;
        EXPECT_EQ(text->Fits(), fits) << words;
    }
    text->text = "<color=orange>é</color> a<b";
    EXPECT_EQ(text->PlainText(), "é a<b");
    // The indices count characters of the plain text, not bytes, and leave out the space: é is 0,
    // the space 1, a 2, < 3 and b 4. Counted in bytes, a would be 3.
    EXPECT_THAT(text->VisibleCharacters(), ElementsAre(0, 2, 3, 4));
}

TEST(Drawing, PutsTheWorldBetweenTheCanvasesAndLightsOnlyWhatIsBehindTheFront) {
    TestGame game(EngineOnly(
        {{"art/square.svg",
          R"(<svg viewBox="0 0 100 100" width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)"},
         {"scenes/20.yaml", R"(objects:
- {name: front, components: {Canvas: {}}, children: [{size: 100, components: {Image: {sprite: square, color: "#0000ff"}}}]}
- {name: high, components: {SpriteRenderer: {sprite: square, size: 2, color: "#00ff00", sortingOrder: 1}}}
- {name: low, components: {SpriteRenderer: {sprite: square, size: 4, color: "#ff0000"}}}
- {name: behind, components: {Canvas: {order: -1}, Image: {sprite: square}}}
- {name: eye, tag: MainCamera, components: {Camera: {orthographicSize: 9.6}, Light: {}}})"}}));
    // Samples from the centre outwards. An orthographicSize of 9.6 puts 19.2 units on 1920 pixels,
    // or 100 pixels to a unit, so blue ends at 50 pixels, green at 100 and red at 200, and the
    // sample at 300 shows the white canvas behind.
    const auto row = [&] {
        std::vector<Color> colors;
        for (const int x : {0, 75, 150, 300}) colors.push_back(game.PixelAt(centre + Vec2{x, 0}));
        return colors;
    };
    const Color blue{0, 0, 1, 1};
    EXPECT_THAT(row(), ElementsAre(blue, Colors::green, Colors::red, Colors::white));
    // The edges move out to 100, 200 and 400 pixels, so the samples at 75, 150 and 300 each land
    // one layer further in.
    Scenes().Find("eye")->scale = Vec2{2};
    EXPECT_THAT(row(), ElementsAre(blue, blue, Colors::green, Colors::red));
    Named<Light>("eye")->intensity = 0;
    EXPECT_THAT(row(), ElementsAre(blue, blue, Colors::black, Colors::black));

    const DrawList before = App::Compose();
    game.Step();
    EXPECT_TRUE(App::Compose() == before);
}

TEST(Physics, RaysSkipTheirOwnBoxAndATriggerReportsEachContactOnce) {
    TestGame game(EngineScene(R"(
- {name: truck, components: {BoxCollider: {isTrigger: true}, Probe: {}}}
- {name: far, layer: Blocks, position: [4, 0], components: {BoxCollider: {}}}
- {name: near, position: [2, 0], components: {BoxCollider: {}}})"));
    EXPECT_EQ(Physics().Raycast({0, 0}, Directions::right), Named<BoxCollider>("near"));
    // The ray passes through near, which is not on the Blocks layer, and goes on to far.
    EXPECT_EQ(Physics().Raycast({0, 0}, Directions::right, 9, {"Blocks"}), Named<BoxCollider>("far"));
    EXPECT_FALSE(Physics().Raycast({0, 0}, Directions::right, 1));
    game.Step();
    // Empties the trace, so that the check at the end sees only what the drive records. The truck
    // goes from 0 to 6 in one second and overlaps each box on the way, yet each may appear only
    // once.
    TakeTrace();
    Tweens::MoveX(*Scenes().Find("truck"), 6, 1);
    game.Wait(1);
    EXPECT_EQ(TakeTrace(), "truck:meets-near truck:meets-far ");
}

}  // namespace
}  // namespace Testing
