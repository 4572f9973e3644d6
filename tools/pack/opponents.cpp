/*
 * Builds the opponents' archive from a table of teams and a table of their crew. The teams are
 * read first and indexed by key, then each crew row is checked and serialised at once into its
 * team's person or monster buffer. Only when all crew rows are in can a team be judged complete,
 * framed by Payload and sealed by SealUploadRecord. The order of the writer calls is the record's
 * layout, as no field carries a name or tag. Rule breaches in the tables are raised as
 * ContentError with the file and line.
 */
#include "tools/pack/opponents.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "game/state/battle_record_key.h"
#include "library/io/compressor.h"
#include "library/io/crc64.h"
#include "tools/pack/content_error.h"
#include "tools/pack/palette.h"
#include "tools/pack/table.h"
#include "tools/pack/table_refs.h"

namespace fs = std::filesystem;

namespace marrowtide::pack {

namespace {

// The payload's version: the one that carries the free line-up.
constexpr int32_t VERSION = 101;
// Tiers run from 0 to TIERS - 1, and the same number sizes the count of teams per tier.
constexpr int TIERS = 8;
constexpr int MIN_TEAMS_A_TIER = 2;
constexpr int PARAMS = 6;
// A job with this ability of its exFlag list set to 0 leads monsters into battle.
constexpr size_t EX_MONSTER_MASTER = 1;
constexpr int32_t TYPE_HUMAN = 0;
constexpr int32_t TYPE_MONSTER = 1;
// The byte in front of each opponent's record, which the game skips.
constexpr uint8_t LEAD_BYTE = 0;

// Collects the payload's bytes; integers take four bytes with the highest first.
class Writer {
 public:
  // 101 is written as 00 00 00 65 and -1 as FF FF FF FF. The cast to unsigned makes the shift work
  // on the plain bit pattern of a negative value.
  void Int(int32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
  }
  void Byte(int32_t value) { bytes_.push_back(static_cast<uint8_t>(value)); }
  // An int array: 1 for none, else 0, the count and the values.
  void Ints(const std::vector<int32_t>* values) {
    // An absent array is the single byte 1, which differs from an empty one: byte 0 and a count of
    // 0.
    if (!values) return Byte(1);
    Byte(0);
    Int(static_cast<int32_t>(values->size()));
    for (int32_t v : *values) Int(v);
  }
  // An id list: the count and the values.
  void Ids(const std::vector<int32_t>& values) {
    Int(static_cast<int32_t>(values.size()));
    for (int32_t v : values) Int(v);
  }
  std::vector<uint8_t> bytes_;
};

// Unlike a bare getline loop, this keeps an empty last piece: "a;" split at ";" gives "a" and "",
// so a stray separator shows up in the callers' counts. Empty text gives no pieces at all.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
  if (!text.empty() && text.back() == separator) pieces.push_back("");
  return pieces;
}

// Whether the job's abilities let it lead monsters.
bool IsMonsterMaster(TableReferences& refs, int32_t job, const std::string& file, int line) {
  // The flags are read from the text of the job's exFlag cell: "1 0 1" has "0" in place 1 and so
  // leads monsters. A missing column, a job outside the table or a list too short to hold the flag
  // counts as no.
  const TableSource& jobs = refs.Table("job", file, line);
  int column = -1;
  for (size_t i = 0; i < jobs.columns.size(); ++i)
    if (jobs.columns[i].name == "exFlag") column = static_cast<int>(i);
  if (column < 0 || job < 0 || job >= static_cast<int32_t>(jobs.rows.size())) return false;
  const std::vector<std::string> flags =
      Words(jobs.rows[static_cast<size_t>(job)].cells[static_cast<size_t>(column)]);
  return flags.size() > EX_MONSTER_MASTER && flags[EX_MONSTER_MASTER] == "0";
}

// The cells of a row by column name; a missing column is the source's fault.
class Cells {
 public:
  // Only references are kept, so the table and the row must outlive this object.
  Cells(const TableSource& table, const TableSource::Row& row) : table_(table), row_(row) {}
  const std::string& operator[](const std::string& name) const {
    for (size_t i = 0; i < table_.columns.size(); ++i)
      if (table_.columns[i].name == name) return row_.cells[i];
    throw ContentError(table_.file, 1, "no column " + name);
  }
  bool None(const std::string& name) const { return (*this)[name] == "-"; }

