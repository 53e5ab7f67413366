#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/render/sdl/graphics_device.h: only src/platform may include backend headers"
#endif

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_context.h"
#include "platform/render/sprite.h"

namespace platform {

// One flat draw of a layer (see DrawContext::beginLayer), in target pixels: a sprite's texture
// copied upright, or, without a sprite, a rectangle filled with `colour`.
struct LayerDraw {
  std::shared_ptr<const Sprite> sprite;  // held, so that an equal draw is of the same picture
  SDL_Texture* texture = nullptr;
  SDL_FRect rect{};
  SDL_Color colour{255, 255, 255, 255};  // the fill, or the texture's colour and alpha modulation
  SDL_Color tint{255, 255, 255, 255};    // the sprite's tint, whether the texture has it or not
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Rect clip{};
};

// One SDL renderer (owned by its display) and the sprite textures made on it. On the software
// renderer, where every scaled copy and every triangle costs a pass over its pixels, it also
// keeps sprites scaled to the sizes they are drawn at, the pictures of meshes drawn the same
// way frame after frame and the composed picture of a still layer (the UI), so that a still
// frame is mostly plain copies.
class GraphicsDevice {
 public:
  explicit GraphicsDevice(SDL_Renderer* renderer);
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  bool software() const { return software_; }
  // With exact lines no mesh picture is kept: every mesh is drawn from its triangles.
  void setExactLines(bool exact) { exactLines_ = exact; }

  // The sprite's texture, made on first use; nullptr when it cannot be made (logged once).
  SDL_Texture* textureOf(const std::shared_ptr<const Sprite>& sprite);
  // On the software renderer, the sprite's texture scaled to exactly `width` x `height` pixels
  // (the sprite's own texture at its size), kept while it is drawn at that size; otherwise, and
  // when the copy cannot be made, the sprite's texture.
  SDL_Texture* scaledTextureOf(const std::shared_ptr<const Sprite>& sprite, int width, int height);
  // On the software renderer, that scaled copy with `tint` already applied, to be drawn with no
  // colour or alpha modulation: SDL's software blitters have fast paths only without it. Kept
  // like the scaled copies. nullptr where the tint is to be applied while drawing (off the
  // software renderer, or when the copy cannot be made).
  SDL_Texture* tintedTextureOf(const std::shared_ptr<const Sprite>& sprite, int width, int height,
                               SDL_Color tint);
  // On the software renderer, draws a copy made by scaledTextureOf or tintedTextureOf, to be
  // blended with no colour or alpha modulation, with its top left at `x`, `y`: its clear
  // squares left out and its opaque ones copied, which gives the pixels blending all of it
  // would. False when `texture` is no such copy: the caller draws it whole.
  bool drawCopyInPieces(SDL_Texture* texture, int x, int y);
  // On the software renderer, draws the picture kept for `key` at its version; false when there
  // is none.
  bool drawKeptMesh(const std::shared_ptr<const MeshPictureKey>& key);
  // Notes where `key`'s triangles are drawn this frame: true when it is where they were the
  // frame before (on the software renderer), and paintStillMesh may then keep their picture.
  bool notePlacement(const std::shared_ptr<const MeshPictureKey>& key);
  // Paints the triangles into the picture kept for `key` and draws that: false when the caller
  // must draw them itself (their colour varies, the picture cannot be made).
  bool paintStillMesh(const std::shared_ptr<const MeshPictureKey>& key,
                      std::span<const SDL_Vertex> vertices, std::span<const int> indices);

  // A shape that moves is drawn, on the software renderer, from a picture of its triangles in
  // its own frame (unturned, its origin at pixel 0, 0), turned clockwise about `origin`.
  enum class Turned {
    Drawn,
    NeedsPicture,  // the shape has held for a frame: give its triangles to paintTurnableMesh
    No,            // the caller draws the triangles itself
  };
  Turned drawTurnedMesh(const std::shared_ptr<const MeshPictureKey>& key, SDL_FPoint origin,
                        double clockwiseDegrees);
  void paintTurnableMesh(const std::shared_ptr<const MeshPictureKey>& key,
                         std::span<const SDL_Vertex> vertices, std::span<const int> indices);

  // Draws `draw` through the renderer's clip, as `blend`.
  void drawFlat(const LayerDraw& draw, SDL_BlendMode blend);
  void drawFlat(const LayerDraw& draw) { drawFlat(draw, draw.blend); }
  // Draws a layer's draws, in order, onto the current target. A layer drawn as the frame before
  // is drawn from its picture, composed on the first such frame: where a draw hides all below
  // it, as one copy of what lies on top; where one draw alone shows, as one blend of its pixels;
  // elsewhere draw by draw. The pixels are those of drawing each in turn.
  void drawLayer(const std::shared_ptr<const LayerPictureKey>& key, std::vector<LayerDraw>& draws);
  // How many times a layer's picture has been composed.
  uint64_t layerCompositions() const { return layerCompositions_; }

