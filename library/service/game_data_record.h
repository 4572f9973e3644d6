#pragma once

// One row of a player's game data on the service: numbered rows of named values, which the net
// battles use for each player's results, crew upload and ranking points. A record names the
// values that the client wants to read (get entries) or write (set entries), and receives the
// values that the server answered. Numbers travel as their decimal text, texts as UTF-8, byte
// columns as raw bytes.

#include <cstdint>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace selka::tessel::system {

class GameDataRecord : public Object {
 public:
  // One named value: a value to write, or a value to read with its answer.
  struct Data {
    String name_;
    Array<int8_t> value_;
    bool toset_ = false;
    bool acquired_ = false;
  };

  // User id −1, friend id −1, number 0, inserted.
  GameDataRecord();
  // A row of another player.
  GameDataRecord(int32_t friendId, int32_t number, bool insert);
  GameDataRecord(int32_t friendId, int32_t number, const String& list, bool insert);
  // A row of the own player; the client's friend id must be known (a parse error otherwise).
  GameDataRecord(int32_t number, bool insert);
  GameDataRecord(int32_t number, const String& list, bool insert);
  const char* TypeName() const override { return "GameDataRecord"; }

  // "a,b=1": a get entry for each name alone, a set entry for each name with a value.
  void AddList(const String& list);
  void Add(const String& name);
  void Add(const String& name, const String& value);
  void Add(const String& name, int64_t value);
  void Add(const String& name, const Array<int8_t>& data);
  // Stores an answer in the first get entry of that name.
  void Acquire(const String& name, const Array<int8_t>& data);

  // The answered value, else the value to write, else null.
  Array<int8_t> GetData(const String& name) const;
  // Absent values give the int or long minimum, or null.
  int32_t GetInteger(const String& name) const;
  int64_t GetValue(const String& name) const;
  String GetString(const String& name) const;
  bool TryGetData(const String& name, Array<int8_t>& out, const Array<int8_t>& def) const;
  bool TryGetInteger(const String& name, int32_t& out, int32_t def) const;
  bool TryGetValue(const String& name, int64_t& out, int64_t def) const;
  bool TryGetString(const String& name, String& out, const String& def) const;
  bool Contains(const String& name) const;

  int32_t GetUserId() const { return userId_; }
  int32_t GetFriendId() const { return friendId_; }
  int32_t GetNumber() const { return number_; }
  bool Exist() const { return exist_; }
  void SetExist(bool exist) { exist_ = exist; }
  bool IsInsert() const { return isInsert_; }
  Array<String> GetNames() const;
  const std::vector<Data>& Entries() const { return dataSet_; }

  // The set entries without a "." in the name, or the get entries, with user id −1.
  Ref<GameDataRecord> Copy(bool toSet) const;
  Ref<GameDataRecord> Copy() const;
  Ref<GameDataRecord> Clone() const { return Copy(); }

  // The wire form: ids, number and the entries with their values in table form.
  void Pack(Ptr<java::io::OutputStream> os) const;
  void Serialize(Ptr<java::io::OutputStream> os) const;
  void Deserialize(Ptr<java::io::InputStream> stream);
  String ToString() const override;
  int32_t GetHashCode() const override { return Object::GetHashCode(); }

 private:
  int32_t userId_ = -1;
  int32_t friendId_ = -1;
  int32_t number_ = 0;
  std::vector<Data> dataSet_;
  bool exist_ = true;
  bool isInsert_ = true;
};

}  // namespace selka::tessel::system
