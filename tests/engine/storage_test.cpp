/*
 * Saves values, relaunches the engine on the same data folder and checks what comes back. TestGame
 * keeps its options across a relaunch, so a test can take assets away or damage the database file
 * in between. The cases cover missing assets, malformed values, transactions that fail and files
 * that cannot be read or written.
 */
#include <fstream>

#include "engine/probe.h"

namespace Testing {
namespace {

struct Slot {
    Ref<Sprite> item;
    int amount = 0;
    DATA_FIELDS(Slot, (), item, amount)
};

TEST(Saves, AssetsComeBackAsThemselvesAndWhatCannotBeReadIsSkipped) {
    TestGame game(EngineOnly({{"art/gone.svg", "<svg viewBox=\"0 0 1 1\"/>"}}));
    SaveGame().Save("slots", std::vector<Slot>{{Assets().Load<Sprite>("gone"), 1},
                                               {Assets().Load<Sprite>("blocks/scrub"), 2}});
    // The quotes and the semicolon would break a query pasted together from text; key and value
    // must come back unchanged.
    Prefs().Save("name'); --", "Iara \"é\"");
    // Takes "gone" away before the relaunch, so its slot cannot be read and one of the two
    // remains.
    game.options.files.clear();
    game.Relaunch();

    const auto slots = SaveGame().LoadList<Slot>("slots");
    ASSERT_EQ(slots.size(), 1);
    EXPECT_EQ(slots[0].item, Assets().Load<Sprite>("blocks/scrub"));
    EXPECT_EQ(game.Logged("no asset \"gone\""), 1);
    EXPECT_EQ(Prefs().GetString("name'); --"), "Iara \"é\"");
    // A quoted number, a fraction, broken syntax, a number beyond 32 bits and very deep nesting:
    // each must give the default of -1.
    for (const std::string& wrong : {std::string("\"12\""), std::string("1.5"), std::string("{"),
                                     std::string("99999999999"), std::string(100000, '[')}) {
        Prefs().Put("funds", wrong);
        EXPECT_EQ(Prefs().GetInt("funds", -1), -1) << wrong.substr(0, 20);
    }
    // The last wrong value is still stored and was reported in the loop, so reading it again must
    // add no error.
    const size_t errors = game.errors.size();
    Prefs().GetInt("funds");
    EXPECT_EQ(game.errors.size(), errors) << "the same complaint is logged once";
}

TEST(Saves, ATransactionThatFailsLeavesNothingBehind) {
    TestGame game(EngineOnly());
    Prefs().Save("funds", 30);
    const auto purchase = [] {
        Prefs().Save("funds", 10);
        // The inner transaction finishes before the throw, but its save must be undone together
        // with the outer one.
        Storage().Transaction([] { SaveGame().Save("bought", true); });
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(Storage().Transaction(purchase), std::runtime_error);
    game.Relaunch();
    EXPECT_EQ(Prefs().GetInt("funds"), 30);
    EXPECT_FALSE(SaveGame().HasKey("bought"));
}

TEST(Saves, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    TestGame game(EngineOnly());
    const auto folder = game.options.dataFolder;
    for (const std::string rubbish : {"the first file that is no database", "and a second one"}) {
        // Quits first, so that the database is closed when its whole content is replaced. The
        // second round also destroys the 5 saved in the first.
        game.Quit();
        std::ofstream(folder / "saves.db") << rubbish;
        game.Relaunch();
        Prefs().Save("funds", 5);
    }
    game.Relaunch();
    EXPECT_EQ(Prefs().GetInt("funds"), 5);
    EXPECT_EQ(game.Logged("set aside"), 2);
    // The sizes are the lengths of the two texts, 34 and 16 bytes, so neither file was changed or
    // replaced by the other.
    EXPECT_EQ(std::filesystem::file_size(folder / "saves.db.unreadable-1"), 34);
    EXPECT_EQ(std::filesystem::file_size(folder / "saves.db.unreadable-2"), 16);
}

TEST(Saves, AFileThatCanBeReadButNoLongerWrittenIsCarriedOverToANewOne) {
    constexpr int page = 4096;
    // The header's format, and the kind of the page that indexes the preferences.
    for (const int damagedByte : {18, 2 * page}) {
        TestGame game(EngineOnly());
        Prefs().Save("funds", 30);
        game.Quit();
        // Opened for reading and writing, the file keeps its content apart from this one byte.
        // With pages of 4096, the second offset is 8192, the first byte of the third page.
        std::fstream(game.options.dataFolder / "saves.db").seekp(damagedByte).put('\x7f');
        game.Relaunch();
        Prefs().Save("seen", 1);
        game.Relaunch();
        // The old 30 and the new 1 make 31 only if both survived. The second relaunch must find a
        // good file, hence a single "set aside".
        EXPECT_EQ(Prefs().GetInt("funds") + Prefs().GetInt("seen"), 31) << damagedByte;
        EXPECT_EQ(game.Logged("set aside"), 1) << damagedByte;
    }
}

}  // namespace
}  // namespace Testing
