// The CF-e SAT client against the SAT manager stand-in: the coupon's TX2, the settings
// checks, send, consult, cancel and print, and the component manager's resend and
// cancellation on top of it.
#include "GoldenFile.h"
#include "FakeSatManager.h"
#include "ModuleFixture.h"
#include "Shell.h"
#include "U_ControleTipoDocumento.h"
#include "U_SAT.h"
#include "U_eDoc_Nativo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

class Sat : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    ASSERT_TRUE(programa.isValid() && temp.isValid());
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    qputenv("KOVRA_WINDOWS_TEMP_DIR", temp.path().toUtf8());
    QFile ini(programa.filePath("SAT.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SAT]\nCNPJ=11222333000181\nGrupo=FRIGOVALE\nUsuario=caixa\nSenha=Segredo7\n");
    ini.close();
    db.Exec(QString("UPDATE kovra_pdv.pdv SET sat_porta = '%1' WHERE sequencial_pdv = 31301").arg(sat.Port()));
    // Records the verb and the bare file name instead of starting a program, so the random
    // temporary folder stays out of the expectations.
    anterior = SetShellHandler([this](TShellVerb verbo, const QString &arquivo) {
      shell << QString(verbo == svPrint ? "print " : "open ") + QFileInfo(arquivo).fileName();
    });
  }
  void TearDown() override {
    // The handler installed in SetUp captures this fixture, so it must be replaced before the
    // fixture is destroyed.
    SetShellHandler(anterior);
    qunsetenv("KOVRA_PROGRAM_DIR");
    qunsetenv("KOVRA_WINDOWS_TEMP_DIR");
    ModuleFixture::TearDown();
  }
  // coluna is pasted into the query as it stands, so a test can pass a whole SQL expression and
  // check several columns in one comparison. The id is formatted without decimals or exponent.
  QString Cupom(double id, const QString &coluna) {
    return Committed(QString("select %1 from kovra_pdv.cupom where id_cupom = %2").arg(coluna).arg(id, 0, 'f', 0));
  }
  QStringList Tx2(double id, TDataSet *parametros = nullptr) {
    TSAT s(id, Database1());
    QStringList tx2;
    s.GerarTX2Sat(0, id, tx2, parametros, nullptr);
    return tx2;
  }
  // The message of what the call raises; empty when it raises nothing.
  template <class F>
  static QString Erro(F f) {
    // Only std::exception is caught; another type escapes and fails the test. The text is read as
    // UTF-8 so that accented messages compare equal.
    try {
      f();
    } catch (const std::exception &e) {
      return QString::fromUtf8(e.what());
    }
    return {};
  }
  static void ConfereGolden(const QStringList &linhas, const QString &nome) {
    ExpectGoldenFile(QStringLiteral(KOVRA_SAT_GOLDEN_DIR "/") + nome, linhas);
  }
  // Queries are left out, so tests can check the order of the calls apart from their arguments.
  QStringList Caminhos() {
    QStringList r;
    for (const FakeRequest &p : sat.Server().Requests()) r << p.Method + " " + p.Path;
    return r;
  }
  QTemporaryDir programa, temp;
  FakeSatManager sat{0, "FRIGOVALE", "caixa", "Segredo7"};
  QStringList shell;
  TShellHandler anterior;
};

}  // namespace

// ReplaceCaracteres is static, so no fixture or database is needed. Both ordinal signs turn into a
// point, "Nº 1" giving "N. 1", while characters outside the table, such as ñ and ö, must come
// through unchanged even though ü is folded.
TEST(SatTexto, ReplaceCaracteresFoldsOnlyItsTable) {
  const struct {
    QString entrada, saida;
  } casos[] = {
      {"CARNE MOÍDA Nº 1 - AÇÚCAR", "CARNE MOIDA N. 1 - ACUCAR"},
      {"linguiça à ª moda", "linguica a . moda"},
      {"ÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜ", "ACEIOUAEIOUAEIOUAOEU"},
      {"áçéíóúàèìòùâêîôûãõëü", "aceiouaeiouaeiouaoeu"},
      {"ñ ö ÿ € ° 'x' | ; =", "ñ ö ÿ € ° 'x' | ; ="},
      {"", ""},
  };
  for (const auto &c : casos) EXPECT_EQ(TF_SAT::ReplaceCaracteres(c.entrada), c.saida) << c.entrada.toStdString();
}

