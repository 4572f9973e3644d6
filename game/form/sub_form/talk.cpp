// The talk window: one conversation of the talk table, page by page, typed out letter by letter,
// with the portrait and name of whoever speaks.

#include "game/data/talk.h"
#include "game/config/my_config.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/numbers.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using data::Talk;
using main::AppData;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::Language;
using selka::tessel::util::StringUtil;
using surface::GameView;

namespace {

// The page's layout: its size, its typing speed, colour and line spacing.
constexpr int32_t PAGE_W = 172;
constexpr int32_t PAGE_H = 60;
constexpr int32_t PAGE_SPEED = 3000;
constexpr int32_t PAGE_COLOR = Rgb(7, 7, 7);
constexpr int32_t PAGE_LINE_SPACE = 4;
// In debug-command mode, holding this key counts as the select key.
constexpr int32_t DEBUG_SELECT_KEY = KeyBits::KEY_6;
// The speaker's name plate under the page, in the colours of the island destinations' headers:
// its top, its height, its margin beside the name, its edge and its fill.
constexpr float NAME_PLATE_Y = 99;
constexpr float NAME_PLATE_H = 18;
constexpr int32_t NAME_PLATE_MARGIN = 8;
constexpr int32_t NAME_PLATE_EDGE = Rgb(158, 175, 255);
constexpr int32_t NAME_PLATE_FILL = Rgb(0, 35, 199);

// Pages at tabs, each trimmed, empty ones dropped.
Array<String> SplitPages(const String& text) { return StringUtil::Split(text, u"\t", true); }

// The built-in replacements of single pages, as (page, text).
struct PageOverride {
  int32_t page;
  String text;
};

struct ConversationOverride {
  int32_t msgID;
  // The whole conversation is the listed pages, whatever it held.
  bool whole;
  std::initializer_list<PageOverride> pages;
};

const std::initializer_list<ConversationOverride>& Overrides() {
  // clang-format off
  static const std::initializer_list<ConversationOverride> overrides = {
      {136, false, {{1, u"なんでも…<br>Free対戦という<co=0066cc>ランク20以上</co>になってから可能になるバトルで使用されるとの情報も…"}}},
      {137, false, {{1, u"今後は…<br>世界にちらばるFree海賊船とのバトルが行えます。"},
                    {2, u"対戦すると、とてもいい事が<br>起きるようです!"},
                    {3, u"これからは<co=0066cc><br>地図</co>にFree対戦の船が現れたら戦いを挑んでみましょう!"}}},
      {138, false, {{1, u"前回…<br>Free対戦を行っておりましたが、<co=ff0000>中断</co>されたため…"}}},
      {143, false, {{2, u"<co=0066cc>｢船団ランク20｣</co>を超えると…もっとメダルが得やすくなるとの情報もあります…。"}}},
      {185, false, {{1, u"もう一度<co=ff0000>たまごを選択</co>して<br>アイテムや装備などをもちいて<br>新種発見しちゃいましょう！"}}},
      {215, true, {{0, u"Free対戦が終了いたしました。"},
                   {1, u"また鍛えて<br>いろんな海賊団に挑戦していきましょう！！"}}},
      {217, false, {{0, u"コチラは<br>なにやら…決まったモンスターを討伐すると・・・"},
                    {1, u"とても<co=0066cc>ステキな景品</co>が<br>もらえるコーナーとなっているようです。"}}},
      {218, false, {{0, u"おぉ<br>ついにFree対戦になりますね！"},
                    {1, u"クエストチームが<br>オートバトル形式にて戦闘を行います！"},
                    {2, u"<co=0066cc>大砲の設置</co>と<co=ff0000>狙撃手</co>の存在もなかなかに重要になりますので<br>移動までに準備して下さいね。 "},
                    {3, u"20勝すれば…ステキな賞品もいただけるかもしれません。"},
                    {4, u"様々な海賊団と熱い戦いを繰り広げましょう！"}}},
      {220, false, {{1, u"タイトルにてスタートを押し<br>｢周回プレイ｣を選択して下さいね！ "}}},
      {294, false, {{3, u"ジョブチェンジしやすくなるんだぜ!<br>たまに寝室を選択して相性を確認してくれよな!"}}},
      {795, false, {{2, u"<co=0066cc>毎日ゲームを遊んだり</co>すると少しずつたまることもあるようですよ。"}}},
      {840, false, {{2, u"クエストやFree対戦に向かう際の<co=ff0000>チームを選ぶ画面</co>などに<br>コマンドが増えましたので"}}},
      {843, false, {{3, u"いつものバトルに戻したい時は・・・メニューの<co=0066cc>「声援中」</co>を選択してみて下さいね。"}}},
  };
  // clang-format on
  return overrides;
}

// Conversation 775 is told with the text of 783.
constexpr int32_t RETOLD_MSG = 775;
constexpr int32_t RETOLD_FROM = 783;

String JoinPages(const Array<String>& pages) {
  String joined = u"";
  for (int32_t i = 0; i < pages.Length(); ++i) joined = joined + pages[i] + u"\t";
  return joined;
}

}  // namespace

