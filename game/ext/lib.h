#pragma once

// The game's helper library: one class of static routines that every part of the game calls.
//
// It holds the comparison and operator codes that the event scripts evaluate, the random
// generator behind drops, damage spread and shuffles, percentages and curves, the array
// layouts inside the slot saves and the net-battle records, the gauges, fills and sprite-digit
// numbers of the screens, the service links and the page-view counter. Routines that return a
// small int array return one shared array per routine, overwritten by the next call, so that
// per-frame drawing allocates nothing; a caller that keeps the values copies them.

#include <cmath>
#include <cstdint>
#include <functional>

#include "game/ext/lib_host.h"
#include "library/core/core.h"
#include "library/core/java/util/vector.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace java::util {
class JRandom;
class JCalendar;
}  // namespace java::util

namespace selka::tessel::ui {
class Graphics;
class ResourceManager;
class Font;
class TextFormat;
}  // namespace selka::tessel::ui

namespace selka::tessel::form {
class FormBase;
}  // namespace selka::tessel::form

namespace selka::tessel::util {
class SecureString;
}  // namespace selka::tessel::util

namespace marrowtide::ext::util {

class ExInt;
class ExLong;

class Lib {
 public:
  using Graphics = selka::tessel::ui::Graphics;
  using ResourceManager = selka::tessel::ui::ResourceManager;
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;

  static constexpr int32_t ERR_NUM = -1;
  static constexpr int32_t NO = 1;
  static constexpr int32_t YES = 0;

  // Comparison codes of Comp: the event scripts and the walkers' visit choices use them.
  static constexpr int32_t COMPARA_OVER_UP = 0;    // num1 < num2
  static constexpr int32_t COMPARA_OVER = 1;       // num1 <= num2
  static constexpr int32_t COMPARA_UNDER = 2;      // num1 >= num2
  static constexpr int32_t COMPARA_LESS = 3;       // num1 > num2
  static constexpr int32_t COMPARA_EQUAL = 4;      // num1 == num2
  static constexpr int32_t COMPARA_NOT_EQUAL = 5;  // num1 != num2

  // Operator codes of Col.
  static constexpr int32_t COL_RND = 0;
  static constexpr int32_t COL_ADD = 1;
  static constexpr int32_t COL_SUB = 2;
  static constexpr int32_t COL_MUL = 3;
  static constexpr int32_t COL_DIV = 4;
  static constexpr int32_t COL_MOD = 5;

  // The four map directions; y grows downwards.
  static constexpr int32_t DIR_UP = 0;
  static constexpr int32_t DIR_RIGHT = 1;
  static constexpr int32_t DIR_DOWN = 2;
  static constexpr int32_t DIR_LEFT = 3;

  // The step {dx, dy} of each direction, and its name.
  static const Array<Array<int32_t>>& DIR_LIST();
  static const Array<String>& DIR_STR();
  // sin(d°) × 10000 for d = 0 … 90, to the nearest integer.
  static const Array<int32_t>& sin_angle();
  // The game draws its chances from two generators, each seeded from the clock at first use.
  // This one is behind every random routine of this class (Random, GetRand, GetRandTable,
  // GetRatioValue and the script code COL_RND), and so behind nearly every roll of the game:
  // drops, damage spread, generated crews, names and enemy levels, prizes, visitors, shuffles.
  // AppData::random() is the other: only AppData::Random and AppData::RandomChoice draw from it
  // (the critical hit of a battle, weighted choices), and AppData::Randomize seeds it.
  static java::util::JRandom& random();

  Lib() = default;

  // --- Set-up and diagnostics -----------------------------------------------------------------

  // The global game object, which the drawing routines read the common sprite set and the
  // quality setting from; null until the game object has started, and once it is gone (the link
  // is weak, so a game object made anew replaces it at its own start).
  static Ptr<LibHost> apdat();
  static void Setup(Ptr<LibHost> apdat);

  // The game's debug lines reach the platform's debug log only while Config::DEBUG is set.
  static void Log(const String& str);
  static void Log(Ptr<Object> obj);
  static void Log(int64_t val);
  static void Log(int32_t val) { Log(int64_t{val}); }
  static void Log() { Log(String(u"")); }

  // A message box titled "ｴﾗｰ".
  static void ShowDialog(const String& str);
  // Asks for a collection and pauses the calling thread for 100 ms.
  static void Gc();
  // Profiling markers; they do nothing.
  static void BeginSample(const String& tag);
  static void EndSample();
  // Image-life hooks; the library's own image expiry releases textures, so they do nothing and
  // their list stays empty.
  static Ptr<java::util::Vector<Object>> lifeImg_();
  static void AddLifeImage(Ptr<ResourceManager> res);
  static void AllUnuseImage();
  static void LifeImgSubLife();
  // Every application counts as installed.
  static bool IsInstalledApplication(const String& appID);

