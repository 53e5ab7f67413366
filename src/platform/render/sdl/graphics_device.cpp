#include "platform/render/sdl/graphics_device.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

// A scaled copy not drawn for this many frames is let go: a size that changes every frame (a
// tween) leaves a trail of copies otherwise.
constexpr uint64_t kScaledCopyFrames = 30;
// Tinted copies kept of one sprite at one size, for tints that change while drawn.
constexpr long kTintedCopiesPerSize = 4;

bool isWhite(SDL_Color colour) {
  return colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
}

bool sameColour(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameDraw(const LayerDraw& a, const LayerDraw& b) {
  return a.sprite == b.sprite && sameColour(a.tint, b.tint) && a.rect.x == b.rect.x &&
         a.rect.y == b.rect.y && a.rect.w == b.rect.w && a.rect.h == b.rect.h &&
         sameColour(a.colour, b.colour) && a.blend == b.blend && SDL_RectEquals(&a.clip, &b.clip);
}

// The side of the squares a kept mesh picture is cut into to skip the clear ones and copy the
// opaque ones: smaller squares leave fewer pixels to blend, but each is a draw call of its own.
constexpr int kInkTile = 16;
// A copy that keeps the source's colours.
constexpr SDL_Color kUntinted{255, 255, 255, 255};

// A picture's squares of kInkTile pixels, each given a key by `keyOf(square)` (called once a
// square, row by row), joined into rectangles: squares side by side in a row with one key, then
// such rows of the same span and key one below the other. Squares keyed `clear` are left out.
template <class Key, class KeyOf>
std::vector<std::pair<SDL_Rect, Key>> tileRuns(int width, int height, const Key& clear,
                                               KeyOf keyOf) {
  using Run = std::pair<SDL_Rect, Key>;
  const int columns = (width + kInkTile - 1) / kInkTile;
  const int rows = (height + kInkTile - 1) / kInkTile;
  std::vector<Run> done;
  std::vector<Run> open;  // the runs of the row above, still to grow down
  for (int row = 0; row < rows; ++row) {
    std::vector<Run> current;
    for (int column = 0; column < columns; ++column) {
      const SDL_Rect area{column * kInkTile, row * kInkTile,
                          std::min(kInkTile, width - column * kInkTile),
                          std::min(kInkTile, height - row * kInkTile)};
      Key key = keyOf(area);
      if (key == clear) {
        continue;
      }
      if (!current.empty() && current.back().second == key &&
          current.back().first.x + current.back().first.w == area.x) {
        current.back().first.w += area.w;
      } else {
        current.emplace_back(area, std::move(key));
      }
    }
    std::vector<Run> grown;
    for (Run& run : current) {
      auto above = std::find_if(open.begin(), open.end(), [&](const Run& o) {
        return o.first.x == run.first.x && o.first.w == run.first.w && o.second == run.second;
      });
      if (above != open.end()) {
        run.first.y = above->first.y;
        run.first.h += above->first.h;
        open.erase(above);
      }
      grown.push_back(std::move(run));
    }
    std::move(open.begin(), open.end(), std::back_inserter(done));
    open = std::move(grown);
  }
  std::move(open.begin(), open.end(), std::back_inserter(done));
  return done;
}

// Points the renderer at another target for as long as this lives, then back at the one it had,
// with its clip and drawing blend mode.
class TargetSwitch {
 public:
  TargetSwitch(SDL_Renderer* renderer, SDL_Texture* target)
      : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
    clipped_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &clip_);
    SDL_GetRenderDrawBlendMode(renderer_, &blend_);
    SDL_SetRenderTarget(renderer_, target);
  }
  ~TargetSwitch() {
    SDL_SetRenderTarget(renderer_, previous_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, blend_);
  }
  TargetSwitch(const TargetSwitch&) = delete;
  TargetSwitch& operator=(const TargetSwitch&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* previous_;
  bool clipped_ = false;
  SDL_Rect clip_{};
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
};

