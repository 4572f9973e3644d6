// The game-data rows of "gamedata.php": read and write rows, list the player's row numbers,
// search rows and rank them, with the conversion of values to the table's form.

#include <limits>

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/compressor.h"
#include "library/io/stream_util.h"
#include "library/service/game_data_record.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace selka::tessel::system {

using common::cfg::Config;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using util::Compressor;
using util::StreamUtil;
using util::StringUtil;

namespace {

constexpr char16_t GAME_DATA_CGI[] = u"gamedata.php";
constexpr char16_t GAME_DATA_TABLE[] = u"t_gamedata";
constexpr char16_t USER_TABLE[] = u"t_user";
constexpr char16_t CURRENT_TIMESTAMP[] = u"CURRENT_TIMESTAMP()";
// Returned for an unknown table, a null argument, or a user column other than the name. The
// converters treat it like a number and leave the value unchanged.
constexpr int32_t KIND_NONE = -1;
constexpr int32_t KIND_NUMBER = 0;
constexpr int32_t KIND_TEXT = 1;
constexpr int32_t KIND_BYTES = 2;
// Weight of the friend id in the sort key of ConnectGameData: friend 7 with row 3 gives 7003,
// which sorts after row 2 of the same friend and before friend 8.
constexpr int64_t ROW_KEY_FACTOR = 1000;
constexpr char16_t DEFAULT_GET[] = u"friendid,number,v0";
// Marks a search without a value. The smallest 64-bit number is used so that 0, -1 and other
// ordinary values can still be searched for.
constexpr int64_t NO_VALUE = std::numeric_limits<int64_t>::min();
constexpr int32_t RANKING_PARTS = 2;

// Tests by parsing, so it accepts just what text::ParseInt accepts. Other exceptions are not
// caught.
bool IsInt(std::u16string_view s) {
  try {
    text::ParseInt(String::FromUtf16(s));
    return true;
  } catch (const NumberFormatException&) {
    return false;
  }
}

// "s" or "str", or "s" followed by a number; the same for "d" and "dat".
bool HasPrefix(std::u16string_view prefix, std::u16string_view letter, std::u16string_view word) {
  if (prefix == letter || prefix == word) return true;
  return prefix.starts_with(letter) && prefix.size() > letter.size() &&
         IsInt(prefix.substr(letter.size()));
}

// Prepares a text for use inside a condition or a row: it trims, doubles the single quotes and
// puts quotes around the result, so " it's " becomes 'it''s'. The timestamp call is passed bare,
// since inside quotes it would be plain text and not a function.
String QuotedText(const String& value) {
  const String trimmed = text::Trim(value);
  if (trimmed == CURRENT_TIMESTAMP) return trimmed;
  return u"'" + String::FromUtf16(text::ReplaceAll(trimmed.View(), u"'", u"''")) + u"'";
}

Array<Ref<GameDataRecord>> ToArray(const std::vector<Ref<GameDataRecord>>& list) {
  Array<Ref<GameDataRecord>> out(static_cast<int32_t>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) out[static_cast<int32_t>(i)] = list[i];
  return out;
}

}  // namespace

// Derives a column's kind from its name, so a new column must be named to fit. The part before the
// first underscore decides: "s_name" and "s12_x" are text, "dat_x" and "d3" are bytes, and the
// rest are numbers. "score" is a number too, since "core" after the "s" is no number.
int32_t SelkaBase::GetColumnType(const String& table, const String& given) {
  if (table.IsNull() || given.IsNull()) return KIND_NONE;
  const String column = text::Trim(given);
  if (table == USER_TABLE) return column == u"name" ? KIND_TEXT : KIND_NONE;
  if (!(table == GAME_DATA_TABLE)) return KIND_NONE;
  // These names are listed because the prefix rule would get them wrong: "ins_date", for instance,
  // has the prefix "ins" and would count as a number.
  if (column == u"country" || column == u"ins_date" || column == u"login" || column == u"upload") {
    return KIND_TEXT;
  }
  const std::u16string_view view = column.View();
  // Without an underscore, find returns npos and substr then takes the whole name, so "s5" is
  // judged as it stands.
  const std::u16string_view prefix = view.substr(0, view.find(u'_'));
  if (HasPrefix(prefix, u"s", u"str")) return KIND_TEXT;
  if (HasPrefix(prefix, u"d", u"dat")) return KIND_BYTES;
  return KIND_NUMBER;
}

