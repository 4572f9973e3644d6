#include "library/render/shader_builder.h"

#include <algorithm>

#include "library/io/storage.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

namespace {

using SB = ShaderBuilder;
using Config = selka::common::cfg::Config;

// Below this the draw is invisible; above kOpaqueAlpha it counts as full.
constexpr float kInvisibleAlpha = 0.01f;
constexpr float kOpaqueAlpha = 0.99f;
constexpr int32_t kFullRatio = 255;
constexpr int32_t kDataFolder = 1;

// The three templates. "'" stands for the double quote; "<…>" are filled in order.
constexpr const char* kClearTemplate =
    "Shader '<name>' {\r\n"
    "SubShader {\r\n"
    "Tags { 'Queue'='<tag_queue>' 'IgnoreProjector'='True' 'RenderType'='<tag_render>' }\r\n"
    "Pass {\r\n"
    "Lighting Off\r\n"
    "<depth>\r\n"
    "Cull Off\r\n"
    "ZTest Always\r\n"
    "<colorMask>\r\n"
    "BindChannels { Bind 'Vertex', vertex Bind 'Color', color }\r\n"
    "<stencil>\r\n"
    "}\r\n"
    "}\r\n"
    "}\r\n";

constexpr const char* kClipTemplate =
    "Shader '<name>' {\r\n"
    "Properties {\r\n"
    "_MainTex ('Base', 2D) = 'white' {}\r\n"
    "}\r\n"
    "SubShader {\r\n"
    "Tags { 'Queue'='Transparent' 'IgnoreProjector'='True' 'RenderType'='Transparent' }\r\n"
    "Pass {\r\n"
    "Lighting Off\r\n"
    "ZWrite Off\r\n"
    "Cull Off\r\n"
    "Blend Zero One\r\n"
    "AlphaTest GEqual 0.01\r\n"
    "Stencil { Ref <stencil> Comp always Pass replace }\r\n"
    "<tex>\r\n"
    "}\r\n"
    "}\r\n"
    "}\r\n";

constexpr const char* kMainTemplate =
    "Shader '<name>' {\r\n"
    "Properties {\r\n"
    "_MainTex ('Base', 2D) = 'white' {}\r\n"
    "<prop_blend>\r\n"
    "<prop_color>\r\n"
    "}\r\n"
    "SubShader {\r\n"
    "Tags { 'Queue'='<tag_queue>' 'IgnoreProjector'='True' 'RenderType'='<tag_render>' }\r\n"
    "Pass {\r\n"
    "Lighting Off\r\n"
    "<depth>\r\n"
    "Cull Off\r\n"
    "<alpha>\r\n"
    "<blend>\r\n"
    "<clip>\r\n"
    "<bind>\r\n"
    "<tex>\r\n"
    "}\r\n"
    "}\r\n"
    "}\r\n";

constexpr const char* kBlendProperties =
    "_BlendColor ('Blend Color', Color) = (1,1,1,1)\r\n"
    "_BlendAlpha ('Blend Alpha', Range(0,1)) = 1";

constexpr const char* kBlendStages =
    "SetTexture [_MainTex] { ConstantColor [_BlendColor] combine constant * texture alpha }\r\n"
    "SetTexture [_MainTex] { ConstantColor (1,1,1,[_BlendAlpha]) combine previous "
    "lerp(constant) texture }\r\n"
    "SetTexture [_MainTex] { combine previous * primary }";

constexpr const char* kBindAll =
    "BindChannels { Bind 'Vertex', vertex Bind 'texcoord', texcoord Bind 'Color', color }";

bool Has(int32_t bits, int32_t bit) { return (bits & bit) != 0; }

// Replaces the first occurrence of `key`; a piece loses its leading line breaks first.
void Fill(std::string& text, const char* key, std::string piece) {
  const size_t at = text.find(key);
  if (at == std::string::npos) return;
  const size_t start = piece.find_first_not_of("\r\n");
  piece.erase(0, start == std::string::npos ? piece.size() : start);
  text.replace(at, std::char_traits<char>::length(key), piece);
}

std::string AddSubBlend(int32_t id) {
  if (Has(id, SB::NAMEBIT_ADD)) {
    if (Has(id, SB::NAMEBIT_INDEX0)) return "Blend SrcAlpha OneMinusSrcAlpha, One OneMinusSrcAlpha";
    if (Has(id, SB::NAMEBIT_INDEX1)) return "Blend SrcAlpha One";
    if (Has(id, SB::NAMEBIT_INDEX2)) return "Blend Zero OneMinusSrcAlpha, One OneMinusSrcAlpha";
    return "";
  }
  if (Has(id, SB::NAMEBIT_INDEX0)) {
    return "Blend SrcAlpha One, One OneMinusSrcAlpha BlendOp RevSub";
  }
  if (Has(id, SB::NAMEBIT_INDEX1)) return "Blend SrcAlpha One BlendOp RevSub";
  if (Has(id, SB::NAMEBIT_INDEX2)) return "Blend Zero OneMinusSrcAlpha, One OneMinusSrcAlpha";
  return "";
}

std::string MainCode(int32_t id) {
  std::string depth = "ZWrite On", queue = "Geometry", render = "Opaque", alpha;
  if (!Has(id, SB::NAMEBIT_GUI)) {
    if (Has(id, SB::NAMEBIT_TRANSPARENT)) {
      depth = "ZWrite Off";
      queue = render = "Transparent";
    } else if (Has(id, SB::NAMEBIT_ALPHATEST)) {
      queue = "AlphaTest";
      render = "TransparentCutout";
      alpha = "AlphaTest GEqual 0.01";
    }
    if (Has(id, SB::NAMEBIT_OPATRANS1)) alpha = "AlphaTest Greater 0.99";
    if (Has(id, SB::NAMEBIT_OPATRANS2)) alpha = "AlphaTest LEqual  0.99";
    if (Has(id, SB::NAMEBIT_INDEX2)) queue += "-1";
  } else {
    depth = "ZWrite Off";
  }

  std::string blend;
  if (Has(id, SB::NAMEBIT_ADD) || Has(id, SB::NAMEBIT_SUB)) {
    blend = AddSubBlend(id);
  } else if (Has(id, SB::NAMEBIT_OPAQUE)) {
    blend = "Blend Off";
  } else {
    blend = "Blend SrcAlpha OneMinusSrcAlpha, One OneMinusSrcAlpha";
  }

  const bool texture = Has(id, SB::NAMEBIT_TEXTURE);
  const bool blendColor = texture && Has(id, SB::NAMEBIT_BLEND);
  const bool unti = Has(id, SB::NAMEBIT_UNTICOLOR);
  std::string tex;
  if (blendColor) {
    tex = kBlendStages;
  } else if (texture) {
    tex = unti ? "SetTexture [_MainTex] { combine texture }"
               : "SetTexture [_MainTex] { combine texture * primary }";
  }

  std::string text = kMainTemplate;
  Fill(text, "<name>", SB::GetName(id));
  Fill(text, "<prop_blend>", blendColor ? kBlendProperties : "");
  Fill(text, "<prop_color>", "");
  Fill(text, "<tag_queue>", queue);
  Fill(text, "<tag_render>", render);
  Fill(text, "<depth>", depth);
  Fill(text, "<alpha>", alpha);
  Fill(text, "<blend>", blend);
  Fill(text, "<clip>", Has(id, SB::NAMEBIT_USECLIP) ? "Stencil { Ref 0 Comp NotEqual }" : "");
  Fill(text, "<bind>", unti ? "" : kBindAll);
  Fill(text, "<tex>", tex);
  return text;
}

std::string ClearCode(int32_t id) {
  std::string text = kClearTemplate;
  Fill(text, "<colorMask>", Has(id, SB::NAMEBIT_CLEAR_COLOR) ? "" : "ColorMask 0");
  Fill(text, "<stencil>",
       Has(id, SB::NAMEBIT_CLEAR_STENCIL) ? "Stencil { Ref 0 Comp always Pass replace }" : "");
  Fill(text, "<name>", SB::GetName(id));
  Fill(text, "<tag_queue>", "Geometry");
  Fill(text, "<tag_render>", "Opaque");
  Fill(text, "<depth>", Has(id, SB::NAMEBIT_CLEAR_DEPTH) ? "ZWrite On" : "ZWrite Off");
  return text;
}

std::string ClipCode(int32_t id) {
  std::string text = kClipTemplate;
  Fill(text, "<stencil>", Has(id, SB::NAMEBIT_MASKMODE) ? "0" : "1");
  Fill(text, "<name>", SB::GetName(id));
  Fill(text, "<tex>",
       Has(id, SB::NAMEBIT_TEXTURE) ? "SetTexture [_MainTex] { combine texture }" : "");
  return text;
}

std::string BuildName(int32_t bits) {
  std::string name = "Selka/";
  if (bits & SB::NAMEBIT_CLEAR) {
    name += "Clear/";
    if (Has(bits, SB::NAMEBIT_CLEAR_COLOR)) name += "Color";
    if (Has(bits, SB::NAMEBIT_CLEAR_DEPTH)) name += "Depth";
    if (Has(bits, SB::NAMEBIT_CLEAR_STENCIL)) name += "Stencil";
    return name;
  }
  if (Has(bits, SB::NAMEBIT_GUI)) name += "GUI/";
  if (Has(bits, SB::NAMEBIT_SETCLIP)) name += Has(bits, SB::NAMEBIT_MASKMODE) ? "Mask/" : "Clip/";
  if (Has(bits, SB::NAMEBIT_UNTICOLOR)) name += "Unc/";
  if (Has(bits, SB::NAMEBIT_USECLIP)) name += "Clipped";
  name += Has(bits, SB::NAMEBIT_TEXTURE) ? "Texture" : "Shape";
  static constexpr std::pair<int32_t, const char*> kFragments[] = {
      {SB::NAMEBIT_BLEND, "Blend"},      {SB::NAMEBIT_ADD, "-Add"},
      {SB::NAMEBIT_SUB, "-Sub"},         {SB::NAMEBIT_INDEX0, "0"},
      {SB::NAMEBIT_INDEX1, "1"},         {SB::NAMEBIT_INDEX2, "2"},
      {SB::NAMEBIT_OPAQUE, "-Opaque"},   {SB::NAMEBIT_TRANSPARENT, "-Trans"},
      {SB::NAMEBIT_ALPHATEST, "-Alpha"}, {SB::NAMEBIT_OPATRANS1, "OT1"},
      {SB::NAMEBIT_OPATRANS2, "OT2"},
  };
  for (const auto& [bit, fragment] : kFragments) {
    if (Has(bits, bit)) name += fragment;
  }
  return name;
}

// Tabs to blanks, blank lines out, one tab per brace level.
std::string Reindent(const std::string& code) {
  std::string text;
  for (char c : code) {
    if (c == '\t') {
      text += "    ";
    } else {
      text += c;
    }
  }
  std::string out;
  int32_t level = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    if (line[0] == '}') --level;
    if (!out.empty()) out += '\n';
    out.append(static_cast<size_t>(std::max(level, 0)), '\t');
    out += line;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '{') ++level;
      if (line[i] == '}' && i > 0) --level;
    }
  }
  return out;
}

}  // namespace

