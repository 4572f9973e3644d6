/*
 * Serves requests for materials from one table per image, each table keyed by a text made of the
 * shader name and whatever state that name leaves out. A request builds its key, looks in the
 * image's table and, on a miss, makes a material and stores it, finding or registering its shader
 * where the request names no finished material. A request that finds its material sets the idle
 * count back to zero; the expiry sweep raises that count and drops what has stayed idle too long.
 * Engine materials are made late, so a disposed one can be rebuilt when it is next asked for.
 */
#include "library/render/material.h"

#include <cstdio>

#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/shader_builder.h"

namespace selka::tessel::ui {

namespace {

constexpr const char* kMainTex = "_MainTex";
// Alphas in [kVisibleAlpha, kOpaqueAlpha) are translucent; below kVisibleAlpha invisible.
constexpr float kVisibleAlpha = 0.01f;
constexpr float kOpaqueAlpha = 0.99f;

// Equal shader names and image texts give equal hashes, but equality is still by identity, so a
// shared hash does not make two materials the same.
int32_t HashOf(const std::shared_ptr<host::gpu::Shader>& shader, Ptr<Image> image) {
  std::string text = shader->Name();
  if (image) text += image->ToString().ToUtf8();
  return static_cast<int32_t>(std::hash<std::string>{}(text));
}

}  // namespace

// ---- Material -----------------------------------------------------------------------------

Material::Material(std::shared_ptr<host::gpu::Shader> shader, Ptr<Image> image)
    : shader_(std::move(shader)), image_(image) {
  hashCode_ = HashOf(shader_, image);
  // The manager overwrites this with its fuller key when it makes a material from a shader.
  key_ = shader_->Name();
  SetRenderQueueOffset(0);
}

Material::Material(const std::shared_ptr<host::gpu::Material>& material, Ptr<Image> image)
    : shader_(material->GetShader()), image_(image) {
  hashCode_ = HashOf(shader_, image);
  key_ = shader_->Name();
  // Copying keeps the properties already set on the source, such as blend colours, which the
  // shader alone could not give back.
  material_ = host::gpu::Material::Copy(*material);
  if (image && image->GetImage()) material_->SetTexture(kMainTex, image->GetImage());
  // Sets the copy to the shader's own queue, whatever queue it was copied with; a caller that
  // wants the source's offset applies it afterwards.
  SetRenderQueueOffset(0);
}

const std::shared_ptr<host::gpu::Material>& Material::GetMaterial() {
  if (!material_) {
    material_ = host::gpu::Material::Create(shader_);
    material_->SetRenderQueue(renderQueue_);
  }
  if (image_) material_->SetTexture(kMainTex, image_->GetImage());
  // A disposed material that is asked for again counts as live from here on.
  isDisposed_ = false;
  return material_;
}

bool Material::SetPass(int32_t) { return GetMaterial()->SetPass(0); }

// The offset counts from the shader's queue, not the current one, so calls do not add up: 2 and
// then 5 on a queue of 3000 leaves 3005. With no engine material yet, the value waits until
// GetMaterial makes one.
void Material::SetRenderQueueOffset(int32_t offset) {
  renderQueueOffset_ = offset;
  renderQueue_ = shader_->RenderQueue() + offset;
  if (material_) material_->SetRenderQueue(renderQueue_);
}

void Material::Dispose() {
  material_.reset();
  isDisposed_ = true;
}

// ---- Manager ------------------------------------------------------------------------------

Ptr<MaterialManager> MaterialManager::GetInstance() {
  static Ref<MaterialManager> instance = New<MaterialManager>();
  return instance;
}

MaterialManager::MaterialManager() : GetMaterial_sb(New<ShaderBuilder>()) {}

// Only an image without a table can trigger the drop, and it runs before the insert, so the
// returned table is never one it erased. If a drop at 256 tables leaves 56, the next comes at 312.
// A table reference kept from earlier may dangle after a call for another image.
MaterialManager::ImageTable& MaterialManager::TableOf(Ptr<Image> image) {
  if (materlas_.size() >= dropAt_ && materlas_.count(image.Get()) == 0) {
    DropDisposedImages();
    dropAt_ = materlas_.size() + DROP_EVERY;
  }
  auto [it, added] = materlas_.try_emplace(image.Get());
  // The table's hold on the image keeps its address from being reused, which makes the raw pointer
  // a sound key. A null image gets the table under the null key, which no drop or sweep removes.
  if (added) it->second.image = image;
  return it->second;
}

void MaterialManager::DropDisposedImages() {
  for (auto it = materlas_.begin(); it != materlas_.end();) {
    ImageTable& table = it->second;
    if (!table.image || !table.image->IsDisposed()) {
      ++it;
      continue;
    }
    // Callers may still hold these materials, so erasing the table alone would not release their
    // engine materials.
    for (auto& [key, material] : table.materials) material->Dispose();
    it = materlas_.erase(it);
  }
}

// The key joins the order only when the map took it, so both list the same keys once each. The
// sweep relies on this: its lookup with [] would insert an empty entry for a key the map lacks.
void MaterialManager::Store(ImageTable& table, const std::string& key, Ref<Material> material) {
  if (table.materials.emplace(key, material).second) table.order.push_back(key);
}

// Gives for example "S:1.000,0.000,0.000,0.500" for shader name S and half-transparent red. The
// cache is looked up by exact channels but the text has three decimals, so 0.5001 and 0.5004 lead
// to the same key and share a material. The returned reference survives later inserts, as neither
// map moves its elements.
const std::string& MaterialManager::BlendKey(const std::string& name,
                                             const host::gpu::Color& color) {
  auto& byColor = blendNameCache_[name];
  const std::array<float, 4> channels{color.r, color.g, color.b, color.a};
  auto it = byColor.find(channels);
  if (it == byColor.end()) {
    char text[64];
    std::snprintf(text, sizeof text, ":%.3f,%.3f,%.3f,%.3f", color.r, color.g, color.b, color.a);
    it = byColor.emplace(channels, name + text).first;
  }
  return it->second;
}

const std::string& MaterialManager::QueueKey(const std::string& key, int32_t offset) {
  auto& byOffset = queueNameCache_[key];
  auto it = byOffset.find(offset);
  if (it == byOffset.end()) {
    // Negative numbers bring their own sign, so offsets 2 and -1 give ",q+2" and ",q-1".
    it = byOffset.emplace(offset, key + ",q" + (offset > 0 ? "+" : "") + std::to_string(offset))
             .first;
  }
  return it->second;
}

Ptr<Material> MaterialManager::GetMaterial(Ptr<Graphics> g, Ptr<Image> image,
                                           std::span<const host::gpu::Color> colors, float alpha,
                                           bool clipRegion, int32_t opaTransOrder, bool clearDepth,
                                           bool clearColor, bool clearStencil) {
  const bool clip = clipRegion || g->IsFigureClipWriting();
  ShaderBuilder& sb = *GetMaterial_sb;
  sb.Init(g, image, colors, alpha, clipRegion, opaTransOrder, clearDepth, clearColor, clearStencil);
  const std::string& name = sb.GetName();
  ImageTable& table = TableOf(image);

  const bool blendColor = !clip && g->GetBlendMode() == Graphics::BLEND_COLOR;
  // A pointer avoids copying the text on a hit; it names the builder's string or a cached one, and
  // the queue suffix goes after any blend suffix.
  const std::string* key = &name;
  if (blendColor) key = &BlendKey(name, g->GetBlendColorF());
  if (g->GetRenderQueue() != 0) key = &QueueKey(*key, g->GetRenderQueue());

  auto it = table.materials.find(*key);
  if (it == table.materials.end()) {
    // Looked up by the plain name, not the key: blend colour and queue are set on the material, so
    // materials that differ only in these share one shader.
    std::shared_ptr<host::gpu::Shader> shader = ShaderManager::GetInstance()->Find(name);
    if (!shader) {
      shader = sb.ToShader();
      ShaderManager::GetInstance()->Regist(shader);
    }
    Ref<Material> material = New<Material>(shader, image);
    material->key_ = *key;
    material->UntiColor = sb.untiColor;
    material->SetRenderQueueOffset(g->GetRenderQueue());
    if (blendColor) {
      host::gpu::Color c = g->GetBlendColorF();
      // Creates the engine material now, because the blend values have to be set on it. Blend
      // colour (1, 0, 0, 0.5) becomes alpha 0.5 and colour (1, 0, 0, 1).
      const auto& engine = material->GetMaterial();
      engine->SetFloat("_BlendAlpha", c.a);
      c.a = 1;
      engine->SetColor("_BlendColor", c);
    }
    Store(table, *key, material);
    it = table.materials.find(*key);
  }
  it->second->NotAccessFrame = 0;
  return it->second;
}

// The first translucent colour decides; failing that, the last invisible one; otherwise 1, also
// for an empty run. Alphas 1, 0.5, 0 give 0.5, while 1, 0 give 0 and 1, 1 give 1.
float MaterialManager::AlphaOfColors(std::span<const host::gpu::Color> colors) {
  for (const host::gpu::Color& c : colors) {
    if (c.a >= kVisibleAlpha && c.a < kOpaqueAlpha) return c.a;
  }
  for (auto it = colors.rbegin(); it != colors.rend(); ++it) {
    if (it->a < kVisibleAlpha) return it->a;
  }
  return 1;
}

Ptr<Material> MaterialManager::GetMaterial(Ptr<Graphics> g, Ptr<Image> image,
                                           std::span<const host::gpu::Color> colors,
                                           bool clipRegion) {
  return GetMaterial(g, image, colors, AlphaOfColors(colors), clipRegion, -1, false, false, false);
}

Ptr<Material> MaterialManager::GetMaterial(Ptr<Graphics> g, bool clearDepth, bool clearColor,
                                           bool clearStencil) {
  return GetMaterial(g, nullptr, {}, 1, false, -1, clearDepth, clearColor, clearStencil);
}

// Uses the source's key in the other image's table, so a material already made there for the same
// state is found instead of copied.
Ptr<Material> MaterialManager::GetMaterial(Ptr<Material> material, Ptr<Image> image) {
  ImageTable& table = TableOf(image);
  auto it = table.materials.find(material->key_);
  if (it == table.materials.end()) {
    Ref<Material> variant = New<Material>(material->GetMaterial(), image);
    // The constructor put the queue back to the shader's, so the source's offset has to be applied
    // again.
    variant->SetRenderQueueOffset(material->GetRenderQueueOffset());
    Store(table, material->key_, variant);
    it = table.materials.find(material->key_);
  }
  it->second->NotAccessFrame = 0;
  return it->second;
}

// Properties are set only when the material is made, so the key must carry every value: a type
// added to PropertyValue needs a branch in both visits. Int n = 3 on shader S gives "S:n:3". The
// order of the arguments counts, and an empty value adds just its name and sets nothing.
Ptr<Material> MaterialManager::GetMaterial(std::shared_ptr<host::gpu::Shader> shader,
                                           Ptr<Image> image, std::span<const Property> args) {
  std::string key = shader->Name();
  for (const Property& p : args) {
    key += ":" + p.name + ":";
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, float>) {
            key += std::to_string(v);
          } else if constexpr (std::is_same_v<V, host::gpu::Color>) {
            key += std::to_string(v.r) + "," + std::to_string(v.g) + "," + std::to_string(v.b) +
                   "," + std::to_string(v.a);
          } else if constexpr (std::is_same_v<V, std::array<float, 4>>) {
            for (float f : v) key += std::to_string(f) + ",";
          } else if constexpr (std::is_same_v<V, host::gpu::Matrix4>) {
            for (float f : v.m) key += std::to_string(f) + ",";
          } else if constexpr (std::is_same_v<V, std::shared_ptr<host::gpu::TextureBase>>) {
            // Textures are told apart by address, not by content.
            key += std::to_string(reinterpret_cast<uintptr_t>(v.get()));
          } else if constexpr (std::is_same_v<V, Ref<Image>>) {
            if (v) key += v->ToString().ToUtf8();
          }
        },
        p.value);
  }
  ImageTable& table = TableOf(image);
  if (auto it = table.materials.find(key); it != table.materials.end()) {
    it->second->NotAccessFrame = 0;
    return it->second;
  }
  // A shader already registered under this name stays registered, while the new material still
  // uses the one passed in.
  if (!ShaderManager::GetInstance()->Find(shader->Name())) {
    ShaderManager::GetInstance()->Regist(shader);
  }
  Ref<Material> material = New<Material>(shader, image);
  material->key_ = key;
  const auto& engine = material->GetMaterial();
  for (const Property& p : args) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int32_t>) {
            engine->SetInt(p.name, v);
          } else if constexpr (std::is_same_v<V, float>) {
            engine->SetFloat(p.name, v);
          } else if constexpr (std::is_same_v<V, host::gpu::Color>) {
            engine->SetColor(p.name, v);
          } else if constexpr (std::is_same_v<V, std::array<float, 4>>) {
            engine->SetVector(p.name, v);
          } else if constexpr (std::is_same_v<V, host::gpu::Matrix4>) {
            engine->SetMatrix(p.name, v);
          } else if constexpr (std::is_same_v<V, std::shared_ptr<host::gpu::TextureBase>>) {
            engine->SetTexture(p.name, v);
          } else if constexpr (std::is_same_v<V, Ref<Image>>) {
            if (v) engine->SetTexture(p.name, v->GetImage());
          }
        },
        p.value);
  }
  Store(table, key, material);
  return material;
}

