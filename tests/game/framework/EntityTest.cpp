/*
 * Checks the entity tree: attaching, moving, loading and disposing entities, and what parents, the
 * registry and handles report afterwards. Entities come from Create or the Add methods when new,
 * and from a type's Construct when they stand for loaded data, which travels through the saved
 * sets before being attached. Systems registered in TreeClasses write to a shared journal, so the
 * order of lifecycle calls can be compared. The fixture starts a fresh host per test and works
 * below its root scene. Several tests hold a shared pointer across a disposal so that the object
 * can still be read.
 */
#include "game/framework/Entity.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "tests/game/framework/FrameworkHost.h"

namespace framework {
namespace {

std::vector<std::string> journal;

// Differs from Loose in carrying ISerializeToEntity, which is what puts an entity into its
// parent's saved sets as well as the ordinary ones.
struct Saved final : Entity, ISerializeToEntity, IDestroy {
    std::string name;
};
struct Loose final : Entity, IDestroy {
    std::string name;
};
// Has no systems registered, so it can serve as a parent or component without adding lines to the
// journal.
struct Other final : Entity {};
// Records what its parent still holds when it is destroyed.
struct Watcher final : Entity, IDestroy {};
// Disposes its parent when it is loaded: lifecycle code reaching back into the tree being attached.
struct ParentKiller final : Entity, ISerializeToEntity {};
// Adopts a new child, which is updated every frame, from its own destroy system.
struct Adopter final : Entity, IDestroy {};
struct Ticking final : Entity {};

// Works for classes that have a name member, and has to be registered separately for each of them.
template <class T> struct DestroyJournal final : DestroySystem<T> {
    void Destroy(T& self) override { journal.push_back("destroy " + self.name); }
};
template <class T> struct DeserializeJournal final : DeserializeSystem<T> {
    void Deserialize(T& self) override { journal.push_back("deserialize " + self.name); }
};
template <class T> struct AwakeJournal final : AwakeSystem<T> {
    void Awake(T& self) override { journal.push_back("awake " + self.name); }
};

struct ParentKillerDeserialize final : DeserializeSystem<ParentKiller> {
    void Deserialize(ParentKiller& self) override {
        journal.push_back("killer");
        // Disposing the parent also disposes this entity, as it is already part of the parent's
        // tree at this point.
        self.Parent()->Dispose();
    }
};

struct AdopterDestroy final : DestroySystem<Adopter> {
    // The adoption is expected to be refused, because a parent under disposal no longer has a
    // domain.
    void Destroy(Adopter& self) override { self.AddChild<Ticking>(); }
};
struct TickingUpdate final : UpdateSystem<Ticking> {
    void Update(Ticking&) override { journal.push_back("ticking"); }
};

struct WatcherDestroy final : DestroySystem<Watcher> {
    // The parent must still be reachable from a member's destroy system, and the recorded sizes
    // reveal when its maps are emptied.
    void Destroy(Watcher& self) override {
        const Entity& parent = *self.Parent();
        journal.push_back("parent holds " + std::to_string(parent.Children().Size()) + " children, " +
                          std::to_string(parent.Components().Size()) + " components");
    }
};

// Saved has both an awake and a deserialize system, so a load that wrongly awakened an entity
// would show in the journal.
ClassList TreeClasses() {
    ClassList classes;
    classes.AddSystem<DestroyJournal<Saved>>();
    classes.AddSystem<DestroyJournal<Loose>>();
    classes.AddSystem<DeserializeJournal<Saved>>();
    classes.AddSystem<AwakeJournal<Saved>>();
    classes.AddSystem<ParentKillerDeserialize>();
    classes.AddSystem<WatcherDestroy>();
    classes.AddSystem<AdopterDestroy>();
    classes.AddSystem<TickingUpdate>();
    return classes;
}

class EntityTree : public ::testing::Test {
protected:
    // Runs after the host member is built, which drops lines written during start-up.
    void SetUp() override { journal.clear(); }
    testing::FrameworkHost host{TreeClasses()};
    EntityScene& scene = host.Scene();
};

// Imitates an entity read from storage. Unlike Create, Construct leaves the entity not marked as
// new, and attaching it leads to Deserialize instead of Awake. The static cast holds because the
// type information is that of T itself.
template <class T> std::shared_ptr<T> Loaded(const std::string& name) {
    auto entity = std::static_pointer_cast<T>(TypeOf<T>().Construct());
    entity->name = name;
    return entity;
}

TEST_F(EntityTree, BuiltEntityIsDisposedUntilAttached) {
    auto built = Entity::Create<Saved>();
    // An unattached entity has instance id 0 and counts as disposed, so even a handle to it reads
    // null. Attaching gives it an instance id, a domain and an entry in the registry.
    EXPECT_TRUE(built->IsDisposed());
    EXPECT_EQ(built->InstanceId(), 0);
    EXPECT_TRUE(built->IsCreated() && built->IsNew());
    EXPECT_EQ(EntityRef<Saved>(*built).Get(), nullptr);

    scene.AddChild(built);
    EXPECT_FALSE(built->IsDisposed());
    EXPECT_EQ(Root::Instance()->Get(built->InstanceId()), built.get());
    EXPECT_EQ(built->Domain(), &scene);
}

TEST_F(EntityTree, AttachFailuresCarryTheirMessages) {
    // Created but not attached, so it has no domain and cannot take members.
    auto orphan = Entity::Create<Other>();
    struct Case {
        const char* what;
        std::function<void()> attach;
        std::string message;
    };
    const Case cases[] = {
        {"child of null", [&] { Entity::Create<Saved>()->SetParent(nullptr); }, "cant set parent null: Saved"},
        {"component of null", [&] { Entity::Create<Saved>()->SetComponentParent(nullptr); },
         "cant set parent null: Saved"},
        {"self",
         [&] {
             auto& child = scene.AddChild<Loose>();
             child.SetParent(&child);
         },
         "cant set parent self: Loose"},
        {"parent without domain", [&] { Entity::Create<Saved>()->SetParent(orphan.get()); },
         "cant set parent because parent domain is null: Saved Other"},
        {"component of parent without domain", [&] { orphan->AddComponent<Saved>(); },
         "cant set parent because parent domain is null: Saved Other"},
        {"child built without its type", [&] { std::make_shared<Other>()->SetParent(&scene); },
         "an entity is built with Entity::Create or TypeInfo::Construct"},
        {"component built without its type", [&] { scene.AddComponent(std::make_shared<Other>()); },
         "an entity is built with Entity::Create or TypeInfo::Construct"},
    };
    // The cases throw different exception types, so the handler catches the common base and
    // compares the message.
    for (const Case& c : cases) {
        try {
            c.attach();
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const std::exception& failure) {
            EXPECT_EQ(std::string(failure.what()), c.message) << c.what;
        }
    }
}

TEST_F(EntityTree, SecondComponentOfAClassFailsAndKeepsTheFirst) {
    Other& first = scene.AddComponent<Other>();
    const std::string expected = "entity already has component: " + std::string(TypeOf<Other>().FullName());
    try {
        scene.AddComponent<Other>();
        FAIL() << "no failure";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), expected);
    }
    // The overload that takes an existing entity is refused too, and the first component stays in
    // place.
    EXPECT_THROW(scene.AddComponent(Entity::Create<Other>()), std::runtime_error);
    EXPECT_EQ(scene.GetComponent<Other>(), &first);
    EXPECT_EQ(&scene.AddOrGetComponent<Other>(), &first);
    // The duplicate message uses the full name with its namespace, whereas the attach messages use
    // the short class name.
    EXPECT_NE(TypeOf<Other>().FullName().find("framework::"), std::string_view::npos);
}