// Converts a value to the form the table holds; FromDBValue is the way back for bytes. Null stays
// null, and numbers pass through as the bytes they came in.
Array<int8_t> SelkaBase::ToDBValue(const String& table, const String& name,
                                   const Array<int8_t>& value) {
  if (value.IsNull()) return nullptr;
  switch (GetColumnType(table, name)) {
    case KIND_BYTES: {
      Array<int8_t> out;
      try {
        const Array<uint8_t> packed = Compressor::Compress(text::Unsigned(value));
        // A byte column starts with a flag: 1 for packed, 0 for plain. Packing is used just when
        // it saves space: 100 bytes that pack to 60 are stored as 61, while 100 bytes that pack to
        // 100 or more are stored plain as 101.
        if (!packed.IsNull() && packed.Length() < value.Length()) {
          out = Array<int8_t>(packed.Length() + 1);
          out[0] = 1;
          for (int32_t i = 0; i < packed.Length(); ++i) out[i + 1] = static_cast<int8_t>(packed[i]);
          return out;
        }
      } catch (const Exception&) {
      }
      // Reached when packing doesn't help and also when it throws, so a failure of the compressor
      // costs space but doesn't lose the value.
      out = Array<int8_t>(value.Length() + 1);
      out[0] = 0;
      for (int32_t i = 0; i < value.Length(); ++i) out[i + 1] = value[i];
      return out;
    }
    case KIND_TEXT:
      return text::Utf8(QuotedText(text::FromUtf8(value)));
    default:
      return value;
  }
}

Array<int8_t> SelkaBase::FromDBValue(const String& table, const String& name,
                                     const Array<int8_t>& value) {
  if (value.IsNull()) return nullptr;
  switch (GetColumnType(table, name)) {
    case KIND_BYTES: {
      // An empty value has no flag byte; without this test the array below would get a length of
      // -1.
      if (value.Length() == 0) return value;
      Array<int8_t> rest(value.Length() - 1);
      for (int32_t i = 1; i < value.Length(); ++i) rest[i - 1] = value[i];
      // Any flag other than 1 is taken as plain data, and the bytes after the flag are returned as
      // they are. The flag is stripped before expanding, because it isn't part of the packed data.
      if (value[0] != 1) return rest;
      return text::Signed(Compressor::Expand(text::Unsigned(rest)));
    }
    case KIND_TEXT:
      return text::Utf8(text::FromUtf8(value));
    default:
      return value;
  }
}

// Splits the column list and joins it again with commas. The search and ranking calls send this
// result and later split the same string for the names, so the names match the order of the
// columns requested.
String SelkaBase::CorrectGetGameData(const String& get) {
  if (get.IsNull()) return nullptr;
  std::u16string out;
  const Array<String> pieces = StringUtil::Split(get, u",");
  for (int32_t i = 0; i < pieces.Length(); ++i) {
    if (i > 0) out += u',';
    out += pieces[i].View();
  }
  return String::FromUtf16(out);
}