// With no request in between, a material goes on the 51st sweep that counts it, or the 500th if
// UntiColor is set.
void MaterialManager::RemoveInvalidMaterials() {
  for (auto it = materlas_.begin(); it != materlas_.end();) {
    ImageTable& table = it->second;
    if (table.image && table.image->IsDisposed()) {
      for (auto& [key, material] : table.materials) material->Dispose();
      it = materlas_.erase(it);
      continue;
    }
    for (auto k = table.order.begin(); k != table.order.end(); ++k) {
      const Ref<Material>& material = table.materials[*k];
      const int32_t count = ++material->NotAccessFrame;
      if (count < EXPIRE_SWEEPS) continue;
      if (material->UntiColor && count < EXPIRE_SWEEPS_UNTICOLOR) continue;
      material->Dispose();
      // The map entry goes first, since its key is read through k, which the next erase
      // invalidates. Leaving the loop then also means that later keys of this table do not age in
      // this sweep.
      table.materials.erase(*k);
      table.order.erase(k);
      break;
    }
    ++it;
  }
}

// The cached key texts stay, as they depend only on names, colours and offsets and not on any
// material.
void MaterialManager::Clear() {
  for (auto& [image, table] : materlas_) {
    for (auto& [key, material] : table.materials) material->Dispose();
  }
  materlas_.clear();
}

// Counts per table, so variants of one material for two images count as two.
int32_t MaterialManager::GetCount() const {
  int32_t count = 0;
  for (const auto& [image, table] : materlas_)
    count += static_cast<int32_t>(table.materials.size());
  return count;
}

}  // namespace selka::tessel::ui