TEST_F(EntityTree, IdsOfCreatedEntities) {
    Other& component = scene.AddComponent<Other>();
    Saved& child = scene.AddChild<Saved>();
    Saved& second = scene.AddChild<Saved>();
    Saved& given = scene.AddChildWithId<Saved>(42);
    EXPECT_EQ(component.Id(), 0);
    EXPECT_NE(child.Id(), 0);
    // Holds because no other id is drawn between the two calls; components keep id 0.
    EXPECT_EQ(second.Id(), child.Id() + 1);
    EXPECT_EQ(given.Id(), 42);
    EXPECT_EQ(scene.GetChild<Saved>(42), &given);
    // An id that exists under another class reads as missing, not as a wrongly typed pointer.
    EXPECT_EQ(scene.GetChild<Other>(42), nullptr);
    EXPECT_THROW(scene.AddChildWithId<Saved>(42), std::invalid_argument);
}

TEST_F(EntityTree, SettingTheSameParentChangesNothing) {
    Saved& child = scene.AddChild<Saved>();
    const int64_t instanceId = child.InstanceId();
    // Taken after the child is attached, so a repeated registration would show as a higher count.
    const size_t registered = Root::Instance()->AllEntities().Size();
    child.SetParent(&scene);
    EXPECT_EQ(child.InstanceId(), instanceId);
    EXPECT_EQ(scene.Children().Size(), 1u);
    EXPECT_EQ(scene.ChildrenDB()->Size(), 1u);
    EXPECT_EQ(Root::Instance()->AllEntities().Size(), registered);
}

