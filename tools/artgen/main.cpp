// orvanta_artgen <out-dir>: writes every picture of the game into <out-dir>
// (the repository keeps them in assets/).
#include "tools/artgen/Catalogue.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

// Exits with 2 on a wrong argument count, 1 when an exception stops the run and 0 once all
// pictures are written. Pictures written before a failure stay on disk.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: orvanta_artgen <out-dir>\n";
    return 2;
  }
  try {
    const std::filesystem::path out = argv[1];
    const auto catalogue = artgen::Everything();
    for (const auto& pic : catalogue.Pictures()) {
      const auto file = out / pic.path;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream f(file, std::ios::binary | std::ios::trunc);
      f << pic.Render();
      // This one check covers opening, writing and flushing, since a failed stream stays failed
      // until it is cleared.
      if (!f.flush()) throw std::runtime_error("cannot write " + file.string());
    }
    std::cout << "orvanta_artgen: " << catalogue.Pictures().size() << " pictures in " << out.string() << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "orvanta_artgen: " << e.what() << "\n";
    return 1;
  }
}
