// Reading the engine's fixed-function shader text into a pass state.
//
// The drawing engine writes one pass per shader: tags for its queue, and commands for depth,
// culling, colour mask, alpha test, blending, stencil, channel binding and texture combiners. The
// reader knows exactly those commands; anything else is a fault in the text and is reported with
// its line, rather than drawn wrongly.

#include <cctype>
#include <cstdlib>

#include "host/gpu/gpu.h"

namespace host::gpu {

namespace {

// Turns shader text into tokens and reads them by recursive descent into a Shader's properties,
// tags and single pass state; a Material then lays its own values over that shader's defaults.
// Shader::Compile drives this: Tokenize runs first, then the Read functions advance one shared
// Reader, each consuming the arguments of its own command. Command words match in either case.
// Faults throw GpuError through Reader::Fail, which adds the line, except those found after
// reading, such as a missing pass or an unknown queue. Shader::Find builds its one shader by hand,
// without text.
struct Token {
  std::string text;
  bool quoted = false;
  int line = 1;
};

// Yields quoted strings without their quotes, single punctuation characters, and runs of anything
// else. "Range(0.5,1)" becomes Range ( 0.5 , 1 ) as six tokens. Plus and minus are not separators,
// so "-1" and "Transparent+10" each stay whole.
std::vector<Token> Tokenize(const std::string& source) {
  std::vector<Token> tokens;
  int line = 1;
  for (size_t i = 0; i < source.size();) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      while (i < source.size() && source[i] != '\n') ++i;
    } else if (c == '"' || c == '\'') {
      // An unclosed quote takes the rest of the source as its token; end + 1 then lies past the
      // size and ends the loop.
      size_t end = source.find(c, i + 1);
      if (end == std::string::npos) end = source.size();
      tokens.push_back({source.substr(i + 1, end - i - 1), true, line});
      i = end + 1;
    } else if (std::string("{}[](),=*").find(c) != std::string::npos) {
      tokens.push_back({std::string(1, c), false, line});
      ++i;
    } else {
      // A slash is an ordinary character inside a word, so a comment starts only where a new token
      // could begin.
      size_t end = i;
      while (end < source.size() && !std::isspace(static_cast<unsigned char>(source[end])) &&
             std::string("{}[](),=*\"'").find(source[end]) == std::string::npos) {
        ++end;
      }
      tokens.push_back({source.substr(i, end - i), false, line});
      i = end;
    }
  }
  return tokens;
}

// Ignores case but needs equal length: the last check is what keeps "Blend" from matching
// "BlendOp", so the order in which commands are tried does not matter.
bool Same(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != 0; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return i == a.size() && b[i] == 0;
}