TEST_F(Sat, CouponTextsMatchTheirGoldenFiles) {
  // Anonymous, cash 40 with change 10: one payment of 50; no recipient lines.
  const QStringList anonimo = Tx2(31301);
  // The golden file fixes the whole text; the checks after it name the lines that matter, so a
  // regenerated golden file cannot silently lose them.
  ConfereGolden(anonimo, "cfe-31301.tx2");
  EXPECT_TRUE(anonimo.contains("VMP_WA04=50.00"));
  // The lines are joined first because contains on a list matches whole lines only: looking for
  // the bare tag there would find nothing even if an address line were present.
  EXPECT_FALSE(anonimo.join("\n").contains("XLGR_G02"));
  // Identified customer by card: the cancelled card receipt is not a payment; accents folded.
  const QStringList identificado = Tx2(31302);
  ConfereGolden(identificado, "cfe-31302.tx2");
  EXPECT_EQ(identificado.count("INCLUIRPARTE=PAGAMENTO"), 1);
  EXPECT_TRUE(identificado.contains("XNOME_E04=JOAO DA CONCEICAO ACOUGUE"));
  EXPECT_TRUE(identificado.contains("XPROD_I04=LINGUICA TOSCANA ."));

  // The printer line only when the SAT manager prints and a printer is set.
  TQuery parametros;
  parametros.SetDatabase(Database1());
  // A one-row query replaces the parameter dataset, with just the two columns this case sets.
  parametros.SQL()->SetText("SELECT 'E' AS FORMA_IMPRESSAO, 'EPSON TM-T20' AS NFCE_IMPRESSORA FROM DUAL");
  parametros.Open();
  const QStringList comImpressora = Tx2(31301, &parametros);
  // Taking the last two lines checks the position too: the printer has to come immediately before
  // SALVAR.
  EXPECT_EQ(comImpressora.mid(comImpressora.size() - 2), (QStringList{"Impressora=EPSON TM-T20", "SALVAR"}));

  // Production: the company's own numbers instead of the test ones.
  db.Exec("UPDATE kovra_pdv.parametros SET identificacao_ambiente_nfce = 1 WHERE codigo_empresa = 1");
  const QStringList producao = Tx2(31301);
  EXPECT_TRUE(producao.contains("CNPJ_B11=16716114000172"));
  EXPECT_TRUE(producao.contains("CNPJ_C02=11222333000181"));
}

TEST_F(Sat, PaymentsInTheirGroupsAndTheSaleDiscounts) {
  // Card receipts the terminal sold first, then manual ones other than cash, then cash with the
  // change; a card sale the terminal cancelled is not a payment.
  db.Exec("INSERT INTO kovra_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor)"
          " VALUES (31701, 31301, 26302, 'M', 5.00), (31702, 31301, 26302, 'T', 7.00),"
          " (31703, 31301, 26302, 'T', 9.00)");
  // Receipt 31702 has only a sale (CRT) and counts; 31703 has a sale and its cancellation (CNC),
  // so its 9.00 must not appear.
  db.Exec("INSERT INTO kovra_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo_operacao)"
          " VALUES (31790, 31702, 'CRT'), (31791, 31703, 'CRT'), (31792, 31703, 'CNC')");
  db.Exec("UPDATE kovra_pdv.cupom_item SET valor_desconto = 0.50, valor_desconto_venda = 0.25,"
          " valor_acrescimo_venda = 0.10 WHERE id_cupom = 31301");
  const QStringList tx2 = Tx2(31301);
  QStringList pagamentos;
  for (const QString &l : tx2)
    if (l.startsWith("VMP_WA04=")) pagamentos << l.mid(9);
  // The ids run 5.00, 7.00, 9.00, yet 7.00 is expected first, so the order comes from the payment
  // groups and not from the ids. The 50.00 is the coupon's cash of 40 plus 10 of change.
  EXPECT_EQ(pagamentos, (QStringList{"7.00", "5.00", "50.00"}));
  // The item's own discount and its share of the sale discount are added, 0.50 + 0.25 = 0.75. The
  // surcharge of 0.10 goes to its own tag and is not netted against them.
  EXPECT_TRUE(tx2.contains("VDESC_I12=0.75")) << tx2.join("\n").toStdString();
  EXPECT_TRUE(tx2.contains("VOUTRO_I13=0.10"));
}

