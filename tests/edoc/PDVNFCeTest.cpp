// The point of sale's NFC-e and coupon NF-e through the e-document manager, as a
// point-of-sale program drives it: set-up, coupon TX2, sends, resends, voiding, and
// end to end with the stand-in's fiscal engine.
#include "GoldenFile.h"
#include "FakeManagerEdoc.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "ModuleFixture.h"
#include "Shell.h"
#include "U_eDoc.h"
#include "XmlSchema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using E = TF_eDoc;

class PDVNFCe : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    qputenv("KOVRA_PROGRAM_DIR", pasta.path().toUtf8());
    db.Exec(QString("UPDATE kovra_pdv.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', forma_impressao = 'L'"
                    " WHERE codigo_empresa = 1")
                .arg(manager.Port()));
    anterior = SetShellHandler([this](TShellVerb, const QString &arquivo) { impressos << arquivo; });
    edoc = new TF_eDoc(nullptr);
    edoc->AfterConstruction();
    edoc->setarParametrosEDocNFCe(1, E::tcDBE, 26201, E::oePDV);
  }
  void TearDown() override {
    delete edoc;
    SetShellHandler(anterior);
    qunsetenv("KOVRA_PROGRAM_DIR");
    ModuleFixture::TearDown();
  }
  QString Coluna(const char *coluna, int id) {
    return Committed(QString("select %1 from kovra_pdv.cupom where id_cupom = %2").arg(coluna).arg(id));
  }
  QStringList TX2(int id, E::TTipoEnvioNFCe tipo = E::teNFCE) {
    E::TNFCe nfce;
    nfce.id_NFCe = id;
    nfce.TipoEnvio = tipo;
    edoc->gerarTX2NFCe(nfce);
    return nfce.NFCe;
  }
  // The day's values (key, emission time) masked, so the text compares from day to day.
  static void ConfereGolden(QStringList linhas, const QString &nome) {
    for (QString &l : linhas) {
      l.replace(QRegularExpression("\\d{44}"), "<chave>");
      l.replace(QRegularExpression("^(DHEMI_B09|CDV_B23)=.*$"), "\\1=<hoje>");
    }
    ExpectGoldenFile(QStringLiteral(KOVRA_PDV_GOLDEN_DIR "/") + nome, linhas);
  }
  static QString Campo(const QStringList &tx2, const QString &campo) {
    for (const QString &l : tx2)
      if (l.section('=', 0, 0).compare(campo, Qt::CaseInsensitive) == 0) return l.section('=', 1);
    return {};
  }
  QTemporaryDir pasta;
  FakeManagerEdoc manager{0, "FRIGOVALE", "demo", "demo"};
  E *edoc = nullptr;
  TShellHandler anterior;
  QStringList impressos;
};

}  // namespace

TEST_F(PDVNFCe, SetUpNamesWhatIsMissing) {
  // A point of sale of another company has no settings: the set-up says so.
  try {
    edoc->setarParametrosEDocNFCe(999, E::tcDBE, 26201, E::oePDV);
    FAIL() << "no error";
  } catch (const std::exception &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Parâmetros do Manager e-Doc não configurados para a empresa 999"))
        << e.what();
  }
  const std::pair<const char *, const char *> casos[] = {{"edoc_host", "Atenção! Host não configurado!"},
                                                         {"edoc_senha", "Atenção! Senha não configurada!"},
                                                         {"edoc_delimitador", "Atenção! Delimitador não configurado!"}};
  for (const auto &[coluna, mensagem] : casos) {
    db.Exec(QString("UPDATE kovra_pdv.parametros SET %1 = ' ' WHERE codigo_empresa = 1").arg(coluna));
    try {
      edoc->setarParametrosEDocNFCe(1, E::tcDBE, 26201, E::oePDV);
      ADD_FAILURE() << coluna;
    } catch (const std::exception &e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), mensagem);
    }
    db.Exec(QString("UPDATE kovra_pdv.parametros SET %1 = '%2' WHERE codigo_empresa = 1")
                .arg(coluna, QString(coluna) == "edoc_delimitador" ? "|" : "x"));
  }
}

