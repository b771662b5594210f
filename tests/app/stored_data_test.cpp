// The whole app on stored data that is damaged, locked away or shared with a second copy.
//
// The keys are those that playing stores. Every damage to every key goes through the start-up, and a sample
// of them through every screen and the tests that own the key. At full size they all do:
//   SONDARA_FULL=1 build/sondara_tests --gtest_filter='StoredData.*'
#include <gmock/gmock.h>

#include <fstream>
#include <iostream>
#include <limits>

#include "app/arranque.h"
#include "app/pantallas.h"
#include "custom/almacen.h"
#include "engine/Datos_Globales.h"
#include "platform/database.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/lists.h"
#include "platform/salvage.h"
#include "support/Monkey.h"
#include "support/TemporaryFolder.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using platform::Store;
using platform::store;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;

// Being set is enough: even SONDARA_FULL=0 asks for the full run.
const bool kFull = std::getenv("SONDARA_FULL") != nullptr;

/// Keys that are drawn together, so that the loss of one rightly changes the others.
const std::vector<std::vector<std::string>> kDrawnTogether = {
    {"lastDayHoroscopo2", "array_horoscopos_diarios2", "array_eleccion_temas2", "array_eleccion_positivo2"},
    {"lastDayChallenges", "array_retos_diarios", "array_retos_diarios_completados", "array_retos_usados",
     "cont_dias_app"},
    {"levels_flow1", "levels_acomplish1"},
};

using Damages = std::map<std::string, std::optional<Store::Value>>;
using Int = std::numeric_limits<int>;
using Float = std::numeric_limits<float>;

// The overloads cover the kinds of value that a store holds, and everyDamageTo picks among them
// with std::visit. A flag has only one other value.
Damages damagesTo(bool flag) { return {{"the opposite", !flag}}; }
Damages damagesTo(int /*number*/) { return {{"-1", -1}, {"lowest", Int::min()}, {"highest", Int::max()}}; }
// Not a number fails every ordered comparison, so a check for too low or too high lets it through.
Damages damagesTo(float /*number*/) {
  return {{"lowest", Float::lowest()}, {"highest", Float::max()}, {"not a number", Float::quiet_NaN()}};
}
template <class List>
Damages damagesTo(const List& list) {
  using Item = typename List::value_type;
  using Limits = std::numeric_limits<Item>;
  // Round brackets make a list of that many equal items, where braces would make a vector<int> of
  // just the two numbers. The cut keeps half, rounded down: five items leave two, and one leaves
  // none.
  return {{"empty", List()},
          {"cut short", List(list.begin(), list.begin() + (count(list) / 2))},
          {"lowest", List(list.size(), Limits::min())},
          {"highest and too long", List(list.size() + 300, Limits::max())}};
}

// Maps a name for each damage to the value to store instead; no value means that the key is to be
// removed.
Damages everyDamageTo(const Store::Value& value) {
  Damages damages = std::visit([](const auto& held) { return damagesTo(held); }, value);
  damages["absent"] = std::nullopt;
  // A number becomes text and anything else becomes a number, so the type never matches the one
  // held.
  damages["of the wrong type"] = std::holds_alternative<int>(value) ? Store::Value(std::string("1")) : 1;
  return damages;
}

/// The keys that have changed, but for one and those drawn together with it.
std::vector<std::string> changedBeside(const std::string& damaged, Store::Values before) {
  // The old values are a copy, so entries can be struck out freely. Only what remains is compared,
  // so a key that is new in the store is not reported.
  before.erase(damaged);
  for (const auto& group : kDrawnTogether)
    if (contains(group, damaged))
      std::erase_if(before, [&](auto& entry) { return contains(group, entry.first); });
  std::vector<std::string> changed;
  for (const auto& [key, value] : before)
    if (!store().values().contains(key) || store().values().at(key) != value) changed.push_back(key);
  return changed;
}

// Runs the whole app on a temporary folder that holds store.db and game-services.db. The helpers
// play until there is something stored; the tests then damage, lock or share the files, start the
// app again and compare what is left with what was there before.
class StoredData : public testing::Test {
 protected:
  // Opens the file afresh, so it shows what has been written and not what the app holds in memory.
  [[nodiscard]] Store::Values onDisk(const std::string& file = "store.db") const {
    return platform::openDatabase(folder.path() / file)->read();
  }

