// The slip form over the demo's load list 2201 (notes 22001 and 22002, titles
// 22001 and 22002 at Bradesco, 22003 at Itaú): slips numbered, composed,
// stored with their typed lines and printed merged through the shell.
#include "BoletoLido.h"
#include "Golden.h"
#include "TelaFixture.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_MensagemNossoNumero.h"
#include "gbBoleto.h"

#include <Report.h>

#include <Shell.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A text whose dates count from the day the demo was loaded, with its dates and the slips'
// file-name stamps in place-holders.
QByteArray SemDatas(QString texto) {
  texto.replace(QRegularExpression("\\b\\d{2}/\\d{2}/\\d{4}\\b"), "DD/MM/AAAA");
  texto.replace(QRegularExpression("\\d{14,}\\.pdf"), "CARIMBO.pdf");
  return texto.toUtf8();
}


class BoletosTitulosTest : public TelaFixture {
protected:
  QTemporaryDir temp;
  QStringList abertos, impressos;
  TShellHandler anterior;
  TF_eDocImpressaoBoleto *f = nullptr;

  void SetUp() override {
    TelaFixture::SetUp();
    qputenv("KOVRA_TEMP_DIR", temp.path().toUtf8());
    anterior = SetShellHandler([this](TShellVerb verbo, const QString &arquivo) {
      (verbo == svOpen ? abertos : impressos) << arquivo;
    });
    f = new TF_eDocImpressaoBoleto(Application);
    F_eDocImpressaoBoleto = f;
    f->Empresa = 1;
  }
  void TearDown() override {
    delete f;
    SetShellHandler(anterior);
    qunsetenv("KOVRA_TEMP_DIR");
    TelaFixture::TearDown();
  }
  // The range warnings of Bradesco's account, near its end in the demo.
  void Avisos(int quantos) {
    for (int i = 0; i < quantos; ++i)
      dialogs.OnModal("F_MensagemNossoNumero",
                      [](TForm &form) { static_cast<TF_MensagemNossoNumero &>(form).B_Sair->Click(); });
  }
  static void Chaves(int chave, const QList<double> &valores) {
    LimpaClausulaIn(chave);
    for (double v : valores) InsereClausulaIn(chave, v);
  }
  static int Boletos(int titulo) {
    return Visto(QString("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = %1")
                     .arg(titulo))
        .toInt();
  }
  static QString Linha(int titulo) {
    return Visto(QString("select coalesce(linha_digitavel_boleto, '') from kovra_fin.titulo_receber where "
                         "sequencial_titulo_receber = %1")
                     .arg(titulo));
  }
  // The run of the invoicing screen after the load list is invoiced.
  bool RunDoFaturamento() {
    Chaves(9, {22001, 22002});
    f->Faturamento = 1;
    Avisos(1);  // once for Bradesco's account, whatever the number of its titles
    return f->GerenciarGeracaoBoleto(opVisualizar, false, true);
  }
};

TEST_F(BoletosTitulosTest, InvoicingRunStoresEverySlipWithItsTypedLineAndPrintsNothing) {
  ASSERT_TRUE(RunDoFaturamento());
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  for (int titulo : {22001, 22002, 22003}) {
    EXPECT_EQ(Boletos(titulo), 1) << titulo;
    EXPECT_EQ(CodigoDaLinha(Linha(titulo)).size(), 44) << Linha(titulo).toStdString();
  }
  EXPECT_EQ(Visto("select numero_titulo_banco from kovra_fin.titulo_receber where sequencial_titulo_receber = 22001"),
            "1996");
  EXPECT_TRUE(abertos.isEmpty() && impressos.isEmpty());
  // the stored PDF is the slip of the stored line: its bar code reads back as the line's
  const QString arquivo = f->carregarBoleto(22003);
  ASSERT_FALSE(arquivo.isEmpty());
  QDir().mkpath(QString(KOVRA_BUILD_BIN_DIR) + "/../screens");
  Executa("pdftoppm", {"-r", "60", "-png", "-singlefile", arquivo,
                       QString(KOVRA_BUILD_BIN_DIR) + "/../screens/boleto_formulario_341"});
  EXPECT_EQ(CodigoLido(arquivo), CodigoDaLinha(Linha(22003)));
  EXPECT_EQ(Visto("select origem || ' ' || valor_boleto || ' ' || nome_arquivo from "
                  "kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 22003")
                .left(24),
            "A 300.00 Tit2200122002-1");
}

