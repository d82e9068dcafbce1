// The NF-e send of the component manager against the tax authority's stand-in: the TX2
// of the demo notes, the lot and its receipt, resolve, cancellation and voiding.
#include "AccessKey.h"
#include "DocumentForm.h"
#include "FakeSmtpServer.h"
#include "FormReader.h"
#include "KitConfig.h"
#include "NativoAutoridade.h"
#include "ServicosCobrancaFake.h"
#include "Report.h"
#include "Shell.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDocCancelamento.h"
#include "U_eDocObservacao.h"
#include "U_eDoc_Nativo.h"
#include "U_Preview.h"
#include "XmlSchema.h"
#include "U_eDocContingenciaEPEC.h"
#include "spdNFe.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <tuple>
#include <pugixml.hpp>

namespace {

QString GrabsEdoc() {
  const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
  QDir().mkpath(pasta);
  return pasta;
}

class NativoEnvio : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    edoc->Aguarda = [this](int ms) { esperas << ms; };
    // The notes' e-mail after a send is the e-mail unit's: no mail server here.
    db.Exec("UPDATE kovra_nfe.parametros SET servidor_smtp = NULL WHERE codigo_empresa = 1");
    // The carrier of the demo notes with its invoice addresses, copied on the notes it carries.
    db.Exec("INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES"
            " (24001, 7, 'FA', 'expedicao@transrioverde.example'), (24002, 7, 'FA', 'fiscal@transrioverde.example')");
    edoc->lblAmbiente->SetCaption("Homologação");
  }
  QString Coluna(double id, const QString &coluna) {
    return db.Scalar(QString("SELECT %1::text FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %2").arg(coluna).arg(id));
  }
  QStringList Tx2(double id) {
    TNFe nfe;
    nfe.id_nota = int(id);
    edoc->gerarTX2NFe(nfe);
    return nfe.NFe;
  }
  static QStringList Comecam(const QStringList &tx2, const QString &inicio) {
    QStringList r;
    for (const QString &l : tx2)
      if (l.startsWith(inicio, Qt::CaseInsensitive)) r << l;
    return r;
  }
  // The value of a field line (names in any case); null when the text has none.
  static QString Campo(const QStringList &tx2, const QString &nome) {
    for (const QString &l : tx2)
      if (l.section('=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return l.section('=', 1);
    return {};
  }
  QString Log() const { return edoc->RichProgresso->Lines()->Text(); }
  // Ticks the notes in key list 1 as the grid would, and returns the selection.
  TQuery *Seleciona(std::initializer_list<double> notas) {
    LimpaClausulaIn(1);
    for (double n : notas) InsereClausulaIn(1, n);
    edoc->Q_NFeSelecionada->Close();
    edoc->Q_NFeSelecionada->Open();
    return edoc->Q_NFeSelecionada;
  }
  // The manager on demo load list 1001 and its child 1002, driven by passo while it shows.
  void NaTela(const std::function<void(TForm &)> &passo) {
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 1001);
    InsereClausulaIn(14, 1002);
    dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
      passo(f);
      f.SetModalResult(mrCancel);
    });
    edoc->gerenciarRomaneio();
  }

  TF_eDoc_Nativo *edoc = nullptr;
  ServicosCobrancaFake servicos{db};
  QList<int> esperas;
};

}  // namespace