  /// In a new run of the app.
  void openEveryScreen() {
    driver.restart();
    monkey.visit("launch", 0, Monkey::kEarnest);
    for (const auto& [screen, prefab] : pantallas()) {
      if (screen == Datos_Globales::SCENE_GAMEPLAY) Datos_Globales::ACTUAL_TEST = TestIds::TEST_TRANSITO;
      driver.screen(screen);
      EXPECT_EQ(driver.currentScreen(), screen);
      driver.wait(0.6);
    }
    EXPECT_THAT(driver.takeWarnings(), IsEmpty());
  }

  // Slots count from 0 while the stored keys count from 1: slot 0 is kept as testPersonalizado1v2.
  void editCustomTest(int slot, const std::string& title) {
    driver.open(TestIds::TEST_PERSONALIZADO);
    driver.tap("bt_continuar");
    driver.tap(driver.all("list_editar").at(slot));
    driver.type("input_titulo", title);
    driver.tap("bt_regresar");
  }

  /// Leaves the settings, a custom test and, in both files, a best score.
  void playALittle() {
    monkey.visit("launch", 0, Monkey::kEarnest);
    editCustomTest(0, "Mío");
    monkey.visit("open 35", 200, Monkey::kEarnest);
    driver.restart();
    ASSERT_THAT(onDisk("game-services.db"), Not(IsEmpty()));
  }

  /// Plays, and returns each stored key with the commands that open the tests that store it.
  std::map<std::string, std::set<std::string>> discoverKeys() {
    std::map<std::string, std::set<std::string>> owners;
    playALittle();
    // Each start plays on an empty store of its own, and what it stores there is then added to the
    // real one.
    for (const std::string& start : starts) {
      Datos_Globales::Init(true, true);
      BD_DATA* test =
          start.starts_with("open") ? Datos_Globales::buscar(std::stoi(start.substr(5))) : nullptr;
      // On an empty store, a key shows even where the play leaves its value as it was.
      const TemporaryFolder elsewhere;
      // The real store is set aside here and put back once the play is done. The temporary folder
      // is declared first, so it outlives the store that writes to it.
      auto real =
          std::exchange(platform::device().store,
                        std::make_unique<Store>(platform::openDatabase(elsewhere.path() / "store.db")));
      // Saving shows the test's keys without play, which a short run needs for the tests with
      // questions, as it does not play them.
      if (test) test->SaveData();
      if (test && test->MY_INDEX_TEST == TestIds::TEST_PERSONALIZADO)
        for (int slot = 0; slot < almacen::RANURAS; ++slot) editCustomTest(slot, "Otro");
      if (test && (kFull || test->questions.empty())) monkey.visit(start, kFull ? 200 : 8, Monkey::kEarnest);
      const Store::Values own = std::exchange(platform::device().store, std::move(real))->values();
      for (const auto& [key, value] : own) {
        store().set(key, value);
        owners[key].insert(start);
      }
    }
    // The lookup adds a key that no start has claimed, with an empty set; the damage test treats
    // such a key as shared.
    for (const auto& [key, value] : store().values()) owners[key];
    driver.restart();
    return owners;
  }

  const std::vector<std::string> starts = everyStart();
  TemporaryFolder folder;
  Driver driver{{.data = folder.path()}};
  Monkey monkey{driver, 1};
};

