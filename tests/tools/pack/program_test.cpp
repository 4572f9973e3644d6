// The pack program as the build runs it: its exit status, what it says on standard error, and the
// files it writes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path SOURCE = fs::path(MT_SOURCE_DIR);

struct Outcome {
  int status = -1;
  std::string errors;  // standard error
};

// Runs the program with these arguments, without a shell, and waits for it.
Outcome Pack(std::vector<std::string> args) {
  args.insert(args.begin(), MT_PACK_PROGRAM);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    ::dup2(pipe[1], STDERR_FILENO);
    ::close(pipe[0]);
    ::close(pipe[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(pipe[1]);
  Outcome run;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) run.errors.append(buffer, n);
  ::close(pipe[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The smallest content that packs: a palette of two colours, a set of one picture and one sheet,
// the game's 47 tables of one row each, the texts and the sound list.
class PackProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = test_support::MakeTempFolder("mt-pack-program-");
    content_ = root_ / "content";
    Write(content_ / "palette.gpl", "GIMP Palette\n200 40 30 red3\n42 27 61 ink\n");
    Write(content_ / "sets" / "boat" / "set.txt", "set boat\nimage 0 dot.xpm\nsheet 0 bob.sheet\n");
    Write(content_ / "sets" / "boat" / "dot.xpm",
          "/* XPM */\nstatic char *d[] = {\n\"2 2 2 1\",\n\"r c #c8281e\",\n\"k c #2a1b3d\",\n"
          "\"rk\",\n\"rr\"};\n");
    Write(content_ / "sets" / "boat" / "bob.sheet",
          "frames 2\ncut dot dot\nlayer\n0-1 dot -1 -2\nlayer\n1 mark 0 0\nrequire mark 1\n");
    std::string list;
    for (int n = 0; n < 47; ++n) {
      list += "t" + std::to_string(n) + "\n";
      Write(content_ / "tables" / ("t" + std::to_string(n) + ".tsv"), "key\tn\na\t1\n");
    }
    Write(content_ / "tables" / "scr.txt", list);
    Write(content_ / "text" / "text.tsv", "ja\ten\n海\tSea\n");
    Write(content_ / "sound" / "sounds.txt", "0 bell.ogg sound/bell.sfx once\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_, content_;
};

TEST_F(PackProgramTest, ChecksGoodContentQuietly) {
  const Outcome run = Pack({"check", content_.string()});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(Pack({"check"}).status, 2);
}

// Each fault in one file of the small content: the program stops with status 1 and one line that
// names the file, the line and the reason.
TEST_F(PackProgramTest, RefusesBadContentNamingTheFileTheLineAndTheReason) {
  const struct {
    const char* what;
    std::string file;  // below content/
    std::string text;
    std::string message;  // after the file's path
  } cases[] = {
      {"an unknown key", "tables/t1.tsv", "key\tn\na\t@t0.captain\n", ":2: no row captain in t0"},
      {"an unknown key of the set", "sets/boat/set.txt", "set boat\npicture 0 dot.xpm\n",
       ":2: unknown word \"picture\""},
      {"a wrong column", "tables/t1.tsv", "key\tn\na\t1\t2\n",
       ":2: a row of 3 fields, but 2 columns"},
      {"a column of no kind", "tables/t1.tsv", "key\tn:huge\na\t1\n",
       ":1: unknown column kind \"huge\" of n"},
      {"a colour off the palette", "sets/boat/dot.xpm",
       "/* XPM */\nstatic char *d[] = {\n\"1 1 1 1\",\n\"r c #123456\",\n\"r\"};\n",
       ":4: colour #123456 is off the palette"},
      {"a sheet colour off the palette", "sets/boat/bob.sheet",
       "frames 1\nlayer\n0 fill 0 0 2 2 green3\n", ":3: colour green3 is off the palette"},
      {"a sheet with no frame", "sets/boat/bob.sheet", "cut dot dot\nlayer\n",
       ":1: no frames line"},
      {"a sheet with no width", "sets/boat/bob.sheet", "frames 2\nlayer\n0 mark 0 0\n",
       ":1: a sheet with no width: no key shows anything"},
      {"a missing marker", "sets/boat/bob.sheet",
       "frames 2\ncut dot dot\nlayer\n0-1 dot 0 0\nlayer\n0 mark 0 0\nrequire mark 1 after 0\n",
       ":7: layer 1 shows no marker after frame 0"},
      {"a table text with no English", "tables/t1.tsv", "key\tname:text\tname.en\na\t空\t\n",
       ":2: no English for \"空\""},
      {"a code text with no English", "text/text.tsv", "ja\ten\n海\t\n",
       ":2: no English for \"海\""},
      {"a todo text that has its English", "todo.txt", "# still to write\n海\n",
       ":2: \"海\" has its English now at " + (content_ / "text" / "text.tsv").string() +
           ":2: take it off"},
  };
  for (const auto& c : cases) {
    const fs::path file = content_ / c.file;
    std::string original;
    {
      std::ifstream in(file, std::ios::binary);
      original.assign(std::istreambuf_iterator<char>(in), {});
    }
    Write(file, c.text);
    const Outcome run = Pack({"check", content_.string()});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.errors, file.string() + c.message + "\n") << c.what;
    Write(file, original);
  }
  EXPECT_EQ(Pack({"check", content_.string()}).status, 0);
}

std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), folder).generic_string()].assign(
        std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The game's whole content, packed twice into two folders as the build packs it, set by set, gives
// the same files byte for byte. The sounds are rendered by a script of their own, which its own
// test runs twice.
TEST(PackProgramOutputTest, TheSameSourcesGiveTheSameBytes) {
  const fs::path content = SOURCE / "content";
  const fs::path root = test_support::MakeTempFolder("mt-pack-twice-");
  std::vector<std::string> sets;
  for (const auto& entry : fs::directory_iterator(content / "sets"))
    if (entry.path().filename() != "icon") sets.push_back(entry.path().filename().string());
  for (const char* pass : {"one", "two"}) {
    const fs::path data = root / pass / "Data";
    std::vector<std::string> args = {"data", content.string(), data.string()};
    args.insert(args.end(), sets.begin(), sets.end());
    const std::vector<std::vector<std::string>> commands = {
        args,
        {"xls", content.string(), data.string()},
        {"language", content.string(), data.string()},
        {"sound-list", content.string(), (data / "snd.txt").string()},
        {"files", content.string(), "icon", (root / pass).string()}};
    for (const auto& command : commands) {
      const Outcome run = Pack(command);
      ASSERT_EQ(run.status, 0) << command[0] << ": " << run.errors;
    }
  }
  const auto one = Files(root / "one"), two = Files(root / "two");
  EXPECT_GT(one.size(), sets.size());
  EXPECT_EQ(one.size(), two.size());
  for (const auto& [name, bytes] : one) {
    const auto other = two.find(name);
    EXPECT_TRUE(other != two.end() && other->second == bytes) << name << " differs";
  }
  fs::remove_all(root);
}

}  // namespace
