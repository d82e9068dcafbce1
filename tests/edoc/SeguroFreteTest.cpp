// The document manager's CT-e after authorisation: the insurer's endorsement at the AT&M
// stand-in (every answer, the pending cancellations, the trip orders' and the manifests'
// insurance), and the freight letters of trip 32400 with their issues, second copies and drafts,
// texts by CIOT, the carrier's header rule and the incoming notes.
#include "GoldenFile.h"
#include "FakeATM.h"
#include "FakeManagerEdoc.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "ReportComponents.h"
#include "StdCtrls.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

class SeguroFrete : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 1").arg(fake.Port()));
    db.Exec(QString("UPDATE kovra_mat.integracao_api SET url = '%1' WHERE nome = 'AverbacaoATM'").arg(atm.URL()));
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    tela->FArquivoCartaFrete = pdf;
    QFile::remove(pdf);
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  static QString Pasta() {
    const QString pasta = QDir::temp().filePath("edoc-seguro-frete");
    QDir().mkpath(pasta);
    return pasta;
  }
  static void Png(const QString &arquivo, const QString &nome) {
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", arquivo,
                                             QDir(Pasta()).filePath(nome)}),
              0);
  }
  // The page texts against their golden file; the day's date and the keys (dated) masked.
  static void ConfereGolden(const QStringList &paginas, const QString &nome) {
    QString texto = paginas.join("\n====\n") + "\n";
    texto.replace(CurrentDate().toString("dd/MM/yyyy"), "<hoje>");
    texto.replace(QRegularExpression("\\b\\d{44}\\b"), "<chave>");
    ExpectGoldenFile(QStringLiteral(KOVRA_SEGURO_FRETE_GOLDEN_DIR "/") + nome, texto);
  }
  QString Log() const { return tela->RichProgresso->Lines()->Text(); }
  // Trip 32400 on screen; `dentro` runs while it shows.
  void NaViagem(const std::function<void()> &dentro) {
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 32400);
    dialogs.OnModal("F_eDoc", [&](TForm &f) {
      dentro();
      log = Log();
      f.SetModalResult(mrCancel);
    });
    tela->gerenciarViagem();
  }
  // Ticks exactly these CT-e of the trip.
  void Marca(std::initializer_list<int> ctes) {
    TQuery *q = tela->Q_Viagem;
    for (q->First(); !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(QList<int>(ctes).contains(q->FieldByName("id_cte")->AsInteger()) ? 1 : 0);
      q->Post();
    }
  }
  QStringList Paginas() const {
    QStringList t;
    for (int i = 0; i < tela->ppCartaFrete->PageCount(); ++i) t << tela->ppCartaFrete->PageTexts(i).join("\n");
    return t;
  }
  int Emissoes(int carta) const {
    return Committed(QString("SELECT count(*) FROM kovra_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete = %1").arg(carta))
        .toInt();
  }
  int NotasEntrada(int carta) const {
    return Committed(QString("SELECT count(*) FROM kovra_mat.nota_entrada WHERE sequencial_carta_frete = %1").arg(carta)).toInt();
  }
  // CT-e 32400 insured by the issuer at the web-service insurer, carried by manifest 32490.
  void Segura(const QString &situacao = "A") {
    db.Exec("INSERT INTO kovra_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, numero_apolice,"
            " valor_carga) VALUES (32400, 32400, 4, 25001, 'AP-32400', 98500)");
    db.Exec("INSERT INTO kovra_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido,"
            " id_seguradora) VALUES (32400, 32400, 25001), (32401, 32400, 99)");
    db.Exec("UPDATE kovra_fis.cte SET arquivo_cte = '<cteProc><CTe><infCte Id=\"CTe' || chave_acesso || '\"/></CTe></cteProc>',"
            " xml_cancelamento = '<procEventoCTe><chCTe>' || chave_acesso || '</chCTe></procEventoCTe>', situacao = '" +
            situacao + "' WHERE id_cte = 32400");
    db.Exec("INSERT INTO kovra_fis.mdfe (id_mdfe, codigo_empresa, serie, numero_mdfe, situacao) VALUES (32490, 1, 1, 32490,"
            " 'A')");
    db.Exec("INSERT INTO kovra_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (32490, 32490, 32400)");
    db.Exec("INSERT INTO kovra_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro) VALUES (32490, 32490, 1),"
            " (32491, 32490, 4)");
  }
  QString Seguro(const QString &coluna) const {
    return Committed("SELECT " + coluna + " FROM kovra_fis.cte_seguro WHERE id_cte_seguro = 32400");
  }
  QString AverbacoesMDFe() const {
    return Committed("SELECT coalesce(string_agg(id_mdfe_seguro || ':' || numero_averbacao, ',' ORDER BY"
                     " id_mdfe_seguro_averbacao), '') FROM kovra_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro IN (32490, 32491)");
  }
  // The endorsement of the ticked CT-e by the trip tab's button.
  void Averba(std::initializer_list<int> ctes) {
    Marca(ctes);
    tela->btnAverbarSeguroManual->Click();
  }

  FakeManagerEdoc fake;
  FakeATM atm;
  TF_eDoc *tela = nullptr;
  // One file per test: the tests run side by side.
  const QString pdf =
      QDir(Pasta()).filePath(QString(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".pdf");
  QString log;  // the progress log as the last screen left it
};

}  // namespace

