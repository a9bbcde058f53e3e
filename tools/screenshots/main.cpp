// Writes a picture of each of the program's scenes: quipola_screenshots <output dir>.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "screenshots/scenes.h"
#include "screenshots/svg_writer.h"

int main(int argc, char** argv) {
    using namespace quipola::screenshots;
    // A wrong argument count exits with 2; a failed write or any thrown error exits with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    try {
        // This succeeds if the directory already exists, and existing files with the same names
        // are overwritten.
        std::filesystem::create_directories(directory);
        for (const Scene& scene : allScenes()) {
            const auto path = directory / (std::string(scene.name) + ".svg");
            std::ofstream out(path, std::ios::binary);
            out << svgFromCells(sceneCells(scene), scene.description);
            // Closing before the check catches a failed flush as well as a failed open.
            out.close();
            if (!out) {
                std::fprintf(stderr, "quipola_screenshots: cannot write %s\n", path.c_str());
                return 1;
            }
            std::printf("%s\n", path.c_str());
            // Only the scene named kWindowPictureScene also gets a PNG beside its SVG, and
            // windowPicture runs that scene a second time to draw it.
            if (scene.name != kWindowPictureScene) continue;
            const auto picture = directory / kWindowPictureFile;
            std::ofstream png(picture, std::ios::binary);
            png << windowPicture(scene);
            png.close();
            if (!png) {
                std::fprintf(stderr, "quipola_screenshots: cannot write %s\n", picture.c_str());
                return 1;
            }
            std::printf("%s\n", picture.c_str());
        }
    } catch (const std::exception& error) {
        // Files written before the error are left in place.
        std::fprintf(stderr, "quipola_screenshots: %s\n", error.what());
        return 1;
    }
    return 0;
}
