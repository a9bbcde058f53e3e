#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/app_harness.h"
#include "platform/cell.h"

namespace quipola::screenshots {

// Every scene runs at this time of day, 12:34:56.78, so the draws that read the clock (the
// farewell's blessing) come out the same on every run.
inline constexpr int kSceneTime = 4529678;

// One picture of the program: what it shows after a scripted run of the whole program.
struct Scene {
    std::string_view name;  // the picture's file name, without .svg
    std::string_view description;
    std::function<CellGrid(testing::AppHarness&)> capture;
};

const std::vector<Scene>& allScenes();

// The scene also drawn as the window shows it, pixel for pixel, into window.png.
inline constexpr std::string_view kWindowPictureScene = "joke-told";
inline constexpr std::string_view kWindowPictureFile = "window.png";

// The PNG of a scene as the window draws it at its native size.
std::string windowPicture(const Scene& scene);

// Runs the scene on a fresh program started at kSceneTime.
CellGrid sceneCells(const Scene& scene);

}  // namespace quipola::screenshots
