/*
 * Shows a Screen's pixels in an SDL window, turns key events into queued key strings and plays
 * tones from a second queue. Events are handled only while pollKey, waitKey or pause runs, as
 * these call pumpEvent; keys that arrive wait in keys_ until pollKey or waitKey takes them. The
 * tone queue is shared with SDL's audio thread under toneLock. Without a window, waitKey falls
 * back to the terminal, while pause and animationStep return at once.
 */
#include "console/sdl/window_backend.h"

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

#include "console/clock.h"
#include "console/cp437.h"
#include "console/keys.h"
#include "console/screen.h"

namespace tarvik {

namespace {
constexpr int kSampleRate = 44100;
constexpr double kTicksPerSecond = 18.2;

struct QueuedTone {
  double frequencyHz;
  long samplesLeft;
};
}  // namespace

struct WindowBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_AudioDeviceID audio = 0;
  std::uint64_t shownGeneration = ~std::uint64_t(0);
  bool mustRedraw = true;
  Uint64 lastAnimationFrameMs = 0;
  std::vector<std::uint32_t> argb = std::vector<std::uint32_t>(Screen::kWidthPx * Screen::kHeightPx);

  std::mutex toneLock;  // the audio callback runs on the audio thread
  std::deque<QueuedTone> tones;
  // Position within the wave, from 0 to below 1. It carries over between tones, so the next one
  // continues the wave where the last stopped.
  double phase = 0;

  // SDL asks for samples here and passes the Impl given as userdata. The whole stream must be
  // filled, so an empty queue yields zeros.
  static void fillAudio(void* self, Uint8* stream, int length) {
    auto* impl = static_cast<Impl*>(self);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int samples = length / int(sizeof(std::int16_t));
    std::lock_guard<std::mutex> guard(impl->toneLock);
    for (int i = 0; i < samples; ++i) {
      while (!impl->tones.empty() && impl->tones.front().samplesLeft <= 0) impl->tones.pop_front();
      if (impl->tones.empty()) {
        out[i] = 0;
        continue;
      }
      QueuedTone& tone = impl->tones.front();
      --tone.samplesLeft;
      // A tone without a positive frequency is a rest: silent, yet it uses up its samples.
      if (tone.frequencyHz <= 0) {
        out[i] = 0;
        continue;
      }
      // At 441 Hz the phase grows by 0.01 a sample, giving about 50 samples high and then 50 low.
      impl->phase += tone.frequencyHz / kSampleRate;
      impl->phase -= std::floor(impl->phase);
      out[i] = impl->phase < 0.5 ? 6000 : -6000;
    }
  }
};

WindowBackend::WindowBackend(bool allowDisplay) : allowDisplay_(allowDisplay), impl_(std::make_unique<Impl>()) {}

// The audio device goes first, because its callback uses impl_. The texture, renderer and window
// follow in the reverse order of their making.
WindowBackend::~WindowBackend() {
  if (impl_->audio) SDL_CloseAudioDevice(impl_->audio);
  if (impl_->texture) SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_Quit();
}

