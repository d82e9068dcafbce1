// The coupon's tape and TX2 parts, as a point-of-sale caller uses them.
#include "FakeManagerEdoc.h"
#include "ModuleFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_Nativo.h"

#include <QTemporaryDir>

namespace {

// Each test drives the coupon side of TF_eDoc_Nativo against seeded rows of company 1. The fixture
// points that company's settings at a manager running on the loopback address, creates the form
// through its factory and sets it up as the point of sale. From there a test changes rows with
// db.Exec, calls the form directly and checks either the TX2 lines that Partes returns or the
// columns written back. Row changes show in the next Partes call, so a test can move one coupon
// through several states; the text taken earlier stays as it was.
class NativoCupom : public ModuleFixture {
protected:
  // The base SetUp comes first because db is used right after it. The program folder and the
  // company's settings are in place before the factory runs, so the form is created with both
  // already set.
  void SetUp() override {
    ModuleFixture::SetUp();
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', edoc_grupo = 'FRIGOVALE',"
                    " edoc_usuario = 'demo', edoc_senha = 'Segredo9', edoc_delimitador = '|' WHERE codigo_empresa = 1")
                .arg(manager.Port()));
    // The cast gives null if the factory returns another kind of manager. The assertion then ends
    // SetUp before the pointer is used, and googletest skips the test body.
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcBDE, 0, TF_eDoc_Nativo::oePDV);
  }
  void TearDown() override {
    // The variable belongs to the whole process. Left set, it would still name this test's
    // temporary folder, which is deleted along with the fixture.
    qunsetenv("KOVRA_PROGRAM_DIR");
    ModuleFixture::TearDown();
  }
  // Only the coupon's id and send type are filled in; the generated lines come back in the same
  // structure. The text is built anew on each call, so call it again after changing a row.
  QStringList Partes(double idCupom, TF_eDoc_Nativo::TTipoEnvioNFCe tipo = TF_eDoc_Nativo::teNFCE) {
    TF_eDoc_Nativo::TNFCe nfce;
    nfce.id_NFCe = idCupom;
    nfce.TipoEnvio = tipo;
    edoc->gerarTX2NFCe(nfce);
    return nfce.NFCe;
  }
  QTemporaryDir programa;
  // Members are built before SetUp runs, so the port is already known when the settings are
  // written. Group, user and password must stay equal to those in that UPDATE.
  FakeManagerEdoc manager{0, "FRIGOVALE", "demo", "Segredo9"};
  TF_eDoc_Nativo *edoc = nullptr;
};

}  // namespace

// Each write keeps the tape up to and including the entry just made, not one entry behind.
TEST_F(NativoCupom, TapeStoredWithItsLatestEntry) {
  TRichEdit fita(nullptr);
  edoc->RegistrarLogNFCe("Início do Envio da NFCe a SEFAZ", &fita, 26301);
  edoc->RegistrarLogNFCe("   Enviando arquivo...", &fita, 26301);
  const QString gravado = Committed("select log_operacao_venda from kovra_pdv.cupom where id_cupom = 26301");
  EXPECT_EQ(gravado, fita.Text());
  // The equality above would also hold if both texts were empty; this shows that the second entry
  // really arrived.
  EXPECT_TRUE(gravado.contains("Enviando arquivo...")) << gravado.toStdString();

  // Coupon 0 writes only the tape.
  edoc->RegistrarLogNFCe("sem cupom", &fita, 0);
  // The entry was passed without leading spaces, so the three found before it were put there by
  // the tape.
  EXPECT_TRUE(fita.Text().endsWith("   sem cupom")) << fita.Text().toStdString();
  // The search covers every coupon, so an entry saved on the wrong one would be found too.
  EXPECT_EQ(Committed("select count(*) from kovra_pdv.cupom where log_operacao_venda like '%sem cupom%'"), "0");

  // Without a tape the coupon keeps only the last entry.
  edoc->RegistrarLogNFCe("Autorizado", nullptr, 26302);
  // Without a tape the entry is read from log_operacao_envio, not from the log_operacao_venda
  // column that holds the tape.
  EXPECT_EQ(Committed("select log_operacao_envio from kovra_pdv.cupom where id_cupom = 26302"), "Autorizado");

  // The document manager stores only on "Gravar", adding its tape to the terminal's.
  edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcBDE, 0, TF_eDoc_Nativo::oeGerenciadoreDOC);
  TRichEdit gerenciador(nullptr);
  edoc->RegistrarLogNFCe("Reenvio pelo gerenciador", &gerenciador, 26301);
  EXPECT_EQ(Committed("select log_operacao_venda from kovra_pdv.cupom where id_cupom = 26301"), gravado);
  // "Gravar" works as a command here: the stored text must still end with the entry before it, so
  // the word itself is not added.
  edoc->RegistrarLogNFCe("Gravar", &gerenciador, 26301);
  const QString somado = Committed("select log_operacao_venda from kovra_pdv.cupom where id_cupom = 26301");
  EXPECT_TRUE(somado.startsWith(gravado)) << somado.toStdString();
  EXPECT_TRUE(somado.endsWith("Reenvio pelo gerenciador")) << somado.toStdString();
}