// The demo note 24002 sent, authorised and previewed from its load list: the DANFE a carrier
// and an auditor accept, in portrait and, when the settings file says so, in landscape; the
// note's e-mail attaches the same form.
TEST_F(NativoEnvio, DemoNote24002PrintsItsDanfeAndMailsIt) {
  edoc->enviarNFeFacade(Seleciona({24002}));
  ASSERT_EQ(Coluna(24002, "situacao"), "A") << Log().toStdString();
  const QString xml = Coluna(24002, "arquivo_nfe"), chave = Coluna(24002, "chave_acesso");
  // the load list's truck, with its RNTRC, and its trailer ride with a note inside the state
  // stored as sent, or with its authorisation protocol around it
  const QString esquema = xml.contains("<nfeProc") ? "/nfe/procNFe_v4.00.xsd" : "/nfe/nfe_v4.00.xsd";
  EXPECT_EQ(ValidateXml(xml.toUtf8(), SchemaDir() + esquema, {"xmldsig#}Signature"}), QStringList());
  EXPECT_TRUE(xml.contains("<veicTransp><placa>RVD2A34</placa><UF>GO</UF><RNTC>24001001</RNTC></veicTransp>"
                           "<reboque><placa>RVD5C67</placa><UF>MT</UF></reboque>"))
      << xml.toStdString();
  QStringList abertos;
  const TShellHandler antes = SetShellHandler([&](TShellVerb, const QString &arquivo) { abertos << arquivo; });
  const auto preve = [&] {
    NaTela([&](TForm &) {
      TQuery *q = edoc->Q_Romaneio;
      for (q->First(); !q->Eof(); q->Next()) {
        q->Edit();
        q->FieldByName("SEL")->SetAsInteger(q->FieldByName("ID_NOTA_FISCAL")->AsFloat() == 24002 ? 1 : 0);
        q->Post();
      }
      edoc->previewFacade();
    });
  };
  const TPrintSettings &danfe = edoc->spdNFe->DanfeSettings();
  const QString golden = QString(KOVRA_SOURCE_DIR) + "/tests/edoc/golden/forms";
  const QStringList valores{"1.780,00", "1.000,00", "600,00", "180,00", "ALCATRA BOVINA RESFRIADA", "49,6000",
                            "24001001", "RVD2A34"};
  preve();
  ASSERT_EQ(abertos.size(), 1) << Log().toStdString();
  TDocumentForm retrato(dfDanfe, xml, {danfe.LogotipoEmitente, danfe.MensagemContingencia, danfe.MensagemHomologacao});
  ConfereFormulario(abertos[0], retrato.Report(), golden, "nfe-24002-retrato", LegendasDanfe() + valores,
                    {"CODE-128:" + chave}, {QRegularExpression("\\d")});
  QFile ini(programa.filePath("nfeConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
  const QString configuracao = QString::fromUtf8(ini.readAll()).replace("[NFe]\n", "[NFe]\nModeloImpressao=Paisagem\n");
  ini.resize(0);
  ini.write(configuracao.toUtf8());
  ini.close();
  ConfiguraComponenteNFe(*edoc->spdNFe);
  preve();
  ASSERT_EQ(abertos.size(), 2) << Log().toStdString();
  TDocumentForm paisagem(dfDanfe, xml,
                         {danfe.LogotipoEmitente, danfe.MensagemContingencia, danfe.MensagemHomologacao, fmPaisagem});
  ConfereFormulario(abertos[1], paisagem.Report(), golden, "nfe-24002-paisagem", LegendasDanfe() + valores,
                    {"CODE-128:" + chave}, {QRegularExpression("\\d")});
  SetShellHandler(antes);

  FakeSmtpServer smtp;
  db.Exec(QString("UPDATE kovra_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = %1,"
                  " email_remetente = 'nfe@frigorifico.example' WHERE codigo_empresa = 1")
              .arg(smtp.Port()));
  edoc->gerenciaReenvioemails(Seleciona({24002}), false);
  ASSERT_FALSE(smtp.Mails().empty()) << Log().toStdString();
  QFile anexo(programa.filePath("anexo.pdf"));
  for (const auto &parte : smtp.Mails()[0].Parts())
    if (parte.FileName == chave + ".pdf" && anexo.open(QIODevice::WriteOnly)) anexo.write(parte.Content);
  anexo.close();
  EXPECT_EQ(Faltando(PdfTexto(anexo.fileName()), LegendasDanfe() + valores), QStringList());
  EXPECT_TRUE(Codigos(anexo.fileName()).contains("CODE-128:" + chave));
}

// The demo notes of load lists 1001 and 1002 become NF-e 4.00 that pass the published
// schema and their keys' check digits; a null field writes no line.
TEST_F(NativoEnvio, DemoNotesGiveValidNFeWithoutLinesForNullFields) {
  QString lote;
  for (double id : {24001, 24002, 24003, 24011, 24012}) {
    const QStringList tx2 = Tx2(id);
    const QString chave = Coluna(id, "chave_acesso");
    EXPECT_EQ(AccessKeyCheckDigit(chave.left(43)), chave.right(1).toInt());
    EXPECT_EQ(tx2.first(), "INCLUIR");
    EXPECT_EQ(tx2.last(), "SALVAR");
    for (const QString &l : tx2) EXPECT_FALSE(l.endsWith("=")) << l.toStdString();
    EXPECT_EQ(Campo(tx2, "id_a03"), "NFe" + chave);
    EXPECT_EQ(Comecam(tx2, "hashcsrt_zd09").size(), 0);
    EXPECT_EQ(Coluna(id, "arquivo_tx2"), tx2.join("\r\n"));
    lote += tx2.join("\n") + "\n";
  }
  // The truck and trailer of load lists 1001 and 1002 go inside the state, never across it.
  for (const auto &[id, placa, rntc, reboque, ufReboque] :
       {std::tuple{24001, "", "", "", ""}, {24002, "RVD2A34", "24001001", "RVD5C67", "MT"},
        {24003, "RVD2A34", "24001001", "RVD5C67", "MT"}}) {
    const QStringList tx2 = Tx2(id);
    EXPECT_EQ(Campo(tx2, "placa_X19"), placa) << id;
    EXPECT_EQ(Campo(tx2, "UF_X20"), *placa ? "GO" : "") << id;
    EXPECT_EQ(Campo(tx2, "RNTC_X21"), rntc) << id;
    EXPECT_EQ(Campo(tx2, "placa_X23"), reboque) << id;
    EXPECT_EQ(Campo(tx2, "UF_X24"), ufReboque) << id;
  }
  const QString xml = edoc->spdNFe->ConverterLoteParaXml(lote);
  for (const char *cst : {"<ICMS00>", "<ICMS60>", "<ICMS40>", "<ICMS20>", "<ICMS51>", "<ICMS90>", "<refNFe>", "<dup>",
                          "<obsCont xCampo=\"Romaneio\">", "<transporta>", "<detPag>"})
    EXPECT_TRUE(xml.contains(cst)) << cst;
  EXPECT_EQ(xml.count("<NFe "), 5);
  EXPECT_TRUE(xml.contains("<finNFe>4</finNFe>"));
}

// The referenced key found by two queries is one group; the e-mail lines take the
// recipient's invoice addresses with the carrier's in blind copy, else the carrier's.
TEST_F(NativoEnvio, ReferencesOnceAndEmailLinesFromRecipientOrCarrier) {
  db.Exec("INSERT INTO kovra_nfe.nota_fiscal_referencia (id_nota_fiscal, origem, chave_acesso)"
          " SELECT 24002, 'DV', chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 1");
  db.Exec("DELETE FROM kovra_ven.entidade_email WHERE id_entidade = 2 AND tipo_mail = 'FA'");
  const QStringList segunda = Tx2(24002);
  EXPECT_EQ(Comecam(segunda, "refNFe_BA02=").size(), 1);
  EXPECT_EQ(Comecam(segunda, "INCLUIRPARTE=Nref").size(), 1);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra.clausula_in WHERE chave = 33"), "0");
  // Customer 1002 has no invoice address: the carrier's two go to the recipient line.
  EXPECT_EQ(Comecam(segunda, "EmailDestinatario=").value(0),
            "EmailDestinatario=expedicao@transrioverde.example,fiscal@transrioverde.example");
  EXPECT_TRUE(Comecam(segunda, "EmailCCo=").isEmpty());
  const QStringList primeira = Tx2(24001);
  EXPECT_EQ(Comecam(primeira, "EmailDestinatario=").value(0), "EmailDestinatario=nfe@boacompra.example");
  EXPECT_EQ(Comecam(primeira, "EmailCCo=").value(0),
            "EmailCCo=expedicao@transrioverde.example,fiscal@transrioverde.example");
  EXPECT_EQ(Comecam(primeira, "Assunto=").value(0), "Assunto=NOTA FISCAL ELETRÔNICA : 24001");
  EXPECT_TRUE(primeira.contains("AnexaPDF=1"));
  db.Exec("DELETE FROM kovra_ven.entidade_email WHERE id_entidade IN (1, 7) AND tipo_mail = 'FA'");
  EXPECT_TRUE(Comecam(Tx2(24001), "EmailDestinatario=").isEmpty());
}

// The technician's hash: SHA-1 of the company's CSRT followed by the key, in base64, and
// only once the technical note is in force; the CSRT itself is nowhere to be read.
TEST_F(NativoEnvio, HashCSRTIsOverTheSecretAndTheKeyAndNeverShown) {
  const QString csrt = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  db.Exec("UPDATE kovra_nfe.parametros SET envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = 1,"
          " codigo_csrt_resp_tecnico = '" + csrt + "' WHERE codigo_empresa = 1");
  EXPECT_TRUE(Comecam(Tx2(24001), "hashcsrt_zd09").isEmpty());  // technical note not in force
  db.Exec("INSERT INTO kovra_pdv.nota_tecnica_vigencia VALUES ('2020.005', current_date - 30)");
  const QStringList tx2 = Tx2(24001);
  const QString chave = Coluna(24001, "chave_acesso");
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash((csrt + chave).toUtf8(), QCryptographicHash::Sha1).toBase64());
  EXPECT_EQ(Campo(tx2, "hashCSRT_ZD09"), hash);
  EXPECT_EQ(Campo(tx2, "idCSRT_ZD08"), "01");
  EXPECT_FALSE(tx2.join("\n").contains(csrt));
  EXPECT_FALSE(Log().contains(csrt));
  EXPECT_TRUE(edoc->spdNFe->ConverterLoteParaXml(tx2.join("\n")).contains("<hashCSRT>" + hash + "</hashCSRT>"));
}

TEST_F(NativoEnvio, NaturalPersonSeriesBetween920And969) {
  const struct {
    int serie;
    bool aceita;
  } casos[] = {{919, false}, {920, true}, {969, true}, {970, false}};
  for (const auto &c : casos) {
    if (c.aceita) {
      EXPECT_NO_THROW(edoc->validaSeriePessoaFisica(c.serie, true)) << c.serie;
    } else {
      try {
        edoc->validaSeriePessoaFisica(c.serie, true);
        ADD_FAILURE() << c.serie;
      } catch (const std::exception &E) {
        EXPECT_TRUE(QString::fromUtf8(E.what()).startsWith("Atenção! Série " + QString::number(c.serie))) << E.what();
      }
    }
    EXPECT_NO_THROW(edoc->validaSeriePessoaFisica(c.serie, false));
  }
}

// Payment code 17 before the technical note's date stops the note and puts it back in typing.
TEST_F(NativoEnvio, PaymentCode17BeforeItsDateAbortsAndReturnsTheNoteToTyping) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal_pagamento SET tpag = '17' WHERE id_nota_fiscal = 24001");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 24001");
  db.Exec("INSERT INTO kovra_pdv.nota_tecnica_vigencia_empresa VALUES ('2020.006', 1, '55', 1, 'H', current_date + 10)");
  EXPECT_THROW(Tx2(24001), EAbort);
  EXPECT_EQ(Coluna(24001, "situacao"), "D");
  EXPECT_TRUE(Log().contains("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "));
  EXPECT_TRUE(Log().contains("para o ambiente de Homologação."));
  db.Exec("UPDATE kovra_pdv.nota_tecnica_vigencia_empresa SET data_vigencia = current_date - 10");
  EXPECT_EQ(Campo(Tx2(24001), "tPag_YA02"), "17");
}

// The technical note is in force from its day: a code 16 to 19 in any payment row before that
// day stops the note; on the day itself, before the hour stored with the date, it goes out.
TEST_F(NativoEnvio, PaymentCodesWaitForTheTechnicalNotesDayInEveryRow) {
  db.Exec("INSERT INTO kovra_nfe.nota_fiscal_pagamento (id_nota_fiscal, indicador, tpag, valor) VALUES"
          " (24001, 0, '01', 10.00), (24001, 0, '16', 20.00)");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 24001");
  db.Exec("INSERT INTO kovra_pdv.nota_tecnica_vigencia_empresa VALUES ('2020.006', 1, '55', 1, 'H', current_date + 1)");
  EXPECT_THROW(Tx2(24001), EAbort);
  EXPECT_EQ(Coluna(24001, "situacao"), "D");
  db.Exec("UPDATE kovra_pdv.nota_tecnica_vigencia_empresa SET data_vigencia ="
          " least(oracle.sysdate() + interval '1 minute', trunc(oracle.sysdate()) + interval '86399 seconds')"
          " WHERE codigo_nota_tecnica = '2020.006'");
  const QStringList tx2 = Tx2(24001);
  EXPECT_EQ(Comecam(tx2, "INCLUIRPARTE=YA").size(), 3);
  EXPECT_TRUE(tx2.contains("tPag_YA02=16", Qt::CaseInsensitive));
}

