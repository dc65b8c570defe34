/*
 * Looks up interface text and logs a fault when a str_ key comes back unchanged.
 */
#include "ui/Localize.h"

#include "engine/core/Log.h"
#include "storage/content/Localization.h"

QString localize(const QString& key)
{
    const QString text = Localization::Localize(key);
    if (text == key && key.startsWith("str_"))
        Log::fault("Localization | there is no text for {0}", key);
    return text;
}