// A cursor over the token list with one token of lookahead. Peek and Accept may be called at the
// end of the text, while Next, Expect and Number fail there.
class Reader {
 public:
  explicit Reader(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  bool AtEnd() const { return pos_ >= tokens_.size(); }
  // Gives a shared empty token at the end, so callers can compare its text without asking AtEnd
  // first.
  const Token& Peek() const {
    static const Token kEnd{"", false, 0};
    return AtEnd() ? kEnd : tokens_[pos_];
  }
  Token Next() {
    if (AtEnd()) Fail("unexpected end of the shader text");
    return tokens_[pos_++];
  }
  // Moves on only when the word matches, which lets callers try alternatives in a chain. A quoted
  // token is refused, so a string that reads "Pass" is not taken for the command.
  bool Accept(const char* text) {
    if (!AtEnd() && !Peek().quoted && Same(Peek().text, text)) {
      ++pos_;
      return true;
    }
    return false;
  }
  void Expect(const char* text) {
    if (!Accept(text)) Fail(std::string("expected '") + text + "'");
  }
  // Blames the next unread token; a caller that has already taken the bad one puts it into `what`.
  // At the end of the text the last token's line is reported, or 0 if there were no tokens.
  [[noreturn]] void Fail(const std::string& what) const {
    const int line = AtEnd() ? (tokens_.empty() ? 0 : tokens_.back().line) : Peek().line;
    throw GpuError("shader text, line " + std::to_string(line) + ": " + what +
                   (AtEnd() ? "" : " at '" + Peek().text + "'"));
  }
  // Skips a balanced block whose "{" is next.
  void SkipBlock() {
    Expect("{");
    int depth = 1;
    while (depth > 0) {
      // A missing closing brace ends in the failure of Next, not in an endless loop; braces inside
      // quotes do not count towards the depth.
      const Token t = Next();
      if (!t.quoted && t.text == "{") ++depth;
      if (!t.quoted && t.text == "}") --depth;
    }
  }
  float Number() {
    const Token t = Next();
    char* end = nullptr;
    const float value = std::strtof(t.text.c_str(), &end);
    // The whole token has to be used up by the conversion: "1.5" passes and "1.5x" fails.
    if (t.text.empty() || *end != 0) {
      // Steps back so that Fail names the bad token and its line, not the one after it.
      --pos_;
      Fail("expected a number");
    }
    return value;
  }

 private:
  std::vector<Token> tokens_;
  size_t pos_ = 0;
};

CompareFunc ReadCompare(Reader& r) {
  const Token t = r.Next();
  static const std::pair<const char*, CompareFunc> kNames[] = {
      {"Never", CompareFunc::kNever},     {"Less", CompareFunc::kLess},
      {"Equal", CompareFunc::kEqual},     {"LEqual", CompareFunc::kLEqual},
      {"Greater", CompareFunc::kGreater}, {"NotEqual", CompareFunc::kNotEqual},
      {"GEqual", CompareFunc::kGEqual},   {"Always", CompareFunc::kAlways}};
  for (const auto& [name, func] : kNames) {
    if (Same(t.text, name)) return func;
  }
  // Fail does not return, so no value is needed after it.
  r.Fail("unknown comparison '" + t.text + "'");
}

std::optional<BlendFactor> BlendFactorNamed(const std::string& text) {
  static const std::pair<const char*, BlendFactor> kNames[] = {
      {"Zero", BlendFactor::kZero},         {"One", BlendFactor::kOne},
      {"SrcAlpha", BlendFactor::kSrcAlpha}, {"OneMinusSrcAlpha", BlendFactor::kOneMinusSrcAlpha},
      {"DstAlpha", BlendFactor::kDstAlpha}, {"OneMinusDstAlpha", BlendFactor::kOneMinusDstAlpha},
      {"SrcColor", BlendFactor::kSrcColor}, {"OneMinusSrcColor", BlendFactor::kOneMinusSrcColor},
      {"DstColor", BlendFactor::kDstColor}, {"OneMinusDstColor", BlendFactor::kOneMinusDstColor}};
  for (const auto& [name, factor] : kNames) {
    if (Same(text, name)) return factor;
  }
  return std::nullopt;
}

BlendFactor ReadBlendFactor(Reader& r) {
  const Token t = r.Next();
  if (auto factor = BlendFactorNamed(t.text)) return *factor;
  r.Fail("unknown blend factor '" + t.text + "'");
}

// One pair of factors serves colour and alpha alike; a second pair after a comma replaces the
// alpha factors only. "Blend SrcAlpha OneMinusSrcAlpha, One Zero" keeps the first pair for colour
// and gives alpha One and Zero.
void ReadBlend(Reader& r, RenderState& state) {
  if (r.Accept("Off")) {
    state.blend = false;
    return;
  }
  state.blend = true;
  state.srcColor = state.srcAlpha = ReadBlendFactor(r);
  state.dstColor = state.dstAlpha = ReadBlendFactor(r);
  if (r.Accept(",")) {
    state.srcAlpha = ReadBlendFactor(r);
    state.dstAlpha = ReadBlendFactor(r);
  }
}

// Sets the operation alone and leaves state.blend as it is, so blending is still switched by the
// Blend command.
void ReadBlendOp(Reader& r, RenderState& state) {
  const Token t = r.Next();
  if (Same(t.text, "Add")) {
    state.blendOp = BlendOp::kAdd;
  } else if (Same(t.text, "Sub")) {
    state.blendOp = BlendOp::kSubtract;
  } else if (Same(t.text, "RevSub")) {
    state.blendOp = BlendOp::kReverseSubtract;
  } else if (Same(t.text, "Min")) {
    state.blendOp = BlendOp::kMin;
  } else if (Same(t.text, "Max")) {
    state.blendOp = BlendOp::kMax;
  } else {
    r.Fail("unknown blend operation '" + t.text + "'");
  }
}

// The presence of the block turns the stencil on; whatever it does not name keeps the value
// already in the state.
void ReadStencil(Reader& r, RenderState& state) {
  state.stencil = true;
  r.Expect("{");
  while (!r.Accept("}")) {
    if (r.Accept("Ref")) {
      state.stencilRef = static_cast<int>(r.Number());
    } else if (r.Accept("Comp")) {
      state.stencilComp = ReadCompare(r);
    } else if (r.Accept("Pass")) {
      const Token t = r.Next();
      static const std::pair<const char*, StencilOp> kOps[] = {
          {"Keep", StencilOp::kKeep},         {"Zero", StencilOp::kZero},
          {"Replace", StencilOp::kReplace},   {"IncrSat", StencilOp::kIncrement},
          {"DecrSat", StencilOp::kDecrement}, {"Invert", StencilOp::kInvert}};
      bool found = false;
      for (const auto& [name, op] : kOps) {
        if (Same(t.text, name)) {
          state.stencilPass = op;
          found = true;
        }
      }
      if (!found) r.Fail("unknown stencil operation '" + t.text + "'");
    } else if (r.Accept("ReadMask") || r.Accept("WriteMask")) {
      // The mask must be a valid number, but its value is dropped and does not reach the state.
      r.Number();
    } else {
      r.Fail("unknown stencil command");
    }
  }
}

// Once this block appears, colour counts as bound only if some Bind names "Color" as its source; a
// block that binds just "Vertex" leaves bindsColor false.
void ReadBindChannels(Reader& r, RenderState& state) {
  state.bound = true;
  state.bindsColor = false;
  r.Expect("{");
  while (!r.Accept("}")) {
    r.Expect("Bind");
    const Token source = r.Next();
    r.Expect(",");
    r.Next();  // the target channel
    if (Same(source.text, "Color")) state.bindsColor = true;
  }
}

// A constant colour: "[_Name]" or "(r, g, b, a)" whose parts may be "[_Name]".
std::string ReadConstant(Reader& r) {
  // The constant is kept as text with names still in brackets, because their values belong to a
  // material and are not known here. "( 1, 1, 1, [_Alpha] )" comes back as "(1,1,1,[_Alpha])".
  std::string text;
  if (r.Accept("[")) {
    text = "[" + r.Next().text + "]";
    r.Expect("]");
    return text;
  }
  r.Expect("(");
  text = "(";
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      r.Expect(",");
      text += ",";
    }
    if (r.Accept("[")) {
      text += "[" + r.Next().text + "]";
      r.Expect("]");
    } else {
      text += r.Next().text;
    }
  }
  r.Expect(")");
  return text + ")";
}