// Fully transparent pixels take the mean colour of their visible neighbours, alpha staying 0, so
// filtering across an edge blends towards the picture's own colour instead of a dark fringe.
Image withEdgeColoursSpread(const Image& image) {
  Image spread = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.pixel(x, y).a > 0) {
        continue;
      }
      Color sum{0, 0, 0, 0};
      int visible = 0;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, image.height - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, image.width - 1); ++nx) {
          Color neighbour = image.pixel(nx, ny);
          if (neighbour.a > 0) {
            sum = {sum.r + neighbour.r, sum.g + neighbour.g, sum.b + neighbour.b, 0};
            ++visible;
          }
        }
      }
      if (visible > 0) {
        float share = 1.0f / static_cast<float>(visible);
        spread.setPixel(x, y, {sum.r * share, sum.g * share, sum.b * share, 0});
      }
    }
  }
  return spread;
}

Uint32 formatFor(const Sprite& sprite) {
  return sprite.opaque() ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

GraphicsDevice::GraphicsDevice(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

GraphicsDevice::~GraphicsDevice() {
  for (auto& [sprite, entry] : textures_) {
    destroy(entry);
  }
  for (auto& [key, picture] : meshPictures_) {
    picture.still.destroy();
    picture.turnable.destroy();
  }
  for (auto& [key, layer] : layers_) {
    layer.destroy();
  }
}

void GraphicsDevice::dropCopy(SDL_Texture* copy) {
  auto found = copyPieces_.find(copy);
  if (found != copyPieces_.end()) {
    found->second.destroy();
    copyPieces_.erase(found);
  }
  SDL_DestroyTexture(copy);
}

void GraphicsDevice::destroy(Entry& entry) {
  for (Scaled& copy : entry.scaled) {
    dropCopy(copy.texture);
  }
  entry.scaled.clear();
  if (entry.texture) {
    SDL_DestroyTexture(entry.texture);
  }
  entry.texture = nullptr;
}

SDL_Texture* GraphicsDevice::textureOf(const std::shared_ptr<const Sprite>& sprite) {
  auto found = textures_.find(sprite.get());
  if (found != textures_.end()) {
    if (!found->second.sprite.expired()) {
      return found->second.texture;
    }
    destroy(found->second);
    textures_.erase(found);
  }
  SDL_Texture* texture = createTexture(*sprite);
  textures_.emplace(sprite.get(), Entry{sprite, texture, {}});
  return texture;
}

SDL_Texture* GraphicsDevice::createTexture(const Sprite& sprite) {
  const Image& image = sprite.image();
  if (image.empty()) {
    return nullptr;
  }
  // The targets' own channel order, so that SDL copies and blends them on its fast paths; an
  // opaque picture in the targets' very format, copied as plain memory. (Streaming, because
  // SDL's software renderer run-length encodes static textures without alpha, and then decodes
  // them at every copy.)
  Uint32 format = formatFor(sprite);
  SDL_Texture* texture = SDL_CreateTexture(
      renderer_, format, sprite.opaque() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
      image.width, image.height);
  // An opaque picture has no clear pixel to spread a colour into.
  const Image spread = sprite.opaque() ? Image{} : withEdgeColoursSpread(image);
  const Image& uploaded = sprite.opaque() ? image : spread;
  std::vector<uint8_t> converted(uploaded.pixels.size());
  if (!texture ||
      SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, uploaded.pixels.data(),
                        image.width * 4, format, converted.data(), image.width * 4) != 0 ||
      SDL_UpdateTexture(texture, nullptr, converted.data(), image.width * 4) != 0) {
    log::error("A " + std::to_string(image.width) + "x" + std::to_string(image.height) +
               " sprite has no texture: " + SDL_GetError());
    if (texture) {
      SDL_DestroyTexture(texture);
    }
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Smooth when scaled or turned, as drawn pictures are.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* GraphicsDevice::scaledTextureOf(const std::shared_ptr<const Sprite>& sprite, int width,
                                             int height) {
  SDL_Texture* texture = textureOf(sprite);
  if (!texture || !software_ || (width == sprite->width() && height == sprite->height()) ||
      width <= 0 || height <= 0) {
    return texture;
  }
  Entry& entry = textures_.at(sprite.get());
  for (Scaled& copy : entry.scaled) {
    if (copy.width == width && copy.height == height && isWhite(copy.tint)) {
      copy.lastDrawn = frame_;
      return copy.texture;
    }
  }
  SDL_Texture* scaled = createScaled(texture, formatFor(*sprite), width, height);
  if (!scaled) {
    return texture;
  }
  entry.scaled.push_back({width, height, scaled, frame_});
  copyPieces_.try_emplace(scaled);
  return scaled;
}

SDL_Texture* GraphicsDevice::tintedTextureOf(const std::shared_ptr<const Sprite>& sprite, int width,
                                             int height, SDL_Color tint) {
  if (!software_ || width <= 0 || height <= 0) {
    return nullptr;
  }
  SDL_Texture* untinted = scaledTextureOf(sprite, width, height);
  if (!untinted || isWhite(tint)) {
    return untinted;
  }
  Entry& entry = textures_.at(sprite.get());
  for (Scaled& copy : entry.scaled) {
    if (copy.width == width && copy.height == height && sameColour(copy.tint, tint)) {
      copy.lastDrawn = frame_;
      return copy.texture;
    }
  }
  // A fading or pulsing tint makes a copy a frame: the oldest of this size and sprite goes first.
  auto tintedOfSize = [&](const Scaled& copy) {
    return copy.width == width && copy.height == height && !isWhite(copy.tint);
  };
  if (std::ranges::count_if(entry.scaled, tintedOfSize) >= kTintedCopiesPerSize) {
    auto oldest = std::ranges::min_element(entry.scaled, {}, [&](const Scaled& copy) {
      return tintedOfSize(copy) ? copy.lastDrawn : UINT64_MAX;
    });
    // One drawn this frame may still be waiting in a layer to be drawn: it stays.
    if (oldest->lastDrawn != frame_) {
      dropCopy(oldest->texture);
      entry.scaled.erase(oldest);
    }
  }
  // A see-through tint needs an alpha channel, which an opaque sprite's format has not.
  Uint32 format = tint.a == 255 ? formatFor(*sprite) : Uint32{SDL_PIXELFORMAT_ARGB8888};
  SDL_Texture* tinted = createTinted(untinted, format, width, height, tint);
  if (!tinted) {
    return nullptr;
  }
  entry.scaled.push_back({width, height, tinted, frame_, tint});
  copyPieces_.try_emplace(tinted);
  return tinted;
}

// The tint applied by the same modulating copy the draw would do, into a picture of its own.
SDL_Texture* GraphicsDevice::createTinted(SDL_Texture* source, Uint32 format, int width, int height,
                                          SDL_Color tint) const {
  return copyOnto(source, format, width, height, tint, SDL_BLENDMODE_BLEND);
}

// The same stretch SDL's software renderer does for every scaled copy, done once: drawn 1:1
// afterwards, the copy gives the pixels the scaled draw would.
SDL_Texture* GraphicsDevice::createScaled(SDL_Texture* source, Uint32 format, int width,
                                          int height) const {
  return copyOnto(source, format, width, height, kUntinted, SDL_BLENDMODE_BLEND);
}

SDL_Texture* GraphicsDevice::copyOnto(SDL_Texture* source, Uint32 format, int width, int height,
                                      SDL_Color tint, SDL_BlendMode copyBlend) const {
  SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) {
    return nullptr;
  }
  bool copied = false;
  {
    TargetSwitch into(renderer_, copy);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    copied = SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
  }
  if (!copied) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, copyBlend);
  return copy;
}

size_t GraphicsDevice::scaledCopyCount() const {
  size_t count = 0;
  for (const auto& [sprite, entry] : textures_) {
    count += entry.scaled.size();
  }
  return count;
}

size_t GraphicsDevice::meshPictureCount() const {
  return static_cast<size_t>(std::ranges::count_if(
      meshPictures_, [](const auto& item) { return item.second.still.texture != nullptr; }));
}

GraphicsDevice::MeshPicture* GraphicsDevice::keptPicture(
    const std::shared_ptr<const MeshPictureKey>& key) {
  if (!software_ || exactLines_ || !key) {
    return nullptr;
  }
  auto [found, added] = meshPictures_.try_emplace(key.get());
  MeshPicture& picture = found->second;
  if (added || picture.key.expired()) {
    // New, or a new shape where a freed one was.
    picture.still.destroy();
    picture.turnable.destroy();
    picture = {};
    picture.key = key;
    picture.version = key->version - 1;
    picture.shapeVersion = key->shapeVersion - 1;
  }
  if (picture.paintableShape != key->shapeVersion) {
    // A new shape may have one colour where the old one had several.
    picture.paintable = true;
    picture.paintableShape = key->shapeVersion;
  }
  return &picture;
}

bool GraphicsDevice::drawKeptMesh(const std::shared_ptr<const MeshPictureKey>& key) {
  MeshPicture* picture = keptPicture(key);
  if (!picture || picture->version != key->version || !picture->still.texture) {
    return false;
  }
  return drawStill(picture->still);
}

bool GraphicsDevice::drawStill(const Painted& still) const {
  return drawPieces(still.texture, still.pieces, still.area.x, still.area.y);
}

bool GraphicsDevice::drawPieces(SDL_Texture* texture, const Pieces& pieces, int x, int y) const {
  for (const SDL_Rect& part : pieces.inked) {
    SDL_Rect at{x + part.x, y + part.y, part.w, part.h};
    if (SDL_RenderCopy(renderer_, texture, &part, &at) != 0) {
      return false;
    }
  }
  for (const SDL_Rect& part : pieces.opaque) {
    SDL_Rect at{x + part.x, y + part.y, part.w, part.h};
    if (SDL_RenderCopy(renderer_, pieces.solid, &part, &at) != 0) {
      return false;
    }
  }
  return true;
}

bool GraphicsDevice::drawCopyInPieces(SDL_Texture* texture, int x, int y) {
  auto found = copyPieces_.find(texture);
  if (found == copyPieces_.end()) {
    return false;
  }
  Pieces& pieces = found->second;
  if (!pieces.cut) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    pieces = cut(texture, width, height);
  }
  return drawPieces(texture, pieces, x, y);
}