// A page that the conversation does not have is left out rather than written past its end.
String SubForm::ConvTalkText(int32_t msgID, const String& talk) {
  if (msgID == RETOLD_MSG) {
    Ptr<AppData> app = AppData::GetInstance();
    if (RETOLD_FROM >= app->talkList_.Length()) return nullptr;
    return JoinPages(Array<String>::Of({LT(app->talkList_[RETOLD_FROM]->txt_)}));
  }
  for (const ConversationOverride& conv : Overrides()) {
    if (conv.msgID != msgID) continue;
    Array<String> pages =
        conv.whole ? Array<String>(static_cast<int32_t>(conv.pages.size())) : SplitPages(talk);
    for (const PageOverride& o : conv.pages) {
      if (o.page < pages.Length()) pages[o.page] = LT(o.text);
    }
    return JoinPages(pages);
  }
  return nullptr;
}

Ref<SubForm> SubForm::MakeTalkForm(int32_t msgID, int32_t charType, int32_t talkChar,
                                   const String& rep, const String& name) {
  Ptr<Talk> record = AppData::GetInstance()->talkList_[msgID];
  const String conv = ConvTalkText(msgID, record->txt_);
  if (!conv.IsNull()) record->txt_ = conv;
  if (charType == Talk::TALK_DEFAULT && record->charIndex_ != nullptr &&
      record->charIndex_.Length() > 0) {
    charType = record->charIndex_[0];
    talkChar = record->charIndex_.Length() > 1 ? record->charIndex_[1] : 0;
  }
  return MakeTalkForm(record->txt_, rep, charType, talkChar, name);
}

Ref<SubForm> SubForm::MakeTalkForm(const String& txt, const String& rep, int32_t talkType,
                                   int32_t talkChar, const String& name) {
  // Each page is translated before its placeholders are filled: a page that holds a name is no
  // longer a text that the language pack knows.
  Array<String> pages = SplitPages(txt);
  for (int32_t i = 0; i < pages.Length(); ++i) {
    const String translated = Language::TranslateText(pages[i], false);
    if (!translated.IsNull()) pages[i] = translated;
  }
  const String text = AppData::GetInstance()->Replace(JoinPages(pages), rep);
  Ref<SubForm> form = New<SubForm>();
  form->talkArg_ = rep;
  form->type_ = TYPE_TALK;
  form->x_ = 0;
  form->y_ = 0;
  form->select_ = 0;
  form->talkType_ = talkType;
  form->humanCharaIndex_ = talkChar;
  form->text_ = name;
  form->textAry_ = SplitPages(text);
  const String first = form->textAry_.Length() > 0 ? form->textAry_[0] : String(u"");
  form->textLay_ = CreateTextLayout(PAGE_W, PAGE_H, PAGE_SPEED, PAGE_COLOR, PAGE_LINE_SPACE, first);
  if (Config::DEBUG) form->textLay_->SetTextCheckSize(PAGE_H);
  return form;
}