// Returns false at the first step the picture cannot do without; whatever was made by then is
// released by the destructor.
bool WindowBackend::openDisplay() {
  if (!allowDisplay_) return false;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // The scale is the largest whole factor that fits, but at least 1. A usable area of 1920 by 1040
  // gives the smaller of 3 and 2, so a window of 1280 by 960.
  SDL_Rect usable{0, 0, 640, 480};
  SDL_GetDisplayUsableBounds(0, &usable);
  // Room is left above for the title bar of the window; the sides need none.
  int scale = std::max(1, std::min(usable.w / Screen::kWidthPx, (usable.h - 40) / Screen::kHeightPx));
  // SDL reads this hint when a texture is created, so it has to be set before that.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  impl_->window = SDL_CreateWindow("Tarvik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   Screen::kWidthPx * scale, Screen::kHeightPx * scale, SDL_WINDOW_RESIZABLE);
  if (!impl_->window) return false;
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, 0);
  if (!impl_->renderer) return false;
  SDL_RenderSetLogicalSize(impl_->renderer, Screen::kWidthPx, Screen::kHeightPx);
  SDL_RenderSetIntegerScale(impl_->renderer, SDL_TRUE);
  impl_->texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     Screen::kWidthPx, Screen::kHeightPx);
  if (!impl_->texture) return false;
  SDL_StartTextInput();

  // Sound is welcome but not required: without an audio device the program runs silent.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &Impl::fillAudio;
    want.userdata = impl_.get();
    // The last argument allows no format changes, so SDL converts where needed and fillAudio can
    // count on 16-bit mono at 44100 Hz.
    impl_->audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // SDL opens audio devices paused; without this call the callback would not run.
    if (impl_->audio) SDL_PauseAudioDevice(impl_->audio, 0);
  }
  return true;
}

void WindowBackend::present(const Screen& screen) {
  if (!impl_->renderer) return;
  if (!impl_->mustRedraw && screen.generation() == impl_->shownGeneration) return;
  // Converting the 16 palette entries once leaves a plain lookup for each pixel. A component of 21
  // becomes 85.
  std::uint32_t lut[16];
  for (int i = 0; i < 16; ++i) {
    const Rgb6 c = screen.palette()[i];
    lut[i] = 0xFF000000u | std::uint32_t(to8Bit(c.r)) << 16 | std::uint32_t(to8Bit(c.g)) << 8 | to8Bit(c.b);
  }
  const auto& pixels = screen.pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) impl_->argb[i] = lut[pixels[i]];
  SDL_UpdateTexture(impl_->texture, nullptr, impl_->argb.data(), Screen::kWidthPx * 4);
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(impl_->renderer);
  SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
  SDL_RenderPresent(impl_->renderer);
  impl_->shownGeneration = screen.generation();
  impl_->mustRedraw = false;
}

namespace {
// Keys that arrive as key presses rather than text.
std::optional<std::string> mapKeyPress(const SDL_KeyboardEvent& key) {
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  switch (key.keysym.sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return std::string(1, keys::kEnter);
    case SDLK_ESCAPE: return std::string(1, keys::kEsc);
    case SDLK_BACKSPACE: return std::string(1, keys::kBackspace);
    case SDLK_TAB: return std::string(1, keys::kTab);
    case SDLK_UP: return keys::extended(keys::kUp);
    case SDLK_DOWN: return keys::extended(keys::kDown);
    case SDLK_LEFT: return keys::extended(keys::kLeft);
    case SDLK_RIGHT: return keys::extended(keys::kRight);
    case SDLK_HOME: return keys::extended(keys::kHome);
    case SDLK_END: return keys::extended(keys::kEnd);
    case SDLK_PAGEUP: return keys::extended(keys::kPgUp);
    case SDLK_PAGEDOWN: return keys::extended(keys::kPgDn);
    case SDLK_INSERT: return keys::extended(keys::kIns);
    case SDLK_DELETE: return keys::extended(keys::kDel);
    default: break;
  }
  // SDL numbers F1 to F10 consecutively, so F3 gives kF1 + 2. Letters work the same way below:
  // Ctrl+C gives character 3.
  if (key.keysym.sym >= SDLK_F1 && key.keysym.sym <= SDLK_F10)
    return keys::extended(keys::kF1 + (key.keysym.sym - SDLK_F1));
  if (ctrl && key.keysym.sym >= SDLK_a && key.keysym.sym <= SDLK_z)
    return std::string(1, char(1 + (key.keysym.sym - SDLK_a)));
  // Ordinary characters come separately as SDL_TEXTINPUT events; returning them here too would
  // enter them twice.
  return std::nullopt;
}

// Queues one key per UTF-8 character that has a code page 437 code of 32 or more, and drops the
// others. The bytes C3 A9 give extra = 1, then 3 << 6 | 0x29 = 0xE9.
void decodeText(const char* utf8, std::deque<std::string>& keys) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  while (*s) {
    char32_t ch;
    int extra = *s < 0x80 ? 0 : (*s & 0xE0) == 0xC0 ? 1 : (*s & 0xF0) == 0xE0 ? 2 : 3;
    ch = extra == 0 ? *s : *s & (0x3F >> extra);
    ++s;
    for (int i = 0; i < extra && (*s & 0xC0) == 0x80; ++i, ++s) ch = (ch << 6) | (*s & 0x3F);
    if (auto code = unicodeToCp437(ch); code && *code >= 32) keys.emplace_back(1, char(*code));
  }
}
}  // namespace