// ---- Freight letters ------------------------------------------------------------------------------

// First print of the trip's letters: the CT-e in typing is skipped with its warning, the two
// authorised ones print one page each with an issue recorded; the texts follow the CIOT; the
// balance does not deduct the other discounts; each letter gets its incoming note.
TEST_F(SeguroFrete, FirstPrintRecordsOneIssueAndTextsFollowTheCiot) {
  QStringList paginas;
  NaViagem([&] {
    EXPECT_EQ(tela->btnAverbarSeguroManual->Caption(), "Averbar Seguro");
    EXPECT_TRUE(tela->btnAverbarSeguroManual->Visible());
    Marca({32400, 32401, 32402});
    tela->SetBounds(0, 0, 1200, 700);
    EXPECT_TRUE(tela->Grab().save(QDir(Pasta()).filePath("aba-viagem.png")));
    dialogs.Answer(mrOk, "O CT-e 32402 Não esta com situação Autorizada! Por favor Verifique.");
    tela->imprimeCartaFrete(false);
    paginas = Paginas();
    EXPECT_TRUE(tela->btnEnvia->Enabled());
    ASSERT_TRUE(tela->Q_CartaFrete->Locate("ID_CTE", 32400));
    EXPECT_DOUBLE_EQ(tela->Q_CartaFrete->FieldByName("SALDO_RECEBER")->AsFloat(), 2000 - 88 - 9.90 - 800 - 120 - 15 - 35);
    tela->geraNotaEntradaCartaFrete();
  });
  ASSERT_TRUE(QFile::exists(pdf));
  Png(pdf, "carta-frete");
  ASSERT_EQ(paginas.size(), 2);
  ConfereGolden(paginas, "carta-frete.txt");
  const QString com = paginas[0], sem = paginas[1];
  for (const char *t : {"CONTRATO DE TRANSPORTES", "RODOVIÁRIO DE BENS", "0000000132400", "ADIANTAMENTO DE FRETE",
                        "MOTORISTA", "MARCOS ANTONIO PEREIRA", "4.512.778 SSP/GO", "TRANSPORTES RIO VERDE LTDA", "VOLVO",
                        "RANDON", "DOLLY DE ACOPLAMENTO PARA BI", "CFR5C24", "RONDONOPOLIS", "24650 PESO BRUTO",
                        "000032400,32411", "932,10", "ANA PAULA FERREIRA", "Saldo a Receber", "Frete Combinando R$"})
    EXPECT_TRUE(com.contains(t)) << t << "\n" << com.toStdString();
  EXPECT_EQ(com.count("REGISTRO NO CIOT: 987654321098"), 3);
  EXPECT_EQ(com.count("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"), 3);
  EXPECT_FALSE(com.contains("BITREM"));
  EXPECT_FALSE(com.contains("Sem Valor"));
  for (const char *t : {"CARTA FRETE", "VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS", "EM ATÉ 10 DIAS DA EMISSÃO",
                        "NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,", "NÃO VALE PARA RECEBIMENTO DE FRETE",
                        "0000000132401"})
    EXPECT_TRUE(sem.contains(t)) << t << "\n" << sem.toStdString();
  EXPECT_FALSE(sem.contains("CIOT") || sem.contains("CONTRATO DE TRANSPORTES") || sem.contains("RODOVIÁRIO DE BENS"));
  EXPECT_EQ(Emissoes(32400), 1);
  EXPECT_EQ(Emissoes(32401), 1);
  EXPECT_EQ(Emissoes(32402), 0);
  EXPECT_EQ(Committed("SELECT usuario FROM kovra_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete = 32400"),
            "FATURISTA");
  EXPECT_EQ(NotasEntrada(32400), 1);
  EXPECT_EQ(NotasEntrada(32401), 1);
  EXPECT_EQ(NotasEntrada(32402), 0);
}

