/*
 * Ties small integers to a fixed table of soft-key texts, so that a screen can pass an index
 * around and the text is found by plain subscript. A constant's value is the position of its text,
 * and nothing but that order holds the two together. Everything is a compile-time constant, so
 * there is no set-up and no order of calls. The views point at string literals, which live as long
 * as the program.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace marrowtide::main {

// The soft-key labels, by the index a screen hands to its soft-key setter. The texts are the
// untranslated labels; the screens translate them when they show them.
struct SoftLabels {
  static constexpr int32_t SOFT_NONE = 0;
  static constexpr int32_t SOFT_KETTEI = 1;
  static constexpr int32_t SOFT_SYURYOU = 2;
  static constexpr int32_t SOFT_MODORU = 3;
  static constexpr int32_t SOFT_HAI = 4;
  static constexpr int32_t SOFT_IIE = 5;
  static constexpr int32_t SOFT_KAKUNIN = 6;
  static constexpr int32_t SOFT_SAVE = 7;
  static constexpr int32_t SOFT_MENU = 8;
  static constexpr int32_t SOFT_MY = 9;
  static constexpr int32_t SOFT_HIGH_RANK = 10;
  static constexpr int32_t SOFT_SITE = 11;
  static constexpr int32_t SOFT_HOSOKU = 12;
  static constexpr int32_t SOFT_KAIZYO = 13;
  static constexpr int32_t SOFT_SYOUSAI = 14;
  static constexpr int32_t SOFT_HAZUSU = 15;
  static constexpr int32_t SOFT_KAIMEI = 16;
  static constexpr int32_t SOFT_ROTATE = 17;
  static constexpr int32_t SOFT_KAISI = 18;
  static constexpr int32_t SOFT_KIRIKAE = 19;
  static constexpr int32_t SOFT_SKIP = 20;
  static constexpr int32_t SOFT_MAP = 21;
  static constexpr int32_t SOFT_STATUS = 22;
  static constexpr int32_t SOFT_HELP = 23;
  static constexpr int32_t SOFT_AUTO = 24;
  // Reads 解除, the same text as SOFT_KAIZYO (13), so a text cannot be turned back into a single
  // index. 16 and 38 share a text too, as do 49 and 53.
  static constexpr int32_t SOFT_KAIJO = 25;
  static constexpr int32_t SOFT_SETTEI = 26;
  static constexpr int32_t SOFT_SHITAHE = 27;
  static constexpr int32_t SOFT_UEE = 28;
  static constexpr int32_t SOFT_SEISAN = 29;
  static constexpr int32_t SOFT_GOUSEI = 30;
  static constexpr int32_t SOFT_NAKAMA = 31;
  static constexpr int32_t SOFT_TUISEKI = 32;
  static constexpr int32_t SOFT_SAIDAI = 33;
  static constexpr int32_t SOFT_HOUBI = 34;
  static constexpr int32_t SOFT_HUNEHE = 35;
  static constexpr int32_t SOFT_ROUYA = 36;
  static constexpr int32_t SOFT_JOB = 37;
  static constexpr int32_t SOFT_RENAME = 38;
  static constexpr int32_t SOFT_PASSWORD = 39;
  static constexpr int32_t SOFT_GET = 40;
  static constexpr int32_t SOFT_OSUSUME = 41;
  static constexpr int32_t SOFT_TOJIRU = 42;
  static constexpr int32_t SOFT_ACTION = 43;
  static constexpr int32_t SOFT_SOUKO = 44;
  static constexpr int32_t SOFT_KOUKA = 45;
  static constexpr int32_t SOFT_DOUI = 46;
  static constexpr int32_t SOFT_KIYAKU = 47;
  static constexpr int32_t SOFT_SUFFLE = 48;
  static constexpr int32_t SOFT_TEISHI = 49;
  static constexpr int32_t SOFT_RIREKI = 50;
  static constexpr int32_t SOFT_TOUNYUU = 51;
  static constexpr int32_t SOFT_INIT = 52;
  static constexpr int32_t SOFT_STOP = 53;
  static constexpr int32_t SOFT_RESTORE = 54;
  static constexpr int32_t SOFT_CANCEL = 55;
  // One past the last label and also the table's size, so valid indices run from 0 to 55. A label
  // added at the end takes 56 and moves this to 57.
  static constexpr int32_t SOFT_END = 56;

  // With eight texts to a row, index 42 is row 5, place 2, both counted from zero: 閉じる for
  // SOFT_TOJIRU. A text inserted midway shifts all the later ones. One text too many does not
  // compile, but one too few does, and leaves an empty view at the end.
  static constexpr std::u16string_view SOFT_LABEL_TEXTS[SOFT_END] = {
      u"",      u"決定", u"終了",   u"戻る", u"はい",   u"いいえ", u"確認",  u"ｾｰﾌﾞ",
      u"ﾒﾆｭｰ",  u"自分", u"上位",   u"ｻｲﾄ",  u"捕捉",   u"解除",   u"詳細",  u"外す",
      u"改名",  u"回転", u"開始",   u"切替", u"省略",   u"地図",   u"ｽﾃｰﾀｽ", u"説明",
      u"自動",  u"解除", u"設定",   u"下へ", u"上へ",   u"清算",   u"合成",  u"仲間",
      u"追跡",  u"最大", u"褒美",   u"船へ", u"牢屋",   u"ｼﾞｮﾌﾞ",  u"改名",  u"ﾊﾟｽﾜｰﾄﾞ",
      u"GET!!", u"ｵｽｽﾒ", u"閉じる", u"行動", u"倉庫",   u"効果",   u"同意",  u"規約",
      u"ｼｬｯﾌﾙ", u"停止", u"履歴",   u"投入", u"初期化", u"停止",   u"復元",  u"中止",
  };
};

}  // namespace marrowtide::main