// Does not parse the expression: it is brought to one spelling and looked up whole in a table of
// known forms. A new combiner therefore needs an entry in exactly that spelling, in lower case.
CombineMode ReadCombine(Reader& r) {
  std::vector<std::string> words;
  // The expression runs to the end of the stage or to the next command.
  while (!r.AtEnd() && !(r.Peek().text == "}" && !r.Peek().quoted) &&
         !Same(r.Peek().text, "ConstantColor") && !Same(r.Peek().text, "combine") &&
         !Same(r.Peek().text, "Matrix")) {
    words.push_back(r.Next().text);
  }
  std::string expr;
  for (const auto& w : words) {
    // Words are parted by one space, except around an opening bracket and before a closing one.
    // The tokens previous, lerp, (, constant, ), texture give "previous lerp(constant) texture",
    // as the table has it.
    if (!expr.empty() && w != "(" && w != ")" && expr.back() != '(') expr += ' ';
    expr += w;
  }
  for (auto& c : expr) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::pair<const char*, CombineMode> kForms[] = {
      {"texture", CombineMode::kTexture},
      {"texture * primary", CombineMode::kTextureTimesPrimary},
      {"primary * texture", CombineMode::kTextureTimesPrimary},
      {"constant * texture alpha", CombineMode::kConstantTimesTextureAlpha},
      {"previous lerp(constant) texture", CombineMode::kPreviousLerpTexture},
      {"previous * primary", CombineMode::kPreviousTimesPrimary},
      {"primary * previous", CombineMode::kPreviousTimesPrimary},
      {"previous * texture", CombineMode::kPreviousTimesTexture},
      {"texture * previous", CombineMode::kPreviousTimesTexture},
      {"primary", CombineMode::kPrimary}};
  for (const auto& [form, mode] : kForms) {
    if (expr == form) return mode;
  }
  r.Fail("unknown texture combiner '" + expr + "'");
}

