/*
 * Builds a tree of scene objects from JSON, depth first: a node is created, given its active flag
 * and components, and only then are its children read. Types are looked up by name in the
 * registry, whose factories receive the authored values. Errors surface as ContentError carrying
 * the path of names down to the node. The tree grows under a temporary holder object and moves to
 * the requested parent only once it is complete, so the caller's parent gains no half-read tree.
 */
#include "engine/assets/TemplateReader.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/assets/ContentError.h"

namespace assets {
namespace {

using nlohmann::json;

class Reader {
public:
    Reader(std::string_view fileName, const ComponentRegistry& registry, scene::Scene& storage)
        : fileName_(fileName), registry_(registry), storage_(storage) {}

    // Creates the object for one node and recurses into its children. `parentPath` serves messages
    // only, while `parent` decides where the object goes. A throw at any depth leaves the objects
    // made so far for ReadTemplate to clear away.
    scene::SceneObject& ReadNode(const json& node, scene::SceneObject* parent, const std::string& parentPath,
                                 size_t index) {
        // Until the name is known, the node is named by its place among its siblings.
        std::string path = parentPath.empty() ? std::string() : parentPath + "/";
        // The second child of "World_1" is reported as "World_1/[1]" while it has no usable name;
        // a named one becomes "World_1/3DCanvas".
        if (!node.is_object()) Fail(path + "[" + std::to_string(index) + "]", "a node must be an object");
        const auto name = node.find("name");
        if (name == node.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
            Fail(path + "[" + std::to_string(index) + "]", "a node needs a non-empty \"name\"");
        path += name->get<std::string>();

        // Unknown fields are refused so that a misspelt optional field, such as "childs", is an
        // error instead of being silently ignored.
        for (const auto& [field, value] : node.items()) {
            if (field != "name" && field != "active" && field != "transform" && field != "components" &&
                field != "children")
                Fail(path, "unknown field \"" + field + "\"");
        }

        // The transform is read while the arguments are evaluated, so a bad transform fails before
        // this node's object exists.
        scene::SceneObject& object = storage_.CreateObject(name->get<std::string>(), ReadTransform(node, path), parent);
        if (const auto active = node.find("active"); active != node.end()) {
            if (!active->is_boolean()) Fail(path, "\"active\" must be true or false");
            object.SetActive(active->get<bool>());
        }
        if (const auto components = node.find("components"); components != node.end()) {
            if (!components->is_array()) Fail(path, "\"components\" must be an array");
            for (const json& component : *components)
                ReadComponent(component, object, path);
        }
        if (const auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) Fail(path, "\"children\" must be an array");
            for (size_t i = 0; i < children->size(); ++i)
                ReadNode((*children)[i], &object, path, i);
        }
        return object;
    }

private:
    [[noreturn]] void Fail(const std::string& nodePath, const std::string& reason) const {
        throw ContentError(std::string(fileName_) + ": node '" + nodePath + "': " + reason);
    }

    // Returns null when the node has no "transform"; CreateObject then gets no transform from the
    // template. An object without a "type" uses the factory registered as "Transform".
    std::unique_ptr<scene::Transform> ReadTransform(const json& node, const std::string& path) const {
        const auto transform = node.find("transform");
        if (transform == node.end()) return nullptr;
        if (!transform->is_object()) Fail(path, "\"transform\" must be an object");
        const std::string type = transform->value("type", std::string("Transform"));
        const ComponentRegistry::TransformFactory* factory = registry_.FindTransform(type);
        if (!factory) Fail(path, "unknown transform type \"" + type + "\"");
        // A factory knows neither file nor node, so its ContentError is rethrown with both in
        // front. Other exception types pass through unchanged.
        try {
            return (*factory)(AuthoredValues(*transform));
        } catch (const ContentError& e) {
            Fail(path, std::string("transform: ") + e.what());
        }
    }

    // Checks the entry's fields and looks up its type before building, so the factory runs only
    // for a known type. The component joins the object before "enabled" is applied; if that flag
    // is then refused, the component goes with the rest of the partial tree.
    void ReadComponent(const json& entry, scene::SceneObject& object, const std::string& path) const {
        if (!entry.is_object()) Fail(path, "a component must be an object");
        const auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) Fail(path, "a component needs a \"type\"");
        const std::string& typeName = type->get_ref<const std::string&>();
        for (const auto& [field, value] : entry.items()) {
            if (field != "type" && field != "enabled" && field != "values")
                Fail(path, typeName + ": unknown field \"" + field + "\"");
        }
        const ComponentRegistry::ComponentFactory* factory = registry_.FindComponent(typeName);
        if (!factory) Fail(path, "unknown component type \"" + typeName + "\"");

        // Stands in for a missing "values". Being static, it outlives any AuthoredValues made from
        // it.
        static const json kNoValues;
        const auto values = entry.find("values");
        if (values != entry.end() && !values->is_object()) Fail(path, typeName + ": \"values\" must be an object");
        std::unique_ptr<scene::Component> component;
        try {
            component = (*factory)(AuthoredValues(values == entry.end() ? kNoValues : *values));
        } catch (const ContentError& e) {
            Fail(path, typeName + ": " + e.what());
        }
        scene::Component& added = object.AddComponent(std::move(component));
        if (const auto enabled = entry.find("enabled"); enabled != entry.end()) {
            if (!enabled->is_boolean()) Fail(path, typeName + ": \"enabled\" must be true or false");
            // This check must precede the cast below: static_cast to Behaviour is valid only for a
            // component that is one.
            if (!added.IsBehaviour()) Fail(path, typeName + ": only behaviours can be disabled");
            static_cast<scene::Behaviour&>(added).SetEnabled(enabled->get<bool>());
        }
    }

    // A view, not a copy: the reader must not outlive the caller's file name. ReadTemplate uses it
    // as a temporary within one statement.
    std::string_view fileName_;
    const ComponentRegistry& registry_;
    scene::Scene& storage_;
};

// Removes a half-built tree when reading fails.
struct PartialTree {
    scene::Scene& scene;
    scene::ObjectRef root;
    // Runs on success as well, when the root has already moved away and only the holder is left to
    // destroy. The reference is resolved first, so a holder that no longer resolves is skipped.
    ~PartialTree() {
        if (scene::SceneObject* object = root.Get()) scene.DestroyImmediate(*object);
    }
};

} // namespace

scene::SceneObject& ReadTemplate(std::string_view text, std::string_view fileName, const ComponentRegistry& registry,
                                 scene::Scene& storage, scene::SceneObject* parent) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw ContentError(std::string(fileName) + ": not valid JSON");
    // Built under a holder so a failure part-way leaves nothing behind.
    scene::SceneObject& holder = storage.CreateObject(std::string(fileName));
    PartialTree cleanup{storage, &holder};
    // The empty parent path makes messages start at the template's root, so the holder never shows
    // up in them.
    scene::SceneObject& root = Reader(fileName, registry, storage).ReadNode(document, &holder, "", 0);
    // This must come before the return: `cleanup` destroys the holder on the way out, and a root
    // still under it would go too. A null parent makes the root a top-level object.
    root.SetParent(parent, false);
    return root;
}

} // namespace assets