// Rewrites the conditions on text columns so that their values are quoted, and leaves the others
// as given. "s_name=it's,v0=5" becomes "s_name='it''s',v0=5".
String SelkaBase::CorrectWhereGameData(const String& where) {
  if (where.IsNull()) return nullptr;
  // The order matters: "=" is also found inside the longer operators. Were it tried first,
  // "s_name<>x" would be unaffected, but "s_name<=>x" would be cut into the column "s_name<" and
  // the value ">x".
  static const char16_t* const OPERATORS[] = {u"<=>", u"<>", u"!=", u"="};
  std::u16string out;
  const Array<String> conditions = StringUtil::Split(where, u",");
  for (int32_t i = 0; i < conditions.Length(); ++i) {
    String condition = conditions[i];
    const std::u16string_view view = condition.View();
    for (const char16_t* op : OPERATORS) {
      const std::u16string_view symbol(op);
      const size_t at = view.find(symbol);
      // Skips an operator that is absent, has no column before it, or begins at the last character
      // and so has no value after it.
      if (at == std::u16string_view::npos || at < 1 || at == view.size() - 1) continue;
      const String column = text::Sub(view, 0, at);
      // A number or byte column falls through to the remaining operators and, if none fits, keeps
      // its text unchanged.
      if (GetColumnType(GAME_DATA_TABLE, column) != KIND_TEXT) continue;
      const String value = text::Sub(view, at + symbol.size());
      condition = column + String::FromUtf16(symbol) +
                  text::FromUtf8(ToDBValue(GAME_DATA_TABLE, column, text::Utf8(value)));
      // Leaving the loop is needed as well as quick: view still describes the text from before the
      // replacement, and a second match would quote the value again.
      break;
    }
    if (i > 0) out += u',';
    out += condition.View();
  }
  return String::FromUtf16(out);
}

Ref<GameDataRecord> SelkaBase::ConnectGameData(Ptr<GameDataRecord> gameData) {
  return ConnectGameData(nullptr, gameData);
}

Ref<GameDataRecord> SelkaBase::ConnectGameData(const String& tbname, Ptr<GameDataRecord> gameData) {
  // Wraps the record in a list of one. The list overload returns an array of the caller's length
  // on all its paths, so index 0 exists.
  const auto result = ConnectGameData(tbname, Array<Ref<GameDataRecord>>::Of({Ref(gameData)}));
  return result[0];
}

Array<Ref<GameDataRecord>> SelkaBase::ConnectGameData(const Array<Ref<GameDataRecord>>& list) {
  return ConnectGameData(nullptr, list);
}

Array<Ref<GameDataRecord>> SelkaBase::ConnectGameData(const String& tbname,
                                                      const Array<Ref<GameDataRecord>>& list) {
  // Offline, or with nothing to do, the caller gets its own list back. After a request with a
  // reply it gets clones instead, so callers should use the returned array and not rely on their
  // own records being filled.
  if (list.Length() == 0 || OfflineMode()) return list;
  // Ordered by friend and row; a stable exchange sort, so equal keys keep the caller's order.
  std::vector<int32_t> order(static_cast<size_t>(list.Length()));
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
  // The product is computed in 64 bits, so a large friend id times 1000 doesn't overflow.
  auto key = [&](int32_t i) {
    return static_cast<int64_t>(list[i]->GetFriendId()) * ROW_KEY_FACTOR + list[i]->GetNumber();
  };
  for (size_t pass = 0; pass < order.size(); ++pass) {
    // After each pass the largest remaining key stands at the end, so the range shrinks by one.
    // The bound is written with j + 1 on the left, which avoids subtracting below zero in unsigned
    // arithmetic.
    for (size_t j = 0; j + 1 < order.size() - pass; ++j) {
      if (key(order[j + 1]) < key(order[j])) std::swap(order[j], order[j + 1]);
    }
  }
  // Indexed like MODES below: 0 for inserts, 1 for updates, 2 for reads. One record can land in
  // two groups, once with the entries of Copy(true) and once with those of Copy(false); a copy
  // without entries is left out.
  std::vector<Ref<GameDataRecord>> groups[3];
  for (int32_t i : order) {
    Ptr<GameDataRecord> record = list[i];
    Ref<GameDataRecord> set = record->Copy(true);
    if (!set->Entries().empty()) groups[record->IsInsert() ? 0 : 1].push_back(set);
  }
  for (int32_t i : order) {
    Ref<GameDataRecord> get = list[i]->Copy(false);
    if (!get->Entries().empty()) groups[2].push_back(get);
  }
  static const char16_t* const MODES[] = {u"set", u"upd", u"get"};
  Ref<ByteArrayOutputStream> body = New<ByteArrayOutputStream>();
  std::u16string mode;
  // The mode names and the body must be built in the same order, since the body carries no names
  // of its own. Two inserts and one read give the mode "set,get" and a body of the count 2, two
  // records, the count 1 and one record.
  for (int g = 0; g < 3; ++g) {
    if (groups[g].empty()) continue;
    if (!mode.empty()) mode += u',';
    mode += MODES[g];
    StreamUtil::WriteInt(body, static_cast<int32_t>(groups[g].size()));
    for (Ptr<GameDataRecord> record : groups[g]) record->Pack(body);
  }
  // No record had an entry to write or read, so no request is made.
  if (mode.empty()) return list;
  const String cgi = String(GAME_DATA_CGI) + MakeQuery(u"mode", String::FromUtf16(mode)) +
                     MakeQuery(u"tbname", tbname);
  const Blocks reply = Connect(cgi, body->ToByteArray(), true, true);
  if (reply.IsNull()) return list;
  // Built from the caller's list and not from the sorted order, so result[i] answers list[i].
  Array<Ref<GameDataRecord>> result(list.Length());
  for (int32_t i = 0; i < list.Length(); ++i) {
    result[i] = list[i]->Clone();
    // Clears the mark first; ApplyGameDataReply sets it again for the records that get a row.
    // Afterwards a record still marked as absent is one the server sent no row for.
    result[i]->SetExist(false);
  }
  ApplyGameDataReply(reply, result);
  return result;
}

