/*
 * Compares the changes recorded in the database with those built into the program and words any
 * difference for the clerk. Both differences are collected first, then changes unknown to the
 * program are reported ahead of missing ones.
 */
#include "Versao.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

QString ConfereVersaoDoBanco(PGconn *conn, const QString &banco) {
  const QString versao = QCoreApplication::applicationVersion().isEmpty() ? QString("de desenvolvimento")
                                                                          : QCoreApplication::applicationVersion();
  const QString atualize = QString("Peça ao administrador do banco que o atualize: kovra-db upgrade %1 --chave "
                                   "ARQUIVO_DA_CHAVE.").arg(banco);
  // Sqitch's record of the changes in the database; a database older than the record's right
  // for the clerks has none to show, and is behind too.
  PGresult *r = PQexec(conn, "SELECT change FROM sqitch.changes WHERE project = 'kovra'");
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    PQclear(r);
    return QString("O banco de dados %1 é de uma versão anterior a esta do KOVRA (%2) e não tem as alterações de que "
                   "ela precisa. %3").arg(banco, versao, atualize);
  }
  QSet<QString> noBanco;
  for (int i = 0; i < PQntuples(r); ++i) noBanco.insert(QString::fromUtf8(PQgetvalue(r, i, 0)));
  // The names are copied into noBanco by now, so the result can be freed.
  PQclear(r);
  QStringList faltam;
  QSet<QString> conhecidas;
  for (const char *const *a = KovraAlteracoesDoBanco; *a; ++a) {
    conhecidas.insert(QString::fromUtf8(*a));
    // Kept in the plan's order, so the message names the earliest missing changes.
    if (!noBanco.contains(QString::fromUtf8(*a))) faltam << QString::fromUtf8(*a);
  }
  QStringList alem;
  for (const QString &a : noBanco)
    if (!conhecidas.contains(a)) alem << a;
  // QSet has no fixed order; sorting keeps the message the same from run to run.
  alem.sort();
  // Goes before the test of faltam: with a plan of a, b and a database holding a, d, the clerk is
  // told to install the newer program, and the missing b is not mentioned.
  if (!alem.isEmpty())
    return QString("O banco de dados %1 foi atualizado por uma versão mais nova do KOVRA: tem %2 alteração(ões) que "
                   "esta versão (%3) não conhece (%4). Instale neste computador a versão do KOVRA com que o banco foi "
                   "atualizado.")
        .arg(banco)
        .arg(alem.size())
        .arg(versao, alem.mid(0, 3).join(", ") + (alem.size() > 3 ? ", ..." : ""));
  // Names three changes at most: five missing ones give the count 5, three names and ", ...".
  if (!faltam.isEmpty())
    return QString("O banco de dados %1 é de uma versão anterior a esta do KOVRA (%2): faltam-lhe %3 alteração(ões) "
                   "(%4). %5")
        .arg(banco, versao)
        .arg(faltam.size())
        .arg(faltam.mid(0, 3).join(", ") + (faltam.size() > 3 ? ", ..." : ""), atualize);
  return {};
}