void ShaderBuilder::Init(Ptr<Graphics> g, Ptr<Image> img, std::span<const host::gpu::Color> colors,
                         float alpha, bool clipRegion, int32_t order, bool depth, bool color,
                         bool stencil) {
  useTexture = static_cast<bool>(img);
  renderOperator = g->GetRenderModeOperator();
  renderSrcAlpha = g->GetRenderModeSrcRatio();
  renderDstAlpha = g->GetRenderModeDstRatio();
  isGUI = g->IsRenderGUIMode();
  if (renderOperator == Graphics::OP_ADD && renderSrcAlpha >= kFullRatio && renderDstAlpha == 0) {
    renderOperator = Graphics::OP_REPL;
  }
  setClip = clipRegion || g->IsFigureClipWriting();
  useBlendColor = !setClip && g->GetBlendMode() == Graphics::BLEND_COLOR;
  useClip = g->IsClipEnable();
  if (setClip) {
    maskMode = g->IsFigureClipWriting() && g->IsFigureClipMask();
    untiColor = false;
  } else {
    maskMode = false;
    untiColor = useTexture && alpha >= kOpaqueAlpha && renderOperator == Graphics::OP_REPL &&
                renderSrcAlpha > kFullRatio - 1 && g->GetBlendMode() == Graphics::BLEND_NONE;
    if (untiColor) {
      for (const host::gpu::Color& c : colors) {
        if (c.r < 1 || c.g < 1 || c.b < 1) {
          untiColor = false;
          break;
        }
      }
    }
  }
  clearDepth = depth;
  clearColor = color;
  clearStencil = stencil;
  alphaType = img ? img->GetAlphaType() : -1;
  opaTransOrder = order;
  if (order == 1 || order == 2) alphaType = order;
  alphaType = FinalAlphaType(renderOperator, alpha, alphaType);
}

