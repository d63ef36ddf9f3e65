/*
 * Paints a four-coloured flag over blue into an offscreen window and reads pixels back. Frame
 * builds the two draw commands, the window paints them, and Quarters turns one pixel from each
 * quarter into digits that a test compares with a string. Rounding to halves hides small
 * differences in colour, so the sharpness test also compares exact pixels.
 */
#include "support/test_game.h"

namespace Testing {
namespace {

/// Four quarters: white and red above, half-clear green and nothing below.
constexpr const char* flag = R"(<svg viewBox="0 0 100 100" width="100" height="100">
<rect width="50" height="50" fill="#fff"/><rect x="50" width="50" height="50" fill="#f00"/>
<rect y="50" width="50" height="50" fill="#0f0" opacity="0.5"/></svg>)";

constexpr Vec2 middle = Screen::size / 2.0f;

class Painting : public testing::Test {
protected:
    /// The flag on blue.
    static DrawList Frame(Vec2 size, PictureStyle style = {}, Rect clip = Screen::bounds) {
        // The blue covers the whole screen whatever `clip` is, so it shows wherever the flag is
        // cut away.
        return {{.kind = DrawCommand::Kind::Fill, .style = {.color = {0, 0, 1, 1}}, .clip = Screen::bounds},
                {.sprite = Assets().Load<Sprite>("flag").Get(),
                 .position = middle,
                 .size = size,
                 .style = style,
                 .clip = clip}};
    }

    /// The quarters in reading order, each as its red, green and blue in halves: "200" is red.
    std::string Quarters() const {
        // The points lie 100 from the middle on both axes, so a flag must be more than 200 wide
        // and high to cover them. Half-clear green over blue is (0, 0.5, 0.5), which reads "011".
        std::string seen;
        for (const Vec2 offset : {Vec2{-100, -100}, {100, -100}, {-100, 100}, {100, 100}}) {
            const glm::ivec4 halves = glm::round(window.PixelAt(middle + offset).ToVector() * 2.0f);
            seen += fmt::format("{}{}{}{}", seen.empty() ? "" : " ", halves.r, halves.g, halves.b);
        }
        return seen;
    }

    // Declared before the window, so that it starts first and goes last.
    TestGame game{{.scene = -1, .files = {{"art/flag.svg", flag}}, .withGame = false}};
    OffscreenWindow window;
};

TEST_F(Painting, TurnsMirrorsTintsAndCutsAPicture) {
    const Vec2 size{400};
    // With white at 0.45, the white quarter over blue is (0.45, 0.45, 1), or "112"; green drops to
    // 0.225, which rounds to nothing and leaves "002". The mirrored and turned case shows that
    // mirroring comes first: turning first would give "222 011 200 002".
    const struct {
        DrawList frame;
        const char* quarters;
    } cases[] = {
        {Frame(size), "222 200 011 002"},
        {Frame(size * Vec2{-1, 1}), "200 222 002 011"},
        {Frame(size * Vec2{1, -1}), "011 002 222 200"},
        {Frame(size, {.rotation = 80}), "011 222 002 200"},
        {Frame(size * Vec2{-1, 1}, {.rotation = 80}), "002 200 011 222"},
        {Frame(size, {.color = Colors::red}), "200 200 001 002"},
        {Frame(size, {.color = Colors::white.WithAlpha(0.45f)}), "112 101 002 002"},
        {Frame(size, {.blend = Blend::Add}), "222 202 012 002"},
        {Frame(size, {.fill = 0.5f}), "222 002 011 002"},
        {Frame(size, {}, {middle - Vec2{0, 500}, Screen::size}), "002 200 002 002"},
    };
    for (int index = 0; const auto& [frame, quarters] : cases) {
        window.Paint(frame, true);
        EXPECT_EQ(Quarters(), quarters) << "case " << index++;
    }
}

TEST_F(Painting, APictureShowsAtOnceAtAnySizeAndThenBecomesSharp) {
    for (const float side : {300.0f, 340.0f, 2000.0f, 2400.0f}) {
        const DrawList frame = Frame(Vec2{side});
        window.Paint(frame);
        // Checked after a single paint, when the picture may still be blurred but its quarters
        // must already be right.
        EXPECT_EQ(Quarters(), "222 200 011 002") << side;
        for (int tries = 0; window.IsSettling(); ++tries) {
            // Ends the test if the picture never settles, instead of looping forever.
            ASSERT_LT(tries, 100000) << side;
            window.Paint(frame);
        }
        // One pixel to either side of the edge between white and red, where a blurred picture
        // would show a mixture.
        EXPECT_EQ(window.PixelAt(middle + Vec2{-1, -100}), Colors::white) << side;
        EXPECT_EQ(window.PixelAt(middle + Vec2{1, -100}), Colors::red) << side;
    }
}

}  // namespace
}  // namespace Testing
