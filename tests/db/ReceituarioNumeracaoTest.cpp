// Prescriptions issued from eight connections at once, for the notes of two companies: each
// company's numbers run on from its own last one and none repeats. The run lasts a few
// seconds; KOVRA_RECEITUARIO_SEGUNDOS=60 makes it the minute of a longer check by hand.
#include "ClerkSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

TEST(ReceituarioNumeracao, EightConnectionsNeverRepeatACompanysNumber) {
  TestDatabase db;
  Session admin(db.ConnectAdmin());
  const int segundos = qEnvironmentVariableIsSet("KOVRA_RECEITUARIO_SEGUNDOS")
                           ? qEnvironmentVariableIntValue("KOVRA_RECEITUARIO_SEGUNDOS")
                           : 3;
  const int Notas = 1000 * segundos;  // more than the connections issue in that time
  // Notes of companies 3 and 2 alternately, each with one item of the prescribed fungicide
  // for soy (the demo's prescription 26001 under agronomist 26001's open ART).
  admin.Exec(QString("INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                     " situacao) SELECT 900000 + g, 900000 + g, 3 - g %% 2, 1004, 'F' FROM generate_series(1, %1) g;"
                     "INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                     " quantidade, id_cultura) SELECT 900000 + g, 900000 + g, 26002, 1, 1 FROM generate_series(1, %1) g;"
                     "INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, codigo_cliente,"
                     " situacao, sequencial_pedido) SELECT 900000 + g, 3 - g %% 2, 900000 + g, '1', 1004, 'I', 900000 + g"
                     " FROM generate_series(1, %1) g;"
                     "INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                     " quantidade) SELECT 900000 + g, 900000 + g, 26002, 1 FROM generate_series(1, %1) g")
                 .arg(Notas)
                 .replace("%%", "%"));

  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
  std::atomic<int> proxima{1}, falhas{0};
  std::vector<std::thread> conexoes;
  for (int c = 0; c < 8; ++c)
    conexoes.emplace_back([&] {
      Session clerk = Login(db, "faturista");
      for (int n; std::chrono::steady_clock::now() < fim && (n = proxima++) <= Notas;) {
        const QString e = clerk.Error(QString("SELECT kovra_agr.\"pkg_emissao_receituario.imprime_receituario\"(26001, %1)")
                                          .arg(900000 + n));
        if (!e.isEmpty()) {
          ADD_FAILURE() << e.toStdString();
          ++falhas;
        }
      }
    });
  for (std::thread &t : conexoes) t.join();
  EXPECT_EQ(falhas, 0);

  const int emitidas = admin.Text("SELECT count(*) FROM kovra_agr.emissao_receituario WHERE id_item_saida_produto > 900000").toInt();
  EXPECT_GT(emitidas, 16) << "the connections issued too little to tell";
  EXPECT_EQ(emitidas, std::min(proxima.load() - 1, Notas));
  // per company: its numbers from 1 (company 3 had the demo's prescription 1), none twice, none skipped
  EXPECT_EQ(admin.Text("SELECT string_agg(codigo_empresa || ':' || certa, ',' ORDER BY codigo_empresa) FROM ("
                       " SELECT codigo_empresa, min(numero_receita) = 1 AND max(numero_receita) = count(*)"
                       "   AND count(DISTINCT numero_receita) = count(*) certa"
                       " FROM kovra_agr.emissao_receituario GROUP BY codigo_empresa) r"),
            "2:true,3:true");
}