  // --- Texts ------------------------------------------------------------------------------------

  // `text` in the player's language.
  static String LT(const String& text);
  // Translates `text`, then fills "<0>", "<1>", ... with the tab-separated, translated parts of
  // `arg`.
  static String LT(const String& text, const String& arg);
  // Translates `text`, then fills "<0>" with `arg`.
  static String LT(const String& text, int64_t arg);
  // The shared text format: each call re-initialises the same object.
  static Ptr<selka::tessel::ui::TextFormat> LFs(const String& format);
  // "NO" for true (the code NO), "YES" for false.
  static String GetYesNoStr(bool flag);
  // `value` with its placeholders filled from the tab-separated `args` and every mark-up tag
  // removed.
  static String GetEraseTagStr(const String& value, const String& args);
  static int32_t TagStringWidth(Ptr<Graphics> g, const String& value, const String& args);
  // Draws a text with "<co=RRGGBB>" colour tags one character at a time; returns color. Anchor 4
  // right-aligns and 2 centres (whole values, not bits).
  static int32_t DrawTagString(Ptr<Graphics> g, const String& s, int32_t x, int32_t y,
                               int32_t color, int32_t anchor);
  static void SetFontSize(Ptr<Graphics> g, Ptr<selka::tessel::ui::Font> f, int32_t size);
  // The top-left corner of an objW × objH box anchored at (x, y); a shared array.
  static Array<int32_t> GetAnchorPos(int32_t x, int32_t y, int32_t objW, int32_t objH,
                                     int32_t anchor);
  // A text on a filled background; returns the shared corner array.
  static Array<int32_t> FillString(Ptr<Graphics> g, const String& s, int32_t fontColor,
                                   int32_t backColor, int32_t x, int32_t y, int32_t anchor);
  static void DrawString2(Ptr<Graphics> g, const String& text, int32_t x, int32_t y, int32_t anchor,
                          int32_t lineSpace);

  // --- Time -------------------------------------------------------------------------------------

  // A duration in seconds as {hours, minutes, seconds}; negative counts as 0. A shared array.
  static Array<int32_t> GetTimeSplit(int64_t time);
  // A duration as 1時間02分05秒 in Japanese and 1:02:05 elsewhere.
  static String GetTimeStr(int64_t time);
  // A moment in seconds since 1970 in the game's time zone, as 年月日時分秒.
  static String GetRealTimeStr(int64_t time);

  // --- Arithmetic and chance
  // ----------------------------------------------------------------------

  static bool Comp(int64_t num1, int32_t sign, int64_t num2);
  static int32_t Col(int32_t code, int32_t base, int32_t operand);

  // 0 … |range| − 1; range 0 gives 0 without drawing.
  static int32_t Random(int32_t range);
  // NextInt mod range: range 0 gives the drawn number itself.
  static int32_t GetRand(int32_t range);
  // Uniform over both bounds included, whichever is larger.
  static int32_t GetRand(int32_t range1, int32_t range2);
  static Array<int32_t> GetRandTable(int32_t max) { return GetRandTable(0, max); }
  // A shuffled table of 0 … |max − min| − 1; {min} when the two are equal.
  static Array<int32_t> GetRandTable(int32_t min, int32_t max);
  // value × a percentage drawn from the range; never rounds a non-zero value to 0.
  static int32_t GetRatioValue(int32_t value, int32_t minRatio, int32_t maxRatio);

  // now as a percentage of max, 0 … 100; 0 when either is below 1.
  static int32_t GetRatio(int64_t now, int64_t max);
  static int32_t GetRatio(int32_t now, int32_t max) { return GetRatio(int64_t{now}, int64_t{max}); }
  static int32_t GetRatio(double now, double max);
  static int32_t GetRatio(int64_t now, int64_t max, int64_t range);
  static int32_t GetRatio(int32_t now, int32_t max, int32_t range) {
    return GetRatio(int64_t{now}, int64_t{max}, int64_t{range});
  }
  static int32_t GetRatio(double now, double max, int64_t range);
  static int32_t GetPageMax(int32_t size, int32_t onePageMax);
  static int32_t GetNumWidth(int64_t num);
  static int32_t Pow(int32_t loop, int32_t value);