// PIS and COFINS in the coupon's rules: the base of a taxed item, the quantity and the value
// with four decimals of an item taxed by quantity.
TEST_F(Sat, PisAndCofinsFollowTheCouponRules) {
  // The two bases differ on purpose, 38.00 and 37.00, so a mix-up between PIS and COFINS cannot
  // pass. Item 31303 switches to CST 03, the case taxed by quantity.
  db.Exec("UPDATE kovra_pdv.cupom_item SET pis_base = 38.00, cofins_base = 37.00 WHERE id_cupom_item = 31302;"
          "UPDATE kovra_pdv.cupom_item SET pis_cst = '03', cofins_cst = '03', pis_valor = 0.33, cofins_valor = 1.5"
          " WHERE id_cupom_item = 31303");
  const QStringList tx2 = Tx2(31302);
  // Formats differ by field: bases have two decimals, the quantity 1.5 is not padded, and the
  // values per unit are padded to four, 0.33 becoming 0.3300.
  for (const char *linha : {"VBC_Q08=38.00", "VBC_S08=37.00", "QBCPROD_Q11=1.5", "VALIQPROD_Q12=0.3300",
                            "VALIQPROD_S12=1.5000"})
    EXPECT_TRUE(tx2.contains(linha)) << linha << "\n" << tx2.join("\n").toStdString();
}

