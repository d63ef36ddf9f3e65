#pragma once

#include <map>

#include "engine/graphics/graphic.h"

namespace Engine {

enum class Align { Start, Centre, End };
DATA_ENUM(Align, Start, Centre, End)

struct TextLayout;

/// Words in its object's rectangle, wrapped, and shrunk as far as `minFontSize` to fit. They may hold
/// <color=#rrggbb> or <color=orange> ... </color>.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    std::string text;
    float fontSize = 48, minFontSize = 36;
    Align align = Align::Centre, verticalAlign = Align::Centre;
    Vec2 margin{0};  ///< kept free on each side
    Vec2 offset{0};
    float outline = 0;  ///< its width in pixels
    Color outlineColor = ink;
    bool richText = true;
    /// How far single characters are lifted, by their index in PlainText().
    std::map<int, float> characterLift;
    DATA_FIELDS(Text, (Graphic), text, fontSize, minFontSize, align, verticalAlign, margin, offset, outline,
                outlineColor, richText)

    /// The text without its tags.
    std::string PlainText() const;
    /// The indexes, in characters of PlainText(), of those that leave a mark.
    std::vector<int> VisibleCharacters() const;
    /// Whether it stays within its rectangle without breaking a word.
    bool Fits() const;
    void Draw(const Brush& brush) const override;

private:
    static constexpr Color ink{0.09f, 0.2f, 0.165f, 1};

    const TextLayout& Layout() const;
    mutable std::unique_ptr<TextLayout> layout;
};

}  // namespace Engine