  // The quadratic Bezier value at t of 4096 (fixed point, 4096 = 1).
  static int32_t Bezier(int32_t x1, int32_t x2, int32_t x3, int32_t t);
  // Eases from start to end over the first half of length and back over the second.
  static int32_t Easing2(int32_t start, int32_t end, int32_t length, int32_t frame, int32_t edging);
  static float Sin(int32_t angle);
  static float Cos(int32_t angle) { return Sin(angle + 90); }

  static bool BitCheck(int64_t value, int64_t bit) { return (value & bit) != 0; }
  static int32_t BitON(int32_t value, int32_t bit) { return value | bit; }
  static int32_t BitOFF(int32_t value, int32_t bit) { return value & ~bit; }

  // Squared distances: callers compare them with squared radii.
  static int64_t Length(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
  static int64_t Length(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return Length(int64_t{x1}, int64_t{y1}, int64_t{x2}, int64_t{y2});
  }
  static float Length(float x1, float y1, float x2, float y2);

  static Array<int32_t> ArrayCopy(const Array<int32_t>& list) { return list.Clone(); }
  // `ary` must not be null.
  static Array<int32_t> GetCopyIntArray(const Array<int32_t>& ary);
  static void ArrayChange(const Array<int32_t>& list, int32_t index1, int32_t index2);

  // The standard guards before indexing master data and lists; they never raise.
  template <typename T>
  static bool CheckLength(const Array<T>& ary, int32_t index) {
    return !ary.IsNull() && index >= 0 && index < ary.Length();
  }
  template <typename T>
  static bool CheckLength(Ptr<java::util::Vector<T>> ary, int32_t index) {
    return ary && index >= 0 && index < ary->Size();
  }
  template <typename T>
  static bool CheckLength(const Array<Array<T>>& ary, int32_t ix, int32_t iy) {
    return CheckLength(ary, iy) && CheckLength(ary[iy], ix);
  }

  // The direction whose step is (x, y), or −1.
  static int8_t GetDir(int32_t x, int32_t y);
  static String GetDIRString(int32_t dir) { return DIR_STR()[dir]; }

  // Sorts the first size keys ascending and moves the rows of obj with them. Not stable.
  static void QuickSort(const Array<int64_t>& buf, int32_t size, const Array<Array<int32_t>>& obj);
  static void PushQuickSortBuffer(int32_t first, int32_t last);
  // The range on top of the stack, or null; the next push overwrites it.
  static Array<int32_t> PopQuickSortBuffer();

  template <typename T>
  using SortJudge = std::function<double(typename java::util::Vector<T>::Read obj)>;

  // Sorts `list` in place by the key that `judge` gives each element, descending when `upsort`
  // is true and ascending otherwise, and returns it. Not stable; a NaN key never moves.
  template <typename T>
  static Ptr<java::util::Vector<T>> Sort(bool upsort, Ptr<java::util::Vector<T>> list,
                                         const SortJudge<T>& judge) {
    const int32_t count = list->Size();
    for (int32_t i = 0; i < count - 1; ++i) {
      for (int32_t j = count - 1; j > i; --j) {
        const double a = judge(list->ElementAt(i));
        const double b = judge(list->ElementAt(j));
        if (upsort ? a < b : a > b) {
          auto held = list->ElementAt(i);
          list->SetElementAt(list->ElementAt(j), i);
          list->SetElementAt(held, j);
        }
      }
    }
    return list;
  }

  // --- Fills, gauges and sprites
  // ------------------------------------------------------------------

  // The part of the rectangle inside the current clip, as a shared {x, y, w, h}, or null.
  static Array<int32_t> ClipArea(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h);
  static Array<int32_t> ClipArea(int32_t clipX, int32_t clipY, int32_t clipW, int32_t clipH,
                                 int32_t x, int32_t y, int32_t w, int32_t h);
  // Corner colours in the library's opaque form, blended between the corners.
  static void FillRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height,
                       int32_t colorLT, int32_t colorLB, int32_t colorRT, int32_t colorRB);
  static void FillVerticalRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width, int32_t height,
                               int32_t colorTop, int32_t colorBottom);
  static void FillHorizontalRect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t width,
                                 int32_t height, int32_t colorLeft, int32_t colorRight);
  // 0xRRGGBB colours; the step is ignored, the gradient is continuous.
  static void FillGradationRectV(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                                 int32_t startColor, int32_t endColor, int32_t step);
  static void FillGradationRectU(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                                 int32_t startColor, int32_t endColor, int32_t step);
  // 0xRRGGBB with each component limited to 0 … 255.
  static int32_t GetColorOfRGB(int32_t r, int32_t g, int32_t b);
  // {r, g, b} ratio percent of the way from start to end; a shared array.
  static Array<int32_t> GetGradationColor(int32_t startColor, int32_t endColor, int32_t ratio);

  // A translucent fill, drawn only when the quality setting allows it or `force` is set.
  static void FillAlpha(Ptr<Graphics> g, bool force, int32_t color, int32_t x, int32_t y, int32_t w,
                        int32_t h, int32_t alpha = DEFAULT_ALPHA);
  static void FillAlpha(Ptr<Graphics> g, int32_t color, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t alpha = DEFAULT_ALPHA) {
    FillAlpha(g, false, color, x, y, w, h, alpha);
  }
  static void SetAlpha(Ptr<Graphics> g, int32_t alpha);
  static void SetHalfDarkAlpha(Ptr<Graphics> g);
  static void ClearAlpha(Ptr<Graphics> g);

  // Centres a width × height area on the game surface; 240 × 240 by default.
  static void SetCenterOrigin(Ptr<Graphics> g, int32_t width = CENTER_AREA,
                              int32_t height = CENTER_AREA);
  static void DrawBrokenLine(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t step);

  // Gauges from frame 0 of a sheet: layer 0 the frame, layer 1 the filling. A null res is the
  // common sprite set; a null blendColor draws the filling untinted.
  static void DrawMater(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t sebID, int32_t x,
                        int32_t y, int32_t ratio, const Array<int32_t>& blendColor = nullptr);
  static void DrawMater(Ptr<Graphics> g, int32_t sebID, int32_t x, int32_t y, int32_t ratio,
                        const Array<int32_t>& blendColor = nullptr) {
    DrawMater(g, nullptr, sebID, x, y, ratio, blendColor);
  }
  static void DrawMaterReverse(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t sebID, int32_t x,
                               int32_t y, int32_t ratio);
  static void DrawMaterV(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t sebID, int32_t x,
                         int32_t y, int32_t ratio);
  // A strip stretched to width from a left cap, a repeated middle and a right cap.
  static void DrawWide(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t x, int32_t y,
                       int32_t width, int32_t anchor = 0);
  static void DrawRepeat(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t seb, int32_t x,
                         int32_t y, int32_t w);
  static void DrawScaleSeb(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t x, int32_t y,
                           int32_t seb, int32_t frame, int32_t layer, float scaleW, float scaleH);
  static void DrawScaleSeb(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t x, int32_t y,
                           int32_t seb, int32_t frame, float scaleW, float scaleH) {
    DrawScaleSeb(g, res, x, y, seb, frame, -1, scaleW, scaleH);
  }
  static void DrawScaleSeb(Ptr<Graphics> g, Ptr<ResourceManager> res, int32_t x, int32_t y,
                           int32_t seb, int32_t frame, float scale) {
    DrawScaleSeb(g, res, x, y, seb, frame, -1, scale, scale);
  }
  // The black that closes in from the top and bottom edges at a scene change.
  static void FillFade(Ptr<Graphics> g, int32_t frame, int32_t length);

  // --- Sprite-digit numbers
  // -----------------------------------------------------------------------

  // Sheets of the common sprite set that the numbers are drawn from.
  static constexpr int32_t SEB_NUM_MINUS = 28;
  static constexpr int32_t SEB_NUM = 30;
  static constexpr int32_t SEB_NUM_PLUS = 31;
  static constexpr int32_t SEB_MINI_NUM = 45;
  static constexpr int32_t SEB_MINI_NUM_MINUS = 46;

  // A number with commas between groups of three digits; returns the shared {left, right}.
  // plusSign false leads with a sign glyph; Unit false adds the unit mark; minusSign (with
  // plusSign) drops the minus of a negative value; sign drops every sign glyph.
  static Array<int32_t> DrawCommaNum(Ptr<Graphics> g, int64_t value, float x, float y,
                                     int32_t anchor, bool plusSign, bool Unit,
                                     bool minusSign = false, bool sign = false);
  static Array<int32_t> DrawMoney(Ptr<Graphics> g, int64_t value, float x, float y, int32_t anchor,
                                  bool plusSign) {
    return DrawCommaNum(g, value, x, y, anchor, plusSign, false);
  }
  // A value in small digits without commas; a negative one is drawn in the red digits with their
  // minus, any other from `plainSheet`, whose glyphs must be as wide as the red ones.
  static void DrawMiniNum(Ptr<Graphics> g, int32_t value, int32_t x, int32_t y, int32_t anchor,
                          int32_t plainSheet = SEB_MINI_NUM);
  static void DrawFreeBattleRank(Ptr<Graphics> g, int32_t rank, int32_t x, int32_t y);

  // --- Array formats on streams
  // -------------------------------------------------------------------
  //
  // Each array is a null-flag byte (1 null, nothing follows), a 4-byte big-endian count and the
  // elements. A count that is negative, or larger than the stream can still hold, raises the
  // stream's read error before anything is allocated for it.

  static void WriteIntArray(Ptr<OutputStream> os, const Array<int32_t>& ary);
  static Array<int32_t> ReadIntArray(Ptr<InputStream> var_in);
  static void WriteIntArrayLength(Ptr<OutputStream> os, const Array<int32_t>& ary) {
    WriteIntArray(os, ary);
  }
  // Reads into the shape of def: stored values first, def's values for the entries the save
  // did not have yet.
  static Array<int32_t> ReadIntArrayLength(Ptr<InputStream> var_in, const Array<int32_t>& def);
  static void WriteExIntArray(Ptr<OutputStream> os, const Array<Ref<ExInt>>& ary);
  static Array<Ref<ExInt>> ReadExIntArray(Ptr<InputStream> var_in);
  static void WriteLongArray(Ptr<OutputStream> var_out, const Array<int64_t>& ary);
  static Array<int64_t> ReadLongArray(Ptr<InputStream> var_in);
  static void WriteExLongArray(Ptr<OutputStream> var_out, const Array<Ref<ExLong>>& ary);
  static Array<Ref<ExLong>> ReadExLongArray(Ptr<InputStream> var_in);
  static void WriteShortArray(Ptr<OutputStream> os, const Array<int16_t>& ary);
  static Array<int16_t> ReadShortArray(Ptr<InputStream> var_in);
  static void WriteSByteArray(Ptr<OutputStream> os, const Array<int8_t>& ary);
  static Array<int8_t> ReadSByteArray(Ptr<InputStream> var_in);
  static void WriteByteArray(Ptr<OutputStream> os, const Array<uint8_t>& ary);
  static Array<uint8_t> ReadByteArray(Ptr<InputStream> var_in);
  static void WriteIntDoubleArray(Ptr<OutputStream> var_out, const Array<Array<int32_t>>& array);
  static Array<Array<int32_t>> ReadIntDoubleArray(Ptr<InputStream> var_in);
  static void WriteLongDoubleArray(Ptr<OutputStream> var_out, const Array<Array<int64_t>>& ary);
  static Array<Array<int64_t>> ReadLongDoubleArray(Ptr<InputStream> var_in);
  static void WriteSByteDoubleArray(Ptr<OutputStream> os, const Array<Array<int8_t>>& ary);
  static Array<Array<int8_t>> ReadSByteDoubleArray(Ptr<InputStream> var_in);

  // --- Service links and page views
  // ---------------------------------------------------------------

  // The settings that name the maker's portal and the phone store's help host.
  static constexpr std::string_view KEY_STORE_HELP_BASE = "store_help_base";

  static String GetNotesUrl();
  static String GetFAQUrl();
  static String GetDeclinedPaymentsUrl();
  static String GetPlatform() { return u"android"; }
  // Opens the terms page; when the browser fails and a form is given, says so over it.
  static void OpenNotesPage(Ptr<selka::tessel::form::FormBase> form);
  // The dialog that says that a page could not be opened. The sub-screens, which make dialogs, set
  // it at start-up.
  static inline std::function<Ref<selka::tessel::form::FormBase>()> pageFailedDialog_;
  // The base address of the service's script folder; it always ends in "/".
  static void SetHost(const String& host);
  static String GetHost();
  // Requests one server script and returns the reply body; blocks until it arrives.
  static Array<int8_t> ConnectPHP(const String& cgi);
  // The address ConnectPHP requests for cgi.
  static String GetPhpUrl(const String& cgi);
  static void AccessCounter(const String& title) { AccessCounter(u"count", title); }
  static void AccessCounter(const String& directory, const String& title);
  // The page path that AccessCounter counts.
  static String GetAccessPath(const String& directory, const String& title);

  // --- Blocked words
  // ------------------------------------------------------------------------------

  // A service player name with built-in obscene words starred, in a Japanese-only build; other
  // builds get the name back unchanged. Null gives the empty text.
  static String ConvBlockWord(const String& str);

 private:
  static constexpr int32_t DEFAULT_ALPHA = 128;
  static constexpr int32_t CENTER_AREA = 240;
};

}  // namespace marrowtide::ext::util
