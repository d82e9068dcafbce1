// Slips of one bank made by eight clerks at once, each in a process and database session of
// its own, through the slip form as the titles screen and the invoicing run make them (the
// run inside its open transaction). Two more sessions are killed while they make slips: one
// holding the run's transaction, one between slips of its own. No number is given twice,
// and no slip is left without its typed line (nor a typed line without its slip).
#include "ModuleFixture.h"
#include "U_EdocImpressaoBoleto.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <functional>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// KOVRA_BOLETO_CARGA: the database, the first title, how many, and 1 to run inside a
// transaction of the caller's as the invoicing run does.
TEST(BoletoNossoNumeroCarga, DISABLED_UmaSessao) {
  const QStringList carga = qEnvironmentVariable("KOVRA_BOLETO_CARGA").split('|');
  ASSERT_EQ(carga.size(), 4);
  TestDatabase db(carga[0]);
  PGconn *host = ConectaComoHost(db);
  std::printf("BACKEND %d\n", PQbackendPID(host));
  std::fflush(stdout);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TScriptedDialogs dialogs;
  dialogs.OnUnexpected = [](const QString &what) { std::printf("DIALOGO %s\n", qPrintable(what)); };
  QList<double> titulos;
  for (int i = 0; i < carga[2].toInt(); ++i) titulos << carga[1].toInt() + i;
  LimpaClausulaIn(10);
  InsereClausulaInNumeros(10, titulos);
  const bool transacao = carga[3] == "1";
  try {
    std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(nullptr));
    boletos->Faturamento = 1;
    if (transacao) DataModule_Library->Database1->StartTransaction();
    EXPECT_TRUE(boletos->GerarBoleto("M", "I", 0, QDateTime(CurrentDate(), QTime()), QString(), true, false,
                                     false));
    if (transacao) DataModule_Library->Database1->Commit();
  } catch (const std::exception &e) {
    ADD_FAILURE() << e.what();
  }
  FinalizaBiblioteca();
  PQfinish(host);
}

struct Sessao {
  std::unique_ptr<QProcess> processo;
  int backend = 0;
  QByteArray saida;
};