TEST_F(StoredData, DamageToAnyKeySparesTheAppAndTheOtherKeys) {
  const auto owners = discoverKeys();
  const Store::Values sound = onDisk();
  ASSERT_THAT(owners, IsSupersetOf({Key("mute"), Key("array_retos_diarios"), Key("levels_flow1"),
                                    Key("lastDayHoroscopo2"), Key("testPersonalizado2v2")}));
  int cases = 0;
  for (const auto& [key, ownStarts] : owners) {
    for (const auto& [damage, value] : everyDamageTo(sound.at(key))) {
      SCOPED_TRACE(key + ": " + damage);
      Store::Values damaged = sound;
      damaged.erase(key);
      if (value) damaged[key] = *value;
      const auto install = [&] {
        // Whatever the running store has yet to write is written now, so that it does not land in
        // the file put in its place.
        store().commit();
        fs::remove(folder.path() / "store.db");
        ASSERT_TRUE(platform::openDatabase(folder.path() / "store.db")->write(damaged));
      };

      install();
      reiniciarProceso();
      driver.device.restart();
      Datos_Globales::Init(true, true);
      EXPECT_THAT(changedBeside(key, sound), IsEmpty());
      // Counts before it tests, so a short run goes on with cases 60, 120 and so on.
      if (++cases % 60 != 0 && !kFull) continue;

      // The start-up may have changed the file, so the damage is laid in again for the screens.
      install();
      openEveryScreen();
      EXPECT_THAT(changedBeside(key, sound), IsEmpty());
      // The settings are stored from every test that has a star; the challenges, from their screen.
      const bool shared = ownStarts.empty() || count(ownStarts) > 1;
      // A key that one start alone stores is played from that start, with ten times the count
      // given to a shared key.
      for (const std::string& start :
           shared ? std::set<std::string>{"screen 4", "screen 7", "open 28"} : ownStarts)
        EXPECT_NO_THROW(monkey.visit(start, shared ? 12 : 120, Monkey::kEarnest)) << start;
      driver.restart();
    }
  }
  std::cout << owners.size() << " keys, " << cases << " cases\n";
}

TEST_F(StoredData, AFileCutShortOrFullOfNoiseSparesTheAppAndTheOtherFile) {
  playALittle();
  const std::vector<std::string> files = {"store.db", "game-services.db"};
  std::map<std::string, std::string> bytes;
  for (const std::string& file : files) bytes[file] = platform::readFile(folder.path() / file).value();
  std::mt19937 random(1);
  // The round number picks the case: rounds 0 and 1 cut store.db and game-services.db short,
  // rounds 2 and 3 fill the same two with noise, and then it starts over.
  for (int round = 0; round < (kFull ? 64 : 4); ++round) {
    const std::string& file = files[round % 2];
    const std::string& other = files[1 - (round % 2)];
    const bool noise = round % 4 >= 2;
    std::string damaged = bytes[file];
    // The first rounds of a full run leave nothing at all.
    const std::size_t from = kFull && round < 4 ? 0 : random() % damaged.size();
    // Noise keeps the sound start and fills the file up to its old length; a cut only drops the
    // end.
    damaged.resize(from);
    while (noise && damaged.size() < bytes[file].size()) damaged += static_cast<char>(random());
    SCOPED_TRACE(file + (noise ? " is noise from byte " : " ends at byte ") + std::to_string(from));
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before the app opens it.
    std::ofstream(folder.path() / file, std::ios::binary) << damaged;
    // The play of the round before may have changed the other file, so it is put back too.
    std::ofstream(folder.path() / other, std::ios::binary) << bytes[other];
    const Store::Values spared = onDisk(other);

    openEveryScreen();
    EXPECT_THAT(onDisk(other), IsSupersetOf(spared));
    monkey.visit("open 35", 200, Monkey::kEarnest);
    EXPECT_EQ(onDisk().size(), store().values().size()) << "progress is stored again";
    EXPECT_THAT(onDisk("game-services.db"), Not(IsEmpty()));
    driver.restart();
  }
}

