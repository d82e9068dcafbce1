#pragma once
// A second user asking for a company's next note number as the layouts do (the sequence
// table's lock, then Max + 1), on a thread of its own, while the first one prints.
#include "TestDatabase.h"

#include <atomic>
#include <thread>

class TSegundoUsuario {
public:
  TSegundoUsuario(const TestDatabase &db, int empresa)
      : pedido([this, &db, empresa] {
          PGconn *c = db.ConnectAs("faturista", "faturista");
          PQclear(PQexec(c, "BEGIN; LOCK TABLE kovra_mat.nota_saida_sequencia IN EXCLUSIVE MODE"));
          PGresult *r = PQexec(c, QString("SELECT max(sequencia_nota) + 1 FROM kovra_mat.nota_saida_sequencia "
                                          "WHERE codigo_empresa = %1")
                                      .arg(empresa)
                                      .toUtf8()
                                      .constData());
          proximo = QString::fromUtf8(PQgetvalue(r, 0, 0));
          PQclear(r);
          PQclear(PQexec(c, "COMMIT"));
          PQfinish(c);
          leu = true;
        }) {}
  ~TSegundoUsuario() {
    if (pedido.joinable()) pedido.join();
  }
  // Whether the number was read yet.
  bool Leu() const { return leu; }
  // The number read, once the lock let it through.
  QString Proximo() {
    if (pedido.joinable()) pedido.join();
    return proximo;
  }

private:
  std::atomic<bool> leu = false;
  QString proximo;
  std::thread pedido;  // last: it starts once the members above exist
};
