// The island's small notice (`TYPE_WHARF_BUILD_END`): a window with a picture that slides in
// from the left and tells of a finished construction, new goods in the recommended shop, an egg
// of the farm about to hatch, quests found at a facility or a monster entered in the book; on a
// key it closes, and the egg's notice opens its hatching, the quests' notice their reveal, the
// book's notice the monster's page.
// A finished construction is finished as the notice opens, whatever the player does then.
//
// Slots: `mode_` what it tells (INFO_DIALOG_MODE_…), `wharfArea_` the facility, `ary2_` the quest
// courses found, `object_` the farm entry of the egg, the monster entered in the book or the item
// of a used net item,
// `eventText_` that item's text, `windowAddX_` the slide, `frame_` its updates, `value1_` 1 once
// the arrival sound played, `processStep_` 0 while sliding in and 1 while waiting for a key.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/item_data.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/human.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/port/slide_in_notice.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::WharfArea;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t INFO_DIALOG_MODE_WHARF_BUILD_END = 0;
constexpr int32_t INFO_DIALOG_MODE_MEDAL_SHOP_NEW_ITEM = 1;
constexpr int32_t INFO_DIALOG_MODE_EGG_HATCHING = 2;
constexpr int32_t INFO_DIALOG_MODE_OPEN_QUEST = 3;
constexpr int32_t INFO_DIALOG_MODE_OPEN_MONSTER_BOOK = 4;
constexpr int32_t INFO_DIALOG_MODE_USE_NET_ITEM = 5;

// The event messages of a used net item: a parameter raised, and two other kinds.
constexpr int32_t EV_MESSAGE_NET_ITEM_PARAM = 9;
constexpr int32_t EV_MESSAGE_NET_ITEM_2 = 10;
constexpr int32_t EV_MESSAGE_NET_ITEM_3 = 11;

String NetItemText(Ptr<data::ItemData> item) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<String>& messages = app->evMessageList_;
  const auto message = [&](int32_t i) {
    return i < messages.Length() ? SubForm::LT(messages[i]) : String(u"");
  };
  if (item == nullptr) return message(EV_MESSAGE_NET_ITEM_PARAM);
  switch (item->allType_) {
    case 0:
    case 1:
      return app->Replace(
          message(EV_MESSAGE_NET_ITEM_PARAM),
          String(item->allType_ == 0 ? u"HP" : u"SP") + u"\t" + String::FromInt(item->allValue_));
    case 2:
      return message(EV_MESSAGE_NET_ITEM_2);
    case 3:
      return message(EV_MESSAGE_NET_ITEM_3);
    default:
      return message(EV_MESSAGE_NET_ITEM_PARAM);
  }
}

void InitWharfBuildEnd(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->windowAddX_ = NOTICE_SLIDE_FROM;
  if (form->mode_ == INFO_DIALOG_MODE_WHARF_BUILD_END && form->wharfArea_ != nullptr) {
    Ptr<WharfArea> area = form->wharfArea_;
    area->BuildEnd();
    Ptr<java::util::Vector<game::Human>> walkers =
        app->humans_.Length() > 0 ? app->humans_[0] : nullptr;
    for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
      Ptr<game::Human> h = walkers->ElementAt(i);
      if (h->wharfBuildAreaID_ == area->id_) h->wharfBuildAreaID_ = -1;
    }
    app->player_->UpdataMapInfo();
  } else if (form->mode_ == INFO_DIALOG_MODE_USE_NET_ITEM) {
    form->eventText_ = NetItemText(Is<data::ItemData>(form->object_)
                                       ? Cast<data::ItemData>(Ptr<Object>(form->object_))
                                       : nullptr);
  }
}

bool ProWharfBuildEnd(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (StepNoticeSlide(form)) return true;
  if (!form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) &&
      !app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    return true;
  }
  form->Pop();
  if (form->mode_ == INFO_DIALOG_MODE_EGG_HATCHING) {
    form->Push(CreateHatchingEvent(form->object_));
  } else if (form->mode_ == INFO_DIALOG_MODE_OPEN_MONSTER_BOOK) {
    // The page of the monster just entered in the book.
    Ref<java::util::Vector<data::EnemyModel>> page = New<java::util::Vector<data::EnemyModel>>();
    page->AddElement(Cast<data::EnemyModel>(form->object_));
    form->Push(CreatePictureBookDetail(page, 0));
  } else if (form->mode_ == INFO_DIALOG_MODE_OPEN_QUEST) {
    // The reveal of the found quests, one after another.
    Ref<SubForm> reveal = New<SubForm>(SubForm::TYPE_OPEN_QUEST);
    reveal->wharfArea_ = form->wharfArea_;
    reveal->ary2_ = form->ary2_;
    form->Push(reveal);
  }
  return true;
}