// Second copies: a listed user is asked (only the printed letter's number) and gets drafts or,
// with "Modo Rascunho." cleared, a valid copy with one more issue; No prints nothing; anyone
// else gets drafts without a question. The new letter of the same selection prints first.
TEST_F(SeguroFrete, ReprintsByListedAndUnlistedUsers) {
  db.Exec("INSERT INTO kovra_fis.cte_carta_frete_emissao VALUES (32400, 32400, 'KOVRA', oracle.sysdate())");
  struct {
    bool listado;
    int resposta;  // 0: not asked
    bool rascunho;
    bool imprime, semValor;
    int emissoes;
  } casos[] = {
      {true, mrYes, true, true, true, 1},
      {true, mrYes, false, true, false, 2},
      {true, mrNo, true, false, false, 1},
      {false, 0, true, true, true, 1},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("listado %1 resposta %2 rascunho %3").arg(c.listado).arg(c.resposta).arg(c.rascunho).toStdString());
    db.Exec("DELETE FROM kovra_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete <> 32400 OR id_cte_carta_frete_emissao"
            " <> 32400");
    db.Exec(c.listado ? "INSERT INTO kovra_fis.parametros_usuario_2via VALUES ('FATURISTA') ON CONFLICT DO NOTHING"
                      : "DELETE FROM kovra_fis.parametros_usuario_2via");
    QString pergunta;
    QStringList paginas;
    bool primeiraAntes = false;
    NaViagem([&] {
      Marca({32400, 32401});
      if (c.resposta)
        dialogs.OnModal("ReimpressaoCartaFrete", [&](TForm &f) {
          primeiraAntes = Emissoes(32401) == 1 && QFile::exists(pdf);
          QFile::remove(pdf);
          pergunta = dynamic_cast<TLabel *>(f.FindComponent("Message"))->Caption();
          EXPECT_EQ(f.Caption(), "Reimpressão de Carta frete");
          auto *caixa = dynamic_cast<TCheckBox *>(f.FindComponent("CheckBoxRascunho"));
          EXPECT_TRUE(caixa->Checked());
          if (c.resposta == mrYes && c.rascunho) EXPECT_TRUE(f.Grab().save(QDir(Pasta()).filePath("reimpressao.png")));
          caixa->SetChecked(c.rascunho);
          f.SetModalResult(c.resposta);
        });
      tela->imprimeCartaFrete(false);
      paginas = Paginas();
    });
    if (c.resposta) {
      EXPECT_EQ(pergunta, "Carta Frete  Nº [132400] já impressa.\rDeseja reimprimir?");
      EXPECT_TRUE(primeiraAntes) << "the new letter prints before the question";
    }
    EXPECT_EQ(Emissoes(32401), 1);
    EXPECT_EQ(Emissoes(32400), c.emissoes);
    if (!c.imprime) {
      EXPECT_FALSE(QFile::exists(pdf));
      continue;
    }
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains("0000000132400"));
    if (!c.listado) {
      Png(pdf, "carta-frete-rascunho");
      ConfereGolden(paginas, "carta-frete-rascunho.txt");
    }
    EXPECT_EQ(paginas[0].count("Sem Valor"), c.semValor ? 3 : 0) << paginas[0].toStdString();
  }
}