// The calls alternate between the kinds to show that each has its own sequence. If NFC-e starts at
// 10 and NF-e at 7, the next two calls must give 11 and 8; with one shared counter the third call
// would give 12.
TEST_F(NativoCupom, LotNumbersOfEachKind) {
  const double nfce = edoc->GerarNFCeNumeroLote(TF_eDoc_Nativo::teNFCE);
  const double nfe = edoc->GerarNFCeNumeroLote(TF_eDoc_Nativo::TeNFE);
  EXPECT_EQ(edoc->GerarNFCeNumeroLote(TF_eDoc_Nativo::teNFCE), nfce + 1);
  EXPECT_EQ(edoc->GerarNFCeNumeroLote(TF_eDoc_Nativo::TeNFE), nfe + 1);
}

TEST_F(NativoCupom, ItemsPaymentsAndEmailOfTheDemoCoupons) {
  const QStringList cartao = Partes(26301);
  // QStringList::contains compares whole lines and is case-sensitive, so "NITEM_H02=1" is not
  // satisfied by an item 10.
  for (const char *linha : {"INCLUIRITEM", "NITEM_H02=1", "XPROD_I04=PICANHA BOVINA KG", "VPROD_I11=87.38",
                            "CSOSN_N12A=102", "NITEM_H02=2", "VDESC_I17=1.00", "SALVARITEM", "INCLUIRPARTE=YA",
                            "tPag_YA02=03", "vPag_YA03=126.18", "tpIntegra_YA04a=1", "tBand_YA06=02",
                            "cAut_YA07=004512", "SALVARPARTE=YA", "EmailDestinatario=consumidor@frigovale.test",
                            "Assunto= Você recebeu uma NFC-e!", "Texto=Segue em anexo o XML e o PDF da NFC-e",
                            "AnexaPDF=1"})
    EXPECT_TRUE(cartao.contains(linha)) << linha << "\n" << cartao.join("\n").toStdString();
  // An item without discount writes no discount line at all, rather than a zero one.
  EXPECT_FALSE(cartao.join("\n").contains("VDESC_I17=0.00"));
  EXPECT_TRUE(Partes(26301, TF_eDoc_Nativo::TeNFE).contains("Assunto= Você recebeu uma NF-e!"));

  // Cash: the change is added to the payment and has its own field; no card fields, no e-mail.
  const QStringList dinheiro = Partes(26302);
  // The customer hands over 50.00 and gets 4.50 back, so the sale itself is 45.50.
  for (const char *linha : {"tPag_YA02=01", "vPag_YA03=50.00", "vTroco_YA09=4.50"})
    EXPECT_TRUE(dinheiro.contains(linha)) << linha << "\n" << dinheiro.join("\n").toStdString();
  const QString texto = dinheiro.join("\n");
  // Only the field names are searched, in the joined text, so a line with any value would fail the
  // test.
  for (const char *ausente : {"tBand_YA06", "cAut_YA07", "tpIntegra_YA04a", "EmailDestinatario"})
    EXPECT_FALSE(texto.contains(ausente)) << ausente;
}