// The port of a plot by its own name: a notice tells of quests found at an office that the ship
// may not have reached yet, which the world map still calls unexplored.
String PortName(Ptr<data::City> city) {
  return city->IsBase() || city->isArraive_ == 0 ? city->GetName() : city->name_;
}

// Whether the quests of the notice stand at the offices of more than one port.
bool QuestsOfManyPorts(Ptr<SubForm> form) {
  const Array<Ref<WharfArea>>& areas = AppData::GetInstance()->wharfAreaList_;
  Ptr<java::util::Vector<Object>> courses = form->ary2_;
  Ptr<data::City> first;
  for (int32_t k = 0; courses != nullptr && k < courses->Size(); ++k) {
    const int32_t id = Cast<data::CourseData>(courses->ElementAt(k))->id_;
    for (int32_t i = 0; i < areas.Length(); ++i) {
      const Array<int32_t>& offered = areas[i]->course_;
      if (offered.IsNull() || std::find(offered.begin(), offered.end(), id) == offered.end()) {
        continue;
      }
      Ptr<data::City> city = areas[i]->GetCity();
      if (first == nullptr) first = city;
      if (city != first) return true;
    }
  }
  return false;
}

// The window of the notice with its picture and three lines; a picture-less notice shows the
// recommended shop and its lines higher up.
void DrawWharfBlockDialog(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Object> picture,
                          const String& title, const String& text0, const String& text1,
                          const String& text2, bool manyPorts = false) {
  Ptr<WharfArea> area = Is<WharfArea>(picture) ? Cast<WharfArea>(picture) : nullptr;
  Ptr<data::EnemyModel> model =
      Is<data::EnemyModel>(picture) ? Cast<data::EnemyModel>(picture) : nullptr;
  Ptr<game::Player::FarmEntry> farm =
      Is<game::Player::FarmEntry>(picture) ? Cast<game::Player::FarmEntry>(picture) : nullptr;
  Ptr<AppData> app = AppData::GetInstance();
  const bool jp = SubForm::Jp();
  form->DrawWindow(g, jp ? 214 : 238, 109, 0, MyFormBase::WINDOW_OFFSET_Y, title);
  app->DrawBox(g, 8, 21, jp ? 198 : 222, 81);
  app->resWindow_->DrawSeb(g, 15, 23, ResWindow::RESWINDOW_SEB_FOUNDATION);
  {
    g->PushClip(20, 28, 67, 67);
    ScopeGuard clip([&] { g->PopClip(); });
    if (area != nullptr && area->GetBlock() != nullptr) {
      area->GetBlock()->Draw(g, 22, 43);
    } else if (farm != nullptr) {
      if (Is<game::Egg>(farm->content)) {
        Cast<game::Egg>(farm->content)->Draw(g, 53, 86, main::ResEgg::RESEGG_SEB_EGG_PLACE, 0);
      }
    } else if (model != nullptr) {
      const int32_t seb = main::ResEnemy::RESENEMY_SEB_WALK_RIGHT;
      const int32_t frames = std::max(app->resEnemy_->seb[seb]->GetMaxFrame(), 1);
      model->Draw(g, 55, model->size_ == 2 ? 92 : 82, 0, seb, form->loopCounter_ % frames);
    } else {
      app->resWindow_->DrawSeb(g, 53, 86, ResWindow::RESWINDOW_SEB_BAZAAR_SHOP);
    }
  }
  if (model != nullptr) {
    data::Balloon::DrawFukidashi(g, -64, 55, 45);
    g->DrawString(form->LF(u"8,,+2"), SubForm::LT(u"バレたか"), 54, 27, Graphics::ANCHOR_CENTER,
                  main::Rgb(0, 105, 255));
  }
  if (area != nullptr && area->GetCity() != nullptr) {
    const String port = manyPorts ? SubForm::LT(u"各地の港") : PortName(area->GetCity());
    selka::tessel::ui::TextLayout::Draw(g, port, 94, 34, jp ? 108 : 132, 12,
                                        AppData::COLOR_FONT_BLACK, 0,
                                        MyFormBase::ANCHOR_CENTER_MIDDLE, false);
  }
  const int32_t lift = picture != nullptr ? 0 : 9;
  const String lines[3] = {text0, text1, text2};
  const int32_t ys[3] = {34, 57, 75};
  for (int32_t i = 0; i < 3; ++i) {
    g->DrawString(form->LF(u"9,+12,+1"), lines[i], 147, static_cast<float>(ys[i] - lift),
                  Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  }
  app->resCom_->DrawSeb(g, 196, 92, ResCom::RESCOM_SEB_PUSH_BLINK);
  AddTapSelects(g);
}

void DrawWharfBuildEnd(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Ptr<WharfArea> area = form->wharfArea_;
  const String name =
      area != nullptr && area->GetBlock() != nullptr ? area->GetBlock()->name_ : String(u"");
  switch (form->mode_) {
    case INFO_DIALOG_MODE_WHARF_BUILD_END:
      DrawWharfBlockDialog(form, g, area, SubForm::LT(u"建築の完了"), u"",
                           SubForm::LT(u"<0>の建築が", name), SubForm::LT(u"完了しました"));
      break;
    case INFO_DIALOG_MODE_MEDAL_SHOP_NEW_ITEM:
      DrawWharfBlockDialog(form, g, nullptr, SubForm::LT(u"オススメショップからお知らせ"), u"",
                           SubForm::LT(u"新商品が"), SubForm::LT(u"入荷しました"));
      break;
    case INFO_DIALOG_MODE_EGG_HATCHING:
      DrawWharfBlockDialog(form, g, form->object_, SubForm::LT(u"ﾓﾝｽﾀｰ牧場からお知らせ"), u"",
                           SubForm::LT(u"たまごが孵化"), SubForm::LT(u"しそうです!!"));
      break;
    case INFO_DIALOG_MODE_OPEN_MONSTER_BOOK: {
      Ptr<data::EnemyModel> model = Cast<data::EnemyModel>(form->object_);
      DrawWharfBlockDialog(form, g, model, SubForm::LT(u"ﾓﾝｽﾀｰ図鑑"),
                           SubForm::LT(u"No.<0>", model->sortID_ + 1), model->name_,
                           SubForm::LT(u"情報ｹﾞｯﾄ!"));
      break;
    }
    case INFO_DIALOG_MODE_OPEN_QUEST: {
      const bool many = QuestsOfManyPorts(form);
      DrawWharfBlockDialog(form, g, area, SubForm::LT(u"クエスト発見"), u"",
                           many ? SubForm::LT(u"各地の案内所で") : SubForm::LT(u"<0>で", name),
                           SubForm::LT(u"クエストを発見!!"), many);
      break;
    }
    default:
      DrawWharfBlockDialog(form, g, nullptr, u"", u"", u"", u"");
      break;
  }
}

Ref<SubForm> MakeNotice(int32_t mode) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_WHARF_BUILD_END);
  form->mode_ = mode;
  return form;
}

}  // namespace

