#pragma once

// Materials: a generated shader with the image it textures and the engine material that the GPU
// draws with, handed out by the process-wide manager by render state and image.
//
// The manager owns every material it made and disposes them only in its sweep and `Clear`; a
// caller that still holds a disposed material gets a new engine material on its next use. UI
// thread only: one shared shader builder serves every request.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/object.h"

namespace selka::tessel::ui {

class Graphics;
class Image;
class ShaderBuilder;

class Material : public Object {
 public:
  Material(std::shared_ptr<host::gpu::Shader> shader, Ptr<Image> image);
  // A copy of an engine material, textured with `image` when one is given.
  Material(const std::shared_ptr<host::gpu::Material>& material, Ptr<Image> image);

  const std::shared_ptr<host::gpu::Shader>& GetShader() const { return shader_; }
  Ptr<Image> GetImage() const { return image_; }
  // The engine material, made again after a disposal; the image's current texture is set on
  // every call, since an image may have made a new one.
  const std::shared_ptr<host::gpu::Material>& GetMaterial();
  // Activates the only pass for immediate drawing; the argument is not used.
  bool SetPass(int32_t pass);

  int32_t GetRenderQueueOffset() const { return renderQueueOffset_; }
  void SetRenderQueueOffset(int32_t offset);
  int32_t RenderQueue() const { return renderQueue_; }
  bool IsDisposed() const { return isDisposed_; }
  const std::string& GetKey() const { return key_; }
  void Dispose();

  bool Equals(Ptr<Object> obj) const override { return obj.Get() == this; }
  int32_t GetHashCode() const override { return hashCode_; }

  int32_t NotAccessFrame = 0;
  bool UntiColor = false;

 private:
  friend class MaterialManager;
  std::shared_ptr<host::gpu::Shader> shader_;
  Ref<Image> image_;
  std::shared_ptr<host::gpu::Material> material_;
  int32_t hashCode_ = 0;
  std::string key_;
  int32_t renderQueueOffset_ = 0;
  int32_t renderQueue_ = 0;
  bool isDisposed_ = false;
};

class MaterialManager : public Object {
 public:
  // A property value of `GetMaterial(shader, image, args)`.
  using PropertyValue =
      std::variant<std::monostate, int32_t, float, host::gpu::Color, std::array<float, 4>,
                   host::gpu::Matrix4, std::shared_ptr<host::gpu::TextureBase>, Ref<Image>>;
  struct Property {
    std::string name;
    PropertyValue value;
  };

  // Materials without a sweep for this many expiry sweeps go; those of a uniform colour later.
  static constexpr int32_t EXPIRE_SWEEPS = 51;
  static constexpr int32_t EXPIRE_SWEEPS_UNTICOLOR = 500;

  static Ptr<MaterialManager> GetInstance();
  MaterialManager();

  Ptr<Material> GetMaterial(Ptr<Graphics> g, Ptr<Image> image,
                            std::span<const host::gpu::Color> colors, float alpha, bool clipRegion,
                            int32_t opaTransOrder, bool clearDepth, bool clearColor,
                            bool clearStencil);
  Ptr<Material> GetMaterial(Ptr<Graphics> g, Ptr<Image> image, float alpha, bool clipRegion,
                            int32_t opaTransOrder, bool clearDepth, bool clearColor,
                            bool clearStencil) {
    return GetMaterial(g, image, {}, alpha, clipRegion, opaTransOrder, clearDepth, clearColor,
                       clearStencil);
  }
  // The alpha is derived from the colours.
  Ptr<Material> GetMaterial(Ptr<Graphics> g, Ptr<Image> image,
                            std::span<const host::gpu::Color> colors, bool clipRegion);
  // A clear material.
  Ptr<Material> GetMaterial(Ptr<Graphics> g, bool clearDepth, bool clearColor, bool clearStencil);
  // The variant of `material` for another image.
  Ptr<Material> GetMaterial(Ptr<Material> material, Ptr<Image> image);
  // A material of any engine shader with property values.
  Ptr<Material> GetMaterial(std::shared_ptr<host::gpu::Shader> shader, Ptr<Image> image,
                            std::span<const Property> args);

  // The alpha that a run of vertex colours stands for.
  static float AlphaOfColors(std::span<const host::gpu::Color> colors);

  // One expiry sweep: the materials of disposed images go, and per image at most one material
  // not handed out for long.
  void RemoveInvalidMaterials();
  void Clear();
  // The number of cached materials (for tests and statistics).
  int32_t GetCount() const;

 private:
  using Table = std::unordered_map<std::string, Ref<Material>>;
  struct ImageTable {
    Ref<Image> image;  // none: the table of shapes and clears
    Table materials;
    std::vector<std::string> order;  // keys in insertion order, the sweep's walk
  };
  ImageTable& TableOf(Ptr<Image> image);
  // The first step of the sweep alone: the tables of disposed images go, their materials
  // disposed. Each would keep its image and the image's last texture for the rest of the process.
  void DropDisposedImages();
  const std::string& BlendKey(const std::string& name, const host::gpu::Color& color);
  const std::string& QueueKey(const std::string& key, int32_t offset);
  void Store(ImageTable& table, const std::string& key, Ref<Material> material);

  std::unordered_map<const Image*, ImageTable> materlas_;
  // The number of tables at which a new image's table drops the disposed ones: this many more
  // than a drop left, so that each walk of the tables is shared by as many new ones.
  static constexpr size_t DROP_EVERY = 256;
  size_t dropAt_ = DROP_EVERY;
  Ref<ShaderBuilder> GetMaterial_sb;
  std::unordered_map<std::string, std::map<std::array<float, 4>, std::string>> blendNameCache_;
  std::unordered_map<std::string, std::unordered_map<int32_t, std::string>> queueNameCache_;
};

}  // namespace selka::tessel::ui
