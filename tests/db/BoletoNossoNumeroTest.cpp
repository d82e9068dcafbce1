// Slips of one bank made from eight connections at once, as the slip form makes each one: the
// bank number drawn in the slip's transaction, then the slip stored with the title's typed
// line. Some slips are abandoned and a maker is killed while it holds a number: no number is
// given twice, and no slip is stored without its typed line (nor a typed line without slip).
#include "ClerkSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

TEST(BoletoNossoNumero, EightConnectionsNeverRepeatANumberAndAKilledSessionLeavesNoHalfSlip) {
  TestDatabase db;
  Session admin(db.ConnectAdmin());
  const int porConexao = 25, primeiro = 810000;
  admin.Exec("UPDATE kovra_fin.conta_corrente SET nosso_numero_fim = NULL WHERE sequencial_conta_corrente = 1");
  // open titles at Bradesco without bank number, one run of them per connection and the killed ones
  admin.Exec(QString("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                     " codigo_cliente, data_emissao, data_vencimento, valor, codigo_banco, sequencial_conta_corrente,"
                     " id_especie_cobranca, situacao_aprovacao, numero_titulo_banco)"
                     " SELECT g, 1, g || '-1', 1001, current_date, current_date + 30, 100, 237, 1, 22001, 'A', NULL"
                     " FROM generate_series(%1, %2) g")
                 .arg(primeiro)
                 .arg(primeiro + 8 * porConexao + 2));
  std::atomic<int> guardados{0}, falhas{0};
  auto gera = [&](const Session &clerk, int titulo, bool desiste) {
    clerk.Exec("BEGIN");
    clerk.Exec(QString("SELECT kovra_fin.\"pkg_titulo_receber.geranossonumero\"(%1)").arg(titulo));
    const QString e = clerk.Error(
        QString("INSERT INTO kovra_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber,"
                " nome_arquivo, boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto)"
                " VALUES (nextval('kovra_fin.sq_titulo_receber_boleto'), %1, 'Tit' || %1 || '.pdf', '%%PDF-'::bytea,"
                " user, oracle.sysdate(), 'M', 100)")
            .arg(titulo));
    if (!e.isEmpty()) {
      ADD_FAILURE() << e.toStdString();
      ++falhas;
    }
    clerk.Exec(QString("UPDATE kovra_fin.titulo_receber SET linha_digitavel_boleto = '23790.00000 ' || numero_titulo_banco"
                       " WHERE sequencial_titulo_receber = %1")
                   .arg(titulo));
    clerk.Exec(desiste ? "ROLLBACK" : "COMMIT");
    if (!desiste) ++guardados;
  };
  std::vector<std::thread> conexoes;
  for (int c = 0; c < 8; ++c)
    conexoes.emplace_back([&, c] {
      Session clerk = Login(db, "faturista");
      for (int n = 0; n < porConexao; ++n) gera(clerk, primeiro + c * porConexao + n, (n + c) % 7 == 0);
    });
  // a maker killed between its number and the commit of its slip
  std::thread morto([&] {
    for (int vez = 0; vez < 2; ++vez) {
      const int titulo = primeiro + 8 * porConexao + 1 + vez;
      Session clerk = Login(db, "faturista");
      clerk.Exec("BEGIN");
      clerk.Exec(QString("SELECT kovra_fin.\"pkg_titulo_receber.geranossonumero\"(%1)").arg(titulo));
      clerk.Exec(QString("INSERT INTO kovra_fin.titulo_receber_boleto (id_titulo_receber_boleto,"
                         " sequencial_titulo_receber, origem) VALUES (nextval('kovra_fin.sq_titulo_receber_boleto'), %1,"
                         " 'M')")
                     .arg(titulo));
      admin.Exec(QString("SELECT pg_terminate_backend(%1)").arg(clerk.Pid()));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  for (std::thread &t : conexoes) t.join();
  morto.join();
  EXPECT_EQ(falhas, 0);
  const QString faixa = QString("sequencial_titulo_receber BETWEEN %1 AND %2").arg(primeiro).arg(primeiro + 8 * porConexao + 2);
  // every committed slip's title has its own number and its typed line
  EXPECT_EQ(admin.Text("SELECT concat_ws('|', count(*), count(DISTINCT numero_titulo_banco), count(linha_digitavel_boleto))"
                       " FROM kovra_fin.titulo_receber WHERE numero_titulo_banco IS NOT NULL AND " + faixa),
            QString("%1|%1|%1").arg(guardados.load()));
  EXPECT_EQ(admin.Text("SELECT count(*) FROM kovra_fin.titulo_receber_boleto b JOIN kovra_fin.titulo_receber t"
                       " USING (sequencial_titulo_receber) WHERE t.linha_digitavel_boleto IS NULL AND t." + faixa),
            "0");
  EXPECT_EQ(admin.Text("SELECT count(*) FROM kovra_fin.titulo_receber_boleto WHERE " + faixa),
            QString::number(guardados.load()));
}
