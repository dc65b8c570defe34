#pragma once

#include "app/base/ServerError.h"
#include "engine/scene/Routine.h"

#include <QByteArray>

#include <vector>

namespace Quorvin {

enum class RequestType { GET, POST, PUT, DELETE };

/// One file of an upload.
struct Body {
    QString FieldName;
    QString FileName;
    QByteArray BodyBytes;
};

/// One exchange with the account server.
struct Request {
    /// The full URL.
    QString Query;
    Quorvin::RequestType RequestType = RequestType::GET;
    /// Posts `Bodies` and `AddictionalData` as a form.
    bool UploadFile = false;
    /// The reply is a file, not a text.
    bool DownloadFile = false;
    /// A JSON text, or empty.
    QString Body;
    std::vector<Quorvin::Body> Bodies;
    std::vector<std::pair<QString, QString>> AddictionalData;
    /// Real seconds; where unset, the usual time for its kind.
    std::optional<double> timeout;
};

/// Signs and sends the request, then calls exactly one of the two: `success` with the reply's body.
Routine MakeRequest(Request request, std::function<void(const QByteArray&)> success,
                    std::function<void(const ServerError&)> error);

} // namespace Quorvin
