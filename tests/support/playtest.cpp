/*
 * Turns a line of text into an action on the game and reports the result as JSON. Run looks the
 * first word up in the command table that the constructor fills, and hands over the remainder; a
 * refusal travels as an exception and ends up in the reply. State builds the common fields and
 * then lets the reporters add theirs. Scene changes go through Open, which returns once the
 * curtain has settled.
 */
#include "support/playtest.h"

#include <charconv>
#include <sstream>
#include <thread>

#include "app/boot_strapper.h"
#include "platform/client/vexlo_core.h"
#include "platform/game/vexlo_verdan_manager.h"
#include "services/scenes/scene_transition_manager.h"
#include "services/scenes/transitions_leaves.h"

namespace Testing {

using namespace Mossgrove;

namespace {

constexpr const char* blanks = " \t\r";

template <class T>
T Parse(const std::string& word, const char* kind) {
    T value{};
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // from_chars stops at the first character it can't use, so "12px" is refused because the end
    // isn't reached. It does accept "inf" and "nan" for a float, hence the finite test.
    if (error != std::errc() || end != last || !std::isfinite(value))
        throw std::runtime_error(fmt::format("\"{}\" is not {}", word, kind));
    return value;
}

/// Turns the two-letter forms of Return and Backspace into the keys.
std::string WithKeys(std::string text) {
    // Each replacement leaves one character at this place and the search resumes after it. A
    // backslash before another letter, or at the end, stays as typed.
    for (size_t at = 0; (at = text.find('\\', at)) != std::string::npos && at + 1 < text.size(); ++at)
        if (const char key = text[at + 1]; key == 'n' || key == 'b')
            text.replace(at, 2, key == 'n' ? "\n" : "\b");
    return text;
}

}  // namespace

Playtest::Arguments::Arguments(std::string line) : rest(std::move(line)) {
    rest.erase(0, rest.find_first_not_of(blanks));
    // For a line of blanks alone the erase above has emptied the text; npos + 1 is then 0, and
    // this does nothing.
    rest.erase(rest.find_last_not_of(blanks) + 1);
    std::istringstream stream(rest);
    for (std::string word; stream >> word;) words.push_back(word);
}

const std::string& Playtest::Arguments::Word(size_t index) const {
    if (index >= words.size()) throw std::runtime_error("an argument is missing");
    return words[index];
}

float Playtest::Arguments::Number(size_t index) const { return Parse<float>(Word(index), "a number"); }
int Playtest::Arguments::Integer(size_t index) const { return Parse<int>(Word(index), "a whole number"); }

Playtest::Playtest(GameDriver& driver) : game(driver) {
    // The driver holds one hook, which the destructor clears, so two Playtests on one driver would
    // disturb each other.
    game.afterFrame = KeepPaceWithPlatform;

    commands["wait"] = [this](const Arguments& given) {
        if (given.Number(0) < 0) throw std::runtime_error("time only runs forwards");
        game.Wait(given.Number(0));
    };
    commands["open"] = [this](const Arguments& given) { Open(given.Integer(0)); };
    commands["tap"] = [this](const Arguments& given) {
        // Two words are a point and one is a name: "tap 540 960" against "tap Play".
        if (given.Count() == 2) return game.Tap(given.Point(0));
        game.Tap(given.Word(0));
    };
    commands["drag"] = [this](const Arguments& given) { game.Drag(given.Point(0), given.Point(2)); };
    commands["pinch"] = [this](const Arguments& given) {
        game.Pinch(given.Point(0), given.Number(2), given.Number(3));
    };
    commands["type"] = [this](const Arguments& given) { game.Type(WithKeys(given.Rest())); };
    commands["link"] = [this](const Arguments& given) {
        System().ReceiveLink(given.Word(0));
        game.Step();
    };
    commands["relaunch"] = [this](const Arguments&) { game.Relaunch(); };
    commands["shot"] = [this](const Arguments& given) {
        if (given.Rest().empty()) throw std::runtime_error("the file's name is missing");
        game.Shot(given.Rest());
    };
    AddBoardCommands();
}

Playtest::Json Playtest::Run(const std::string& line) {
    std::optional<std::string> error;
    try {
        const Arguments whole(line);
        if (whole.Count() == 0) return State();
        const std::string& name = whole.Word(0);
        const auto command = commands.find(name);
        if (command == commands.end()) throw std::runtime_error(fmt::format("no command \"{}\"", name));
        // The text starts with the name, as its outer blanks are gone, so cutting off name.size()
        // characters leaves the arguments, with their inner blanks for Rest.
        command->second(Arguments(whole.Rest().substr(name.size())));
    } catch (const std::exception& refusal) {
        error = refusal.what();
    }
    // Taken outside the try, so a refused command still reports the state it left behind.
    Json state = State();
    if (error) state["error"] = *error;
    return state;
}

Playtest::Json Playtest::State() const {
    // The nulls and zeros stand when no reporter has a board to describe, so a reader finds the
    // same fields outside the board scene.
    Json state = {
        {"scene", Scenes().ActiveIndex()},
        {"phase", nullptr},
        {"moves", 0},
        {"funds", Prefs().GetInt("funds")},
        {"faults", game.Faults()},
        {"buttons", GameDriver::Buttons()},
        {"texts", GameDriver::Texts()},
        {"overflowing", GameDriver::OverflowingTexts()},
        {"boosters", Json::object()},
        {"board", nullptr},
    };
    if (!game.openedUrls.empty()) state["opened"] = game.openedUrls.back();
    if (System().IsQuitting()) state["quit"] = true;
    for (const auto& report : reporters) report(state);
    return state;
}

void Playtest::Open(int scene) {
    if (!Content().ReadYaml(fmt::format("scenes/{}.yaml", scene)))
        throw std::runtime_error(fmt::format("no scene {}", scene));
    if (SceneTransitionManager::IsChanging()) AwaitCurtain();

    // Leaving the splash early skips the moment at which it hands over the first level.
    BootStrapper::CarryFirstLevel();
    Scenes().CreateObject("Playtest").Add<SceneTransitionManager>()->ChangeScene(scene);
    AwaitCurtain();
    // An open curtain doesn't prove that the change took place; the scene's number does.
    if (Scenes().ActiveIndex() != scene)
        throw std::runtime_error(fmt::format("scene {} did not load", scene));
}

void Playtest::AwaitCurtain() {
    // A missing camera or missing leaves count as settled, so a scene without them doesn't hold up
    // the wait.
    const auto settled = [] {
        const Ref<Camera> camera = Camera::Main();
        return !SceneTransitionManager::IsChanging() && (!camera || camera->Object().scale == Vec2{1}) &&
               (!TransitionsLeaves::instance || TransitionsLeaves::instance->IsOpen());
    };
    if (!game.WaitUntil(settled)) throw std::runtime_error("the curtain did not open");
}

// The platform answers on the wall clock, which the manual clock would otherwise leave far behind.
void Playtest::KeepPaceWithPlatform() {
    using namespace std::chrono_literals;
    const Ref<VexloVerdanManager> manager = VexloVerdanManager::Instance();
    // Without a platform there is no wall clock to keep up with, so frames run without a pause.
    if (!VexloServices::VexloCore::IsSetUp()) return;
    std::this_thread::sleep_for(manager && manager->IsSigningIn() ? 16ms : 1ms);
}

}  // namespace Testing
