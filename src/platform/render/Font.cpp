/*
 * Rasterises glyphs with FreeType into atlas pages and lays out UTF-8 text as positioned glyph
 * quads. Layout decodes the string, asks the font for each glyph, which is drawn into the atlas on
 * first use, then wraps and aligns the lines. Revision numbers on atlas rows tell a reader which
 * rows changed since it last looked. When the pages run out the font only sets a flag, and
 * beginFrame clears the atlas, so it has to be called between frames and glyph positions from
 * before a reset must not be kept.
 */
#include "platform/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/app/Settings.h"

namespace ws {

static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

Font& Font::shared() {
  // The path setting is read once, on the first call. The font is never deleted, so it stays
  // usable while other statics are destroyed at exit.
  static Font* f = new Font(settings().get("ui.font", kDefaultFont));
  return *f;
}

Font::Font(const std::string& path) {
  // Done before anything can fail, so the white block for plain quads exists even when no font
  // opens.
  resetAtlas();
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    spdlog::error("font: FreeType did not start");
    return;
  }
  library_ = lib;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    spdlog::error("font: cannot open {}; texts will not show", path);
    return;
  }
  face_ = face;
}

Font::~Font() {
  // The face goes first, because closing the library also frees its faces.
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void Font::resetAtlas() {
  pages_.clear();
  glyphs_.clear();
  full_ = false;
  // The generation marks all glyph coordinates handed out earlier as stale. The revision is raised
  // before addPage, which stamps it on every row, so the whole new page reads as changed.
  ++generation_;
  ++revision_;
  Page& p = addPage();
  // A white 4x4 block in the corner for plain quads.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) p.pixels[size_t(y) * kPageSize + x] = 255;
  // Glyphs start to the right of the white block, and the first shelf is at least 6 high, so none
  // is packed against it.
  p.shelfX = 6;
  p.shelfY = 0;
  p.shelfH = 6;
}

Font::Page& Font::addPage() {
  pages_.emplace_back();
  Page& p = pages_.back();
  p.pixels.assign(size_t(kPageSize) * kPageSize, 0);
  p.rowRevision.assign(kPageSize, revision_);
  return p;
}

// The range is inclusive: if rows 10 to 19 are newer than since, minY is 10 and maxY is 19. With
// no newer row it returns false, and the outputs hold an empty range.
bool Font::changedRows(int page, uint64_t since, int& minY, int& maxY) const {
  if (page < 0 || page >= int(pages_.size())) return false;
  const std::vector<uint64_t>& rows = pages_[size_t(page)].rowRevision;
  minY = kPageSize, maxY = -1;
  for (int y = 0; y < kPageSize; ++y)
    if (rows[size_t(y)] > since) minY = std::min(minY, y), maxY = y;
  return maxY >= minY;
}

void Font::beginFrame() {
  // Waiting for the start of a frame keeps the coordinates already given out in the current one
  // valid.
  if (full_) {
    spdlog::debug("font: atlas full, starting it again");
    resetAtlas();
  }
}

// Packs glyphs left to right on shelves, each as high as its tallest glyph plus one pixel of
// padding. The loop runs one step past the last page, and that step adds a page if the limit
// allows.
bool Font::place(int w, int h, int& page, int& x, int& y) {
  constexpr int pad = 1;
  for (size_t i = 0; i <= pages_.size(); ++i) {
    if (i == pages_.size()) {
      if (pages_.size() >= size_t(kMaxPages)) break;
      ++revision_;
      addPage();
    }
    Page& p = pages_[i];
    if (p.shelfX + w + pad > kPageSize) {
      p.shelfY += p.shelfH;
      p.shelfX = 0;
      p.shelfH = 0;
    }
    if (p.shelfY + h + pad > kPageSize) continue;  // page full
    page = int(i);
    x = p.shelfX;
    y = p.shelfY;
    p.shelfX += w + pad;
    p.shelfH = std::max(p.shelfH, h + pad);
    return true;
  }
  full_ = true;
  return false;
}

bool Font::hasGlyph(uint32_t cp) const { return face_ && FT_Get_Char_Index(static_cast<FT_Face>(face_), cp) != 0; }

void Font::setSize(int px) {
  if (currentSize_ == px || !face_) return;
  // Width 0 tells FreeType to use the height for both.
  FT_Set_Pixel_Sizes(static_cast<FT_Face>(face_), 0, px);
  currentSize_ = px;
}

const Font::Glyph& Font::glyph(uint32_t cp, int px, bool bold) {
  // Clamped before the key is made, so a request for 300 shares the entry for 256.
  px = std::clamp(px, 1, 256);
  auto key = std::make_tuple(cp, px, bold);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  if (face_) {
    FT_Face face = static_cast<FT_Face>(face_);
    setSize(px);
    // A character the font lacks gives index 0, the font's own missing-glyph shape.
    FT_UInt index = FT_Get_Char_Index(face, cp);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0) {
      // Has to come before rendering, and before the advance is read, since it thickens the
      // outline and widens the advance.
      if (bold) FT_GlyphSlot_Embolden(face->glyph);
      if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        // FreeType gives advances in 64ths of a pixel.
        g.advance = face->glyph->advance.x / 64.0f;
        g.bearingX = face->glyph->bitmap_left;
        g.bearingY = face->glyph->bitmap_top;
        g.w = int(bm.width);
        g.h = int(bm.rows);
        if (g.w > 0 && g.h > 0) {
          int page = 0, x = 0, y = 0;
          if (place(g.w, g.h, page, x, y)) {
            Page& p = pages_[page];
            for (int r = 0; r < g.h; ++r) {
              // A negative pitch means the rows are stored bottom first, so the top row is read
              // from the end of the buffer.
              const uint8_t* src = bm.buffer + (bm.pitch >= 0 ? r * bm.pitch : (g.h - 1 - r) * -bm.pitch);
              std::copy(src, src + g.w, &p.pixels[size_t(y + r) * kPageSize + x]);
            }
            ++revision_;
            std::fill_n(p.rowRevision.begin() + y, g.h, revision_);
            g.page = page, g.x = x, g.y = y;
          } else {
            // No room this frame: not cached, so it is drawn once the atlas starts again.
            static Glyph scratch;
            // The advance is kept so the layout still holds, while zero size draws nothing. The
            // next failure overwrites this object, so callers should copy the glyph, as layoutText
            // does.
            scratch = g;
            scratch.w = scratch.h = 0;
            return scratch;
          }
        }
      }
    }
  }
  // Spaces and glyphs that failed to load are cached too, so they are not tried again until the
  // atlas is reset.
  return glyphs_.emplace(key, g).first->second;
}