// A row belongs to the requested record of its number and friend id. The client never knows a
// row's user id (every record it makes holds −1), so a −1 matches nothing.
void SelkaBase::ApplyGameDataReply(const Blocks& reply, const Array<Ref<GameDataRecord>>& result) {
  for (const Array<int8_t>& row : reply) {
    // An empty block holds no row and is passed over, which leaves its record marked as absent.
    if (row.IsNull() || row.Length() < 1) continue;
    Ref<ByteArrayInputStream> stream = New<ByteArrayInputStream>(row);
    // The fields have to be read in this order: user id, friend id, row number, the count of
    // columns, and then a name and a value for each.
    const int32_t userId = StreamUtil::ReadInt(stream);
    const int32_t friendId = StreamUtil::ReadInt(stream);
    const int32_t number = StreamUtil::ReadInt(stream);
    Ptr<GameDataRecord> found;
    for (Ptr<GameDataRecord> record : result) {
      if (record->GetNumber() != number) continue;
      // The test for -1 is needed because two unknown user ids would otherwise be equal, and a row
      // could go to another friend's record of the same number.
      const bool sameUser = userId != -1 && record->GetUserId() == userId;
      if (sameUser || record->GetFriendId() == friendId) {
        found = record;
        break;
      }
    }
    // Rows handled before this one have already been applied to result, but the exception keeps
    // ConnectGameData from returning it.
    if (!found) throw IOException(u"gamedata: a row that no record asked for");
    found->SetExist(true);
    const int32_t count = StreamUtil::ReadInt(stream);
    for (int32_t i = 0; i < count; ++i) {
      const String name = StreamUtil::ReadString(stream);
      const Array<int8_t> value = StreamUtil::Read(stream, true);
      // The kind comes from the column's name, so bytes lose their flag and are expanded before
      // the record receives them.
      found->Acquire(name, FromDBValue(GAME_DATA_TABLE, name, value));
    }
  }
}

// The reply is a comma-separated text such as "1,2,5", which gives the numbers 1, 2 and 5. A piece
// that is no number raises an exception. Offline the array is empty, not null.
Array<int32_t> SelkaBase::ConnectGameDataNumbers(const String& tbname) {
  if (OfflineMode()) return Array<int32_t>(0);
  const String cgi =
      String(GAME_DATA_CGI) + MakeQuery(u"mode", u"num") + MakeQuery(u"tbname", tbname);
  const Array<String> pieces = StringUtil::Split(text::FromUtf8(Connect(cgi)), u",");
  Array<int32_t> numbers(pieces.Length());
  for (int32_t i = 0; i < pieces.Length(); ++i) numbers[i] = text::ParseInt(pieces[i]);
  return numbers;
}

