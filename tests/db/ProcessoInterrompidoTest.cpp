// A clerk's session killed in the middle of a write that spans several rows: the invoicing of
// a load list's orders, a bank settlement of two titles, the close of an incoming invoice and
// the save of a stand-alone note. Another session holds a row the write reaches late, so the
// kill always lands inside its transaction, after its first rows are written. Afterwards no
// write is half there: a list of invariants finds no more broken rows than before, and the
// rows the write touched stand as they were.
#include "ClerkSession.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <thread>

namespace {

// Each invariant counts the rows that break it (the demo's own rows may already).
const struct {
  const char *nome, *violacoes;
} Invariantes[] = {
    {"a bank settlement row names a movement that exists",
     "select count(*) from kovra_fin.recebimento_titulo r where r.sequencial_movimento_bancario is not null and not exists "
     "(select 1 from kovra_fin.movimento_bancario m where m.sequencial_movimento_bancario = r.sequencial_movimento_bancario)"},
    {"a title settled by the bank has its movement",
     "select count(*) from kovra_fin.titulo_receber t where t.data_baixa is not null and exists (select 1 from "
     "kovra_fin.recebimento_titulo r where r.sequencial_titulo_receber = t.sequencial_titulo_receber) and not exists "
     "(select 1 from kovra_fin.recebimento_titulo r join kovra_fin.movimento_bancario m on m.sequencial_movimento_bancario "
     "= r.sequencial_movimento_bancario where r.sequencial_titulo_receber = t.sequencial_titulo_receber)"},
    {"a title's received value is what its settlement rows received",
     "select count(*) from kovra_fin.titulo_receber t where exists (select 1 from kovra_fin.recebimento_titulo r where "
     "r.sequencial_titulo_receber = t.sequencial_titulo_receber) and coalesce(t.valor_recebido, 0) <> coalesce((select "
     "sum(valor_liquido) from (select valor_liquido from kovra_fin.recebimento_titulo where sequencial_titulo_receber = "
     "t.sequencial_titulo_receber union all select valor_liquido from kovra_fin.recebimento_fatura where "
     "sequencial_titulo_receber = t.sequencial_titulo_receber union all select valor_liquido from "
     "kovra_fin.recebimento_titulo_cheque where sequencial_titulo_receber = t.sequencial_titulo_receber) x), 0)"},
    {"an invoiced note of an order has its items",
     "select count(*) from kovra_mat.nota_saida n where n.sequencial_pedido is not null and n.origem = 'A' and not exists "
     "(select 1 from kovra_ven.item_saida_produto i where i.sequencial_nota_saida = n.sequencial_nota_saida)"},
    {"an invoiced order has its note",
     "select count(*) from kovra_ven.pedido p where p.situacao = 'F' and not exists (select 1 from kovra_mat.nota_saida n "
     "where n.sequencial_pedido = p.sequencial_pedido)"},
    {"a note's NF-e copy has its note",
     "select count(*) from kovra_nfe.nota_fiscal f where f.sequencial_nota_saida is not null and not exists (select 1 from "
     "kovra_mat.nota_saida n where n.sequencial_nota_saida = f.sequencial_nota_saida)"},
    {"a stand-alone note has its items",
     "select count(*) from kovra_mat.nota_saida n where n.origem = 'M' and not exists (select 1 from "
     "kovra_mat.item_nota_servico i where i.sequencial_nota_saida = n.sequencial_nota_saida)"},
    {"a closed incoming invoice has its titles",
     "select count(*) from kovra_mat.nota_entrada n where n.situacao = 'F' and not exists (select 1 from "
     "kovra_fin.titulo_pagar t where t.sequencial_nota_entrada = n.sequencial_nota_entrada) and not exists (select 1 from "
     "kovra_mat.vencimentos_nota v where v.sequencial_nota_entrada = n.sequencial_nota_entrada)"},
};

QStringList Violacoes(const TestDatabase &db) {
  QStringList v;
  for (const auto &i : Invariantes) v << QString("%1: %2").arg(i.nome, db.Scalar(i.violacoes));
  return v;
}

// Runs the clerk's write while `trava` holds its row, kills the clerk's session once it waits
// for that row, and answers the error the clerk's session got.
QString MorreNoMeio(const TestDatabase &db, const QString &escrita, const QString &trava) {
  Session bloqueio(db.ConnectAdmin());
  bloqueio.Exec("BEGIN");
  bloqueio.Exec(trava);
  PGconn *clerk = db.ConnectAs("faturista", "faturista");
  PQclear(PQexec(clerk, "SET ROLE kovra_user"));
  const int pid = PQbackendPID(clerk);
  EXPECT_EQ(PQsendQuery(clerk, escrita.toUtf8().constData()), 1);
  Session admin(db.ConnectAdmin());
  bool esperou = false;
  for (int i = 0; i < 500 && !esperou; ++i) {
    esperou = admin.Text(QString("select count(*) from pg_stat_activity where pid = %1 and wait_event_type = 'Lock' "
                                 "and backend_xid is not null").arg(pid)) == "1";
    if (!esperou) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(esperou) << "the write never reached the held row: " << escrita.toStdString();
  admin.Exec(QString("select pg_terminate_backend(%1)").arg(pid));
  QString erro;
  while (PGresult *r = PQgetResult(clerk)) {
    if (PQresultStatus(r) == PGRES_FATAL_ERROR) erro = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
  }
  if (erro.isEmpty()) erro = QString::fromUtf8(PQerrorMessage(clerk));
  PQfinish(clerk);
  bloqueio.Exec("ROLLBACK");
  return erro;
}

}  // namespace

TEST(ProcessoInterrompido, NothingIsHalfWrittenWhenTheClerksSessionDiesMidWrite) {
  TestDatabase db;
  const QStringList antes = Violacoes(db);
  const QString notasDoRomaneio = "select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 2102";
  const QString pedidos = "select string_agg(situacao, '' order by sequencial_pedido) from kovra_ven.pedido "
                          "where sequencial_romaneio = 2102";
  const QString titulos = "select string_agg(concat_ws(':', valor_recebido, data_baixa), ',' order by "
                          "sequencial_titulo_receber) from kovra_fin.titulo_receber where sequencial_titulo_receber in "
                          "(1832011, 1832012)";
  const QString pedidosAntes = db.Scalar(pedidos), titulosAntes = db.Scalar(titulos);
  const QString movimentos = db.Scalar("select count(*) from kovra_fin.movimento_bancario");
  const QString notas = db.Scalar("select count(*) from kovra_mat.nota_saida");
  const QString entrada = "select situacao || '/' || (select count(*) from kovra_fin.titulo_pagar where "
                          "sequencial_nota_entrada = 100001) from kovra_mat.nota_entrada where sequencial_nota_entrada = 100001";
  const QString entradaAntes = db.Scalar(entrada);
  const struct {
    const char *escrita, *trava;
  } casos[] = {
      // the run writes the first orders' notes, items and titles, then waits for the last order
      {"select kovra_ven.\"pkg_nota_saida.faturamento\"(2102)",
       "select 1 from kovra_ven.pedido where sequencial_pedido = (select max(sequencial_pedido) from kovra_ven.pedido "
       "where sequencial_romaneio = 2102) for update"},
      // the movement and the first title's row are written, the second title is held
      {"begin; insert into kovra_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, "
       "valor, origem, codigo_empresa) values (990001, 36002, current_date, 7960, 'R', 1); "
       "insert into kovra_fin.recebimento_titulo (sequencial_titulo_receber, sequencial_movimento_bancario, data, valor_bruto, "
       "valor_liquido) values (1832011, 990001, current_date, 3980, 3980), (1832012, 990001, current_date, 3980, 3980); commit",
       "select 1 from kovra_fin.titulo_receber where sequencial_titulo_receber = 1832012 for update"},
      // the note is closed and its first title written, the second waits
      {"begin; update kovra_mat.nota_entrada set situacao = 'F' where sequencial_nota_entrada = 100001; "
       "insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem, "
       "sequencial_nota_entrada) values (990001, 1, 'KILL-1', 10, 'M', 100001); "
       "update kovra_fin.titulo_pagar set sequencial_nota_entrada = 100001 where sequencial_titulo_pagar = 130000; commit",
       "select 1 from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 130000 for update"},
      // the stand-alone note is numbered and written, its item waits for the number's lock of another save
      {"begin; insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, "
       "situacao, data_emissao) values (990001, 1, kovra_mat.numero_nota_saida(1, 'NFK', '9'), 'NFK', '9', 'M', 'G', "
       "current_date); select kovra_mat.numero_nota_saida(1, 'NFK', '8'); insert into kovra_mat.item_nota_servico "
       "(sequencial_item_nota_servico, sequencial_nota_saida, valor_total) values (990001, 990001, 10); commit",
       "select kovra_mat.trava_numeracao_nota(1, 'NFK', '8')"},
  };
  for (const auto &c : casos) {
    const QString erro = MorreNoMeio(db, c.escrita, c.trava);
    EXPECT_TRUE(erro.contains("terminat")) << c.escrita << ": " << erro.toStdString();
  }
  EXPECT_EQ(Violacoes(db), antes);
  EXPECT_EQ(db.Scalar(notasDoRomaneio), "0");
  EXPECT_EQ(db.Scalar(pedidos), pedidosAntes);
  EXPECT_EQ(db.Scalar(titulos), titulosAntes);
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.movimento_bancario"), movimentos);
  EXPECT_EQ(db.Scalar(entrada), entradaAntes);
  EXPECT_EQ(db.Scalar("select count(*) from kovra_mat.nota_saida"), notas);

  // the same writes let run to their end keep every invariant
  Session clerk = Login(db, "faturista");
  for (const auto &c : casos) clerk.Exec(c.escrita);
  EXPECT_EQ(Violacoes(db), antes);
  EXPECT_EQ(db.Scalar(notasDoRomaneio), "3");
}
