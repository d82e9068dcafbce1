// Outbound notes of one company, species and series numbered from eight connections at once,
// four as the stand-alone note's save takes its number (the highest number of the species and
// series, the company's own incoming notes counted too) and four as the invoicing run's note
// generation does (the highest outbound number only), each then writing its note in the same
// transaction, and issued. Every save goes through: no number is handed out twice, so the unique
// index on the notes' numbers never has to refuse one; a run's note written with a taken
// number is refused by that index in the clerk's words.
#include "ClerkSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

TEST(NotaSaidaNumeracao, StandAloneNotesAndTheInvoicingRunNeverShareANumber) {
  TestDatabase db;
  Session admin(db.ConnectAdmin());
  EXPECT_EQ(admin.Text("SELECT count(*) FROM pg_index WHERE indexrelid = 'kovra_mat.nota_saida_numero_unico'::regclass"
                       " AND indisunique"),
            "1");
  EXPECT_EQ(admin.Text("SELECT count(*) FROM (SELECT 1 FROM kovra_mat.nota_saida GROUP BY codigo_empresa, especie, serie,"
                       " nota_saida HAVING count(*) > 1) d"),
            "0");
  // the series' last note so far
  admin.Exec("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem,"
             " situacao, data_emissao) VALUES (899990, 1, 40, 'NFX', '7', 'M', 'I', current_date)");
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  std::atomic<int> salvas{0}, chave{0};
  std::vector<std::thread> conexoes;
  for (int c = 0; c < 8; ++c)
    conexoes.emplace_back([&, c] {
      Session clerk = Login(db, "faturista");
      const bool avulsa = c % 2 == 0;
      const QString numera = avulsa ? "SELECT kovra_mat.numero_nota_saida(1, 'NFX', '7')"
                                    : "SELECT kovra_mat.numero_nota_saida(1, 'NFX', '7', NULL, NULL, NULL, 1, 'N')";
      for (int n = 0; std::chrono::steady_clock::now() < fim; ++n) {
        clerk.Exec("BEGIN");
        const QString numero = clerk.Text(numera);
        const QString e = clerk.Error(
            QString("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie,"
                    " origem, situacao, data_emissao, data_saida, codigo_cliente) VALUES (%1, 1, %2, 'NFX', '7', '%3',"
                    " '%4', current_date, current_date, 1001)")
                .arg(900000 + ++chave)
                .arg(numero, avulsa ? "M" : "A", "I"));
        EXPECT_TRUE(e.isEmpty()) << e.toStdString();
        // every seventh save is undone: its number goes back
        clerk.Exec(n % 7 == 3 ? "ROLLBACK" : "COMMIT");
        if (n % 7 != 3) ++salvas;
      }
    });
  for (std::thread &t : conexoes) t.join();
  EXPECT_GT(salvas, 16) << "the connections saved too little to tell";
  // one number each, after 40 without a gap
  EXPECT_EQ(admin.Text("SELECT count(*) || ' ' || count(DISTINCT nota_saida) || ' ' || max(nota_saida)"
                       " FROM kovra_mat.nota_saida WHERE codigo_empresa = 1 AND especie = 'NFX' AND serie = '7'"),
            QString("%1 %1 %2").arg(salvas.load() + 1).arg(40 + salvas.load()));

  // whatever the code does, the index keeps a number once
  Session clerk = Login(db, "faturista");
  const QString e = clerk.Error("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie,"
                                " serie, origem, situacao, data_emissao) VALUES (899999, 1, 41, 'NFX', '7', 'A', 'I',"
                                " current_date)");
  EXPECT_TRUE(e.contains("nota_saida_numero_unico")) << e.toStdString();
  EXPECT_EQ(clerk.Text("SELECT kovra.\"pkg_erro.mensagem_pkg\"('" + QString(e).replace("'", "''") + "')"),
            "Já existe uma nota fiscal de saída emitida com este número, espécie e série nesta empresa!");
}
