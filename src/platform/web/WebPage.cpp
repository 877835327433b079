#include "platform/web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"

namespace ws::web {

namespace {

std::function<void(bool)>* gOnHidden = nullptr;
Handle<InputField> gTyping;  // the field the page's input serves

InputField* fieldAt(World& w, float x, float y) {
  // Canvas pixels from the top left -> screen pixels from the bottom left.
  const Vec2 p(x, float(w.screenHeight) - y);
  auto* f = dynamic_cast<InputField*>(w.ui().hitTest(p));
  return f && f->isInteractable() ? f : nullptr;
}

const char* kindOf(const InputField& f) {
  switch (f.contentType) {
    case ContentType::IntegerNumber:
      return "number";
    case ContentType::Password:
      return "password";
    default:
      return "text";
  }
}

}  // namespace

bool softwareGl() {
  // The renderer's name as the page sees it (the page asks while its files download); a
  // browser that hides it counts as hardware.
  return EM_ASM_INT({
           if (typeof Module.wsSoftwareGl === 'boolean') return Module.wsSoftwareGl ? 1 : 0;
           try {
             var gl = document.createElement('canvas').getContext('webgl2');
             if (!gl) return 0;
             var info = gl.getExtension('WEBGL_debug_renderer_info');
             var name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
             var lose = gl.getExtension('WEBGL_lose_context');
             if (lose) lose.loseContext();
             return /swiftshader|llvmpipe|softpipe|software/i.test(name) ? 1 : 0;
           } catch (e) {
             return 0;
           }
         }) != 0;
}

void watchVisibility(std::function<void(bool)> onHidden) {
  delete gOnHidden;
  gOnHidden = new std::function<void(bool)>(std::move(onHidden));
  emscripten_set_visibilitychange_callback(nullptr, false,
                                           [](int, const EmscriptenVisibilityChangeEvent* e, void*) -> EM_BOOL {
                                             const bool hidden = e->hidden != 0;
                                             if (gOnHidden && *gOnHidden) (*gOnHidden)(hidden);
                                             // The browser's OpenAL plays through Web Audio contexts.
                                             EM_ASM(
                                                 {
                                                   if (typeof AL === 'undefined' || !AL.contexts) return;
                                                   for (var k in AL.contexts) {
                                                     var c = AL.contexts[k];
                                                     if (!c || !c.audioCtx) continue;
                                                     if ($0)
                                                       c.audioCtx.suspend();
                                                     else
                                                       c.audioCtx.resume();
                                                   }
                                                 },
                                                 hidden);
                                             return EM_FALSE;
                                           });
}

void syncTextInput(World& world) {
  InputField* f = world.ui().focused();
  if (f == gTyping.get()) return;
  gTyping = f;
  if (!f) {
    EM_ASM({
      if (window.wsPage) wsPage.textBlur();
    });
    return;
  }
  Rect r{};
  if (auto* rt = f->gameObject()->getComponent<RectTransform>()) r = rt->screenRect();
  const float h = float(world.screenHeight);
  EM_ASM(
      {
        if (window.wsPage) wsPage.textFocus($0, $1, $2, $3, UTF8ToString($4), UTF8ToString($5));
      },
      r.min.x, h - r.max.y, r.size().x, r.size().y, f->text().c_str(), kindOf(*f));
}

void showClosingScreen() {
  EM_ASM({
    if (window.wsPage) wsPage.closed();
  });
}

}  // namespace ws::web

// Called by the page.
extern "C" {

// Whether a tap at canvas pixels (x, y), top-left origin, lands on a game input field: the
// page then focuses its input inside the tap's handler, where a phone allows the keyboard.
EMSCRIPTEN_KEEPALIVE int ws_web_field_at(float x, float y) {
  ws::World* w = ws::World::currentOrNull();
  return w && ws::web::fieldAt(*w, x, y) ? 1 : 0;
}

// The page input's whole text -> the focused field, through its own rules (digits only,
// length limit). Returns what the field kept, for the page input to show the same.
EMSCRIPTEN_KEEPALIVE const char* ws_web_set_text(const char* utf8) {
  static std::string kept;
  ws::World* w = ws::World::currentOrNull();
  ws::InputField* f = w ? w->ui().focused() : nullptr;
  if (!f) return "";
  const std::string text = utf8 ? utf8 : "";
  if (text != f->text()) {
    f->setText("");
    f->appendText(text);
  }
  kept = f->text();
  return kept.c_str();
}

// A sound the page decoded (mono samples at `rate`), under its name: sources made from now
// on play it.
EMSCRIPTEN_KEEPALIVE void ws_web_add_sound(const char* name, const float* samples, int count, int rate) {
  if (!name || !samples || count <= 0 || rate <= 0) return;
  auto clip = std::make_shared<ws::AudioClip>();
  clip->name = name;
  clip->sampleRate = rate;
  clip->samples.assign(samples, samples + count);
  ws::AudioClips::add(std::move(clip));
}

// The keyboard closed, Enter, or the page input lost focus: editing ends.
EMSCRIPTEN_KEEPALIVE void ws_web_end_edit() {
  ws::World* w = ws::World::currentOrNull();
  if (!w || !w->ui().focused()) return;
  ws::web::gTyping = nullptr;
  w->ui().setFocused(nullptr);
}
}
