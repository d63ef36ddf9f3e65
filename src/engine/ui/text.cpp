/*
 * Turns tagged text into coloured letters, places them in lines and draws them. Parse makes one
 * flat list of letters, Wrap gives each its line and x, and Layout runs both, wrapping again at
 * smaller sizes until the text fits or the minimum is reached. Layout keeps the result until one
 * of its inputs changes; Fits and Draw read it. Alignment, offset, colours, outline and lifts come
 * in at drawing, so changing them costs no new layout. PlainText and VisibleCharacters parse
 * afresh, and their indexes match those of the laid letters.
 */
#include "engine/ui/text.h"

#include "engine/core/utf8.h"
#include "engine/graphics/font.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Where each character of a text stands, kept until the text or its room changes.
struct TextLayout {
    struct Letter {
        char32_t character;
        // Empty outside any colour tag; Draw then takes the text's own colour.
        std::optional<Color> color;
        size_t line = 0;
        float x = 0;
    };
    using Inputs = std::tuple<std::string, Vec2, float, float, bool>;

    Inputs inputs;
    std::vector<Letter> letters;
    // Measured to the end of the last letter that is neither a space nor a line break, so trailing
    // spaces don't push a centred line aside.
    std::vector<float> lineWidths;
    float fontSize = 0;
    bool fits = true;
};

namespace {

using Letter = TextLayout::Letter;

// The no-break space draws nothing, yet Wrap doesn't break at it.
bool IsBlank(char32_t character) { return character <= U' ' || character == U'\u00a0'; }

/// The names are shades of the game's palette, since the pure colours would glare.
std::optional<Color> TagColor(std::string_view value) {
    static const std::map<std::string_view, std::string_view> named{{"orange", "#ff9d2e"},
                                                                    {"yellow", "#ffc83d"},
                                                                    {"green", "#8fd16a"},
                                                                    {"red", "#f2643f"},
                                                                    {"white", "#ffffff"}};
    return Color::FromHex(named.contains(value) ? named.at(value) : value);
}

// Keeps a stack of colours whose bottom entry, no colour, is never popped, so a stray closing tag
// stays as plain text. So does an opening tag without a '>' or with a colour that TagColor can't
// read.
std::vector<Letter> Parse(std::string_view text, bool richText) {
    constexpr std::string_view opening = "<color=", closing = "</color>";
    std::vector<Letter> letters;
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        const size_t tagEnd = richText && text.starts_with(opening) ? text.find('>') : std::string_view::npos;
        const auto opened = tagEnd == std::string_view::npos
                                ? std::nullopt
                                : TagColor(text.substr(opening.size(), tagEnd - opening.size()));
        if (opened) {
            colors.push_back(opened);
            text.remove_prefix(tagEnd + 1);
        } else if (colors.size() > 1 && text.starts_with(closing)) {
            colors.pop_back();
            text.remove_prefix(closing.size());
        } else {
            // The search starts at 1 so that a '<' which begins no tag is consumed as text and the
            // loop moves on: "a<b" gives the runs "a" and "<b".
            const std::string_view run = text.substr(0, text.find('<', 1));
            for (const char32_t character : Utf8::Decode(run)) letters.push_back({character, colors.back()});
            text.remove_prefix(run.size());
        }
    }
    return letters;
}

/// Breaks the lines at blanks and after hyphens, and within a word only when it is longer than a line.
void Wrap(TextLayout& layout, Vec2 room) {
    const auto advance = [&](const Letter& letter) {
        return Font::Current().Advance(letter.character) * layout.fontSize;
    };
    const auto breaks = [](const Letter& letter) {
        return letter.character == U' ' || letter.character == U'\n';
    };
    float pen = 0;
    const auto newLine = [&] {
        layout.lineWidths.push_back(0);
        pen = 0;
    };
    layout.lineWidths = {0};
    layout.fits = true;
    for (auto letter = layout.letters.begin(); letter != layout.letters.end(); ++letter) {
        // The first letter of a line is placed however wide it is, so a narrow room makes no empty
        // lines. A pen above 0 also means that letter[-1] exists.
        if (!breaks(*letter) && pen > 0) {
            const bool startsWord = breaks(letter[-1]) || letter[-1].character == U'-';
            float needed = advance(*letter);
            // At the start of a word, adds up the rest of it, to the next break or just past a
            // hyphen: "well-known" is measured as "well-" and then "known". Further in, the
            // letter's own width is enough.
            for (auto next = letter + 1; startsWord && next != layout.letters.end(); ++next) {
                if (breaks(*next) || next[-1].character == U'-') break;
                needed += advance(*next);
            }
            if (pen + needed > room.x) {
                // A break in mid-word still places the text but marks it as not fitting, which
                // makes Layout try a smaller size.
                layout.fits &= startsWord;
                newLine();
            }
        }
        letter->line = layout.lineWidths.size() - 1;
        letter->x = pen;
        pen += advance(*letter);
        if (!breaks(*letter)) layout.lineWidths.back() = pen;
        // The line break itself belongs to the line that it ends.
        if (letter->character == U'\n') newLine();
    }
    // The last line needs just the font size, without the spacing below it: three lines take twice
    // lineHeight plus 1, times the font size.
    layout.fits &=
        (static_cast<float>(layout.lineWidths.size() - 1) * Font::lineHeight + 1) * layout.fontSize <= room.y;
}