// Reads one row of a search or a ranking. The values come without names, so names must list the
// columns in the order in which they were requested.
Ref<GameDataRecord> SelkaBase::ReadGameDataRow(Ptr<InputStream> stream, const Array<String>& names,
                                               bool ranked) {
  const int32_t friendId = StreamUtil::ReadInt(stream);
  const int32_t number = StreamUtil::ReadInt(stream);
  Ref<GameDataRecord> row = New<GameDataRecord>(friendId, number, true);
  // The rank stands between the row number and the values. If ranked didn't match the kind of
  // reply, the values after it would be read from the wrong position.
  if (ranked) row->Add(u"_rank", static_cast<int64_t>(StreamUtil::ReadInt(stream)));
  for (const String& name : names) row->Add(text::Trim(name), StreamUtil::Read(stream, true));
  return row;
}

Array<Ref<GameDataRecord>> SelkaBase::ConnectGameDataSearch(const String& get, const String& where,
                                                            const String& order,
                                                            const String& count, int32_t logic) {
  // Passes a null column, which makes the value, low and high given here irrelevant: the full
  // overload leaves their parameters null.
  return ConnectGameDataSearch(nullptr, get, where, order, nullptr, NO_VALUE, 0, 0, count, logic);
}

Array<Ref<GameDataRecord>> SelkaBase::ConnectGameDataSearch(const String& tbname, const String& get,
                                                            const String& where,
                                                            const String& order,
                                                            const String& count, int32_t logic) {
  return ConnectGameDataSearch(tbname, get, where, order, nullptr, NO_VALUE, 0, 0, count, logic);
}

Array<Ref<GameDataRecord>> SelkaBase::ConnectGameDataSearch(const String& get, const String& where,
                                                            const String& order,
                                                            const String& column, int64_t value,
                                                            int64_t low, int64_t high,
                                                            const String& count, int32_t logic) {
  return ConnectGameDataSearch(nullptr, get, where, order, column, value, low, high, count, logic);
}

Array<Ref<GameDataRecord>> SelkaBase::ConnectGameDataSearch(
    const String& tbname, const String& givenGet, const String& givenWhere, const String& order,
    const String& column, int64_t value, int64_t low, int64_t high, const String& count,
    int32_t logic) {
  if (OfflineMode()) return Array<Ref<GameDataRecord>>(0);
  // Without conditions from the caller, the search is limited to this app's pid, living rows and
  // registered friends. The default goes through the same correction as a given text.
  const String where = CorrectWhereGameData(
      givenWhere.IsNull() ? u"pid=" + String::FromInt(Config::PID) + u",is_alive=1,reg_friend=1"
                          : givenWhere);
  const String get = CorrectGetGameData(givenGet.IsNull() ? String(DEFAULT_GET) : givenGet);
  String valueParam;
  String lowParam;
  String highParam;
  const bool hasColumn = !column.IsNull() && !column.IsEmpty();
  if (hasColumn) {
    int64_t searched = value;
    // For logic 1 and 2 without a value, the middle of the range is searched: low 10 and high 21
    // give 15. If high isn't above low there is no middle, and the column's name is sent alone.
    // For other logic values the value parameter stays null, though low and high are still sent.
    if (searched == NO_VALUE && (logic == 1 || logic == 2)) {
      if (high - low < 1) {
        valueParam = column;
      } else {
        // Halving the difference and not the sum keeps two large positive bounds from overflowing.
        searched = low + (high - low) / 2;
      }
    }
    if (searched != NO_VALUE) valueParam = column + u"," + String::FromInt(searched);
    lowParam = String::FromInt(low);
    highParam = String::FromInt(high);
  }
  const String cgi = String(GAME_DATA_CGI) + MakeQuery(u"tbname", tbname) +
                     MakeQuery(u"mode", u"search") + MakeQuery(u"get", get) +
                     MakeQuery(u"where", where) + MakeQuery(u"order", order) +
                     MakeQuery(u"value", valueParam) + MakeQuery(u"low", lowParam) +
                     MakeQuery(u"high", highParam) + MakeQuery(u"count", count) +
                     MakeQuery(u"logic", String::FromInt(logic < 0 ? 0 : logic));
  const Blocks reply = Connect(cgi, true);
  // Taken from the corrected string that was sent, not from givenGet, which may be null when the
  // default columns are used.
  const Array<String> names = StringUtil::Split(get, u",");
  std::vector<Ref<GameDataRecord>> rows;
  if (!reply.IsNull()) {
    // Here one block is one row, while in a ranking one block holds a count and then many rows.
    for (const Array<int8_t>& block : reply) {
      rows.push_back(ReadGameDataRow(New<ByteArrayInputStream>(block), names, false));
    }
  }
  return ToArray(rows);
}

