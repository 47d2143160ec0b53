#pragma once
// Authored content: JSON scenes and object templates under one folder.
//
//   layers.json           ["Default", "Hero", ...]            (optional)
//   templates/**/NAME.json  one object tree; NAME is unique across folders
//   scenes/NAME.json      {"objects": [ object, ... ]}
//
// An object is {"name", "active", "layer", "position", "rotation", "scale", "components": [
// {"class": "Spinner", "enabled": true, FIELD: VALUE ...}], "children": [...]}, or
// {"template": "NAME", ...} to place a copy of a template, whose own fields the listed
// components override; its "descendants" ({"A/B": {"active", "components", "children"}}) change
// objects inside the copy the same way (a hero of another look on the same rig). References are paths of names from the top of the file's tree
// ("." is a template's root); templates are named by their name.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/scene/field_traits.h"

namespace eng {

class World;
class GameObject;

// The content folder of the running game, for facilities that load assets by name.
const std::filesystem::path& contentRoot();

class Content {
 public:
  explicit Content(std::filesystem::path root);
  ~Content();
  const std::filesystem::path& root() const { return root_; }

  // Reads layers.json and every template into the world's template store. Throws ContentError.
  void loadTemplates(World& world);
  // Builds the named scene's objects at the world's root. Throws ContentError.
  void loadScene(World& world, std::string_view name);
  bool hasScene(std::string_view name) const;
  std::vector<std::string> templateNames() const;

  // Parses a JSON file under the content folder, naming the file and line when it does not parse.
  Json readJson(const std::filesystem::path& relative) const;
  // The same for a file anywhere, named in messages as `shownAs`.
  static Json readJsonFile(const std::filesystem::path& file, const std::string& shownAs);

 private:
  struct TemplateSource;
  class TreeBuilder;
  GameObject* buildTemplate(World& world, const std::string& name);

  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<TemplateSource>, std::less<>> templates_;
};

}  // namespace eng