// Relies on the order of Align: Start gives 0, Centre 0.5 and End 1 of the spare room.
float Share(Align align) { return static_cast<float>(align) / 2; }

}  // namespace

Text::Text() { color = ink; }
Text::~Text() = default;

std::string Text::PlainText() const {
    std::u32string plain;
    for (const Letter& letter : Parse(text, richText)) plain += letter.character;
    return Utf8::Encode(plain);
}

std::vector<int> Text::VisibleCharacters() const {
    const std::vector<Letter> letters = Parse(text, richText);
    std::vector<int> visible;
    for (int i = 0; i < std::ssize(letters); ++i)
        if (!IsBlank(letters[i].character)) visible.push_back(i);
    return visible;
}

bool Text::Fits() const { return text.empty() || Layout().fits; }

// The reference holds until a later call finds changed inputs and replaces the layout.
const TextLayout& Text::Layout() const {
    constexpr float shrinkStep = 2;
    const Vec2 room = Object().size - margin * 2.0f;
    if (layout && layout->inputs == std::tie(text, room, fontSize, minFontSize, richText)) return *layout;
    layout = std::make_unique<TextLayout>();
    layout->inputs = {text, room, fontSize, minFontSize, richText};
    layout->letters = Parse(text, richText);
    layout->fontSize = fontSize;
    Wrap(*layout, room);
    while (!layout->fits && layout->fontSize > minFontSize) {
        // From 41 with a minimum of 36 the sizes are 39, 37 and 36, as the last step is clamped.
        // If even that is too big, the layout stays with `fits` false.
        layout->fontSize = std::max(minFontSize, layout->fontSize - shrinkStep);
        Wrap(*layout, room);
    }
    return *layout;
}

void Text::Draw(const Brush& brush) const {
    const TextLayout& laid = Layout();
    const Rect box = Rect::Around(Object().LocalRect().Centre() + offset, Object().size - margin * 2.0f);
    const float lineStep = laid.fontSize * Font::lineHeight;
    // Negative when the lines are taller than the box; centred text then sticks out equally above
    // and below.
    const float spare = box.Size().y - lineStep * static_cast<float>(laid.lineWidths.size());
    const float top = box.max.y - spare * Share(verticalAlign) - lineStep / 2 + laid.fontSize * Font::middle;
    const Color own = DrawnColor();
    // All outlines first, so that none covers the letter beside it.
    for (const bool outlining : {true, false}) {
        for (int i = 0; i < std::ssize(laid.letters) && (!outlining || outline > 0); ++i) {
            const Letter& letter = laid.letters[i];
            if (IsBlank(letter.character)) continue;
            const float lift = characterLift.contains(i) ? characterLift.at(i) : 0;
            const Vec2 place{
                box.min.x + (box.Size().x - laid.lineWidths[letter.line]) * Share(align) + letter.x,
                top - lineStep * static_cast<float>(letter.line) + lift};
            // The text's alpha is taken out here because the next line multiplies it in for
            // letters, tags and outlines alike; at 0.5 a plain letter would otherwise be drawn at
            // 0.25.
            const Color tint = outlining ? outlineColor : letter.color.value_or(own.WithAlpha(1));
            brush.Glyph(letter.character, place, laid.fontSize, tint.WithAlpha(tint.a * own.a),
                        outlining ? outline : 0);
        }
    }
}

}  // namespace Engine
