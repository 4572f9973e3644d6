#pragma once

// Shaders generated from the render state of one draw.
//
// A draw's state (plain or textured, blended, additive or subtractive, opaque, cut-out or
// translucent, clipped, writing the clip, clearing) is condensed into feature bits; the bits name
// the shader, which is also the cache key, and give the text of a fixed-function shader that the
// engine compiles the first time a combination occurs. The material manager is the only caller
// and fills one shared builder per draw, so nothing here is re-entrant. UI thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::ui {

class Graphics;
class Image;

class ShaderBuilder : public Object {
 public:
  static constexpr int32_t NAMEBIT_GUI = 1;
  static constexpr int32_t NAMEBIT_SETCLIP = 2;
  static constexpr int32_t NAMEBIT_USECLIP = 4;
  static constexpr int32_t NAMEBIT_MASKMODE = 8;
  static constexpr int32_t NAMEBIT_TEXTURE = 16;
  static constexpr int32_t NAMEBIT_BLEND = 32;
  static constexpr int32_t NAMEBIT_ADD = 64;
  static constexpr int32_t NAMEBIT_SUB = 128;
  static constexpr int32_t NAMEBIT_OPAQUE = 256;
  static constexpr int32_t NAMEBIT_TRANSPARENT = 512;
  static constexpr int32_t NAMEBIT_ALPHATEST = 1024;
  static constexpr int32_t NAMEBIT_OPATRANS1 = 2048;
  static constexpr int32_t NAMEBIT_OPATRANS2 = 4096;
  static constexpr int32_t NAMEBIT_INDEX0 = 8192;
  static constexpr int32_t NAMEBIT_INDEX1 = 16384;
  static constexpr int32_t NAMEBIT_INDEX2 = 32768;
  static constexpr int32_t NAMEBIT_UNTICOLOR = 65536;
  static constexpr int32_t NAMEBIT_CLEAR_COLOR = 131072;
  static constexpr int32_t NAMEBIT_CLEAR_DEPTH = 262144;
  static constexpr int32_t NAMEBIT_CLEAR_STENCIL = 524288;
  static constexpr int32_t NAMEBIT_CLEAR =
      NAMEBIT_CLEAR_COLOR | NAMEBIT_CLEAR_DEPTH | NAMEBIT_CLEAR_STENCIL;

  // A level of alternatives in the tree that the shader export walks.
  class Node : public Object {
   public:
    explicit Node(std::span<const int32_t> flags);
    static Ref<Node> New(std::span<const int32_t> flags);
    // A deep copy whose root keeps the parent of `copy`.
    static Ref<Node> New(Ptr<Node> copy);
    Ptr<Node> Add(std::span<const int32_t> flags);
    Ptr<Node> Add(Ptr<Node> node);
    Ptr<Node> Add(std::span<const Ref<Node>> nodes);
    Ptr<Node> Top();
    Ref<Node> Clone() { return New(Ptr<Node>(this)); }

    Weak<Node> Parent;
    std::vector<int32_t> Flags;
    std::vector<Ref<Node>> Nodes;
  };

  ShaderBuilder() = default;

  void Init(Ptr<Graphics> g, Ptr<Image> img, std::span<const host::gpu::Color> colors, float alpha,
            bool clipRegion, int32_t opaTransOrder, bool clearDepth, bool clearColor,
            bool clearStencil);
  void Init(Ptr<Graphics> g, Ptr<Image> img, float alpha, bool clipRegion, int32_t order,
            bool depth, bool color, bool stencil) {
    Init(g, img, {}, alpha, clipRegion, order, depth, color, stencil);
  }

  // The alpha type that the operator and alpha leave: any add or subtract and any translucent
  // alpha blend; an invisible opaque image or shape becomes a cut-out, so it writes no depth.
  static int32_t FinalAlphaType(int32_t renderOperator, float alpha, int32_t alphaType);

  int32_t GetNameId() const;
  const std::string& GetName() const { return GetName(GetNameId()); }
  // Built once per bit set: the same string object on every call.
  static const std::string& GetName(int32_t nameBits);
  std::string GetCode() const { return GetCode(GetNameId()); }
  static std::string GetCode(int32_t nameId);
  std::shared_ptr<host::gpu::Shader> ToShader() const;

  // Whether a shader, or a name, is this variant's; identity stays the object's Equals.
  using Object::Equals;
  bool Equals(const host::gpu::Shader& shader) const { return shader.Name() == GetName(); }
  bool Equals(const std::string& name) const { return name == GetName(); }
  int32_t GetHashCode() const override;

  // Writes every variant to "shader/<name>.shader" on the data folder (a developer export).
  static void OutputShaders();
  static void OutputShaders(Ptr<Node> node, int32_t flag);

  // The render state of one draw.
  bool setClip = false;
  bool useClip = false;
  bool maskMode = false;
  bool useTexture = false;
  bool useBlendColor = false;
  int32_t renderOperator = 0;
  int32_t renderSrcAlpha = 255;
  int32_t renderDstAlpha = 0;
  bool isGUI = false;
  int32_t alphaType = -1;
  int32_t opaTransOrder = -1;
  bool untiColor = false;
  bool clearDepth = false;
  bool clearColor = false;
  bool clearStencil = false;

 private:
  static inline std::unordered_map<int32_t, std::string> nameCache_;
};

// The compiled shaders by name, kept for the life of the process.
class ShaderManager : public Object {
 public:
  static Ptr<ShaderManager> GetInstance();
  // The cached shader, else one packaged with the application under that name, else none.
  std::shared_ptr<host::gpu::Shader> Find(const std::string& name);
  void Regist(std::shared_ptr<host::gpu::Shader> shader);

 private:
  std::unordered_map<std::string, std::shared_ptr<host::gpu::Shader>> shaders_;
};

}  // namespace selka::tessel::ui