bool GraphicsDevice::notePlacement(const std::shared_ptr<const MeshPictureKey>& key) {
  MeshPicture* picture = keptPicture(key);
  if (!picture) {
    return false;
  }
  if (picture->version == key->version) {
    return true;
  }
  // Moved or changed: not drawn from a still picture until it holds still for a frame.
  picture->still.destroy();
  picture->version = key->version;
  return false;
}

bool GraphicsDevice::paintStillMesh(const std::shared_ptr<const MeshPictureKey>& key,
                                    std::span<const SDL_Vertex> vertices,
                                    std::span<const int> indices) {
  MeshPicture* picture = keptPicture(key);
  if (!picture || vertices.empty() || !picture->paintable) {
    return false;
  }
  picture->still = paint(vertices, indices);
  if (!picture->still.texture) {
    picture->paintable = false;
    return false;
  }
  picture->still.pieces = cut(picture->still.texture, picture->still.area.w, picture->still.area.h);
  return drawStill(picture->still);
}

GraphicsDevice::Turned GraphicsDevice::drawTurnedMesh(
    const std::shared_ptr<const MeshPictureKey>& key, SDL_FPoint origin, double clockwiseDegrees) {
  MeshPicture* picture = keptPicture(key);
  if (!picture) {
    return Turned::No;
  }
  if (picture->shapeVersion != key->shapeVersion) {
    // A new shape: its own picture is made once it has been the same for a frame.
    picture->turnable.destroy();
    picture->shapeVersion = key->shapeVersion;
    return Turned::No;
  }
  if (!picture->turnable.texture) {
    return picture->paintable ? Turned::NeedsPicture : Turned::No;
  }
  const SDL_Rect& area = picture->turnable.area;
  SDL_FRect rect{origin.x + static_cast<float>(area.x), origin.y + static_cast<float>(area.y),
                 static_cast<float>(area.w), static_cast<float>(area.h)};
  SDL_FPoint turn{-static_cast<float>(area.x), -static_cast<float>(area.y)};
  return SDL_RenderCopyExF(renderer_, picture->turnable.texture, nullptr, &rect, clockwiseDegrees,
                           &turn, SDL_FLIP_NONE) == 0
             ? Turned::Drawn
             : Turned::No;
}

