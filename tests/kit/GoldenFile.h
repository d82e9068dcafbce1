#pragma once
// The one golden comparison of the tests: what a test made against the file it keeps.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <source_location>

// Expects the file at Path to hold Made, byte for byte. On a difference the failure shows a
// line diff (the golden's lines "-", the made ones "+", a little context, the golden's line
// numbers) at the caller's line. With KOVRA_UPDATE_GOLDEN=1 in the environment the file is
// written with Made instead (a deliberate change: review the diff before committing it).
void ExpectGoldenFile(const QString &Path, const QByteArray &Made,
                      std::source_location Where = std::source_location::current());
// The same for a text: its UTF-8 bytes.
inline void ExpectGoldenFile(const QString &Path, const QString &Made,
                             std::source_location Where = std::source_location::current()) {
  ExpectGoldenFile(Path, Made.toUtf8(), Where);
}
// The same for lines: each ends with a newline.
inline void ExpectGoldenFile(const QString &Path, const QStringList &Made,
                             std::source_location Where = std::source_location::current()) {
  ExpectGoldenFile(Path, (Made.join('\n') + '\n').toUtf8(), Where);
}

// The line diff of two texts as ExpectGoldenFile shows it; empty when they are alike.
QString DiffLines(const QByteArray &Golden, const QByteArray &Made);
