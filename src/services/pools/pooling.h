#pragma once

#include "services/systems/singleton.h"

namespace Mossgrove {

/// The definition of one pool.
struct Pool {
    std::string poolTag;
    Ref<Template> prefab;
    int poolSize = 0;      ///< the room set aside; for a queue, the objects made in advance
    int maxPoolSize = 50;  ///< the most idle objects that are kept
    DATA_FIELDS(Pool, (), poolTag, prefab, poolSize, maxPoolSize)
};

/// The idle copies of one template.
class ObjectPool {
public:
    explicit ObjectPool(const Pool& definition);

    /// The object that came back last, or a new one. It stands at `position` by the time it is enabled.
    SceneObject& Take(std::optional<Vec2> position = {});
    /// Deactivates it, and destroys it if the pool is full. Throws a std::logic_error if it is here already.
    void Return(SceneObject& object);
    int IdleCount() const { return static_cast<int>(idle.size()); }

private:
    Ref<Template> prefab;
    int maxIdle;
    std::vector<Ref<SceneObject>> idle;
};

/// A scene's pools, by tag. An unknown tag throws: a std::invalid_argument where a placement is given, else a
/// std::runtime_error.
class Pooling : public Singleton<Pooling> {
public:
    std::vector<Pool> pools;
    DATA_FIELDS(Pooling, (Component), pools)

    void InitializePooling();
    SceneObject& Spawn(const std::string& tag);
    /// The position and the rotation are the world's, under a parent too.
    SceneObject& Spawn(const std::string& tag, Vec2 position);
    SceneObject& Spawn(const std::string& tag, Vec2 position, float rotation,
                       const Ref<SceneObject>& parent = {});
    void Unspawn(const std::string& tag, SceneObject& object);
    /// Null for an unknown tag.
    ObjectPool* GetPool(const std::string& tag);
    /// Forgets the pools, and leaves their objects as they are.
    void ClearPooling() { poolDictionary.clear(); }

    /// Builds the queues: a fixed number of objects for each tag, handed out in turn even while in use.
    void InitializePooling2();
    SceneObject& SpawnQueued(const std::string& tag, Vec2 position, float rotation);

    static SceneObject& SpawnPooledObjects(const Template& prefab) { return prefab.Instantiate(); }

protected:
    void OnCreate() override { InitializePooling(); }

private:
    std::map<std::string, ObjectPool> poolDictionary;
    std::map<std::string, std::deque<Ref<SceneObject>>> poolDictionary_Queue;
};

}  // namespace Mossgrove