TEST(BoletoNossoNumero, EightConnectionsNeverRepeatANumberAndAKilledSessionLeavesNoHalfSlip) {
  TestDatabase db;
  const int porSessao = 25, primeiro = 810000, morta = primeiro + 8 * porSessao, porMorta = 40;
  const int ultimo = morta + 2 * porMorta - 1;
  // Bradesco's account with no range end and no warning; open titles without bank number
  db.Exec("UPDATE kovra_fin.conta_corrente SET nosso_numero_fim = NULL, flag_mensagem = 0"
          " WHERE sequencial_conta_corrente = 1");
  db.Exec(QString("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,"
                  " numero_titulo, parcela, codigo_cliente, data_emissao, data_vencimento, valor, codigo_banco,"
                  " sequencial_conta_corrente, id_especie_cobranca, situacao_aprovacao)"
                  " SELECT g, 1, 1, g || '-1', 1, 1001, current_date, current_date + 30, 100, 237, 1, 22001, 'A'"
                  " FROM generate_series(%1, %2) g")
              .arg(primeiro)
              .arg(ultimo));
  const auto inicia = [&](int titulo, int quantos, bool transacao) {
    Sessao s;
    s.processo = std::make_unique<QProcess>();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("KOVRA_BOLETO_CARGA",
                    QString("%1|%2|%3|%4").arg(db.Name()).arg(titulo).arg(quantos).arg(transacao ? 1 : 0));
    s.processo->setProcessEnvironment(ambiente);
    s.processo->start(QCoreApplication::applicationFilePath(), {"--gtest_also_run_disabled_tests",
                                                                "--gtest_filter=BoletoNossoNumeroCarga.DISABLED_UmaSessao"});
    return s;
  };
  const auto backend = [](Sessao &s) {
    const QRegularExpression linha("^BACKEND (\\d+)$", QRegularExpression::MultilineOption);
    QDeadlineTimer prazo(60000);
    while (!linha.match(QString::fromUtf8(s.saida)).hasMatch() && !prazo.hasExpired() &&
           s.processo->waitForReadyRead(1000))
      s.saida += s.processo->readAllStandardOutput();
    return linha.match(QString::fromUtf8(s.saida)).captured(1).toInt();
  };
  std::vector<Sessao> sessoes;
  for (int c = 0; c < 8; ++c) sessoes.push_back(inicia(primeiro + c * porSessao, porSessao, c % 2 == 1));
  Sessao naTransacao = inicia(morta, porMorta, true), entreBoletos = inicia(morta + porMorta, porMorta, false);

  // The run's transaction holds slips not committed yet: the clerk's program is frozen there
  // and its session ended. The other one is ended once some of its slips are stored.
  const auto mata = [&](Sessao &s, const std::function<QString(int)> &pronto) {
    s.backend = backend(s);
    ASSERT_NE(s.backend, 0) << s.saida.toStdString();
    QDeadlineTimer prazo(120000);
    for (;;) {
      ASSERT_FALSE(prazo.hasExpired()) << "a sessão terminou antes de ser morta";
      ::kill(pid_t(s.processo->processId()), SIGSTOP);
      if (db.Scalar(pronto(s.backend)) == "t") break;
      ::kill(pid_t(s.processo->processId()), SIGCONT);
      QThread::msleep(5);
    }
    db.Exec(QString("SELECT pg_terminate_backend(%1)").arg(s.backend));
    ::kill(pid_t(s.processo->processId()), SIGCONT);
  };
  mata(naTransacao, [](int pid) {
    return QString("SELECT EXISTS (SELECT 1 FROM pg_locks WHERE pid = %1 AND granted AND relation ="
                   " 'kovra_fin.titulo_receber_boleto'::regclass)")
        .arg(pid);
  });
  mata(entreBoletos, [&](int) {
    return QString("SELECT count(*) >= 3 FROM kovra_fin.titulo_receber_boleto WHERE sequencial_titulo_receber"
                   " BETWEEN %1 AND %2")
        .arg(morta + porMorta)
        .arg(ultimo);
  });
  for (Sessao *s : {&naTransacao, &entreBoletos}) ASSERT_TRUE(s->processo->waitForFinished(120000));
  for (Sessao &s : sessoes) {
    ASSERT_TRUE(s.processo->waitForFinished(240000));
    s.saida += s.processo->readAllStandardOutput() + s.processo->readAllStandardError();
    EXPECT_EQ(s.processo->exitCode(), 0) << s.saida.right(3000).toStdString();
    EXPECT_FALSE(s.saida.contains("DIALOGO")) << s.saida.right(3000).toStdString();
  }

  const QString faixa = QString(" sequencial_titulo_receber BETWEEN %1 AND %2").arg(primeiro).arg(ultimo);
  // every clerk's title has its one slip; no number was given twice
  EXPECT_EQ(db.Scalar(QString("SELECT count(DISTINCT b.sequencial_titulo_receber) || '/' || count(*) FROM"
                              " kovra_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber BETWEEN %1 AND %2")
                          .arg(primeiro)
                          .arg(morta - 1)),
            QString("%1/%1").arg(8 * porSessao));
  EXPECT_EQ(db.Scalar("SELECT count(numero_titulo_banco) - count(DISTINCT numero_titulo_banco) FROM"
                      " kovra_fin.titulo_receber WHERE" + faixa),
            "0");
  // the killed run's transaction left nothing: no number, no slip, no typed line
  EXPECT_EQ(db.Scalar(QString("SELECT count(numero_titulo_banco) + count(linha_digitavel_boleto) + (SELECT count(*) FROM"
                              " kovra_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN %1 AND %2) FROM"
                              " kovra_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN %1 AND %2")
                          .arg(morta)
                          .arg(morta + porMorta - 1)),
            "0");
  // the other one kept the slips it stored, each with its typed line, and no other
  const int guardados = db.Scalar(QString("SELECT count(*) FROM kovra_fin.titulo_receber_boleto WHERE"
                                          " sequencial_titulo_receber BETWEEN %1 AND %2")
                                      .arg(morta + porMorta)
                                      .arg(ultimo))
                            .toInt();
  EXPECT_GE(guardados, 3);
  EXPECT_LT(guardados, porMorta);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_fin.titulo_receber t WHERE" + faixa +
                      " AND (t.linha_digitavel_boleto IS NULL) = EXISTS (SELECT 1 FROM kovra_fin.titulo_receber_boleto b"
                      " WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber)"),
            "0");
}

}  // namespace
