// Waits until a box of a named X window shows a colour and prints when, for
// the game measurements (bench/game-measure): a screenshot tool takes tens of
// milliseconds a picture, this reads the box every couple of milliseconds.
//
//   orvanta_window_watch NAME X Y W H RMIN-RMAX GMIN-GMAX BMIN-BMAX TIMEOUT [STEADY_MS]
//
// The box's mean colour (0 to 255 a channel) must lie in the three ranges,
// and with STEADY_MS stay within one of the same colour that long (a fade
// has ended). Prints the wall-clock time (seconds since the epoch, as
// `date +%s.%N`) of the first read that matched (with STEADY_MS, the first of
// the steady reads) and exits 0; exits 1 after TIMEOUT seconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

Window Find(Display* display, Window at, const char* name) {
  char* title = nullptr;
  if (XFetchName(display, at, &title) && title) {
    const bool same = std::strcmp(title, name) == 0;
    XFree(title);
    if (same) return at;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, at, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) found = Find(display, children[i], name);
  if (children) XFree(children);
  return found;
}

// A channel of a true-colour pixel, scaled to 0..255.
double Channel(unsigned long pixel, unsigned long mask) {
  if (!mask) return 0;
  const int shift = __builtin_ctzl(mask);
  return static_cast<double>((pixel & mask) >> shift) * 255.0 / static_cast<double>(mask >> shift);
}

bool Range(const char* text, int& low, int& high) { return std::sscanf(text, "%d-%d", &low, &high) == 2; }

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  int x = 0, y = 0, w = 0, h = 0, lo[3], hi[3];
  if ((argc != 10 && argc != 11) || !Range(argv[6], lo[0], hi[0]) || !Range(argv[7], lo[1], hi[1]) ||
      !Range(argv[8], lo[2], hi[2])) {
    std::fprintf(stderr, "usage: orvanta_window_watch NAME X Y W H RMIN-RMAX GMIN-GMAX BMIN-BMAX TIMEOUT [STEADY_MS]\n");
    return 2;
  }
  const auto steady = std::chrono::milliseconds(argc == 11 ? std::atoi(argv[10]) : 0);
  // The first read of the current steady run, and its colour.
  bool steadyRun = false;
  std::chrono::system_clock::time_point since{};
  double held[3] = {0, 0, 0};
  x = std::atoi(argv[2]);
  y = std::atoi(argv[3]);
  w = std::atoi(argv[4]);
  h = std::atoi(argv[5]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[9]));
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "orvanta_window_watch: no X display\n");
    return 2;
  }
  // The window may go while it is read (the game ends): that is a miss.
  XSetErrorHandler(IgnoreErrors);
  Window window = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!window) window = Find(display, DefaultRootWindow(display), argv[1]);
    if (window) {
      if (XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                    AllPlanes, ZPixmap)) {
        const auto now = std::chrono::system_clock::now();
        double sum[3] = {0, 0, 0};
        for (int j = 0; j < h; ++j) {
          for (int i = 0; i < w; ++i) {
            const unsigned long p = XGetPixel(image, i, j);
            sum[0] += Channel(p, image->red_mask);
            sum[1] += Channel(p, image->green_mask);
            sum[2] += Channel(p, image->blue_mask);
          }
        }
        XDestroyImage(image);
        bool match = true, same = steadyRun;
        double mean[3];
        for (int c = 0; c < 3; ++c) {
          mean[c] = sum[c] / (static_cast<double>(w) * h);
          match = match && mean[c] >= lo[c] && mean[c] <= hi[c];
          same = same && std::abs(mean[c] - held[c]) <= 1.0;
        }
        if (!match) {
          steadyRun = false;
        } else if (!same) {
          steadyRun = true;
          since = now;
          std::copy(mean, mean + 3, held);
        }
        if (steadyRun && now - since >= steady) {
          const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since.time_since_epoch()).count();
          std::printf("%lld.%09lld\n", static_cast<long long>(ns / 1000000000), static_cast<long long>(ns % 1000000000));
          return 0;
        }
      } else {
        window = 0;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return 1;
}
