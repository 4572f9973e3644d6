// The music and effects as the game gets them: every place of the sound list renders to a clip
// that the host decodes, the loops join without a click, nothing clips and everything sits at one
// loudness; a bad source stops the renderer with its file, line and reason.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "host/audio/audio.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(MT_SOURCE_DIR) / "content";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A temporary folder, removed with all it holds when the test is done with it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "mt_sound_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  fs::path operator/(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

struct Outcome {
  int status = -1;
  std::string errors;
};

// Runs the renderer with `options` (already quoted) into `out`, for every place or only `places`.
Outcome Render(const fs::path& out, const std::string& options = {},
               const std::string& places = {}) {
  const fs::path errors = out.string() + ".err";
  const std::string command = "'" + (kContent / "sound" / "render.sh").string() + "' -q " +
                              options + " '" + out.string() + "' " + places + " 2>'" +
                              errors.string() + "'";
  const int raw = std::system(command.c_str());
  Outcome run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.errors = ReadFile(errors);
  return run;
}

struct Entry {
  int place;
  std::string file, source, play;
  bool IsMusic() const { return source.ends_with(".abc"); }
};

std::vector<Entry> ReadList() {
  std::vector<Entry> entries;
  std::istringstream in(ReadFile(kContent / "sound" / "sounds.txt"));
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    Entry e;
    if (words >> e.place >> e.file >> e.source >> e.play) entries.push_back(e);
  }
  return entries;
}

// Decoded samples, interleaved, full scale 1.
struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;
  size_t Frames() const { return samples.size() / channels; }
  float At(size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

Pcm Decode(const fs::path& path) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0)
    throw std::runtime_error("not Ogg Vorbis: " + path.string());
  Pcm pcm;
  pcm.rate = static_cast<int>(ov_info(&vf, -1)->rate);
  pcm.channels = ov_info(&vf, -1)->channels;
  char buffer[16384];
  int section = 0;
  for (long got; (got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
    if (got < 0) {
      ov_clear(&vf);
      throw std::runtime_error("damaged stream: " + path.string());
    }
    const auto* s = reinterpret_cast<const int16_t*>(buffer);
    for (long i = 0; i < got / 2; ++i) pcm.samples.push_back(s[i] / 32768.0f);
  }
  ov_clear(&vf);
  return pcm;
}

double Db(double linear) { return 20 * std::log10(std::max(linear, 1e-9)); }

// The RMS level of the loudest 0.4 s, in steps of 0.05 s; a shorter clip is measured whole.
double LoudestDb(const Pcm& pcm) {
  const size_t window = std::min(pcm.Frames(), static_cast<size_t>(pcm.rate * 0.4));
  const size_t step = std::max<size_t>(1, pcm.rate / 20);
  double loudest = 0;
  for (size_t start = 0; start + window <= pcm.Frames(); start += step) {
    double sum = 0;
    for (size_t f = start; f < start + window; ++f) {
      for (int c = 0; c < pcm.channels; ++c) sum += pcm.At(f, c) * pcm.At(f, c);
    }
    loudest = std::max(loudest, std::sqrt(sum / (window * pcm.channels)));
  }
  return Db(loudest);
}