TEST_F(BoletosTitulosTest, ViewReusesStoredSlipsAndPrintsOrOpensThemMerged) {
  ASSERT_TRUE(RunDoFaturamento());
  f->Faturamento = 0;
  ASSERT_TRUE(f->GerenciarGeracaoBoleto(opVisualizar, true, false));
  for (int titulo : {22001, 22002, 22003}) EXPECT_EQ(Boletos(titulo), 1) << titulo;
  ASSERT_EQ(impressos.size(), 1);
  EXPECT_TRUE(impressos[0].endsWith("Merge.pdf"));
  EXPECT_EQ(Executa("pdfinfo", {impressos[0]}).contains(QRegularExpression("Pages:\\s+3")), true);
  // the three slips, each a page, in the run's order (bank numbers and typed lines drawn today)
  QString paginas = Executa("pdftotext", {"-layout", impressos[0], "-"});
  paginas.replace(QRegularExpression("\\b\\d{5}\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{14}\\b"), "LINHA");
  ExpectGolden(SemDatas(paginas), "boletos_mesclados.txt");
  EXPECT_TRUE(abertos.isEmpty());
  // a clerk who views e-document slips gets them opened
  db.Exec("update kovra_rh.funcionario set modo_emissao_documento_edoc = 'V' where trim(username) = 'FATURISTA'");
  ASSERT_TRUE(f->GerenciarGeracaoBoleto(opVisualizar, true, false));
  EXPECT_EQ(abertos.size(), 1);
  EXPECT_EQ(impressos.size(), 1);
}

TEST_F(BoletosTitulosTest, SendingOnlyMissingSlipsSkipsTheMergeWhenTheLastTitleHadOne) {
  Chaves(10, {22002});
  Avisos(1);
  ASSERT_TRUE(f->GerarBoleto("M", "I", 0, QDateTime(CurrentDate(), QTime()), QString(), true, false, false));
  ASSERT_EQ(impressos.size(), 1);
  impressos.clear();
  Chaves(9, {22001});
  f->SetEnviaBoletoApenasSeNaoExistir(1);
  // the same form already warned that the account's range nears its end: once is enough
  f->GerenciarGeracaoBoleto(opEnviar, true, false);
  EXPECT_EQ(Boletos(22001), 1);
  EXPECT_EQ(Boletos(22002), 1);
  EXPECT_TRUE(impressos.isEmpty() && abertos.isEmpty());
}

TEST_F(BoletosTitulosTest, RefusalsNameWhatIsMissingAndKeepEarlierSlips) {
  struct TCaso {
    const char *ajuste;
    QList<double> titulos;
    const char *mensagem;
    int gravados;  // slips stored so far
  };
  const TCaso casos[] = {
      {"select 1", {}, "Não há boletos a serem impressos!", 0},
      {"update kovra_fin.titulo_receber set situacao_aprovacao = 'P' where sequencial_titulo_receber = 22002",
       {22001, 22002},
       "Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!",
       1},
      // a title made while its bank had no default account, its species none either
      {"update kovra_fin.banco set sequencial_conta_corrente = null where codigo_banco = 341;"
       "update kovra_fin.titulo_receber set sequencial_conta_corrente = null where sequencial_titulo_receber = 22003",
       {22003},
       "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!",
       1},
  };
  for (const TCaso &c : casos) {
    db.Exec(c.ajuste);
    Chaves(10, c.titulos);
    if (c.titulos.size() > 1) Avisos(1);
    dialogs.Answer(mrOk, QString::fromUtf8(c.mensagem));
    EXPECT_THROW(f->GerarBoleto("M", "I", 0, QDateTime(CurrentDate(), QTime()), "", true, false, false), EAbort)
        << c.mensagem;
    EXPECT_EQ(Boletos(22001) + Boletos(22002) + Boletos(22003), c.gravados) << c.mensagem;
  }
  // while the titles list runs its batch the same refusal is raised for the title
  f->ImpressaoBoletoPelaTelaTituloReceber = true;
  Chaves(10, {});
  try {
    f->GerarBoleto("M", "I", 0, QDateTime(CurrentDate(), QTime()), "", true, false, false);
    ADD_FAILURE() << "no refusal";
  } catch (const EAbort &) {
    ADD_FAILURE() << "silent abort in the batch";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QString::fromUtf8("Não há boletos a serem impressos!"));
  }
}