TEST_F(NativoEnvio, SendChecksRefuseBeforeAnythingIsSent) {
  // 51 notes: refused for sending, allowed for resolving.
  db.Exec("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao)"
          " SELECT 24100 + g, 1, '55', 1, 24100 + g, 'P', 1 FROM generate_series(1, 51) g");
  LimpaClausulaIn(1);
  for (int g = 1; g <= 51; ++g) InsereClausulaIn(1, 24100 + g);
  edoc->Q_NFeSelecionada->Close();
  edoc->Q_NFeSelecionada->Open();
  dialogs.Answer(mrOk, "Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
  EXPECT_FALSE(edoc->verificaSelecaoEnvioNFe("E"));
  EXPECT_TRUE(edoc->verificaSelecaoEnvioNFe("R"));

  NaTela([&](TForm &) {
    Seleciona({24001, 1});
    dialogs.Answer(mrOk, "Somente é permitido enviar NFe em Digitação!");
    edoc->enviarNFeFacade(edoc->Q_NFeSelecionada);
    EXPECT_EQ(Coluna(24001, "situacao"), "D");
    EXPECT_TRUE(authority.Requests().empty());

    Seleciona({24001});
    edoc->comboModo->SetItemIndex(edoc->comboModo->Items()->IndexOf("SVC-RS"));
    dialogs.Answer(mrOk, "Atenção! Informe o motivo da Contingência para prosseguir! ");
    EXPECT_FALSE(edoc->verificaSelecaoEnvioNFe("E"));
    // Blank reasons of the company's list are left out.
    EXPECT_EQ(edoc->ComboBoxMotivoContingencia->Items()->Count(), 2);
    edoc->ComboBoxMotivoContingencia->SetItemIndex(0);
    EXPECT_TRUE(edoc->verificaSelecaoEnvioNFe("E"));
  });
}

// "Envia" on demo load list 1001 and its child: one lot, its receipt after the first
// wait, every note authorised with its protocol, receipt and XML, green lines in the log.
TEST_F(NativoEnvio, EnviaSendsTheLoadListAsOneLotAndAuthorisesItsNotes) {
  QStringList linhasVerdes;
  NaTela([&](TForm &f) {
    EXPECT_EQ(edoc->DBTVRomaneio->RowCount(), 3);
    QDir().mkpath(QDir::temp().filePath("edoc-nativo-grabs"));
    EXPECT_TRUE(f.Grab().save(QDir::temp().filePath("edoc-nativo-grabs/romaneio-1001-antes.png")));
    edoc->btnEnvia->Click();
    EXPECT_TRUE(f.Grab().save(QDir::temp().filePath("edoc-nativo-grabs/romaneio-1001-depois.png")));
    EXPECT_TRUE(edoc->btnEnvia->Enabled());
    for (int i = 0; i < edoc->RichProgresso->Lines()->Count(); ++i)
      if (edoc->RichProgresso->Lines()->Strings(i).contains("Autorizado o uso")) linhasVerdes << edoc->RichProgresso->Lines()->Strings(i);
  });
  EXPECT_EQ(esperas, QList<int>{5000}) << Log().toStdString();
  for (double id : {24001, 24002, 24003}) {
    EXPECT_EQ(Coluna(id, "situacao"), "A") << id;
    EXPECT_FALSE(Coluna(id, "numero_protocolo").isEmpty());
    EXPECT_FALSE(Coluna(id, "numero_recibo").isEmpty());
    EXPECT_TRUE(Coluna(id, "arquivo_nfe").contains("<nfeProc"));
    EXPECT_EQ(Coluna(id, "usuario_transmissao"), "FATURISTA");
    EXPECT_EQ(authority.NoteState(Coluna(id, "chave_acesso")), "100");
  }
  EXPECT_EQ(linhasVerdes.size(), 3);
  EXPECT_TRUE(linhasVerdes.value(0).startsWith("NFe: 000024001 : ")) << linhasVerdes.value(0).toStdString();
  EXPECT_TRUE(Log().contains("24001 adicionado ao lote."));
  int lotes = 0;
  for (const auto &r : authority.Requests()) lotes += r.Service == "NFeAutorizacao4";
  EXPECT_EQ(lotes, 1);
}

// The orders of the load list went out on pallets: after the send the pallet voucher of the
// selection's first note shows on the screen, once.
TEST_F(NativoEnvio, EnviaShowsThePalletVoucherOfTheFirstNote) {
  db.Exec("UPDATE kovra_ven.pedido SET quantidade_pallet = 3 WHERE sequencial_pedido IN (select sequencial_pedido "
          "from kovra_mat.nota_saida where id_nota_fiscal in (24001, 24002, 24003))");
  QStringList relatorios, paginas;
  dialogs.OnModal("F_Preview", [&](TForm &f) {
    TCustomReport *r = static_cast<TF_Preview &>(f).ppViewer1->Report();
    relatorios << (r ? r->Name() : QString("?"));
    for (int p = 0; r && p < r->PageCount(); ++p) paginas << r->PageTexts(p);
    f.SetModalResult(mrCancel);
  });
  NaTela([&](TForm &) { edoc->btnEnvia->Click(); });
  EXPECT_EQ(Coluna(24002, "situacao"), "A") << Log().toStdString();
  EXPECT_EQ(relatorios, QStringList{"ValePallet"}) << Log().toStdString();
  const QString texto = paginas.join(" ");
  EXPECT_TRUE(texto.contains("VALE PALLET") && texto.contains("Recebi(emos) os pallets acima em empréstimo"))
      << texto.toStdString();
}

// A receipt that answers "in process" on every query: one query after 5000 ms and two more
// after the interval each, the notes in processing with their receipt, the reason in black;
// resolve by the lot's receipt then settles them.
TEST_F(NativoEnvio, ReceiptInProcessKeepsNotesInProcessingAndResolveByLotSettlesThem) {
  FakeAuthorityScript emProcesso;
  emProcesso.InProcessTimes = 3;
  authority.ScriptService("NFeRetAutorizacao4", emProcesso);
  edoc->FIntervaloConsultaSefaz = 1200;
  NaTela([&](TForm &) {
    edoc->enviarNFeFacade(Seleciona({24001, 24002, 24003}));
    EXPECT_EQ(esperas, (QList<int>{5000, 1200, 1200}));
    for (double id : {24001, 24002, 24003}) {
      EXPECT_EQ(Coluna(id, "situacao"), "P");
      EXPECT_FALSE(Coluna(id, "numero_recibo").isEmpty());
    }
    EXPECT_TRUE(Log().contains("Lote em processamento"));
    // A lot of three answered No: the selected note alone, by consulting it.
    dialogs.Answer(IDNO, "Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?");
    edoc->resolverNFeFacade(Seleciona({24001}));
    EXPECT_TRUE(Log().contains("Consultando NFe ..."));
    EXPECT_EQ(Coluna(24001, "situacao"), "A");
    EXPECT_EQ(Coluna(24002, "situacao"), "P");
    // Answered Yes: the rest of the lot by its receipt.
    dialogs.Answer(IDYES, "Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?");
    edoc->resolverNFeFacade(Seleciona({24002}));
  });
  for (double id : {24001, 24002, 24003}) {
    EXPECT_EQ(Coluna(id, "situacao"), "A") << id;
    EXPECT_TRUE(Coluna(id, "arquivo_nfe").contains("<nfeProc"));
  }
}

// The folders of the settings, written with or without their final separator, name the
// same files: the send and the resolve by receipt find the component's XML of each note,
// the export writes into the folder chosen.
class NativoPastaXml : public NativoEnvio, public ::testing::WithParamInterface<const char *> {};

TEST_P(NativoPastaXml, SendResolveAndExportFindTheirFiles) {
  const QString separador = GetParam();
  QFile ini(programa.filePath("nfeConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(ini.readAll()).replace(QRegularExpression("DiretorioXmlDestinatario=[^\\n]*"),
                                                                   "DiretorioXmlDestinatario=" + programa.filePath("xml") + separador);
  ini.close();
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write(texto.toUtf8());
  ini.close();
  ConfiguraComponenteNFe(*edoc->spdNFe);
  ASSERT_EQ(edoc->spdNFe->DiretorioXmlDestinatario(), programa.filePath("xml") + separador);

  const QString pasta = programa.filePath("exportados");
  QDir().mkpath(pasta);
  NaTela([&](TForm &) {
    edoc->enviarNFeFacade(Seleciona({24001}));
    FakeAuthorityScript emProcesso;
    emProcesso.InProcessTimes = 3;
    authority.ScriptService("NFeRetAutorizacao4", emProcesso);
    edoc->enviarNFeFacade(Seleciona({24002, 24003}));
    EXPECT_EQ(Coluna(24002, "situacao"), "P");
    dialogs.Answer(IDYES, "Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?");
    edoc->resolverNFeFacade(Seleciona({24002}));
    edoc->gerenciaExportacao(Seleciona({24001, 24002, 24003}), pasta + separador);
  });
  EXPECT_FALSE(Log().contains("sem o XML")) << Log().toStdString();
  for (double id : {24001, 24002, 24003}) {
    EXPECT_EQ(Coluna(id, "situacao"), "A") << id;
    const QString xml = Coluna(id, "arquivo_nfe");
    EXPECT_TRUE(xml.contains("<nfeProc")) << id;
    QFile exportado(QDir(pasta).filePath(Coluna(id, "chave_acesso") + ".xml"));
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly)) << exportado.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(exportado.readAll()), xml);
  }
}

INSTANTIATE_TEST_SUITE_P(ComESemSeparador, NativoPastaXml, ::testing::Values("", "/"));

