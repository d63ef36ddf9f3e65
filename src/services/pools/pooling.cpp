/*
 * Hands out copies of templates by tag in two separate ways. An ObjectPool gives away an idle
 * object, or a new one, and gets it back through Unspawn; a queue keeps its objects listed and
 * passes them round. The pools are built on creation, while InitializePooling2 has to be called
 * before SpawnQueued.
 */
#include "services/pools/pooling.h"

namespace Mossgrove {
namespace {

template <class Error, class Table>
auto& Require(Table& table, const std::string& tag) {
    const auto entry = table.find(tag);
    if (entry == table.end()) throw Error(tag + " for Pool Dictionary not found");
    return entry->second;
}

template <class Table>
auto& AddNew(Table& table, const std::string& tag, const auto&... arguments) {
    // As a tag already present throws, InitializePooling cannot run again for the same tags
    // without ClearPooling in between.
    const auto [entry, added] = table.try_emplace(tag, arguments...);
    if (!added) throw std::invalid_argument(fmt::format("two pools have the tag \"{}\"", tag));
    return entry->second;
}

}  // namespace

ObjectPool::ObjectPool(const Pool& definition) : prefab(definition.prefab), maxIdle(definition.maxPoolSize) {
    idle.reserve(static_cast<size_t>(definition.poolSize));
}

SceneObject& ObjectPool::Take(std::optional<Vec2> position) {
    // Idle objects may have been destroyed elsewhere, so dead entries go first and back() below is
    // a live object.
    std::erase_if(idle, [](const Ref<SceneObject>& object) { return !object || object->IsDoomed(); });
    if (idle.empty()) idle.emplace_back(position ? prefab->InstantiateAt(*position) : prefab->Instantiate());

    SceneObject& object = *idle.back();
    idle.pop_back();
    if (position) object.SetPosition(*position);
    object.SetActive(true);
    return object;
}

void ObjectPool::Return(SceneObject& object) {
    // An object listed twice would be handed to two users at once.
    if (std::ranges::count(idle, Ref<SceneObject>(object)) > 0)
        throw std::logic_error(object.Path() + " is in its pool already");
    object.SetActive(false);
    if (IdleCount() < maxIdle)
        idle.emplace_back(object);
    else
        object.Destroy();
}

void Pooling::InitializePooling() {
    for (const Pool& pool : pools) AddNew(poolDictionary, pool.poolTag, pool);
}

SceneObject& Pooling::Spawn(const std::string& tag) {
    return Require<std::runtime_error>(poolDictionary, tag).Take();
}

SceneObject& Pooling::Spawn(const std::string& tag, Vec2 position) {
    return Require<std::invalid_argument>(poolDictionary, tag).Take(position);
}

SceneObject& Pooling::Spawn(const std::string& tag, Vec2 position, float rotation,
                            const Ref<SceneObject>& parent) {
    // This call already activates the object, before its rotation and parent are set. The rotation
    // is then corrected by a difference: at 10 under a parent turned by 30 it faces 40, so asking
    // for 90 adds 50 and leaves it at 60.
    SceneObject& object = Spawn(tag, position);
    // A reused object may still be under its last parent.
    object.rotation += rotation - object.WorldPose().rotation;
    if (parent) object.SetParent(parent);
    return object;
}

// The object joins whichever pool the tag names, so pass the tag it was spawned with.
void Pooling::Unspawn(const std::string& tag, SceneObject& object) {
    Require<std::runtime_error>(poolDictionary, tag).Return(object);
}

ObjectPool* Pooling::GetPool(const std::string& tag) {
    // The pointer holds until ClearPooling, as adding other tags does not move a map's entries.
    return poolDictionary.contains(tag) ? &poolDictionary.at(tag) : nullptr;
}

void Pooling::InitializePooling2() {
    for (const Pool& pool : pools) {
        auto& queue = AddNew(poolDictionary_Queue, pool.poolTag);
        for (int i = 0; i < pool.poolSize; ++i)
            queue.emplace_back(SpawnPooledObjects(*pool.prefab))->SetActive(false);
    }
}

SceneObject& Pooling::SpawnQueued(const std::string& tag, Vec2 position, float rotation) {
    auto& queue = Require<std::invalid_argument>(poolDictionary_Queue, tag);
    if (queue.empty()) throw std::logic_error(fmt::format("the queue \"{}\" is empty", tag));
    // The front moves to the back and is handed out: A B C becomes B C A and gives A, the one
    // whose last turn is longest ago.
    std::ranges::rotate(queue, std::next(queue.begin()));

    SceneObject& object = *queue.back();
    object.SetPosition(position);
    object.rotation = rotation;
    object.SetActive(true);
    return object;
}

}  // namespace Mossgrove