TEST_F(PDVNFCe, GoldenCouponTexts) {
  edoc->lblAmbiente->SetCaption("Homologação");
  const QStringList anonimo = TX2(31201);
  ConfereGolden(anonimo, "nfce-31201-anonimo.tx2");
  EXPECT_EQ(Campo(anonimo, "XNOME_E04"), QString());
  EXPECT_FALSE(anonimo.join("\n").contains("EmailDestinatario"));

  const QStringList identificado = TX2(31202, E::TeNFE);
  ConfereGolden(identificado, "nfce-31202-nfe-identificado.tx2");
  EXPECT_TRUE(identificado.at(1).startsWith("ID_A03=NFE"));
  EXPECT_EQ(Campo(identificado, "CNPJ_E02"), "11222333000181");
  EXPECT_TRUE(identificado.contains("Assunto= Você recebeu uma NF-e!"));
  EXPECT_EQ(Campo(identificado, "INFCPL_Z03"), "ENTREGA NO BALCAO RETIRADA PELO CLIENTE");

  const QStringList troco = TX2(31203);
  ConfereGolden(troco, "nfce-31203-troco.tx2");
  EXPECT_EQ(Campo(troco, "vPag_YA03"), "60.00");
  EXPECT_EQ(Campo(troco, "vTroco_YA09"), "10.00");
  EXPECT_FALSE(troco.join("\n").contains("EmailDestinatario"));  // an address of blanks

  ConfereGolden(TX2(31204), "nfce-31204-cartao.tx2");

  // Code 17 before the technical note's date for company 1, model 65, homologation: a red
  // line and the text stops.
  db.Exec("INSERT INTO kovra_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_sefaz, tipo_pagamento)"
          " VALUES (31217, 'PIX', '17', 1)");
  db.Exec("UPDATE kovra_pdv.cupom_recebimento SET id_forma_pagamento = 31217 WHERE id_cupom = 31201");
  db.Exec("INSERT INTO kovra_pdv.nota_tecnica_vigencia_empresa VALUES ('2020.006', 1, '65', 1, 'H',"
          " trunc(oracle.sysdate()) + 30)");
  E::TNFCe nfce;
  nfce.id_NFCe = 31201;
  EXPECT_THROW(edoc->gerarTX2NFCe(nfce), EAbort);
  EXPECT_TRUE(edoc->RichProgresso->Text().contains(
      "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia"))
      << edoc->RichProgresso->Text().toStdString();
  EXPECT_TRUE(edoc->RichProgresso->Text().contains("para o ambiente de H."));
  // Before that date no intermediary line either.
  EXPECT_EQ(Campo(nfce.NFCe, "indIntermed_b25c"), QString());
}