float Font::ascender(int px) {
  lineHeight(px);
  return metrics_[px].ascender;
}
float Font::descender(int px) {
  lineHeight(px);
  return metrics_[px].descender;
}
float Font::lineHeight(int px) {
  px = std::clamp(px, 1, 256);
  auto it = metrics_.find(px);
  if (it != metrics_.end()) return it->second.height;
  // Estimates for when no face is open: 40 pixels give 32, -8 and 48.
  Metrics m{px * 0.8f, -px * 0.2f, px * 1.2f};
  if (face_) {
    setSize(px);
    const FT_Size_Metrics& sm = static_cast<FT_Face>(face_)->size->metrics;
    m.ascender = sm.ascender / 64.0f;
    m.descender = sm.descender / 64.0f;
    // The descender is negative, so the difference is the full glyph height; lines are never
    // closer than that.
    m.height = std::max(sm.height / 64.0f, m.ascender - m.descender);
  }
  metrics_[px] = m;
  return m.height;
}

std::vector<uint32_t> decodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A bad lead byte or a cut-off sequence yields one U+FFFD and skips a single byte, so decoding
    // picks up again at the next valid character.
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The lead byte keeps its low bits and each following byte adds six: E4 BD A0 goes 4, 0x13D,
    // 0x4F60.
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool bad = false;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = s[i + k];
      if ((cc & 0xC0) != 0x80) bad = true;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (bad) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

// Characters after which a line may break: spaces, and either side of CJK text.
static bool isCjk(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}
// Closing punctuation that should not begin a line.
static bool noLineStart(uint32_t cp) {
  switch (cp) {
    case 0xFF0C:
    case 0x3002:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF1B:
    case 0x3001:
    case 0xFF09:
    case 0x300B:
    case 0x300D:
    case ',':
    case '.':
    case '!':
    case '?':
    case ':':
    case ';':
    case ')':
      return true;
    default:
      return false;
  }
}

