// Two clerks on one title at once: the other clerk, in a database session of his own, has
// settled the title (or cancelled its settlement) and not yet committed when this clerk saves
// on the settlement screen; he commits once this clerk's save waits on the title. One wins,
// the other is told, naming the title, and the amounts add up.
#include "RecebimentoTituloFixture.h"

#include <QDeadlineTimer>
#include <QThread>

#include <thread>

namespace {

class OutroCaixa {
public:
  OutroCaixa(const TestDatabase &db, const QString &sql) : conn(ConectaComoHost(db)) {
    Executa("BEGIN");
    Executa(sql);
  }
  // Commits once a session of the database waits for a lock (at most 60 s later).
  void ConfirmaQuandoEsperarem() {
    confirma = std::thread([this] {
      QDeadlineTimer prazo(60000);
      while (!prazo.hasExpired() && Valor("select count(*) from pg_locks where not granted") == "0") QThread::msleep(20);
      esperou = !prazo.hasExpired();
      Executa("COMMIT");
    });
  }
  ~OutroCaixa() {
    if (confirma.joinable()) confirma.join();
    PQfinish(conn);
  }
  bool esperou = false;  // this clerk's save waited on the other's rows

private:
  void Executa(const QString &sql) {
    PGresult *r = PQexec(conn, sql.toUtf8());
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
  }
  QString Valor(const char *sql) {
    PGresult *r = PQexec(conn, sql);
    const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    return v;
  }
  PGconn *conn;
  std::thread confirma;
};

TEST_F(RecebimentoTituloTest, TwoClerksSettleOneTitleAndOnlyOneSettlementStands) {
  Tela();
  Chaves({36750});
  Tipo(TipoAVista);
  std::unique_ptr<OutroCaixa> outro;
  dialogs.Answer(mrOk, "O título 36750-1 já foi liquidado por outro usuário (em aberto: 0,00). Nada foi gravado.");
  Baixa([&](TF_Recebimento_Titulo_Banco_Detalhe &d) {
    outro = std::make_unique<OutroCaixa>(
        db, "insert into kovra_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, "
            "valor_liquido) values (36750, 36750, current_date, 100, 102.5)");
    outro->ConfirmaQuandoEsperarem();
    Clica(d.B_Grava);
  });
  outro.reset();
  EXPECT_EQ(Committed("select count(*) || '/' || sum(valor_liquido) from kovra_fin.recebimento_fatura "
                      "where sequencial_titulo_receber = 36750"),
            "1/102.50");
  EXPECT_EQ(Committed("select valor_recebido from kovra_fin.titulo_receber where sequencial_titulo_receber = 36750"),
            "102.50");
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(RecebimentoTituloTest, TwoClerksCancelOneSettlementAndTheSecondIsTold) {
  Tela();
  Liquidados(3);
  ASSERT_TRUE(tela->Q_Baixa->Locate("TITULO", 36758));
  OutroCaixa outro(db, "do $$ begin perform kovra_fin.cancela_baixa_fatura(36750); end $$");
  outro.ConfirmaQuandoEsperarem();
  dialogs.Answer(mrYes, "Deseja Realmente Cancelar a Baixa ?")
      .Answer(mrOk, "A baixa de 36758-1 já foi cancelada por outro usuário. Nada foi gravado.");
  Clica(tela->b_cancelar);
  EXPECT_EQ(Aberto(36758), "1");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 36758"), "0");
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