// An authorised note whose XML the component did not keep says so in red and keeps what
// it held: sent with no recipient folder set, and resolved by consulting the authority
// after a receipt that never came back processed (the consult brings no file).
TEST_F(NativoEnvio, AuthorisedNoteWithoutItsXmlFileIsNamedInRed) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = '<nfeProc>tentativa anterior</nfeProc>'"
          " WHERE id_nota_fiscal = 24001");
  NaTela([&](TForm &f) {
    edoc->spdNFe->SetDiretorioXmlDestinatario("");
    edoc->enviarNFeFacade(Seleciona({24001}));
    EXPECT_EQ(Coluna(24001, "situacao"), "A");
    EXPECT_TRUE(Log().contains("Atenção! NFe 000024001 autorizada sem o XML: a pasta DiretorioXmlDestinatario do "
                               "nfeConfig.ini não está configurada. O XML da nota não foi gravado."))
        << Log().toStdString();
    EXPECT_TRUE(f.Grab().save(QDir(GrabsEdoc()).filePath("nfe-autorizada-sem-xml.png")));

    edoc->spdNFe->SetDiretorioXmlDestinatario(programa.filePath("xml"));
    FakeAuthorityScript emProcesso;
    emProcesso.InProcessTimes = 3;
    authority.ScriptService("NFeRetAutorizacao4", emProcesso);
    edoc->enviarNFeFacade(Seleciona({24002}));
    EXPECT_EQ(Coluna(24002, "situacao"), "P");
    edoc->resolverNFeFacade(Seleciona({24002}));  // a lot of one: the note is consulted
    EXPECT_EQ(Coluna(24002, "situacao"), "A");
    const QString arquivo = programa.filePath("xml") + "/" + Coluna(24002, "chave_acesso") + "-nfe.xml";
    EXPECT_TRUE(Log().contains("Atenção! NFe 000024002 autorizada sem o XML: o arquivo \"" + arquivo +
                               "\" não foi encontrado. O XML da nota não foi gravado."))
        << Log().toStdString();
  });
  EXPECT_EQ(Coluna(24001, "arquivo_nfe"), "<nfeProc>tentativa anterior</nfeProc>");
  EXPECT_EQ(Coluna(24002, "arquivo_nfe"), "");
  EXPECT_EQ(Log().count("autorizada sem o XML"), 1);  // the resolve's log names its one note
}

// "Observações" of the load-list tab: the text of the dialog goes to the body observation of
// every ticked note in typing, after the question for several; a selection that mixes an
// authorised note with notes in typing is refused.
TEST_F(NativoEnvio, ObservationsOfTheTickedNotesInTyping) {
  NaTela([&](TForm &f) {
    ASSERT_TRUE(edoc->btnObservacoesRomaneio->Visible());
    dialogs.OnModal("F_eDocObservacao", [&](TForm &form) {
      auto &d = static_cast<TF_eDocObservacao &>(form);
      EXPECT_FALSE(d.DBMemo1->ReadOnly());
      d.DBMemo1->SetText("Entregar pela doca 3");
      EXPECT_TRUE(d.Grab().save(QDir(GrabsEdoc()).filePath("observacoes-romaneio.png")));
      dialogs.Answer(IDYES, "Existe mais de uma NFe selecionada");
      d.B_Grava->Click();
    });
    edoc->btnObservacoesRomaneio->Click();
    EXPECT_TRUE(f.Grab().save(QDir(GrabsEdoc()).filePath("romaneio-observacoes.png")));

    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 24001");
    dialogs.Answer(mrOk, "Somente é permitido alterar observações de notas fiscais em digitaçao!");
    Application->Invoke(edoc, [&] { edoc->btnObservacoesRomaneio->Click(); });
  });
  EXPECT_EQ(db.Scalar("SELECT string_agg(observacoes_corpo, ',' ORDER BY id_nota_fiscal) FROM kovra_mat.nota_saida"
                      " WHERE id_nota_fiscal IN (24001, 24002, 24003)"),
            "Entregar pela doca 3,Entregar pela doca 3,Entregar pela doca 3");
}

// A card sale's transaction is captured at the checkout once its note is authorised; a capture
// the checkout refuses puts the note back into processing, named in red.
TEST_F(NativoEnvio, CardSalesAreCapturedOnceAuthorised) {
  db.Exec("INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api,"
          " id_integracao_api) VALUES (24001, 'CARTAO CREDITO', 'CT', 1, 36250)");
  db.Exec("UPDATE kovra_ven.pedido SET id_especie_cobranca = 24001, order_number_link = '000000032101',"
          " cartao_situacao = 'A' WHERE sequencial_pedido = 5001");
  db.Exec("INSERT INTO kovra_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao,"
          " data, valor, status) VALUES (24001, 5001, 'P', oracle.sysdate(), 99999, 7)");
  NaTela([&](TForm &) {
    // no slip title among the notes: the clerk is told so, as information
    dialogs.Answer(mrOk, "Não há boletos a serem impressos !");
    edoc->enviarNFeFacade(Seleciona({24001, 24002}));
    EXPECT_TRUE(Log().contains("Integração Vendas Cartão - Transação OK")) << Log().toStdString();
  });
  EXPECT_EQ(Coluna(24001, "situacao"), "A");
  EXPECT_EQ(db.Scalar("SELECT operacao || status FROM kovra_ven.historico_transacao_cartao WHERE sequencial_pedido = 5001"
                      " ORDER BY id_historico_transacao_cartao DESC LIMIT 1"),
            "V2");

  db.Exec("UPDATE kovra_ven.pedido SET order_number_link = '000000099999' WHERE sequencial_pedido = 5001");
  edoc->RichProgresso->Clear();
  Seleciona({24001});
  edoc->capturarTransacoesCartao();
  EXPECT_EQ(Coluna(24001, "situacao"), "P");
  EXPECT_TRUE(Log().contains("Order not found")) << Log().toStdString();
}

// A lot whose notes are denied and rejected; the denied one goes G, the rejected one back
// to typing in normal form; with the authority down the notes stay in processing.
TEST_F(NativoEnvio, DeniedRejectedAndAuthorityDown) {
  NaTela([&](TForm &) {
    authority.ScriptKey(Coluna(24001, "chave_acesso"), {"110", "Uso Denegado: Irregularidade fiscal do emitente"});
    authority.ScriptKey(Coluna(24002, "chave_acesso"), {"539", "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso"});
    Seleciona({24001, 24002});
    edoc->enviarNFeFacade(edoc->Q_NFeSelecionada);
    EXPECT_EQ(Coluna(24001, "situacao"), "G");
    EXPECT_EQ(Coluna(24002, "situacao"), "D");
    EXPECT_EQ(Coluna(24002, "forma_emissao"), "1");
    EXPECT_TRUE(Log().contains("NFe: 000024002 : Código 539  Rejeição: Duplicidade"));

    // The receipt's query times out: the note stays in processing with its receipt.
    FakeAuthorityScript lento;
    lento.DelayMs = 2500;
    authority.ScriptService("NFeRetAutorizacao4", lento);
    edoc->enviarNFeFacade(Seleciona({24002}));
    EXPECT_EQ(Coluna(24002, "situacao"), "P");
    EXPECT_FALSE(Coluna(24002, "numero_recibo").isEmpty());
    // the service that did not answer is named, without the component's names
    EXPECT_TRUE(Log().contains("NFeRetAutorizacao4 em ")) << Log().toStdString();
    EXPECT_FALSE(Log().contains("Espd")) << Log().toStdString();

    authority.Down();
    Seleciona({24003});
    edoc->enviarNFeFacade(edoc->Q_NFeSelecionada);
    // nothing reached it: the note is in typing again, the log says why and what to do
    EXPECT_EQ(Coluna(24003, "situacao"), "D");
    EXPECT_TRUE(Log().contains("Não foi possível conectar a")) << Log().toStdString();
    EXPECT_TRUE(Log().contains("as notas voltaram para Digitação. Para emiti-las em contingência")) << Log().toStdString();
    authority.Up();
  });
}

// A note whose recipient's CNPJ has wrong check digits is refused before signing, naming the
// field, the value and the rule; it was never sent and stays in typing.
TEST_F(NativoEnvio, NoteBreakingARuleIsRefusedBeforeSigningAndStaysInTyping) {
  db.Exec("UPDATE kovra_ven.entidade SET cpf_cnpj = '33000167000102' WHERE id_entidade ="
          " (SELECT id_entidade_dest FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 24001)");
  NaTela([&](TForm &) {
    edoc->enviarNFeFacade(Seleciona({24001}));
    EXPECT_EQ(Coluna(24001, "situacao"), "D");
    for (const char *parte : {"dest/CNPJ", "CNPJ_E02", "33000167000102", "regra CNPJ"})
      EXPECT_TRUE(Log().contains(parte, Qt::CaseInsensitive)) << parte << "\n" << Log().toStdString();
  });
  for (const auto &r : authority.Requests()) EXPECT_NE(r.Service, "NFeAutorizacao4");
}