void GraphicsDevice::paintTurnableMesh(const std::shared_ptr<const MeshPictureKey>& key,
                                       std::span<const SDL_Vertex> vertices,
                                       std::span<const int> indices) {
  MeshPicture* picture = keptPicture(key);
  if (!picture || vertices.empty()) {
    return;
  }
  picture->turnable = paint(vertices, indices);
  picture->paintable = picture->turnable.texture != nullptr;
}

void GraphicsDevice::Pieces::destroy() {
  if (solid) {
    SDL_DestroyTexture(solid);
  }
  *this = {};
}

void GraphicsDevice::Painted::destroy() {
  if (texture) {
    SDL_DestroyTexture(texture);
  }
  texture = nullptr;
  pieces.destroy();
}

// Squares of the picture with any pixel not fully clear, side by side ones in a row joined into
// one rectangle; those wholly opaque apart. Blending a clear pixel leaves the target as it was,
// and an opaque one puts its own colour there as a copy does, so this changes nothing drawn.
GraphicsDevice::Pieces GraphicsDevice::cut(SDL_Texture* texture, int width, int height) const {
  const SDL_Rect whole{0, 0, width, height};
  Pieces pieces;
  pieces.cut = true;
  std::vector<Uint32> pixels(static_cast<size_t>(whole.w) * static_cast<size_t>(whole.h));
  bool read = false;
  {
    TargetSwitch into(renderer_, texture);
    read = SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                whole.w * static_cast<int>(sizeof(Uint32))) == 0;
  }
  if (!read) {
    pieces.inked.push_back(whole);
    return pieces;
  }
  enum class Tile { Clear, Blended, Opaque };
  auto tileOf = [&](const SDL_Rect& square) {
    bool any = false;
    bool all = true;
    for (int y = square.y; y < square.y + square.h; ++y) {
      const Uint32* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(whole.w);
      for (int x = square.x; x < square.x + square.w; ++x) {
        const Uint32 alpha = row[x] >> 24;
        any = any || alpha != 0;
        all = all && alpha == 255;
      }
    }
    return all ? Tile::Opaque : any ? Tile::Blended : Tile::Clear;
  };
  for (const auto& [area, tile] : tileRuns(whole.w, whole.h, Tile::Clear, tileOf)) {
    (tile == Tile::Opaque ? pieces.opaque : pieces.inked).push_back(area);
  }
  if (!pieces.opaque.empty()) {
    pieces.solid = solidCopy(texture, whole.w, whole.h);
    if (!pieces.solid) {
      // Blended, the opaque parts come out the same.
      pieces.inked.insert(pieces.inked.end(), pieces.opaque.begin(), pieces.opaque.end());
      pieces.opaque.clear();
    }
  }
  return pieces;
}

