#include "records/record_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <numeric>

#include "tests/outside_world.h"

namespace {
bool flush_fails = false;
}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's --wrap dictates these names.
extern "C" int __real_fsync(int descriptor);
extern "C" int __wrap_fsync(int descriptor) {
  if (!flush_fails) return __real_fsync(descriptor);
  errno = EIO;
  return -1;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using records::RecordTable;
using testing::HasSubstr;

class RecordFile : public testing::Test {
 protected:
  RecordTable Read() const { return records::ReadRecordTable(folder.Path()); }
  void Write(const RecordTable& table) const { records::WriteRecordTable(folder.Path(), table); }

  void ExpectAFailedWrite(const std::string& reason) const {
    EXPECT_THAT(
        [&] {
          Write({{{"new", 1}}});
        },
        testing::ThrowsMessage<std::runtime_error>(
            testing::AllOf(HasSubstr(folder.RecordFile().string()), HasSubstr(reason))));
    EXPECT_EQ(folder.ReadRecords(), old_table);
    EXPECT_EQ(std::distance(fs::directory_iterator{folder.Path()}, {}), 1) << "a draft is left";
  }

  // As on a full disk, writing stops in the middle of the table. Returns the limit before.
  static rlim_t LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t before = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return before;
  }

  TemporaryFolder folder;
  const std::string old_table = Record("\3\0old\7\0"s) + std::string(1152, '\0');
};

TEST_F(RecordFile, IsCreatedEmptyByReading) {
  EXPECT_EQ(Read(), RecordTable{});
  EXPECT_EQ(fs::file_size(folder.RecordFile()), 0);
}

TEST_F(RecordFile, OddContentIsReadWithoutBeingChanged) {
  const std::string longest(124, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    RecordTable table;
  };
  const std::vector<Case> cases{
      {"half a length", "\1"s, {}},
      {"cut inside the count", "\1\0A\5"s, {}},
      {"cut right after the count", "\1\0A\5\0"s, {{{"A", 5}}}},
      {"rubbish after the count", Record("\1\0A\5\1"s, '\xEE'), {{{"A", 261}}}},
      {"no name", Record("\0\0\5\0"s), {{{"", 5}}}},
      {"a negative count", Record("\1\0A\xFF\xFF"s), {{{"A", -1}}}},
      {"the longest name", "\x7C\0"s + longest + "\2\0"s, {{{longest, 2}}}},
      {"a name too long", Record("\x7D\0"s, 'x') + "\1\0B\3\0"s, {{{}, {"B", 3}}}},
      {"a length above 255", Record("\1\1A\5\0"s), {}},
      {"all bits set", std::string(100'000, '\xFF'), {}},
  };
  for (const Case& odd : cases) {
    folder.WriteRecords(odd.bytes);
    EXPECT_EQ(Read(), odd.table) << odd.what;
    EXPECT_EQ(folder.ReadRecords(), odd.bytes) << odd.what;
  }
}

TEST_F(RecordFile, EveryByteOfANameSurvivesARewrite) {
  std::string bytes;
  for (int first = 0; first < 256; first += 64) {
    std::string name(64, '\0');
    std::iota(name.begin(), name.end(), first);
    bytes += Record("\x40\0"s + name + "\1\0"s);
  }
  bytes.resize(1280);
  folder.WriteRecords(bytes);
  Write(Read());
  EXPECT_EQ(folder.ReadRecords(), bytes);
}

TEST_F(RecordFile, NamesAreWindows1251AndWhatThatLacksIsAQuestionMark) {
  Write({{{"ЂЁё№їАяé海🚢", 1}}});
  EXPECT_EQ(folder.ReadRecords().substr(0, 128),
            Record("\x0A\0\x80\xA8\xB8\xB9\xBF\xC0\xFF???\1\0"s));
}

TEST_F(RecordFile, ARewriteKeepsTheTailThePermissionsAndALink) {
  std::string tail(200'000, '\0');
  std::ranges::generate(tail, std::minstd_rand{});
  fs::create_symlink("elsewhere", folder.RecordFile());
  folder.WriteRecords(old_table + tail);
  fs::permissions(folder.RecordFile(), fs::perms{0640});

  Write({});
  EXPECT_TRUE(folder.ReadRecords() == std::string(1280, '\0') + tail);
  EXPECT_EQ(fs::status(folder.RecordFile()).permissions(), fs::perms{0640});
  EXPECT_TRUE(fs::is_symlink(folder.RecordFile()));
}

TEST_F(RecordFile, AWriteThatRunsOutOfRoomLeavesTheOldTable) {
  folder.WriteRecords(old_table);
  const auto usual_reaction = std::signal(SIGXFSZ, SIG_IGN);
  const rlim_t usual_limit = LimitFileSize(600);
  ExpectAFailedWrite("превышен допустимый размер файла");
  LimitFileSize(usual_limit);
  std::signal(SIGXFSZ, usual_reaction);
}

TEST_F(RecordFile, AFailedFlushLeavesTheOldTable) {
  folder.WriteRecords(old_table);
  flush_fails = true;
  ExpectAFailedWrite("ошибка ввода-вывода");
  flush_fails = false;
}

TEST_F(RecordFile, AKillInTheMiddleLeavesTheOldTable) {
  folder.WriteRecords(old_table);
  const auto die_writing = [&] {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    LimitFileSize(600);
    Write({{{"new", 1}}});
  };
  EXPECT_EXIT(die_writing(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(folder.ReadRecords(), old_table);
}

}  // namespace
}  // namespace tests