int32_t ShaderBuilder::FinalAlphaType(int32_t renderOperator, float alpha, int32_t alphaType) {
  if (renderOperator != Graphics::OP_REPL) return Image::ALPHATYPE_TRANSPARENT;
  if (alpha < kInvisibleAlpha && (alphaType == Image::ALPHATYPE_OPAQUE || alphaType == -1)) {
    // An invisible draw must not write depth over what lies under it, shapes included.
    return Image::ALPHATYPE_ALPHATEST;
  }
  if (alpha >= kInvisibleAlpha && alpha <= kOpaqueAlpha &&
      alphaType != Image::ALPHATYPE_TRANSPARENT) {
    return Image::ALPHATYPE_TRANSPARENT;
  }
  return alphaType;
}

int32_t ShaderBuilder::GetNameId() const {
  int32_t bits = 0;
  if (clearDepth) bits |= NAMEBIT_CLEAR_DEPTH;
  if (clearColor) bits |= NAMEBIT_CLEAR_COLOR;
  if (clearStencil) bits |= NAMEBIT_CLEAR_STENCIL;
  if (bits != 0) return bits;
  if (isGUI) bits |= NAMEBIT_GUI;
  if (useTexture) bits |= NAMEBIT_TEXTURE;
  if (setClip) return bits | NAMEBIT_SETCLIP | (maskMode ? NAMEBIT_MASKMODE : 0);
  if (useClip) bits |= NAMEBIT_USECLIP;
  if (useBlendColor) bits |= NAMEBIT_BLEND;
  if (untiColor) bits |= NAMEBIT_UNTICOLOR;
  const bool complementary = renderSrcAlpha + renderDstAlpha == kFullRatio;
  if (renderOperator == Graphics::OP_ADD) {
    bits |= NAMEBIT_ADD | (complementary                  ? NAMEBIT_INDEX0
                           : renderDstAlpha == kFullRatio ? NAMEBIT_INDEX1
                                                          : NAMEBIT_INDEX2);
  } else if (renderOperator == Graphics::OP_SUB) {
    bits |= NAMEBIT_SUB | (complementary        ? NAMEBIT_INDEX0
                           : renderSrcAlpha < 1 ? NAMEBIT_INDEX2
                                                : NAMEBIT_INDEX1);
  } else if (alphaType == Image::ALPHATYPE_OPAQUE) {
    bits |= NAMEBIT_OPAQUE;
  }
  if (isGUI) return bits;
  if (alphaType == Image::ALPHATYPE_TRANSPARENT) bits |= NAMEBIT_TRANSPARENT;
  if (alphaType == Image::ALPHATYPE_ALPHATEST) bits |= NAMEBIT_ALPHATEST;
  if (opaTransOrder == 1) bits |= NAMEBIT_OPATRANS1;
  if (opaTransOrder == 2) bits |= NAMEBIT_OPATRANS2;
  return bits;
}