// A rendered clip as the host loads it, judged by how it plays.
void CheckClip(const Entry& e, const fs::path& file) {
  const std::string bytes = ReadFile(file);
  ASSERT_FALSE(bytes.empty());
  const auto clip = host::audio::Clip::LoadOgg(
      {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, e.file);
  EXPECT_EQ(clip->SampleRate(), 48000);
  EXPECT_EQ(clip->Channels(), e.IsMusic() ? 2 : 1);

  const Pcm pcm = Decode(file);
  const double seconds = static_cast<double>(pcm.Frames()) / pcm.rate;
  if (e.play == "loop") {
    EXPECT_GE(seconds, 30);
  } else if (e.play == "lead") {
    EXPECT_GE(seconds, 2);
    EXPECT_LE(seconds, 6);
  } else if (e.IsMusic()) {
    EXPECT_LE(seconds, 7);  // a jingle
  } else {
    EXPECT_LE(seconds, 1.5);  // an effect: four voices are shared, so keep them short
  }

  // A loop restarts at its first sample after its last: the step across the join must be no
  // larger than the steps of the music around it.
  if (e.play == "loop") {
    const size_t n = pcm.Frames();
    const size_t around = pcm.rate / 50;  // 20 ms on either side
    for (int c = 0; c < pcm.channels; ++c) {
      float largest = 0;
      for (size_t f = 1; f < around; ++f) {
        largest = std::max(largest, std::abs(pcm.At(f, c) - pcm.At(f - 1, c)));
        largest = std::max(largest, std::abs(pcm.At(n - f, c) - pcm.At(n - f - 1, c)));
      }
      const float join = std::abs(pcm.At(0, c) - pcm.At(n - 1, c));
      EXPECT_LE(join, std::max(0.5f * largest, 0.002f)) << "the join of channel " << c;
    }
  }

  float peak = 0;
  for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
  EXPECT_LE(Db(peak), -0.4);
  const double loudest = LoudestDb(pcm);
  EXPECT_LE(loudest, -14.5);
  EXPECT_GE(loudest, -24.0);
}

// The whole set, rendered once: it takes some seconds.
TEST(RenderedSet, EveryPlaceLoadsJoinsAndSitsAtOneLoudness) {
  const TempDir dir;
  const Outcome run = Render(dir / "out");
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<Entry> entries = ReadList();
  ASSERT_FALSE(entries.empty());
  std::vector<std::string> lines;
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.file);
    CheckClip(e, dir / "out" / e.file);
    lines.push_back(std::to_string(e.place) + "\t" + e.file);
  }
  // The game's list: numbered lines in place order and no final line feed.
  std::sort(lines.begin(), lines.end(),
            [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  std::string expected;
  for (const std::string& line : lines) expected += (expected.empty() ? "" : "\n") + line;
  EXPECT_EQ(ReadFile(dir / "out" / "snd.txt"), expected);
  // The code's music places, with the three lead-ins that play once before their loops, and
  // every effect place.
  for (int place : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}) {
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [&](const Entry& e) {
                              return e.place == place && e.IsMusic() &&
                                     (e.play == "lead") == (place == 1 || place == 3 || place == 7);
                            }))
        << "music place " << place;
  }
  for (int place = 20; place <= 51; ++place) {
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [&](const Entry& e) { return e.place == place; }))
        << "effect place " << place;
  }
}

TEST(RenderedSet, TheSameSourcesGiveTheSameBytes) {
  const std::vector<Entry> entries = ReadList();
  const Entry& tune = *std::find_if(entries.begin(), entries.end(),
                                    [](const Entry& e) { return e.play == "lead"; });
  const Entry& effect =
      *std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.IsMusic(); });
  const std::string places = std::to_string(tune.place) + " " + std::to_string(effect.place);
  const TempDir dir;
  const Outcome first = Render(dir / "a", {}, places);
  const Outcome second = Render(dir / "b", "-j 1", places);
  ASSERT_EQ(first.status, 0) << first.errors;
  ASSERT_EQ(second.status, 0) << second.errors;
  EXPECT_EQ(ReadFile(dir / "a" / tune.file), ReadFile(dir / "b" / tune.file));
  EXPECT_EQ(ReadFile(dir / "a" / effect.file), ReadFile(dir / "b" / effect.file));
  EXPECT_FALSE(fs::exists(dir / "a" / "snd.txt"));  // a partial run writes no list
}

// A small content tree with one place: its list line, the sources it holds, and the message that
// the renderer must give for it.
struct BadSource {
  const char* name;
  const char* line;
  const char* file;
  const char* text;
  const char* message;
};

constexpr char kTune[] =
    "X:1\nT:t\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 0\nCDEF GABc|cBAG FEDC|\n";

