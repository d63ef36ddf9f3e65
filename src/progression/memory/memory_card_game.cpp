/*
 * Runs a game of pairs from the deal to the payout. OnFirstFrame deals the cards and starts
 * StartCards, which reveals their backs, shuffles them and lets them be clicked. Each click runs
 * PickAPuzzle, which turns one card and ends in CheckIfPuzzlesMatch; that either frees the next
 * turn, scores a pair or starts GameOver, and enough pairs start GameWon. The flag firstGuess is
 * the lock that ties these together: it is held during a turn and stays held once the game has
 * ended.
 */
#include "progression/memory/memory_card_game.h"

#include "services/audio/audio_manager.h"
#include "services/localisation/localisation_system.h"

namespace Mossgrove {
namespace {

using Card = MemoryCardGame::Card;

constexpr int badCards = 2;
constexpr float betweenCards = 0.1f;  ///< as they leave at the end

/// Each draw leaves the time of it in the preferences, and throws its first number away.
int Draw(const std::string& tickKey, int first, int end) {
    Prefs().Save(tickKey, static_cast<float>(Time().RealNow() * 1000));
    Random().Range(first, end);
    return Random().Range(first, end);
}

void Retire(const Card& card) {
    card.button->interactable = false;
    card.button->SetEnabled(false);
}

void SlideIn(SceneObject& panel) { Tweens::AnchorMove(panel, {0, 0}, 2).SetEase(Ease::OutCubic); }

}  // namespace

// With 12 cards there are 6 pairs, and 6 - 2 = 4 matches win, even if the bad cards fall in two
// different pairs.
void MemoryCardGame::OnFirstFrame() {
    RunTypingEffect(LocalisationSystem::Fill("memoryStart"));
    AudioManager::instance->Play(mainTheme);
    Deal();
    // The bad cards can spoil a pair each.
    gameGuesses = numberOfCards / 2 - badCards;
    StartRoutine(StartCards());
}

void MemoryCardGame::Deal() {
    for (int i = 0; i < numberOfCards; ++i) {
        SceneObject& object = cardPrefab->Instantiate(Object());
        object.name = std::to_string(i);
        const auto images = object.GetAllInChildren<Image>();
        // With 12 cards, cards 0 and 6 get the same kind, as do 1 and 7. The max keeps a single
        // card from causing a division by zero, and `at` throws if there are too few kinds.
        const Card card{.kind = CardType.at(i % std::max(1, numberOfCards / 2)),
                        .button = object.Get<Button>(),
                        .body = object.Child(0),
                        .frame = images.at(1),
                        .face = images.at(2),
                        .points = object.GetInChildren<Text>()};
        // Stays off until Shuffle, so no card can be turned while the deal is still being shown.
        card.button->SetEnabled(false);
        card.button->onClick.Subscribe(this, [this, i] { StartRoutine(PickAPuzzle(i)); });
        card.face->sprite = backImage;
        card.face->color = card.frame->color = Colors::clear;
        card.points->text.clear();
        cards.push_back(card);
    }
}

Routine MemoryCardGame::StartCards() {
    constexpr const char* shuffling = "carta shuffle";
    co_await Seconds(3);
    AudioManager::instance->Play(shuffling);
    for (const Card& card : cards) {
        card.face->color = card.frame->color = Colors::white;
        const Sequence pop(this);
        pop.Insert(0, Tweens::ScaleX(*card.body, 1, 0.1f).From(0))
            .Insert(0.01f, Tweens::AnchorJump(*card.body, {0, 0}, 100, 0.1f));
        co_await Seconds(pop.Duration());
    }
    Shuffle();
    AudioManager::instance->Stop(shuffling);
}

// Moves only the objects among their siblings. The order of `cards` stays as dealt, so the index
// that each click handler captured still finds its own card.
void MemoryCardGame::Shuffle() {
    for (int i = 0; i < numberOfCards; ++i) {
        Object().Child(i).SetSiblingIndex(Draw("TickCount", i, numberOfCards));
        cards[i].button->SetEnabled(true);
    }
}

Routine MemoryCardGame::PickAPuzzle(size_t index) {
    // Clicks during another turn are dropped here. CheckIfPuzzlesMatch opens the lock again,
    // except when the game is over.
    if (std::exchange(firstGuess, true)) co_return;
    // This reference is held across the waits below, so `cards` must not grow or shrink after
    // Deal.
    Card& card = cards[index];
    card.button->SetEnabled(false);
    AudioManager::instance->Play(cardTurningSFX);
    const Tween narrowing = Tweens::ScaleX(*card.body, 0, 0.3f).From(1);
    Sequence(this).Insert(0.05f, Tweens::AnchorJump(*card.body, {0, 0}, 150, 0.3f));
    // Half of the 0.3 second narrowing. The picture changes here, then the narrowing is killed so
    // that it does not work against the widening that follows.
    co_await Seconds(0.15f);

    card.isFaceUp = true;
    card.face->sprite = card.isBad ? badCard : card.kind->CardImage;
    card.face->Object().scale = Vec2{pictureScale};
    if (!card.isBad) card.points->text = std::to_string(card.kind->Points);
    narrowing.Kill();
    Tweens::ScaleX(*card.body, 1, 0.2f).From(0);
    co_await Seconds(0.35f);

    DisplayCard(card);
    // Only now, so that the first card is never a bad one.
    if (!std::exchange(once, true)) AddBadCard();
    if (card.isBad) cardsCollected->text = "1/2";
    co_await Seconds(1);
    CheckIfPuzzlesMatch(card);
}

// Swaps each pick to the front and draws the next from the rest: with 11 cards face down, the
// first draw starts at 0 and the second at 1, so one card is never picked twice.
void MemoryCardGame::AddBadCard() {
    std::vector<Card*> faceDown;
    for (Card& card : cards)
        if (!card.isFaceUp) faceDown.push_back(&card);
    for (int i = 0; i < badCards && i < std::ssize(faceDown); ++i) {
        std::swap(faceDown[i], faceDown[Draw("TickCount2", i, static_cast<int>(faceDown.size()))]);
        faceDown[i]->isBad = true;
    }
    Log::Info("added bad card");
}

void MemoryCardGame::DisplayCard(const Card& card) {
    RunTypingEffect(card.isBad
                        ? LocalisationSystem::Fill("memoryBadCard")
                        : LocalisationSystem::Fill("memoryFound") + CheckDescriptionLanguage(*card.kind));
}

// Compares with every unpaired card that is face up, not just the last one turned. Pictures are
// compared rather than kinds, because bad cards of different kinds share one picture and must
// match each other.
void MemoryCardGame::CheckIfPuzzlesMatch(Card& turned) {
    const auto twin = std::ranges::find_if(cards, [&](const Card& other) {
        return &other != &turned && other.isFaceUp && !other.isPaired &&
               other.face->sprite == turned.face->sprite;
    });
    if (twin != cards.end() && turned.isBad) {
        Log::Info("Game OVer");
        StartRoutine(GameOver());
        return;
    }
    // Has to come before CheckIfTheGameIsFinished, which takes the lock again on a win; opened
    // afterwards, it would let play go on.
    firstGuess = false;
    if (twin == cards.end()) return;
    for (Card* card : {&*twin, &turned}) {
        card->isPaired = true;
        card->button->interactable = false;
        particleEffect->Instantiate(card->button->Object());
        AudioManager::instance->Play("carta merge");
    }
    score += turned.kind->Points;
    textPoints->text = std::to_string(score);
    CheckIfTheGameIsFinished();
}

void MemoryCardGame::CheckIfTheGameIsFinished() {
    if (++correctGuesses != gameGuesses) return;
    firstGuess = true;
    RunTypingEffect("You won!");
    StartRoutine(GameWon());
    Log::Info("gameFinished!");
}

Routine MemoryCardGame::GameWon() {
    // Paid before the first wait, so leaving during the animation neither loses the score nor pays
    // it twice.
    PayOnce();
    RunTypingEffect(LocalisationSystem::Fill("memoryWin"));
    for (const Card& card : cards) {
        AudioManager::instance->Play("carta desfazer");
        particleEffect->Instantiate(card.button->Object());
        Tweens::AnchorJump(*card.body, {0, 0}, 10, 2);
        Tweens::ScaleX(*card.body, 0, 0.5f).From(1);
        Retire(card);
        co_await Seconds(betweenCards);
    }
    SlideIn(*winBox);
}

Routine MemoryCardGame::GameOver() {
    RunTypingEffect(LocalisationSystem::Fill("memoryLose"));
    cardsCollected->text = "2/2";
    // Leaves nothing for LeaveWithFunds to pay after a loss.
    score = 0;
    textPoints->text = "0";
    for (const Card& card : cards) {
        AudioManager::instance->Play("carta virando");
        // One number drives both the turn and the sideways move, so a card flung further also
        // spins further.
        const auto fling = static_cast<float>(Random().Range(-1000, 1000));
        Sequence(this)
            .Insert(0, Tweens::AnchorJump(*card.body, {0, 0}, 1000, 1))
            .Insert(0.1f, Tweens::Rotate(*card.body, fling, 1))
            .Insert(0.2f, Tweens::AnchorMoveX(*card.body, fling, 1));
        Retire(card);
        co_await Seconds(betweenCards);
    }
    SlideIn(*loseBox);
}

void MemoryCardGame::PayOnce() {
    if (!std::exchange(hasPaid, true)) scoreBoard->accumulatedScore += score;
}

void MemoryCardGame::LeaveWithFunds() {
    PayOnce();
    score = 0;
}

const std::string& MemoryCardGame::CheckDescriptionLanguage(const CardAsset& card) {
    return LocalisationSystem::Choose(card.nameEn, card.nameBr);
}

void MemoryCardGame::RunTypingEffect(const std::string& text) {
    Object().Get<TypewritterEffect>()->Run(text, *description);
}

}  // namespace Mossgrove
