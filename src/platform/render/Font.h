#pragma once
// Text rasterising: one CJK-capable face (FreeType), glyphs rendered on demand at the pixel
// size they are drawn at into single-channel atlas pages that the renderer uploads.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Ui.h"

namespace ws {

class Font {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 6;

  struct Glyph {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // atlas pixels, y down
    int bearingX = 0, bearingY = 0;  // bitmap left and top relative to the pen on the baseline
    float advance = 0;
  };
  struct Page {
    std::vector<uint8_t> pixels;        // kPageSize^2 coverage values, top row first
    std::vector<uint64_t> rowRevision;  // the font's revision when each row last changed
    int shelfX = 0, shelfY = 0, shelfH = 0;
  };

  // The game's font (the setting "ui.font" or the Debian CJK font); loaded on first use.
  static Font& shared();
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool ok() const { return face_ != nullptr; }
  // Whether the face has a drawing for the character (not the missing-glyph box).
  bool hasGlyph(uint32_t codepoint) const;
  const Glyph& glyph(uint32_t codepoint, int pixelSize, bool bold);
  float ascender(int pixelSize);
  float descender(int pixelSize);  // negative
  float lineHeight(int pixelSize);

  const std::vector<Page>& pages() const { return pages_; }
  // Grows with every change to the atlas. Each renderer (one per GL context) remembers the
  // revision it uploaded, so a context made later, or one that was idle while another drew,
  // takes exactly what it is missing.
  uint64_t revision() const { return revision_; }
  // The band of rows of a page changed after `since`; false when none did.
  bool changedRows(int page, uint64_t since, int& minY, int& maxY) const;
  // Atlas texel of plain white (untextured UI quads use it), in page 0.
  Vec2 whiteTexel() const { return Vec2(1.0f / kPageSize, 1.0f / kPageSize); }
  // Clears the atlas when it has filled up; call between frames, never while laying out.
  void beginFrame();
  uint64_t generation() const { return generation_; }

 private:
  void resetAtlas();
  Page& addPage();
  bool place(int w, int h, int& page, int& x, int& y);
  void setSize(int px);
  struct Metrics {
    float ascender, descender, height;
  };

  void* library_ = nullptr;  // FT_Library
  void* face_ = nullptr;     // FT_Face
  int currentSize_ = 0;
  std::map<std::tuple<uint32_t, int, bool>, Glyph> glyphs_;
  std::map<int, Metrics> metrics_;
  std::vector<Page> pages_;
  bool full_ = false;
  uint64_t generation_ = 0;
  uint64_t revision_ = 0;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& s);

struct TextLayoutOptions {
  float width = 0, height = 0;  // box in pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  int pixelSize = 16;
  bool bold = false;
  float lineSpacing = 1.0f;
};

struct PlacedGlyph {
  Font::Glyph glyph;
  Vec2 pos{0};  // bitmap bottom-left in box pixels (origin bottom left, y up)
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Vec2 caret{0};  // pen position after the last character, on its line's baseline
  float lineHeight = 0;
  float ascender = 0;
  int lines = 0;
  Vec2 extent{0};  // widest line, total height
};

TextLayout layoutText(Font& font, const std::string& utf8, const TextLayoutOptions& o);

}  // namespace ws