 private:
  const TableSource& table_;
  const TableSource::Row& row_;
};

void Check(bool ok, const std::string& file, int line, const std::string& reason) {
  if (!ok) throw ContentError(file, line, reason);
}

// One opponent while it is being gathered. Persons and monsters have buffers of their own because
// the payload puts all persons first, while the crew table may mix the two; the counts are kept
// beside them because they are written ahead of the records.
struct Team {
  std::string folder;
  int tier = 0;
  std::string name;
  int line = 0;
  Writer persons, monsters;
  int personCount = 0, monsterCount = 0;
  // True as soon as one person's job leads monsters; later persons do not reset it.
  bool master = false;
  int firstMonsterLine = 0;
  std::vector<int32_t> bonus;
  int32_t cannon = -1;
  // Tells "-" in the table, written as an absent array, from a line-up that was given.
  bool hasLine = false;
  std::vector<int32_t> freeLine;
};

// Writes the fields that a person's and a monster's record begin with, in the same order: model,
// type, added parameters, level, experience and racial. The caller resolves the model, since
// persons and monsters look it up in different tables.
void WriteHead(Writer& out, TableReferences& refs, const Cells& c, int32_t model, int32_t type,
               const std::string& file, int line) {
  out.Int(model);
  out.Int(type);
  const std::vector<int32_t> add = refs.List(c["add"], file, line);
  Check(add.size() == PARAMS, file, line, "add takes six numbers");
  out.Ints(&add);
  const int32_t lv = refs.Number(c["lv"], file, line);
  Check(lv >= 1, file, line, "a level is 1 or more");
  out.Int(lv);
  out.Int(refs.Number(c["exp"], file, line));
  const int32_t racial = refs.Number(c["racial"], file, line);
  Check(racial >= 0 && racial <= 4, file, line, "racial lies from 0 to 4");
  out.Int(racial);
}

void WritePerson(Team& team, TableReferences& refs, const Cells& c, const std::string& file,
                 int line) {
  Writer& out = team.persons;
  WriteHead(out, refs, c, refs.Number(c["model"], file, line, "char"), TYPE_HUMAN, file, line);
  Check(!c.None("job"), file, line, "a person has a job");
  const int32_t job = refs.Number(c["job"], file, line, "job");
  out.Int(job);
  out.Int(job);  // born to the job it has
  const int32_t gender = refs.Number(c["gender"], file, line);
  Check(gender == 0 || gender == 1, file, line, "gender is 0 or 1");
  out.Int(gender);
  const std::vector<int32_t> param = refs.List(c["param"], file, line);
  Check(param.size() == PARAMS, file, line, "a person's param is one row of six numbers");
  out.Ints(&param);
  // The slot count is followed by two integers a slot. Two slots "@equip.sabre 3;-1 -1" give 2,
  // the row of sabre, 3, -1, -1.
  const std::vector<std::string> slots = Split(c["equip"], ';');
  out.Int(static_cast<int32_t>(slots.size()));
  for (const std::string& slot : slots) {
    const std::vector<std::string> pair = Words(slot);
    Check(pair.size() == 2, file, line, "an equipment slot is an item and its level");
    // -1 names no row of the equip table, so an empty slot goes round the reference lookup.
    const bool empty = pair[0] == "-1";
    out.Int(empty ? -1 : refs.Number(pair[0], file, line, "equip"));
    out.Int(refs.Number(pair[1], file, line));
  }
  out.Ids(refs.List(c["skills"], file, line, "skill"));
  out.Ids(refs.List(c["learned"], file, line, "skill"));
  const std::vector<int32_t> mastered = refs.List(c["mastered"], file, line, "job");
  out.Ids(mastered);
  // The number of mastered jobs follows the list that already begins with it: two jobs a and b are
  // written as 2, a, b, 2.
  out.Int(static_cast<int32_t>(mastered.size()));
  ++team.personCount;
  team.master = team.master || IsMonsterMaster(refs, job, file, line);
}

void WriteMonster(Team& team, TableReferences& refs, const Cells& c, const std::string& file,
                  int line) {
  Writer& out = team.monsters;
  WriteHead(out, refs, c, refs.Number(c["model"], file, line, "enemy"), TYPE_MONSTER, file, line);
  const std::vector<std::string> rows = Split(c["param"], ';');
  Check(rows.size() == PARAMS, file, line, "a monster's param is six rows of value and limit");
  // This is an array of arrays: the byte 0 and the count 6, then each row with its own byte 0,
  // count 2 and two values. That makes 5 + 6 * 13 = 83 bytes.
  out.Byte(0);
  out.Int(PARAMS);
  for (const std::string& row : rows) {
    const std::vector<int32_t> values = refs.List(row, file, line);
    Check(values.size() == 2 && values[0] <= values[1], file, line,
          "a monster's param row is its value and a limit no lower");
    out.Ints(&values);
  }
  ++team.monsterCount;
  // Kept for the error about monsters without a leader, which can only be raised after all crew
  // rows are read, as the leader may come later in the table.
  if (team.firstMonsterLine == 0) team.firstMonsterLine = line;
}

// Frames the gathered records with the version and bonus in front and the cannon and line-up
// behind.
std::vector<uint8_t> Payload(const Team& team) {
  Writer out;
  out.Int(VERSION);
  out.Ints(&team.bonus);
  out.Int(team.personCount);
  out.bytes_.insert(out.bytes_.end(), team.persons.bytes_.begin(), team.persons.bytes_.end());
  // As with arrays, 0 says that a value follows and 1 that none does. A team with a leader but no
  // monsters still writes 0 and then a count of 0.
  out.Byte(team.master ? 0 : 1);
  if (team.master) {
    out.Int(team.monsterCount);
    out.bytes_.insert(out.bytes_.end(), team.monsters.bytes_.begin(), team.monsters.bytes_.end());
  }
  out.Int(team.cannon);
  out.Ints(team.hasLine ? &team.freeLine : nullptr);
  return out.bytes_;
}

}  // namespace