TEST_F(EntityTree, MovingBetweenParentsKeepsTheInstance) {
    Other& a = scene.AddChild<Other>();
    Other& b = scene.AddChild<Other>();
    Saved& moving = a.AddChild<Saved>();
    const int64_t instanceId = moving.InstanceId();
    moving.SetParent(&b);
    EXPECT_EQ(moving.Parent(), &b);
    // The instance id survives the move, so handles to the entity stay valid.
    EXPECT_EQ(moving.InstanceId(), instanceId);
    EXPECT_TRUE(a.Children().Empty());
    // The saved set of a created entity is dropped once it becomes empty. A loaded entity behaves
    // differently, as a later test shows.
    EXPECT_EQ(a.ChildrenDB(), nullptr);
    EXPECT_EQ(b.GetChild<Saved>(moving.Id()), &moving);
    // Turns a child into a component: it leaves the children of b and is then found in a by its
    // class.
    moving.SetComponentParent(&a);
    EXPECT_TRUE(moving.IsComponent());
    EXPECT_EQ(a.GetComponent<Saved>(), &moving);
    EXPECT_TRUE(b.Children().Empty());

    // A move refused for a taken id leaves the entity where it was, live.
    b.AddChildWithId<Loose>(moving.Id());
    EXPECT_THROW(moving.SetParent(&b), std::invalid_argument);
    EXPECT_EQ(a.GetComponent<Saved>(), &moving);
    EXPECT_EQ(moving.InstanceId(), instanceId);
}

TEST_F(EntityTree, OnlySerializeToEntityMembersEnterTheSavedSets) {
    scene.AddChild<Saved>();
    scene.AddChild<Loose>();
    scene.AddComponent<Other>();
    Saved& savedComponent = scene.AddComponent<Saved>();
    // Both children are in the ordinary map, but Saved alone reaches the saved one. The same split
    // applies to the two components.
    EXPECT_EQ(scene.Children().Size(), 2u);
    ASSERT_NE(scene.ChildrenDB(), nullptr);
    EXPECT_EQ(scene.ChildrenDB()->Size(), 1u);
    ASSERT_NE(scene.ComponentsDB(), nullptr);
    ASSERT_EQ(scene.ComponentsDB()->Size(), 1u);
    EXPECT_EQ(scene.ComponentsDB()->begin()->value.get(), &savedComponent);
}