TEST_F(Sat, ConstructorNamesTheFirstMissingSetting) {
  // Each row blanks one setting and gives the exact message expected. The version is set to a
  // single space rather than NULL, so blank text must count as missing too.
  const struct {
    const char *ajuste, *mensagem;
  } casos[] = {
      {"UPDATE kovra_pdv.pdv SET sat_ip = NULL WHERE sequencial_pdv = 31301",
       "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
      {"UPDATE kovra_pdv.parametros SET sat_delimitador = NULL WHERE codigo_empresa = 1",
       "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
       "kovra_pdv.parametros campo sat_delimitador."},
      {"UPDATE kovra_pdv.parametros SET cnpj_software_house = NULL WHERE codigo_empresa = 1",
       "O CNPJ da Software House não está parametrizado."},
      {"UPDATE kovra_pdv.pdv SET sat_versao = ' ' WHERE sequencial_pdv = 31301",
       "A versão do SAT utilizado não está parametrizada."},
      {"UPDATE kovra_pdv.parametro_empresa SET sat_id_modelo_documento = NULL WHERE codigo_empresa = 1",
       "O modelo de documento utilizado para o SAT não está parametrizado."},
      {"UPDATE kovra_pdv.pdv SET sat_sign_ac = NULL WHERE sequencial_pdv = 31301",
       "A assinatura do SAT não está parametrizada."},
      {"UPDATE kovra_pdv.cliente SET uf = NULL WHERE codigo_cliente = 31301",
       "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."},
      {"UPDATE kovra_pdv.cliente SET bairro = NULL WHERE codigo_cliente = 31301",
       "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."},
  };
  // Puts back every column that a row of the table can blank. A new row touching another column
  // needs it added here, otherwise that gap stays open and may be reported in place of the next
  // row's.
  const auto restaura = [&] {
    db.Exec("UPDATE kovra_pdv.pdv SET sat_ip = '127.0.0.1', sat_versao = '0.08', sat_sign_ac = 'SGR' WHERE sequencial_pdv = 31301");
    db.Exec("UPDATE kovra_pdv.parametros SET sat_delimitador = '|', cnpj_software_house = '16716114000172'"
            " WHERE codigo_empresa = 1");
    db.Exec("UPDATE kovra_pdv.parametro_empresa SET sat_id_modelo_documento = 59 WHERE codigo_empresa = 1");
    db.Exec("UPDATE kovra_pdv.cliente SET uf = 'GO', bairro = 'CENTRO' WHERE codigo_cliente = 31301");
  };
  for (const auto &c : casos) {
    db.Exec(c.ajuste);
    // Coupon 31302 is used because it has an identified customer, which the UF and district rows
    // depend on.
    EXPECT_EQ(Erro([&] { TSAT s(31302, Database1()); }), c.mensagem) << c.ajuste;
    restaura();
  }
  // The anonymous coupon has no customer to check.
  db.Exec("UPDATE kovra_pdv.cliente SET uf = NULL, bairro = NULL");
  EXPECT_EQ(Erro([&] { TSAT s(31301, Database1()); }), "");
  // The same data must still stop the identified coupon; without this, the empty message above
  // could merely mean that the check never ran.
  EXPECT_FALSE(Erro([&] { TSAT s(31302, Database1()); }).isEmpty());
}

TEST_F(Sat, SendConsultsWritesTheCouponAndPrintsItsPdf) {
  QStringList tx2;
  TRetornoManager r;
  {
    TSAT s(31301, Database1());
    r = s.enviarCFESat(0, 31301, tx2, nullptr, nullptr);
  }
  ASSERT_EQ(sat.Cupons().size(), 1u);
  const FakeCFe cfe = sat.Cupons()[0];
  EXPECT_EQ(r.situacao, "A");
  EXPECT_EQ(r.codigoRetorno, "100");
  EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da CFe pelo SAT.");
  EXPECT_EQ(r.chaveAcesso, cfe.Chave);
  EXPECT_EQ(Cupom(31301, "situacao || '/' || chave_acesso || '/' || numero_documento || '/' || serie_nfe"),
            "A/" + cfe.Chave + "/" + cfe.Numero + "/900004019");
  EXPECT_EQ(Cupom(31301, "to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"),
            cfe.Emissao.toString("dd/MM/yyyy HH:mm:ss"));
  EXPECT_EQ(Cupom(31301, "txt2"), tx2.join("\r\n"));
  EXPECT_EQ(cfe.Tx2, tx2);  // the stand-in read back the text as it was built
  // One send makes four requests in this order: the text is posted, the coupon is consulted by its
  // id, printing is requested with the key obtained, and the resulting PDF is downloaded.
  EXPECT_EQ(Caminhos(), (QStringList{"POST /ManagerAPIWeb/nfce/envia", "GET /ManagerAPIWeb/nfce/consultaoffline",
                                     "GET /ManagerAPIWeb/nfce/imprime", "GET /ManagerAPIWeb/sat/pdf"}));
  EXPECT_EQ(sat.Server().Requests()[1].Query, "consulta=sat&filtro=idintegracao=31301");
  EXPECT_EQ(sat.Server().Requests()[2].Query, "ChaveNota=" + cfe.Chave + "&Url=1&ModoImpressao=PDF");
  EXPECT_EQ(shell, QStringList{"print " + cfe.Chave + ".pdf"});
  // The download is expected in the folder given by KOVRA_WINDOWS_TEMP_DIR, named after the access
  // key.
  QFile pdf(temp.filePath(cfe.Chave + ".pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
  // The cookie of the deployment on every request but the file; never in what is stored.
  for (const FakeRequest &p : sat.Server().Requests())
    if (!p.Path.endsWith("/pdf"))
      EXPECT_EQ(p.Header("Cookie"), "ManagerAPIWeb=cnpj=11222333000181&grupo=FRIGOVALE&usuario=caixa&senha=Segredo7;");
  // The coalesce matters: a NULL log would make the whole concatenation NULL, and the check would
  // pass without looking at txt2.
  EXPECT_FALSE(Cupom(31301, "txt2 || coalesce(log_operacao_venda, '')").contains("Segredo7"));

  // A consult that finds the coupon already authorised writes nothing to it.
  db.Exec("UPDATE kovra_pdv.cupom SET chave_acesso = 'mantida', data_autorizacao = NULL WHERE id_cupom = 31301");
  {
    TSAT s(31301, Database1());
    EXPECT_EQ(s.ConsultarCFeSAT().situacao, "A");
  }
  // Had the consult written to the coupon, the real key would have replaced "mantida" and a year
  // would stand where the "-" marks a NULL date.
  EXPECT_EQ(Cupom(31301, "chave_acesso || coalesce(to_char(data_autorizacao, 'YYYY'), '-')"), "mantida-");

  // Printing by the SAT manager names the printer and keeps its reply.
  db.Exec("UPDATE kovra_pdv.pdv SET forma_impressao = 'E', nfce_impressora = 'EPSON TM-T20' WHERE sequencial_pdv = 31301");
  TSAT impressao(31301, Database1(), true);
  EXPECT_EQ(impressao.ImprimirCFE(cfe.Chave), "Impressao enviada");
  EXPECT_EQ(sat.Impressoras(), QStringList{"EPSON TM-T20"});
  // In this mode the print request is the last one, with no PDF download after it. The space in
  // the printer name is sent as "+".
  EXPECT_EQ(sat.Server().LastRequest().Query,
            "ChaveNota=" + cfe.Chave + "&Url=0&ModoImpressao=impressora&Impressora=EPSON+TM-T20&quantidade=1");
}

TEST_F(Sat, FailedSendsNameTheirCause) {
  const QString prefixo = "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r";
  // Messages are compared whole, so this text must match the client's letter for letter.
  const QString delimitador = "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está "
                              "diferente do Delimitador configurado no Pervado, por favor verifique.";
  // A new client for each attempt, so nothing carries over from a failed send and the SAT.ini
  // rewritten further down takes effect.
  const auto envia = [&] {
    TSAT s(31301, Database1());
    QStringList tx2;
    s.enviarCFESat(0, 31301, tx2, nullptr, nullptr);
  };
  sat.ScriptEnvio("06001", "Código de ativação inválido");
  // A rejection with this layout is quoted whole, separators included, whereas the exception reply
  // that follows contributes only its third field.
  EXPECT_EQ(Erro(envia), prefixo + "Problema ao Enviar CFe ao SAT: 100001||06001|Código de ativação inválido");
  sat.ScriptReply("/ManagerAPIWeb/nfce/envia", "0|EspdManSATException|SAT não respondeu");
  EXPECT_EQ(Erro(envia), prefixo + " SAT não respondeu");
  sat.ScriptReply("/ManagerAPIWeb/nfce/envia", "");
  EXPECT_EQ(Erro(envia), prefixo + "Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT");
  EXPECT_TRUE(sat.Cupons().empty());
  EXPECT_EQ(Cupom(31301, "situacao"), "D");
  // The SAT manager issued it, but answers with another delimiter than the one configured.
  sat.SetDelimitador(";");
  EXPECT_EQ(Erro(envia), prefixo + delimitador);
  EXPECT_EQ(Cupom(31301, "situacao"), "D");
  // Put back so that the last failure can come only from the refused cookie.
  sat.SetDelimitador("|");
  // A cookie the SAT manager refuses.
  QFile ini(programa.filePath("SAT.ini"));
  // Opening with WriteOnly truncates the file, so the wrong password replaces the earlier
  // contents.
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[SAT]\nCNPJ=11222333000181\nGrupo=FRIGOVALE\nUsuario=caixa\nSenha=errada\n");
  ini.close();
  EXPECT_EQ(Erro(envia), prefixo + " Acesso negado");
}

TEST_F(Sat, ConsultOfAnUnknownCouponAndCancellation) {
  TSAT s(31301, Database1());
  // An unknown coupon has its own exception type, which callers can tell apart from the empty
  // reply tested next.
  EXPECT_THROW(s.ConsultarCFeSAT(), TRegistroNaoEncontrado);
  sat.ScriptReply("/ManagerAPIWeb/nfce/consultaoffline", "");
  EXPECT_EQ(Erro([&] { s.ConsultarCFeSAT(); }),
            "Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
  QStringList tx2;
  const QString chave = s.enviarCFESat(0, 31301, tx2, nullptr, nullptr).chaveAcesso;
  TRetornoManager c = s.CancelarCFESAT(chave, "Cancelamento da CFe.");
  EXPECT_EQ(c.situacao, "C");
  EXPECT_EQ(c.descricaoRetorno, "Cupom cancelado com sucesso");
  // The whole body is percent-encoded, even the "=" and the closing line break, so it reads
  // chavenota%3D, the key, then %0D%0A.
  EXPECT_EQ(sat.Server().LastRequest().Body, "chavenota%3D" + chave.toUtf8() + "%0D%0A");
  EXPECT_EQ(Cupom(31301, "situacao"), "A");  // the cancellation alone does not touch the coupon
  // A refused cancellation does not raise: it returns an empty situacao, with the manager's code
  // and text in descricaoRetorno.
  c = s.CancelarCFESAT("35000000000000000000000000000000000000000000", "x");
  EXPECT_EQ(c.situacao, "");
  EXPECT_EQ(c.descricaoRetorno, "\r Problema ao Cancelar CFe pelo SAT. \r07007: Chave de acesso não encontrada");
  // The consult now reads "07000" and writes the cancellation to the coupon.
  EXPECT_EQ(s.ConsultarCFeSAT().descricaoRetorno, "Cancelamento Homologado pelo SAT.");
  EXPECT_EQ(Cupom(31301, "situacao"), "C");
}

// The component manager's resend and cancellation of a CF-e.
TEST_F(Sat, ComponentManagerResendsAndCancels) {
  using N = TF_eDoc_Nativo;
  // The factory's result is cast to the native manager, whose members the test uses directly; the
  // assertion ends the test if another kind comes back.
  auto *edoc = dynamic_cast<N *>(CriaGerenciadorEdoc(0, 1));
  ASSERT_NE(edoc, nullptr);
  edoc->FtipoConexao = N::tcDBE;
  TRichEdit fita(nullptr);
  // Unknown to the SAT manager: a coupon left in processing goes back to typing.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'P' WHERE id_cupom = 31301");
  // Starts as true so that the false expected below must have been written by the call. The second
  // resend starts from that false and has to turn it to true.
  bool resultado = true;
  edoc->ReenviarCFe(&fita, {}, N::TeCFE, "CAIXA1", 31301, resultado);
  EXPECT_FALSE(resultado);
  EXPECT_EQ(Cupom(31301, "situacao"), "D");

  QStringList tx2;
  QString chave;
  {
    TSAT s(31301, Database1());
    chave = s.enviarCFESat(0, 31301, tx2, nullptr, nullptr).chaveAcesso;
  }
  // Recreates a coupon that the SAT manager has authorised but that is still in processing
  // locally, which the resend must settle.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'P' WHERE id_cupom = 31301");
  edoc->ReenviarCFe(&fita, {}, N::TeCFE, "CAIXA1", 31301, resultado);
  EXPECT_TRUE(resultado);
  EXPECT_TRUE(fita.Text().contains("Atualização realizada!"));

  // A refusal rolls the cancellation back; the SAT manager's "07000" commits it.
  sat.ScriptReply("/ManagerAPIWeb/nfce/cancela", "0|07001|Código de ativação inválido");
  edoc->CancelarCFe(chave, "Cliente desistiu", N::TeCFE, "CAIXA1", &fita, 31301);
  // This also shows that the resend moved the coupon from "P" to "A", since the refused
  // cancellation leaves the earlier status in place.
  EXPECT_EQ(Cupom(31301, "situacao"), "A");
  EXPECT_TRUE(fita.Text().contains("07001: Código de ativação inválido"));
  edoc->CancelarCFe(chave, "Cliente desistiu", N::TeCFE, "CAIXA1", &fita, 31301);
  // The reason and the user are the arguments given to CancelarCFe, stored together with the new
  // status.
  EXPECT_EQ(Cupom(31301, "situacao || '/' || cancelamento_motivo || '/' || cancelamento_user"),
            "C/Cliente desistiu/CAIXA1");
  EXPECT_TRUE(fita.Text().contains("Evento Registrado e Vinculado a CFe!"));
}