std::vector<uint8_t> SealUploadRecord(const std::vector<uint8_t>& payload,
                                      const std::vector<int8_t>& key) {
  const std::vector<uint8_t> packed = selka::tessel::util::Compressor::Compress(payload);
  // The checksum covers the packed bytes, not the payload, so a reader can test it before
  // unpacking.
  const int64_t checksum = selka::tessel::util::CRC64::GetValue(packed.data(), packed.size());
  std::vector<uint8_t> record;
  for (int shift = 56; shift >= 0; shift -= 8)
    record.push_back(static_cast<uint8_t>(static_cast<uint64_t>(checksum) >> shift));
  record.insert(record.end(), packed.begin(), packed.end());
  // An empty key has to be refused before the loop, where the index is taken modulo its size.
  if (key.empty()) throw std::invalid_argument("no battle record key to scramble with");
  // The checksum is scrambled along with the data, and the key starts at the checksum's first
  // byte. With a key of 5 bytes, byte 7 is XORed with key[2].
  for (size_t i = 0; i < record.size(); ++i) record[i] ^= static_cast<uint8_t>(key[i % key.size()]);
  return record;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> PackOpponents(const fs::path& content,
                                                                        const fs::path& teams,
                                                                        const fs::path& crew,
                                                                        const Settings& settings) {
  TableReferences refs(content);
  const std::string teamFile = teams.string(), crewFile = crew.string();
  const TableSource teamTable = ParseTable(ReadFile(teamFile), teamFile, "teams");
  const TableSource crewTable = ParseTable(ReadFile(crewFile), crewFile, "crew");

  std::vector<Team> list;
  // Holds positions rather than pointers, because the list may move its teams as it grows.
  std::map<std::string, size_t> byKey;
  int perTier[TIERS] = {};
  for (const TableSource::Row& row : teamTable.rows) {
    const Cells c(teamTable, row);
    Team team;
    team.folder = row.key;
    team.line = row.line;
    // The key becomes both a folder in the archive and the first tab-separated field of a list
    // line, so a slash or a tab in it would break one or the other.
    Check(row.key.find_first_of("/\\ \t") == std::string::npos, teamFile, row.line,
          "a team's key is a folder name of one piece");
    team.tier = refs.Number(c["tier"], teamFile, row.line);
    Check(team.tier >= 0 && team.tier < TIERS, teamFile, row.line, "a tier lies from 0 to 7");
    ++perTier[team.tier];
    team.name = c["name"];
    Check(!team.name.empty() && team.name.find_first_of("<\t") == std::string::npos, teamFile,
          row.line, "a crew's name is not empty and holds no tab and no placeholder");
    team.bonus = refs.List(c["bonus"], teamFile, row.line);
    Check(team.bonus.size() == PARAMS, teamFile, row.line, "bonus takes six numbers");
    team.cannon = refs.Number(c["cannon"], teamFile, row.line, "cannon");
    team.hasLine = !c.None("line");
    if (team.hasLine) team.freeLine = refs.List(c["line"], teamFile, row.line);
    byKey[row.key] = list.size();
    list.push_back(std::move(team));
  }
  for (int tier = 0; tier < TIERS; ++tier)
    Check(perTier[tier] >= MIN_TEAMS_A_TIER, teamFile, 0,
          "tier " + std::to_string(tier) + " needs at least two teams");

  for (const TableSource::Row& row : crewTable.rows) {
    const Cells c(crewTable, row);
    const auto found = byKey.find(c["team"]);
    Check(found != byKey.end(), crewFile, row.line, "no team " + c["team"]);
    // The list no longer grows here, so the reference stays valid while the row is written into
    // it.
    Team& team = list[found->second];
    if (c["kind"] == "person")
      WritePerson(team, refs, c, crewFile, row.line);
    else if (c["kind"] == "monster")
      WriteMonster(team, refs, c, crewFile, row.line);
    else
      throw ContentError(crewFile, row.line, "kind is person or monster");
  }

  const Array<int8_t> key = main::BattleRecordKey::Get(settings);
  const std::vector<int8_t> keyBytes(key.Data(), key.Data() + key.Length());
  std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
  std::string lines;
  // Teams keep the order of their table, both in the list and among the entries.
  for (const Team& team : list) {
    Check(team.personCount > 0, teamFile, team.line, team.folder + " has no person");
    Check(team.monsterCount == 0 || team.master, crewFile, team.firstMonsterLine,
          "monsters fight only beside a beast tamer");
    // The line feed goes between lines, so the list has none at its end.
    if (!lines.empty()) lines += '\n';
    lines += team.folder + '\t' + std::to_string(team.tier) + '\t' + team.name;
    // The lead byte stays outside the sealed record: it is neither scrambled nor counted in the
    // key's position.
    std::vector<uint8_t> file = {LEAD_BYTE};
    const std::vector<uint8_t> record = SealUploadRecord(Payload(team), keyBytes);
    file.insert(file.end(), record.begin(), record.end());
    entries.emplace_back(team.folder + "/00.dat", std::move(file));
  }
  // The list is finished only after the loop, yet it is placed as the archive's first entry.
  entries.insert(entries.begin(), {"data.inf", std::vector<uint8_t>(lines.begin(), lines.end())});
  return entries;
}

}  // namespace marrowtide::pack