TEST_F(BoletosTitulosTest, ObservationTagsAndStoredInstructionLines) {
  db.Exec("update kovra_fin.titulo_receber set valor = 1000, multa = 2, mora_diaria = 0.33 "
          "where sequencial_titulo_receber = 22003");
  struct TCaso {
    const char *observacao;
    QStringList linhas;
  };
  const TCaso casos[] = {
      {"Multa de R$ <valor multa> (<percentual multa>%) apos o vencimento. Juros de R$ <valor mora diaria> ao dia.",
       {"Multa de R$ 20,00 (2,00%) apos o vencimento.", "Juros de R$ 0,33 ao dia.", "", "", "", "", "", ""}},
      {"NAO RECEBER APOS 30 DIAS", {"", "", "", "", "", "", "", ""}},
  };
  for (const TCaso &c : casos) {
    db.Exec(QString("update kovra_fin.banco set observacao_boleto = '%1' where codigo_banco = 341").arg(c.observacao));
    Chaves(10, {22003});
    ASSERT_TRUE(f->GerarBoleto("M", "I", 0, QDateTime(CurrentDate(), QTime()), "", true, false, false));
    QStringList linhas;
    for (int i = 1; i <= 8; ++i)
      linhas << Visto(QString("select coalesce(linha_instrucao_%1, '') from kovra_fin.titulo_receber_boleto where "
                              "sequencial_titulo_receber = 22003 order by id_titulo_receber_boleto desc limit 1")
                          .arg(i));
    EXPECT_EQ(linhas, c.linhas) << c.observacao;
  }
}

// The slip's "Nº do Documento" is the title number with the characters a file name cannot
// hold turned into dashes, as in the slip's file name.
TEST_F(BoletosTitulosTest, TheDocumentNumberPrintsWithDashesForWhatAFileNameCannotHold) {
  struct TCaso {
    const char *numero, *impresso;
  };
  const TCaso casos[] = {{"22003/1", "22003-1"}, {"22003*2", "22003-2"}, {"22003-3", "22003-3"}};
  for (const TCaso &c : casos) {
    db.Exec(QString("update kovra_fin.titulo_receber set numero_titulo = '%1' where sequencial_titulo_receber = 22003")
                .arg(c.numero));
    impressos.clear();
    Chaves(10, {22003});
    ASSERT_TRUE(f->GerarBoleto("M", "I", 0, QDateTime(CurrentDate(), QTime()), "", true, false, false)) << c.numero;
    ASSERT_EQ(impressos.size(), 1) << c.numero;
    const QString pagina = Executa("pdftotext", {"-layout", impressos[0], "-"});
    EXPECT_TRUE(pagina.contains(c.impresso)) << c.numero << "\n" << pagina.toStdString();
    if (QString(c.numero) != c.impresso) EXPECT_FALSE(pagina.contains(c.numero)) << c.numero;
  }
}

TEST_F(BoletosTitulosTest, BankNumberIsDrawnInTheCallersTransactionWithoutCommittingIt) {
  Database1()->StartTransaction();
  EXPECT_EQ(f->GeraNossoNumero(22003), "22001");
  EXPECT_TRUE(Database1()->InTransaction());
  EXPECT_EQ(Committed("select coalesce(numero_titulo_banco, '') from kovra_fin.titulo_receber where "
                      "sequencial_titulo_receber = 22003"),
            "");
  Database1()->Rollback();
  EXPECT_EQ(f->GeraNossoNumero(22003), "22001");
  EXPECT_EQ(Committed("select numero_titulo_banco from kovra_fin.titulo_receber where sequencial_titulo_receber = 22003"),
            "22001");
}

