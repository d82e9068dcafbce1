#pragma once
#include <QByteArray>
#include <QString>

// The character sets a dot-matrix printer is set to. Text is sent in the
// printer's own set; a character it lacks prints as its base letter when it has
// one (accents dropped), else as "?".
enum class TCodePage { CP850, CP437, Latin1 };

QByteArray EncodeForPrinter(const QString &text, TCodePage codePage);
// The same, appended to a stream being built.
void AppendForPrinter(QByteArray &out, const QString &text, TCodePage codePage);
QString DecodeFromPrinter(const QByteArray &bytes, TCodePage codePage);
// The text with every accented letter replaced by its base letter.
QString StripAccents(const QString &text);
