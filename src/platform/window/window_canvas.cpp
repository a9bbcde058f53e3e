/*
 * Draws cell grids into an SDL window through a renderer and a streaming texture that it owns.
 * create() makes the renderer, then the texture, then measures the window. draw() renders the
 * cells into the CPU-side `pixels_`, uploads them and presents. A copy of the last grid lets an
 * unchanged screen be skipped. resize() only recomputes the placement, and recreate() rebuilds the
 * texture from `pixels_` without rendering again.
 */
#include "platform/window/window_canvas.h"

namespace quipola::window {

namespace {

// Bytes per texture row: 720 × 4 = 2880.
constexpr int kPitch = render::kImageWidth * static_cast<int>(sizeof(std::uint32_t));

}  // namespace

std::unique_ptr<WindowCanvas> WindowCanvas::create(const SdlLibrary& sdl, SDL_Window* window,
                                                   std::string& error) {
    // Whichever renderer SDL finds best; SDL_RENDER_DRIVER picks another. No vsync: a frame is
    // drawn only when something changed, and showing it should not wait for the display.
    SDL_Renderer* renderer = sdl.createRenderer(window, -1, 0);
    if (renderer == nullptr) {
        error = std::string("cannot draw in the window: ") + sdl.getError();
        return nullptr;
    }
    std::unique_ptr<WindowCanvas> canvas(new WindowCanvas(sdl, window, renderer));
    // Returning here destroys the canvas, and its destructor frees the renderer too.
    if (!canvas->makeTexture()) {
        error = std::string("cannot draw in the window: ") + sdl.getError();
        return nullptr;
    }
    canvas->resize();
    return canvas;
}

WindowCanvas::WindowCanvas(const SdlLibrary& sdl, SDL_Window* window, SDL_Renderer* renderer)
    : sdl_(sdl),
      window_(window),
      renderer_(renderer),
      pixels_(static_cast<std::size_t>(render::kImageWidth * render::kImageHeight), 0xFF000000u) {}

WindowCanvas::~WindowCanvas() {
    if (texture_ != nullptr) sdl_.destroyTexture(texture_);
    sdl_.destroyRenderer(renderer_);
}

bool WindowCanvas::makeTexture() {
    if (texture_ != nullptr) sdl_.destroyTexture(texture_);
    // The nearest pixel, never a blend, when the texture is scaled: read when it is made.
    sdl_.setHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    texture_ = sdl_.createTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  render::kImageWidth, render::kImageHeight);
    return texture_ != nullptr;
}

void WindowCanvas::upload() {
    if (texture_ != nullptr) sdl_.updateTexture(texture_, nullptr, pixels_.data(), kPitch);
}

void WindowCanvas::draw(const CellGrid& cells) {
    // The first call always draws, because `drawn_` has not yet been set from real cells.
    if (drawnOnce_ && cells == drawn_) return;
    drawn_ = cells;
    drawnOnce_ = true;
    render::renderScreenInto(cells, pixels_);
    upload();
    present();
}

void WindowCanvas::present() {
    sdl_.setRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    sdl_.renderClear(renderer_);
    // Until the first draw, only the black clear is shown.
    if (drawnOnce_ && texture_ != nullptr) {
        const SDL_Rect place{fit_.x, fit_.y, fit_.width, fit_.height};
        sdl_.renderCopy(renderer_, texture_, nullptr, &place);
    }
    sdl_.renderPresent(renderer_);
}

void WindowCanvas::resize() {
    sdl_.getWindowSize(window_, &area_.pointWidth, &area_.pointHeight);
    // On high-density displays the output size in pixels can exceed the window size in points; if
    // it cannot be read, points are used.
    if (sdl_.getRendererOutputSize(renderer_, &area_.pixelWidth, &area_.pixelHeight) != 0) {
        area_.pixelWidth = area_.pointWidth;
        area_.pixelHeight = area_.pointHeight;
    }
    // For 1920 × 1080 pixels the scale is min(2, 2) = 2, giving 1440 × 800 at (240, 140).
    fit_ = render::fitScreen(area_.pixelWidth, area_.pixelHeight);
}

void WindowCanvas::recreate() {
    // `pixels_` still holds the last frame, so uploading it again restores the picture with no
    // rendering.
    if (makeTexture()) upload();
    present();
}

}  // namespace quipola::window
