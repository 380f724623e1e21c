#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

// Where a page's picture is held: a picture field of a viewer and the index in it.
struct PageRef {
  std::string_view field;
  std::size_t index = 0;
  bool operator==(const PageRef&) const = default;
};

// Reads a page name by the naming rule: the field's name, the letter A and the index
// ("WColor2A2" is index 2 of WColor2). Nothing when the name does not follow the rule.
std::optional<PageRef> pageByNamingRule(std::string_view pageName);

// A page whose name breaks the naming rule, and where it is held.
struct IrregularPage {
  std::string_view name;
  PageRef page;
};

// One picture field of a viewer: a field of one picture (index 0) or an ordered array of them,
// with the least number of pictures the viewer's runs ask it for.
template <class Viewer>
struct PictureField {
  std::string_view name;
  std::string Viewer::*one = nullptr;
  std::vector<std::string> Viewer::*many = nullptr;
  std::size_t minCount = 1;

  // The picture at `index`, or nullptr when the field holds fewer.
  const std::string* at(const Viewer& viewer, std::size_t index) const {
    if (one != nullptr) return index == 0 ? &(viewer.*one) : nullptr;
    const std::vector<std::string>& pictures = viewer.*many;
    return index < pictures.size() ? &pictures[index] : nullptr;
  }
  std::size_t count(const Viewer& viewer) const { return one != nullptr ? 1 : (viewer.*many).size(); }
};

template <class Viewer>
PictureField<Viewer> onePicture(std::string_view name, std::string Viewer::*member) {
  return {name, member, nullptr, 1};
}
template <class Viewer>
PictureField<Viewer> pictures(std::string_view name, std::vector<std::string> Viewer::*member,
                              std::size_t minCount) {
  return {name, nullptr, member, minCount};
}

// A viewer's picture fields and its irregular page names: finds the picture of a page by name.
template <class Viewer>
struct PictureShelf {
  std::span<const PictureField<Viewer>> fields;
  std::span<const IrregularPage> irregular;

  const PictureField<Viewer>* field(std::string_view name) const {
    for (const PictureField<Viewer>& f : fields)
      if (f.name == name) return &f;
    return nullptr;
  }
  std::optional<PageRef> locate(std::string_view pageName) const {
    for (const IrregularPage& page : irregular)
      if (page.name == pageName) return page.page;
    return pageByNamingRule(pageName);
  }
  // The picture the viewer holds for the page of this name, or nullptr when it holds none.
  const std::string* picture(const Viewer& viewer, std::string_view pageName) const {
    const std::optional<PageRef> page = locate(pageName);
    if (!page) return nullptr;
    const PictureField<Viewer>* f = field(page->field);
    return f != nullptr ? f->at(viewer, page->index) : nullptr;
  }
  // The fields holding fewer pictures than the runs need, for a scene-content warning.
  std::string shortFields(const Viewer& viewer) const {
    std::string names;
    for (const PictureField<Viewer>& f : fields) {
      if (f.count(viewer) >= f.minCount) continue;
      if (!names.empty()) names += ", ";
      names += std::string(f.name) + " (" + std::to_string(f.count(viewer)) + " of " +
               std::to_string(f.minCount) + ")";
    }
    return names;
  }
};

}  // namespace ff
