/*
 * Keeps the object tree and its poses, and hands creation, activation and destruction to the
 * current world's LifeCycle. Setters store a local pose and mark the world pose stale for the
 * whole tree below; RefreshPose works it out again from the parents. Reparent is the one way to
 * another parent, shared by SetParent and AttachTo. Spawn builds inside an assembly, so hooks wait
 * until the tree is complete.
 */
#include "engine/scene/object.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/world_state.h"

namespace bw {
namespace {

std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    // The demangler allocates its result with malloc, hence `free` as the deleter. Where it fails,
    // the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return plain ? plain.get() : mangled;
}

// Roots are searched in list order, so FirstOf returns a match below the earliest root that has
// one.
std::vector<Ref<Object>> FindActive(auto&& matches) {
    std::vector<Ref<Object>> found;
    for (const Object* root : RootObjects()) {
        if (!root->active()) continue;
        root->VisitTree(Hidden::Skip, [&](Object& object) {
            if (matches(object)) found.emplace_back(object);
        });
    }
    return found;
}

Ref<Object> FirstOf(const std::vector<Ref<Object>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

void ReportFault(const Component& component, const std::exception& fault) {
    const std::string line =
        Concat(component.object().Path(), " (", TypeName(component), "): ", fault.what());
    // A repeated line is not logged again, so a component that fails in the same way every frame
    // logs once.
    if (CurrentState().reportedFaults.insert(line).second) Log::Error(line);
}

Object& Object::Make(std::string name) {
    return CurrentState().life.MakeObject(std::move(name), nullptr);
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    Object& child = CurrentState().life.MakeObject(std::move(name), this);
    // The layer is copied once; a later SetLayer on the parent does not reach the child.
    child.layer_ = layer_;
    child.local_ = {localPosition, Normalized(localRotation)};
    return child;
}

void Object::Adopt(std::unique_ptr<Component> component, const std::type_info& type) {
    component->object_ = this;
    component->type_ = &type;
    // Register may run OnCreate at once, so the component must already know its object and be
    // owned by it.
    CurrentState().life.Register(*components_.emplace_back(std::move(component)));
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(Concat("there is no layer ", layer));
    if (std::exchange(layer_, layer) != layer) TellWatchers(&Component::OnRearranged);
}

void Object::SetLayerOfTree(int layer) {
    VisitTree(Hidden::Include, [layer](Object& object) { object.SetLayer(layer); });
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

void Object::SetActive(bool active) {
    if (std::exchange(active_, active) != active) CurrentState().life.RefreshActivity(*this);
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

void Object::SetParent(Ref<Object> parent) {
    if (parent.get() == parent_) return;
    // Keeps the world pose. With no rotation or scaling, a root at x = 12 put below a parent at x
    // = 10 gets local x = 2; AttachTo would keep local 12 and so move it to 22.
    Reparent(parent.get(), parent ? parent->pose().ToLocal(pose()) : pose());
}

void Object::AttachTo(Object& parent) {
    Reparent(&parent, local_);
}

void Object::Reparent(Object* parent, const Pose& local) {
    // Tested before anything changes, so a refusal leaves the tree as it was. IsWithin counts the
    // object itself, which rules out being its own parent.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Concat("cannot put ", Path(), " below itself"));
    // `siblings()` follows `parent_`: this call must find the old list, and the one after the
    // assignment the new list.
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    local_ = local;
    InvalidatePose();
    VisitTree(Hidden::Include, [](const Object& object) { object.TellWatchers(&Component::OnRearranged); });
    // Comes last because it can run hooks, which then see the new parent and pose.
    CurrentState().life.RefreshActivity(*this);
}

std::vector<Object*>& Object::siblings() const {
    return parent_ ? parent_->children_ : CurrentState().life.roots();
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(Concat(Path(), " has no child ", index));
    return *children_[index];
}

int Object::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& list = siblings();
    std::erase(list, this);
    // The index counts places after the object was taken out: moving A to 1 in A, B, C gives B, A,
    // C, and 9 puts it last.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// For "arm/hand" it looks for a child "arm" and then for "hand" below it. If that fails it tries
// the next child named "arm", since names may repeat.
Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Ref<Object> below = child->FindChild(path.substr(slash + 1))) return below;
    }
    return nullptr;
}

// Searches depth first, so a match deep below the first child comes before a later direct child.
Ref<Object> Object::FindDescendant(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        if (Ref<Object> below = child->FindDescendant(name)) return below;
    }
    return nullptr;
}

