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
#include <functional>
#include <thread>
#include <vector>

namespace {

// Eight clerk connections save at once for three seconds, each save in its own transaction:
// `salva` (given the connection's place and the save's turn) answers whether it committed.
// Answers how many did.
int Concorrem(const TestDatabase &db, const std::function<bool(const Session &, int conexao, int vez)> &salva) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  std::atomic<int> salvas{0};
  std::vector<std::thread> conexoes;
  for (int c = 0; c < 8; ++c)
    conexoes.emplace_back([&, c] {
      Session clerk = Login(db, "faturista");
      for (int n = 0; std::chrono::steady_clock::now() < fim; ++n)
        if (salva(clerk, c, n)) ++salvas;
    });
  for (std::thread &t : conexoes) t.join();
  return salvas;
}

}  // namespace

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
  std::atomic<int> chave{0};
  const int salvas = Concorrem(db, [&](const Session &clerk, int c, int n) {
    const bool avulsa = c % 2 == 0;
    const QString numera = avulsa ? "SELECT kovra_mat.numero_nota_saida(1, 'NFX', '7')"
                                  : "SELECT kovra_mat.numero_nota_saida(1, 'NFX', '7', NULL, NULL, NULL, 1, 'N')";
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
    return n % 7 != 3;
  });
  EXPECT_GT(salvas, 16) << "the connections saved too little to tell";
  // one number each, after 40 without a gap
  EXPECT_EQ(admin.Text("SELECT count(*) || ' ' || count(DISTINCT nota_saida) || ' ' || max(nota_saida)"
                       " FROM kovra_mat.nota_saida WHERE codigo_empresa = 1 AND especie = 'NFX' AND serie = '7'"),
            QString("%1 %1 %2").arg(salvas + 1).arg(40 + salvas));

  // whatever the code does, the index keeps a number once
  Session clerk = Login(db, "faturista");
  const QString e = clerk.Error("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie,"
                                " serie, origem, situacao, data_emissao) VALUES (899999, 1, 41, 'NFX', '7', 'A', 'I',"
                                " current_date)");
  EXPECT_TRUE(e.contains("nota_saida_numero_unico")) << e.toStdString();
  EXPECT_EQ(clerk.Text("SELECT kovra.\"pkg_erro.mensagem_pkg\"('" + QString(e).replace("'", "''") + "')"),
            "Já existe uma nota fiscal de saída emitida com este número, espécie e série nesta empresa!");
}

// Notes numbered as they print on the company's forms: eight connections at once take the
// company's next form number and mark it, each number once and the sequence at the last; and a
// print waits for a stand-alone save of the same company, species and series until it ends.
TEST(NotaSaidaNumeracao, PrintedFormNumbersNeverRepeatAndWaitForTheStandAloneSave) {
  TestDatabase db;
  Session admin(db.ConnectAdmin());
  admin.Exec("INSERT INTO kovra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 500)"
             " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 500");
  std::atomic<int> chave{0};
  const int impressas = Concorrem(db, [&](const Session &clerk, int, int n) {
    clerk.Exec("BEGIN");
    const QString numero = clerk.Text("SELECT kovra_mat.numero_nota_saida(1, 'NFX', '7', 'FORMULARIO')");
    const QString e = clerk.Error(QString("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida,"
                                          " especie, serie, origem, situacao, data_emissao) VALUES (%1, 1, %2, 'NFX', '7',"
                                          " 'A', 'I', current_date);"
                                          "UPDATE kovra_mat.nota_saida_sequencia SET sequencia_nota = %2"
                                          " WHERE codigo_empresa = 1 AND sequencia_nota < %2")
                                      .arg(910000 + ++chave)
                                      .arg(numero));
    EXPECT_TRUE(e.isEmpty()) << e.toStdString();
    // a print that failed gives its number back
    clerk.Exec(n % 5 == 2 ? "ROLLBACK" : "COMMIT");
    return n % 5 != 2;
  });
  EXPECT_GT(impressas, 16) << "the connections printed too little to tell";
  EXPECT_EQ(admin.Text("SELECT count(*) || ' ' || count(DISTINCT nota_saida) || ' ' || min(nota_saida) || ' ' ||"
                       " max(nota_saida) || ' ' || (SELECT sequencia_nota FROM kovra_mat.nota_saida_sequencia"
                       " WHERE codigo_empresa = 1) FROM kovra_mat.nota_saida WHERE sequencial_nota_saida > 910000"),
            QString("%1 %1 501 %2 %2").arg(impressas).arg(500 + impressas));

  Session avulsa = Login(db, "faturista"), impressao = Login(db, "faturista");
  avulsa.Exec("BEGIN");
  avulsa.Exec("SELECT kovra_mat.numero_nota_saida(1, 'NFX', '7')");
  impressao.Exec("SET lock_timeout = '300ms'");
  EXPECT_TRUE(impressao.Error("SELECT kovra_mat.numero_nota_saida(1, 'NFX', '7', 'FORMULARIO')").contains("lock timeout"));
  avulsa.Exec("COMMIT");
  EXPECT_EQ(impressao.Text("SELECT kovra_mat.numero_nota_saida(1, 'NFX', '7', 'FORMULARIO')"),
            QString::number(501 + impressas));
}

