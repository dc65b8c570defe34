#pragma once

#include <QString>

#include <stdexcept>

/// An exception with a QString for its message.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};