TEST_F(NativoCupom, CardBrandsAndCancelledReceipts) {
  struct Caso {
    const char *operadora, *administradora, *bandeira;
  };
  // HIPERCARD also contains HIPER, yet the two need different codes, so a lookup by partial name
  // has to try the longer one first. The lower-case case has no operator and must be recognised
  // from the administrator column, whatever its letter case.
  const Caso casos[] = {{"HIPERCARD CREDITO", nullptr, "07"}, {"ELO DEBITO", nullptr, "06"},
                        {"HIPER", nullptr, "17"},            {nullptr, "ticket alimentacao", "27"},
                        {"BANRICOMPRAS", nullptr, "99"},     {"AMERICAN EXPRESS", nullptr, "03"}};
  for (const Caso &c : casos) {
    // Both columns are rewritten on each pass, as a quoted text or a bare NULL, so no brand is
    // left over from the case before.
    db.Exec(QString("UPDATE kovra_pdv.cupom_recebimento SET operadora_descricao = %1, administradora_cartao = %2"
                    " WHERE id_cupom_recebimento = 26301")
                .arg(c.operadora ? QString("'%1'").arg(c.operadora) : "NULL",
                     c.administradora ? QString("'%1'").arg(c.administradora) : "NULL"));
    EXPECT_TRUE(Partes(26301).contains(QString("tBand_YA06=") + c.bandeira)) << c.bandeira;
  }
  // A card receipt cancelled at the terminal is not a payment of the note.
  db.Exec("INSERT INTO kovra_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo_operacao)"
          " VALUES (26399, 26301, 'CNC')");
  // The loop above found this receipt's card fields in the same coupon, so the missing group comes
  // from the cancellation row.
  EXPECT_FALSE(Partes(26301).contains("INCLUIRPARTE=YA"));
}