const std::string& ShaderBuilder::GetName(int32_t nameBits) {
  auto it = nameCache_.find(nameBits);
  if (it == nameCache_.end()) it = nameCache_.emplace(nameBits, BuildName(nameBits)).first;
  return it->second;
}

std::string ShaderBuilder::GetCode(int32_t nameId) {
  std::string text = (nameId & NAMEBIT_CLEAR)       ? ClearCode(nameId)
                     : Has(nameId, NAMEBIT_SETCLIP) ? ClipCode(nameId)
                                                    : MainCode(nameId);
  std::replace(text.begin(), text.end(), '\'', '"');
  return text;
}

std::shared_ptr<host::gpu::Shader> ShaderBuilder::ToShader() const {
  if (Config::PRINT) {
    util::Log::Info(u"ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:" + String::FromUtf8(GetName()));
  }
  // Compiling through a temporary material, as the engine does; the shader outlives it.
  auto material = host::gpu::Material::Create(host::gpu::Shader::Compile(GetCode()));
  return material->GetShader();
}

int32_t ShaderBuilder::GetHashCode() const {
  return static_cast<int32_t>(std::hash<std::string>{}(GetName()));
}

// ---- Export -------------------------------------------------------------------------------

ShaderBuilder::Node::Node(std::span<const int32_t> flags) : Flags(flags.begin(), flags.end()) {
  if (Flags.empty()) Flags.push_back(0);
}

Ref<ShaderBuilder::Node> ShaderBuilder::Node::New(std::span<const int32_t> flags) {
  return ::New<Node>(flags);
}

Ref<ShaderBuilder::Node> ShaderBuilder::Node::New(Ptr<Node> copy) {
  Ref<Node> node = ::New<Node>(copy->Flags);
  node->Parent = copy->Parent;
  for (const Ref<Node>& child : copy->Nodes) node->Add(Ptr<Node>(child));
  return node;
}

Ptr<ShaderBuilder::Node> ShaderBuilder::Node::Add(std::span<const int32_t> flags) {
  Ref<Node> child = ::New<Node>(flags);
  child->Parent = Ptr<Node>(this);
  Nodes.push_back(child);
  return child;
}