// True means that some event was handled, not that a key arrived, so callers look at keys_
// themselves.
bool WindowBackend::pumpEvent(int timeoutMs, const Screen& screen) {
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, timeoutMs)) return false;
  switch (event.type) {
    case SDL_QUIT: throw WindowClosed{};
    case SDL_KEYDOWN:
      if (auto key = mapKeyPress(event.key)) keys_.push_back(*key);
      break;
    case SDL_TEXTINPUT:
      decodeText(event.text.text, keys_);
      break;
    case SDL_WINDOWEVENT:
      // The window may have lost its picture, so it is redrawn even though the screen's generation
      // is unchanged.
      impl_->mustRedraw = true;
      present(screen);
      break;
    default:
      break;
  }
  return true;
}

std::optional<std::string> WindowBackend::pollKey(const Screen& screen) {
  present(screen);
  // A timeout of 0 never blocks. The loop stops at the first key, leaving later events in SDL's
  // queue.
  while (keys_.empty() && pumpEvent(0, screen)) {
  }
  if (keys_.empty()) return std::nullopt;
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

std::string WindowBackend::waitKey(const Screen& screen) {
  if (!impl_->window) {
    // Text mode (the display was refused): a key from the terminal, if there is one.
    if (isatty(STDIN_FILENO)) std::getchar();
    return " ";
  }
  present(screen);
  while (keys_.empty()) pumpEvent(1000, screen);
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

void WindowBackend::pause(int seconds, const Screen& screen) {
  if (!impl_->window) return;
  present(screen);
  // A key ends the pause early and stays queued for the next key call; one already waiting means
  // no pause at all. Other events also wake pumpEvent, so the remaining time is worked out anew
  // each round.
  const Uint64 end = SDL_GetTicks64() + Uint64(std::max(0, seconds)) * 1000;
  while (keys_.empty()) {
    const Uint64 nowMs = SDL_GetTicks64();
    if (nowMs >= end) break;
    pumpEvent(int(end - nowMs), screen);
  }
}

void WindowBackend::animationStep(const Screen& screen) {
  if (!impl_->window) return;
  // About a millisecond a step, and a frame shown every 10 ms: a box of 125
  // steps opens in well under a quarter of a second, however slow the
  // renderer is.
  const Uint64 nowMs = SDL_GetTicks64();
  if (nowMs - impl_->lastAnimationFrameMs >= 10) {
    present(screen);
    impl_->lastAnimationFrameMs = nowMs;
  }
  SDL_Delay(1);
}

void WindowBackend::tone(float frequencyHz, float durationTicks) {
  if (!impl_->audio) return;
  // Written as negated comparisons so that NaN, which fails every comparison, is refused as well.
  if (!(durationTicks > 0) || !(durationTicks < 65536)) return;
  std::lock_guard<std::mutex> guard(impl_->toneLock);
  // Only queues the tone and returns; the audio thread plays it after those before it. 18.2 ticks
  // make one second, about 44100 samples.
  impl_->tones.push_back({double(frequencyHz), long(double(durationTicks) / kTicksPerSecond * kSampleRate)});
}

double WindowBackend::now() { return localCivilNow(); }

}  // namespace tarvik