TEST_F(BoletosTitulosTest, MergeOfNoSlips) {
  dialogs.Answer(mrOk, "Nenhum Boleto a Ser Impresso!");
  EXPECT_TRUE(f->ImprimeBoletosGerados({}));
  f->ImpressaoBoletoPelaTelaTituloReceber = true;
  EXPECT_FALSE(f->ImprimeBoletosGerados({}));
  EXPECT_FALSE(f->ImprimeBoletoGerado(22001, true));
  EXPECT_TRUE(abertos.isEmpty() && impressos.isEmpty());
}

}  // namespace

namespace {

// A manager on screen, as the slip form sees it.
class GerenciadorNaTela : public TGerenciadorBoleto {
public:
  explicit GerenciadorNaTela(bool NaTela = true) : naTela(NaTela) {}
  QStringList log;
  bool naTela;
  bool Exibindo() const override { return naTela; }
  bool AbaNFeVisivel() const override { return false; }
  bool AbaNFSeVisivel() const override { return false; }
  void exibirLog(const QString &Texto, TColor) override { log << Texto; }
};

TEST_F(BoletosTitulosTest, SlipEmailsGoToTheQueueWithThePdfOrNameWhatIsMissing) {
  // (the plant mails its slips with the demo's slip text 1)
  Chaves(10, {22003});
  ASSERT_TRUE(f->GerarBoleto("M", "N", 0, QDateTime(CurrentDate(), QTime()), "", true, true, false));
  const QString daFila = " from kovra.notificacao n where n.tabela = 'KOVRA_FIN.TITULO_RECEBER'";
  EXPECT_EQ(Visto("select destinatario || '|' || assunto || '|' || tabela || '|' || chave" + daFila),
            "contasapagar@atacadaoco.example;tesouraria@atacadaoco.example|Boletos - FRIGORIFICO VALE DO RIO "
            "VERDE LTDA|KOVRA_FIN.TITULO_RECEBER|22003");
  EXPECT_EQ(Visto("select substr(encode(a.anexo, 'escape'), 1, 5) || ' ' || (a.nome_arquivo = b.nome_arquivo) from "
                  "kovra.notificacao n join kovra.notificacao_anexo a on a.id_notificacao = n.id_notificacao join "
                  "kovra_fin.titulo_receber_boleto b on b.sequencial_titulo_receber = 22003 where n.tabela = "
                  "'KOVRA_FIN.TITULO_RECEBER'"),
            "%PDF- t");
  // the row queued, with its text and attachment, as the mail service will read it
  ExpectGolden(SemDatas(Visto("select n.remetente || CHR(10) || n.destinatario || CHR(10) || n.assunto || CHR(10) || "
                              "n.mensagem || CHR(10) || string_agg(a.nome_arquivo, CHR(10)) "
                              "from kovra.notificacao n join kovra.notificacao_anexo a on a.id_notificacao = "
                              "n.id_notificacao where n.tabela = 'KOVRA_FIN.TITULO_RECEBER' group by n.id_notificacao")),
               "email_boleto.txt");
  // a customer without a financial address: one line in the manager's log, then silence; the
  // slips stay stored; the line goes to the manager on screen, not to one of the other kind
  // closed earlier in the session (still made, hidden)
  db.Exec("delete from kovra_ven.entidade_email where id_entidade = (select id_entidade from kovra_fin.cliente where "
          "codigo_cliente = 1001)");
  GerenciadorNaTela gerenciador, fechado(false);
  GerenciadorBoletoDocumentos = &fechado;
  GerenciadorBoletoComponente = &gerenciador;
  Avisos(1);
  Chaves(10, {22001, 22002});
  EXPECT_TRUE(f->GerarBoleto("M", "N", 0, QDateTime(CurrentDate(), QTime()), "", true, true, false));
  EXPECT_EQ(Boletos(22001) + Boletos(22002), 2);
  GerenciadorBoletoDocumentos = GerenciadorBoletoComponente = nullptr;
  EXPECT_TRUE(fechado.log.isEmpty()) << fechado.log.join("\n").toStdString();
  ASSERT_EQ(gerenciador.log.size(), 1);
  EXPECT_TRUE(gerenciador.log[0].startsWith("É necessário informar o email do destinatário(Grupo Financeiro dos emails "
                                            "da Entidade) para a NFe "))
      << gerenciador.log[0].toStdString();
  EXPECT_EQ(Visto("select count(*)" + daFila), "1");
}

}  // namespace