const BadSource kBadSources[] = {
    {"a bar too long", "0 a.ogg music/a.abc loop", "music/a.abc",
     "X:1\nT:t\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nV:1\nCDEF GABc|cBAG FEDCC|\n",
     "a.abc:8: bar 2 of voice 1 lasts 9 units of 1/8, not 8"},
    {"a loop of no whole number of samples", "0 a.ogg music/a.abc loop", "music/a.abc",
     "X:1\nT:t\nM:4/4\nL:1/8\nQ:1/4=112\nK:C\nV:1\nCDEF GABc|cBAG FEDC|\n",
     "a.abc: the loop lasts no whole number of samples"},
    {"a program given a channel", "0 a.ogg music/a.abc loop", "music/a.abc",
     "X:1\nT:t\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 2 40\nCDEF GABc|cBAG FEDC|\n",
     "a.abc:8: write %%MIDI program with the instrument alone"},
    {"an unknown recipe word", "20 a.ogg sound/a.sfx once", "sound/a.sfx",
     "layer synth 0.1 sine 440\nlayr synth 0.1\n", "a.sfx:2: unknown word 'layr'"},
    {"a word that is no sox argument", "20 a.ogg sound/a.sfx once", "sound/a.sfx",
     "# fine\nlayer synth 0.1 sine 440 ;touch\n", "a.sfx:2: ';touch' is not a plain sox argument"},
    {"a chain that sox refuses", "20 a.ogg sound/a.sfx once", "sound/a.sfx",
     "layer synth 0.1 sine 440 wobble 3\n", "a.sfx:1: sox:"},
    {"a silent effect", "20 a.ogg sound/a.sfx once", "sound/a.sfx",
     "layer synth 0.1 sine 440 vol 0\n", "a.sfx: the clip is silent"},
    {"a place out of range", "60 a.ogg sound/a.sfx once", "sound/a.sfx",
     "layer synth 0.1 sine 440\n", "sounds.txt:1: place '60' is not 0 to 51"},
    {"a missing source", "0 a.ogg music/b.abc loop", "music/a.abc", kTune,
     "sounds.txt:1: source 'music/b.abc' does not exist"},
    {"an effect that loops", "20 a.ogg sound/a.sfx loop", "sound/a.sfx",
     "layer synth 0.1 sine 440\n", "sounds.txt:1: an effect can only play once"},
    {"a file in capitals", "20 A.ogg sound/a.sfx once", "sound/a.sfx", "layer synth 0.1 sine 440\n",
     "sounds.txt:1: file 'A.ogg' is not a lower-case NAME.ogg"},
};

TEST(RenderErrors, NameTheFileTheLineAndTheReason) {
  for (const BadSource& bad : kBadSources) {
    SCOPED_TRACE(bad.name);
    const TempDir dir;
    WriteFile(dir / "content" / "sound" / "sounds.txt", std::string(bad.line) + "\n");
    WriteFile(dir / "content" / bad.file, bad.text);
    const Outcome run =
        Render(dir / "out", "-l '" + (dir / "content" / "sound" / "sounds.txt").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(bad.message), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(dir / "out" / "a.ogg"));
  }
}

TEST(RenderErrors, AGoodTreeRendersWithTheSameCheck) {
  // The fixtures above differ from this one only by their fault.
  const TempDir dir;
  WriteFile(dir / "content" / "sound" / "sounds.txt",
            "0 a.ogg music/a.abc loop\n20 b.ogg sound/b.sfx once\n");
  WriteFile(dir / "content" / "music" / "a.abc", kTune);
  WriteFile(dir / "content" / "sound" / "b.sfx", "layer synth 0.1 sine 440\n");
  const Outcome run =
      Render(dir / "out", "-l '" + (dir / "content" / "sound" / "sounds.txt").string() + "'");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(ReadFile(dir / "out" / "snd.txt"), "0\ta.ogg\n20\tb.ogg");
}

}  // namespace
