/*
 * Throws the error for an empty `Ref` or `Child`, naming its type.
 */
#include "engine/scene/Ref.h"

#include "engine/core/Error.h"

void throwEmptyRef(const std::type_info& type)
{
    throw Error(QString("Used an empty or destroyed reference: ") + type.name());
}
