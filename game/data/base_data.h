#pragma once

#include <cstdint>

#include "game/ext/ex_int.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::ext::util {
class StringArrayStream;
}
namespace marrowtide::data {

class GameTables;

// The base of every master-data record. A record reads its columns from one line of its table at
// boot, and keeps a per-game part that a new game resets and the slot save carries; both are
// empty here. Records refer to each other by their places in the game object's tables.
class BaseData : public Object {
 public:
  BaseData();

  // Resets the per-game part for a new game.
  virtual void NewGame() {}
  // Writes the per-game part; Load reads the same bytes back in the same order.
  virtual void Save(Ptr<java::io::DataOutputStream> os);
  virtual void Load(Ptr<java::io::DataInputStream> is);
  // Reads the record's columns in order; a malformed line raises the reader's error.
  virtual void DataLoad(Ptr<ext::util::StringArrayStream> sa);

  int32_t GetTiming() const { return 0; }
  bool CheckTerm() const { return false; }
  bool CheckNotFind() const { return false; }

  // The game object, set by every record's construction. A weak link: a new game object
  // replaces the old one, and a record never keeps the old one alive.
  static inline Weak<GameTables> apdat_;

  // -1 until the record was read; most tables read it as their first column.
  int32_t id_ = -1;
  int32_t flag_ = 0;
  bool read_ = false;
};

// A record the player can own a number of: equipment, items, dice-board items. The count stays
// within 0 and the record's maximum, which may grow during a game, so reading the count repairs
// a stored value that no longer fits.
class BaseDataExt : public BaseData {
 public:
  BaseDataExt();

  void NewGame() override;
  // Saved part: byte find_, byte new_, int num_.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  // Takes the stored values as they stand; GetNum repairs the count.
  void Load(Ptr<java::io::DataInputStream> is) override;

  virtual String GetName() = 0;
  // The largest count that may be owned.
  virtual int32_t GetMaxNum() = 0;
  // The count owned at the start of a game.
  virtual int32_t GetFirstGetNum() = 0;
  virtual void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, float x, float y) = 0;

  // Adds `num` (negative takes away), kept within 0 and the maximum.
  void Add(int32_t num);
  void SetNum(int32_t num);
  // The count, repaired into 0 to the maximum first.
  int32_t GetNum();
  // Adding `num` would not exceed the maximum.
  bool AddCheck(int32_t num);
  bool IsMaxNum();

  // 1 until the record is owned for the first time, 0 afterwards.
  int8_t find_ = 1;
  // 0 while the record is to be shown as new.
  int8_t new_ = 0;
  Ref<ext::util::ExInt> num_;
  // Cleared by a list that shows the new mark; when a sub-screen closes, every record with this
  // false gets new_ 1. Not saved.
  bool newDelete_ = true;

 private:
  int32_t Clamped(int32_t num);
};

}  // namespace marrowtide::data