TEST_F(StoredData, ADamagedFileKeepsTheRowsOnItsSoundPages) {
  playALittle();
  for (int slot = 1; slot < almacen::RANURAS; ++slot) editCustomTest(slot, "Otro");
  driver.restart();
  for (const std::string file : {"store.db", "game-services.db"}) {
    const fs::path path = folder.path() / file;
    const std::string bytes = platform::readFile(path).value();
    const Store::Values sound = onDisk(file);
    const std::vector<platform::SalvagedRow> rows = platform::salvageRows(bytes, {"entries", 3});
    // Bytes 16 and 17 hold the page size, high byte first: 0x10 and 0x00 make 4096. Going through
    // uint8_t keeps a byte of 0x80 or more from turning negative where char is signed.
    const std::size_t page =
        (static_cast<std::uint8_t>(bytes[16]) << 8) | static_cast<std::uint8_t>(bytes[17]);
    const auto pages = static_cast<std::uint32_t>(bytes.size() / page);
    ASSERT_EQ(rows.size(), sound.size());
    // A page that some rows lie on and others do not, or else one that holds none; the header; the second
    // half.
    const auto onPage = [&](std::uint32_t page) {
      return std::ranges::count_if(rows, [&](const auto& row) { return contains(row.pages, page); });
    };
    // Page numbers start at 1. The search leaves out page 1, whose header is damaged separately,
    // and the last match wins; the file's last page stands if there is none.
    std::uint32_t leaf = pages;
    for (std::uint32_t page = 2; page < pages; ++page)
      if (onPage(page) > 0 && onPage(page) < count(rows)) leaf = page;
    std::string noisyLeaf = bytes;
    std::string noisyHeader = bytes;
    std::mt19937 random(1);
    // Page n starts at (n - 1) * page: with 4096 bytes to a page, page 3 starts at byte 8192.
    for (std::size_t i = 0; i < page; ++i) noisyLeaf[((leaf - 1) * page) + i] = static_cast<char>(random());
    for (std::size_t i = 0; i < 100; ++i) noisyHeader[i] = static_cast<char>(random());
    // Each entry has a name, the damaged bytes, and a rule that says whether a page is still
    // sound. Cut short, a file of 10 pages keeps 6, so pages up to 6 count. With a noisy header,
    // rows on all pages are still expected back.
    const std::vector<std::tuple<std::string, std::string, std::function<bool(std::uint32_t)>>> damages{
        {"page " + std::to_string(leaf) + " of " + std::to_string(pages) + " is noise", noisyLeaf,
         [leaf](std::uint32_t held) { return held != leaf; }},
        {"the header is noise", noisyHeader, [](std::uint32_t) { return true; }},
        {"it is cut short", bytes.substr(0, (pages / 2 + 1) * page),
         [pages](std::uint32_t held) { return held <= (pages / 2) + 1; }},
    };
    for (const auto& [damage, damaged, soundPage] : damages) {
      SCOPED_TRACE(file + ": " + damage);
      Store::Values kept;
      // A row may lie on several pages, and it is expected back only if all of them are sound.
      for (const platform::SalvagedRow& row : rows)
        if (std::ranges::all_of(row.pages, soundPage))
          kept[row.fields[0].bytes] = sound.at(row.fields[0].bytes);
      // With nothing to expect, the subset checks below would pass whatever happened.
      ASSERT_FALSE(kept.empty());
      std::ofstream(path, std::ios::binary) << damaged;

      openEveryScreen();
      EXPECT_TRUE(platform::readFile(path.string() + ".damaged-1") == damaged);
      if (file == "store.db") {
        EXPECT_THAT(store().values(), IsSupersetOf(kept));
        if (kept.contains("testPersonalizado1v2")) {
          EXPECT_EQ(almacen::cargar(0).testTitle, "Mío");
        }
      }
      EXPECT_THAT(onDisk(file), IsSupersetOf(kept));
      driver.restart();
      // The next damage must start from the sound file and find the name ending in damaged-1 free.
      std::ofstream(path, std::ios::binary) << bytes;
      fs::remove(path.string() + ".damaged-1");
    }
  }
}

TEST_F(StoredData, AReadOnlyFolderCanBePlayedOnAndStaysAsItWas) {
  playALittle();
  const Store::Values before = onDisk();
  // The files may only be read, and the folder only listed and entered, so no new file can be made
  // beside them.
  for (const auto& file : fs::directory_iterator(folder.path())) fs::permissions(file, fs::perms(0444));
  fs::permissions(folder.path(), fs::perms(0555));
  {
    // Permission bits do not hold back root, so the play runs under this guard, which ends before
    // they are put back.
    const Unprivileged user;
    openEveryScreen();
    EXPECT_THAT(store().values(), IsSupersetOf(before));
    editCustomTest(1, "Otro");
    // Cleared so that the 11 looked for below can only come from this play.
    monkey.ended.clear();
    monkey.visit("open 11", 200, Monkey::kEarnest);
    driver.restart();
  }
  fs::permissions(folder.path(), fs::perms::owner_all);

  EXPECT_THAT(monkey.ended, Contains(11));
  EXPECT_THAT(driver.device.logs, Contains(HasSubstr("Cannot save")));
  EXPECT_EQ(onDisk(), before);
}

