#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace bw {

/// Logs that a hook of `component` threw, once for each kind of component, place and fault.
void ReportFault(const Component& component, const std::exception& fault);

/// Runs game code on behalf of `component`; a fault is logged and goes no further.
void Guarded(const Component& component, auto&& code) {
    try {
        code();
    } catch (const std::exception& fault) {
        ReportFault(component, fault);
    }
}

/// Whether a search looks at objects that are not active in the scene.
enum class Hidden { Skip, Include };

/// A node of the scene: a name, a tag, a layer, a pose, children and components. The world owns it.
class Object final : public Referable {
public:
    /// A new object at the top of the scene. See Assemble for making a tree that wakes as a whole.
    static Object& Make(std::string name);
    /// A new last child, on this object's layer.
    Object& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Empty unless set.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);
    /// The names from the root down, for messages.
    std::string Path() const;

    /// The object's own switch.
    bool active() const { return active_; }
    /// It and all its ancestors are switched on.
    bool activeInScene() const { return activeInScene_; }
    /// Creation, enabling and disabling hooks run inside this call.
    void SetActive(bool active);

    Ref<Object> parent() const { return parent_; }
    Object& root();
    /// Becomes the last child of `parent` (none: a root) and keeps its world pose.
    void SetParent(Ref<Object> parent);
    /// Becomes the last child of `parent` and keeps its local pose.
    void AttachTo(Object& parent);
    /// Inactive children count too. Copy the list before a loop that re-parents.
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;
    /// A direct child by name, or a deeper one by a path such as "Panel/Title".
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of that name at any depth below this one.
    Ref<Object> FindDescendant(std::string_view name) const;

    const Pose& localPose() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    Vec3 localEuler() const { return ToEuler(local_.rotation); }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    /// In world space, as are the getters and setters below.
    const Pose& pose() const {
        if (poseStale_) RefreshPose();
        return world_;
    }
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 scale() const { return pose().scale; }
    Vec3 euler() const { return ToEuler(rotation()); }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void Place(Vec3 position, Quat rotation);

    void Move(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
    /// Along the object's own axes, ignoring scale.
    void MoveLocally(Vec3 offset) { Move(rotation() * offset); }
    /// About the object's own axes.
    void Turn(Vec3 eulerDegrees) { SetLocalRotation(local_.rotation * FromEuler(eulerDegrees)); }
    /// Swings position and rotation about a world axis through `point`.
    void Orbit(Vec3 point, Vec3 axis, float degrees);
    /// Turns forward toward `point`; nothing happens when it stands there.
    void Face(Vec3 point, Vec3 worldUp = kUp);

    Vec3 PointToWorld(Vec3 local) const { return pose().Apply(local); }
    Vec3 PointToLocal(Vec3 world) const { return pose().Unapply(world); }
    Vec3 DirectionToWorld(Vec3 local) const { return rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(rotation()) * world; }

    /// On an object that is active in the scene, the component is created inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component), typeid(T));
        return added;
    }

    /// The first `T` on this object, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        AppendAll(found);
        return found;
    }
    /// The first `T` on this object or below it, depth first. This object itself is always searched.
    template <class T>
    Ref<T> GetInTree(Hidden hidden = Hidden::Skip) const {
        if (Ref<T> own = Get<T>()) return own;
        for (const Object* child : children_) {
            if (hidden == Hidden::Skip && !child->active_) continue;
            if (Ref<T> below = child->GetInTree<T>(hidden)) return below;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInTree(Hidden hidden = Hidden::Skip) const {
        std::vector<Ref<T>> found;
        VisitTree(hidden, [&](const Object& object) { object.AppendAll(found); });
        return found;
    }
    /// The first `T` on this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetUpward() const {
        if (Ref<T> own = Get<T>()) return own;
        return parent_ ? parent_->GetUpward<T>() : nullptr;
    }

    /// Calls `visit` with this object and those below it, depth first. It must not change the tree.
    void VisitTree(Hidden hidden, auto&& visit) const {
        visit(const_cast<Object&>(*this));
        for (const Object* child : children_) {
            if (hidden == Hidden::Include || child->active_) child->VisitTree(hidden, visit);
        }
    }

    /// Calls `hook` with each live component, guarded. How engine modules deliver notices.
    void Notify(auto&& hook) const {
        for (size_t i = 0, count = components_.size(); i < count; ++i) {
            Component& component = *components_[i];
            if (component.live()) Guarded(component, [&] { hook(component); });
        }
    }

    /// This object, which must be a root, survives scene loads.
    void OutliveScene() { outlivesScene_ = true; }

private:
    friend class Component;
    friend class LifeCycle;

    explicit Object(std::string name) : name_(std::move(name)) {}
    ~Object() = default;

    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>) {
            // The program is linked as one image, so each type has one type_info.
            return component.type_ == &typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
    template <class T>
    void AppendAll(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = As<T>(*component)) found.emplace_back(match);
        }
    }

    void Adopt(std::unique_ptr<Component> component, const std::type_info& type);
    std::vector<Object*>& siblings() const;
    void Reparent(Object* parent, const Pose& local);
    void RefreshPose() const;
    void InvalidatePose();
    void TellWatchers(Component::Method hook) const;

    Pose local_;
    mutable Pose world_;
    mutable bool poseStale_ = true;
    bool active_ = true;
    bool activeInScene_ = false;
    bool assembling_ = false;
    bool dying_ = false;
    bool outlivesScene_ = false;
    bool watched_ = false;
    int layer_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

template <class T>
Ref<T> Component::Get() const {
    return object_->Get<T>();
}

/// Runs `build`. The objects it makes stay asleep until the outermost Assemble returns, so their
/// components can be wired before any hook runs. Scene builders and templates run this way.
void Assemble(const std::function<void()>& build);

/// A builder that makes a finished object tree and returns its root.
using Template = std::function<Object&()>;

/// Builds the template, places it and then wakes it.
Object& Spawn(const Template& build, Vec3 position, Quat rotation = {}, Ref<Object> parent = nullptr);
/// Builds the template and wakes it where its builder put it.
Object& Spawn(const Template& build);

/// Destroys an object with its children at the end of the frame in which `seconds` of scaled time
/// have passed. Destroying none is harmless.
void Destroy(Ref<Object> object, float seconds = 0);
/// The same for one component.
void DestroyComponent(Ref<Component> component, float seconds = 0);

/// The objects at the top of the scene.
const std::vector<Object*>& RootObjects();

// These search the objects that are active in the scene, depth first. They are slow: keep the result.
Ref<Object> FindNamed(std::string_view name);
Ref<Object> FindTagged(std::string_view tag);
std::vector<Ref<Object>> FindAllTagged(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll(Hidden hidden = Hidden::Skip) {
    std::vector<Ref<T>> found;
    for (const Object* root : RootObjects()) {
        if (hidden == Hidden::Skip && !root->active()) continue;
        for (const Ref<T>& match : root->GetAllInTree<T>(hidden)) found.push_back(match);
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Hidden hidden = Hidden::Skip) {
    for (const Object* root : RootObjects()) {
        if (hidden == Hidden::Skip && !root->active()) continue;
        if (Ref<T> match = root->GetInTree<T>(hidden)) return match;
    }
    return nullptr;
}

}  // namespace bw