// A note the schema refuses (the recipient's phone of four digits) is named to the clerk in
// Portuguese: which element, what it holds and what was expected, with no English word of the
// engine; it was never sent and stays in typing.
TEST_F(NativoEnvio, NoteFailingTheSchemaIsToldInPortugueseAndStaysInTyping) {
  db.Exec("UPDATE kovra_ven.entidade_endereco SET fone = '1234' WHERE id_entidade ="
          " (SELECT id_entidade_dest FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 24001)");
  NaTela([&](TForm &) {
    edoc->enviarNFeFacade(Seleciona({24001}));
    EXPECT_EQ(Coluna(24001, "situacao"), "D");
    const QString log = Log();
    EXPECT_TRUE(log.contains("Erro de validação do XML: o campo <fone> tem o valor \"1234\", fora do formato esperado"))
        << log.toStdString();
    for (const char *ingles : {"Element", "facet", "schema", "does not", "Espd", "TspdNFe", "line "})
      EXPECT_FALSE(log.contains(ingles)) << ingles << "\n" << log.toStdString();
  });
  for (const auto &r : authority.Requests()) EXPECT_NE(r.Service, "NFeAutorizacao4");
}

// Resolve refuses the contingency modes; a selected note without key goes back to typing.
TEST_F(NativoEnvio, ResolveOnlyInNormalModeAndNoteWithoutKeyBackToTyping) {
  NaTela([&](TForm &) {
    for (const char *modo : {"SVC-RS", "EPEC"}) {
      edoc->comboModo->SetItemIndex(edoc->comboModo->Items()->IndexOf(modo));
      dialogs.Answer(mrOk, "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
      edoc->resolverNFeFacade(Seleciona({24001}));
    }
    edoc->comboModo->SetItemIndex(0);
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', chave_acesso = NULL WHERE id_nota_fiscal = 24003");
    edoc->resolverNFeFacade(Seleciona({24003}));
    EXPECT_EQ(Coluna(24003, "situacao"), "D");
    EXPECT_TRUE(Log().contains("NFe Resolvida!!"));
  });
}

// Cancelling by event: accepted, the note C with the event's protocol and XML and the
// database's cancellation in one transaction; refused, everything rolled back and the
// note authorised as the consult says.
TEST_F(NativoEnvio, CancellationAcceptedAndRefused) {
  NaTela([&](TForm &) {
    edoc->enviarNFeFacade(Seleciona({24001, 24002}));
    ASSERT_EQ(Coluna(24001, "situacao"), "A");
    FakeAuthorityScript recusa{"501", "Rejeição: Prazo de cancelamento superior ao previsto na Legislação"};
    authority.ScriptKey(Coluna(24002, "chave_acesso"), recusa);
    edoc->dadosCancelamento("Pedido cancelado pelo cliente antes da saída", "DESISTENCIA", true, 0, 0, false);
    TQuery *selecao = Seleciona({24001, 24002});
    edoc->verificaSelecaoCancelamento(selecao);
    edoc->gerenciaCancelamento(selecao);
  });
  EXPECT_EQ(Coluna(24001, "situacao"), "C");
  EXPECT_FALSE(Coluna(24001, "numero_protocolo_cancelamento").isEmpty());
  EXPECT_TRUE(Coluna(24001, "xml_cancelamento").contains("110111"));
  EXPECT_EQ(Coluna(24001, "justificativa_cancelamento"), "Pedido cancelado pelo cliente antes da saída");
  EXPECT_EQ(db.Scalar("SELECT situacao FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 24001"), "C");
  EXPECT_EQ(authority.NoteState(Coluna(24001, "chave_acesso")), "101");

  EXPECT_EQ(Coluna(24002, "situacao"), "A");
  EXPECT_EQ(Coluna(24002, "justificativa_cancelamento"), "");
  EXPECT_EQ(db.Scalar("SELECT situacao FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 24002"), "I");  // authorised, and left so
  EXPECT_TRUE(Log().contains("Rejeição: Prazo de cancelamento superior"));

  // a note the authority does not know: the rejection says only that, the note authorised again
  const QString outra = Coluna(24002, "chave_acesso").left(35) + "99999999";
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET chave_acesso = '" + outra + QString::number(AccessKeyCheckDigit(outra)) +
          "' WHERE id_nota_fiscal = 24002");
  NaTela([&](TForm &) {
    edoc->dadosCancelamento("Pedido cancelado pelo cliente antes da saída", "DESISTENCIA", true, 0, 0, false);
    TQuery *selecao = Seleciona({24002});
    edoc->verificaSelecaoCancelamento(selecao);
    edoc->gerenciaCancelamento(selecao);
  });
  EXPECT_EQ(Coluna(24002, "situacao"), "A");
  EXPECT_FALSE(Coluna(24002, "numero_protocolo").isEmpty());
  EXPECT_TRUE(Log().contains("Rejeição: NF-e não consta na base de dados da SEFAZ"));
  EXPECT_FALSE(Log().contains("Cancelamento registrado"));
}

// An NF-e the send authorised is the authority's: a clerk's login beside a second clerk's
// session rewrites none of it, sets it back to typing, deletes it or its note, each refusal
// naming its rule, table and column; the manager's own cancellation still goes through.
TEST_F(NativoEnvio, AuthorisedNoteRefusesTheClerksRewritesAndTheFlowsGoOn) {
  NaTela([&](TForm &) { edoc->enviarNFeFacade(Seleciona({24001})); });
  ASSERT_EQ(Coluna(24001, "situacao"), "A");
  const auto sessao = [this] {
    PGconn *c = db.ConnectAs("faturista", "faturista");
    PQclear(PQexec(c, "SET ROLE kovra_user"));
    return std::unique_ptr<PGconn, decltype(&PQfinish)>(c, &PQfinish);
  };
  const auto clerk = sessao(), outro = sessao();
  const auto erro = [](PGconn *c, const QString &sql) {
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const QString e = PQresultStatus(r) == PGRES_FATAL_ERROR ? QString::fromUtf8(PQresultErrorMessage(r)) : QString();
    PQclear(r);
    return e;
  };
  const QString linha = "SELECT row_to_json(n)::text FROM kovra_nfe.nota_fiscal n WHERE id_nota_fiscal = 24001";
  const QString antes = db.Scalar(linha), nota = db.Scalar("SELECT count(*) FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 24001");
  const QString regra = "Regra do documento autorizado: ";
  const struct { const char *sql, *mensagem; } recusas[] = {
      {"UPDATE kovra_nfe.nota_fiscal SET numero = numero + 1 WHERE id_nota_fiscal = 24001",
       "kovra_nfe.nota_fiscal.numero não muda depois da autorização."},
      {"UPDATE kovra_nfe.nota_fiscal SET serie = 9 WHERE id_nota_fiscal = 24001",
       "kovra_nfe.nota_fiscal.serie não muda depois da autorização."},
      {"UPDATE kovra_nfe.nota_fiscal SET chave_acesso = replace(chave_acesso, '0', '1') WHERE id_nota_fiscal = 24001",
       "kovra_nfe.nota_fiscal.chave_acesso não muda depois da autorização."},
      {"UPDATE kovra_nfe.nota_fiscal SET numero_protocolo = NULL WHERE id_nota_fiscal = 24001",
       "kovra_nfe.nota_fiscal.numero_protocolo não muda depois da autorização."},
      {"UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = '<nfeProc/>' WHERE id_nota_fiscal = 24001",
       "kovra_nfe.nota_fiscal.arquivo_nfe não muda depois da autorização."},
      {"UPDATE kovra_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 24001",
       "kovra_nfe.nota_fiscal.situacao não passa de 'A' a 'D' depois da autorização."},
      {"DELETE FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 24001",
       "kovra_nfe.nota_fiscal não se exclui depois da autorização (kovra_nfe.nota_fiscal.situacao preenchido)."},
      {"DELETE FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 24001",
       "kovra_mat.nota_saida não se exclui, a nota tem NF-e autorizada"},
      {"UPDATE kovra_mat.nota_saida SET id_nota_fiscal = NULL WHERE id_nota_fiscal = 24001",
       "kovra_mat.nota_saida.id_nota_fiscal não muda, a nota tem NF-e autorizada (nota "},
  };
  for (const auto &r : recusas) {
    const QString e = erro(clerk.get(), r.sql);
    EXPECT_TRUE(e.contains(regra + QString::fromUtf8(r.mensagem))) << r.sql << ": " << e.toStdString();
  }
  // two statements do no better: in processing the note is still the authority's
  EXPECT_EQ(erro(clerk.get(), "UPDATE kovra_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 24001"), "");
  EXPECT_TRUE(erro(outro.get(), "UPDATE kovra_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 24001")
                  .contains("não passa de 'P' a 'D'"));
  EXPECT_EQ(erro(outro.get(), "UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 24001"), "");
  EXPECT_EQ(db.Scalar(linha), antes);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 24001"), nota);

  NaTela([&](TForm &) {
    edoc->dadosCancelamento("Pedido cancelado pelo cliente antes da saída", "DESISTENCIA", true, 0, 0, false);
    TQuery *selecao = Seleciona({24001});
    edoc->verificaSelecaoCancelamento(selecao);
    edoc->gerenciaCancelamento(selecao);
  });
  EXPECT_EQ(Coluna(24001, "situacao"), "C");
  EXPECT_TRUE(erro(clerk.get(), "UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 24001")
                  .contains(regra + "kovra_nfe.nota_fiscal.situacao não passa de 'C' a 'A' depois da autorização."));
  EXPECT_TRUE(erro(clerk.get(), "UPDATE kovra_nfe.nota_fiscal SET xml_cancelamento = NULL WHERE id_nota_fiscal = 24001")
                  .contains(regra + "kovra_nfe.nota_fiscal.xml_cancelamento não muda depois da autorização."));
}