// A carrier marked to print without the issuer's header: without CIOT the letter loses the logos,
// the issuer's data and the titles in every part; with one the header stays and only the letter's
// title goes. A letter printed after them has its header back.
TEST_F(SeguroFrete, CarrierWithoutHeader) {
  db.Exec("UPDATE kovra_fis.cte SET id_emitente = 7 WHERE id_cte IN (32400, 32401)");
  db.Exec("UPDATE kovra_ven.parametros SET sequencial_transportadora = 7, retirar_cabecalho_carta_frete = 1"
          " WHERE codigo_empresa = 3");
  const auto imprime = [&](int cte) {
    QStringList paginas;
    bool logo = true;
    NaViagem([&] {
      Marca({cte});
      tela->imprimeCartaFrete(false);
      paginas = Paginas();
      logo = tela->ppLogoEmpresa->Visible() && tela->ppLogoEmpresa2->Visible();
    });
    db.Exec("DELETE FROM kovra_fis.cte_carta_frete_emissao");
    return std::pair{paginas.value(0), logo};
  };
  const auto [sem, logoSem] = imprime(32401);
  EXPECT_FALSE(logoSem);
  for (const char *t : {"FRIGORIFICO VALE DO RIO VERDE", "11.222.333/0001-81", "Inscr. Estadual", "RODOVIA BR 060", "CEP",
                        "ADIANTAMENTO DE FRETE", "CARTA FRETE"})
    EXPECT_FALSE(sem.contains(t)) << t << "\n" << sem.toStdString();
  EXPECT_TRUE(sem.contains("EM ATÉ 10 DIAS DA EMISSÃO"));
  const auto [com, logoCom] = imprime(32400);
  EXPECT_TRUE(logoCom);
  for (const char *t : {"FRIGORIFICO VALE DO RIO VERDE", "11.222.333/0001-81", "ADIANTAMENTO DE FRETE", "MOTORISTA",
                        "RODOVIÁRIO DE BENS"})
    EXPECT_TRUE(com.contains(t)) << t << "\n" << com.toStdString();
  EXPECT_FALSE(com.contains("CONTRATO DE TRANSPORTES"));
  db.Exec("UPDATE kovra_ven.parametros SET retirar_cabecalho_carta_frete = 0");
  EXPECT_TRUE(imprime(32401).first.contains("CARTA FRETE"));
}

