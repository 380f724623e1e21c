/*
 * Plays a text script against a live world. Each line is cut into words and becomes queued input,
 * a write to the progress record, a check or a report, and game time moves on only through
 * frames(). Commands that queue input also step frames, so the next line meets their effect. A
 * check that does not hold is counted and the run goes on, while a ScriptError thrown by a command
 * or helper ends the run at that line.
 */
#include "app/game/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Mesh.h"
#include "platform/NumberText.h"
#include "platform/TextMesh.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "state/SaveData.h"

namespace ff {
namespace {

// A line that cannot run at all (unknown command, no such object).
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A piece of a script line for a message, cut at a length a person reads: a line may be megabytes
// long. `shown` gives it as it is, `quoted` in quotes.
constexpr std::size_t kShownBytes = 120;

// The result is a view into `text`, so it lasts only as long as the text it was cut from.
std::string_view cutToShow(std::string_view text) {
  if (text.size() <= kShownBytes) return text;
  // Byte 120 is the first one dropped. If it continues a character, the cut moves back to that
  // character's first byte: a three-byte character at bytes 119 to 121 goes whole, and 119 bytes
  // remain.
  std::size_t cut = kShownBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
  return text.substr(0, cut);
}

// Gives the length of the whole text, not of the cut: 500 bytes give "... (500 bytes)", 120 or
// fewer give nothing.
std::string lengthNote(std::string_view text) {
  return text.size() <= kShownBytes ? std::string() : "... (" + std::to_string(text.size()) + " bytes)";
}

std::string shown(std::string_view text) {
  return std::string(cutToShow(text)) + lengthNote(text);
}

std::string quoted(std::string_view text) {
  // The note stands outside the closing quote, so it cannot be taken for part of the text.
  return "\"" + std::string(cutToShow(text)) + "\"" + lengthNote(text);
}

// The carriage return counts as blank because getline leaves it on lines that end in CR LF.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word.
std::string_view word(std::string_view& rest) {
  // What stays in `rest` is trimmed at both ends, so a caller can use it whole as a name with
  // blanks: "tap Lid (2)" gives "tap" and leaves "Lid (2)". An empty `rest` gives an empty word.
  rest = trim(rest);
  const auto end = rest.find_first_of(" \t");
  const std::string_view w = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : trim(rest.substr(end));
  return w;
}

// Splits off the last word: "ItemListBtn (2) true" gives "ItemListBtn (2)" and "true".
std::pair<std::string_view, std::string_view> splitLast(std::string_view rest) {
  // Expects `rest` trimmed, as word() leaves it; a blank at the end would make the value empty.
  const auto space = rest.find_last_of(" \t");
  if (space == std::string_view::npos) throw ScriptError("expected a name and a value");
  return {trim(rest.substr(0, space)), rest.substr(space + 1)};
}

double number(std::string_view text, const char* what) {
  double value = 0;
  // NaN has to be refused here, since it would pass range checks such as `seconds < 0 || seconds >
  // 24 * 3600`, where both comparisons are false.
  if (!readNumber(text, value) || !std::isfinite(value))
    throw ScriptError(std::string("expected ") + what + ", got " + quoted(text));
  return value;
}

int wholeNumber(std::string_view text, const char* what) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the pointer check refuses "12abc";
  // `ec` reports a text without digits or a number too large for int.
  if (ec != std::errc{} || ptr != text.data() + text.size())
    throw ScriptError(std::string("expected ") + what + ", got " + quoted(text));
  return value;
}

bool boolean(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  throw ScriptError("expected true or false, got " + quoted(text));
}

// The world points of the visible shapes under `object`: mesh vertices, else the collider's box.
void visiblePoints(const GameObject& object, std::vector<Vec3>& points) {
  // Returns before the children are visited, so an inactive object or one on layer 2 leaves out
  // everything below it.
  if (!object.activeInHierarchy() || object.layer() == 2) return;
  if (const auto* m = object.getComponent<MeshRenderer>(); m && m->enabled() && m->mesh) {
    for (const Vec3& v : m->mesh->vertices) points.push_back(object.transformPoint(v));
  } else if (const auto* c = object.getComponent<Collider>()) {
    // A tap target without a shape of its own (the spots that open a close-up): its collider's box.
    const Bounds b = c->localBounds();
    // An empty box has no usable corners, so the collider's centre stands in as a single point.
    if (b.empty()) {
      points.push_back(c->worldCenter());
    } else {
      // Each bit of `corner` picks the high or low side of one axis: 5 (binary 101) gives hi.x,
      // lo.y, hi.z. All eight are needed, as any of them may be outermost once the object is
      // turned.
      for (int corner = 0; corner < 8; ++corner)
        points.push_back(object.transformPoint(
            {corner & 1 ? b.hi.x : b.lo.x, corner & 2 ? b.hi.y : b.lo.y, corner & 4 ? b.hi.z : b.lo.z}));
    }
  }
  for (const GameObject* child : object.children()) visiblePoints(*child, points);
}

}  // namespace