// "Cancela" asks for the justification in the cancellation dialog; leaving it with "Sair"
// cancels nothing and the note keeps its situation.
TEST_F(NativoEnvio, CancelButtonAsksTheDialogAndSairCancelsNothing) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 24001");
  NaTela([&](TForm &) {
    edoc->Q_Romaneio->Close();
    edoc->Q_Romaneio->Open();
    edoc->marcarRomaneio(0);
    edoc->Q_Romaneio->Locate("ID_NOTA_FISCAL", 24001);
    edoc->Q_Romaneio->Edit();
    edoc->Q_Romaneio->FieldByName("SEL")->SetAsInteger(1);
    edoc->Q_Romaneio->Post();
    dialogs.Answer(IDYES, "Deseja realmente Cancelar esta(s) NFe(s)?");
    dialogs.OnModal("F_eDocCancelamento", [](TForm &f) { static_cast<TF_eDocCancelamento &>(f).SpeedButton3->Click(); });
    edoc->btnCancelaClick(edoc->btnCancela);
    EXPECT_EQ(Log(), "") << dialogs.Texts().join("|").toStdString();
    EXPECT_TRUE(edoc->btnEnvia->Enabled());
  });
  EXPECT_EQ(Coluna(24001, "situacao"), "A");
  EXPECT_TRUE(authority.Requests().empty());
}

// The database cancellation takes the held justification, the stored one, else the one the
// authority's cancellation event carries, and only without any of them the standard one.
TEST_F(NativoEnvio, CancellationJustificationIsHeldStoredTheEventsOrTheStandardOne) {
  // The authority's record of each note's cancellation: its key and the cancellation protocol.
  const auto evento = [&](double id, const QString &protocolo) {
    return "<procEventoNFe><evento><infEvento><chNFe>" + Coluna(id, "chave_acesso") +
           "</chNFe><detEvento><descEvento>Cancelamento</descEvento>"
           "<xJust>Nota emitida em duplicidade pelo faturamento</xJust></detEvento></infEvento></evento>"
           "<retEvento><infEvento><nProt>" + protocolo + "</nProt></infEvento></retEvento></procEventoNFe>";
  };
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (24001, 24002)");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET justificativa_cancelamento = 'Justificativa guardada na nota'"
          " WHERE id_nota_fiscal = 24002");
  edoc->dadosCancelamento("", "", false, 0, 0, false);
  edoc->setarSituacaoNFeCancelada("152260000000001", "18/12/2026 10:00:00", evento(24001, "152260000000001"), 24001);
  edoc->setarSituacaoNFeCancelada("152260000000002", "18/12/2026 10:00:00", evento(24002, "152260000000002"), 24002);
  EXPECT_EQ(Coluna(24001, "justificativa_cancelamento"), "Nota emitida em duplicidade pelo faturamento");
  EXPECT_EQ(Coluna(24002, "justificativa_cancelamento"), "Justificativa guardada na nota");
  EXPECT_EQ(Coluna(24001, "situacao"), "C");
  EXPECT_EQ(Coluna(24001, "numero_protocolo_cancelamento"), "152260000000001");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_nfe.nota_fiscal WHERE justificativa_cancelamento LIKE 'Erro na Digita%'"), "0");
  // Nothing held, stored or carried: the standard justification, rather than a refusal that
  // would leave a note the authority has cancelled alive here.
  edoc->setarSituacaoNFeCancelada("1", "18/12/2026 10:00:00", "", 24003);
  EXPECT_EQ(Coluna(24003, "justificativa_cancelamento"), "Erro na Digitação da Nota Fiscal");
  EXPECT_EQ(Coluna(24003, "situacao"), "C");
}

// A range of numbers voided through the operation the voiding dialog calls; voided again,
// the authority says so.
TEST_F(NativoEnvio, VoidingARangeOfNumbers) {
  const TRetornoManager r = edoc->InutilizarNFe("2026", "11222333000181", "55", "1", "24500", "24510",
                                                "Numeracao pulada por falha no sistema de faturamento");
  EXPECT_EQ(r.codigoRetorno, "102");
  EXPECT_FALSE(r.protocolo.isEmpty());
  const TRetornoManager de_novo = edoc->InutilizarNFe("2026", "11222333000181", "55", "1", "24500", "24510",
                                                      "Numeracao pulada por falha no sistema de faturamento");
  EXPECT_EQ(de_novo.codigoRetorno, "256");
}

