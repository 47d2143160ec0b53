/*
 * Turns the JSON under the content folder into object trees: it parses files, puts templates into
 * the world's store and assembles scenes from plain objects and template copies. Each file gets
 * its own TreeBuilder, which first creates objects and components while queueing their field
 * values, then applies the queue and runs the classes' checks. A template name met on the way, as
 * a copy or through a field, leads back into buildTemplate, so templates are built on demand
 * whatever their order. loadTemplates has to come before loadScene, because it fills the layer
 * names and the template map that building looks things up in.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/content/json_fault.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace eng {

namespace fs = std::filesystem;

// One template file, from its parsed text to its finished tree. The JSON stays here because queued
// fields point into it until they are applied. The tree is handed to the World, and root only
// points at it.
struct Content::TemplateSource {
  fs::path file;
  Json json;
  // While the state is building, root tells two phases apart: null means the tree is still being
  // put together, set means only the fields and checks are left.
  enum class State { unbuilt, building, built } state = State::unbuilt;
  GameObject* root = nullptr;
  int height = 0;  // levels of objects, the root's included
};

namespace {

// Objects nest at most this deep, copies of templates included: loading, cloning and the frame
// loop walk trees by recursion, and no scene needs more.
constexpr int kMaxObjectDepth = 256;

// An object without children counts 1, and a root with a child and a grandchild counts 3.
int treeHeight(const GameObject& o) {
  int below = 0;
  for (int i = 0; i < o.childCount(); ++i) below = std::max(below, treeHeight(*o.child(i)));
  return below + 1;
}

// The only keys build accepts, so a key it learns to read has to be added here too, or files using
// it are refused.
const std::set<std::string, std::less<>> kObjectKeys{"name",     "active", "layer",      "position",
                                                     "rotation", "scale",  "components", "children",
                                                     "template", "descendants"};

std::string joinNames(const std::set<std::string, std::less<>>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// Lists the fields in the order the class holds them, for the message about an unknown field.
std::string fieldNames(const ClassInfo& info) {
  std::string out;
  for (const auto& f : info.fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "none" : out;
}

}  // namespace

// Builds one file's tree in two passes: first every object and component, then the fields, so that
// a reference may point anywhere in the tree, also to objects that come later in the file.
class Content::TreeBuilder : public LoadContext {
 public:
  TreeBuilder(Content& content, World& world, std::string file, bool templateFile)
      : content_(content), world_(world), file_(std::move(file)), templateFile_(templateFile) {}

  // `level` counts from 1 for the file's top objects.
  std::unique_ptr<GameObject> build(const Json& j, const std::string& path, int level);
  // Call this between build and applyFields: with no tops, resolvePath finds nothing and no
  // component is checked.
  void setTops(std::vector<GameObject*> tops) { tops_ = std::move(tops); }
  // Sets the fields of every component built, then runs the classes' checks over the whole tree.
  void applyFields();

  GameObject* resolvePath(std::string_view path) override;
  GameObject* findTemplate(std::string_view name) override;

 private:
  // Being noreturn, it lets callers go on after a failed test without another branch, as
  // buildComponent does when it uses info after the null test.
  [[noreturn]] void fail(const std::string& path, const std::string& problem) const {
    throw ContentError(file_, path, problem);
  }
  glm::vec3 readVec3(const Json& j, const std::string& path, float limit);
  void buildComponent(GameObject& object, const Json& j, const std::string& path, bool instance);
  void checkComponents(const GameObject& object);
  std::string describe(const GameObject& object) const;
  // A copy of a template changes objects inside it: {"Model/Head": {"active", "components", "children"}}.
  void changeDescendants(GameObject& copy, const Json& changes, const std::string& path, int level);

  // A field value waiting for the second pass. The value pointer refers into the caller's JSON,
  // which must stay alive and unmoved until applyFields has run; the path is kept only for the
  // error message.
  struct PendingField {
    Behaviour* behaviour;
    const FieldInfo* field;
    const Json* value;
    std::string path;
  };
  Content& content_;
  World& world_;
  std::string file_;
  bool templateFile_;
  std::vector<GameObject*> tops_;
  std::vector<PendingField> pending_;
  std::unordered_map<const GameObject*, std::string> paths_;  // of the objects written in the file
};

// The loader and the limit check both report trouble as FieldError, which knows nothing of the
// file, so it is turned into a ContentError with the path here. Each component must lie between
// -limit and limit.
glm::vec3 Content::TreeBuilder::readVec3(const Json& j, const std::string& path, float limit) {
  glm::vec3 v{};
  try {
    FieldTraits<glm::vec3>::load(v, j, *this);
    FieldLimits{-limit, limit}.check(j);
  } catch (const FieldError& e) {
    fail(path, e.what());
  }
  return v;
}

// Creates the object with its name, state and transform, then its components, then its children by
// recursion, and returns it detached so that the caller decides where it goes. Fields are only
// queued on the way; until applyFields runs, the components hold their defaults or, in a copy, the
// template's values.
std::unique_ptr<GameObject> Content::TreeBuilder::build(const Json& j, const std::string& path, int level) {
  if (level > kMaxObjectDepth)
    fail(path, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels here");
  if (!j.is_object()) fail(path, "expected an object { ... }");
  for (const auto& [key, value] : j.items())
    if (!kObjectKeys.contains(key)) fail(path + "/" + key, "unknown key; an object takes " + joinNames(kObjectKeys));

  std::unique_ptr<GameObject> object;
  const bool instance = j.contains("template");
  if (instance) {
    if (!j["template"].is_string()) fail(path + "/template", "expected a template name in quotes");
    const std::string name = j["template"].get<std::string>();
    GameObject* source = content_.buildTemplate(world_, name);
    if (!source) fail(path + "/template", "no template named \"" + name + "\"");
    // The copy's root takes up this level itself, hence the minus one: at level 250 a template of
    // height 7 ends at 249 + 7 = 256 and fits, while height 8 would reach 257 and fails. The find
    // cannot miss, because buildTemplate has just found the same name.
    if (const int height = content_.templates_.find(name)->second->height; level - 1 + height > kMaxObjectDepth)
      fail(path + "/template", "a copy of \"" + name + "\" (" + std::to_string(height) +
                                   " levels) here nests objects deeper than " + std::to_string(kMaxObjectDepth) +
                                   " levels");
    object = world_.copyDetached(*source);
  } else {
    // Only a plain object must have a name; a copy may go without the key.
    if (!j.contains("name") || !j["name"].is_string()) fail(path + "/name", "expected the object's name in quotes");
    object = world_.newDetached(j["name"].get<std::string>());
  }
  if (j.contains("name")) {
    // For a plain object this was tested above and the same name is set again; the test matters
    // for a copy that is given a name of its own.
    if (!j["name"].is_string()) fail(path + "/name", "expected the object's name in quotes");
    object->setName(j["name"].get<std::string>());
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) fail(path + "/active", "expected true or false");
    object->setActive(j["active"].get<bool>());
  }
  if (j.contains("layer")) {
    if (!j["layer"].is_string()) fail(path + "/layer", "expected a layer name in quotes");
    // Names are turned into numbers at once, which is why layers.json has to be read before
    // anything is built.
    const int layer = layers::byName(j["layer"].get<std::string>());
    if (layer < 0) fail(path + "/layer", "no layer named \"" + j["layer"].get<std::string>() + "\" in layers.json");
    object->setLayer(layer);
  }
  Transform& t = object->transform();
  if (j.contains("position")) t.setLocalPosition(readVec3(j["position"], path + "/position", kMaxWorldDistance));
  // The largest float serves as the limit, so angles are not held to the world distance as
  // positions and scales are.
  if (j.contains("rotation"))
    t.setLocalEulerAngles(readVec3(j["rotation"], path + "/rotation", std::numeric_limits<float>::max()));
  if (j.contains("scale")) t.setLocalScale(readVec3(j["scale"], path + "/scale", kMaxWorldDistance));

  if (j.contains("components")) {
    const Json& list = j["components"];
    if (!list.is_array()) fail(path + "/components", "expected a list of components");
    for (std::size_t i = 0; i < list.size(); ++i)
      buildComponent(*object, list[i], path + "/components/" + std::to_string(i), instance);
  }
  if (j.contains("children")) {
    const Json& list = j["children"];
    if (!list.is_array()) fail(path + "/children", "expected a list of objects");
    // In a copy, these children are added to the ones that came from the template; they replace
    // none of them.
    for (std::size_t i = 0; i < list.size(); ++i)
      world_.adopt(build(list[i], path + "/children/" + std::to_string(i), level + 1), object.get());
  }
  // Only objects written in the file get an entry. Those that came along inside a copy have none,
  // and describe names them through the nearest ancestor that does.
  paths_[object.get()] = path;
  if (j.contains("descendants")) {
    if (!instance) fail(path + "/descendants", "only a copy of a template changes its descendants");
    // Comes last, so the fields it queues are applied after those of the copy's own components and
    // children.
    changeDescendants(*object, j["descendants"], path + "/descendants", level);
  }
  return object;
}

// `level` is the copy's own; a child added to a descendant sits one level below that descendant.
void Content::TreeBuilder::changeDescendants(GameObject& copy, const Json& changes, const std::string& path,
                                             int level) {
  if (!changes.is_object()) fail(path, "expected {\"A/B\": {\"active\", \"components\", \"children\"}, ...}");
  for (const auto& [where, change] : changes.items()) {
    const std::string at = path + "/" + where;
    GameObject* target = &copy;
    int targetLevel = level;
    // Walks down one name per round and counts the levels. For "A/B" in a copy at level 1, the
    // first round takes "A" (start 0, slash 1) and the second "B" (start 2, slash clamped to the
    // size, 3); then start is 4 and the loop ends with targetLevel 3. A child added there is built
    // at level 4. A missing name makes target null and ends the walk early.
    for (std::size_t start = 0; target && start <= where.size(); ++targetLevel) {
      const std::size_t slash = std::min(where.find('/', start), where.size());
      target = target->findChild(std::string_view(where).substr(start, slash - start));
      start = slash + 1;
    }
    if (!target) fail(at, "the template has no descendant \"" + where + "\"");
    if (!change.is_object()) fail(at, "expected {\"active\", \"components\", \"children\"}");
    for (const auto& [key, value] : change.items()) {
      if (key == "active") {
        if (!value.is_boolean()) fail(at + "/active", "expected true or false");
        target->setActive(value.get<bool>());
      } else if (key == "components") {
        if (!value.is_array()) fail(at + "/components", "expected a list of components");
        for (std::size_t i = 0; i < value.size(); ++i)
          buildComponent(*target, value[i], at + "/components/" + std::to_string(i), true);
      } else if (key == "children") {
        if (!value.is_array()) fail(at + "/children", "expected a list of objects");
        for (std::size_t i = 0; i < value.size(); ++i)
          world_.adopt(build(value[i], at + "/children/" + std::to_string(i), targetLevel + 1), target);
      } else {
        fail(at + "/" + key, "unknown key; a descendant takes active, components, children");
      }
    }
  }
}

// In a copy, an entry changes the first component of exactly that class and adds one only if there
// is none, so two entries of one class both reach the same component. In a plain object each entry
// adds a component.
void Content::TreeBuilder::buildComponent(GameObject& object, const Json& j, const std::string& path, bool instance) {
  if (!j.is_object()) fail(path, "expected a component { \"class\": ... }");
  if (!j.contains("class") || !j["class"].is_string()) fail(path + "/class", "expected the component's class name");
  const std::string className = j["class"].get<std::string>();
  const ClassInfo* info = ClassRegistry::find(className);
  if (!info) fail(path + "/class", "no class named \"" + className + "\"");

  Behaviour* component = nullptr;
  if (instance)
    for (int i = 0; i < object.componentCount() && !component; ++i)
      if (&object.component(i)->classInfo() == info) component = object.component(i);
  if (!component) component = object.addComponent(*info);

  for (const auto& [key, value] : j.items()) {
    if (key == "class") continue;
    // Like "class", this key is taken before the field lookup, so a class's field called "enabled"
    // could not be set from JSON.
    if (key == "enabled") {
      if (!value.is_boolean()) fail(path + "/enabled", "expected true or false");
      component->setEnabled(value.get<bool>());
      continue;
    }
    const FieldInfo* field = info->findField(key);
    if (!field) fail(path + "/" + key, className + " has no field \"" + key + "\"; its fields are " + fieldNames(*info));
    // The value is kept by address, not copied. Reading it now could fail, since a reference may
    // name an object that is not built yet.
    pending_.push_back({component, field, &value, path + "/" + key});
  }
}

// Reading a field may call back into resolvePath or findTemplate, and the latter may build a whole
// other template. That build has its own TreeBuilder, so the queue looped over here does not
// change. Entries are applied in file order, and a later value for the same field overwrites an
// earlier one.
void Content::TreeBuilder::applyFields() {
  for (const auto& p : pending_) {
    try {
      p.field->read(*p.behaviour, *p.value, *this);
    } catch (const FieldError& e) {
      fail(p.path, e.what());
    }
  }
  pending_.clear();
  for (const GameObject* top : tops_) checkComponents(*top);
}

// Runs after every field is set, so a check sees the final values. It visits the whole tree,
// including components that came with a copy and are not mentioned in the file. An empty string
// from a check means no complaint.
void Content::TreeBuilder::checkComponents(const GameObject& object) {
  for (int i = 0; i < object.componentCount(); ++i) {
    const Behaviour& component = *object.component(i);
    for (const auto& check : component.classInfo().checks)
      if (std::string problem = check(component); !problem.empty())
        fail(describe(object), component.classInfo().name + ": " + problem);
  }
  for (int i = 0; i < object.childCount(); ++i) checkComponents(*object.child(i));
}

// The JSON path of an object written in the file; inside a copy of a template, the copy's path
// and the names below it.
std::string Content::TreeBuilder::describe(const GameObject& object) const {
  // Collects names while climbing to the nearest object with a path. For Head under Model in a
  // copy at /objects/2, below grows from "Head" to "Model/Head", and the result is "/objects/2
  // (Model/Head)".
  std::string below;
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (auto it = paths_.find(o); it != paths_.end())
      return below.empty() ? it->second : it->second + " (" + below + ")";
    below = below.empty() ? o->name() : o->name() + "/" + below;
  }
  return below;
}

// Paths start from the file's own tops, also for fields set on objects inside a copy: they are not
// relative to the copy's root. Null means that nothing matches.
GameObject* Content::TreeBuilder::resolvePath(std::string_view path) {
  if (tops_.empty()) return nullptr;
  if (templateFile_ && path == ".") return tops_[0];
  std::vector<std::string_view> names;
  // Splits at each slash: "Hero/Arm" gives "Hero" and "Arm", and an empty path gives one empty
  // name. The pieces are views into path and are used only within this call.
  for (std::size_t start = 0;;) {
    const auto slash = path.find('/', start);
    names.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // In a template the path starts below the root; in a scene it starts with a top-level name.
  std::vector<GameObject*> level;
  std::size_t first = 0;
  if (templateFile_) {
    level = {tops_[0]};
  } else {
    for (GameObject* top : tops_)
      if (top->name() == names[0]) level.push_back(top);
    first = 1;
  }
  // Several top objects of a scene may share a name. If the first "Hero" has no "Arm" but the
  // second does, "Hero/Arm" finds the second one's.
  for (GameObject* start : level) {
    GameObject* o = start;
    for (std::size_t i = first; i < names.size() && o; ++i) o = o->findChild(names[i]);
    if (o) return o;
  }
  return nullptr;
}

// Gives the template itself, not a copy, and builds it first if its turn has not come; null when
// no file has that name.
GameObject* Content::TreeBuilder::findTemplate(std::string_view name) {
  return content_.buildTemplate(world_, std::string(name));
}

// ---------------------------------------------------------------- Content

namespace {
// Shared by the whole process: each Content that is constructed replaces it, and destroying one
// leaves it as it is.
fs::path gContentRoot;
}

const fs::path& contentRoot() { return gContentRoot; }

Content::Content(fs::path root) : root_(std::move(root)) { gContentRoot = root_; }
// Defined here because destroying the map needs the complete TemplateSource, which the header only
// declares.
Content::~Content() = default;

Json Content::readJson(const fs::path& relative) const { return readJsonFile(root_ / relative, relative.string()); }

Json Content::readJsonFile(const fs::path& file, const std::string& shownAs) {
  // On some systems a folder opens as a stream and fails only when read, so it is told apart first
  // to give a clear message.
  if (fs::is_directory(file)) throw ContentError(shownAs, "", "is a folder, not a JSON file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(shownAs, "", "cannot be read from " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  const std::string body = text.str();
  // An empty file ends here too: its text is empty, which is not valid JSON. The parse below runs
  // only on text that passed this pass.
  if (const auto fault = findJsonFault(body)) throw ContentError(shownAs, fault->path, fault->problem);
  return Json::parse(body);
}

void Content::loadTemplates(World& world) {
  if (fs::exists(root_ / "layers.json")) {
    const Json names = readJson("layers.json");
    if (!names.is_array()) throw ContentError("layers.json", "", "expected a list of layer names");
    std::vector<std::string> list;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (!names[i].is_string()) throw ContentError("layers.json", "/" + std::to_string(i), "expected a layer name in quotes");
      list.push_back(names[i].get<std::string>());
    }
    layers::setNames(std::move(list));
  }

  const fs::path dir = root_ / "templates";
  if (fs::exists(dir)) {
    std::vector<fs::path> files;
    // A folder named like a template is taken too, so that the reader names it instead of the
    // template going missing without a word.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if ((entry.is_regular_file() || entry.is_directory()) && entry.path().extension() == ".json")
        files.push_back(entry.path());
    // Folder iteration has no fixed order; sorting makes the same file get the blame each time two
    // share a name.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      const fs::path relative = fs::relative(file, root_);
      const std::string name = file.stem().string();
      if (auto it = templates_.find(name); it != templates_.end())
        throw ContentError(relative.string(), "", "the template name \"" + name + "\" is already used by " +
                                                      it->second->file.string());
      auto source = std::make_unique<TemplateSource>();
      source->file = relative;
      source->json = readJson(relative);
      templates_.emplace(name, std::move(source));
    }
  }
  // Starts only once all files are in the map, so a template may use one that sorts after it.
  // Those already built on demand return at once.
  for (const auto& [name, source] : templates_) buildTemplate(world, name);
  log::info("content: {} templates from {}", templates_.size(), root_.string());
}

GameObject* Content::buildTemplate(World& world, const std::string& name) {
  auto it = templates_.find(name);
  if (it == templates_.end()) return nullptr;
  TemplateSource& source = *it->second;
  if (source.state == TemplateSource::State::built) return source.root;
  if (source.state == TemplateSource::State::building) {
    // The tree stands and its fields are being applied, so a field may name its own template, or
    // two templates may name each other.
    if (source.root) return source.root;
    // With no root yet, the tree would have to contain itself. If A holds a copy of B and B a copy
    // of A, building A starts B, which asks for A again and ends here, naming A's file.
    throw ContentError(source.file.string(), "", "the template \"" + name + "\" contains a copy of itself");
  }
  source.state = TemplateSource::State::building;
  TreeBuilder builder(*this, world, source.file.string(), true);
  // The root is stored before the fields are applied, since that is what allows circular
  // references. The height follows directly, because a template built from one of those fields may
  // copy this one and need it.
  source.root = world.addTemplate(builder.build(source.json, "", 1), name);
  source.height = treeHeight(*source.root);
  builder.setTops({source.root});
  builder.applyFields();
  source.state = TemplateSource::State::built;
  return source.root;
}

bool Content::hasScene(std::string_view name) const {
  return fs::exists(root_ / "scenes" / (std::string(name) + ".json"));
}

std::vector<std::string> Content::templateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, source] : templates_) names.push_back(name);
  return names;
}

void Content::loadScene(World& world, std::string_view name) {
  const fs::path relative = fs::path("scenes") / (std::string(name) + ".json");
  if (!hasScene(name)) throw ContentError(relative.string(), "", "there is no scene named \"" + std::string(name) + "\"");
  // Has to outlive applyFields, as the queued fields point into it.
  const Json scene = readJson(relative);
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
    throw ContentError(relative.string(), "", "expected {\"objects\": [ ... ]}");
  for (const auto& [key, value] : scene.items())
    if (key != "objects") throw ContentError(relative.string(), "/" + key, "unknown key; a scene takes \"objects\"");

  TreeBuilder builder(*this, world, relative.string(), false);
  // Holds the trees outside the world until all fields and checks have passed. If anything throws,
  // they are destroyed with this list and the world gains none of the scene's objects.
  std::vector<std::unique_ptr<GameObject>> trees;
  std::vector<GameObject*> tops;
  const Json& objects = scene["objects"];
  for (std::size_t i = 0; i < objects.size(); ++i) {
    trees.push_back(builder.build(objects[i], "/objects/" + std::to_string(i), 1));
    tops.push_back(trees.back().get());
  }
  builder.setTops(tops);
  builder.applyFields();
  world.adoptRoots(std::move(trees));
  log::info("scene {} loaded", name);
}

}  // namespace eng
