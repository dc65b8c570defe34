#pragma once

#include "engine/scene/Scene.h"

/// Base of a manager that the scene holds exactly once. It is never made on demand: `Instance` is empty while the
/// scene has none, and again once the app has destroyed it on quitting.
template <class T>
class SingletoneBehaviour : public Component {
public:
    static Ref<T> Instance()
    {
        static Ref<T> _instance;
        if (!_instance)
            _instance = Scene::find<T>();
        return _instance;
    }
};
