/*
 * Names a `WWWError` by using it as an index, so the table must keep the enumeration's order.
 */
#include "app/base/ServerError.h"

QString toText(WWWError error)
{
    static constexpr const char* names[] = {"InternetUnavailable", "ServerError", "UserDoesntExist", "WrongData",
                                            "EmptyResponse",       "None",        "NotFound",        "Conflict"};
    return names[int(error)];
}