TEST_F(StoredData, AStoreThatThisUserMayNotReadIsLeftAsItWas) {
  playALittle();
  const Store::Values before = onDisk();
  const std::string bytes = platform::readFile(folder.path() / "store.db").value();
  // Only this file is closed. The folder is open to all, so another user could still rename or
  // replace store.db, and the test shows that the app does not.
  fs::permissions(folder.path() / "store.db", fs::perms::none);
  fs::permissions(folder.path() / "game-services.db", fs::perms(0666));
  fs::permissions(folder.path(), fs::perms::all);
  {
    const Unprivileged user;
    driver.restart();
    monkey.visit("launch", 0, Monkey::kEarnest);
    EXPECT_THAT(store().values(), Not(IsSupersetOf(before)));
    editCustomTest(1, "Otro");
    driver.restart();
  }
  fs::permissions(folder.path(), fs::perms::owner_all);
  fs::permissions(folder.path() / "store.db", fs::perms(0644));

  EXPECT_THAT(driver.device.logs, Contains(HasSubstr("this user may not read it")));
  EXPECT_THAT(driver.device.logs, Contains(HasSubstr("Cannot save")));
  EXPECT_TRUE(platform::readFile(folder.path() / "store.db") == bytes);
  EXPECT_FALSE(fs::exists(folder.path() / "store.db.damaged-1"));
  EXPECT_EQ(onDisk(), before);
}

TEST_F(StoredData, TwoCopiesAtOnceKeepWhatEachOfThemChanged) {
  monkey.visit("launch", 0, Monkey::kEarnest);
  Datos_Globales::saveData();
  driver.open(TestIds::TEST_PERSONALIZADO);
  driver.tap("bt_continuar");

  // This copy holds the settings and the custom tests as they were before the other one changed them.
  const std::string command = DRIVE " --data '" + folder.path().string() + "' > /dev/null";
  FILE* other = popen(command.c_str(), "w");
  ASSERT_NE(other, nullptr);
  std::fputs("open 25\ntap bt_continuar\ntap list_editar\ntype input_titulo Suyo\ntap bt_regresar\n", other);
  for (const auto& [screen, prefab] : pantallas()) std::fprintf(other, "screen %d\nwait 0.6\n", screen);
  std::fputs("screen 8\nwait 1\ntap bt_sonido\ntap bt_menu\n", other);
  // Without the flush, the commands could sit in this process's buffer while the loop below waits
  // for their effect.
  std::fflush(other);
  const auto toggleFavourite = [this] {
    driver.tap("bt_favoritos");
    driver.wait(5);
  };
  // Both write meanwhile.
  for (int taps = 0; taps < 20000 && onDisk().at("mute") == store().values().at("mute"); ++taps)
    toggleFavourite();
  // Waits for the other copy to end, so what is read next is its final state.
  ASSERT_EQ(pclose(other), 0);
  const Store::Values theirs = onDisk();
  ASSERT_NE(theirs.at("mute"), store().values().at("mute"));

  // Saves from a copy whose mute is now out of date; the other copy's value must survive it.
  toggleFavourite();
  driver.tap(driver.all("list_editar").at(1));
  driver.type("input_titulo", "Mío");
  driver.tap("bt_regresar");
  // Taken before openEveryScreen restarts the app, to compare with what comes back from the file.
  const std::vector<int> favourites = Datos_Globales::list_favoritos_test;
  openEveryScreen();

  EXPECT_EQ(store().values().at("mute"), theirs.at("mute"));
  EXPECT_EQ(Datos_Globales::list_favoritos_test, favourites);
  EXPECT_EQ(almacen::cargar(0).testTitle, "Suyo");
  EXPECT_EQ(almacen::cargar(1).testTitle, "Mío");
  EXPECT_THAT(driver.device.logs, IsEmpty());
}

}  // namespace