// The component manager's text carries the coupon's whole content: recipient address and
// registration, technical contact, the items' ICMS, IPI, CEST and benefit values, PIS/COFINS
// as stored, the NF-e's model 55 and, with the note of 2023.004 in force, who paid and who
// received a card payment.
TEST_F(NativoCupom, CouponTextCarriesRecipientTaxesAndPayments) {
  edoc->lblAmbiente->SetCaption("Homologação");
  // Returns the value of the first line with that name, in any letter case; for a field repeated
  // per item, that is the first one written. Everything after the first "=" is kept, so a value
  // may contain the sign. A missing field gives a null string, which Qt treats as equal to an
  // empty one.
  const auto campo = [](const QStringList &tx2, const QString &nome) {
    for (const QString &l : tx2)
      if (l.section('=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return l.section('=', 1);
    return QString();
  };
  QStringList nfe = Partes(31501, TF_eDoc_Nativo::TeNFE);
  const QStringList propriedade = Partes(31502);
  // Each row holds the text to search, the field and its value. The same fields are read from an
  // NF-e and from an NFC-e, which is why model 55 is expected in one and 65 in the other.
  const std::tuple<const QStringList *, const char *, const char *> casos[] = {
      {&nfe, "MOD_B06", "55"},                 {&nfe, "IE_E17", "101234567"},
      {&nfe, "INDIEDEST_E16A", "1"},           {&nfe, "ISUF_E18", "200123456"},
      {&nfe, "XLGR_E06", "AVENIDA GOIAS"},     {&nfe, "NRO_E07", "S/N"},
      {&nfe, "XMUN_E11", "Rio Verde"},         {&nfe, "CEP_E13", "75901010"},
      {&nfe, "FONE_E16", "06436215500"},       {&nfe, "CST_O09", "50"},
      {&nfe, "vIPI_O14", "34.75"},             {&nfe, "cBenef_I05f", "GO811001"},
      {&nfe, "MOTDESICMS_N28", "9"},           {&nfe, "CEST_I05c", "1700100"},
      {&nfe, "VIPI_W12", "39.60"},             {&nfe, "VNF_W16", "831.60"},
      {&nfe, "vTotTrib_W16a", "135.30"},       {&nfe, "vICMSDeson_W04a", "2.40"},
      {&nfe, "CNPJ_ZD02", "11222333000181"},   {&nfe, "FONE_ZD06", "6430001000"},
      {&nfe, "XPROD_I04", "PICANHA BOVINA KG"},
      {&propriedade, "CNPJ_E02", "33444555000181"}, {&propriedade, "XLGR_E06", "RODOVIA GO 174 KM 12"},
      {&propriedade, "INDIEDEST_E16A", "9"},   {&propriedade, "CSOSN_N12A", "101"},
      {&propriedade, "PCREDSN_N29", "1.25"},   {&propriedade, "QBCPROD_Q10", "2.0000"},
      {&propriedade, "VALIQPROD_Q11", "0.50"}, {&propriedade, "MOD_B06", "65"},
      {&propriedade, "xPag_YA02a", "VALE ALIMENTACAO DA COOPERATIVA"}};
  for (const auto &[texto, nome, valor] : casos) EXPECT_EQ(campo(*texto, nome), valor) << nome;
  // Taxes go as the items hold them, not as zeros.
  for (const char *zero : {"VPIS_W13=0.00", "VCOFINS_W14=0.00", "VICMS_W04=0.00"})
    EXPECT_FALSE(nfe.contains(zero)) << zero;

  // Who paid and who received: only once the note is in force, and the receiver only for a company.
  db.Exec("INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj, uf)"
          " VALUES (31501, 31501, 'CIELO S.A.', '01.027.058/0001-91', 'SP')");
  db.Exec("UPDATE kovra_pdv.cartao_operadora SET id_entidade = 31501 WHERE id_cartao_operadora = 31501");
  // The operator is already linked to its entity here, so only the missing technical note can keep
  // the payer out.
  EXPECT_EQ(campo(Partes(31501, TF_eDoc_Nativo::TeNFE), "CNPJPag_YA03c"), QString());
  db.Exec("INSERT INTO kovra_pdv.nota_tecnica_vigencia VALUES ('2023.004', trunc(oracle.sysdate()) - 1)");
  nfe = Partes(31501, TF_eDoc_Nativo::TeNFE);
  // The entity was stored as 01.027.058/0001-91; the text carries the digits alone.
  EXPECT_EQ(campo(nfe, "CNPJ_YA05"), "01027058000191");
  EXPECT_EQ(campo(nfe, "CNPJPag_YA03c"), "01027058000191");
  EXPECT_EQ(campo(nfe, "UFPag_YA03d"), "SP");
  EXPECT_EQ(campo(nfe, "CNPJReceb_YA07a"), "11222333000181");
  EXPECT_EQ(campo(propriedade, "CNPJReceb_YA07a"), QString());  // no card payment
  db.Exec("UPDATE kovra_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 1");
  EXPECT_EQ(campo(Partes(31501, TF_eDoc_Nativo::TeNFE), "CNPJReceb_YA07a"), QString());

  // The intermediary flag of the header brings its CNPJ and the YB group.
  db.Exec("UPDATE kovra_pdv.categoria_pedido SET utiliza_intermediador = 1, cnpj_intermediador = '55666777000190',"
          " identificacao_perfil = 'LOJA-FRIGOVALE' WHERE sequencial_categoria_pedido = 26401");
  nfe = Partes(31501, TF_eDoc_Nativo::TeNFE);
  EXPECT_EQ(campo(nfe, "CNPJ_YA05"), "55666777000190");
  // The lines are joined so that the group is checked as one block: opening, both fields in this
  // order and closing, with nothing in between.
  EXPECT_TRUE(nfe.join("\n").contains(
      "INCLUIRPARTE=YB\nCNPJ_YB02=55666777000190\nidCadIntTran_YB03=LOJA-FRIGOVALE\nSALVARPARTE=YB"));

  // Layout 3.10: the change goes on the closing line.
  db.Exec("UPDATE kovra_pdv.parametros SET versao_xml_nfce = '3.10', versao_xml = '3.10' WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcDBE, 0, TF_eDoc_Nativo::oePDV);  // read again
  const QStringList troco = Partes(31203);
  // The amount moves rather than being doubled: it is the last line of the text, and the check
  // below finds no vTroco_YA09.
  EXPECT_EQ(troco.last(), "VALORTROCO=10.00");
  EXPECT_EQ(campo(troco, "vTroco_YA09"), QString());
}

TEST_F(NativoCupom, SendAndResolveChecks) {
  TF_eDoc_Nativo::TFormaEmissao normal, offline{9, "Contingência offline", ""};
  dialogs.Answer(mrOk, "Atenção! Somente é permitido enviar NFCe em Digitação!");
  EXPECT_FALSE(TF_eDoc_Nativo::validarEnvioCupom("P", "E", normal));
  dialogs.Answer(mrOk, "Atenção! Somente é permitido resolver NFCe em Processamento!");
  EXPECT_FALSE(TF_eDoc_Nativo::validarEnvioCupom("D", "R", normal));
  // Situation and operation are valid together here, so the empty reason alone causes the refusal.
  // The same object passes below once a reason is set.
  dialogs.Answer(mrOk, "Atenção! Informe o motivo da Contingência para prosseguir! ");
  EXPECT_FALSE(TF_eDoc_Nativo::validarEnvioCupom("D", "E", offline));
  offline.MotivoContingencia = "Sem internet";
  EXPECT_TRUE(TF_eDoc_Nativo::validarEnvioCupom("D", "E", offline));
  EXPECT_TRUE(TF_eDoc_Nativo::validarEnvioCupom("P", "R", normal));
}

TEST_F(NativoCupom, ConsultLinesIntoResults) {
  struct Caso {
    const char *linha, *situacao, *descricao;
  };
  const QString chave = "35261200000000000191650010000263011000263015";
  // Each line has thirteen fields separated by "|", with the key put in place of %1. The status
  // word alone does not decide the result: REJEITADA with code 204 leaves the note in processing,
  // while with 999 it returns to typing. An ENVIADA line with no code is still in processing.
  const Caso casos[] = {
      {"135260000001|%1|100|Autorizado o uso da NF-e|AUTORIZADA|S|a@b.test||18/12/2026 02:30:00|26301|1||<![CDATA[<x|y/>]]>",
       "A", "Autorizada"},
      {"|%1|204|Rejeicao: Duplicidade de NF-e|REJEITADA||||||||", "P", "Em Processamento"},
      {"|%1|999|Rejeicao: falha de esquema|REJEITADA||||||||", "D", "Digitação"},
      {"|%1|301|Uso Denegado|DENEGADA||||||||", "G", "Denegada"},
      {"|%1||null|ENVIADA||||||||", "P", "Em Processamento"},
      {"|%1|100|null|AUTORIZADA||||||||", "A", "Autorizada"},
  };
  for (const Caso &c : casos) {
    // A new result for each line, so no value from the previous one can satisfy the checks.
    TRetornoManager r;
    edoc->lerRetornoManager(QString(c.linha).arg(chave), r);
    EXPECT_EQ(r.situacao, c.situacao) << c.linha;
    EXPECT_EQ(r.descricaoSituacao, c.descricao) << c.linha;
    EXPECT_EQ(r.chaveAcesso, chave);
    EXPECT_EQ(r.digitoChaveAcesso, "5");
  }
  TRetornoManager r;
  edoc->lerRetornoManager(QString(casos[0].linha).arg(chave), r);
  EXPECT_EQ(r.protocolo, "135260000001");
  EXPECT_EQ(r.dataAutorizacao, "18/12/2026 02:30:00");
  EXPECT_EQ(r.numero_documento, "26301");
  // The XML is the last field and has a "|" of its own, so it must be taken whole to the end of
  // the line instead of being split there.
  EXPECT_EQ(r.xmlDestinatario, "<![CDATA[<x|y/>]]>");
}