// The stage stores the property name without brackets, "[_MainTex]" as "_MainTex", and stages keep
// the order of the text. If a command is repeated inside the block, the last one wins.
void ReadSetTexture(Reader& r, RenderState& state) {
  TextureStage stage;
  r.Expect("[");
  stage.texture = r.Next().text;
  r.Expect("]");
  r.Expect("{");
  while (!r.Accept("}")) {
    if (r.Accept("ConstantColor")) {
      stage.constant = ReadConstant(r);
    } else if (r.Accept("combine")) {
      stage.combine = ReadCombine(r);
    } else {
      r.Fail("unknown texture stage command");
    }
  }
  state.stages.push_back(stage);
}

// Each branch has to consume exactly the arguments of its command, since the loop takes the next
// token for a new command or for the closing brace.
void ReadPass(Reader& r, RenderState& state) {
  r.Expect("{");
  while (!r.Accept("}")) {
    // One argument is read and dropped; these commands leave no trace in the state.
    if (r.Accept("Lighting") || r.Accept("Cull") || r.Accept("Fog")) {
      r.Next();
    } else if (r.Accept("ZWrite")) {
      state.zWrite = Same(r.Next().text, "On");
    } else if (r.Accept("ZTest")) {
      state.zTest = ReadCompare(r);
    } else if (r.Accept("ColorMask")) {
      // The mask is a single switch: 0 turns colour writes off, and any other word, such as RGB,
      // turns them on.
      state.colorMask = r.Next().text != "0";
    } else if (r.Accept("AlphaTest")) {
      if (r.Accept("Off")) {
        state.alphaTest.reset();
      } else {
        // The comparison is read in a statement of its own because C++ leaves the evaluation order
        // of function arguments open, and it must be taken before the number.
        const CompareFunc func = ReadCompare(r);
        state.alphaTest = std::make_pair(func, r.Number());
      }
    } else if (r.Accept("Blend")) {
      ReadBlend(r, state);
    } else if (r.Accept("BlendOp")) {
      ReadBlendOp(r, state);
    } else if (r.Accept("Stencil")) {
      ReadStencil(r, state);
    } else if (r.Accept("BindChannels")) {
      ReadBindChannels(r, state);
    } else if (r.Accept("SetTexture")) {
      ReadSetTexture(r, state);
    } else if (r.Accept("Tags")) {
      // Tags inside a pass are skipped whole; the render queue is taken from the tags of the
      // SubShader.
      r.SkipBlock();
    } else {
      r.Fail("unknown pass command");
    }
  }
}