// Contingency sends: SVC-RS, the state's server, takes the note in form 7 with the reason;
// EPEC registers the event, then the note goes alone to the normal server, which still
// waits for the event (468): back to typing in normal form, told to wait.
TEST_F(NativoEnvio, SvcRsForTheStateAndEpecThenNormalSendWith468) {
  {
    QFile f(programa.filePath("nfeConfig.ini"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QString("Homologacao.EPEC=%1/epec\n").arg(authority.BaseURL()).toUtf8());
  }
  edoc->spdNFe->LoadConfig(programa.filePath("nfeConfig.ini"));
  const auto modo = [&](const QString &texto) {
    dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Contingência " + texto);
    edoc->alterarModoEmissaoNFe(texto);
    edoc->comboModo->SetItemIndex(edoc->comboModo->Items()->IndexOf(texto));
    edoc->ComboBoxMotivoContingencia->SetItemIndex(0);
  };
  NaTela([&](TForm &) {
    modo("SVC-RS");
    edoc->enviarNFeFacade(Seleciona({24003}));
    EXPECT_EQ(Coluna(24003, "situacao"), "A") << Log().toStdString();
    EXPECT_EQ(Coluna(24003, "forma_emissao"), "7");
    EXPECT_EQ(Coluna(24003, "chave_acesso").mid(34, 1), "7");
    EXPECT_EQ(Coluna(24003, "motivo_contingencia"), "Falha de comunicação com a SEFAZ");
    bool svc = false;
    for (const auto &r : authority.Requests()) svc |= r.Path.startsWith("/svc-rs/");
    EXPECT_TRUE(svc);

    modo("EPEC");
    edoc->enviarNFeFacade(Seleciona({24001}));
    EXPECT_TRUE(Log().contains("NFe: 000024001 : NFe emitida em Contingência EPEC")) << Log().toStdString();
    EXPECT_TRUE(Log().contains("Envio NFe..."));
    EXPECT_EQ(Coluna(24001, "situacao"), "A");
    EXPECT_EQ(Coluna(24001, "forma_emissao"), "4");

    FakeAuthorityScript semEvento{"468", "Rejeição: NF-e com Tipo Emissão = 4, sem EPEC correspondente"};
    const QString base = Coluna(24002, "chave_acesso").left(34) + "4" + Coluna(24002, "chave_acesso").mid(35, 8);
    authority.ScriptKey(base + QString::number(AccessKeyCheckDigit(base)), semEvento);
    edoc->enviarNFeFacade(Seleciona({24002}));
    EXPECT_TRUE(Log().contains("NFe: 000024002 : Código 468 ")) << Log().toStdString();
    EXPECT_TRUE(Log().contains("Por Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional"));
    EXPECT_EQ(Coluna(24002, "situacao"), "D");
    EXPECT_EQ(Coluna(24002, "forma_emissao"), "1");
    EXPECT_EQ(Coluna(24002, "chave_acesso").mid(34, 1), "1");
  });
}

// EPEC with the state's services down: the national environment registers each note's EPEC
// and, its own send not reaching the state, every note of the lot waits in processing in
// EPEC (none lost to the first refused connection), to be transmitted by Resolve.
TEST_F(NativoEnvio, EpecLotWithTheStateDownKeepsEveryNoteInProcessing) {
  authority.ServeNationalEnvironment();
  {
    QFile f(programa.filePath("nfeConfig.ini"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QString("Homologacao.EPEC=%1/epec\n").arg(authority.NationalURL()).toUtf8());
  }
  edoc->spdNFe->LoadConfig(programa.filePath("nfeConfig.ini"));
  NaTela([&](TForm &) {
    dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Contingência EPEC");
    edoc->alterarModoEmissaoNFe("EPEC");
    edoc->comboModo->SetItemIndex(edoc->comboModo->Items()->IndexOf("EPEC"));
    edoc->ComboBoxMotivoContingencia->SetItemIndex(0);
    authority.Down();
    edoc->enviarNFeFacade(Seleciona({24001, 24002}));
    for (const char *nota : {"000024001", "000024002"}) {
      EXPECT_TRUE(Log().contains(QString("NFe: %1 : NFe emitida em Contingência EPEC").arg(nota))) << Log().toStdString();
      EXPECT_TRUE(Log().contains(QString("NFe: %1 : em contingência, será transmitida quando a SEFAZ voltar").arg(nota)));
    }
    for (double id : {24001, 24002}) {
      EXPECT_EQ(Coluna(id, "situacao") + Coluna(id, "forma_emissao") + Coluna(id, "chave_acesso").mid(34, 1), "P44");
      EXPECT_TRUE(Coluna(id, "arquivo_nfe").contains("<tpEmis>4</tpEmis>"));
    }
    int nacionais = 0;
    for (const auto &r : authority.Requests()) nacionais += r.National;
    EXPECT_EQ(nacionais, 2);
  });
}

// The EPEC strip: with the control on, the company's three EPEC notes still in processing
// are counted when the screen shows; an interval of 0 minutes is refused.
TEST_F(NativoEnvio, EpecStripCountsThePendingEpecNotes) {
  db.Exec("UPDATE kovra_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 5 WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', forma_emissao = 4 WHERE id_nota_fiscal BETWEEN 24001 AND 24003");
  NaTela([&](TForm &) {
    EXPECT_TRUE(edoc->pnlAlerta->Visible());
    EXPECT_TRUE(edoc->pnlAlerta->Enabled());
    EXPECT_EQ(edoc->lblAlerta->Caption(), "Documentos em Contingência não Autorizados: 3 (Transmitir)");
    EXPECT_TRUE(edoc->TimerStandBy->Enabled());
    EXPECT_EQ(edoc->TimerStandBy->Interval(), 300000);
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal BETWEEN 24001 AND 24003");
    edoc->TrataIndicadoresContingencia(1);
    EXPECT_FALSE(edoc->pnlAlerta->Visible());
    edoc->Q_Parametros->Close();
    db.Exec("UPDATE kovra_nfe.parametros SET controle_epec_intervalo = 0 WHERE codigo_empresa = 1");
    dialogs.Answer(mrOk, "Intervalo para o Controle de Contingência EPEC não configurado");
    EXPECT_THROW(edoc->HabilitarControleContingenciaEPEC(true), EAbort);
    EXPECT_FALSE(edoc->TimerStandBy->Enabled());
  });
}

// An EPEC note whose event is registered, transmitted from the monitor: only the ticked
// note goes, to the normal service (not to the EPEC one again); it stays listed,
// unticked, and counts as authorised.
TEST_F(NativoEnvio, EpecNoteTransmittedFromTheMonitorStaysListed) {
  db.Exec("SELECT kovra_nfe.\"pkg_nota_fiscal.setarformaemissao\"(24001, 4, 'Falha de comunicação com a SEFAZ')");
  const QStringList tx2 = Tx2(24001);
  const QString xml = edoc->spdNFe->AssinarNota(edoc->spdNFe->ConverterLoteParaXml(tx2.join("\n")));
  ASSERT_TRUE(xml.contains("<tpEmis>4</tpEmis>")) << xml.left(400).toStdString();
  {
    QFile f(programa.filePath("nfeConfig.ini"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QString("Homologacao.EPEC=%1/epec\n").arg(authority.BaseURL()).toUtf8());
  }
  edoc->spdNFe->LoadConfig(programa.filePath("nfeConfig.ini"));
  // its event registered, as its send in EPEC left it
  ASSERT_TRUE(edoc->spdNFe->EnviarNF("1", xml, false).contains("<cStat>103</cStat>"));
  const size_t registrado = authority.Requests().size();
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', arquivo_nfe = $x$" + xml + "$x$ WHERE id_nota_fiscal = 24001");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', forma_emissao = 4 WHERE id_nota_fiscal = 24002");
  const QString total = db.Scalar("SELECT count(*) FROM kovra_nfe.nota_fiscal WHERE forma_emissao = 4 AND situacao IN ('P','R')");
  NaTela([&](TForm &) {
    dialogs.OnModal("F_eDocContingenciaEPEC", [&](TForm &f) {
      auto &monitor = static_cast<TF_eDocContingenciaEPEC &>(f);
      EXPECT_EQ(monitor.lblEnviados->Caption(), "Documentos Enviados: 0 / " + total);
      EXPECT_EQ(monitor.lblErros->Caption(), "Com Erro: " + total);
      monitor.marcar(0);
      ASSERT_TRUE(monitor.Q_Nota->Locate("ID_NOTA_FISCAL", 24001));
      monitor.Q_Nota->Edit();
      monitor.Q_Nota->FieldByName("SEL")->SetAsInteger(1);
      monitor.Q_Nota->Post();
      monitor.B_Transmitir->Click();
      EXPECT_TRUE(monitor.RichProgresso->Lines()->Text().contains("Processo Concluído"));
      EXPECT_TRUE(monitor.RichProgresso->Lines()->Text().contains("NFe: 000024001")) << monitor.RichProgresso->Lines()->Text().toStdString();
      ASSERT_TRUE(monitor.Q_Nota->Locate("ID_NOTA_FISCAL", 24001));
      EXPECT_EQ(monitor.Q_Nota->FieldByName("SITUACAO")->AsString(), "A");
      EXPECT_EQ(monitor.Q_Nota->FieldByName("SEL")->AsInteger(), 0);
      EXPECT_EQ(monitor.lblAutorizados->Caption(), "Autorizados: 1");
      EXPECT_EQ(monitor.lblEnviados->Caption(), "Documentos Enviados: 1 / " + total);
      EXPECT_TRUE(monitor.Q_Nota->Locate("ID_NOTA_FISCAL", 24002));  // not ticked: not sent, still listed
      EXPECT_EQ(monitor.Q_Nota->FieldByName("SITUACAO")->AsString(), "P");
      monitor.Grab().save(QDir(GrabsEdoc()).filePath("epec-monitor-apos-transmissao.png"));
      monitor.B_Sair->Click();
    });
    edoc->btnContingenciaClick(edoc->btnContingencia);
  });
  EXPECT_EQ(Coluna(24001, "situacao"), "A");
  EXPECT_EQ(Coluna(24002, "situacao"), "P");
  EXPECT_FALSE(Coluna(24001, "numero_recibo").isEmpty());
  bool normal = false, epec = false;
  const auto pedidos = authority.Requests();
  for (size_t i = registrado; i < pedidos.size(); ++i) {
    normal |= pedidos[i].Path == "/ws/NFeAutorizacao4";
    epec |= pedidos[i].Path.startsWith("/epec/");
  }
  EXPECT_TRUE(normal);
  EXPECT_FALSE(epec);
}

// A lot of EPEC notes refused by the service (no 103): nothing is stored on the notes.
TEST_F(NativoEnvio, RefusedEpecLotStoresNothing) {
  db.Exec("SELECT kovra_nfe.\"pkg_nota_fiscal.setarformaemissao\"(24001, 4, 'Falha de comunicação com a SEFAZ')");
  const QString xml = edoc->spdNFe->AssinarNota(edoc->spdNFe->ConverterLoteParaXml(Tx2(24001).join("\n")));
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', arquivo_nfe = $x$" + xml + "$x$ WHERE id_nota_fiscal = 24001");
  authority.ScriptService("NFeAutorizacao4", {"225", "Rejeição: Falha no Schema XML do lote de NFe"});
  edoc->Q_NFeSelecionada->Close();
  TQuery *selecao = Seleciona({24001});
  selecao->First();
  edoc->enviar_nfeEpec_completo(selecao);
  EXPECT_TRUE(Log().contains("Lote não recebido pela SEFAZ: Código 225")) << Log().toStdString();
  EXPECT_EQ(Coluna(24001, "situacao"), "P");
  EXPECT_EQ(Coluna(24001, "numero_recibo"), "");
  for (const auto &r : authority.Requests()) EXPECT_NE(r.Path, "/ws/NFeRetAutorizacao4");
}

// A note without its stored NF-e is named in red and nothing goes to the service.
TEST_F(NativoEnvio, EpecNoteWithoutStoredXmlIsNamedAndNotSent) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = NULL WHERE id_nota_fiscal = 24002");
  edoc->Q_NFeSelecionada->Close();
  TQuery *selecao = Seleciona({24002});
  selecao->First();
  const auto antes = authority.Requests().size();
  edoc->enviar_nfeEpec_completo(selecao);
  EXPECT_TRUE(Log().contains("sem o XML da NF-e armazenado, não foi transmitida.")) << Log().toStdString();
  EXPECT_EQ(authority.Requests().size(), antes);
}

// The billing-date check of a note's departure: the day must be open, and the departure
// the billing date itself.
TEST_F(NativoEnvio, BillingDateCheckOfTheDeparture) {
  const QString hoje = CurrentDate().toString("dd/MM/yyyy");
  const auto dia = [](int d) { return CurrentDate().addDays(d).toString("dd/MM/yyyy"); };
  const struct {
    const char *situacao;  // of the billing date; null: no row
    int saida;             // departure, days from today
    const char *recusa;    // empty: accepted
  } casos[] = {{nullptr, 0, "A Data de Faturamento escolhida não foi aberta!"},
               {"P", 0, "A Data de Faturamento escolhida não foi aberta!"},
               {"F", 0, "A Data de Faturamento escolhida está Fechada!"},
               {"A", 0, ""},
               {"A", -1, "não pertence a mesma data de faturamento escolhida na tela principal! (Data Saída Nota: "},
               {"A", 1, "maior que a Data do Faturamento " }};
  for (const auto &c : casos) {
    db.Exec("DELETE FROM kovra_fis.controle_data_faturamento WHERE codigo_empresa = 1");
    if (c.situacao)
      db.Exec(QString("INSERT INTO kovra_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao)"
                      " VALUES (1, trunc(oracle.sysdate()), '%1')").arg(c.situacao));
    if (QString(c.recusa).isEmpty()) {
      EXPECT_NO_THROW(edoc->validaDataFaturamentoNota(edoc, hoje, dia(c.saida), 1));
    } else {
      dialogs.Answer(mrOk, c.recusa);
      EXPECT_THROW(edoc->validaDataFaturamentoNota(edoc, hoje, dia(c.saida), 1), EAbort) << c.recusa;
    }
  }
}

// On the purchase-order tab an incoming and a return note are never sent together; an
// incoming note whose entry category has no reversal movement is refused by its TX2.
TEST_F(NativoEnvio, PurchaseOrderMixAndEntryCategoryStopTheSend) {
  db.Exec("INSERT INTO kovra_mat.categoria_nota_entrada (categoria, descricao, atualiza_estoque_entrada,"
          " tipo_movimentacao_cancelamento) VALUES (24001, 'COMPRA DE GADO SEM ESTOQUE', 'N', NULL)");
  db.Exec("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao,"
          " forma_emissao, tipo_documento, origem, categoria, data_emissao, natureza_operacao, id_entidade_dest)"
          " VALUES (24010, 1, '55', 1, 24010, 'D', 1, 0, 'ES', 24001, trunc(oracle.sysdate()), 'COMPRA DE GADO', 5)");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(24010)"
          " WHERE id_nota_fiscal = 24010");
  edoc->TabSheetRomaneio->SetTabVisible(false);
  edoc->TabSheetOrdemCompra->SetTabVisible(true);
  dialogs.Answer(mrOk, "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!");
  edoc->enviarLoteNFe(Seleciona({24001, 24010}));
  EXPECT_EQ(Coluna(24001, "situacao"), "D");
  EXPECT_TRUE(authority.Requests().empty());
  try {
    Tx2(24010);
    ADD_FAILURE() << "the entry category was not checked";
  } catch (const std::exception &E) {
    EXPECT_EQ(QString::fromUtf8(E.what()),
              "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
              "Categoria da Nota!\rCategoria de Entrada: 24001-COMPRA DE GADO SEM ESTOQUE");
  }
  EXPECT_TRUE(Log().contains("Validando Categoria da Nota de Entrada"));
  db.Exec("UPDATE kovra_mat.categoria_nota_entrada SET tipo_movimentacao_cancelamento = 12 WHERE categoria = 24001");
  EXPECT_EQ(Campo(Tx2(24010), "tpNF_B11"), "0");
  EXPECT_TRUE(Log().contains("Categoria da Nota de Entrada Validada!!"));
}

// The settlement's incoming note of cattle order 24001, authorised: while the order carries an
// ICMS payment guide, "Cancela" refuses it from the order's manager and from the note's own;
// while its slaughter day is closed in the SIGSIF accounting, from the order's. Nothing goes out.
TEST_F(NativoEnvio, SettlementNoteWithAGuideOrAClosedSlaughterDayIsNotCancelled) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 24011");
  db.Exec("INSERT INTO kovra_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento) VALUES (1, 1)"
          " ON CONFLICT (codigo_empresa) DO UPDATE SET informar_guia_recolhimento = 1");
  const QString guia = "possui(em) Guia(s) de Recolhimento de ICMS vinculada(s)",
                abate = "Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF";
  const auto cancela = [&](const QString &recusa) {
    dialogs.Answer(mrOk, recusa);
    EXPECT_THROW(edoc->btnCancelaClick(edoc->btnCancela), EAbort) << recusa.toStdString();
    EXPECT_EQ(dialogs.Pending(), 0) << dialogs.Texts().join("|").toStdString();
  };
  const auto naOrdem = [&](const QString &recusa) {
    dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
      TQuery *q = edoc->Q_OrdemCompra;
      for (q->First(); !q->Eof(); q->Next()) {
        q->Edit();
        q->FieldByName("SEL")->SetAsInteger(q->FieldByName("ID_NOTA_FISCAL")->AsFloat() == 24011 ? 1 : 0);
        q->Post();
      }
      cancela(recusa);
      f.SetModalResult(mrCancel);
    });
    edoc->gerenciarOrdemCompra(24001);
  };
  db.Exec("INSERT INTO kovra_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, numero_guia) VALUES (24001, 'GR-24001')");
  naOrdem(guia);
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    cancela(guia);
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarNFe(24011);

  db.Exec("DELETE FROM kovra_pec.ordem_compra_guia_rec_icms WHERE id_ordem_compra_gado = 24001");
  db.Exec("INSERT INTO kovra_pec.lote_abate (id_lote_abate, data_abate, id_ordem_compra_gado)"
          " VALUES (24001, trunc(oracle.sysdate()) - 1, 24001);"
          "INSERT INTO kovra_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (24001, 24001);"
          "INSERT INTO kovra_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, data_abate, fechamento_data, situacao)"
          " VALUES (24001, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()), 'F');"
          "INSERT INTO kovra_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate) VALUES (24001, 24001)");
  naOrdem(abate);
  EXPECT_EQ(Coluna(24011, "situacao"), "A");
  EXPECT_TRUE(authority.Requests().empty());
}