Ref<TextLayout> SubForm::CreateTextLayout(int32_t width, int32_t height, int32_t speed,
                                          int32_t color, int32_t lineSpace, const String& text) {
  Ref<TextLayout> layout = New<TextLayout>();
  layout->SetSize(static_cast<float>(width), static_cast<float>(height));
  layout->SetSpeed(speed);
  layout->SetColor(color);
  layout->SetLineSpace(lineSpace);
  if (!text.IsNull()) layout->SetText(text);
  return layout;
}

// A conversation without a page has nothing to show and closes at its first step.
bool SubForm::ProTalk() {
  if ((Config::DEBUG && config::MyConfig::noTalk_) || textAry_ == nullptr ||
      textAry_.Length() == 0) {
    Pop();
    return true;
  }
  textLay_->Frame();
  const bool select = canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
                      (Config::DEBUG_CMD && canvas_->CheckKeyState(DEBUG_SELECT_KEY));
  if (!select) return true;
  if (!textLay_->IsEnd()) {
    textLay_->Flush();
    return true;
  }
  ++textIdx_;
  if (textIdx_ < textAry_.Length()) {
    textLay_->SetText(textAry_[textIdx_]);
    return true;
  }
  Pop();
  return true;
}

void SubForm::DrawTalk(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // The page, the portrait and the name are placed in the window: the drawing starts at its corner,
  // or the text box would stand over the window's title bar above the window.
  app->DrawWindow(g, 229, 123, 0, WINDOW_OFFSET_Y, LT(u"会話ウィンドウ"), true);
  app->DrawBox(g, 12, 19, 208, 77);
  textLay_->Draw(g, 31, 27);
  if (textLay_->IsEnd()) {
    app->resCom_->DrawSeb(g, 205, 87, 20);
    app->resCom_->seb[20]->Frame();
  }
  app->resWindow_->DrawSeb(g, 180, 93, 2);
  const String name = DrawTalkSpeaker(g);
  if (!name.IsNull() && !name.IsEmpty()) {
    // The white name stands on a title plate: on the window's paper it could not be read.
    const int32_t plateW = g->StringWidth(LF(u"10,-14,+1"), name) + 2 * NAME_PLATE_MARGIN;
    // Outside Japanese the name's format moves it 14 pixels to the left.
    const int32_t plateX = (Jp() ? 114 : 100) - plateW / 2;
    g->DrawRect(static_cast<float>(plateX), NAME_PLATE_Y, static_cast<float>(plateW - 1),
                NAME_PLATE_H - 1, NAME_PLATE_EDGE);
    g->FillRect(static_cast<float>(plateX + 1), NAME_PLATE_Y + 1, static_cast<float>(plateW - 2),
                NAME_PLATE_H - 2, NAME_PLATE_FILL);
    g->DrawString(LF(u"10,-14,+1"), name, 114, 102, ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  }
  GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                     view_.Get()->GetGameWidth(), view_.Get()->GetGameHeight(), 0);
}

void SubForm::DrawEventText(Ptr<Graphics> g, const String& text, int32_t unrollFrames) {
  AppData::GetInstance()->DrawSubBox(g, 13, 168, 213, 66);
  const int32_t shown = IntDiv(66 * ext::util::Lib::GetRatio(frame_, unrollFrames), 100);
  g->PushClip(13, 168, 213, static_cast<float>(shown));
  ScopeGuard unclip([&] { g->PopClip(); });
  TextLayout::Draw(g, text, 13, 168, 213, 66, AppData::COLOR_FONT_WHITE, 4,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
}

}  // namespace marrowtide::form
