// Returns the company issues itself, saved from eight connections at once as the header's
// save does it: the number taken in the save's transaction, then the note written. Every
// fifth save is cancelled and some saver is killed while it holds a number: the committed
// notes carry each number once and none is skipped. The run lasts a few seconds;
// KOVRA_NOTA_ENTRADA_SEGUNDOS=60 makes it the minute of a longer check by hand.
#include "ClerkSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

TEST(NotaEntradaNumeracao, EightConnectionsNeverTakeAReturnNumberTwiceAndUndoneSavesTakeNone) {
  TestDatabase db;
  Session admin(db.ConnectAdmin());
  const int segundos = qEnvironmentVariableIsSet("KOVRA_NOTA_ENTRADA_SEGUNDOS")
                           ? qEnvironmentVariableIntValue("KOVRA_NOTA_ENTRADA_SEGUNDOS")
                           : 3;
  const int antes = admin.Text("SELECT kovra_mat.proximo_numero_nfe(1, 'DS')").toInt() - 1;
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
  std::atomic<int> salvas{0}, falhas{0}, chave{0};
  auto salva = [&](const Session &clerk, bool cancela) {
    clerk.Exec("BEGIN");
    const QString numero = clerk.Text("SELECT kovra_mat.gerar_numero_nfe(1, 'DS')");
    const QString e = clerk.Error(
        QString("INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie,"
                " especie, codigo_cliente, sequencial_categoria_entrada, data_emissao, data_entrada, valor_total,"
                " situacao, origem, codigo_indice) VALUES (%1, 1, %2, '1', 'NFE', 1001, 100003, current_date,"
                " current_date, 10, 'A', 'D', 1)")
            .arg(800000 + ++chave)
            .arg(numero));
    if (!e.isEmpty()) {
      ADD_FAILURE() << e.toStdString();
      ++falhas;
    }
    clerk.Exec(cancela ? "ROLLBACK" : "COMMIT");
    if (!cancela) ++salvas;
  };
  std::vector<std::thread> conexoes;
  for (int c = 0; c < 8; ++c)
    conexoes.emplace_back([&, c] {
      Session clerk = Login(db, "faturista");
      for (int n = 0; std::chrono::steady_clock::now() < fim; ++n) salva(clerk, (n + c) % 5 == 0);
    });
  // a saver killed while it holds a number
  std::thread morto([&] {
    for (int vez = 0; vez < 3; ++vez) {
      Session clerk = Login(db, "faturista");
      clerk.Exec("BEGIN");
      clerk.Text("SELECT kovra_mat.gerar_numero_nfe(1, 'DS')");
      admin.Exec(QString("SELECT pg_terminate_backend(%1)").arg(clerk.Pid()));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  for (std::thread &t : conexoes) t.join();
  morto.join();
  EXPECT_EQ(falhas, 0);
  EXPECT_GT(salvas, 16) << "the connections saved too little to tell";
  EXPECT_EQ(admin.Text(QString("SELECT concat_ws('|', count(*), count(DISTINCT nota_entrada), min(nota_entrada) - %1,"
                               " max(nota_entrada) - %1) FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada > 800000")
                           .arg(antes)),
            QString("%1|%1|1|%1").arg(salvas.load()));
}