Ptr<ShaderBuilder::Node> ShaderBuilder::Node::Add(Ptr<Node> node) {
  Ref<Node> copy = New(node);
  copy->Parent = Ptr<Node>(this);
  Nodes.push_back(copy);
  return copy;
}

Ptr<ShaderBuilder::Node> ShaderBuilder::Node::Add(std::span<const Ref<Node>> nodes) {
  std::vector<Ref<Node>> copies;
  for (const Ref<Node>& n : nodes) {
    Ref<Node> copy = New(Ptr<Node>(n));
    copy->Parent = Ptr<Node>(this);
    copies.push_back(copy);
  }
  Nodes = std::move(copies);
  return this;
}

Ptr<ShaderBuilder::Node> ShaderBuilder::Node::Top() {
  Ptr<Node> node = this;
  while (Ptr<Node> parent = node->Parent.Lock()) node = parent;
  return node;
}

void ShaderBuilder::OutputShaders() {
  using N = Node;
  const int32_t none[] = {0};
  const int32_t orders[] = {0, NAMEBIT_OPATRANS1, NAMEBIT_OPATRANS2};
  const int32_t alphas[] = {0, NAMEBIT_TRANSPARENT, NAMEBIT_ALPHATEST};
  const int32_t addSub[] = {NAMEBIT_ADD, NAMEBIT_SUB};
  const int32_t indices[] = {NAMEBIT_INDEX0, NAMEBIT_INDEX1, NAMEBIT_INDEX2};
  const int32_t opaque[] = {NAMEBIT_OPAQUE, 0};
  const int32_t colours[] = {0, NAMEBIT_BLEND, NAMEBIT_UNTICOLOR};
  const int32_t clipped[] = {0, NAMEBIT_USECLIP};
  const int32_t setClip[] = {NAMEBIT_SETCLIP};
  const int32_t masks[] = {0, NAMEBIT_MASKMODE};
  const int32_t textures[] = {0, NAMEBIT_TEXTURE};
  const int32_t clears[] = {NAMEBIT_CLEAR_COLOR, NAMEBIT_CLEAR_DEPTH, NAMEBIT_CLEAR_STENCIL};
  const int32_t gui[] = {NAMEBIT_GUI};

  Ref<N> root = N::New(none);
  root->Add(clears)->Add(clears)->Add(clears);

  // The GUI pass has no depth: its leaves stop at the blend choice.
  Ptr<N> guiTex = root->Add(gui)->Add(textures);
  guiTex->Add(setClip)->Add(masks);
  Ptr<N> guiColours = guiTex->Add(clipped)->Add(colours);
  guiColours->Add(addSub)->Add(indices);
  guiColours->Add(opaque);

  Ptr<N> tex = root->Add(none)->Add(textures);
  tex->Add(setClip)->Add(masks);
  Ptr<N> col = tex->Add(clipped)->Add(colours);
  col->Add(addSub)->Add(indices)->Add(alphas)->Add(orders);
  col->Add(opaque)->Add(alphas)->Add(alphas)->Add(orders);
  OutputShaders(root, 0);
}

void ShaderBuilder::OutputShaders(Ptr<Node> node, int32_t flag) {
  for (int32_t f : node->Flags) {
    const int32_t bits = flag | f;
    if (node->Nodes.empty()) {
      const std::string text = Reindent(GetCode(bits));
      Array<uint8_t> bytes(static_cast<int32_t>(text.size()));
      std::copy(text.begin(), text.end(), bytes.Data());
      io::Storage::Write(kDataFolder, false,
                         u"shader/" + String::FromUtf8(GetName(bits)) + u".shader", bytes);
      continue;
    }
    for (const Ref<Node>& child : node->Nodes) OutputShaders(child, bits);
  }
}

// ---- Manager ------------------------------------------------------------------------------

Ptr<ShaderManager> ShaderManager::GetInstance() {
  static Ref<ShaderManager> instance = New<ShaderManager>();
  return instance;
}

std::shared_ptr<host::gpu::Shader> ShaderManager::Find(const std::string& name) {
  if (auto it = shaders_.find(name); it != shaders_.end()) return it->second;
  std::shared_ptr<host::gpu::Shader> packaged = host::gpu::Shader::Find(name);
  if (packaged) shaders_[name] = packaged;
  return packaged;
}

void ShaderManager::Regist(std::shared_ptr<host::gpu::Shader> shader) {
  shaders_[shader->Name()] = std::move(shader);
}

}  // namespace selka::tessel::ui