// An NFC-e cancelled from the manager: the coupon is marked cancelled only with the event
// taken; a refused event leaves coupon and note authorised.
TEST_F(NativoEnvio, NfceCancellationMarksTheCouponOnlyWhenTheEventIsTaken) {
  QFile ini(programa.filePath("nfceConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[NFCe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=1500\nTokenQrCode=CSC-DEMO-000001\nIdTokenQrCode=000001\n"
                    "UrlQrCode=https://nfce.sefaz.go.gov.br/qrcode\nUrlChave=www.sefaz.go.gov.br/nfce/consulta\n"
                    "[Servidores]\nHomologacao.Normal=%4/ws\n")
                .arg(SchemaDir(), programa.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
  ini.close();
  TspdNFCe nfce;
  nfce.LoadConfig(ini.fileName());
  nfce.SetCNPJ("11222333000181");
  nfce.SetUF("GO");
  nfce.SetCaminhoCertificado(certs.a1);
  nfce.SetSenhaCertificado(certs.password);
  const QString chave = DemoNFeKey("4801", "1", "65");
  const QString enviado = nfce.EnviarNF("1", nfce.AssinarNota(nfce.ConverterLoteParaXml(DemoNFeTx2("4801", "1", "65"))));
  pugi::xml_document recibo;
  recibo.load_string(nfce.ConsultarRecibo(QString(enviado).section("<nRec>", 1).section("</nRec>", 0, 0)).toUtf8().constData());
  const QString protocolo = recibo.document_element().first_element_by_path("protNFe/infProt/nProt").text().get();
  ASSERT_FALSE(protocolo.isEmpty());
  db.Exec(QString("UPDATE kovra_nfe.nota_fiscal SET modelo = '65', chave_acesso = '%1', numero_protocolo = '%2',"
                  " situacao = 'A', id_cupom = 26301 WHERE id_nota_fiscal = 24001").arg(chave, protocolo));
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'A' WHERE id_cupom = 26301");
  const auto cupom = [&] { return Committed("SELECT situacao FROM kovra_pdv.cupom WHERE id_cupom = 26301"); };
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    edoc->dadosCancelamento("Venda desfeita no caixa pelo cliente", "DESISTENCIA", true, 0, 0, false);
    authority.ScriptKey(chave, {"501", "Rejeição: Prazo de cancelamento superior ao previsto na Legislação"});
    edoc->cancelarNFe(24001);
    EXPECT_EQ(cupom(), "A");
    EXPECT_EQ(Coluna(24001, "situacao"), "A");
    EXPECT_TRUE(Log().contains("Prazo de cancelamento superior")) << Log().toStdString();
    authority.ScriptKey(chave, {});
    edoc->cancelarNFe(24001);
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarNFe(24001);
  EXPECT_EQ(cupom(), "C");
  EXPECT_EQ(Coluna(24001, "situacao"), "C") << Log().toStdString();
  EXPECT_TRUE(Coluna(24001, "xml_cancelamento").startsWith("<procEventoNFe")) << Log().toStdString();
  EXPECT_EQ(authority.NoteState(chave), "101");
}
