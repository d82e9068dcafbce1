// The coupon's tape and TX2 parts, as a point-of-sale caller uses them.
#include "FakeManagerEdoc.h"
#include "ModuleFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_Nativo.h"

#include <QTemporaryDir>

namespace {

class NativoCupom : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', edoc_grupo = 'FRIGOVALE',"
                    " edoc_usuario = 'demo', edoc_senha = 'Segredo9', edoc_delimitador = '|' WHERE codigo_empresa = 1")
                .arg(manager.Port()));
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcBDE, 0, TF_eDoc_Nativo::oePDV);
  }
  void TearDown() override {
    qunsetenv("KOVRA_PROGRAM_DIR");
    ModuleFixture::TearDown();
  }
  QStringList Partes(double idCupom, TF_eDoc_Nativo::TTipoEnvioNFCe tipo = TF_eDoc_Nativo::teNFCE) {
    TF_eDoc_Nativo::TNFCe nfce;
    nfce.id_NFCe = idCupom;
    nfce.TipoEnvio = tipo;
    edoc->gerarItensTX2NFCe(nfce);
    edoc->gerarPagamentosTX2NFCe(nfce);
    edoc->gerarEmailTX2NFCe(nfce);
    return nfce.NFCe;
  }
  QTemporaryDir programa;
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
  EXPECT_TRUE(gravado.contains("Enviando arquivo...")) << gravado.toStdString();

  // Coupon 0 writes only the tape.
  edoc->RegistrarLogNFCe("sem cupom", &fita, 0);
  EXPECT_TRUE(fita.Text().endsWith("   sem cupom")) << fita.Text().toStdString();
  EXPECT_EQ(Committed("select count(*) from kovra_pdv.cupom where log_operacao_venda like '%sem cupom%'"), "0");

  // Without a tape the coupon keeps only the last entry.
  edoc->RegistrarLogNFCe("Autorizado", nullptr, 26302);
  EXPECT_EQ(Committed("select log_operacao_envio from kovra_pdv.cupom where id_cupom = 26302"), "Autorizado");

  // The document manager stores only on "Gravar", adding its tape to the terminal's.
  edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcBDE, 0, TF_eDoc_Nativo::oeGerenciadoreDOC);
  TRichEdit gerenciador(nullptr);
  edoc->RegistrarLogNFCe("Reenvio pelo gerenciador", &gerenciador, 26301);
  EXPECT_EQ(Committed("select log_operacao_venda from kovra_pdv.cupom where id_cupom = 26301"), gravado);
  edoc->RegistrarLogNFCe("Gravar", &gerenciador, 26301);
  const QString somado = Committed("select log_operacao_venda from kovra_pdv.cupom where id_cupom = 26301");
  EXPECT_TRUE(somado.startsWith(gravado)) << somado.toStdString();
  EXPECT_TRUE(somado.endsWith("Reenvio pelo gerenciador")) << somado.toStdString();
}

TEST_F(NativoCupom, LotNumbersOfEachKind) {
  const double nfce = edoc->GerarNFCeNumeroLote(TF_eDoc_Nativo::teNFCE);
  const double nfe = edoc->GerarNFCeNumeroLote(TF_eDoc_Nativo::TeNFE);
  EXPECT_EQ(edoc->GerarNFCeNumeroLote(TF_eDoc_Nativo::teNFCE), nfce + 1);
  EXPECT_EQ(edoc->GerarNFCeNumeroLote(TF_eDoc_Nativo::TeNFE), nfe + 1);
}

TEST_F(NativoCupom, ItemsPaymentsAndEmailOfTheDemoCoupons) {
  const QStringList cartao = Partes(26301);
  for (const char *linha : {"INCLUIRITEM", "NITEM_H02=1", "XPROD_I04=PICANHA BOVINA KG", "VPROD_I11=87.38",
                            "CSOSN_N12A=102", "NITEM_H02=2", "VDESC_I17=1.00", "SALVARITEM", "INCLUIRPARTE=YA",
                            "tPag_YA02=03", "vPag_YA03=126.18", "tpIntegra_YA04a=1", "tBand_YA06=02",
                            "cAut_YA07=004512", "SALVARPARTE=YA", "EmailDestinatario=consumidor@frigovale.test",
                            "Assunto= Você recebeu uma NFC-e!", "Texto=Segue em anexo o XML e o PDF da NFC-e",
                            "AnexaPDF=1"})
    EXPECT_TRUE(cartao.contains(linha)) << linha << "\n" << cartao.join("\n").toStdString();
  EXPECT_FALSE(cartao.join("\n").contains("VDESC_I17=0.00"));
  EXPECT_TRUE(Partes(26301, TF_eDoc_Nativo::TeNFE).contains("Assunto= Você recebeu uma NF-e!"));

  // Cash: the change is added to the payment and has its own field; no card fields, no e-mail.
  const QStringList dinheiro = Partes(26302);
  for (const char *linha : {"tPag_YA02=01", "vPag_YA03=50.00", "vTroco_YA09=4.50"})
    EXPECT_TRUE(dinheiro.contains(linha)) << linha << "\n" << dinheiro.join("\n").toStdString();
  const QString texto = dinheiro.join("\n");
  for (const char *ausente : {"tBand_YA06", "cAut_YA07", "tpIntegra_YA04a", "EmailDestinatario"})
    EXPECT_FALSE(texto.contains(ausente)) << ausente;
}

TEST_F(NativoCupom, CardBrandsAndCancelledReceipts) {
  struct Caso {
    const char *operadora, *administradora, *bandeira;
  };
  const Caso casos[] = {{"HIPERCARD CREDITO", nullptr, "07"}, {"ELO DEBITO", nullptr, "06"},
                        {"HIPER", nullptr, "17"},            {nullptr, "ticket alimentacao", "27"},
                        {"BANRICOMPRAS", nullptr, "99"},     {"AMERICAN EXPRESS", nullptr, "03"}};
  for (const Caso &c : casos) {
    db.Exec(QString("UPDATE kovra_pdv.cupom_recebimento SET operadora_descricao = %1, administradora_cartao = %2"
                    " WHERE id_cupom_recebimento = 26301")
                .arg(c.operadora ? QString("'%1'").arg(c.operadora) : "NULL",
                     c.administradora ? QString("'%1'").arg(c.administradora) : "NULL"));
    EXPECT_TRUE(Partes(26301).contains(QString("tBand_YA06=") + c.bandeira)) << c.bandeira;
  }
  // A card receipt cancelled at the terminal is not a payment of the note.
  db.Exec("UPDATE kovra_pdv.cupom_recebimento SET cancelado = 'CNC' WHERE id_cupom_recebimento = 26301");
  EXPECT_FALSE(Partes(26301).contains("INCLUIRPARTE=YA"));
}

TEST_F(NativoCupom, SendAndResolveChecks) {
  TF_eDoc_Nativo::TFormaEmissao normal, offline{9, "Contingência offline", ""};
  dialogs.Answer(mrOk, "Atenção! Somente é permitido enviar NFCe em Digitação!");
  EXPECT_FALSE(TF_eDoc_Nativo::validarEnvioCupom("P", "E", normal));
  dialogs.Answer(mrOk, "Atenção! Somente é permitido resolver NFCe em Processamento!");
  EXPECT_FALSE(TF_eDoc_Nativo::validarEnvioCupom("D", "R", normal));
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
  EXPECT_EQ(r.xmlDestinatario, "<![CDATA[<x|y/>]]>");
}
