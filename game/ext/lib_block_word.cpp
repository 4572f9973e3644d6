// The filter for player names that arrive from the game service. A build made for Japanese only
// stars the obscene words of its list; every other build shows names as the players wrote them.

#include "game/ext/lib.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace marrowtide::ext::util {

namespace {

// The value of Config::LANGUAGE for a build made for Japanese only.
constexpr int32_t LANGUAGE_JAPANESE_ONLY = 0;

// Each word as players write it: hiragana, full-width and half-width katakana, kanji. The order
// matters: a word whose letters an earlier word starred no longer matches.
Array<String> BlockWords() {
  return Array<String>::Of({
      u"おまんこ",     u"オマンコ", u"ｵﾏﾝｺ",     u"まんこ",   u"マンコ",     u"ﾏﾝｺ",
      u"ちんこ",       u"チンコ",   u"ﾁﾝｺ",      u"ちんぽ",   u"チンポ",     u"ﾁﾝﾎﾟ",
      u"ちんちん",     u"チンチン", u"ﾁﾝﾁﾝ",     u"せっくす", u"セックス",   u"ｾｯｸｽ",
      u"ふぇら",       u"フェラ",   u"ﾌｪﾗ",      u"おなにー", u"オナニー",   u"ｵﾅﾆｰ",
      u"自慰",         u"しゃせい", u"シャセイ", u"ｼｬｾｲ",     u"射精",       u"せいえき",
      u"セイエキ",     u"ｾｲｴｷ",     u"精液",     u"ぼっき",   u"ボッキ",     u"ﾎﾞｯｷ",
      u"勃起",         u"ほうけい", u"ホウケイ", u"ﾎｳｹｲ",     u"包茎",       u"いんけい",
      u"インケイ",     u"ｲﾝｹｲ",     u"陰茎",     u"いんもう", u"インモウ",   u"ｲﾝﾓｳ",
      u"陰毛",         u"ちくび",   u"チクビ",   u"ﾁｸﾋﾞ",     u"乳首",       u"れいぷ",
      u"レイプ",       u"ﾚｲﾌﾟ",     u"ごうかん", u"ゴウカン", u"ｺﾞｳｶﾝ",      u"強姦",
      u"いんらん",     u"インラン", u"ｲﾝﾗﾝ",     u"淫乱",     u"ばいしゅん", u"バイシュン",
      u"ﾊﾞｲｼｭﾝ",       u"売春",     u"てこき",   u"テコキ",   u"ﾃｺｷ",        u"手コキ",
      u"にくぼう",     u"ニクボウ", u"ﾆｸﾎﾞｳ",    u"肉棒",     u"ちかん",     u"チカン",
      u"ﾁｶﾝ",          u"痴漢",     u"なかだし", u"ナカダシ", u"ﾅｶﾀﾞｼ",      u"中出し",
      u"ぱいずり",     u"パイズリ", u"ﾊﾟｲｽﾞﾘ",   u"くんに",   u"クンニ",     u"ｸﾝﾆ",
      u"あなる",       u"アナル",   u"ｱﾅﾙ",      u"ざーめん", u"ザーメン",   u"ｻﾞｰﾒﾝ",
      u"膣",           u"陰核",     u"ろりこん", u"ロリコン", u"ﾛﾘｺﾝ",       u"淫行",
      u"強制わいせつ", u"わいせつ", u"ワイセツ", u"ﾜｲｾﾂ",     u"猥褻",       u"まんこ",
  });
}

}  // namespace

String Lib::ConvBlockWord(const String& str) {
  if (str.IsNull()) return u"";
  if (selka::common::cfg::Config::LANGUAGE != LANGUAGE_JAPANESE_ONLY) return str;
  using selka::tessel::util::StringUtil;
  String text = str;
  for (const String& word : BlockWords()) {
    const String stars =
        String::FromUtf16(std::u16string(static_cast<size_t>(word.Length()), u'*'));
    if (text.View().find(word.View()) != std::u16string_view::npos) {
      text = StringUtil::Replace(text, word, stars);
    }
  }
  return text;
}

}  // namespace marrowtide::ext::util
