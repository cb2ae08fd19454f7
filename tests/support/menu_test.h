#pragma once

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "support/interface_test.h"

namespace bw {

/// A test that finds its way through menus by the names of their buttons, on a device in English.
class MenuTest : public InterfaceTest {
protected:
    static constexpr float kPatience = 10;

    MenuTest() { Device::SetUserLanguage(Language::English); }

    /// The first object of that name that a finger could press now, or none.
    static Ref<Object> Reachable(std::string_view name) {
        for (const Ref<PointerReceiver>& control : FindAll<PointerReceiver>()) {
            if (control->object().name() == name && Ui::Reachable(control->object()))
                return control->object();
        }
        return nullptr;
    }

    bool Appears(std::string_view name) {
        return PlayUntil([&] { return static_cast<bool>(Reachable(name)); }, kPatience);
    }

    /// Taps each in turn, once it can be reached and has come to rest.
    void Press(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            ASSERT_TRUE(Appears(name)) << name << " never came within reach";
            Play(0.6f);
            Tap(Ui::ScreenRect(*Reachable(name))->center());
        }
    }

    bool Reaches(std::string_view scene) {
        return PlayUntil([&] { return Scenes::CurrentName() == scene; }, kPatience);
    }

    /// The first text on or below the shown object of that name.
    static Label& LabelOf(std::string_view name) { return *FindNamed(name)->GetInTree<Label>(); }
};

}  // namespace bw