Array<Array<Ref<GameDataRecord>>> SelkaBase::ConnectGameDataRanking(
    const String& friendId, const String& get, const String& where, const String& column,
    const String& top, bool self, const String& order) {
  return ConnectGameDataRanking(nullptr, friendId, get, where, column, top, self, order);
}

Array<Array<Ref<GameDataRecord>>> SelkaBase::ConnectGameDataRanking(
    const String& tbname, const String& friendId, const String& givenGet, const String& givenWhere,
    const String& column, const String& top, bool self, const String& order) {
  Array<Array<Ref<GameDataRecord>>> result(RANKING_PARTS);
  if (OfflineMode()) {
    // Both parts are set, so offline a caller can loop over either of them.
    result[0] = Array<Ref<GameDataRecord>>(0);
    result[1] = Array<Ref<GameDataRecord>>(0);
    return result;
  }
  // The default differs from the one for a search: it doesn't ask for registered friends.
  const String where = CorrectWhereGameData(
      givenWhere.IsNull() ? u"pid=" + String::FromInt(Config::PID) + u",is_alive=1" : givenWhere);
  const String get = CorrectGetGameData(givenGet.IsNull() ? String(DEFAULT_GET) : givenGet);
  const String cgi =
      String(GAME_DATA_CGI) + MakeQuery(u"tbname", tbname) + MakeQuery(u"mode", u"rank") +
      MakeQuery(u"friendid", friendId) + MakeQuery(u"get", get) + MakeQuery(u"where", where) +
      MakeQuery(u"column", column) + MakeQuery(u"top", top.IsNull() ? String(u"0") : top) +
      MakeQuery(u"self", self ? u"1" : u"0") +
      MakeQuery(u"order", order.IsNull() ? String(u"DESC") : order);
  const Blocks reply = Connect(cgi, true);
  // Here, and for a part the reply doesn't contain, the entries of result are left as constructed
  // and not set to empty arrays as on the offline path.
  if (reply.IsNull()) return result;
  // The result has room for two parts, so a third block would be written past its end.
  if (reply.Length() > RANKING_PARTS) throw IOException(u"gamedata: more than two ranking parts");
  const Array<String> names = StringUtil::Split(get, u",");
  for (int32_t part = 0; part < reply.Length(); ++part) {
    Ref<ByteArrayInputStream> stream = New<ByteArrayInputStream>(reply[part]);
    // The count comes first, and all rows of the part follow in the same stream, so each row must
    // be read completely for the next one to start at the right place.
    const int32_t rows = StreamUtil::ReadInt(stream);
    std::vector<Ref<GameDataRecord>> list;
    for (int32_t i = 0; i < rows; ++i) list.push_back(ReadGameDataRow(stream, names, true));
    result[part] = ToArray(list);
  }
  return result;
}

}  // namespace selka::tessel::system
