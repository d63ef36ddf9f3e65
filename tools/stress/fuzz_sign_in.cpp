/*
 * Signs in to a FakePlatform again and again, with one kind of input garbled each time. The
 * constructor fills the platform and the data folder, and Play takes the game through the login,
 * the choice of an avatar and the shop. Text on its way to the game goes through Sent, which
 * mutates only the kind chosen. The player may get in or be turned away, but the game must show no
 * fault.
 */
#include <fstream>
#include <thread>

#include "child.h"
#include "mutation.h"
#include "platform/game/vexlo_verdan_manager.h"
#include "samples.h"
#include "services/scenes/scene_index.h"
#include "support/playtest.h"

namespace Stress {
namespace {

using namespace Mossgrove;

// The constructor casts index % garbledKinds to this type, so the values must run from 0 without
// gaps. A new kind also belongs in the list below and in the count. Sign-in 8 gives 8 % 6 = 2,
// which is Replies.
enum class Garbled { Link, SocketMessage, Replies, Dna, Records, OverrideFile };
DATA_ENUM(Garbled, Link, SocketMessage, Replies, Dna, Records, OverrideFile)
constexpr int garbledKinds = 6;

/// One sign-in from the menu, in which one kind of input is garbled.
class GarbledSignIn {
public:
    GarbledSignIn(Run& run, int index)
        : dice(run.dice),
          garbled(static_cast<Garbled>(index % garbledKinds)),
          story(fmt::format("sign-in {}, {}", index, NameOf(garbled))) {
        Doing(story);
        for (const uint64_t id : {3, 7}) {
            // Each DNA is garbled one time in four, so good and bad ones often arrive side by
            // side.
            platform.avatars.push_back({id, Sent(Garbled::Dna, Samples::avatarDna, 4)});
            platform.records.push_back(
                {std::to_string(id), "vexlo-dino", Sent(Garbled::Records, "The_First_Dino")});
            platform.records.push_back({std::to_string(id), "vexlo-tree", Sent(Garbled::Records, "2000")});
        }
        platform.items = {{1, Sent(Garbled::Dna, Samples::waterDna, 4)},
                          {2, Sent(Garbled::Dna, Samples::certificateDna, 4)}};
        // Called later, for the replies sent during Play, so it holds this object and not a copy.
        platform.tamper = [this](std::string& body) { body = Sent(Garbled::Replies, body, 6); };
        if (garbled != Garbled::OverrideFile) return;
        std::filesystem::create_directory(folder.Path() / "Vexlo");
        std::ofstream(folder.Path() / "Vexlo/vexlo-assets-override.json")
            << Sent(garbled, Samples::overrideFile);
    }

    /// Whether the player got in.
    bool Play() {
        GameDriver game({.scene = SceneIndex::menu,
                         .seed = dice.Seed(),
                         .dataFolder = folder.Path(),
                         .platformFile = platform.SettingsFile()});
        Playtest playtest(game);
        game.afterFrame = nullptr;
        playtest.AwaitCurtain();
        for (const char* button : {"Avatar", "SignIn"}) {
            game.Wait(1);
            game.Tap(button);
        }
        AnswerLogin(game);

        VexloVerdanManager& manager = *VexloVerdanManager::Instance();
        // Real time, as Serve sleeps between frames. A minute is less than the 120 seconds of the
        // alarm in Doing, so a sign-in that never ends is reported as such and not as a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (manager.IsSigningIn()) {
            Require(std::chrono::steady_clock::now() < deadline, "the sign-in never ended");
            Serve(game, 1);
        }
        if (VexloVerdanManager::isLoggedIn)
            manager.SetCurrentAvatar(dice.Pick(VexloVerdanManager::GetCurrentAvatars()));
        Serve(game, 60);
        game.PixelAt({0, 0});

        // The shop makes boosters of the items.
        playtest.Open(SceneIndex::map);
        Bot(game).Dismiss();
        game.Tap("ShopTab");
        Serve(game, 30);
        game.PixelAt({0, 0});

        // Garbled input must not lead to someone else's account. A player who was turned away may
        // have sent no such request, and then this holds by itself.
        for (const auto& request : platform.RequestsTo("/rpc"))
            Require(request.body.find(FakePlatform::account) != std::string::npos,
                    "another user was signed in");
        RequireNoFault(game);
        return VexloVerdanManager::isLoggedIn;
    }

private:
    std::string Sent(Garbled kind, const std::string& text, int oneIn = 1) {
        // The kind is tested first, so other kinds do not use up a roll of the dice. With the
        // default of 1, the text is always garbled.
        if (kind != garbled || !dice.OneIn(oneIn)) return text;
        std::string mutant = Mutate(text, dice);
        // The story grows with each mutant and is noted before the game gets it, so a finding
        // lists all that were sent until then.
        Doing(story += "\n  " + Printable(mutant));
        return mutant;
    }

    // The token comes by link only when links are garbled. The other kinds log in through the
    // socket, and for four of the five that message is intact.
    void AnswerLogin(GameDriver& game) {
        const std::string token = FakePlatform::IdToken();
        platform.AwaitLogin(game);
        if (garbled == Garbled::Link)
            System().ReceiveLink(Sent(garbled, Samples::Link(token)));
        else
            platform.Push(Sent(Garbled::SocketMessage, Samples::SocketMessage(token)));
        // A message that is ignored leaves the game waiting, as it should, so the page then closes.
        platform.HangUp();
    }

    /// Much faster than real time, since the platform is so near.
    void Serve(GameDriver& game, int frames) {
        for (int i = 0; i < frames; ++i) {
            platform.Poll();
            // Gives other threads time to carry the messages between the platform and the game.
            // Sixty frames take at least 18 milliseconds.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            game.Step();
        }
    }

    // The run's own dice and not a copy, so that each sign-in draws on from where the last one
    // stopped.
    Dice& dice;
    Garbled garbled;
    std::string story;
    TempFolder folder;
    FakePlatform platform;
};

}  // namespace

void FuzzSignIn(Run& run) {
    for (int i = 0; i < run.size; ++i)
        ++run.tally[GarbledSignIn(run, i).Play() ? "signed in" : "turned away"];
}

}  // namespace Stress
