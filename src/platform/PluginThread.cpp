/*
 * Finds a plug-in's factory function in its shared library and calls it.
 */
#include "platform/PluginThread.h"

#include <QCoreApplication>
#include <QLibrary>

void* loadPlugin(const QString& name)
{
    QLibrary library(QCoreApplication::applicationDirPath() + "/plugins/" + name + ".so");
    // The object made here outlives this local handle, so its code must stay mapped.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (const auto create = reinterpret_cast<void* (*)()>(library.resolve("createPlugin")))
        return create();
    Log::error("Plugin | {0}", library.errorString());
    return nullptr;
}