void Object::SetLocalPose(const Pose& pose) {
    local_ = {pose.position, Normalized(pose.rotation), pose.scale};
    InvalidatePose();
}

void Object::SetLocalPosition(Vec3 position) {
    local_.position = position;
    InvalidatePose();
}

void Object::SetLocalRotation(Quat rotation) {
    local_.rotation = Normalized(rotation);
    InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
    local_.scale = scale;
    InvalidatePose();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}

void Object::Place(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::Orbit(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AxisRotation(axis, degrees);
    // Turns the offset from the point and the object itself alike: half a turn about an upright
    // axis through x = 0 takes x = 2 to x = -2.
    Place(point + turn * (position() - point), turn * rotation());
}

void Object::Face(Vec3 point, Vec3 worldUp) {
    const Vec3 direction = Normalized(point - position());
    // At the point itself there is no direction to look along, so the rotation stays.
    if (direction != Vec3{}) SetRotation(LookAlong(direction, worldUp));
}

void Object::RefreshPose() const {
    // Asking for the parent's pose brings stale ancestors up to date first, so no fresh pose lies
    // below a stale one. InvalidatePose relies on this when it stops early.
    world_ = parent_ ? parent_->pose() * local_ : local_;
    poseStale_ = false;
}

void Object::InvalidatePose() {
    if (poseStale_) return;  // Then everything below is stale too.
    poseStale_ = true;
    TellWatchers(&Component::OnMoved);
    for (Object* child : children_) child->InvalidatePose();
}

void Object::TellWatchers(Component::Method hook) const {
    if (!watched_) return;
    // The hook runs while the list is being walked, so it must not add or remove components here.
    for (const auto& component : components_) {
        if (component->watching_) (*component.*hook)();
    }
}

void Assemble(const std::function<void()>& build) {
    CurrentState().life.Assemble(build);
}

Object& Spawn(const Template& build) {
    Object* root = nullptr;
    // Within an outer assembly the returned object has not woken yet.
    Assemble([&] { root = &build(); });
    return *root;
}

Object& Spawn(const Template& build, Vec3 position, Quat rotation, Ref<Object> parent) {
    return Spawn([&]() -> Object& {
        Object& root = build();
        // Attached first, because Place converts world values through the parent. AttachTo keeps
        // the template's local scale, and doing both inside the build lets OnCreate see the final
        // place.
        if (parent) root.AttachTo(*parent);
        root.Place(position, rotation);
        return root;
    });
}

// Even with 0 seconds the object stays until the next DestroyDue. The delay runs in scaled time,
// so a pause holds it up.
void Destroy(Ref<Object> object, float seconds) {
    if (object) CurrentState().life.DestroyAt(*object, Clock::PreciseNow() + seconds);
}

void DestroyComponent(Ref<Component> component, float seconds) {
    if (component) CurrentState().life.DestroyAt(*component, Clock::PreciseNow() + seconds);
}

const std::vector<Object*>& RootObjects() {
    return CurrentState().life.roots();
}

Ref<Object> FindNamed(std::string_view name) {
    return FirstOf(FindActive([name](const Object& object) { return object.name() == name; }));
}

Ref<Object> FindTagged(std::string_view tag) {
    return FirstOf(FindAllTagged(tag));
}

std::vector<Ref<Object>> FindAllTagged(std::string_view tag) {
    return FindActive([tag](const Object& object) { return object.tag() == tag; });
}

}  // namespace bw
