/*
 * Supplies the texts compiled into the library and can also load tables from a resource archive.
 * Two builders turn the literal lists into Language tables, one for Japanese and English pairs,
 * one for rows of uneven length. Each built-in table is made on the first call of its accessor and
 * kept until the program ends. LoadTranslateTable is the other way in: it leaves the job to an
 * installed method, or splits text files into rows and passes them to the setters of Language. In
 * the built-in tables a row is one text, with Japanese in cell 0 and English in cell 1.
 */
#include "library/io/jar_inflater.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/lang/language_state.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using namespace lang_detail;

namespace {

// One text in two languages. The members point to string literals, which live as long as the
// program, so the lists can be constant data and no entry owns anything. The lists fill the
// members by position: a swapped entry would still compile and reach the table with its languages
// exchanged. MakeTable passes both on without a null test, so an entry must fill both.
struct Pair {
  const char16_t* ja;
  const char16_t* en;
};

// The library's own screens and dialogs.
constexpr Pair kTranslate[] = {
    {u"通信を許可し電波を確認して再起動してください。\n通信OFFの場合は一部の機能がご利用頂けない場"
     u"合がございます。",
     u"Allow network access, check your signal and restart.\nSome features are unavailable "
     u"offline."},
    {u"メッセージ", u"Message"},
    {u"ﾒｯｾｰｼﾞ", u"Message"},
    {u"通信中", u"Connecting"},
    {u"了解", u"OK"},
    {u"売り切れ", u"Sold out"},
    {u"ﾌﾌﾌﾌ。\nどれにします", u"Heh heh.\nWhich one will it be?"},
    {u"通信に失敗しました", u"A communication error occurred."},
    {u"アイテムの購入", u"Buy Items"},
    {u"利用規約を読む(必読)", u"Read the Terms (required)"},
    {u"規約に同意してﾏｰｹｯﾄへ移動", u"Agree and go to the store"},
    {u"購入後ｹﾞｰﾑを再開するとｹﾞｯﾄ", u"Yours when you resume the game"},
    {u"買いに行く", u"Go Shopping"},
    {u"規約に同意して買いに行く", u"Agree and go shopping"},
    {u"報告", u"Report"},
    {u"アイテムが無事に\n届きました", u"Your items\nhave arrived."},
    {u"どちらに入店しますか", u"Which shop will you enter?"},
    {u"duvorad", u"duvorad"},
    {u"チケットショップ", u"Ticket Shop"},
    {u"おっと…<br>本部との<co=60,100,200>通信に失敗</co>してしまいました。",
     u"Oops...<br>We <co=60,100,200>couldn't reach</co> head office."},
    {u"電波や通信の状態を確認して<br>もう一回お店に来ると…",
     u"Check your connection<br>and come back to the shop..."},
    {u"本来のステキな商品が陳列されますよ。", u"and our lovely goods will be on display."},
    {u"というわけで…<br>またお待ちしています。", u"So...<br>we'll be waiting for you."},
    {u"ここは、世界的に見て超レアな<br>｢チケット｣を売るお店ですよ。",
     u"This shop sells<br>\"Tickets\", rare the world over."},
    {u"なかなかの金額だからよく考えて買っていってくださいね。",
     u"They cost a fair bit, so think it over before you buy."},
    {u"フフフ。", u"Heh heh."},
    {u"フフフ<br>いらっしゃい。", u"Heh heh<br>Welcome."},
    {u"あー、残念ながら<br>そちらは<co=60,100,200>売り切れ</"
     u"co>です。<br>他の商品もご覧下さいませ。",
     u"Ah, I'm afraid<br>that one is <co=60,100,200>sold out</co>.<br>Do look at our other goods."},
    {u"チケットが最大の<0>枚を超えてしまいます。",
     u"That would exceed the maximum of <0> tickets."},
    {u"おや、お目が高いですね。", u"My, you have a good eye."},
    {u"こちらは<co=60,100,200>現実のお金で購入する</co>ステキな商品です。",
     u"This lovely item is <co=60,100,200>bought with real money</co>."},
    {u"ちびっこは、<co=60,100,200>保護者の方</"
     u"co>に確認してから購入するようにして下さいね。フフフ。",
     u"Youngsters, please ask <co=60,100,200>a parent</co> before you buy. Heh heh."},
    {u"これからいつでもお店はありますからいつでも来て下さいね。",
     u"The shop is always here, so come by any time."},
    {u"フフフ<br>また来てくださいね。", u"Heh heh<br>Please come again."},
    {u"<0>さん", u"<0>"},
    {u"ﾌﾟﾚｲ <0>時間<1>分", u"Played <0>h <1>m"},
    {u"申請してみる", u"Send a request"},
    {u"全国に散らばるユーザーを<br>フレンドとして最大<0>人まで<br>登録できます。<br>"
     u"フレンドの合計ﾌﾟﾚｲ時間に<br>よって起動時にボーナスが<br>入ります。IDを聞いて友達<br>"
     u"に申請してみましょう。",
     u"You can register up to <0><br>players as friends.<br>Your friends' total play time<br>gives "
     u"you a bonus<br>at start-up. Ask a friend<br>for their ID<br>and send a request."},
    {u"ﾆｯｸﾈｰﾑ", u"Nickname"},
    {u"ﾆｯｸﾈｰﾑ ", u"nickname"},
    {u"ﾆｯｸﾈｰﾑを入力してください", u"Please enter a nickname"},
    {u"空白以外で入力してください", u"Please enter more than spaces"},
    {u"利用できない文字があります", u"Contains characters that can't be used"},
    {u"フレンドのID", u"Friend ID"},
    {u"フレンドのID ", u"friend ID"},
    {u"フレンドIDを入力してください", u"Please enter a friend ID"},
    {u"おめでとうございます!<br>新しい<co=60,100,200>フレンド</co>が登録されボーナスが入りました!",
     u"Congratulations!<br>A new <co=60,100,200>friend</co> was added and you got a bonus!"},
    {u"一緒にプレイしていれば今後もボーナスが入っていきますよ!",
     u"Keep playing together for more bonuses!"},
    {u"ちなみに<co=255,0,0>アプリは削除しないで</"
     u"co>下さいね。削除するとフレンドが全部消えて戻せなくなってしまいます。",
     u"By the way, <co=255,0,0>please don't delete the app</co>. Deleting it loses all your "
     u"friends for good."},
    {u"ゲームの前に", u"Before you play"},
    {u"あなたのﾆｯｸﾈｰﾑを入力してね", u"Enter your nickname"},
    {u"ここをタッチ", u"Touch here"},
    {u"※あとで変更できます※", u"*You can change it later*"},
    {u"OK", u"OK"},
    {u"新しいﾆｯｸﾈｰﾑを入力してね", u"Enter a new nickname"},
    {u"<0>  <1>時間 <2>分", u"<0>  <1>h <2>m"},
    {u"前回起動時", u"Last start"},
    {u"累計", u"Total"},
    {u"<0>時間<1>分", u"<0>h <1>m"},
    {u"から申請があります。", u"sent you a request."},
    {u"他<0>件", u"<0> more"},
    {u"フレンドを探す", u"Find Friends"},
    {u"ﾌﾚﾝﾄﾞ説明", u"About Friends"},
    {u"IDを教える", u"Share your ID"},
    {u"あなたのIDはこちら(ﾀｯﾁしてね)", u"Your ID (touch it)"},
    {u"検索はこちら", u"Search here"},
    {u"ここに入力", u"Enter here"},
    {u"検索", u"Search"},
    {u"確認", u"Check"},
    {u"承認まで時間がかかります", u"Approval may take a while"},
    {u"申請する", u"Send"},
    {u"やめる", u"Cancel"},
    {u"に申請しました。", u"A request went to"},
    {u"許可されるまでお待ちください", u"Please wait for approval"},
    {u"友達に知らせよう", u"Tell your friends"},
    {u"閉じる", u"Close"},
    {u"反映まで時間がかかります", u"Changes may take a while"},
    {u"承認する", u"Accept"},
    {u"拒否する", u"Decline"},
    {u"フレンドの承認", u"Friend Requests"},
    {u"フレンド増加", u"New Friends"},
    {u"<co=0070FF><0>さん</co><br>を承認しました。", u"<co=0070FF><0></co><br>added."},
    {u"ｹﾞｰﾑを進めるとﾎﾞｰﾅｽがあるかも", u"Play on for a possible bonus"},
    {u"※相手には通知されません※", u"*They won't be notified*"},
    {u"削除する", u"Delete"},
    {u"もどる", u"Back"},
    {u"<0>さん\nを削除しますか?", u"Delete\n<0>?"},
    {u"フレンドについて", u"About Friends"},
    {u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ(<0>分毎)", u"Friend Bonus (every <0> min)"},
    {u"ﾌﾚﾝﾄﾞから <co=254,233,1><0></co>時間<co=254,233,1><1></co>分 取得",
     u"<co=254,233,1><0></co>h <co=254,233,1><1></co>m from friends"},
    {u"(最大)", u"(max)"},
    {u"受け取る", u"Receive"},
    {u"また次回", u"Next time"},
    {u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽGET", u"Friend Bonus GET"},
    {u"<co=0070FF>チケット<0>枚</co><br>入手できました。",
     u"You got<br><co=0070FF><0> tickets</co>."},
    {u"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ", u"Friend Bonus"},
    {u"フレンドが<co=254,233,1><0>人</co>増えました!", u"<co=254,233,1><0></co> new friends!"},
    {u"<co=0,128,255><0></co>さんが<br>ﾌﾚﾝﾄﾞになりました!",
     u"<co=0,128,255><0></co><br>is now your friend!"},
    {u"通信できませんでした。|設定を確認し時間を|おいて挑戦して下さい。&ﾌﾚﾝﾄﾞは<friend_max>"
     u"人まで登録できます",
     u"Could not connect. |Check your settings and |try again later.&You can register up to "
     u"<friend_max> friends"},
    {u"サポート専用\nｼｮｯﾌﾟｺｰﾄﾞを入力して下さい", u"Support only\nPlease enter a shop code"},
    {u"ｼｮｯﾌﾟｺｰﾄﾞ", u"Shop Code"},
    {u"セーブデータを受信する", u"Receive Save Data"},
    {u"サポート専用\nお問合せｺｰﾄﾞを入力して下さい", u"Support only\nPlease enter an inquiry code"},
    {u"お問合せｺｰﾄﾞ", u"Inquiry Code"},
    {u"オススメアプリ情報", u"Recommended Apps"},
    {u"タイトル画面へ", u"To Title"},
    {u"お友達にこのアプリを紹介", u"Tell friends about this app"},
    {u"0Pは登録できません。", u"0P cannot be registered."},
    {u"<0>は登録できません。", u"<0> cannot be registered."},
    {u"ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います", u"Updating the app"},
    {u"システムの都合上 <0> は使えません", u"<0> cannot be used"},
    {u"<0>を入力して下さい", u"Please enter <0>"},
    {u"ｱﾌﾟﾘ起動中", u"Starting up"},
    {u"リソース読込失敗", u"Failed to load resources"},
    {u"スタート", u"Start"},
    {u"セーブスロット", u"Save Slots"},
    {u"中断データから再開", u"Resume from Autosave"},
    {u"セーブデータを読込", u"Load Save Data"},
    {u"中断データなし", u"No autosave yet"},
    {u"空きスロット", u"Empty Slot"},
    {u"<0>年", u"Yr <0>"},
    {u"<0>月 <1>週", u"Mn <0> Wk <1>"},
    {u"システムの都合上 / | < > \\ は使えません", u"/ | < > \\ cannot be used"},
    {u"データを選択してください", u"Choose a save"},
    {u"セーブデータがありません", u"No save data"},
    {u"このゲームについて", u"About This Game"},
    {u"最高クリアポイント", u"Best Clear Points"},
    {u"記録がありません", u"No records"},
    {u"該当　無し", u"None"},
    {u"<0>最新号<br>が発行されました", u"The latest issue of <0><br>is out"},
    {u"はい", u"Yes"},
    {u"いいえ", u"No"},
    {u"キャンセル", u"Cancel"},
    {u"ｼｽﾃﾑ", u"System"},
    {u"セーブ", u"Save"},
    {u"設定変更", u"Settings"},
    {u"遊び方", u"How to Play"},
    {u"ハイスコア", u"High Score"},
    {u"ｹﾞｰﾑ終了", u"Quit Game"},
    {u"続きから", u"Continue"},
    {u"最初から", u"New Game"},
    {u"建築", u"Build"},
    {u"情報", u"Info"},
    {u"ｱｲﾃﾑ", u"Items"},
    {u"ﾀｲﾄﾙへ", u"To Title"},
    {u"小計 <0>P", u"Subtotal <0>P"},
    {u"合計 <0>P !!", u"Total <0>P !!"},
    {u"<0>個", u"<0>"},
    {u"<0>種", u"<0> kinds"},
    {u"<0>人", u"<0>"},
    {u"<0>P", u"<0>P"},
    {u"<0>P !!", u"<0>P !!"},
    {u"ゲームセーブ中", u"Saving..."},
    {u"会話ウィンドウ", u"Dialogue Window"},
    {u"イベント", u"Events"},
    {u"設定", u"Settings"},
    {u"画面", u"Screen"},
    {u"ｽﾋﾟｰﾄﾞ", u"Speed"},
    {u"BGM", u"Music"},
    {u"効果音", u"Sounds"},
    {u"画面回転", u"Rotate"},
    {u"描画優先", u"Quality"},
    {u"速度優先", u"Speed"},
    {u"高速", u"Fast"},
    {u"普通", u"Normal"},
    {u"自動", u"Auto"},
    {u"固定", u"Fixed"},
    {u"速度優先にすると一部の演出や", u"Speed leaves out some effects"},
    {u"表示が削除されます", u"and displays"},
    {u"ゲームの動作速度を変更します", u"Changes the game's speed"},
    {u"ｹﾞｰﾑをｸﾘｱすると変更できます", u"Available after clearing the game"},
    {u"本体の向きに合わせて", u"Sets whether the screen"},
    {u"画面を回転するか設定します", u"turns with the device"},
    {u"ゲーム中のボリュームを", u"Sets the in-game volume"},
    {u"設定します", u""},
    {u"クリアポイント", u"Clear Points"},
    {u"ｸﾘｱﾎﾟｲﾝﾄの計算", u"Clear Point Tally"},
    {u"= + <0>P", u"= + <0>P"},
    {u"次へ", u"Next"},
    {u"維持/月", u"Upkeep/mo"},
    {u"基本", u"Base"},
    {u"ﾎﾞｰﾅｽ", u"Bonus"},
    {u"合計", u"Total"},
    {u"ボーナス", u"Bonus"},
    {u"男性", u"Male"},
    {u"女性", u"Female"},
    {u"<0>月", u"Mn <0>"},
    {u"維持費", u"Upkeep"},
    {u"<0>/月", u"<0>/mo"},
    {u"未設定", u"Not set"},
    {u"価格", u"Price"},
    {u"在庫", u"Stock"},
    {u"所有数", u"Owned"},
    {u"実行中", u"Running"},
    {u"<0>個 完了", u"<0> done"},
    {u"<0>　<1>月号", u"<0>  Mn <1> issue"},
    {u"アイテム一覧", u"Item List"},
    {u"所有", u"Owned"},
    {u"アイテムの一覧", u"List of Items"},
    {u"使用回数", u"Uses"},
    {u"<0> 回", u"<0> times"},
    {u"『<0>』", u"\"<0>\""},
    {u"概要", u"Summary"},
    {u"期間", u"Period"},
    {u"費用", u"Cost"},
    {u"名前", u"Name"},
    {u"順位", u"Rank"},
    {u"施設の一覧", u"List of Facilities"},
    {u"全て", u"All"},
    {u"全ての施設", u"All Facilities"},
    {u"一覧", u"List"},
    {u"ゲームセーブ完了", u"Game saved"},
    {u"画面をスクロールしながら建てる場所を選びます。建物をタッチしながら動かせば細かい調整もできま"
     u"す。",
     u"Scroll the screen to choose where to build. Touch and drag the building to fine-tune it."},
    {u"既に設定されています", u"Already set"},
    {u"お金が足りません", u"Not enough money"},
    {u"臨時収入 <co=000080><0></co>を入手しました", u"Extra income: got <co=000080><0></co>"},
    {u"人の追跡を開始します。<br>このあと、もう一回人をタッチすると詳しい情報も見れます。",
     u"Now following this person.<br>Touch them again for details."},
    {u"<0>を建築中です", u"Building <0>"},
    {u"『<0>』を撤去", u"Remove \"<0>\""},
    {u"どこまで撤去しますか？", u"Remove up to where?"},
    {u"どこから<0>を敷きますか？", u"Lay <0> from where?"},
    {u"どこまで敷きますか？", u"Lay up to where?"},
    {u"春", u"Spr"},
    {u"夏", u"Sum"},
    {u"秋", u"Aut"},
    {u"冬", u"Wnt"},
    {u"『<co=008000><0></co>』が完了", u"\"<co=008000><0></co>\" done"},
    {u"維持費が<0> ひかれました", u"<0> paid in upkeep"},
    {u"セルカニュース", u"Selka News"},
    {u"セルカパークに飛びます", u"Going to Selka Park"},
    {u"アプリ紹介ページに飛びます", u"Going to the app page"},
    {u"ゲームを終了して", u"Quit the game and"},
    {u"セルカパークへ接続します", u"connect to Selka Park"},
    {u"アプリ紹介ページへ接続します", u"open the app page"},
    {u"サイトへ行く", u"Visit Site"},
    {u"ゲームを終了します", u"Quitting the game"},
    {u"最新ゲームの情報は", u"News of our latest games"},
    {u"セルカパークでGET", u"at Selka Park"},
    {u"通貨単位", u"Currency"},
    {u"円", u"\\"},
    {u"ドル", u"$"},
    {u"お金の表記を変更できます", u"Changes how money is shown"},
    {u"\\100 = $1というレートです", u"Note that ¥100 = $1."},
    {u"セルカパークはこちら", u"Enter Selka Park"},
    {u"名前を入力して下さい", u"Please enter a name"},
    {u"全角<0>文字以内にして下さい", u"Use <0> characters or fewer"},
    {u"<0>年<1>月<2>週", u"Yr <0> Mn <1> Wk <2>"},
    {u"ロードに失敗しました", u"Load failed"},
    {u"読み込みに失敗しました。", u"Loading failed."},
    {u"通信を許可し電波状態を確認して下さい。", u"Allow network access and check your signal."},
    {u"通信を許可し電波状況<br>を確認して下さい", u"Allow network access<br>and check your signal"},
    {u"認証に失敗しました。", u"Authentication failed."},
    {u"サーバーエラーが発生しました。", u"A server error occurred."},
    {u"データエラーが発生しました。<br>アプリを再インストールしてください。",
     u"A data error occurred.<br>Please reinstall the app."},
    {u"起動失敗 アプリを再起動して下さい", u"Start-up failed. Please restart the app"},
    {u"ゲーム開始に失敗しました", u"Could not start the game"},
    {u"中断ﾃﾞｰﾀ<0>", u"Autosave <0>"},
    {u"ｾｰﾌﾞﾃﾞｰﾀ<0>", u"Save Data <0>"},
    {u"全てのﾃﾞｰﾀを送信", u"Send All Data"},
    {u"エラー内容を表示する", u"Show Error Details"},
    {u"全てのデータを送信します", u"Sending all data"},
    {u"中断データ<0> を送信します", u"Sending autosave <0>"},
    {u"セーブデータ<0> を送信します", u"Sending save data <0>"},
    {u"送信を完了しました。<br>ご協力ありがとうございます。<br>"
     u"今後もセルカパークを宜しくお願い致します。",
     u"Sending complete.<br>Thank you for your help.<br>We hope you keep enjoying Selka Park."},
    {u"エラーが発生しました<br>リトライしますか？", u"An error occurred<br>Try again?"},
    {u"セーブデータの送信", u"Send Save Data"},
    {u"送る内容を選んでください", u"Choose what to send"},
    {u"データの送信中", u"Sending data"},
    {u"電源キーを押さないでください。", u""},
    {u"ｴﾗｰ", u"Error"},
    {u"エラーが発生しました。", u"An error occurred."},
    {u"決定", u"OK"},
    {u"アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。",
     u"Turn on all app permissions in the app's settings and restart."},
    {u"しばらくお待ちください", u"Please wait a moment"},
    {u"権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。",
     u"Allow the storage permission and restart.<br>*It is needed to save the game."},
    {u"起動できません。", u"Cannot start."},
    {u"内容を短くして下さい", u"Please make it shorter"},
    {u"Tapjoyの機能をご利用する際には\n追跡型広告制限を解除し、アプリを再起動してください。\n設定ア"
     u"プリ > プライバシー > 広告 > 追跡型広告制限",
     u"To use Tapjoy, turn off\nLimit Ad Tracking and restart the app.\nSettings > Privacy > "
     u"Advertising > Limit Ad Tracking"},
    {u"広告読み込み中", u"Loading ad"},
    {u"この後、動画広告が表示されるよ", u"A video ad will play next"},
    {u"この後、オファーウォールが表示されるよ", u"An offer wall will show next"},
    {u"カレンシーセールが\n始まりました！", u"A currency sale\nhas begun!"},
    {u"データ受信", u"Receive Data"},
    {u"ｺｰﾄﾞ入力", u"Enter Code"},
    {u"最終更新[<0>]<br>セルカアカウントに紐づいたデータが見つかりました。<br>"
     u"このデータで復元しますか?",
     u"Last updated [<0>]<br>Data linked to your Selka account was found.<br>Restore from this "
     u"data?"},
    {u"セルカランドの<br>フレンドから探す", u"Search your<br>SelkaLand friends"},
    {u"<btn=10>ボタンを押すとカーソルモードになります。<br><btn=16,1>/"
     u"<btn=29,0>でカーソルを移動して<br><btn=3>/"
     u"<btn=0>ボタンでタッチしたのと同じ動きをするよ<br>もう一度、<btn=10>"
     u"ボタンを押すと元に戻ります。",
     u"Press <btn=10> for cursor mode.<br>Move the cursor with <btn=16,1>/<btn=29,0>,<br>and "
     u"<btn=3>/<btn=0> acts as a touch.<br>Press <btn=10> again to go back."},
    {u"ゲームを再起動して下さい。", u"Please restart the game."},
    {u"システム準備中", u"Preparing the system"},
    {u"セーブデータが破損しています。<br>復旧を試みますか？",
     u"The save data is damaged.<br>Try to recover it?"},
    {u"復旧に失敗しました。", u"Recovery failed."},
    {u"破損したセーブデータを削除して<br>ゲームを開始しますか？",
     u"Delete the damaged save data<br>and start the game?"},
    {u"ゲームを終了してください。", u"Please quit the game."},
    {u"<btn=10>ボタンを押すとカーソルモードになります。<br><btn=16,1>/"
     u"<btn=29,0>でカーソルを移動して<br><btn=3>/"
     u"<btn=0>ボタンで選択できるよ。<br>もう一度、<btn=10>ボタンを押すと元に戻ります。",
     u"Press <btn=10> for cursor mode.<br>Move the cursor with <btn=16,1>/<btn=29,0>,<br>and "
     u"select with <btn=3>/<btn=0>.<br>Press <btn=10> again to go back."},
    {u"全てのﾃﾞｰﾀを送信", u"Send All Data"},
    {u"お問合せコードを入力", u"Enter Inquiry Code"},
};

// Soft-key labels: a few characters each.
constexpr Pair kSoftLabels[] = {
    {u"決定", u"Confirm"},     {u"終了", u"Quit"},     {u"戻る", u"Back"},
    {u"はい", u"Yes"},         {u"いいえ", u"No"},     {u"確認", u"Check"},
    {u"セーブ", u"Save"},      {u"メニュー", u"Menu"}, {u"MAP", u"Map"},
    {u"通常", u"Normal"},      {u"出発", u"Depart"},   {u"全て", u"All"},
    {u"HELP", u"Help"},        {u"自分", u"Me"},       {u"上位", u"Top"},
    {u"ｻｲﾄ", u"Site"},         {u"価格", u"Price"},    {u"人気", u"Popular"},
    {u"開始", u"Start"},       {u"編集", u"Edit"},     {u"相性", u"Match"},
    {u"回転", u"Rotate"},      {u"称号", u"Titles"},   {u"次へ", u"Next"},
    {u"報告書", u"Report"},    {u"輸出", u"Export"},   {u"自動", u"Auto"},
    {u"ヒント", u"Hint"},      {u"順番", u"Order"},    {u"捕捉", u"Catch"},
    {u"初期化", u"Reset"},     {u"退却", u"Retreat"},  {u"高速", u"Fast"},
    {u"標準", u"Normal"},      {u"解除", u"Release"},  {u"販売", u"Sell"},
    {u"改名", u"Rename"},      {u"詳細", u"Details"},  {u"辞典", u"Guide"},
    {u"反転", u"Flip"},        {u"中止", u"Stop"},     {u"階層", u"Floor"},
    {u"説明", u"About"},       {u"お任せ", u"Auto"},   {u"切替", u"Switch"},
    {u"外す", u"Remove"},      {u"省略", u"Skip"},     {u"地図", u"Map"},
    {u"ｽﾃｰﾀｽ", u"Status"},     {u"部隊", u"Squad"},    {u"棄権", u"Forfeit"},
    {u"作戦", u"Tactics"},     {u"ｿｰﾄ", u"Sort"},      {u"診断", u"Check"},
    {u"ｾｰﾌﾞ", u"Save"},        {u"ﾒﾆｭｰ", u"Menu"},     {u"補足", u"Notes"},
    {u"設定", u"Settings"},    {u"下へ", u"Down"},     {u"上へ", u"Up"},
    {u"清算", u"Settle"},      {u"合成", u"Combine"},  {u"仲間", u"Crew"},
    {u"追跡", u"Follow"},      {u"最大", u"Max"},      {u"褒美", u"Reward"},
    {u"船へ", u"To Ship"},     {u"牢屋", u"Brig"},     {u"ｼﾞｮﾌﾞ", u"Job"},
    {u"ﾊﾟｽﾜｰﾄﾞ", u"Password"}, {u"GET!!", u"GET !!"},  {u"ｵｽｽﾒ", u"Picks"},
    {u"閉じる", u"Close up"},  {u"行動", u"Act"},      {u"倉庫", u"Storage"},
    {u"効果", u"Effect"},      {u"同意", u"Agree"},    {u"規約", u"Terms"},
    {u"ｼｬｯﾌﾙ", u"Shuffle"},    {u"停止", u"Stop"},     {u"履歴", u"History"},
    {u"投入", u"Add"},         {u"完成", u"Finish"},   {u"解雇", u"Dismiss"},
    {u"ｽｷﾙ", u"Skills"},       {u"行商", u"Peddler"},  {u"撤去", u"Remove"},
    {u"購入", u"Buy"},         {u"売却", u"Sell"},     {u"LVUP", u"LVUP"},
    {u"ｽﾞｰﾑ", u"Zoom"},        {u"情報", u"Info"},     {u"復元", u"Restore"},
};

// Copies a constant list into a table in the same order, so pair i becomes row i. Nothing is
// sorted or merged: a text listed twice gives two rows, and the table's length is exactly n. The
// pointer doesn't carry the length of the list, so the caller must pass the true count; a larger
// one would read past the end.
Language::Table MakeTable(const Pair* pairs, size_t n) {
  Language::Table table(static_cast<int32_t>(n));
  for (size_t i = 0; i < n; ++i) {
    // The loop counts in size_t like n, while the arrays are indexed with int32_t, hence the
    // casts; the lists are far too short for them to change a value. Marks such as <0> and <br>
    // pass through as ordinary characters, and nothing is filled in at this stage.
    table[static_cast<int32_t>(i)] =
        Language::Row::Of({String::FromUtf16(pairs[i].ja), String::FromUtf16(pairs[i].en)});
  }
  return table;
}

// Texts in up to six languages: Japanese, English, simplified and traditional Chinese, Korean,
// Thai. A short row or an empty text falls back to English.
Language::Table MakeMultiLangTable() {
  // A cell's position alone tells its language, and the inner lists differ in length. The first
  // row has five cells and ends at Korean, the row for ﾊｲｽｺｱ has six and reaches Thai, the one for
  // データ受信 has two. A row may be cut short at its end only: leaving out a cell in the middle would
  // shift the later ones into the wrong language.
  const std::vector<std::vector<const char16_t*>> rows = {
      {u"広告まで <0>秒", u"Ad in <0> sec.", u"广告播放前 <0>秒", u"廣告播放前 <0>秒",
       u"광고까지 <0>초"},
      {u"アプリ情報>権限から権限を許可して頂く必要があります。",
       u"Permission is needed by going to App info> Permissions.",
       u"需要从应用信息>权限管理中开启权限。", u"需要從應用程式咨詢>權限管理中開啟權限。",
       u"앱 정보>권한 에서 권한을 허가해 주십시오."},
      {u"有償", u"Paid", u"付費", u"收费", u"유료"},
      {u"無償", u"Free", u"免費", u"免费", u"무료"},
      {u"スクリーンショットを端末へ保存する為に次の画面でストレージ権限を許可してください。",
       u"In order to save the screenshot to your device, please allow storage permission on the "
       u"next screen.",
       u"In order to save the screenshot to your device, please allow storage permission on the "
       u"next screen.",
       u"In order to save the screenshot to your device, please allow storage permission on the "
       u"next screen.",
       u"In order to save the screenshot to your device, please allow storage permission on the "
       u"next screen."},
      {u"Tapjoyの機能をご利用する際には\n追跡型広告制限を解除し、アプリを再起動してください。\n設定"
       u"アプリ > プライバシー > 広告 > 追跡型広告制限",
       u"How to use TapJoy\n- Terminate \"Limit Ad Tracking\" and restart the game.\n* Setting app "
       u"> Privacy > Advertising > Limit Ad Tracking"},
      {u"広告読み込み中", u"Loading Advert"},
      {u"この後、動画広告が表示されるよ", u"After this, ads video will be played."},
      {u"この後、オファーウォールが表示されるよ", u"After this, an offerwall is shown up."},
      {u"カレンシーセールが\n始まりました！", u"We're having\na currency sale."},
      {u"データ受信", u"Recieve Data"},
      {u"ｺｰﾄﾞ入力", u"Enter Code"},
      {u"最終更新[<0>]<br>セルカアカウントに紐づいたデータが見つかりました。<br>"
       u"このデータで復元しますか?",
       u"Last updated <0><br> We've found data associated with your Selka's account. <br> Do you "
       u"want to restore with this data?"},
      {u"セルカランドの<br>フレンドから探す", u"Find from<br>SelkaLand's friend."},
      {u"ﾊｲｽｺｱ", u"High Score", u"纪录", u"最高得分", u"최고 점수", u"คะแนนสูงสุด"},
      {u"ロードに失敗しました<br>１つ前のデータへ戻しますか？",
       u"Load failed. Return to previous data?"},
  };
  Language::Table table(static_cast<int32_t>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    // Each row gets the length of its own list and isn't padded to six cells. For データ受信 that is 2,
    // with valid indexes 0 and 1, so code that picks a cell by language must compare its index
    // with the row's length first. The row is created inside the loop so that no two table entries
    // share one.
    Language::Row row(static_cast<int32_t>(rows[i].size()));
    for (size_t j = 0; j < rows[i].size(); ++j)
      row[static_cast<int32_t>(j)] = String::FromUtf16(rows[i][j]);
    table[static_cast<int32_t>(i)] = row;
  }
  return table;
}

// Turns the lines of a text file into a table: line i becomes row i, and tabs separate the cells.
// The line はい, tab, Yes gives two cells and a line with two tabs gives three, so rows can differ
// in length here too. No line is skipped, which keeps row numbers equal to the indexes in the
// array. The array must not be null, as its length is read at once; one of length zero gives an
// empty table.
Language::Table SplitRows(const Array<String>& lines, bool escapes) {
  Language::Table table(lines.Length());
  for (int32_t i = 0; i < lines.Length(); ++i) {
    // The file was cut into lines at line feeds, so a text can't contain a real one and writes a
    // backslash and an n instead. With escapes set, those two characters become one line feed: A,
    // backslash, n, B, tab, C shrinks from six characters to five and splits into two cells, the
    // first running over two lines. Without it both characters stay in the text. The replacement
    // brings in no tab, so it can't change the number of cells.
    const U16 line = escapes ? ReplaceAll(V(lines[i]), u"\\n", u"\n") : U16(V(lines[i]));
    const std::vector<U16> f = SplitAt(line, u'\t');
    Language::Row row(static_cast<int32_t>(f.size()));
    for (size_t j = 0; j < f.size(); ++j) row[static_cast<int32_t>(j)] = Str(f[j]);
    table[i] = row;
  }
  return table;
}

}  // namespace

namespace lang_detail {

// The static is initialised once, on the first call, even if several threads arrive together.
// Building on demand also means that other globals may ask for the table during start-up without
// depending on the order of initialisation. The reference isn't const: a change made through it is
// seen by all later callers, and the list isn't read again to restore the old rows.
Language::Table& BUILTIN_TRANSLATE_TABLE() {
  // std::size works here because kTranslate is still an array; inside MakeTable it is a bare
  // pointer.
  static Language::Table table = MakeTable(kTranslate, std::size(kTranslate));
  return table;
}

// This table must stay apart from the translation table, because the same Japanese can have
// another English text on a key: 決定 is OK there and Confirm here, 閉じる is Close there and Close up
// here. Each accessor has a static of its own, so assigning a new table through this reference
// leaves the other one as it was.
Language::Table& BUILTIN_SOFTLABEL_TABLE() {
  static Language::Table table = MakeTable(kSoftLabels, std::size(kSoftLabels));
  return table;
}

// Const in both the static and the return type, unlike the two accessors above, so callers can't
// assign another table through the reference. The first caller bears the cost of building the
// rows; later ones just get the reference.
const Language::Table& BUILTIN_MULTI_LANG_TABLE() {
  static const Language::Table table = MakeMultiLangTable();
  return table;
}

// A table of length zero, not a null one: a loop over its rows simply makes no pass. It is static
// because the function returns a reference, which would dangle if the table were a local.
const Language::Table& BUILTIN_CONSOLE_TABLE() {
  static const Language::Table table(0);
  return table;
}

}  // namespace lang_detail

// Replaces tables of Language with texts from outside the compiled lists. An installed method
// takes over the whole job; otherwise each text file found in the archive sets its own table. The
// files are independent: an archive with just text.txt sets the text table and doesn't touch the
// soft labels. The caller gets no result, so it can't tell from the call which of these happened.
// Without a method, calling again reads the archive again.
void Language::LoadTranslateTable() {
  if (S().translateTableMethod) {
    S().translateTableMethod();
    // Without this return the archive would be read as well, and its files could overwrite what
    // the method had just set.
    return;
  }
  // A missing archive is an ordinary case, so it is tested before reading and leaves the tables
  // unchanged, without a log line.
  if (!io::Storage::Exists(io::Storage::MEDIA_RESOURCE, u"xls.dat")) return;
  // Declared outside the try block so that the Close behind it can reach it. It stays null if
  // reading or opening the archive throws, which is why that Close is guarded by a test.
  Ref<JarInflater> jar;
  try {
    jar = New<JarInflater>(io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, u"xls.dat"));
    if (jar->Exist(u"softkey.txt")) {
      const Array<String> lines = StringUtil::LoadStringArray(jar, u"softkey.txt");
      // Exist has already passed over an archive without this entry; this test covers
      // LoadStringArray returning null, as it does when the archive gives no stream. SplitRows
      // can't take null. With escapes false, a backslash and n in a label stay two characters.
      if (!lines.IsNull()) SetSoftLabelTable(SplitRows(lines, false));
    }
    if (jar->Exist(u"text.txt")) {
      const Array<String> lines = StringUtil::LoadStringArray(jar, u"text.txt");
      // Here escapes is true, so one text can span several lines. The soft labels were handled
      // before this, and nothing undoes them if this file then fails: the new labels stay beside
      // the old texts.
      if (!lines.IsNull()) SetTextTable(SplitRows(lines, true));
    }
  } catch (const Exception& e) {
    // An Exception ends the loading but doesn't reach the caller. Both files share one try block,
    // so a failure in softkey.txt also means that text.txt isn't tried.
    Print(Log::Info(&e));
  }
  // Reached after success and after a caught Exception alike. LoadStringArray closes the stream of
  // each entry itself, so just the archive is left to close.
  if (jar) jar->Close();
}

}  // namespace selka::tessel::util