TEST_F(EntityTree, ChildrenAndComponentsKeepInsertionOrder) {
    std::vector<int64_t> ids;
    for (int i = 0; i < 40; ++i)
        ids.push_back(scene.AddChild<Loose>().Id());
    // Indices 0, 3, up to 39 are disposed, which is 14 of the 40. The 26 survivors keep their
    // order and the new child is added at the end, not in a gap.
    for (int i = 0; i < 40; i += 3)
        scene.GetChild(ids[static_cast<size_t>(i)])->Dispose();
    std::vector<int64_t> expected;
    for (int i = 0; i < 40; ++i) {
        if (i % 3 != 0) expected.push_back(ids[static_cast<size_t>(i)]);
    }
    expected.push_back(scene.AddChild<Loose>().Id());
    std::vector<int64_t> seen;
    for (const auto& entry : scene.Children())
        seen.push_back(entry.key);
    EXPECT_EQ(seen, expected);
}

TEST_F(EntityTree, GetComponentMatchesTheExactClassOnly) {
    scene.AddComponent<Saved>();
    EXPECT_NE(scene.GetComponent<Saved>(), nullptr);
    EXPECT_EQ(scene.GetComponent<Loose>(), nullptr);
    // The lookup does not consider base classes: Saved derives from Entity, yet asking for Entity
    // finds nothing.
    EXPECT_EQ(scene.GetComponent<Entity>(), nullptr);
    EXPECT_EQ(Entity::Create<Other>()->GetComponent<Saved>(), nullptr);
}

TEST_F(EntityTree, DisposalTearsDownTheSubtreeBottomUp) {
    Saved& top = scene.AddChild<Saved>();
    top.name = "top";
    top.AddChild<Loose>().name = "child";
    top.AddComponent<Loose>().name = "component";
    // The first entry's key is the id of the single child of top, which becomes the parent of the
    // grandchild.
    Saved& grandchild = top.GetChild<Loose>(top.Children().begin()->key)->AddChild<Saved>();
    grandchild.name = "grandchild";
    const int64_t id = top.Id();
    EntityRef<Saved> ref(grandchild);
    const size_t registered = Root::Instance()->AllEntities().Size();
    // Keeps top in memory, because the checks after its disposal read its state.
    const std::shared_ptr<Saved> held = EntityRef<Saved>(top).Lock();
    journal.clear();

    top.Dispose();
    // Components go before children, a child's own subtree goes before the child, and the entity
    // itself goes last. These four entities account for the drop of 4 in the registry.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"destroy component", "destroy grandchild", "destroy child", "destroy top"}));
    EXPECT_TRUE(top.IsDisposed());
    EXPECT_EQ(top.Id(), id);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(scene.Children().Empty());
    EXPECT_EQ(scene.ChildrenDB(), nullptr);
    EXPECT_EQ(Root::Instance()->AllEntities().Size(), registered - 4);
}

TEST_F(EntityTree, ChildrenOfADisposingParentLeaveItsMapsAlone) {
    Other& parent = scene.AddChild<Other>();
    parent.AddChild<Watcher>();
    parent.AddChild<Watcher>();
    parent.AddComponent<Watcher>();
    journal.clear();
    // If a child took itself out of the map during its parent's disposal, the second child would
    // see 1 instead of 2, and the loop over the map would be disturbed.
    parent.Dispose();
    // The component goes first, and the component map is emptied before the children go.
    EXPECT_EQ(journal, (std::vector<std::string>{"parent holds 2 children, 1 components",
                                                 "parent holds 2 children, 0 components",
                                                 "parent holds 2 children, 0 components"}));

    // Disposed on its own, a child does leave its live parent's map.
    Other& live = scene.AddChild<Other>();
    live.AddChild<Watcher>().Dispose();
    EXPECT_TRUE(live.Children().Empty());
}

