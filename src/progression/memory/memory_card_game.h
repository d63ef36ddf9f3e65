#pragma once

#include "board/score/score_board.h"
#include "progression/dialog/typewritter_effect.h"
#include "progression/memory/card_asset.h"

namespace Mossgrove {

/// The card game: turned cards stay face up, each pair scores, and turning both bad cards loses it all. Its
/// object is the parent of the cards, and also has a TypewritterEffect.
class MemoryCardGame : public Component {
public:
    /// One card, whose index among `cards` is its object's name wherever the shuffle has put it.
    struct Card {
        Ref<CardAsset> kind;
        bool isBad = false, isFaceUp = false, isPaired = false;
        Ref<Button> button;
        Ref<SceneObject> body;  ///< what is animated
        Ref<Image> frame, face;
        Ref<Text> points;
    };

    int numberOfCards = 12;
    std::vector<Ref<CardAsset>> CardType;  ///< at least half as many as there are cards
    Ref<ScoreBoard> scoreBoard;
    int score = 0;
    Ref<Sound> mainTheme, cardTurningSFX;
    Ref<Sprite> backImage, badCard;
    /// A Button with an Image. Its first child is the frame's Image, which holds the face's and a Text.
    Ref<Template> cardPrefab;
    float pictureScale = 1;  ///< of the face once it is turned, so that it stays within the frame
    Ref<Template> particleEffect;
    Ref<Text> description, cardsCollected, textPoints;
    Ref<SceneObject> winBox, loseBox;
    DATA_FIELDS(MemoryCardGame, (Component), numberOfCards, CardType, scoreBoard, score, mainTheme,
                cardTurningSFX, backImage, badCard, cardPrefab, pictureScale, particleEffect, description,
                cardsCollected, textPoints, winBox, loseBox)

    int Score() const { return score; }
    const std::vector<Card>& Cards() const { return cards; }
    /// Pays the score, unless the win has paid it already, and empties it.
    void LeaveWithFunds();
    /// The species' name in the player's language.
    static const std::string& CheckDescriptionLanguage(const CardAsset& card);

protected:
    void OnFirstFrame() override;

private:
    void Deal();
    Routine StartCards();
    void Shuffle();
    Routine PickAPuzzle(size_t index);
    void AddBadCard();
    void DisplayCard(const Card& card);
    void CheckIfPuzzlesMatch(Card& turned);
    void CheckIfTheGameIsFinished();
    Routine GameWon();
    Routine GameOver();
    void PayOnce();
    void RunTypingEffect(const std::string& text);

    std::vector<Card> cards;
    int correctGuesses = 0;
    int gameGuesses = 0;      ///< the pairs that win
    bool firstGuess = false;  ///< a turn is under way, or the game is over: taps turn nothing
    bool once = false;        ///< the bad cards are in
    bool hasPaid = false;
};

}  // namespace Mossgrove
