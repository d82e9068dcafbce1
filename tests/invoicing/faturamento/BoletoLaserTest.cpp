// Laser slips of the demo's load list 2201 through the invoiced-note print
// dialog: each title numbered by its bank, composed on the slip component and
// printed, as PDF files in a folder that stands for the laser printer.
#include "FaturamentoFixture.h"
#include "U_Nota_Faturada_Detalhe_Impressao.h"
#include "U_MensagemNossoNumero.h"
#include "U_Faturamento_Impressao_Parametros.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs the laser print of load list 2201 on the test database, then checks the number stored on
// the title, the PDF files written and the lines the slip component logged. Imprime opens the
// dialog if there is none, sets a bank, clicks the laser button and returns the log lines of that
// run. Dialogs the run will raise are registered beforehand, because the click returns once they
// are closed. A test that needs changed rows read again deletes f and sets it to null before the
// next run. The last test drives the invoicing screen instead and leaves f null.
class BoletoLaserTest : public FaturamentoFixture {
protected:
  TF_Nota_Faturada_Detalhe_Impressao *f = nullptr;
  QTemporaryDir impressora;
  QStringList avisos;  // range warnings shown

  // The laser setting is in place before a form exists, since Abre builds the dialog later, inside
  // the test.
  void SetUp() override {
    FaturamentoFixture::SetUp();
    db.Exec("update kovra_fin.parametros set imprime_boleto_laser = 1 where codigo_empresa = 1");
  }
  // Range warnings expected: each is read and closed.
  void Avisos(int quantos) {
    // One handler is registered for each dialog expected, so a run over two titles near the end of
    // the range takes Avisos(2).
    for (int i = 0; i < quantos; ++i)
      dialogs.OnModal("F_MensagemNossoNumero", [this](TForm &form) {
        // The caption is read before the click below closes the form.
        avisos << static_cast<TF_MensagemNossoNumero &>(form).lblMensagem->Caption();
        // avisos keeps growing through a test, so a second call of Avisos takes no second picture.
        if (avisos.size() == 1) Grab(&form, "mensagem_nosso_numero");
        static_cast<TF_MensagemNossoNumero &>(form).B_Sair->Click();
      });
  }
  // f is null when a test drove another screen, and delete then does nothing.
  void TearDown() override {
    delete f;
    FaturamentoFixture::TearDown();
  }
  // Company and load list are set before the query opens, because Open uses the parameter value it
  // finds. The output folder is set last, so a test that wants another printer has to name it
  // after this call.
  void Abre() {
    f = new TF_Nota_Faturada_Detalhe_Impressao(Application);
    f->Empresa = 1;
    f->Q_Nota->ParamByName("romaneio")->SetAsFloat(2201);
    f->Q_Nota->Open();
    f->Show();
    f->gbBoleto->SetNomeImpressora(impressora.path());
  }
  // The laser print for one bank; what the slip component was given for it.
  QStringList Imprime(int banco) {
    if (!f) Abre();
    // The log still holds the lines of earlier runs on the same form; the count taken here lets
    // mid() return just the new ones.
    const qsizetype antes = f->gbBoleto->Registro().size();
    f->CurrencyEdit1->SetValue(banco);
    f->CheckBox1Click(f);
    Clica(f->B_ImpressaoLaser);
    return f->gbBoleto->Registro().mid(antes);
  }
  // The filter matters: the first test also writes a PNG into this folder, and it must not count
  // as a slip.
  QStringList Pdfs() const { return QDir(impressora.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
  // Null and empty both read as an empty string, so a title without a number compares equal to "".
  QString NossoNumero(int titulo) {
    return Committed(QString("select coalesce(numero_titulo_banco, '') from kovra_fin.titulo_receber "
                             "where sequencial_titulo_receber = %1").arg(titulo));
  }
  QString Committed(const QString &sql) { return TelaFixture::Committed(sql); }
  // Returns the trimmed standard output. A tool that cannot start gives an empty string, which
  // then fails the caller's expectation instead of crashing the test. The wait ends after 60,000
  // ms, one minute.
  static QString Executa(const QString &programa, const QStringList &args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }
};

TEST_F(BoletoLaserTest, DemoLoadListPrintsOneSlipPerTitleWithLinesAndBarsThatReadBack) {
  // Number 1996 leaves four in the range and 1997 leaves three, both within the ten, so each of
  // the two titles brings up a warning.
  Avisos(2);
  const QStringList registro = Imprime(237);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // Bradesco counts per bank, 1995 of 2000 used, warning 10 before the end
  EXPECT_EQ(NossoNumero(22001), "1996");
  EXPECT_EQ(NossoNumero(22002), "1997");
  // An ASSERT, because avisos[0] is read next; the PDF list is guarded the same way before
  // pdfs[0].
  ASSERT_EQ(avisos.size(), 2);
  EXPECT_TRUE(avisos[0].startsWith(QString::fromUtf8("A faixa de nosso-número atual está acabando!!")));
  const QStringList pdfs = Pdfs();
  ASSERT_EQ(pdfs.size(), 2);
  // the observation's placeholders: the abatement goes into the text, not into the amount
  EXPECT_TRUE(registro.contains(
      QString::fromUtf8("Cedente.ContaBancaria.Banco.Codigo=237")));
  EXPECT_TRUE(registro.contains("ValorDescontoAbatimento=0.0000"));
  const QString pdf = impressora.filePath(pdfs[0]);
  const QString texto = Executa("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(texto.contains("NF 22001 - PEDIDO 22001 - CLIENTE 1001/7 Conceder Abatimento de R$25,50")) << texto.toStdString();
  // This picture is kept in the screens folder. The bar code is read from a second one at 300 dpi,
  // where each bar gets twice the pixels.
  Executa("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, QString(KOVRA_BUILD_BIN_DIR) + "/../screens/boleto_laser_237"});
  const QString png = impressora.filePath("slip");
  Executa("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, png});
  // Every symbology is switched off and Interleaved 2 of 5 alone switched back on. With --raw the
  // type prefix is left out, so the output is the bare digits. pdftoppm appends .png to the name
  // it is given, hence the suffix here.
  const QString barras = Executa("zbarimg", {"--raw", "-q", "-Sdisable", "-Si25.enable", png + ".png"});
  // A slip's bar code holds 44 digits, 22 interleaved pairs, and opens with the three-digit bank
  // code.
  ASSERT_EQ(barras.size(), 44) << barras.toStdString();
  EXPECT_EQ(barras.left(3), "237");
  // a second print keeps the numbers the titles already have
  Avisos(2);
  // The counter has moved on to 1997, so titles numbered afresh would no longer read 1996 and
  // 1997.
  Imprime(237);
  EXPECT_EQ(NossoNumero(22001), "1996");
  Grab(f, "nota_faturada_detalhe_impressao_laser");
}

TEST_F(BoletoLaserTest, UsedUpRangeStopsBeforeANumberIsDrawn) {
  // The counter stands on the last number of the range; the next one, 2001, would lie outside it.
  db.Exec("update kovra_fin.banco set numero_boleto = 2000 where codigo_banco = 237");
  Avisos(1);
  // Registered before the print, because the message opens while Imprime is still running.
  dialogs.Answer(mrOk, QString::fromUtf8("A faixa de nosso-número do banco 237 acabou"));
  Imprime(237);
  EXPECT_EQ(NossoNumero(22001), "");
  EXPECT_TRUE(Pdfs().isEmpty());
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(dialogs.Texts().join("\n").contains(QString::fromUtf8("A faixa de nosso-número do banco 237 acabou")))
      << dialogs.Texts().join("\n").toStdString();
  // The global can be null, as Abre builds the dialog directly; the picture is then taken of f.
  Grab(F_Nota_Faturada_Detalhe_Impressao ? F_Nota_Faturada_Detalhe_Impressao : f, "boleto_laser_faixa");
}

TEST_F(BoletoLaserTest, BankNumberFailureRollsBackTheTitleAndEndsTheRun) {
  // The trigger fires on an UPDATE that sets numero_titulo_banco, so the failure strikes just as
  // the number is written to the title, while other updates of the table go through.
  db.Exec("create function kovra_fin.falha_numero() returns trigger language plpgsql as $$ begin "
          "raise exception 'ORA-20999: numeração indisponível'; end $$");
  db.Exec("create trigger falha before update of numero_titulo_banco on kovra_fin.titulo_receber "
          "for each row execute function kovra_fin.falha_numero()");
  Imprime(341);
  EXPECT_TRUE(Pdfs().isEmpty());
  EXPECT_EQ(NossoNumero(22003), "");
  // 22000 is the value from before the run: the number meant for the failed title is not used up.
  EXPECT_EQ(Committed("select numero_boleto from kovra_fin.banco where codigo_banco = 341"), "22000");
  EXPECT_TRUE(falhas.join("\n").contains("ORA-20999")) << falhas.join("\n").toStdString();
}

// A slip the bank would refuse stops the run before any title of it draws a
// number, and one whose number the bank's rules refuse, or that no printer
// takes, gives its number back: the titles keep the numbers they had, the
// bank's counter is where it was, and nothing is printed.
TEST_F(BoletoLaserTest, ARefusedSlipLeavesTheTitlesAndTheCounterAsTheyWere) {
  // sql spoils the demo data for one case and banco is the bank then printed. The messages name a
  // title by its note and a suffix, not by its key: row 22003 appears as 22002-1 and row 22002 as
  // 22001-2.
  struct Caso {
    const char *nome, *sql;
    int banco;
    // The text may be a part of the message. For the title due in 9,000 days it stops before the
    // date, which depends on the day of the run. In the case of the long number, 999999999 plus
    // one is 1000000000, ten digits against eight; the account's range end is set to null there so
    // that the range check does not stop the run first.
    const char *mensagem;  // null: the printer's refusal reaches the error form
  } casos[] = {
      {"value 0", "update kovra_fin.titulo_receber set valor = 0 where sequencial_titulo_receber = 22003", 341,
       "O boleto do título 22002-1 não pode ser impresso: Valor do documento \"0\" arredondado aos centavos dá R$ 0,00.\n"
       "Nenhum título foi numerado e nenhum boleto foi impresso."},
      {"second title of the run due 9,000 days ahead",
       "update kovra_fin.titulo_receber set data_vencimento = current_date + 9000 where sequencial_titulo_receber = 22002", 237,
       "O boleto do título 22001-2 não pode ser impresso: Vencimento \""},
      {"due before the factor's base date",
       "update kovra_fin.titulo_receber set data_vencimento = date '1997-10-01' where sequencial_titulo_receber = 22003", 341,
       "Vencimento \"01/10/1997\" não é posterior a 07/10/1997, a data-base do fator de vencimento."},
      {"payer without tax number", "update kovra_fin.cliente set cgc = null where codigo_cliente = 1002", 341,
       "CNPJ/CPF do sacado \"000000000000000\" não foi informado."},
      {"Banco Rural, a bank without slip rules", "update kovra_fin.titulo_receber set codigo_banco = 453, "
       "sequencial_conta_corrente = 22004 where sequencial_titulo_receber = 22003", 453,
       "Banco \"453\" não é um banco cujos boletos o sistema saiba compor."},
      {"HSBC's registered collection", "update kovra_fin.titulo_receber set codigo_banco = 399, sequencial_conta_corrente = 22003 "
       "where sequencial_titulo_receber = 22003", 399,
       "Cobrança registrada \"1\" não é uma cobrança do banco que o sistema saiba compor."},
      {"a number too long for Itaú", "update kovra_fin.banco set numero_boleto = 999999999 where codigo_banco = 341; "
       "update kovra_fin.conta_corrente set nosso_numero_fim = null where sequencial_conta_corrente = 22001", 341,
       "O boleto do título 22002-1 não pode ser impresso: Nosso-número \"1000000000\" não tem 8 dígitos (ou menos, sem o "
       "dígito verificador).\nO título ficou sem o número; o boleto dele e os seguintes não foram impressos."},
      {"no printer takes the job", "", 341, nullptr},
  };
  // Kept for the resets, since one case sets this customer's cgc to null and the later ones need
  // it back.
  const QString cnpj = Committed("select cgc from kovra_fin.cliente where codigo_cliente = 1002");
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    // the demo's titles, customer and counters
    db.Exec("update kovra_fin.titulo_receber set valor = 300, data_vencimento = current_date + 28, codigo_banco = 341, "
            "sequencial_conta_corrente = null where sequencial_titulo_receber = 22003");
    db.Exec("update kovra_fin.titulo_receber set data_vencimento = current_date + 56 where sequencial_titulo_receber = 22002");
    db.Exec("update kovra_fin.cliente set cgc = '" + cnpj + "' where codigo_cliente = 1002");
    db.Exec("update kovra_fin.banco set numero_boleto = 22000 where codigo_banco = 341");
    db.Exec("update kovra_fin.conta_corrente set nosso_numero_fim = 99999999 where sequencial_conta_corrente = 22001");
    // All numbers are wiped, then title 22001 gets 777 by hand. It stands for a title numbered
    // earlier, whose number a refused run has to leave alone.
    db.Exec("update kovra_fin.titulo_receber set numero_titulo_banco = null");
    db.Exec("update kovra_fin.titulo_receber set numero_titulo_banco = '777' where sequencial_titulo_receber = 22001");
    // Runs after the resets, which would otherwise undo the case's change.
    if (*c.sql) db.Exec(c.sql);
    // Numbers are counted per bank or per account, so the check adds the bank's counter to the sum
    // over its accounts. The left join and the coalesce still give a number for a bank without
    // accounts or with null counters.
    const QString contador = "select coalesce(b.numero_boleto, 0) + coalesce(sum(cc.numero_boleto), 0) from kovra_fin.banco b "
                             "left join kovra_fin.conta_corrente cc on cc.codigo_banco = b.codigo_banco "
                             "where b.codigo_banco = " + QString::number(c.banco) + " group by b.numero_boleto";
    // Read after the case's own SQL, which may move the counter itself, as the one that sets it to
    // 999999999 does.
    const QString antes = Committed(contador);
    // A new dialog reads the rows just changed. Abre is called here and not left to Imprime,
    // because the last case has to replace the printer name before printing.
    delete f;
    f = nullptr;
    falhas.clear();
    Abre();
    if (c.mensagem) dialogs.Answer(mrOk, QString::fromUtf8(c.mensagem));
    else f->gbBoleto->SetNomeImpressora("laser");  // no scheduler: no printer takes a job
    Imprime(c.banco);
    EXPECT_EQ(NossoNumero(22001), "777");
    EXPECT_EQ(NossoNumero(22002), "");
    EXPECT_EQ(NossoNumero(22003), "");
    EXPECT_EQ(Committed(contador), antes);
    // The cases share one folder, so a file written by one would also show up in those after it.
    EXPECT_TRUE(Pdfs().isEmpty());
    // A refused slip is reported by a message and leaves the error list empty; the printer's
    // refusal adds exactly one entry to it.
    if (c.mensagem) EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    else EXPECT_EQ(falhas.size(), 1);
  }
}

// Each standing instruction of the customer is a row of its own: the title is
// numbered once and printed once per row.
TEST_F(BoletoLaserTest, TwoInstructionRowsGiveTwoSlipsOfOneTitle) {
  // The two rows differ in complemento alone, and both belong to the customer of title 22003.
  db.Exec("insert into kovra_fin.instrucao_cliente (codigo_cliente, id_instrucao_cobranca, complemento) values "
          "(1002, 22002, 'PROTESTO 5 DIAS'), (1002, 22002, 'PROTESTO 10 DIAS')");
  Imprime(341);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Pdfs().size(), 2);
  // The counter starts at 22000, so 22001 means one number was drawn for both slips; a draw per
  // row would have gone on to 22002.
  EXPECT_EQ(NossoNumero(22003), "22001");
}

// One title (22003, note 22002, value 300.00) composed under the bank rules.
TEST_F(BoletoLaserTest, BankRulesOnTheSlipComponent) {
  // metodo is written to calculo_faturamento, and valor goes into the SQL as a numeric literal, so
  // the cents stay exact. The METODO_B pair sits on the limit: at 300.00 the protest comes after
  // 20 days, one cent higher after 5. The texts in esperado may turn up in the log or in the
  // instructions.
  struct Caso {
    const char *nome, *sql, *valor, *metodo;
    int banco;
    QStringList esperado;
  } casos[] = {
      {"341 without place of payment, fine placeholder", "", "300", "", 341,
       {QString::fromUtf8("LocalPagamento=APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"), "Carteira=109"}},
      {"741 as 237, wallet 19", "update kovra_fin.titulo_receber set codigo_banco = 741, sequencial_conta_corrente = 22005 where sequencial_titulo_receber = 22003",
       "300", "", 741, {"Cedente.ContaBancaria.Banco.Codigo=237", "Carteira=19"}},
      {"399 unregistered CNR", "update kovra_fin.titulo_receber set codigo_banco = 399, sequencial_conta_corrente = 22003 "
       "where sequencial_titulo_receber = 22003; "
       "update kovra_fin.especie_cobranca set cobranca_registrada = 0 where id_especie_cobranca = 22002",
       "300", "", 399, {"Carteira=CNR", "CobrancaRegistrada=0"}},
      {"METODO_B at 300.00", "", "300.00", "METODO_B", 341, {"PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"}},
      {"METODO_B at 300.01", "", "300.01", "METODO_B", 341, {"PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"}},
      {"correspondent 320 under METODO_E", "update kovra_fin.conta_corrente set codigo_banco = 320 where "
       "sequencial_conta_corrente = 22005; update kovra_fin.titulo_receber set seq_conta_correspondente = 22005 "
       "where sequencial_titulo_receber = 22003",
       "300", "METODO_E", 341, {"Cedente.ContaBancaria.BancoCorrespondente=320", "Cedente.RazaoSocial=AGROCENTER INSUMOS AGRICOLAS LTDA"}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    db.Exec("update kovra_fin.titulo_receber set codigo_banco = 341, sequencial_conta_corrente = null, "
            "seq_conta_correspondente = null where sequencial_titulo_receber = 22003");
    db.Exec("update kovra_fin.especie_cobranca set cobranca_registrada = 1 where id_especie_cobranca = 22002");
    // The correspondent case turns this account over to bank 320, while the 741 case needs it at
    // 741; the reset keeps the cases independent of their order.
    db.Exec("update kovra_fin.conta_corrente set codigo_banco = 741 where sequencial_conta_corrente = 22005");
    if (*c.sql) db.Exec(c.sql);
    // The number is cleared so that the title is numbered anew under the bank of this case.
    db.Exec(QString("update kovra_fin.titulo_receber set valor = %1, numero_titulo_banco = null where "
                    "sequencial_titulo_receber = 22003").arg(c.valor));
    db.Exec(QString("update kovra.config_kovra set calculo_faturamento = '%1'").arg(c.metodo));
    delete f;
    f = nullptr;
    falhas.clear();
    const QStringList registro = Imprime(c.banco);
    // An empty log means no slip was composed, and the dialog texts printed with the failure tell
    // what stopped it.
    ASSERT_FALSE(registro.isEmpty()) << dialogs.Texts().join("\n").toStdString();
    for (const QString &e : c.esperado) {
      // In the log a whole line has to match, so Carteira=19 does not pass for a longer wallet
      // code; in the instructions a part of the text is enough.
      const bool achou = registro.contains(e) || f->gbBoleto->Instrucoes().join("\n").contains(e);
      EXPECT_TRUE(achou) << e.toStdString() << "\n" << registro.join("\n").toStdString();
    }
  }
}

TEST_F(BoletoLaserTest, CobreBemXTitleOfBank104LosesTheNumbersFirstDigit) {
  QTemporaryDir contas;
  const QString ini = contas.filePath("cobrebemx.ini");
  QFile arquivo(ini);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  // The section name 1234560 is the code 123456 followed by the digit 0, the same pair that is
  // given to account 22002 below.
  arquivo.write("[1234560]\nBeneficiario=FRIGORIFICO VALE DO RIO VERDE LTDA\nBanco=104\nCarteira=RG\n"
                "CNPJBeneficiario=11222333000181\nEnderecoBeneficiario=RODOVIA BR 060, KM 388 - 75900-000 RIO VERDE/GO\n"
                "TamanhoNossoNumero=17\nCodigoBeneficiario=123456\n");
  arquivo.close();
  // The variable has to be set before the print. It holds for the whole process, so it is removed
  // right after this run and does not reach other tests.
  qputenv("KOVRA_COBREBEMX_FILE", ini.toUtf8());
  db.Exec("update kovra_fin.titulo_receber set codigo_banco = 104, sequencial_conta_corrente = 22002, "
          "id_especie_cobranca = 22002 where sequencial_titulo_receber = 22003");
  db.Exec("update kovra_fin.conta_corrente set codigo_cedente = '123456', digito_cedente = '0' where sequencial_conta_corrente = 22002");
  Imprime(104);
  qunsetenv("KOVRA_COBREBEMX_FILE");
  // The title keeps all of 9123, while the component is handed 123: the leading 9 is dropped on
  // the way out, not in the database.
  EXPECT_EQ(NossoNumero(22003), "9123");
  ASSERT_TRUE(f->CobreBemX);
  const QString registro = f->CobreBemX->Registro().join("\n");
  EXPECT_TRUE(registro.contains("DocumentosCobranca[1].NossoNumero=123")) << registro.toStdString();
  // The line break in the expected text pins the end of the value: one closing backslash and
  // nothing after it. The logo path is that same folder plus a file name.
  EXPECT_TRUE(registro.contains("CaminhoImagensCodigoBarras=C:\\CobreBemX\\Imagens\\\n")) << registro.toStdString();
  EXPECT_TRUE(registro.contains("ArquivoLogotipo=C:\\CobreBemX\\Imagens\\BannerCBX.gif"));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Pdfs().size(), 1);
  // without an images folder nothing is printed
  db.Exec("update kovra_fin.parametros set caminho_imagens_cobrebemx = null where codigo_empresa = 1");
  // Cleared so that the second run starts from an unnumbered title, as the first did.
  db.Exec("update kovra_fin.titulo_receber set numero_titulo_banco = null where sequencial_titulo_receber = 22003");
  dialogs.Answer(mrOk, QString::fromUtf8("É necessário informar o caminho das imagens"));
  Imprime(104);
  EXPECT_TRUE(dialogs.Texts().join("\n").contains(QString::fromUtf8("É necessário informar o caminho das imagens")));
  // Still the one file of the first run.
  EXPECT_EQ(Pdfs().size(), 1);
}

// The invoicing screen's slip action over a range of load lists, on the laser
// printer: Banco do Brasil's agreement is cut from the bank number there.
TEST_F(BoletoLaserTest, InvoicingScreenPrintsTheRangesSlipsOnTheLaserPrinter) {
  db.Exec("update kovra_fin.titulo_receber set codigo_banco = 1, id_especie_cobranca = 22003, "
          "sequencial_conta_corrente = 2 where sequencial_titulo_receber in (22001, 22002)");
  // Here the account's own counter is used, not the bank's.
  db.Exec("update kovra_fin.conta_corrente set numero_boleto = 12, nosso_numero_fim = 99999 where sequencial_conta_corrente = 2");
  TF_Faturamento &tela = Tela();
  tela.gbBoleto->SetNomeImpressora(impressora.path());
  dialogs.OnModal("F_Faturamento_Impressao_Parametros", [](TForm &form) {
    auto &p = static_cast<TF_Faturamento_Impressao_Parametros &>(form);
    // Both ends of the range are the same load list, so the two slips expected below come from
    // 2201 alone.
    p.Romaneio_Inicial->SetValue(2201);
    p.Romaneio_Final->SetValue(2201);
    p.rgTipoImpressao->SetItemIndex(1);
    p.rgTipoImpressaoClick(&p);
    p.CurrencyEdit1->SetValue(1);
    p.B_OK->Click();
  });
  // The screen has a slip component of its own, so both the folder and the log count are taken
  // from tela.
  const qsizetype antes = tela.gbBoleto->Registro().size();
  Application->Invoke(&tela, [&] { tela.ImprimeBoletos1->Click(); });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Pdfs().size(), 2);
  // The counter's 12 plus one. With two characters the number is shorter than the six that are
  // cut, so the agreement also reads 13.
  EXPECT_EQ(NossoNumero(22001), "13");
  // a number that is not 17 characters long gives a six-character agreement
  EXPECT_TRUE(tela.gbBoleto->Registro().mid(antes).contains("Cedente.CodigoConvenio=13"));
  EXPECT_FALSE(tela.Timer1->Enabled());
}

}  // namespace
