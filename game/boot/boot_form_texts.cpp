// The boot loader's texts: the help lines and the update information with its colours.

#include <algorithm>
#include <string>

#include "game/boot/boot_form.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using selka::tessel::util::StringUtil;

namespace {

// The help entries that the game writes itself, and those it leaves out.
struct HelpEntry {
  int32_t index;
  const char16_t* text;
};
constexpr HelpEntry BUILT_IN_HELP[] = {
    {0,
     u"▼マロウタイドQV<br>　このｹﾞｰﾑはｽﾃｷな海賊団を結成してまだ見ぬ世界を大冒険するSLGです。<br>"
     u"自分だけの船・仲間・拠点を作って、前人未到の船旅を満喫しましょう。"},
    {10,
     u"▼特殊技能について<br>　仲間は固有の特殊技能を持っています。職業を変更しても同じ特殊技能が"
     u"発揮され続けます。技能はFree対戦で発揮されるものなど様々なものが存在します。"},
    {22,
     u"▼スタミナについて<br>　船団を率いるにはスタミナが必要になります。減ったスタミナは実際の"
     u"時間で2分ごとに1つ回復していきます。ゲームを遊んでない間も回復していきます。"},
    {38,
     u"▼大砲について 1<br>　Free対戦・船ﾊﾞﾄﾙで利用<br>します。甲板の矢印を選択して装備できます。"
     u"<br>声援ﾊﾞﾄﾙ購入後はｸｴｽﾄﾊﾞﾄﾙでも効果があります。"},
    {40,
     u"▼ｾﾙｶﾎﾟｲﾝﾄについて<br>　スゴロクやFree対戦を行っているとｾﾙｶﾎﾟｲﾝﾄが手に入る事があります。"
     u"<br>　ｹﾞｰﾑを進めていくと船内の施設購入にｾﾙｶﾎﾟｲﾝﾄを使えるお店が出現します。"},
    {41,
     u"▼Free対戦について<br>　完全ｵｰﾄﾊﾞﾄﾙ形式で様々な海賊団と戦えます。狙撃手が居ると3人まで大砲"
     u"担当になります。勝利すると相手の1人を獲得or清算できます。"},
    {46, u"▼討伐ﾐｯｼｮﾝについて<br>　指定のﾓﾝｽﾀｰを倒した数が特定数に達するとﾎﾞｰﾅｽが入ります。"},
    {49, u"▼日時の取得について<br>  連日起動のﾎﾞｰﾅｽは、朝の4:00頃を過ぎると獲得できます。"},
    {53,
     u"▼今作の特徴について 2<br>　規定時間でのｴﾝﾃﾞｨﾝｸﾞは発生せず、いつまでもｹﾞｰﾑを遊べます。"
     u"また周回ﾃﾞｰﾀを作成すると一部ﾃﾞｰﾀを引継ぎ、はじめから周回ﾌﾟﾚｲが可能になります。"},
};
constexpr int32_t OMITTED_HELP[] = {45, 47, 48, 51, 52, 54};

String BuiltInHelp(int32_t index) {
  for (const HelpEntry& entry : BUILT_IN_HELP) {
    if (entry.index == index) return String::FromUtf16(entry.text);
  }
  return nullptr;
}

bool OmittedHelp(int32_t index) {
  return std::find(std::begin(OMITTED_HELP), std::end(OMITTED_HELP), index) !=
         std::end(OMITTED_HELP);
}

// The colour that update texts are written in until a tag changes it.
constexpr char16_t DEFAULT_COLOUR[] = u"1e1e1e";

// Every piece between the separators, empty ones included.
Array<String> SplitKeepingEmpty(const std::u16string& text, std::u16string_view sep) {
  std::vector<String> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(sep, start);
    const size_t end = at == std::u16string::npos ? text.size() : at;
    pieces.push_back(String::FromUtf16(std::u16string_view(text).substr(start, end - start)));
    if (at == std::u16string::npos) break;
    start = at + sep.size();
  }
  Array<String> out(static_cast<int32_t>(pieces.size()));
  for (int32_t i = 0; i < out.Length(); ++i) out[i] = pieces[static_cast<size_t>(i)];
  return out;
}

}  // namespace

Array<String> BootForm::BuildHelpText(const Array<String>& entries) {
  std::u16string joined;
  for (int32_t i = 0; i < entries.Length(); ++i) {
    if (OmittedHelp(i)) continue;
    const String builtIn = BuiltInHelp(i);
    const String entry = builtIn.IsNull() ? entries[i] : LT(builtIn);
    if (!entry.IsNull()) joined += entry.View();
    joined += u'\n';
  }
  return StringUtil::Split(String::FromUtf16(joined), u"\n", false, true, false);
}

// A colour opened before a line break goes on after it: every "<br>" is followed by the colour
// tag in force. The colour is the tag's whole argument, so "<co=255,0,0>" carries over too.
String BootForm::CarryColour(const String& text) {
  const std::u16string_view units = text.View();
  std::u16string out;
  std::u16string colour = DEFAULT_COLOUR;
  size_t i = 0;
  while (i < units.size()) {
    if (units[i] != u'<') {
      out += units[i++];
      continue;
    }
    const size_t close = units.find(u'>', i);
    const size_t end = close == std::u16string_view::npos ? units.size() : close + 1;
    const std::u16string_view tag = units.substr(i, end - i);
    out += tag;
    i = end;
    if (tag.starts_with(u"<co=")) {
      const size_t argEnd = tag.ends_with(u'>') ? tag.size() - 1 : tag.size();
      colour = std::u16string(tag.substr(4, argEnd - 4));
    } else if (tag.starts_with(u"</co>")) {
      colour = DEFAULT_COLOUR;
    } else if (tag.starts_with(u"<br>")) {
      out += u"<co=" + colour + u">";
    }
  }
  return String::FromUtf16(out);
}

Array<String> BootForm::BuildUpdateInfo(const Array<String>& texts) {
  std::u16string joined;
  for (int32_t i = 0; i < texts.Length(); ++i) {
    if (i > 0) joined += u"<br><br>";
    joined += CarryColour(texts[i]).View();
  }
  return SplitKeepingEmpty(joined, u"<br>");
}

}  // namespace marrowtide::form