TextLayout layoutText(Font& font, const std::string& utf8, const TextLayoutOptions& o) {
  TextLayout out;
  const int px = std::clamp(o.pixelSize, 1, 256);
  out.lineHeight = font.lineHeight(px) * o.lineSpacing;
  out.ascender = font.ascender(px);
  std::vector<uint32_t> cps = decodeUtf8(utf8);

  struct Item {
    Font::Glyph g;
    float x;  // pen x within the line
    uint32_t cp;
  };
  std::vector<std::vector<Item>> lines(1);
  std::vector<float> widths(1, 0.0f);
  float pen = 0;
  int breakAt = -1;  // index in the current line after which it may break
  for (uint32_t cp : cps) {
    if (cp == '\r') continue;
    if (cp == '\n') {
      widths.back() = pen;
      lines.emplace_back();
      widths.push_back(0);
      pen = 0;
      breakAt = -1;
      continue;
    }
    if (cp == '\t') cp = ' ';
    const Font::Glyph& g = font.glyph(cp, px, o.bold);
    auto& line = lines.back();
    // Half a pixel of tolerance absorbs rounding. A space never starts a new line, and an empty
    // line takes any glyph, so one wider than the box cannot loop or vanish.
    if (o.wrap && o.width > 0 && !line.empty() && pen + g.advance > o.width + 0.5f && cp != ' ') {
      // Move the tail after the last break onto a new line.
      int cut = breakAt >= 0 ? breakAt + 1 : int(line.size());
      // Closing punctuation would begin the new line here, so the character before it moves down
      // as well, unless that would empty the line.
      if (noLineStart(cp) && cut == int(line.size()) && cut > 1) cut -= 1;
      std::vector<Item> tail(line.begin() + cut, line.end());
      line.erase(line.begin() + cut, line.end());
      float lw = 0;
      for (auto& it : line)
        if (it.cp != ' ') lw = it.x + it.g.advance;
      widths.back() = lw;
      // Moves the tail back to x = 0. With advances of 30 and a width of 110, "a bcd" overflows at
      // c: b moves from 60 to 0 and the pen to 30, where c lands.
      float shift = tail.empty() ? 0 : tail.front().x;
      for (auto& it : tail) it.x -= shift;
      pen = tail.empty() ? 0 : tail.back().x + tail.back().g.advance;
      // Leading spaces on a wrapped line are dropped.
      while (!tail.empty() && tail.front().cp == ' ') {
        float s = tail.front().g.advance;
        tail.erase(tail.begin());
        for (auto& it : tail) it.x -= s;
        pen -= s;
      }
      lines.push_back(std::move(tail));
      widths.push_back(0);
      // The old index referred to the line before the cut, so the break position is found afresh
      // in the tail.
      breakAt = -1;
      for (size_t k = 0; k < lines.back().size(); ++k)
        if (lines.back()[k].cp == ' ' || isCjk(lines.back()[k].cp)) breakAt = int(k);
    }
    auto& cur = lines.back();
    // A line may also break before a CJK character, even straight after a Latin letter.
    if (isCjk(cp) && !cur.empty() && !noLineStart(cp)) breakAt = int(cur.size()) - 1;
    cur.push_back({g, pen, cp});
    pen += g.advance;
    if (cp == ' ' || isCjk(cp)) breakAt = int(cur.size()) - 1;
  }
  widths.back() = pen;

  out.lines = int(lines.size());
  float total = out.lineHeight * out.lines;
  float maxW = 0;
  for (float w : widths) maxW = std::max(maxW, w);
  out.extent = Vec2(maxW, total);

  int a = int(o.alignment);
  // The alignment counts row by row: 5 gives column 2, row 1, which is middle right.
  int col = a % 3, row = a / 3;  // 0 upper / left, 1 middle / centre, 2 lower / right
  float top;                     // y of the block's top edge
  if (row == 0)
    top = o.height;
  else if (row == 1)
    top = (o.height + total) * 0.5f;
  else
    top = total;
  // Keep the glyph baseline on whole pixels so text stays crisp.
  for (size_t li = 0; li < lines.size(); ++li) {
    // y grows upwards, and spare line height is split above and below. With top 100, line height
    // 48, ascender 32 and descender -8, the first baseline is 100 - 4 - 32 = 64.
    float baseline =
        std::round(top - li * out.lineHeight - (out.lineHeight - (out.ascender - font.descender(px))) * 0.5f - out.ascender);
    float lw = widths[li];
    float x0 = col == 0 ? 0 : col == 1 ? (o.width - lw) * 0.5f : o.width - lw;
    x0 = std::round(x0);
    for (auto& it : lines[li]) {
      if (it.g.w == 0 || it.g.h == 0) continue;
      // The position is the quad's bottom left corner, hence the height taken off the top bearing.
      out.glyphs.push_back({it.g, Vec2(x0 + it.x + it.g.bearingX, baseline + it.g.bearingY - it.g.h)});
    }
    if (li + 1 == lines.size()) out.caret = Vec2(x0 + lw, baseline);
  }
  return out;
}

}  // namespace ws
