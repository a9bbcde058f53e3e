#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/cell.h"
#include "platform/sdl_library.h"
#include "platform/window/pointer_input.h"
#include "render/screen_image.h"

namespace quipola::window {

// What is drawn in the window: the screen's 720 x 400 pixels in a texture, put on the window at
// the largest whole-number scale that fits, with black bars around it. Scaling by whole numbers
// with the nearest pixel keeps every dot of the font the same size and sharp.
class WindowCanvas {
  public:
    // Nothing, with `error` set, where the window cannot be drawn in.
    static std::unique_ptr<WindowCanvas> create(const SdlLibrary& sdl, SDL_Window* window,
                                                std::string& error);
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    // Draws these cells and shows them; nothing is done when they are what is shown already.
    void draw(const CellGrid& cells);

    // Shows the last drawing again: the window was uncovered.
    void present();

    // The window changed size (or went to full screen or back): the screen is placed anew.
    void resize();

    // The drawing's texture was lost with the graphics device: it is made again.
    void recreate();

    const render::Fit& fit() const { return fit_; }
    const DrawingArea& area() const { return area_; }

  private:
    WindowCanvas(const SdlLibrary& sdl, SDL_Window* window, SDL_Renderer* renderer);
    bool makeTexture();
    void upload();

    const SdlLibrary& sdl_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<std::uint32_t> pixels_;
    CellGrid drawn_{};
    bool drawnOnce_ = false;
    render::Fit fit_;
    DrawingArea area_;
};

}  // namespace quipola::window
