#pragma once
#include <QString>
#include <stdexcept>

// The run time's exception root: every failure the screens report carries a
// message text that the error form and the message boxes show.
class Exception : public std::runtime_error {
public:
  explicit Exception(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};

// The silent abort: ends the user's whole action without any message.
class EAbort : public Exception {
public:
  EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

[[noreturn]] inline void Abort() { throw EAbort(); }
