#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Selectable.h"
#include "support/EngineFixture.h"

namespace navtest {

using Sel = engine::ui::Selectable;
using List = std::vector<Sel*>;

// Controls for link tables: each authored with explicit links to a preset control and
// wrap-around, so a test sees which links a rewrite left alone and that mode and wrap stay.
class NavigationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        preset = engine::GameObject::Create("Preset")->AddComponent<Sel>();
    }

    Sel* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (parent) object->SetParent(parent, false);
        Sel* control = object->AddComponent<Sel>();
        engine::ui::Navigation links;
        links.mode = engine::ui::Navigation::Mode::Explicit;
        links.wrapAround = true;
        links.selectOnUp = links.selectOnDown = links.selectOnLeft = links.selectOnRight = preset;
        control->SetNavigation(links);
        made.push_back(control);
        return control;
    }
    // A parent object with n child controls, in order.
    List Children(const std::string& name, size_t n, engine::GameObject** parentOut = nullptr) {
        engine::GameObject* parent = engine::GameObject::Create(name);
        if (parentOut) *parentOut = parent;
        List list;
        for (size_t i = 0; i < n; ++i) list.push_back(Make(name + std::to_string(i), parent));
        return list;
    }

    static Sel* Up(const Sel* s) { return s->navigation().selectOnUp.get(); }
    static Sel* Down(const Sel* s) { return s->navigation().selectOnDown.get(); }
    static Sel* Left(const Sel* s) { return s->navigation().selectOnLeft.get(); }
    static Sel* Right(const Sel* s) { return s->navigation().selectOnRight.get(); }
    bool Untouched(const Sel* s) const {
        return Up(s) == preset && Down(s) == preset && Left(s) == preset && Right(s) == preset;
    }

    // Every link of every control made leads to a control made, the preset or nowhere, and
    // every control kept its mode and wrap-around.
    void ExpectLinksInsideTheLists() const {
        const std::set<const Sel*> known(made.begin(), made.end());
        for (const Sel* s : made) {
            for (const Sel* target : {Up(s), Down(s), Left(s), Right(s)})
                EXPECT_TRUE(!target || target == preset || known.count(target)) << s->gameObject().name();
            EXPECT_EQ(s->navigation().mode, engine::ui::Navigation::Mode::Explicit) << s->gameObject().name();
            EXPECT_TRUE(s->navigation().wrapAround) << s->gameObject().name();
        }
    }

    Sel* preset = nullptr;
    List made;
};

}  // namespace navtest