// The picture in the targets' own format, copied onto them without blending: plain rows.
SDL_Texture* GraphicsDevice::solidCopy(SDL_Texture* source, int width, int height) const {
  return copyOnto(source, SDL_PIXELFORMAT_RGB888, width, height, kUntinted, SDL_BLENDMODE_NONE);
}

// The triangles blended onto a clear picture of their own colour: laying that picture over the
// target blends each pixel as the triangles would have, one over the other. A mesh whose colour
// varies has no such picture.
GraphicsDevice::Painted GraphicsDevice::paint(std::span<const SDL_Vertex> vertices,
                                              std::span<const int> indices) const {
  const SDL_Color colour = vertices.front().color;
  float left = vertices.front().position.x;
  float top = vertices.front().position.y;
  float right = left;
  float bottom = top;
  for (const SDL_Vertex& vertex : vertices) {
    if (vertex.color.r != colour.r || vertex.color.g != colour.g || vertex.color.b != colour.b) {
      return {};
    }
    left = std::min(left, vertex.position.x);
    top = std::min(top, vertex.position.y);
    right = std::max(right, vertex.position.x);
    bottom = std::max(bottom, vertex.position.y);
  }
  SDL_Rect area{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1, 0,
                0};
  area.w = static_cast<int>(std::ceil(right)) + 2 - area.x;
  area.h = static_cast<int>(std::ceil(bottom)) + 2 - area.y;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, area.w, area.h);
  if (!texture) {
    return {};
  }
  std::vector<SDL_Vertex> shifted(vertices.begin(), vertices.end());
  for (SDL_Vertex& vertex : shifted) {
    vertex.position.x -= static_cast<float>(area.x);
    vertex.position.y -= static_cast<float>(area.y);
  }
  bool painted = false;
  {
    TargetSwitch into(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painted =
        SDL_RenderGeometry(renderer_, nullptr, shifted.data(), static_cast<int>(shifted.size()),
                           indices.data(), static_cast<int>(indices.size())) == 0;
  }
  if (!painted) {
    SDL_DestroyTexture(texture);
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Smooth when turned.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {.texture = texture, .area = area, .pieces = {}};
}

void GraphicsDevice::drawFlat(const LayerDraw& draw, SDL_BlendMode blend) {
  const SDL_Color& c = draw.colour;
  if (!draw.texture) {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &draw.rect);
    return;
  }
  SDL_SetTextureColorMod(draw.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(draw.texture, c.a);
  SDL_SetTextureBlendMode(draw.texture, blend);
  if (blend == SDL_BLENDMODE_NONE || !isWhite(c) ||
      !drawCopyInPieces(draw.texture, static_cast<int>(draw.rect.x),
                        static_cast<int>(draw.rect.y))) {
    SDL_RenderCopyF(renderer_, draw.texture, nullptr, &draw.rect);
  }
}

void GraphicsDevice::drawEach(const std::vector<LayerDraw>& draws, const std::vector<size_t>* only,
                              const SDL_Rect* within) {
  auto drawOne = [&](const LayerDraw& draw) {
    SDL_Rect clip = draw.clip;
    if (within && !SDL_IntersectRect(&draw.clip, within, &clip)) {
      return;
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    drawFlat(draw);
  };
  if (only) {
    for (size_t index : *only) {
      drawOne(draws[index]);
    }
  } else {
    for (const LayerDraw& draw : draws) {
      drawOne(draw);
    }
  }
}

void GraphicsDevice::drawLayer(const std::shared_ptr<const LayerPictureKey>& key,
                               std::vector<LayerDraw>& draws) {
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  int width = 0;
  int height = 0;
  if (!key || !target || SDL_QueryTexture(target, nullptr, nullptr, &width, &height) != 0) {
    drawEach(draws, nullptr, nullptr);
    return;
  }
  LayerPicture& layer = layers_[key.get()];
  const bool same =
      !layer.key.expired() && layer.key.lock() == key && layer.target == target &&
      layer.width == width && layer.height == height &&
      std::equal(draws.begin(), draws.end(), layer.draws.begin(), layer.draws.end(),
                 [](const LayerDraw& a, const LayerDraw& b) { return sameDraw(a, b); });
  if (!same) {
    // Changed: drawn draw by draw until it is drawn the same way twice.
    layer.destroy();
    layer.key = key;
    layer.target = target;
    layer.width = width;
    layer.height = height;
    layer.draws = std::move(draws);
    drawEach(layer.draws, nullptr, nullptr);
    return;
  }
  // The same pictures, maybe in copies made again since: this frame's are the ones to draw.
  layer.draws.swap(draws);
  if (!layer.composed) {
    compose(layer);
  }
  if (!layer.picture) {
    drawEach(layer.draws, nullptr, nullptr);
    return;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const SDL_Rect& area : layer.opaque) {
    SDL_RenderCopy(renderer_, layer.solid, &area, &area);
  }
  for (const SDL_Rect& area : layer.blended) {
    SDL_RenderCopy(renderer_, layer.picture, &area, &area);
  }
  for (const LayerPicture::Drawn& drawn : layer.direct) {
    drawEach(layer.draws, &drawn.draws, &drawn.area);
  }
}

void GraphicsDevice::LayerPicture::dropPicture() {
  if (picture) {
    SDL_DestroyTexture(picture);
  }
  if (solid) {
    SDL_DestroyTexture(solid);
  }
  picture = nullptr;
  solid = nullptr;
  opaque.clear();
  blended.clear();
  direct.clear();
}

void GraphicsDevice::LayerPicture::destroy() {
  dropPicture();
  *this = {};
}

// Each draw is put alone on a clear picture and read back, which tells for every pixel what is
// drawn there: below the topmost draw that is opaque there, nothing shows, and so the pixel
// comes out the same over any world; where only one draw shows, and nothing hides what lies
// under it, blending its own pixel gives what drawing it would. The picture holds those; the
// squares with pixels of neither kind are drawn draw by draw.
void GraphicsDevice::compose(LayerPicture& layer) {
  layer.composed = true;
  ++layerCompositions_;
  const int width = layer.width;
  const int height = layer.height;
  const auto pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
  SDL_Texture* scratch = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  layer.picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!scratch || !layer.picture) {
    if (scratch) {
      SDL_DestroyTexture(scratch);
    }
    layer.dropPicture();
    return;
  }
  SDL_SetTextureBlendMode(layer.picture, SDL_BLENDMODE_BLEND);
  // Per pixel: whether a draw there is opaque, how many show above the topmost such, whether
  // one of those is a blended fill (SDL blends fills by other sums than pictures), and the
  // pixel of the last draw that showed there.
  std::vector<Uint8> hidden(pixelCount, 0);
  std::vector<Uint8> shown(pixelCount, 0);
  std::vector<Uint8> filled(pixelCount, 0);
  std::vector<Uint32> own(pixelCount, 0);
  std::vector<SDL_Rect> reaches(layer.draws.size(), SDL_Rect{0, 0, 0, 0});
  const SDL_Rect whole{0, 0, width, height};
  std::vector<Uint32> pixels;
  bool read = true;
  {
    TargetSwitch into(renderer_, scratch);
    auto clearPicture = [&](const SDL_Rect* area) {
      SDL_RenderSetClipRect(renderer_, area);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderFillRect(renderer_, area);
    };
    clearPicture(&whole);
    for (size_t index = 0; index < layer.draws.size() && read; ++index) {
      const LayerDraw& draw = layer.draws[index];
      const SDL_Rect bounds{static_cast<int>(std::floor(draw.rect.x)) - 1,
                            static_cast<int>(std::floor(draw.rect.y)) - 1,
                            static_cast<int>(std::ceil(draw.rect.w)) + 3,
                            static_cast<int>(std::ceil(draw.rect.h)) + 3};
      SDL_Rect clipped{};
      SDL_Rect& reach = reaches[index];
      if (!SDL_IntersectRect(&bounds, &draw.clip, &clipped) ||
          !SDL_IntersectRect(&clipped, &whole, &reach)) {
        reach = {0, 0, 0, 0};
        continue;
      }
      SDL_RenderSetClipRect(renderer_, &reach);
      drawFlat(draw, SDL_BLENDMODE_NONE);
      pixels.resize(static_cast<size_t>(reach.w) * static_cast<size_t>(reach.h));
      read = SDL_RenderReadPixels(renderer_, &reach, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                  reach.w * static_cast<int>(sizeof(Uint32))) == 0;
      clearPicture(&reach);
      const bool blendedFill = !draw.texture && draw.blend != SDL_BLENDMODE_NONE;
      const bool plain = draw.texture ? isWhite(draw.colour) : !blendedFill;
      // A picture with no alpha channel, copied, leaves the alpha it lands on: it covers its
      // rectangle, which SDL truncates to whole pixels.
      const bool copied = draw.texture && draw.blend == SDL_BLENDMODE_NONE;
      const SDL_Rect covered{static_cast<int>(draw.rect.x), static_cast<int>(draw.rect.y),
                             static_cast<int>(draw.rect.w), static_cast<int>(draw.rect.h)};
      for (int y = 0; y < reach.h && read; ++y) {
        const size_t row = static_cast<size_t>(reach.y + y) * static_cast<size_t>(width);
        for (int x = 0; x < reach.w; ++x) {
          Uint32 pixel = pixels[static_cast<size_t>(y) * static_cast<size_t>(reach.w) +
                                static_cast<size_t>(x)];
          if (copied) {
            const SDL_Point point{reach.x + x, reach.y + y};
            pixel = SDL_PointInRect(&point, &covered) ? pixel | 0xff000000u : 0;
          }
          const Uint32 alpha = pixel >> 24;
          if (alpha == 0 && !blendedFill) {
            continue;
          }
          const size_t at = row + static_cast<size_t>(reach.x + x);
          if (alpha == 255 && (plain || draw.blend == SDL_BLENDMODE_NONE)) {
            hidden[at] = 1;
          } else {
            shown[at] = static_cast<Uint8>(std::min(shown[at] + 1, 2));
            filled[at] = static_cast<Uint8>(filled[at] | (plain ? 0 : 1));
          }
          own[at] = pixel;
        }
      }
    }
    // Every draw in turn, for the pixels some draw hides all below.
    if (read) {
      clearPicture(&whole);
      for (const LayerDraw& draw : layer.draws) {
        SDL_RenderSetClipRect(renderer_, &draw.clip);
        drawFlat(draw);
      }
      pixels.resize(pixelCount);
      read = SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                  width * static_cast<int>(sizeof(Uint32))) == 0;
    }
  }
  SDL_DestroyTexture(scratch);
  if (!read) {
    layer.dropPicture();
    return;
  }
  enum class Kind { Clear, Opaque, Blended, Direct };
  auto kindOf = [&](const SDL_Rect& square) {
    bool anyShown = false;
    bool allHidden = true;
    for (int y = square.y; y < square.y + square.h; ++y) {
      for (int x = square.x; x < square.x + square.w; ++x) {
        const size_t at =
            static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
        if (hidden[at]) {
          // Drawn over whatever lies below: the pixel is what drawing them all gives.
          own[at] = pixels[at] | 0xff000000u;
          anyShown = true;
          continue;
        }
        allHidden = false;
        if (shown[at] > 1 || filled[at]) {
          return Kind::Direct;
        }
        if (shown[at] == 0) {
          own[at] = 0;
        }
        anyShown = anyShown || shown[at] == 1;
      }
    }
    return allHidden ? Kind::Opaque : anyShown ? Kind::Blended : Kind::Clear;
  };
  // A square's kind, with the draws that reach it when they are to be drawn there one by one.
  using SquareKey = std::pair<Kind, std::vector<size_t>>;
  auto keyOf = [&](const SDL_Rect& square) {
    SquareKey key{kindOf(square), {}};
    if (key.first == Kind::Direct) {
      for (size_t index = 0; index < reaches.size(); ++index) {
        if (SDL_HasIntersection(&reaches[index], &square)) {
          key.second.push_back(index);
        }
      }
    }
    return key;
  };
  for (auto& [area, key] : tileRuns(width, height, SquareKey{Kind::Clear, {}}, keyOf)) {
    if (key.first == Kind::Opaque) {
      layer.opaque.push_back(area);
    } else if (key.first == Kind::Blended) {
      layer.blended.push_back(area);
    } else {
      layer.direct.push_back({area, std::move(key.second)});
    }
  }
  if (SDL_UpdateTexture(layer.picture, nullptr, own.data(),
                        width * static_cast<int>(sizeof(Uint32))) != 0) {
    layer.dropPicture();
    return;
  }
  if (!layer.opaque.empty()) {
    layer.solid = solidCopy(layer.picture, width, height);
    if (!layer.solid) {
      layer.dropPicture();
    }
  }
}

void GraphicsDevice::releaseUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    Entry& entry = it->second;
    if (entry.sprite.expired()) {
      destroy(entry);
      it = textures_.erase(it);
      continue;
    }
    std::erase_if(entry.scaled, [this](const Scaled& copy) {
      if (frame_ - copy.lastDrawn < kScaledCopyFrames) {
        return false;
      }
      dropCopy(copy.texture);
      return true;
    });
    ++it;
  }
  for (auto it = layers_.begin(); it != layers_.end();) {
    if (it->second.key.expired()) {
      it->second.destroy();
      it = layers_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = meshPictures_.begin(); it != meshPictures_.end();) {
    MeshPicture& picture = it->second;
    if (!picture.key.expired()) {
      ++it;
      continue;
    }
    picture.still.destroy();
    picture.turnable.destroy();
    it = meshPictures_.erase(it);
  }
  ++frame_;
}

}  // namespace platform
