// What a session keeps of the statements it ran, through a working day of distinct ones: the
// process's memory (resident set) and the server session's (its memory contexts) after 400,000
// statements that differ in a literal, against the same after 1,000 (goal: at most 1.1x each,
// flat). Half the statements carry a parameter too, so that the driver keeps them prepared and
// lets them go again; the other half are built with their values alone. The kept statements on the
// server are counted beside.
#include "DBTables.h"
#include "TestDatabase.h"

#include "BenchCluster.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

double ResidentMb() {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray &line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

double Scalar(TDatabase &db, const QString &sql) {
  TQuery q;
  q.SetDatabase(&db);
  q.SQL()->SetText(sql);
  q.Open();
  return q.Fields(0)->AsFloat();
}

struct Memoria {
  double processo, servidor;
  int preparados;
};

Memoria Mede(TDatabase &db) {
  return {ResidentMb(),
          Scalar(db, "SELECT SUM(TOTAL_BYTES) / 1048576.0 FROM PG_BACKEND_MEMORY_CONTEXTS"),
          int(Scalar(db, "SELECT COUNT(*) FROM PG_PREPARED_STATEMENTS"))};
}

// Statement k: a screen's kind of text, its literal (a key written into it) its own.
void Executa(TQuery &q, int k) {
  q.Close();
  if (k % 2) {
    q.SQL()->SetText(QString("SELECT %1 CHAVE, NVL(:VALOR, 0) + 1 VALOR, 'TITULO ' || TO_CHAR(%1) NOME FROM DUAL").arg(k));
    q.ParamByName("VALOR")->SetAsInteger(k);
  } else {
    q.SQL()->SetText(QString("SELECT %1 CHAVE, 'TITULO ' || TO_CHAR(%1) NOME FROM DUAL WHERE 1 = 1").arg(k));
  }
  q.Open();
  if (q.Fields(0)->AsInteger() != k) {
    std::fprintf(stderr, "statement_memory: statement %d answered %s\n", k, qPrintable(q.Fields(0)->AsString()));
    std::exit(1);
  }
}

void Razao(const char *nome, double muitos, double poucos, const char *unidade) {
  std::printf("%-28s / %-24s = %.2fx real (1 rounds, %.1f %s against %.1f %s) (goal at most 1.1x)\n", nome, "1000",
              poucos > 0 ? muitos / poucos : 0, muitos, unidade, poucos, unidade);
}

}  // namespace

int main() {
  UseTestCluster();
  constexpr int kPoucos = 1000, kMuitos = 400000;
  TestDatabase teste;
  TDatabase db;
  db.SetDatabaseName("Data_Base");
  db.SetHandle(teste.ConnectAdmin());
  TQuery q;
  q.SetDatabase(&db);
  for (int k = 1; k <= kPoucos; ++k) Executa(q, k);
  const Memoria poucos = Mede(db);
  for (int k = kPoucos + 1; k <= kMuitos; ++k) {
    Executa(q, k);
    if (k % 50000 == 0) {
      const Memoria m = Mede(db);
      std::fprintf(stderr, "statement_memory: %d statements: process %.1f MB, server session %.1f MB, %d kept\n", k,
                   m.processo, m.servidor, m.preparados);
    }
  }
  const Memoria muitos = Mede(db);
  std::printf("after %d statements: process %.1f MB, server session %.1f MB, %d statements kept on the server\n", kPoucos,
              poucos.processo, poucos.servidor, poucos.preparados);
  std::printf("after %d statements: process %.1f MB, server session %.1f MB, %d statements kept on the server\n", kMuitos,
              muitos.processo, muitos.servidor, muitos.preparados);
  Razao("process memory 400000", muitos.processo, poucos.processo, "MB");
  Razao("server session 400000", muitos.servidor, poucos.servidor, "MB");
  q.Close();
  PGconn *c = db.Handle();
  db.SetHandle(nullptr);
  PQfinish(c);
  return 0;
}
