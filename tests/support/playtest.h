#pragma once

#include <nlohmann/json.hpp>

#include "support/bot.h"

namespace Testing {

/// Plays a game by one-line commands, and answers each with the state of the game.
class Playtest {
public:
    using Json = nlohmann::ordered_json;

    /// The words after a command's name. What is missing or malformed throws a std::runtime_error.
    class Arguments {
    public:
        explicit Arguments(std::string line);

        size_t Count() const { return words.size(); }
        const std::string& Word(size_t index) const;
        float Number(size_t index) const;
        int Integer(size_t index) const;
        Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
        /// All of them as they were typed, blanks included.
        const std::string& Rest() const { return rest; }

    private:
        std::string rest;
        std::vector<std::string> words;
    };

    /// A command that cannot be carried out throws, with the reason.
    using Command = std::function<void(const Arguments&)>;

    explicit Playtest(GameDriver& game);
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;
    ~Playtest() { game.afterFrame = nullptr; }

    /// The state after the command, with an "error" when it could not be carried out.
    Json Run(const std::string& line);
    Json State() const;

    /// Changes scene as a button would, and runs until the curtain is open.
    void Open(int scene);
    /// Runs until no change of scene is under way and the curtain is open.
    void AwaitCurtain();

    /// Carries the level of that reserve ("1", "dino") into the game scene, and runs until its board is
    /// there.
    void OpenLevel(const std::string& name);

    GameDriver& game;
    Bot bot{game};
    std::map<std::string, Command> commands;
    /// Each fills in some fields of the state.
    std::vector<std::function<void(Json& state)>> reporters;

private:
    void AddBoardCommands();
    static void KeepPaceWithPlatform();
};

}  // namespace Testing
