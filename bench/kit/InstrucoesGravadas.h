#pragma once
// The statements one run of a flow sends to the database, recorded through
// TDatabase::OnStatement and sent again alone (prepared once each, blocks as they came, in
// one transaction rolled back), the baseline a screen's figures are measured against:
//
//   TInstrucoesGravadas gravadas;
//   gravadas.Grava(DataModule_Library->Database1, [](const QByteArray &sql) { return true; });
//   Flow();                                   // recorded
//   gravadas.Para(DataModule_Library->Database1);
//   gravadas.Prepara(host);
//   ... gravadas.Envia(host) in the baseline benchmark
#include <DBTables.h>
#include <libpq-fe.h>

#include <QByteArray>
#include <QHash>

#include <functional>
#include <vector>

class TInstrucoesGravadas {
public:
  struct TInstrucao {
    QByteArray sql;
    std::vector<Oid> tipos;
    std::vector<QByteArray> valores;
    std::vector<bool> nulos;
    std::vector<int> tamanhos, formatos;
  };
  std::vector<TInstrucao> Instrucoes;

  // Records every statement the database sends from now on, those `guarda` accepts.
  void Grava(TDatabase *db, std::function<bool(const QByteArray &sql)> guarda = {}) {
    db->OnStatement = [this, guarda](const QByteArray &sql, int n, const Oid *tipos, const char *const *valores,
                                     const int *tamanhos, const int *formatos) {
      if (guarda && !guarda(sql)) return;
      TInstrucao s{sql, {}, {}, {}, {}, {}};
      for (int k = 0; k < n; ++k) {
        s.tipos.push_back(tipos ? tipos[k] : 0);
        const bool binario = formatos && formatos[k] == 1;
        s.nulos.push_back(!valores[k]);
        s.valores.push_back(!valores[k] ? QByteArray()
                                        : binario ? QByteArray(valores[k], tamanhos[k]) : QByteArray(valores[k]));
        s.tamanhos.push_back(tamanhos ? tamanhos[k] : 0);
        s.formatos.push_back(formatos ? formatos[k] : 0);
      }
      Instrucoes.push_back(std::move(s));
    };
  }
  static void Para(TDatabase *db) { db->OnStatement = nullptr; }

  // Each distinct statement prepared once, as the application prepares it.
  void Prepara(PGconn *host) {
    for (const TInstrucao &s : Instrucoes) {
      const QByteArray chave = Chave(s);
      if (preparadas.contains(chave)) continue;
      const QByteArray nome = "bench_" + QByteArray::number(ProximoNome()++);
      PGresult *r = PQprepare(host, nome.constData(), s.sql.constData(), int(s.tipos.size()), s.tipos.data());
      // a block of several statements is no statement to prepare: it is sent as it came
      preparadas.insert(chave, PQresultStatus(r) == PGRES_COMMAND_OK ? nome : QByteArray());
      PQclear(r);
    }
  }
  int Distintas() const { return int(preparadas.size()); }

  // The statements sent again, alone, in one transaction that leaves nothing behind (a flow
  // that sent none sends nothing: not even the transaction's two round trips).
  void Envia(PGconn *host) const {
    if (Instrucoes.empty()) return;
    PQclear(PQexec(host, "BEGIN"));
    for (const TInstrucao &s : Instrucoes) {
      std::vector<const char *> valores;
      for (size_t k = 0; k < s.valores.size(); ++k) valores.push_back(s.nulos[k] ? nullptr : s.valores[k].constData());
      const QByteArray nome = preparadas.value(Chave(s));
      if (nome.isEmpty()) PQclear(PQexec(host, s.sql.constData()));
      else
        PQclear(PQexecPrepared(host, nome.constData(), int(valores.size()), valores.data(), s.tamanhos.data(),
                               s.formatos.data(), 0));
    }
    PQclear(PQexec(host, "ROLLBACK"));
  }

private:
  static QByteArray Chave(const TInstrucao &s) {
    return s.sql + QByteArray(reinterpret_cast<const char *>(s.tipos.data()), int(s.tipos.size() * sizeof(Oid)));
  }
  // statement names are unique on the connection, whichever recording prepared them
  static int &ProximoNome() {
    static int n = 0;
    return n;
  }
  QHash<QByteArray, QByteArray> preparadas;
};