// Takes a queue name, a name with an offset, or a plain number. "Transparent+10" splits at the
// plus into "Transparent" and "+10", giving 3000 + 10 = 3010; "Geometry-1" gives 1999.
int QueueNumber(const std::string& text) {
  static const std::pair<const char*, int> kQueues[] = {{"Background", 1000},
                                                        {"Geometry", 2000},
                                                        {"AlphaTest", 2450},
                                                        {"Transparent", 3000},
                                                        {"Overlay", 4000}};
  size_t split = text.find_first_of("+-");
  const std::string base = text.substr(0, split);
  int offset = split == std::string::npos ? 0 : std::atoi(text.c_str() + split);
  for (const auto& [name, value] : kQueues) {
    if (Same(base, name)) return value + offset;
  }
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  // Without a known name the entire text must be a number, so "2500" passes and "Other+1" goes on
  // to the throw.
  if (*end == 0 && !text.empty()) return static_cast<int>(number);
  throw GpuError("shader text: unknown render queue '" + text + "'");
}

// Reads entries of the form _Name ("Label", Kind) = default. The kind decides how the default is
// read, and an entry with a name already seen replaces the earlier one.
void ReadProperties(Reader& r, std::map<std::string, ShaderProperty>& properties) {
  r.Expect("{");
  while (!r.Accept("}")) {
    const std::string name = r.Next().text;
    r.Expect("(");
    r.Next();  // display name
    r.Expect(",");
    ShaderProperty property;
    const Token kind = r.Next();
    if (Same(kind.text, "2D") || Same(kind.text, "Rect") || Same(kind.text, "Cube")) {
      property.kind = ShaderProperty::Kind::kTexture;
    } else if (Same(kind.text, "Color") || Same(kind.text, "Vector")) {
      property.kind = ShaderProperty::Kind::kColor;
    } else if (Same(kind.text, "Range")) {
      r.Expect("(");
      // Both bounds are checked as numbers and then dropped, so the default read below is not
      // clamped to the range.
      r.Number();
      r.Expect(",");
      r.Number();
      r.Expect(")");
    } else if (!Same(kind.text, "Float") && !Same(kind.text, "Int")) {
      r.Fail("unknown property kind");
    }
    r.Expect(")");
    r.Expect("=");
    if (property.kind == ShaderProperty::Kind::kTexture) {
      r.Next();  // default texture name
      // A block may follow the default texture's name; its contents are ignored.
      if (r.Peek().text == "{") r.SkipBlock();
    } else if (property.kind == ShaderProperty::Kind::kColor) {
      r.Expect("(");
      float c[4] = {0, 0, 0, 0};
      for (int i = 0; i < 4; ++i) {
        if (i > 0) r.Expect(",");
        c[i] = r.Number();
      }
      r.Expect(")");
      property.color = {c[0], c[1], c[2], c[3]};
    } else {
      property.value = r.Number();
    }
    properties[name] = property;
  }
}

}  // namespace