TEST_F(EntityTree, AParentBeingDisposedTakesNoNewMembers) {
    const size_t registered = Root::Instance()->AllEntities().Size();
    // The failed adoption happens inside a destroy system, so it is logged and the disposal
    // completes. The adopter has left the registry and the would-be child never entered it, so the
    // count is unchanged.
    scene.AddChild<Adopter>().Dispose();
    EXPECT_EQ(host.log->errors,
              std::vector<std::string>{"cant set parent because parent domain is null: Ticking Adopter"});
    EXPECT_EQ(Root::Instance()->AllEntities().Size(), registered);
    // A frame would journal "ticking" if the refused child had still been queued for updates.
    host.Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(EntityTree, AnEntityThatDiesRegisteredLeavesTheRegistry) {
    const size_t registered = Root::Instance()->AllEntities().Size();
    int64_t instanceId = 0;
    {
        // This is the scene's owner in the test, and it goes out of scope without Dispose being
        // called. The registry entry must then disappear by itself, or a lookup would return a
        // dead pointer.
        const std::shared_ptr<EntityScene> dropped = EntitySceneFactory::CreateScene("Dropped", nullptr);
        instanceId = dropped->InstanceId();
        ASSERT_EQ(Root::Instance()->Get(instanceId), dropped.get());
    }
    EXPECT_EQ(Root::Instance()->Get(instanceId), nullptr);
    EXPECT_EQ(Root::Instance()->AllEntities().Size(), registered);
}

TEST_F(EntityTree, DisposingTwiceAndRemovingWhatIsAbsentDoNothing) {
    Saved& child = scene.AddChild<Saved>();
    child.name = "once";
    // Keeps the object alive so that the second Dispose and the checks do not touch freed memory.
    auto keep = child.weak_from_this().lock();
    journal.clear();
    child.Dispose();
    child.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy once"}));
    journal.clear();
    scene.RemoveComponent<Other>();
    Other& component = scene.AddComponent<Other>();
    // Has the same class as the attached component but is another instance, so removal by
    // reference must compare identity and leave the attached one alone.
    auto stranger = Entity::Create<Other>();
    scene.RemoveComponent(*stranger);
    EXPECT_EQ(scene.GetComponent<Other>(), &component);
    scene.RemoveComponent<Other>();
    EXPECT_EQ(scene.GetComponent<Other>(), nullptr);
}

TEST_F(EntityTree, RemovingTheLastChildReturnsTheMapToThePool) {
    Other& parent = scene.AddChild<Other>();
    Loose& child = parent.AddChild<Loose>();
    // Read after the child is attached, since attaching may itself take a map out of the pool. The
    // comparison is relative because other entities may have returned maps earlier.
    const size_t idle = ObjectPool::Instance()->IdleCount<ChildMap>();
    child.Dispose();
    EXPECT_EQ(ObjectPool::Instance()->IdleCount<ChildMap>(), idle + 1);
    EXPECT_TRUE(parent.Children().Empty());
}

TEST_F(EntityTree, RootSceneIsItsOwnParentAndDomain) {
    EXPECT_EQ(scene.Id(), scene.InstanceId());
    EXPECT_EQ(scene.Parent(), &scene);
    EXPECT_EQ(scene.Domain(), &scene);
    EXPECT_EQ(scene.SceneName(), "RootScene");
    EXPECT_EQ(EntitySceneHelper::DomainScene(scene.AddChild<Other>()), &scene);
    scene.Dispose();
    EXPECT_TRUE(scene.IsDisposed());
}

TEST_F(EntityTree, FindAncestorStopsAtTheSceneThatIsItsOwnParent) {
    Other& outer = scene.AddChild<Other>();
    Loose& middle = outer.AddChild<Loose>();
    Saved& inner = middle.AddChild<Saved>();
    // The walk starts at the parent and passes Loose on its way to Other. A search for Watcher
    // runs up to the root scene, whose parent is itself, so without a stop there it would not end.
    EXPECT_EQ(inner.FindAncestor<Other>(), &outer);
    EXPECT_EQ(inner.FindAncestor<EntityScene>(), &scene);
    EXPECT_EQ(inner.FindAncestor<Watcher>(), nullptr);
    // The scene does have an Other below it, but the search goes upward and must not find it.
    EXPECT_EQ(scene.FindAncestor<Other>(), nullptr);
}

TEST_F(EntityTree, LoadedSubtreeDeserializesBottomUpAndNeverAwakes) {
    // top { children: a { component: a1 }, b; components: c }
    auto top = Loaded<Saved>("top");
    auto a = Loaded<Saved>("a");
    auto a1 = Loaded<Saved>("a1");
    auto b = Loaded<Saved>("b");
    auto c = Loaded<Saved>("c");
    // Children are found by id, so a and b need distinct ids before attaching. The components a1
    // and c are looked up by class and are left without one.
    a->SetId(11);
    b->SetId(12);
    // The saved sets use the object's address as key and hold the shared pointer as value.
    a->EnsureComponentsDB().Insert(a1.get(), a1);
    top->EnsureChildrenDB().Insert(a.get(), a);
    top->EnsureChildrenDB().Insert(b.get(), b);
    top->EnsureComponentsDB().Insert(c.get(), c);

    // Attaching top alone brings in the whole tree. Members are deserialized before their owner,
    // and children come before components, the reverse of the order used in disposal: a1, a, b, c,
    // top.
    scene.AddComponent(top);
    EXPECT_EQ(journal, (std::vector<std::string>{"deserialize a1", "deserialize a", "deserialize b", "deserialize c",
                                                 "deserialize top"}));
    EXPECT_EQ(top->GetChild<Saved>(11), a.get());
    EXPECT_EQ(top->GetChild<Saved>(12), b.get());
    EXPECT_EQ(top->GetComponent<Saved>(), c.get());
    EXPECT_EQ(a->GetComponent<Saved>(), a1.get());
    EXPECT_EQ(a1->Parent(), a.get());
    EXPECT_TRUE(c->IsComponent());
    EXPECT_FALSE(b->IsComponent());
    for (const Entity* e : {top.get(), a.get(), a1.get(), b.get(), c.get()}) {
        EXPECT_FALSE(e->IsDisposed());
        EXPECT_TRUE(e->IsCreated());
        // The flag separates loaded entities from those made by Create, which report themselves as
        // new.
        EXPECT_FALSE(e->IsNew());
    }

    // A loaded entity keeps its emptied saved sets; they belong to what was read.
    a1->Dispose();
    ASSERT_NE(a->ComponentsDB(), nullptr);
    EXPECT_TRUE(a->ComponentsDB()->Empty());
}

TEST_F(EntityTree, LoadingSurvivesADeserializeSystemThatDisposesTheEntityBeingAttached) {
    auto top = Loaded<Saved>("top");
    auto killer = std::static_pointer_cast<ParentKiller>(TypeOf<ParentKiller>().Construct());
    auto after = Loaded<Saved>("after");
    killer->SetId(1);
    after->SetId(2);
    // Inserted first, so the parent is disposed while "after" is still waiting to be attached.
    top->EnsureChildrenDB().Insert(killer.get(), killer);
    top->EnsureChildrenDB().Insert(after.get(), after);
    scene.AddComponent(top);
    EXPECT_EQ(journal.front(), "killer");
    EXPECT_TRUE(top->IsDisposed());
    EXPECT_TRUE(killer->IsDisposed());
    // The remaining child was not attached to the dead parent, so it has no domain. The pointers
    // held by the test keep these objects readable.
    EXPECT_EQ(after->Domain(), nullptr);
    EXPECT_EQ(scene.GetComponent<Saved>(), nullptr);
}

TEST_F(EntityTree, HandlesReadNullOnceDisposedAndLockKeepsTheObject) {
    Loose& child = scene.AddChild<Loose>();
    EntityRef<Loose> ref(child);
    EXPECT_EQ(ref.Get(), &child);
    // Owns the object beyond its disposal, yet the handle still reads null, since it goes by
    // whether the entity is live and not by whether its memory exists.
    std::shared_ptr<Loose> held = ref.Lock();
    child.Dispose();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Lock(), nullptr);
    EXPECT_TRUE(held->IsDisposed());
    // Gives up the test's own reference, after which the handle must still answer null.
    held.reset();
    EXPECT_EQ(ref.Get(), nullptr);
}

} // namespace
} // namespace framework
