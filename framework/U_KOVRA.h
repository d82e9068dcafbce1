#pragma once
// The module's global routines. Each group below is one area; the database,
// key-list, audit, preference, screen and file routines join it in groups of
// their own.
#include <QString>
#include <QVariant>

// ---- Text, number and value routines -----------------------------------------

// Without ! : < > ? Ç ç (the group separators of a read CMC-7 line, among others).
QString RemoveCaracteresInvalidos(const QString &Texto);
// Each line (split at CR, LF or CR LF) trimmed and followed by one blank, the whole trimmed.
QString JuntaLinhas(const QString &Texto);
// "Janeiro" … "Dezembro" for 1 to 12 (callers pass nothing else).
QString RetornaMesExtenso(int Mes);
QString RetornaNomeMes(int Mes);
// The integer part, one more from a fraction of .5 (in ten-thousandths, the
// currency's precision); negative values are cut towards zero.
qint64 ArredondaValor(double Valor);
// ValorVerdadeiro when the condition converts to true (true, a non-zero number,
// "true" or a non-zero number as text), else ValorFalso.
QVariant RetornaCondicional(const QVariant &Condicao, const QVariant &ValorVerdadeiro, const QVariant &ValorFalso);
// The text's digits as "99.999.999/9999-99" and "999.999.999-99", also written
// back into the argument; a text without digits raises EConvertError.
QString FormataCNPJ(QString &Texto);
QString FormataCPF(QString &Texto);

// ---- Database routines -------------------------------------------------------

// The database session's user name.
QString RetornaUsuario();
// The sequence's next value; any failure raises "Sequence <name> não existe!".
double RetornaProximoSequencial(const QString &Sequencia);