// Own fleet, nothing ticked, and the incoming notes of reprints: a letter subcontracted to one of
// the group's companies is not listed; an empty selection warns; a reprinted letter gets its
// incoming note only when it has none.
TEST_F(SeguroFrete, OwnFleetEmptySelectionAndIncomingNotesOfReprints) {
  db.Exec("INSERT INTO kovra_ven.entidade (id_entidade, razao_social, cpf_cnpj, uf) VALUES"
          " (32490, 'FRIGORIFICO VALE DO RIO VERDE LTDA - FROTA', '11.222.333/0002-62', 'MT')");
  db.Exec("UPDATE kovra_fis.cte_carta_frete SET id_entidade_subcontratado = 32490 WHERE id_cte_carta_frete = 32401");
  db.Exec("INSERT INTO kovra_fis.cte_carta_frete_emissao VALUES (32400, 32400, 'KOVRA', oracle.sysdate())");
  db.Exec("INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie,"
          " sequencial_carta_frete) VALUES (32400, 1, 32400, '1', 32400)");
  NaViagem([&] {
    Marca({});
    dialogs.Answer(mrOk, "Nenhum Documento Selecionado para ser Impresso!");
    EXPECT_THROW(tela->imprimeCartaFrete(true), EAbort);
    EXPECT_TRUE(tela->btnEnvia->Enabled());
    tela->geraNotaEntradaCartaFrete();  // no letter query yet: nothing
    Marca({32400, 32401});
    dialogs.OnModal("ReimpressaoCartaFrete", [](TForm &f) { f.SetModalResult(mrYes); });
    tela->imprimeCartaFrete(false);
    EXPECT_TRUE(tela->Q_CartaFrete->IsEmpty());
    EXPECT_EQ(tela->Q_CartaFreteImpressa->RecordCount(), 1);
    tela->geraNotaEntradaCartaFrete();
  });
  EXPECT_EQ(Emissoes(32401), 0);
  EXPECT_EQ(NotasEntrada(32400), 1);
  EXPECT_EQ(NotasEntrada(32401), 0);
  db.Exec("DELETE FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = 32400");
  NaViagem([&] {
    Marca({32400});
    dialogs.OnModal("ReimpressaoCartaFrete", [](TForm &f) { f.SetModalResult(mrYes); });
    tela->imprimeCartaFrete(false);
    tela->geraNotaEntradaCartaFrete();
  });
  EXPECT_EQ(NotasEntrada(32400), 1);
}

// ---- Endorsement --------------------------------------------------------------------------------

// Every answer of the insurer on CT-e 32400: the test account (recorded as endorsed), endorsed
// (rows A, the trip order's row of the same insurer, one manifest row), the same again ("001":
// the earlier protocol, no second manifest row), a refusal (P, red), the cancellation (C, the
// manifest's row gone).
TEST_F(SeguroFrete, EveryEndorsementAnswer) {
  Segura();
  atm.Responder(FakeATM::Teste);
  NaViagem([&] {
    Averba({32400});
    EXPECT_TRUE(Log().startsWith("Iniciando processo de Averbação Seguro CTe...")) << Log().toStdString();
  });
  const QString teste = Seguro("numero_averbacao");
  EXPECT_TRUE(log.contains("Averbação Seguro. CTe 32400 Averbado com Sucesso! Protocolo Averbação: " + teste))
      << log.toStdString();
  EXPECT_EQ(Seguro("situacao_averbacao"), "A");
  EXPECT_TRUE(atm.Averbacoes().empty());
  db.Exec("UPDATE kovra_fis.cte_seguro SET situacao_averbacao = NULL, numero_averbacao = NULL");
  db.Exec("DELETE FROM kovra_fis.mdfe_seguro_averbacao");

  atm.Responder(FakeATM::Normal);
  NaViagem([&] { Averba({32400}); });
  ASSERT_EQ(atm.Averbacoes().size(), 1u) << log.toStdString();
  const QString protocolo = atm.Averbacoes()[0].Protocolo;
  EXPECT_NE(protocolo, teste);
  EXPECT_TRUE(log.contains("Averbação Seguro. CTe 32400 Averbado com Sucesso! Protocolo Averbação: " + protocolo))
      << log.toStdString();
  EXPECT_EQ(Seguro("situacao_averbacao || origem_averbacao || numero_averbacao || usuario_averbacao"),
            "AA" + protocolo + "FATURISTA");
  EXPECT_EQ(Seguro("to_char(data_averbacao, 'DD/MM/YYYY')"), CurrentDate().toString("dd/MM/yyyy"));
  EXPECT_TRUE(Seguro("xml_retorno_averbacao").contains("<AVERBADO>"));
  EXPECT_EQ(Committed("SELECT string_agg(coalesce(numero_averbacao, '-'), ',' ORDER BY id_cte_viagem_pedido_seguro)"
                      " FROM kovra_fis.cte_viagem_pedido_seguro WHERE id_cte_viagem_pedido = 32400"),
            protocolo + ",-");
  EXPECT_EQ(AverbacoesMDFe(), "32490:" + protocolo);

  NaViagem([&] { Averba({32400}); });
  EXPECT_EQ(Seguro("situacao_averbacao || numero_averbacao"), "A" + protocolo);
  EXPECT_EQ(AverbacoesMDFe(), "32490:" + protocolo);

  atm.Responder(FakeATM::Erro, "702", "Apolice vencida");
  NaViagem([&] { Averba({32400}); });
  EXPECT_EQ(Seguro("situacao_averbacao || numero_averbacao"), "P" + protocolo);
  EXPECT_TRUE(log.contains("Averbação Seguro. CTe 32400. Erro: 702 | Apolice vencida")) << log.toStdString();

  atm.Responder(FakeATM::Normal);
  db.Exec("UPDATE kovra_fis.cte SET situacao = 'C' WHERE id_cte = 32400");
  db.Exec("UPDATE kovra_fis.cte_seguro SET situacao_averbacao = 'A'");
  NaViagem([&] { Averba({32400}); });
  EXPECT_TRUE(log.contains("Averbação Seguro. CTe 32400 Cancelamento Averbação com Sucesso! Protocolo Averbação: " +
                           protocolo))
      << log.toStdString();
  EXPECT_EQ(Seguro("situacao_averbacao || numero_averbacao || usuario_cancelamento"), "C" + protocolo + "FATURISTA");
  EXPECT_TRUE(Seguro("xml_retorno_cancelamento").contains("<AVERBADO>"));
  EXPECT_EQ(AverbacoesMDFe(), "");
}