namespace {

// An account marked for CobreBemX: its title's slip goes to the component, without the
// first digit of Caixa's number, and the run stops there with nothing stored.
TEST_F(BoletosTitulosTest, CobreBemXPrintsOneSlipAndEndsTheRun) {
  QTemporaryDir contas;
  QFile arquivo(contas.filePath("cobrebemx.ini"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("[1234560]\nBeneficiario=FRIGORIFICO VALE DO RIO VERDE LTDA\nBanco=104\nCarteira=RG\n"
                "CNPJBeneficiario=11222333000181\nEnderecoBeneficiario=RODOVIA BR 060, KM 388 - 75900-000 RIO VERDE/GO\n"
                "TamanhoNossoNumero=17\nCodigoBeneficiario=123456\n");
  arquivo.close();
  qputenv("KOVRA_COBREBEMX_FILE", arquivo.fileName().toUtf8());
  db.Exec("update kovra_fin.titulo_receber set codigo_banco = 104, sequencial_conta_corrente = 22002, "
          "id_especie_cobranca = 22002 where sequencial_titulo_receber in (22002, 22003)");
  db.Exec("update kovra_fin.conta_corrente set codigo_cedente = '123456', digito_cedente = '0' where "
          "sequencial_conta_corrente = 22002");
  f->gbBoleto->SetNomeImpressora(temp.path());
  Chaves(10, {22002, 22003});
  EXPECT_THROW(f->GerarBoleto("M", "I", 0, QDateTime(CurrentDate(), QTime()), "", true, false, false), EAbort);
  qunsetenv("KOVRA_COBREBEMX_FILE");
  EXPECT_EQ(Boletos(22002) + Boletos(22003), 0);
  EXPECT_EQ(Visto("select coalesce(numero_titulo_banco, '') from kovra_fin.titulo_receber where "
                  "sequencial_titulo_receber = 22003"),
            "");
  EXPECT_TRUE(impressos.isEmpty() && abertos.isEmpty());
  EXPECT_EQ(QDir(temp.path()).entryList({"*.pdf"}, QDir::Files).size(), 1);  // the component's one page
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace

namespace {

// The standard trade bills of note 22001: a page per bill, each bill twice.
TEST_F(BoletosTitulosTest, StandardTradeBillsOfTheNotesOfKeyList8) {
  Chaves(8, {22001});
  f->Q_Duplicata->Close();
  f->Q_Duplicata->Open();
  EXPECT_EQ(Coluna(f->Q_Duplicata, "NUMERO_DUPLICATA"), QStringList({"22001-1", "22001-2"}));
  const QString pdf = temp.filePath("duplicatas.pdf");
  f->ppRpDuplicata->ExportToPdf(pdf);
  EXPECT_TRUE(Executa("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2")));
  const QString texto = Executa("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
  for (const char *esperado : {"1ª Via", "2ª Via", "DUPLICATA", "22001-1", "2.425,00", "Reconheço (cemos)",
                               "Assinatura do Sacado", "**dois mil"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado), Qt::CaseInsensitive)) << esperado << texto.toStdString();
  ExpectGolden(SemDatas(Executa("pdftotext", {"-layout", "-f", "1", "-l", "1", pdf, "-"})), "duplicata_padrao.txt");
  Executa("pdftoppm", {"-r", "60", "-png", "-singlefile", "-f", "1", "-l", "1", pdf,
                       QString(KOVRA_BUILD_BIN_DIR) + "/../screens/duplicata_padrao"});
  f->Q_Duplicata->Close();
}

}  // namespace
