#pragma once

#include <string>

namespace ff {

class World;

// The browser page around the game (web build only): the save folder kept in the browser's storage,
// the back gesture as the back key, Quit returning to the title, and the queries the browser tests
// make to find where to touch.
// The folder the page keeps in IndexedDB (the page's script mounts it before the game starts).
inline constexpr const char* kWebSaveFolder = "/saves";
// The canvas's size on the page in CSS pixels: the window's size.
void webCanvasSize(int& width, int& height);
// Hooks the page to the running game.
void startWebPage(World& world);
// The game quit: the saves are stored, then the page opens again at the title.
void quitWebPage();

}  // namespace ff