// A refused endorsement cancellation stays P and is retried by the next endorsement run, of any
// selection, while the insurer allows pending resends and the CT-e is recent enough.
TEST_F(SeguroFrete, RefusedCancellationIsRetriedWithinTheWindow) {
  Segura("C");
  db.Exec("UPDATE kovra_fis.cte_seguro SET situacao_averbacao = 'A', xml_retorno_averbacao = '<Retorno/>'");
  atm.Responder(FakeATM::Erro, "950", "Servico indisponivel");
  NaViagem([&] { Averba({32400}); });
  EXPECT_EQ(Seguro("situacao_averbacao"), "P");
  // Out of the window: not retried.
  db.Exec("UPDATE kovra_fis.cte SET data_emissao = oracle.sysdate() - 31 WHERE id_cte = 32400");
  atm.Responder(FakeATM::Normal);
  NaViagem([&] { Averba({32401}); });
  EXPECT_EQ(Seguro("situacao_averbacao"), "P");
  EXPECT_TRUE(atm.Averbacoes().empty());
  db.Exec("UPDATE kovra_fis.cte SET data_emissao = oracle.sysdate() - 30 WHERE id_cte = 32400");
  QList<int> marcados;
  NaViagem([&] {
    Averba({32401});
    for (TQuery *q = tela->Q_Viagem; !q->Eof(); q->Next())
      if (q->FieldByName("SEL")->AsInteger() == 1) marcados << q->FieldByName("id_cte")->AsInteger();
  });
  EXPECT_EQ(Seguro("situacao_averbacao"), "C") << log.toStdString();
  ASSERT_EQ(atm.Averbacoes().size(), 1u);
  EXPECT_TRUE(atm.Averbacoes()[0].Cancelamento);
  EXPECT_TRUE(marcados.contains(32401) && !marcados.contains(32400)) << "the button's own selection is ticked again";
}

