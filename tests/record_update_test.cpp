#include "records/record_update.h"

#include "records/record_file.h"
#include "settings.h"
#include "tests/game_fixture.h"

namespace tests {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class Records : public GameFixture {
 protected:
  void Update(int misses) { records::RecordUpdate(misses, folder.Path(), library); }
  records::RecordTable Table() const { return records::ReadRecordTable(folder.Path()); }

  void ViewTable(const Step& look) {
    InNextDialog([look] {
      look();
      Click("Command1");
    });
    Click("Command4");
  }
};

TEST_F(Records, AWinAgainstTheComputerGoesIntoTheFileAndTheView) {
  ViewTable([] { EXPECT_EQ(Text("Vist_T(1)"), "0"); });
  BeginAgainstComputer();
  library.draws = {100, 101, 345, 678};
  ClickLeft(kWater);
  ClickLeft(kWater);

  const std::string code_message =
      "Получение кода: Ваш код: qar12345" + std::to_string(settings::CodeAddend + 2) + "678\r\n" +
      "Этот код вы можете отослать по e-mail или с помощь формы находящийся  на сайте " +
      settings::kRecordPage + " \r\n";
  ExpectEndBox("Первый игрок выиграл !");
  InNextDialog([&] {
    EXPECT_EQ(Text("Label2"), "Вы сделали 2 выстрелов");
    EXPECT_EQ(library.last_range, std::pair(111, 999));
    Type("Пётр I");
    for (int press = 0; press < 2; ++press) {
      ExpectMessage(code_message);
      Click("Command2");
    }
    Click("Text1");
    Press(Qt::Key_Return);
  });
  for (const CellIndex ship : kSecondFleet) ClickLeft(ship);
  EXPECT_EQ(folder.ReadRecords(),
            "\x06\x00\xCF\xB8\xF2\xF0\x20\x49\x02\x00"s + std::string(1270, '\0'));

  LeaveForMenu();
  ViewTable([] {
    EXPECT_EQ(Text("Fio_T(1)"), "Пётр I");
    EXPECT_EQ(Text("Vist_T(1)"), "2");
    EXPECT_EQ(Text("Fio_T(10)"), "");
    EXPECT_EQ(Text("Vist_T(10)"), "0");
  });
}

TEST_F(Records, AWinIsEnteredEvenIfTheBattleIsLeftAsTheBoxCloses) {
  BeginAgainstComputer();
  library.draws = {kWater};
  ClickLeft(kWater);
  InNextDialog([this] {
    Click("Command1");
    LeaveForMenu();
    BeginTwoPeople();
    InNextDialog([] { Click("Command1"); });
  });
  for (const CellIndex ship : kSecondFleet) ClickLeft(ship);
  EXPECT_EQ(Table()[0], (records::RecordEntry{"Без имени", 1}));
}

TEST_F(Records, AResultTakesTheFirstRowThatIsFreeOrWorse) {
  using Counts = std::array<std::int16_t, 10>;
  struct Case {
    Counts before;
    int misses;
    int place;
    Counts after;
  };
  const std::vector<Case> cases{
      {{}, 7, 1, {7}},
      {{3, 12}, 5, 2, {3, 5, 12}},
      {{3, 7, 12}, 20, 4, {3, 7, 12, 20}},
      {{5, 12}, 12, 3, {5, 12, 12}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, 6, {1, 2, 3, 4, 5, 5, 6, 7, 8, 9}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 50, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 50}},
      {{3, 4}, 0, 1, {0, 3, 4}},
      {{5, 0, 7}, 6, 2, {5, 6, 0, 7}},
      {{9, 2}, 5, 1, {5, 9, 2}},
      {{-1, 32767}, 40'000, 3, {-1, 32767, 32767}},
  };
  for (const Case& win : cases) {
    records::RecordTable before;
    records::RecordTable after;
    for (int row = 0; row < 10; ++row) {
      before[row] = {std::to_string(row), win.before[row]};
      after[row] = {std::to_string(row < win.place ? row : row - 1), win.after[row]};
    }
    after[win.place - 1].Fio = "Без имени";
    records::WriteRecordTable(folder.Path(), before);
    InNextDialog([] { Press(Qt::Key_Return); });
    Update(win.misses);
    EXPECT_EQ(Table(), after) << win.misses << " into " << testing::PrintToString(win.before);
  }
}

TEST_F(Records, AResultWithoutAPlaceAsksForNothingAndWritesNothing) {
  std::string bytes;
  for (int row = 0; row < 10; ++row) bytes += Record("\1\0A\x0A\0"s, '\xEE');
  folder.WriteRecords(bytes);
  Update(10);
  EXPECT_EQ(folder.ReadRecords(), bytes);
}

TEST_F(Records, ANameIsTakenAsTypedUpTo124Characters) {
  const std::vector<std::pair<std::string, std::string>> names{
      {"", ""}, {" a  b ", " a  b "}, {std::string(130, 'x'), std::string(124, 'x')}};
  for (const auto& name : names) {
    InNextDialog([&] {
      Press(Qt::Key_Delete);
      Type(name.first);
      EXPECT_EQ(Text("Text1"), name.second);
      Click("Command1");
    });
    Update(0);
    EXPECT_EQ(Table()[0].Fio, name.second);
  }
}

TEST_F(Records, ANameIsOnlyText) {
  records::WriteRecordTable(folder.Path(),
                            {{{"<b>x</b>", -1}, {"A&B", 1}, {std::string(124, 'W'), 1}}});
  ViewTable([] {
    for (const char* name : {"Fio_T(1)", "Fio_T(2)"})
      EXPECT_TRUE(ShowsItsTextInFull(Control(name)));
    EXPECT_EQ(Control("Fio_T(3)").width(), 121);
    EXPECT_EQ(Text("Vist_T(1)"), "-1");
  });
}

TEST_F(Records, AFileThatCannotBeOpenedEndsInTheErrorReport) {
  std::filesystem::create_directory(folder.RecordFile());
  InNextDialog([this] {
    EXPECT_THAT(DismissMessage(),
                testing::AllOf(HasSubstr(folder.RecordFile().string()), HasSubstr("это папка")));
  });
  Click("Command4");
  EXPECT_EQ(platform::ExitStatus(), 1);
}

}  // namespace
}  // namespace tests
