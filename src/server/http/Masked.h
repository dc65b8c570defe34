#pragma once

#include <QString>

/// What may be written down of the traffic: logs are read by support, and reports leave the device.
namespace Masked {

inline constexpr auto secret = "***";

/// The URL without a transfer code.
QString url(const QString& url);
/// A JSON text without its passwords, tokens and codes.
QString json(const QString& text);
/// A body that was sent to `url` or came from it. Saves and reports are left out whole.
QString body(const QString& url, const QString& text);

} // namespace Masked