// Nothing to endorse: an insurer without the web service, a CT-e without an issuer's insurance
// row; a failing service is logged in red and ends the run; without process control the button
// only warns.
TEST_F(SeguroFrete, NoServiceNoInsurerFailureAndNoControl) {
  Segura();
  db.Exec("UPDATE kovra_fis.seguradora SET utiliza_web_service = 0 WHERE id_seguradora = 25001");
  NaViagem([&] { Averba({32400, 32401}); });
  EXPECT_EQ(log.trimmed(), "Iniciando processo de Averbação Seguro CTe...");
  EXPECT_EQ(Seguro("coalesce(situacao_averbacao, '-')"), "-");
  EXPECT_TRUE(atm.Requests().empty());

  db.Exec("UPDATE kovra_fis.seguradora SET utiliza_web_service = 1 WHERE id_seguradora = 25001");
  atm.Responder(FakeATM::Falha);
  NaViagem([&] {
    Averba({32400});
    EXPECT_EQ(tela->Q_Viagem->RecordCount(), 3);
  });
  EXPECT_TRUE(log.contains("Serviço indisponível")) << log.toStdString();
  EXPECT_EQ(Seguro("coalesce(situacao_averbacao, '-')"), "-");

  atm.Responder(FakeATM::Normal);
  const size_t pedidos = atm.Requests().size();
  NaViagem([&] {
    tela->FSemControle = true;
    Marca({32400});
    dialogs.Answer(mrOk, "Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.");
    tela->btnAverbarSeguro->Click();
  });
  EXPECT_EQ(atm.Requests().size(), pedidos);
}

// The CT-e send ends with the endorsement of what it sent.
TEST_F(SeguroFrete, SendEndsWithTheEndorsement) {
  db.Exec("UPDATE kovra_nfe.parametros SET versao_cte_modal = '4.00', envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 1");
  db.Exec("INSERT INTO kovra_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, numero_apolice,"
          " valor_carga) VALUES (32402, 32402, 4, 25001, 'AP-32402', 21000)");
  for (TTabSheet *t : {tela->TabSheetNFe, tela->TabSheetViagem, tela->TabSheetNFSe, tela->TabSheetMDFe, tela->TabSheetDFe,
                       tela->TabSheetOrdemCompra, tela->TabSheetRomaneio})
    t->SetTabVisible(false);
  tela->TabSheetCTe->SetTabVisible(true);
  tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(1);
  tela->Q_Parametros->Open();
  tela->Manager.Configura({"http://127.0.0.1", QString::number(fake.Port()), tela->Q_Parametros->FieldByName("cnpj")->AsString(),
                           tela->Q_Parametros->FieldByName("edoc_grupo")->AsString(),
                           tela->Q_Parametros->FieldByName("edoc_usuario")->AsString(),
                           tela->Q_Parametros->FieldByName("edoc_senha")->AsString(),
                           tela->Q_Parametros->FieldByName("edoc_delimitador")->AsString()});
  tela->carregarModosCTe();
  LimpaClausulaIn(1);
  InsereClausulaIn(1, 32402);
  TQuery selecao;
  selecao.SetDatabaseName("Data_Base");
  selecao.SQL()->SetText("select v.*, v.remetente_id_entidade id_entidade_rem from kovra_fis.v_cte v where v.id_cte = 32402");
  selecao.Open();
  tela->gerenciaEnvioCTe(&selecao);
  ASSERT_EQ(Committed("SELECT situacao FROM kovra_fis.cte WHERE id_cte = 32402"), "A") << Log().toStdString();
  // Without its fiscal engine the stand-in's authorised XML carries the TX2, not the key: the
  // insurer refuses it, and the refusal is what the send records.
  EXPECT_EQ(atm.Requests().size(), 1u);
  EXPECT_TRUE(Log().contains("Averbação Seguro. CTe 32402. Erro: 902 | XML do CT-e invalido")) << Log().toStdString();
  EXPECT_EQ(Committed("SELECT situacao_averbacao FROM kovra_fis.cte_seguro WHERE id_cte = 32402"), "P");
}