  // Frees the textures of sprites and meshes nobody holds any more, and scaled copies not
  // drawn lately. Called once a frame.
  void releaseUnusedTextures();
  size_t textureCount() const { return textures_.size(); }
  size_t scaledCopyCount() const;
  size_t meshPictureCount() const;

  // Reused between draws so that meshes cost no allocation once warm.
  std::vector<SDL_Vertex>& vertexBuffer() { return vertices_; }

 private:
  struct Scaled {
    int width = 0;
    int height = 0;
    SDL_Texture* texture = nullptr;
    uint64_t lastDrawn = 0;
    SDL_Color tint{255, 255, 255, 255};
  };
  struct Entry {
    std::weak_ptr<const Sprite> sprite;  // tells a freed sprite from a new one at its address
    SDL_Texture* texture = nullptr;
    std::vector<Scaled> scaled;
  };
  // A picture cut for drawing. The parts with something in them, in its own pixels: a thin
  // line's box is mostly clear, and the software renderer blends every pixel it is given, clear
  // or not. The parts wholly opaque (not among `inked`) are copied without blending from
  // `solid`, the picture in the targets' own format: a thick line's middle is a copy of rows.
  struct Pieces {
    bool cut = false;
    std::vector<SDL_Rect> inked;
    std::vector<SDL_Rect> opaque;
    SDL_Texture* solid = nullptr;
    void destroy();
  };
  struct Painted {
    SDL_Texture* texture = nullptr;
    SDL_Rect area{};  // where the picture goes, in the pixels of the triangles
    Pieces pieces;
    void destroy();
  };
  struct MeshPicture {
    std::weak_ptr<const MeshPictureKey> key;
    uint64_t version = 0;         // the key's, last drawn
    uint64_t shapeVersion = 0;    // the same
    bool paintable = true;        // false once its colour was found to vary
    uint64_t paintableShape = 0;  // the shape `paintable` was found for
    Painted still;                // where it was drawn at `version`
    Painted turnable;             // the shape at `shapeVersion`, in its own frame
  };

  struct LayerPicture {
    struct Drawn {
      SDL_Rect area{};
      std::vector<size_t> draws;  // indices into `draws`, bottom first
    };
    std::weak_ptr<const LayerPictureKey> key;
    std::vector<LayerDraw> draws;   // as last drawn
    SDL_Texture* target = nullptr;  // what they were drawn onto, of this size
    int width = 0;
    int height = 0;
    bool composed = false;
    SDL_Texture* picture = nullptr;  // the draws' pixels, where they show alone or on top
    SDL_Texture* solid = nullptr;    // the same with no alpha, copied where a draw hides all below
    std::vector<SDL_Rect> opaque;
    std::vector<SDL_Rect> blended;
    std::vector<Drawn> direct;
    // Lets go of the picture, keeping the draws: they are then drawn one by one.
    void dropPicture();
    void destroy();
  };

  void compose(LayerPicture& layer);
  void drawEach(const std::vector<LayerDraw>& draws, const std::vector<size_t>* only,
                const SDL_Rect* within);
  SDL_Texture* createTexture(const Sprite& sprite);
  SDL_Texture* createScaled(SDL_Texture* source, Uint32 format, int width, int height) const;
  SDL_Texture* createTinted(SDL_Texture* source, Uint32 format, int width, int height,
                            SDL_Color tint) const;
  // `source` copied whole, unblended and modulated by `tint`, onto a new target of that format
  // and size, which then draws with `copyBlend`; nullptr when SDL fails.
  SDL_Texture* copyOnto(SDL_Texture* source, Uint32 format, int width, int height, SDL_Color tint,
                        SDL_BlendMode copyBlend) const;
  // The kept pictures of `key`, made on first use; nullptr off the software renderer and with
  // exact lines.
  MeshPicture* keptPicture(const std::shared_ptr<const MeshPictureKey>& key);
  Painted paint(std::span<const SDL_Vertex> vertices, std::span<const int> indices) const;
  // Cuts a picture made as a render target (all of it inked when it cannot be read).
  Pieces cut(SDL_Texture* texture, int width, int height) const;
  bool drawPieces(SDL_Texture* texture, const Pieces& pieces, int x, int y) const;
  void dropCopy(SDL_Texture* copy);
  SDL_Texture* solidCopy(SDL_Texture* source, int width, int height) const;
  bool drawStill(const Painted& still) const;
  void destroy(Entry& entry);

  SDL_Renderer* renderer_;
  bool software_;
  bool exactLines_ = false;
  uint64_t frame_ = 0;
  std::unordered_map<const Sprite*, Entry> textures_;
  std::unordered_map<const MeshPictureKey*, MeshPicture> meshPictures_;
  // The scaled and tinted copies, cut on their first draw in pieces.
  std::unordered_map<SDL_Texture*, Pieces> copyPieces_;
  std::unordered_map<const LayerPictureKey*, LayerPicture> layers_;
  uint64_t layerCompositions_ = 0;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace platform