// Faults leave by exception, so the caller gets either a complete shader or none.
std::shared_ptr<Shader> Shader::Compile(const std::string& text) {
  Reader r(Tokenize(text));
  std::shared_ptr<Shader> shader(new Shader());
  r.Expect("Shader");
  const Token name = r.Next();
  if (!name.quoted) r.Fail("expected the shader's name in quotes");
  shader->name_ = name.text;
  r.Expect("{");
  bool passSeen = false;
  while (!r.Accept("}")) {
    if (r.Accept("Properties")) {
      ReadProperties(r, shader->properties_);
    } else if (r.Accept("SubShader")) {
      r.Expect("{");
      while (!r.Accept("}")) {
        if (r.Accept("Tags")) {
          r.Expect("{");
          while (!r.Accept("}")) {
            const std::string key = r.Next().text;
            r.Expect("=");
            shader->tags_[key] = r.Next().text;
          }
        } else if (r.Accept("Pass")) {
          // The flag lives outside the SubShader loop, so a pass in a second SubShader fails as
          // well.
          if (passSeen) r.Fail("only one pass is supported");
          ReadPass(r, shader->state_);
          passSeen = true;
        } else if (r.Accept("Lighting") || r.Accept("Cull") || r.Accept("ZWrite") ||
                   r.Accept("Fog")) {
          r.Next();
        } else {
          r.Fail("unknown sub-shader command");
        }
      }
    } else if (r.Accept("Fallback")) {
      r.Next();
    } else {
      r.Fail("unknown shader command");
    }
  }
  if (!passSeen) throw GpuError("shader text: no pass in '" + shader->name_ + "'");
  // Looked up only after all the text is read, since the tags may stand before or after the pass.
  // Without a Queue tag the shader keeps its initial queue.
  auto queue = shader->tags_.find("Queue");
  if (queue != shader->tags_.end()) shader->renderQueue_ = QueueNumber(queue->second);
  return shader;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  // An unknown name gives null and does not throw, so callers must check the result.
  if (name != "Hidden/BlurEffectConeTap") return nullptr;
  // Built on the first matching call and shared from then on: each caller gets the same object.
  static std::shared_ptr<Shader> blur = [] {
    std::shared_ptr<Shader> shader(new Shader());
    shader->name_ = "Hidden/BlurEffectConeTap";
    shader->blurTaps_ = true;
    shader->state_.zWrite = false;
    // Together with zWrite off, this keeps the pass from being hidden by stored depth and from
    // changing it.
    shader->state_.zTest = CompareFunc::kAlways;
    shader->state_.stages.push_back({"_MainTex", "", CombineMode::kTexture});
    shader->properties_["_MainTex"] = {ShaderProperty::Kind::kTexture, {1, 1, 1, 1}, 0};
    return shader;
  }();
  return blur;
}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader) {
  if (!shader) throw GpuError("material without a shader");
  std::shared_ptr<Material> material(new Material());
  // Must come before the move below, which leaves `shader` empty. The material holds its own queue
  // number from here on.
  material->renderQueue_ = shader->RenderQueue();
  material->shader_ = std::move(shader);
  return material;
}

std::shared_ptr<Material> Material::Copy(const Material& other) {
  std::shared_ptr<Material> material(new Material(other));
  return material;
}

// Storing null keeps the name in the map, so GetTexture gives null but HasProperty still answers
// true.
void Material::SetTexture(const std::string& name, std::shared_ptr<TextureBase> texture) {
  textures_[name] = std::move(texture);
}

// Gives null for a name not set on this material; unlike GetColor, it does not turn to the
// shader's declared properties.
std::shared_ptr<TextureBase> Material::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::SetColor(const std::string& name, Color color) { colors_[name] = color; }

void Material::SetFloat(const std::string& name, float value) { floats_[name] = value; }

void Material::SetVector(const std::string& name, std::array<float, 4> value) {
  vectors_[name] = value;
}

void Material::SetMatrix(const std::string& name, const Matrix4& value) { matrices_[name] = value; }

// The material's own value wins, then the default declared in the shader, then opaque white.
// GetFloat follows the same order and ends with 0.
Color Material::GetColor(const std::string& name) const {
  if (auto it = colors_.find(name); it != colors_.end()) return it->second;
  const auto& props = shader_->Properties();
  if (auto it = props.find(name); it != props.end()) return it->second.color;
  return {1, 1, 1, 1};
}

float Material::GetFloat(const std::string& name) const {
  if (auto it = floats_.find(name); it != floats_.end()) return it->second;
  const auto& props = shader_->Properties();
  if (auto it = props.find(name); it != props.end()) return it->second.value;
  return 0;
}

// True for a name the shader declares, and also for one set here as a colour, float or texture
// without being declared.
bool Material::HasProperty(const std::string& name) const {
  return shader_->Properties().count(name) > 0 || colors_.count(name) > 0 ||
         floats_.count(name) > 0 || textures_.count(name) > 0;
}

}  // namespace host::gpu