std::optional<Rect> screenBounds(const World& world, const GameObject& object) {
  std::vector<Vec3> points;
  visiblePoints(object, points);
  if (points.empty()) return std::nullopt;
  const Camera* best = nullptr;
  for (const Camera* camera : world.cameras()) {
    if (!camera->isActiveAndEnabled() || !camera->draws(object.layer())) continue;
    // Of cameras with equal depth the later one in the list wins. The choice goes by the layer of
    // `object` alone, and its children are measured in the same camera.
    if (best == nullptr || camera->depth >= best->depth) best = camera;
  }
  if (best == nullptr) return std::nullopt;
  // The limits start inside out, so the first point that counts replaces both.
  Vec2 low{1e30f}, high{-1e30f};
  bool any = false;
  for (const Vec3& p : points) {
    const auto screen = best->worldToScreenPoint(p);
    // Points without a projection or closer than the near plane are passed over; the rectangle
    // covers the remaining points.
    if (!screen || screen->z < best->nearClip) continue;
    low = glm::min(low, Vec2{screen->x, screen->y});
    high = glm::max(high, Vec2{screen->x, screen->y});
    any = true;
  }
  if (!any) return std::nullopt;
  // Only what the camera's part of the screen shows of it.
  const Rect view = best->pixelRect();
  low = glm::max(low, Vec2{view.x, view.y});
  high = glm::min(high, Vec2{view.x + view.width, view.y + view.height});
  // A shape wholly beside the view ends with its limits crossed: points from x 1200 to 1300 in a
  // view 1080 wide give low 1200 and high 1080, so nothing is returned.
  if (low.x > high.x || low.y > high.y) return std::nullopt;
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void ScriptRunner::frames(long long count) {
  for (long long i = 0; i < count; ++i) {
    world_.step(1.0 / frameRate_);
    // Throwing stops even a long wait at once, and run() then ends as for a line that cannot run.
    if (display_.frameStepped && !display_.frameStepped()) throw ScriptError("the window was closed");
  }
}

// Only ScriptError is caught, so other exceptions reach the caller. The totals are printed after
// an aborted run too.
ScriptResult ScriptRunner::run(std::istream& script, std::ostream& out) {
  ScriptResult result;
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const std::string& expected, const std::string& actual) {
    ++result.failed;
    out << "line " << lineNumber << ": expected " << expected << ", got " << actual << "\n";
  };
  auto activeObject = [&](std::string_view name) -> GameObject& {
    if (name.empty()) throw ScriptError("missing object name");
    GameObject* o = world_.findActive(name);
    if (o == nullptr) throw ScriptError("no active object " + quoted(name));
    return *o;
  };
  // Uses find, not findActive, because "expect active NAME false" has to reach an object that is
  // switched off.
  auto anyObject = [&](std::string_view name) -> GameObject& {
    GameObject* o = world_.find(name);
    if (o == nullptr) throw ScriptError("no object " + quoted(name));
    return *o;
  };
  // Press and release are queued together, and two frames run before the next script line is read.
  auto tapAt = [&](Vec2 pixel) {
    world_.input().queuePointerDown(pixel);
    world_.input().queuePointerUp(pixel);
    frames(2);
  };

  while (std::getline(script, line)) {
    ++lineNumber;
    std::string_view rest = line;
    // The first "#" cuts the line wherever it stands, so a name or an expected text cannot contain
    // one.
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    rest = trim(rest);
    if (rest.empty()) continue;
    try {
      const std::string_view command = word(rest);
      if (command == "tap") {
        GameObject& o = activeObject(rest);
        const auto point = world_.eventSystem().tapPointFor(o);
        if (!point) throw ScriptError("no active camera shows " + quoted(rest));
        tapAt(*point);
      } else if (command == "press") {
        GameObject& o = activeObject(rest);
        const auto* rect = o.getComponent<RectTransform>();
        if (rect == nullptr) throw ScriptError(quoted(rest) + " is not a user-interface element");
        // The press goes through the input queue at this pixel, not straight to the element.
        tapAt(rect->screenRect().center());
      } else if (command == "tap-at") {
        const double x = number(word(rest), "a pixel x");
        const double y = number(word(rest), "a pixel y");
        if (!rest.empty()) throw ScriptError("tap-at takes two numbers");
        if (std::abs(x) > 1e6 || std::abs(y) > 1e6)
          throw ScriptError("tap-at: the point lies far off the screen");
        tapAt({static_cast<float>(x), static_cast<float>(y)});
      } else if (command == "key") {
        if (rest != "escape") throw ScriptError("the only key is \"escape\"");
        world_.input().queueKeyDown(Key::Escape);
        frames(1);
      } else if (command == "wait") {
        const double seconds = number(rest, "seconds");
        // At 30 frames a second, 0.51 s is 15.3 and runs 16 frames; the 1e-6 taken off below keeps
        // a product a hair above 15 from costing a sixteenth. The upper limit holds the count to
        // 2,592,000 frames at that rate.
        if (seconds < 0 || seconds > 24 * 3600) throw ScriptError("wait takes 0 to 86400 seconds");
        // Whole frames until the clock has moved at least this far, as World::advance counts them.
        frames(static_cast<long long>(std::ceil(seconds * frameRate_ - 1e-6)));
      } else if (command == "screenshot") {
        if (!display_.screenshot) throw ScriptError("screenshot needs the window");
        if (rest.empty()) throw ScriptError("screenshot needs a file name");
        // A picture that cannot be saved ends the run; it is not counted as a failed expectation.
        if (const auto error = display_.screenshot(std::string(rest))) throw ScriptError(*error);
      } else if (command == "measure") {
        // Prints only and counts as neither passed nor failed. An inactive object is found too and
        // gives "none".
        GameObject& o = anyObject(rest);
        if (const auto r = screenBounds(world_, o))
          out << "measure " << rest << " " << r->x << " " << r->y << " " << r->x + r->width << " "
              << r->y + r->height << "\n";
        else
          out << "measure " << rest << " none\n";
      } else if (command == "set") {
        // A progress field written and saved as the game saves it: set on the title, then Continue,
        // a script starts from a saved game.
        const std::string_view what = word(rest);
        SaveData& save = SaveData::Instance();
        // The field pointers lead into the record itself, so assigning through them changes the
        // progress the game reads.
        if (bool* flag = save.boolField(what)) {
          *flag = boolean(rest);
          save.Save();
        } else if (int* value = save.intField(what)) {
          // Parsed before the write, so a malformed number leaves the record as it was.
          const int wanted = wholeNumber(rest, "a whole number");
          *value = wanted;
          save.Save();
          // Read back as a saved game is read, so a value the game would not keep is refused here.
          save.Reload();
          // Counts on Reload() filling the same record in place, so that `value` still points at
          // the field.
          if (*value != wanted) {
            save.Save();  // the file holds what the record now holds
            throw ScriptError(std::string(what) + " " + std::to_string(wanted) +
                              " is not a value the game keeps");
          }
        } else {
          throw ScriptError("no progress field \"" + std::string(what) + "\"");
        }
      } else if (command == "expect") {
        // The four words below are tried before the progress fields, so a field with one of these
        // names could not be checked.
        const std::string_view what = word(rest);
        if (what == "active") {
          // Split at the last blank because object names may hold blanks: "Lid (2) true" asks
          // about "Lid (2)".
          const auto [name, value] = splitLast(rest);
          const bool expected = boolean(value);
          const bool actual = anyObject(name).activeInHierarchy();
          if (actual == expected)
            ++result.passed;
          else
            fail(shown(value), actual ? "true" : "false");
        } else if (what == "layer") {
          const auto [name, value] = splitLast(rest);
          const int expected = wholeNumber(value, "a layer");
          const int actual = anyObject(name).layer();
          if (actual == expected)
            ++result.passed;
          else
            fail(std::to_string(expected), std::to_string(actual));
        } else if (what == "picture") {
          const auto [name, value] = splitLast(rest);
          const auto* image = anyObject(name).getComponent<Image>();
          if (image == nullptr) throw ScriptError(quoted(name) + " has no image");
          if (image->picture == value)
            ++result.passed;
          else
            fail(quoted(value), quoted(image->picture));
        } else if (what == "text") {
          // Here the name is the first word, because the value may hold blanks: "text Sign Keep
          // out" compares "Keep out" with the text of Sign. An object whose name has a blank
          // cannot be named this way.
          const std::string_view name = word(rest);
          GameObject& o = anyObject(name);
          std::string actual;
          if (const auto* text = o.getComponent<Text>())
            actual = text->text;
          else if (const auto* label = o.getComponent<TextMesh>())
            actual = label->text();
          else
            throw ScriptError(quoted(name) + " has no text");
          // `rest` is trimmed, so a text that begins or ends with a blank does not match; with no
          // value given, only an empty text does.
          if (actual == rest)
            ++result.passed;
          else
            fail(quoted(rest), quoted(actual));
        } else {
          SaveData& save = SaveData::Instance();
          if (bool* flag = save.boolField(what)) {
            const bool expected = boolean(rest);
            if (*flag == expected)
              ++result.passed;
            else
              fail(shown(rest), *flag ? "true" : "false");
          } else if (int* value = save.intField(what)) {
            const int expected = wholeNumber(rest, "a whole number");
            if (*value == expected)
              ++result.passed;
            else
              fail(shown(rest), std::to_string(*value));
          } else {
            throw ScriptError("no progress field " + quoted(what));
          }
        }
      } else {
        throw ScriptError("unknown command " + quoted(command));
      }
    } catch (const ScriptError& e) {
      // Messages from elsewhere (a screenshot that cannot be written) may quote the line too.
      const std::string_view message = e.what();
      // Messages up to 960 bytes are printed whole, longer ones cut to at most 120 bytes of their
      // text.
      out << "line " << lineNumber << ": "
          << (message.size() <= 8 * kShownBytes ? std::string(message)
                                                : shown(message.substr(0, 8 * kShownBytes)) + "...")
          << "\n";
      // Makes ok() false even when no expectation failed. Later lines are not run, since they may
      // build on the one that could not.
      result.aborted = true;
      break;
    }
  }
  out << result.passed << " passed, " << result.failed << " failed\n";
  return result;
}

}  // namespace ff