// The company's form sequence only moves forward; a note printed on a form keeps its company
// and number and is cancelled, not deleted. 34401 (344, series 1 of company 1, which has no
// form sequence) and 34302 (company 2, whose sequence stands at 5000) are printed without
// NF-e. A printed note printed again on a form that numbers every note takes the company's
// next form number, and only that one, which the sequence then holds, and the series of the
// form; the browser's release for a new print, the cancellation and the deletion of a note
// printed by hand still go through.
TEST(NotaSaidaNumeracao, TheFormSequenceOnlyMovesForwardAndAPrintedNoteKeepsItsNumber) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  const QString impressa = "Regra da nota impressa: a nota 344, série 1 está impressa e ";
  const QString numero = " não mudam depois da impressão; impressa de novo, a nota toma o próximo número do formulário.";
  const struct { QString sql, mensagem; } recusas[] = {
      {"UPDATE kovra_mat.nota_saida_sequencia SET sequencia_nota = sequencia_nota - 100 WHERE codigo_empresa = 2",
       "Regra da numeração: kovra_mat.nota_saida_sequencia.sequencia_nota só avança."},
      {"UPDATE kovra_mat.nota_saida_sequencia SET codigo_empresa = 99 WHERE codigo_empresa = 2",
       "Regra da numeração: kovra_mat.nota_saida_sequencia.codigo_empresa não muda, a numeração recomeçaria."},
      {"UPDATE kovra_mat.nota_saida SET nota_saida = 345 WHERE sequencial_nota_saida = 34401",
       "Regra da nota impressa: a empresa e o número da nota 344, série 1" + numero},
      {"UPDATE kovra_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 34401",
       "a empresa e o número da nota 344, série 1 não mudam"},
      {"UPDATE kovra_mat.nota_saida SET situacao = 'P' WHERE sequencial_nota_saida = 34401",
       impressa + "não volta a 'P'; uma nota impressa se cancela."},
      {"UPDATE kovra_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 34401", impressa + "não volta a 'G'"},
      {"DELETE FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 34401",
       impressa + "não se exclui; uma nota impressa se cancela."},
      {"BEGIN; UPDATE kovra_mat.nota_saida SET situacao = 'P' WHERE sequencial_nota_saida = 34401;"
       " DELETE FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 34401; COMMIT",
       impressa + "não volta a 'P'"},
      // past the company's next form number, or the next one while going back to generated
      {"UPDATE kovra_mat.nota_saida SET nota_saida = 5002 WHERE sequencial_nota_saida = 34302",
       "Regra da nota impressa: a empresa e o número da nota 34302, série 1" + numero},
      {"UPDATE kovra_mat.nota_saida SET nota_saida = 5001, situacao = 'G' WHERE sequencial_nota_saida = 34302",
       "a empresa e o número da nota 34302, série 1 não mudam"},
  };
  for (const auto &r : recusas) {
    const QString e = clerk.Affected(r.sql);
    EXPECT_TRUE(e.contains(r.mensagem)) << r.sql.toStdString() << ": " << e.toStdString();
    clerk.Exec("ROLLBACK");
  }
  EXPECT_EQ(db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2"), "5000");
  EXPECT_EQ(db.Scalar("select string_agg(concat_ws('|', nota_saida, serie, situacao), ',' order by nota_saida) "
                      "from kovra_mat.nota_saida where sequencial_nota_saida in (34401, 34302)"),
            "344|1|I,34302|1|I");

  // printed again on a new sheet of a form of series "U": the next form number, which the
  // sequence takes at once, so that no other note takes it
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_saida SET nota_saida = 5001, serie = 'U' WHERE sequencial_nota_saida = 34302"),
            "1");
  EXPECT_EQ(db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2"), "5001");
  EXPECT_EQ(db.Scalar("select concat_ws('|', nota_saida, serie, situacao) from kovra_mat.nota_saida "
                      "where sequencial_nota_saida = 34302"),
            "5001|U|I");
  EXPECT_TRUE(clerk.Affected("UPDATE kovra_mat.nota_saida SET nota_saida = 5001 WHERE sequencial_nota_saida = 34401")
                  .contains("a empresa e o número da nota 344, série 1 não mudam"));
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_saida_sequencia SET sequencia_nota = 5002 WHERE codigo_empresa = 2"), "1");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_saida SET nota_saida = nota_saida + 1000, situacao = 'G' "
                           "WHERE sequencial_nota_saida = 34302"),
            "1");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 34401"), "1");
  clerk.Exec("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, "
             "situacao, nota_manual, data_emissao) VALUES (990001, 1, 990001, 'NF', '1', 'M', 'I', 1, current_date)");
  EXPECT_EQ(clerk.Affected("DELETE FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 990001"), "1");
}