// The taxes, recipient and payment columns of the text, by coupon and layout.
TEST_F(PDVNFCe, CouponTextTaxesRecipientAndPayments) {
  edoc->lblAmbiente->SetCaption("Homologação");
  // A customer's NF-e: registration and SUFRAMA, taxed ICMS, relief with its benefit code, IPI,
  // PIS/COFINS 01 and 99, the sale's discount and addition; no import tax.
  const QStringList nfe = TX2(31501, E::TeNFE);
  ConfereGolden(nfe, "nfce-31501-nfe-tributos.tx2");
  // A rural property's NFC-e: its CNPJ and address, simplified regime with credit, PIS 03 and 07.
  const QStringList propriedade = TX2(31502);
  ConfereGolden(propriedade, "nfce-31502-propriedade.tx2");
  const std::tuple<const QStringList *, const char *, const char *> casos[] = {
      {&nfe, "IE_E17", "101234567"},           {&nfe, "INDIEDEST_E16A", "1"},
      {&nfe, "ISUF_E18", "200123456"},         {&nfe, "XLGR_E06", "AVENIDA GOIAS"},
      {&nfe, "NRO_E07", "S/N"},                {&nfe, "XMUN_E11", "Rio Verde"},
      {&nfe, "CEP_E13", "75901010"},           {&nfe, "FONE_E16", "06436215500"},
      {&nfe, "CST_O09", "50"},                 {&nfe, "vIPI_O14", "34.75"},
      {&nfe, "cBenef_I05f", "GO811001"},       {&nfe, "MOTDESICMS_N28", "9"},
      {&nfe, "CEST_I05c", "1700100"},          {&nfe, "VII_W11", "0.00"},
      {&nfe, "VIPI_W12", "39.60"},             {&nfe, "VDESC_W10", "11.50"},
      {&nfe, "VOUTRO_W15", "5.00"},            {&nfe, "VNF_W16", "831.60"},
      {&nfe, "vTotTrib_W16a", "135.30"},       {&nfe, "vICMSDeson_W04a", "2.40"},
      {&nfe, "CNPJ_ZD02", "11222333000181"},   {&nfe, "FONE_ZD06", "6430001000"},
      {&propriedade, "CNPJ_E02", "33444555000181"}, {&propriedade, "CPF_E03", ""},
      {&propriedade, "XLGR_E06", "RODOVIA GO 174 KM 12"}, {&propriedade, "IE_E17", ""},
      {&propriedade, "INDIEDEST_E16A", "9"},   {&propriedade, "CSOSN_N12A", "101"},
      {&propriedade, "PCREDSN_N29", "1.25"},   {&propriedade, "QBCPROD_Q10", "2.0000"},
      {&propriedade, "VALIQPROD_Q11", "0.50"}, {&propriedade, "CENQ_O06", ""},
      {&propriedade, "xPag_YA02a", "VALE ALIMENTACAO DA COOPERATIVA"}};
  for (const auto &[texto, campo, valor] : casos) EXPECT_EQ(Campo(*texto, campo), valor) << campo;
  // The second item of a homologation text keeps its own description; PIS 07 writes only its CST.
  EXPECT_TRUE(propriedade.contains("XPROD_I04=CARVAO VEGETAL 5KG"));
  EXPECT_FALSE(propriedade.join("\n").contains("VBC_Q07"));

  // An exempt registration is not written and marks the recipient 2; a natural person is 9.
  db.Exec("UPDATE kovra_pdv.cupom SET inscricao_estadual = 'ISENTO' WHERE id_cupom = 31501");
  QStringList texto = TX2(31501, E::TeNFE);
  EXPECT_EQ(Campo(texto, "IE_E17"), QString());
  EXPECT_EQ(Campo(texto, "INDIEDEST_E16A"), "2");
  db.Exec("UPDATE kovra_pdv.cliente SET tipo_pessoa = 'F' WHERE codigo_cliente = 31501");
  EXPECT_EQ(Campo(TX2(31501, E::TeNFE), "INDIEDEST_E16A"), "9");
  // The same coupon as NFC-e: no IPI, no registration, the header's relief total.
  texto = TX2(31501);
  EXPECT_FALSE(texto.join("\n").contains("CENQ_O06"));
  EXPECT_EQ(Campo(texto, "IE_E17"), QString());
  EXPECT_TRUE(texto.contains("VICMSDESON_W04A=2.40"));

  // The card's operator names the CNPJ: the network's operator whose description holds the
  // administrator's name; an intermediary's CNPJ takes its place, with the YB group.
  db.Exec("INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj)"
          " VALUES (31501, 31501, 'CIELO S.A.', '01.027.058/0001-91')");
  db.Exec("UPDATE kovra_pdv.cartao_operadora SET id_entidade = 31501 WHERE id_cartao_operadora = 31501");
  texto = TX2(31501, E::TeNFE);
  EXPECT_EQ(Campo(texto, "CNPJ_YA05"), "01027058000191");
  EXPECT_EQ(Campo(texto, "tBand_YA06"), "03");
  db.Exec("UPDATE kovra_pdv.categoria_pedido SET utiliza_intermediador = 1, cnpj_intermediador = '55666777000190',"
          " identificacao_perfil = 'LOJA-FRIGOVALE' WHERE sequencial_categoria_pedido = 26401");
  texto = TX2(31501, E::TeNFE);
  EXPECT_EQ(Campo(texto, "CNPJ_YA05"), "55666777000190");
  EXPECT_TRUE(texto.join("\n").contains(
      "INCLUIRPARTE=YB\nCNPJ_YB02=55666777000190\nidCadIntTran_YB03=LOJA-FRIGOVALE\nSALVARPARTE=YB"));

  // Layout 3.10: no barcode, benefit or relief columns; the cash payment without the change,
  // which goes on the closing line instead.
  db.Exec("UPDATE kovra_pdv.parametros SET versao_xml_nfce = '3.10', versao_xml = '3.10' WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, E::tcDBE, 26201, E::oePDV);
  texto = TX2(31203);
  EXPECT_TRUE(texto.contains("CEAN_I03=")) << texto.join("\n").toStdString();
  EXPECT_EQ(Campo(texto, "cEANTrib_I12"), QString());
  EXPECT_EQ(Campo(texto, "vPag_YA03"), "50.00");
  EXPECT_EQ(Campo(texto, "vTroco_YA09"), QString());
  EXPECT_EQ(Campo(texto, "VFCP_W04H"), QString());
  EXPECT_EQ(texto.last(), "VALORTROCO=10.00");
  EXPECT_EQ(Campo(TX2(31501, E::TeNFE), "cBenef_I05f"), QString());
}

TEST_F(PDVNFCe, CouponTextHeaderByKindOfNoteAndLayout) {
  edoc->lblAmbiente->SetCaption("Homologação");
  // The nature whose items sum the most names the operation; one without a name keeps the sale's.
  db.Exec("UPDATE kovra_pdv.cupom_item SET cfop = '5101' WHERE id_cupom_item = 31501");
  EXPECT_EQ(Campo(TX2(31501, E::TeNFE), "NATOP_B04"), "5101 - VENDA DE PRODUCAO DO ESTABELECIMENTO");
  db.Exec("UPDATE kovra_pdv.cupom_item SET cfop = '5405', valor_total = 900 WHERE id_cupom_item = 31502");
  EXPECT_EQ(Campo(TX2(31501, E::TeNFE), "NATOP_B04"), "5405 - VENDA DE MERCADORIA AO CONSUMIDOR");

  // The NF-e takes its own series and number once it has them; the NFC-e keeps the coupon's.
  db.Exec("UPDATE kovra_pdv.cupom SET serie_nfe = '2', numero_documento = '31701' WHERE id_cupom = 31501");
  QStringList texto = TX2(31501, E::TeNFE);
  EXPECT_EQ(Campo(texto, "SERIE_B07"), "2");
  EXPECT_EQ(Campo(texto, "NNF_B08"), "31701");
  EXPECT_EQ(Campo(texto, "INDPAG_B05"), QString());
  texto = TX2(31501);
  EXPECT_EQ(Campo(texto, "SERIE_B07"), "1");
  EXPECT_EQ(Campo(texto, "NNF_B08"), "31501");

  // The coupon's own kind of note decides the IPI group.
  db.Exec("UPDATE kovra_pdv.cupom SET tipo_nota = 'NFCE' WHERE id_cupom = 31501");
  EXPECT_EQ(Campo(TX2(31501, E::TeNFE), "CENQ_O06"), QString());
  db.Exec("UPDATE kovra_pdv.cupom SET tipo_nota = NULL WHERE id_cupom = 31501");

  // Layout 3.10 of the NF-e: the payment indicator, cash for a card sale, on credit for the
  // shop's credit.
  db.Exec("UPDATE kovra_pdv.parametros SET versao_xml = '3.10' WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, E::tcDBE, 26201, E::oePDV);
  EXPECT_EQ(Campo(TX2(31501, E::TeNFE), "INDPAG_B05"), "0");
  db.Exec("INSERT INTO kovra_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_sefaz, tipo_pagamento)"
          " VALUES (31705, 'CREDIARIO', '05', 1)");
  db.Exec("UPDATE kovra_pdv.cupom_recebimento SET id_forma_pagamento = 31705 WHERE id_cupom = 31501");
  EXPECT_EQ(Campo(TX2(31501, E::TeNFE), "INDPAG_B05"), "1");

  // An older NF-e layout: the emission date without zone and none of the newer indicators.
  db.Exec("UPDATE kovra_pdv.parametros SET versao_xml = '2.00' WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, E::tcDBE, 26201, E::oePDV);
  texto = TX2(31501, E::TeNFE);
  EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$").match(Campo(texto, "DEMI_B09")).hasMatch())
      << Campo(texto, "DEMI_B09").toStdString();
  for (const char *campo : {"DHEMI_B09", "IDDEST_B11A", "INDFINAL_B25A", "INDPRES_B25B", "INDIEDEST_E16A", "INDPAG_B05"})
    EXPECT_EQ(Campo(texto, campo), QString()) << campo;
  EXPECT_EQ(Campo(TX2(31501), "INDFINAL_B25A"), "1");

  // A card sale the terminal cancelled is no payment.
  db.Exec("UPDATE kovra_pdv.parametros SET versao_xml = '4.00' WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, E::tcDBE, 26201, E::oePDV);
  EXPECT_TRUE(TX2(31202).contains("INCLUIRPARTE=YA"));
  db.Exec("INSERT INTO kovra_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo_operacao)"
          " VALUES (31799, 31202, 'CNC')");
  EXPECT_FALSE(TX2(31202).contains("INCLUIRPARTE=YA"));

  // The terminal's own printing goes before the company's.
  db.Exec("UPDATE kovra_pdv.pdv SET forma_impressao = 'E', nfce_impressora = 'BALCAO 1' WHERE sequencial_pdv = 26201");
  edoc->setarParametrosEDocNFCe(1, E::tcDBE, 26201, E::oePDV);
  EXPECT_TRUE(TX2(31201).join("\n").endsWith("Impressora=BALCAO 1\nSALVAR"));
  edoc->setarParametrosEDocNFCe(1, E::tcDBE, 26202, E::oePDV);
  EXPECT_FALSE(TX2(31201).join("\n").contains("Impressora="));
}

TEST_F(PDVNFCe, SendChecksAndTheWireOfEachOperation) {
  TRichEdit fita(nullptr);
  // A coupon in P is refused, naming the resolve button; a contingency needs a reason.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'P' WHERE id_cupom = 31204");
  dialogs.Answer(mrOk, "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha "
                       "NFCe em Processamento.");
  EXPECT_FALSE(edoc->EnviarNFCe(31204, &fita, {}, E::teNFCE));
  dialogs.Answer(mrOk, "Atenção! Informe o motivo da Contingência para prosseguir! ");
  EXPECT_FALSE(edoc->EnviarNFCe(31201, &fita, {9, "OFFLINE", " "}, E::teNFCE));
  EXPECT_EQ(manager.Documents("nfce").size(), 0u);

  // A consult reason with "Duplicidade" is pending whatever the situation word.
  TRetornoManager r;
  edoc->lerRetornoConsultaNFCe("|<chave>|204|Rejeicao: Duplicidade de NF-e|REJEITADA||||||||", r);
  EXPECT_EQ(r.situacao, "P");
  EXPECT_EQ(r.descricaoSituacao, "Em Processamento");
  edoc->lerRetornoConsultaNFCe("|||NULL|||||||||", r);
  EXPECT_EQ(r.situacao, "P");

  // Voiding: the "|102|" reply is the range voided, returned and never raised.
  const TRetornoManager v = edoc->InutilizarNFCe("1", "31290", "31291", "Numeracao pulada pelo caixa 31201", true,
                                                 E::teNFCE);
  EXPECT_EQ(v.codigoRetorno, "102");
  EXPECT_TRUE(v.retorno_completo.contains("|102|"));
  EXPECT_EQ(manager.Voidings("nfce"), QStringList{"1:31290-31291"});
  EXPECT_THROW(edoc->InutilizarNFCe("1", "31292", "31292", "curta", true, E::teNFCE), std::exception);

  // Batch numbers of both kinds are drawn, never read twice.
  const double nfe = edoc->GerarNFCeNumeroLote(E::TeNFE);
  EXPECT_EQ(edoc->GerarNFCeNumeroLote(E::TeNFE), nfe + 1);

  // The cash closing of the point of sale refuses the cancellation and rolls back.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'A' WHERE id_cupom = 31204");
  db.Exec("INSERT INTO kovra_pdv.fechamento VALUES (31201, 26201, CURRENT_TIMESTAMP + interval '1 minute')");
  dialogs.Answer(mrOk, "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.");
  EXPECT_THROW(edoc->CancelarNFCe(31204, Coluna("chave_acesso", 31204), "Cliente desistiu da compra", &fita, "CAIXA",
                                  E::teNFCE),
               EAbort);
  EXPECT_EQ(Coluna("situacao", 31204), "A");
  EXPECT_EQ(Coluna("cancelamento_data", 31204), "");

  // The stand-by exception of a send sets the flag and the send returns false.
  manager.ScriptFaultOn("envia", FakeManagerEdoc::Excecao, "EspdManNFCeStandByException");
  EXPECT_FALSE(edoc->EnviarNFCe(31203, &fita, {}, E::teNFCE));
  EXPECT_TRUE(edoc->exceptionStandBy);
  EXPECT_TRUE(fita.Text().contains("Término do Envio da NFCe a SEFAZ"));
}

TEST_F(PDVNFCe, ResendByWhatTheManagerKnows) {
  TRichEdit fita(nullptr);
  // Unknown to the manager: sent now (the stand-in without engine authorises).
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'P' WHERE id_cupom = 31201");
  EXPECT_TRUE(edoc->ReenviarNFCe(31201, &fita, {}, "CAIXA", E::teNFCE, 0)) << fita.Text().toStdString();
  EXPECT_EQ(Coluna("situacao", 31201), "A");
  EXPECT_EQ(manager.Documents("nfce").size(), 1u);

  // Authorised at the manager, not here: brought in line, true.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'D', numero_protocolo = NULL WHERE id_cupom = 31201");
  EXPECT_TRUE(edoc->ReenviarNFCe(31201, &fita, {}, "CAIXA", E::teNFCE, 0));
  EXPECT_EQ(Coluna("situacao", 31201), "A");
  EXPECT_FALSE(Coluna("numero_protocolo", 31201).isEmpty());
  EXPECT_TRUE(fita.Text().contains("O Cupom está AUTORIZADO na SEFAZ e no sistema não."));
  EXPECT_EQ(manager.Documents("nfce").size(), 1u);

  // Cancelled at the manager: written C, false.
  FakeEdocDocumento cancelado;
  cancelado.chave = Coluna("chave_acesso", 31204);
  cancelado.situacao = "CANCELADA";
  cancelado.cstat = "135";
  cancelado.motivo = "Evento registrado";
  cancelado.dtCancelamento = "01/02/2026 10:20:30";
  manager.AddDocument("nfce", cancelado);
  EXPECT_FALSE(edoc->ReenviarNFCe(31204, &fita, {}, "CAIXA", E::teNFCE, 0));
  EXPECT_EQ(Coluna("situacao", 31204), "C");
  EXPECT_EQ(Coluna("cancelamento_user", 31204), "CAIXA");

  // Unknown and set aside by the point of sale: annulled.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'I', situacao_cupom_ignorado = 'N' WHERE id_cupom = 31203");
  EXPECT_FALSE(edoc->ReenviarNFCe(31203, &fita, {}, "CAIXA", E::teNFCE, 0));
  EXPECT_EQ(Coluna("situacao", 31203), "B");
  EXPECT_TRUE(fita.Text().contains("Documento Não encontrado. Cupom foi ANULADA"));

  // No key: false, nothing sent.
  db.Exec("UPDATE kovra_pdv.cupom SET chave_acesso = NULL WHERE id_cupom = 31202");
  EXPECT_FALSE(edoc->ReenviarNFCe(31202, &fita, {}, "CAIXA", E::TeNFE, 0));
  EXPECT_EQ(manager.Documents("nfe").size(), 0u);
}

TEST_F(PDVNFCe, OfflineContingencySendCarriesIgnorarModoWhenSentNormally) {
  TRichEdit fita(nullptr);
  // Offline: registered by the manager, printed at once, back to D, counted as done.
  manager.SetMode("nfce", "OFFLINE");
  ASSERT_TRUE(edoc->EnviarNFCe(31204, &fita, {9, "OFFLINE", "Sem acesso à internet"}, E::teNFCE))
      << fita.Text().toStdString();
  EXPECT_EQ(Coluna("situacao", 31204), "D");
  EXPECT_EQ(Coluna("tipo_emissao_nfce", 31204), "9");
  EXPECT_TRUE(fita.Text().contains("NFCe emitida em Contingência OFFLINE")) << fita.Text().toStdString();
  // The text states when and why the coupon entered its contingency.
  const QString offline = Coluna("txt2", 31204);
  EXPECT_TRUE(offline.contains("\r\nDHCONT_B28=")) << offline.toStdString();
  EXPECT_TRUE(offline.contains("\r\nXJUST_B29=Contingência OFFLINE configurada automaticamente pelo sistema"))
      << offline.toStdString();
  // The key built for offline contingency, sent again as normal emission.
  manager.SetMode("nfce", "Normal");
  db.Exec("UPDATE kovra_pdv.cupom SET chave_acesso = substr(chave_acesso, 1, 34) || '9' || substr(chave_acesso, 36)"
          " WHERE id_cupom = 31203");
  edoc->EnviarNFCe(31203, &fita, {}, E::teNFCE);
  const QString txt2 = Coluna("txt2", 31203);
  EXPECT_TRUE(txt2.startsWith("Formato=tx2\r\nNumLote=")) << txt2.left(60).toStdString();
  EXPECT_TRUE(txt2.endsWith("SALVAR\r\nignorarmodo=true")) << txt2.right(60).toStdString();
}

// The coupon's NF-e through the stand-in: its own batch sequence and path, the progress memo
// cleared, the coupon authorised and its DANFE opened.
TEST_F(PDVNFCe, CouponSentAsNFe) {
  TRichEdit fita(nullptr);
  edoc->RichProgresso->SetText("linha antiga");
  ASSERT_TRUE(edoc->EnviarNFCe(31501, &fita, {}, E::TeNFE)) << fita.Text().toStdString();
  EXPECT_EQ(Coluna("situacao", 31501), "A");
  EXPECT_FALSE(Coluna("numero_protocolo", 31501).isEmpty());
  ASSERT_EQ(manager.Documents("nfe").size(), 1u);
  EXPECT_EQ(manager.Documents("nfce").size(), 0u);
  const QString tx2 = manager.Documents("nfe").front().tx2;
  EXPECT_TRUE(tx2.contains("ID_A03=NFE" + Coluna("chave_acesso", 31501))) << tx2.left(200).toStdString();
  EXPECT_TRUE(tx2.contains("CST_O09=50"));
  EXPECT_TRUE(tx2.contains("Assunto= Você recebeu uma NF-e!"));
  EXPECT_TRUE(Coluna("txt2", 31501).contains(
      "NumLote=" + Committed("select last_value from kovra_pdv.sq_numero_lote_nfe") + "\r\n"));
  EXPECT_FALSE(edoc->RichProgresso->Text().contains("linha antiga"));
  EXPECT_TRUE(fita.Text().contains("Início do Envio da NFe a SEFAZ"));
  EXPECT_TRUE(fita.Text().contains("   Autorizado o uso da NFe"));
  EXPECT_TRUE(fita.Text().contains("Término do Envio da NFe a SEFAZ"));
  ASSERT_EQ(impressos.size(), 1);
  EXPECT_EQ(QFileInfo(impressos[0]).fileName(), Coluna("chave_acesso", 31501) + ".pdf");

  // Refused by the server: the reason is logged in red, the coupon is back in typing, false.
  manager.ScriptOutcome("208", "Rejeicao: CNPJ do destinatario invalido");
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'D' WHERE id_cupom = 31202");
  EXPECT_FALSE(edoc->EnviarNFCe(31202, &fita, {}, E::TeNFE));
  EXPECT_NE(Coluna("situacao", 31202), "A");

  // In contingency the note is only sent, and goes with its first print all the same.
  manager.ScriptOutcome("108", "Servico Paralisado Momentaneamente (curto prazo)");
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'D' WHERE id_cupom = 31202");
  impressos.clear();
  EXPECT_TRUE(edoc->EnviarNFCe(31202, &fita, {6, "SVC-AN", "SEFAZ de origem fora do ar"}, E::TeNFE))
      << fita.Text().toStdString();
  ASSERT_EQ(impressos.size(), 1) << fita.Text().toStdString();
  EXPECT_EQ(QFileInfo(impressos[0]).fileName(), Coluna("chave_acesso", 31202) + ".pdf");
}

// An authorised coupon cancelled, then its e-mail and XML through the stand-in.
TEST_F(PDVNFCe, CancelEmailAndXmlOfAnAuthorisedCoupon) {
  TRichEdit fita(nullptr);
  ASSERT_TRUE(edoc->EnviarNFCe(31204, &fita, {}, E::teNFCE)) << fita.Text().toStdString();
  const QString chave = Coluna("chave_acesso", 31204);
  ASSERT_EQ(Coluna("situacao", 31204), "A");

  // E-mail: none without addresses; else the server's reply and the addresses logged.
  edoc->EnviarEmailNFCe(31204, "  ", chave, &fita, E::teNFCE);
  EXPECT_TRUE(manager.Documents("nfce").front().emails.isEmpty());
  edoc->EnviarEmailNFCe(31204, "joao@comprador.test", chave, &fita, E::teNFCE);
  EXPECT_EQ(manager.Documents("nfce").front().emails, QStringList{"joao@comprador.test"});
  EXPECT_TRUE(fita.Text().contains("   E-mail enviado para: joao@comprador.test"));
  // A key the server does not hold: the reply is logged, then raised.
  EXPECT_THROW(edoc->EnviarEmailNFCe(31204, "joao@comprador.test", QString(44, '1'), &fita, E::teNFCE),
               std::exception);

  // XML: saved as key + ".xml" in the temporary folder and opened when the user says yes.
  const QString arquivo = edoc->GetNomeDiretorioTemp() + chave + ".xml";
  QFile::remove(arquivo);
  dialogs.Answer(mrYes, QString("Deseja visualizar o arquivo XML referente ao cupom nº 31204?"));
  edoc->RecuperarXMLNFCe(chave, &fita, 31204, E::teNFCE);
  EXPECT_TRUE(fita.Text().contains("   Arquivo xml gerado em: " + arquivo));
  QFile xml(arquivo);
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(xml.readAll()).contains(chave));
  EXPECT_EQ(impressos.last(), arquivo);
  QFile::remove(arquivo);
  // A blank key writes nothing; a key not authorised at the server says it could not recover it.
  const QString antes = fita.Text();
  edoc->RecuperarXMLNFCe("  ", &fita, 31204, E::teNFCE);
  EXPECT_EQ(fita.Text(), antes);
  edoc->RecuperarXMLNFCe(QString(44, '1'), &fita, 31204, E::teNFCE);
  EXPECT_TRUE(fita.Text().contains("  Não foi possível recuperar o xml."));

  // Cancellation: C with the server's protocol, reason and user; the receipts marked for the
  // cash register's resend when a form of code 05 is active.
  db.Exec("INSERT INTO kovra_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_sefaz, tipo_pagamento)"
          " VALUES (31505, 'CREDITO LOJA', '05', 1)");
  edoc->CancelarNFCe(31204, chave, "Cliente desistiu da compra no caixa", &fita, "CAIXA", E::teNFCE);
  EXPECT_EQ(Coluna("situacao", 31204), "C");
  EXPECT_EQ(Coluna("cancelamento_protocolo", 31204), manager.Documents("nfce").front().protocoloCancelamento);
  EXPECT_FALSE(Coluna("cancelamento_protocolo", 31204).isEmpty());
  EXPECT_EQ(Coluna("cancelamento_motivo", 31204), "Cliente desistiu da compra no caixa");
  EXPECT_EQ(Coluna("cancelamento_user", 31204), "CAIXA");
  EXPECT_EQ(Coluna("situacao_ws_offline", 31204), "P");
  EXPECT_EQ(Committed("select recebimento_enviado from kovra_pdv.cupom_recebimento where id_cupom = 31204"), "0");
  EXPECT_EQ(manager.Documents("nfce").front().situacao, "CANCELADA");
  EXPECT_TRUE(fita.Text().contains("   Evento Registrado e Vinculado a NFCe!"));
  // A second cancellation is refused before the server.
  dialogs.Answer(mrOk, "Somente é permitido cancelar");
  edoc->CancelarNFCe(31204, chave, "Cliente desistiu da compra no caixa", &fita, "CAIXA", E::teNFCE);
}

// The justification travels encoded as the other documents' do: "&" and "%" arrive as
// typed. One under 15 characters is refused by the server with the authority's text, and
// the coupon stays authorised.
TEST_F(PDVNFCe, CancellationJustificationArrivesWholeOrIsRefusedByTheServer) {
  TRichEdit fita(nullptr);
  ASSERT_TRUE(edoc->EnviarNFCe(31204, &fita, {}, E::teNFCE)) << fita.Text().toStdString();
  const QString chave = Coluna("chave_acesso", 31204);
  edoc->CancelarNFCe(31204, chave, "Erro no caixa", &fita, "CAIXA", E::teNFCE);
  EXPECT_EQ(Coluna("situacao", 31204), "A");
  EXPECT_EQ(Coluna("cancelamento_motivo", 31204), "");
  EXPECT_EQ(manager.Documents("nfce").front().situacao, "AUTORIZADA");
  EXPECT_TRUE(fita.Text().contains("   Rejeição: Falha no Schema XML: a justificativa (xJust) tem 13 caracteres, o mínimo é 15"))
      << fita.Text().toStdString();

  edoc->CancelarNFCe(31204, chave, "Cliente & cia 100%", &fita, "CAIXA", E::teNFCE);
  EXPECT_EQ(manager.Documents("nfce").front().justificativa, "Cliente & cia 100%");
  EXPECT_EQ(Coluna("situacao", 31204), "C");
  EXPECT_EQ(Coluna("cancelamento_motivo", 31204), "Cliente & cia 100%");
}

// End to end: the demo coupon signed and authorised by the stand-ins, its second copy as
// PDF, and the point of sale's memo after the send.
TEST_F(PDVNFCe, DemoCouponAuthorisedAndItsSecondCopy) {
  const TTestCertificates &certificados = TTestCertificates::Shared();
  FakeTaxAuthority autoridade{SchemaDir(), certificados.caPem};
  const QString config = pasta.filePath("nfceConfig.ini");
  QFile ini(config);
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[NFCe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=5000\nTokenQrCode=CSC-DEMO-000001\nIdTokenQrCode=000001\n"
                    "UrlQrCode=https://nfce.sefaz.go.gov.br/qrcode\nUrlChave=www.sefaz.go.gov.br/nfce/consulta\n"
                    "[Servidores]\nHomologacao.Normal=%4/ws\n")
                .arg(SchemaDir(), pasta.path(), autoridade.CertFile(), autoridade.BaseURL())
                .toUtf8());
  ini.close();
  manager.UseFiscalEngine({"", "11222333000181", "GO", certificados.a1, certificados.password, pasta.filePath("pdf"),
                           "", "", config});
  TForm tela(nullptr);
  tela.SetCaption("PDV 31201 - Fita");
  tela.SetWidth(560);
  tela.SetHeight(620);
  TRichEdit fita(&tela);
  fita.SetParent(&tela);
  fita.SetAlign(alClient);

  ASSERT_TRUE(edoc->EnviarNFCe(31204, &fita, {}, E::teNFCE)) << fita.Text().toStdString();
  EXPECT_EQ(Coluna("situacao", 31204), "A") << manager.Documents("nfce").back().motivo.toStdString();
  const QString xml = Coluna("xml_sefaz", 31204);
  EXPECT_EQ(ValidateXml(xml.toUtf8(), SchemaDir() + "/nfe/procNFe_v4.00.xsd"), QStringList())
      << xml.left(120).toStdString() << " ... " << xml.right(120).toStdString();
  EXPECT_TRUE(xml.contains("<nProt>" + Coluna("numero_protocolo", 31204) + "</nProt>"));
  EXPECT_TRUE(fita.Text().contains("Autorizado o uso da NFCe"));
  // The coupon's stored log is the memo before its last line.
  EXPECT_TRUE(fita.Text().startsWith(Coluna("log_operacao_venda", 31204)));
  ASSERT_EQ(impressos.size(), 1);  // the first print (local printing)

  // The second copy, printed locally: our own file name, a PDF.
  edoc->ImprimirNFCe(Coluna("chave_acesso", 31204), &fita);
  ASSERT_EQ(impressos.size(), 2);
  EXPECT_EQ(QFileInfo(impressos[1]).fileName(), Coluna("chave_acesso", 31204) + ".pdf");
  QFile pdf(impressos[1]);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
  QDir().mkpath(QDir::temp().filePath("edoc-grabs"));
  QFile::remove(QDir::temp().filePath("edoc-grabs/pdv-segunda-via.pdf"));
  QFile::copy(impressos[1], QDir::temp().filePath("edoc-grabs/pdv-segunda-via.pdf"));
  tela.GrabToFile(QDir::temp().filePath("edoc-grabs/pdv-fita-envio.png"));
  // A rural property's coupon with the simplified regime's credit, PIS 03 and an "other" payment.
  TRichEdit outra(nullptr);
  ASSERT_TRUE(edoc->EnviarNFCe(31502, &outra, {}, E::teNFCE)) << outra.Text().toStdString();
  const QString propriedade = Coluna("xml_sefaz", 31502);
  EXPECT_EQ(ValidateXml(propriedade.toUtf8(), SchemaDir() + "/nfe/procNFe_v4.00.xsd"), QStringList());
  for (const char *trecho : {"<CNPJ>33444555000181</CNPJ>", "<CSOSN>101</CSOSN>", "<pCredSN>1.25</pCredSN>",
                             "<qBCProd>2.0000</qBCProd>", "<xPag>VALE ALIMENTACAO DA COOPERATIVA</xPag>",
                             "<infRespTec>"})
    EXPECT_TRUE(propriedade.contains(trecho)) << trecho;
}

// The slips of key 9's notes may be reprinted only while one of their titles is open.
TEST_F(PDVNFCe, TitlesOfTheNotesSettledOrNot) {
  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor)"
          " VALUES (31290, 1, 10), (31291, 1, 20)");
  db.Exec("INSERT INTO kovra_fin.relacionamento_titulo_receber VALUES (31290, 31290), (31291, 31290)");
  LimpaClausulaIn(9);
  EXPECT_TRUE(edoc->titulosReceberBaixados());  // no note listed
  InsereClausulaIn(9, 31290);
  EXPECT_FALSE(edoc->titulosReceberBaixados());
  db.Exec("UPDATE kovra_fin.titulo_receber SET data_baixa = now() WHERE sequencial_titulo_receber = 31290");
  EXPECT_FALSE(edoc->titulosReceberBaixados());
  db.Exec("UPDATE kovra_fin.titulo_receber SET data_baixa = now() WHERE sequencial_titulo_receber = 31291");
  EXPECT_TRUE(edoc->titulosReceberBaixados());
}