Ref<SubForm> CreateWharfBuildEnd(Ptr<WharfArea> area) {
  Ref<SubForm> form = MakeNotice(INFO_DIALOG_MODE_WHARF_BUILD_END);
  form->wharfArea_ = area;
  return form;
}

Ref<SubForm> CreateMedalShopNewItem() { return MakeNotice(INFO_DIALOG_MODE_MEDAL_SHOP_NEW_ITEM); }

Ref<SubForm> CreateOpenQuest(Ptr<WharfArea> area,
                             Ref<java::util::Vector<data::CourseData>> courses) {
  Ref<SubForm> form = MakeNotice(INFO_DIALOG_MODE_OPEN_QUEST);
  form->wharfArea_ = area;
  form->ary2_ = courses != nullptr ? courses->Untyped() : nullptr;
  return form;
}

Ref<SubForm> CreateEggHatching(Ptr<Object> farmEntry) {
  Ref<SubForm> form = MakeNotice(INFO_DIALOG_MODE_EGG_HATCHING);
  form->object_ = farmEntry;
  return form;
}

Ref<SubForm> CreateOpenMonsterBook(Ptr<data::EnemyModel> model) {
  Ref<SubForm> form = MakeNotice(INFO_DIALOG_MODE_OPEN_MONSTER_BOOK);
  form->object_ = model;
  return form;
}

Ref<SubForm> CreateUseNetItem(Ptr<data::ItemData> item) {
  Ref<SubForm> form = MakeNotice(INFO_DIALOG_MODE_USE_NET_ITEM);
  form->object_ = item;
  return form;
}

SubFormScreen WharfBuildEndScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitWharfBuildEnd,
                       .step = ProWharfBuildEnd,
                       .draw = DrawWharfBuildEnd};
}

}  // namespace marrowtide::form
