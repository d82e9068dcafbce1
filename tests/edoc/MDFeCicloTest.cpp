// The cargo manifest through the document-manager server: the demo manifest 30300 (and
// copies of it) sent, consulted, resolved and written back, against the server's stand-in.
#include "GoldenFile.h"
#include "FakeManagerEdoc.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "ModuleFixture.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

namespace {

class MDFeCiclo : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Fixed dates, so that the key and the text do not move with the calendar.
    db.Exec("UPDATE kovra_fis.mdfe SET data_emissao = oracle.to_date('10/12/2026 08:30:00', 'dd/mm/yyyy hh24:mi:ss')"
            " WHERE id_mdfe = 30300;"
            "UPDATE kovra_fis.mdfe SET chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) WHERE id_mdfe = 30300;"
            "UPDATE kovra_fis.mdfe_pagamento_prazo SET data_vencimento = oracle.to_date('10/12/2026', 'dd/mm/yyyy')"
            " + 15 * (id_mdfe_pagamento_prazo - 30299) WHERE id_mdfe_pagamento_frete = 30300");
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = %1, edoc_grupo = 'FRIGOVALE',"
                    " edoc_usuario = 'demo', edoc_senha = 'demo', edoc_delimitador = '|' WHERE codigo_empresa = 1")
                .arg(fake.Port()));
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    // A note of company 1 gives the screen its company, as the MDF-e tab's list will.
    tela->Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(29101);
    tela->Q_NFe->ParamByName("codigo_pais")->SetAsFloat(1058);
    tela->Q_NFe->Open();
    for (TTabSheet *t : {tela->TabSheetNFe, tela->TabSheetCTe, tela->TabSheetViagem, tela->TabSheetNFSe,
                         tela->TabSheetRomaneio, tela->TabSheetOrdemCompra, tela->TabSheetDFe})
      t->SetTabVisible(false);
    tela->TabSheetMDFe->SetTabVisible(true);
    tela->comboModo->Items()->Clear();
    tela->comboModo->Items()->Add("Normal");
    tela->comboModo->Items()->Add("Contingência");
    tela->comboModo->SetItemIndex(0);
    tela->configurarParametrosEdoc();
  }
  void TearDown() override {
    selecao.reset();
    delete tela;
    ModuleFixture::TearDown();
  }
  // A copy of manifest 30300 under a new id and number, its groups with it.
  void Copia(int id) {
    const int k = id - 30300;
    db.Exec(QString("CREATE TEMP TABLE c AS SELECT * FROM kovra_fis.mdfe WHERE id_mdfe = 30300;"
                    "UPDATE c SET id_mdfe = %1, numero_mdfe = %1; INSERT INTO kovra_fis.mdfe SELECT * FROM c; DROP TABLE c;"
                    "UPDATE kovra_fis.mdfe SET chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) WHERE id_mdfe = %1;")
                .arg(id));
    const std::pair<const char *, const char *> tabelas[] = {
        {"mdfe_documento", "id_mdfe_documento"},   {"mdfe_local_carregamento", "id_mdfe_local_carregamento"},
        {"mdfe_uf_percurso", "id_mdfe_uf_percurso"}, {"mdfe_lacre", "id_mdfe_lacre"},
        {"mdfe_motorista", "id_mdfe_motorista"},   {"mdfe_ciot", "id_mdfe_ciot"},
        {"mdfe_vale_pedagio", "id_mdfe_vale_pedagio"}, {"mdfe_contratante", "id_mdfe_contratante"},
        {"mdfe_seguro", "id_mdfe_seguro"},         {"mdfe_pagamento_frete", "id_mdfe_pagamento_frete"}};
    for (const auto &[tabela, chave] : tabelas)
      db.Exec(QString("CREATE TEMP TABLE c AS SELECT * FROM kovra_fis.%1 WHERE id_mdfe = 30300;"
                      "UPDATE c SET id_mdfe = %3, %2 = %2 + %4; INSERT INTO kovra_fis.%1 SELECT * FROM c; DROP TABLE c")
                  .arg(tabela, chave)
                  .arg(id)
                  .arg(1000 * k));
    db.Exec(QString("INSERT INTO kovra_fis.mdfe_seguro_averbacao SELECT id_mdfe_seguro_averbacao + %1, id_mdfe_seguro + %1,"
                    " numero_averbacao FROM kovra_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro = 30300;"
                    "INSERT INTO kovra_fis.mdfe_componentes_pag_frete SELECT id_mdfe_componentes_pag_frete + %1,"
                    " id_mdfe_pagamento_frete + %1, tipo_componente, valor, descricao FROM kovra_fis.mdfe_componentes_pag_frete"
                    " WHERE id_mdfe_pagamento_frete = 30300;"
                    "INSERT INTO kovra_fis.mdfe_pagamento_prazo SELECT id_mdfe_pagamento_prazo + %1,"
                    " id_mdfe_pagamento_frete + %1, data_vencimento, valor FROM kovra_fis.mdfe_pagamento_prazo"
                    " WHERE id_mdfe_pagamento_frete = 30300")
                .arg(1000 * k));
  }
  // The MDF-e tab's selection: these manifests in key list 1.
  TQuery *Selecao(std::initializer_list<int> ids) {
    LimpaClausulaIn(1);
    for (int id : ids) InsereClausulaIn(1, id);
    selecao = std::make_unique<TQuery>();
    selecao->SetDatabaseName("Data_Base");
    selecao->SQL()->SetText("select m.*, m.situacao situacao_mdfe from kovra_fis.mdfe m where m.id_mdfe in"
                            " (select numero from kovra.clausula_in where chave = 1) order by m.numero_mdfe");
    selecao->Open();
    return selecao.get();
  }
  QString Mdfe(int id, const QString &colunas) const {
    return Committed(QString("select %1 from kovra_fis.mdfe where id_mdfe = %2").arg(colunas).arg(id));
  }
  QStringList Pedidos(const QString &op) {
    QStringList r;
    for (const FakeRequest &p : fake.Server().Requests())
      if (p.Path.endsWith("/mdfe/" + op)) r << (p.Method == "POST" ? QString::fromUtf8(p.Body) : p.Query);
    return r;
  }
  // The "arquivo" field of a send, decoded.
  static QString Arquivo(const QString &corpo) {
    return QUrl::fromPercentEncoding(corpo.section('=', 1).replace('+', ' ').toUtf8());
  }
  bool LinhaVermelha(const QString &texto) const {
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i)
      if (tela->RichProgresso->Lines()->Strings(i).contains(texto)) return tela->RichProgresso->LineColor(i) == clRed;
    return false;
  }
  QString Log() const {
    QStringList l;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i) l << tela->RichProgresso->Lines()->Strings(i);
    return l.join("\n");
  }
  static void ConfereGolden(const QString &texto, const QString &nome) {
    ExpectGoldenFile(QStringLiteral(KOVRA_MDFE_GOLDEN_DIR "/") + nome, texto);
  }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
  std::unique_ptr<TQuery> selecao;
};

}  // namespace

// Three manifests in one batch: one "Formato=tx2", three blocks under the same batch
// number; each unloading town with its documents in the order CT-e, CT, NF-e, NF; the
// contracting party only in the manifest with neither CIOT nor toll voucher; the fields of
// the technical note 2021.001 absent while it is not in force. All three come back authorised.
TEST_F(MDFeCiclo, GoldenBatchOfThreeAuthorised) {
  db.Exec("INSERT INTO kovra_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id,"
          " numero, serie, data_emissao, valor, cnpj, pin) VALUES"
          " (30303, 30300, 4, 25102, 30303, 1, oracle.to_date('09/12/2026', 'dd/mm/yyyy'), 1200.5, '45.321.987/0001-84', NULL),"
          " (30304, 30300, 2, 25103, 30304, 2, oracle.to_date('09/12/2026', 'dd/mm/yyyy'), 800, NULL, NULL),"
          " (30305, 30300, 1, 25103, 30305, NULL, NULL, NULL, NULL, NULL)");
  db.Exec("UPDATE kovra_fis.mdfe_documento SET chave_acesso = kovra.chave_com_digito('5226121122233300018157001000030305100003030')"
          " WHERE id_mdfe_documento = 30305;"
          "UPDATE kovra_fis.mdfe_pagamento_frete SET chave_pix = 'pix@frigovale.example' WHERE id_mdfe = 30300");
  Copia(30301);
  Copia(30302);
  db.Exec("DELETE FROM kovra_fis.mdfe_ciot WHERE id_mdfe = 30302; DELETE FROM kovra_fis.mdfe_vale_pedagio WHERE id_mdfe = 30302");

  tela->enviarMDFe(Selecao({30300, 30301, 30302}));
  const QStringList envios = Pedidos("envia");
  ASSERT_EQ(envios.size(), 1) << Log().toStdString();
  const QString lote = Arquivo(envios[0]);
  // The emission time carries the session's zone, which follows the machine's.
  EXPECT_TRUE(QRegularExpression("^DHEMI_14=2026-12-10T08:30:00[+-]\\d\\d:\\d\\d\r?$", QRegularExpression::MultilineOption)
                  .match(lote)
                  .hasMatch());
  ConfereGolden(QString(lote).replace(QRegularExpression("^(DHEMI_14=.{19})[+-]\\d\\d:\\d\\d", QRegularExpression::MultilineOption),
                                      "\\1<fuso>") +
                    "\r\n",
                "mdfe-lote-30300.tx2");
  const QStringList linhas = lote.split("\r\n");
  EXPECT_EQ(linhas.count("Formato=tx2"), 1);
  EXPECT_EQ(linhas.first(), "Formato=tx2");
  EXPECT_EQ(linhas.count("incluirenviMDFe"), 3);
  EXPECT_EQ(linhas.filter(QRegularExpression("^idLote=")).removeDuplicates(), 2);  // three lines, one value
  EXPECT_EQ(linhas.count("INCLUIRINFCONTRATANTE"), 1);
  for (const char *ausente : {"CATEGCOMBVEIC_RODO_213", "tpValePed_rodo_212", "indAltoDesemp_214", "PIX_215"})
    EXPECT_TRUE(linhas.filter(QRegularExpression(QString("^") + ausente + "=", QRegularExpression::CaseInsensitiveOption))
                    .isEmpty())
        << ausente;
  EXPECT_EQ(linhas.filter("codBanco_191=001", Qt::CaseInsensitive).size(), 3);
  // The first manifest's towns and documents, in their order.
  QStringList ordem;
  const qsizetype fim = linhas.indexOf("incluirenviMDFe", 2);
  for (qsizetype i = 0; i < fim; ++i)
    if (linhas[i].startsWith("cMunDescarga_46=", Qt::CaseInsensitive) ||
        QRegularExpression("^incluirinf(CTe|CT|NFe|NF)$").match(linhas[i]).hasMatch())
      ordem << linhas[i];
  EXPECT_EQ(ordem.join(","), "CMUNDESCARGA_46=3170206,incluirinfCTe,incluirinfCT,incluirinfNFe,"
                             "CMUNDESCARGA_46=3550308,incluirinfCTe,incluirinfNFe,incluirinfNF");

  for (int id : {30300, 30301, 30302}) {
    EXPECT_EQ(Mdfe(id, "situacao || '|' || (numero_protocolo is not null) || '|' || (data_autorizacao is not null)"),
              "A|true|true")
        << id << "\n" << Log().toStdString();
    EXPECT_TRUE(Mdfe(id, "arquivo_tx2").startsWith("incluirenviMDFe\r\nidLote="));
  }
  EXPECT_TRUE(Log().contains("MDFe: 30301 : Resultado: ")) << Log().toStdString();
  EXPECT_EQ(Pedidos("consulta").filter("nlote").size(), 3);
}

// A reply line with "999" keeps its first field as the key; the reply's audit line takes
// the text as it came, quotes included.
TEST_F(MDFeCiclo, ReplyLineWith999KeepsItsFirstFieldAndTheAuditTakesTheText) {
  const QString chave = Mdfe(30300, "chave_acesso");
  fake.ScriptReply(chave + "|999|Registrada em contingência: d'água", "envia");
  tela->enviarMDFe(Selecao({30300}));
  const QStringList consultas = Pedidos("consulta").filter("nlote");
  ASSERT_EQ(consultas.size(), 1) << Log().toStdString();
  EXPECT_TRUE(consultas[0].endsWith("Filtro=chave=" + chave)) << consultas[0].toStdString();
  EXPECT_EQ(Committed("select observacao from kovra.log_kovra where observacao like 'Retorno MDFE - 30300 - %'"),
            "Retorno MDFE - 30300 - " + chave + "|999|Registrada em contingência: d'água");
  EXPECT_EQ(Mdfe(30300, "situacao"), "P");
}

// Resolve: a manifest the server already authorised is not posted to resolve, it only
// takes its protocol, date and XML; one it rejected is set back to typing and discarded;
// one still sent is posted and comes back authorised.
TEST_F(MDFeCiclo, ResolveAuthorisedIsNotPostedRejectedIsDiscarded) {
  Copia(30301);
  Copia(30302);
  db.Exec("UPDATE kovra_fis.mdfe SET situacao = 'P', forma_emissao = 2, arquivo_mdfe = NULL"
          " WHERE id_mdfe IN (30300, 30301, 30302)");
  const auto documento = [&](int id, const char *situacao, const char *cstat, const char *motivo) {
    FakeEdocDocumento d;
    d.chave = Mdfe(id, "chave_acesso");
    d.situacao = situacao;
    d.cstat = cstat;
    d.motivo = motivo;
    d.numero = QString::number(id);
    return d;
  };
  FakeEdocDocumento autorizado = documento(30300, "AUTORIZADA", "100", "Autorizado o uso do MDF-e");
  autorizado.protocolo = "152260000030300";
  autorizado.dtAutorizacao = "10/12/2026 09:15:00";
  autorizado.xml = "<mdfeProc versao=\"3.00\"><MDFe/><protMDFe/></mdfeProc>";
  fake.AddDocument("mdfe", autorizado);
  const FakeEdocDocumento rejeitado = documento(30301, "REJEITADA", "225", "Rejeição: Falha no Schema XML do MDF-e");
  fake.AddDocument("mdfe", rejeitado);
  const FakeEdocDocumento enviado = documento(30302, "ENVIADA", "", "");
  fake.AddDocument("mdfe", enviado);

  tela->resolverMDFe(Selecao({30300, 30301, 30302}));
  EXPECT_EQ(Pedidos("resolve"), QStringList{"chaveNota=" + enviado.chave}) << Log().toStdString();
  EXPECT_EQ(Mdfe(30300, "situacao || '|' || numero_protocolo || '|' || to_char(data_autorizacao, 'dd/mm/yyyy hh24:mi:ss')"),
            "A|152260000030300|10/12/2026 09:15:00");
  EXPECT_EQ(Mdfe(30300, "arquivo_mdfe"), autorizado.xml);
  EXPECT_EQ(Mdfe(30301, "situacao || forma_emissao"), "D1");
  EXPECT_EQ(Pedidos("descarta"), QStringList{"chaveNota=" + rejeitado.chave});
  EXPECT_EQ(Mdfe(30302, "situacao"), "A");
}

// The stored XML stays when the server answers an error or knows no XML.
TEST_F(MDFeCiclo, ErrorReplyNeverOverwritesTheXml) {
  db.Exec("UPDATE kovra_fis.mdfe SET arquivo_mdfe = '<mdfeProc>guardado</mdfeProc>' WHERE id_mdfe = 30300");
  TRetornoManager r;
  r.id_documento = 30300;
  r.chaveAcesso = Mdfe(30300, "chave_acesso");
  fake.ScriptFault(FakeManagerEdoc::Excecao, "EspdManMDFeException");
  tela->gravarXMLMDFe(r);
  tela->gravarXMLMDFe(r);  // "Nenhum registro encontrado"
  EXPECT_EQ(Mdfe(30300, "arquivo_mdfe"), "<mdfeProc>guardado</mdfeProc>");
}

// Denial and cancellation write inside the replication mode, and the cancellation takes
// the server's cancellation XML and date.
TEST_F(MDFeCiclo, DenialAndCancellationWriteInsideTheReplicationMode) {
  Copia(30301);
  tela->setarSituacaoMDFeDenegado(30300);
  EXPECT_EQ(Mdfe(30300, "situacao"), "G");
  FakeEdocDocumento cancelado;
  cancelado.chave = Mdfe(30301, "chave_acesso");
  cancelado.situacao = "CANCELADA";
  cancelado.cstat = "135";
  cancelado.dtCancelamento = "11/12/2026 10:20:30";
  cancelado.xmlCancelamento = "<procCancMDFe versao=\"3.00\"><eventoMDFe/></procCancMDFe>";
  fake.AddDocument("mdfe", cancelado);
  tela->setarSituacaoMDFeCancelado(30301, cancelado.chave);
  EXPECT_EQ(Mdfe(30301, "situacao || '|' || to_char(data_cancelamento, 'dd/mm/yyyy hh24:mi:ss') || '|' || xml_cancelamento"),
            "C|11/12/2026 10:20:30|" + cancelado.xmlCancelamento);
  EXPECT_EQ(Committed("select string_agg(acao, ',' order by quando) from kovra.pkg_rpl_chamada"),
            "ENABLE_REPLICATION_MODE,DISABLE_REPLICATION_MODE,ENABLE_REPLICATION_MODE,DISABLE_REPLICATION_MODE");
}

// What keeps a manifest from the send: a note of its load list in processing (one in typing
// under contingency does not), a manifest out of typing, automatic numbering at the server,
// a manifest with no key. Nothing is posted for any of them.
TEST_F(MDFeCiclo, WhatStopsTheSend) {
  db.Exec("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, id_nota_fiscal)"
          " VALUES (30300, 30300, 29102);"
          "UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', forma_emissao = 1 WHERE id_nota_fiscal = 29102");
  dialogs.Answer(mrOk, "Atenção! Não foi possível transmitir MDFe: Documento 30300\rPossui nota(s) em que a situação não"
                       " está Autorizada, Cancelada ou Contingência.");
  tela->enviarMDFe(Selecao({30300}));

  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 2 WHERE id_nota_fiscal = 29102;"
          "UPDATE kovra_fis.mdfe SET situacao = 'A' WHERE id_mdfe = 30300");
  dialogs.Answer(mrOk, "Atenção! Somente é permitido enviar MDFe em Digitação!");
  tela->enviarMDFe(Selecao({30300}));

  db.Exec("UPDATE kovra_fis.mdfe SET situacao = 'D' WHERE id_mdfe = 30300");
  fake.SetAutomaticNumbering("mdfe", true);
  tela->enviarMDFe(Selecao({30300}));
  EXPECT_TRUE(LinhaVermelha("O ducumento MDF-e está com numeração")) << Log().toStdString();
  EXPECT_EQ(Mdfe(30300, "situacao"), "D");

  fake.SetAutomaticNumbering("mdfe", false);
  db.Exec("UPDATE kovra_fis.mdfe SET chave_acesso = NULL WHERE id_mdfe = 30300");
  tela->enviarMDFe(Selecao({30300}));
  EXPECT_TRUE(LinhaVermelha("Atenção! A Chave de acesso não foi gerada corretamente!")) << Log().toStdString();
  EXPECT_TRUE(Pedidos("envia").isEmpty());
}

// End to end: the demo manifest through the stand-in's fiscal engine, signed, valid against
// the published schemas and authorised by the tax-authority stand-in.
TEST_F(MDFeCiclo, DemoManifestAuthorisedThroughTheFiscalEngine) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority(SchemaDir(), certs.caPem);
  QTemporaryDir dir;
  QFile ini(dir.filePath("mdfeConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[MDFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=5000\n[Servidores]\nHomologacao.Normal=%4/ws\n")
                .arg(SchemaDir(), dir.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
  ini.close();
  FakeEdocMotorFiscal motor;
  motor.CNPJ = "11222333000181";
  motor.UF = "GO";
  motor.Certificado = certs.a1;
  motor.Senha = certs.password;
  motor.ConfigMDFe = ini.fileName();
  fake.UseFiscalEngine(motor);
  db.Exec("UPDATE kovra_fis.mdfe SET data_emissao = oracle.sysdate() WHERE id_mdfe = 30300;"
          "UPDATE kovra_fis.mdfe SET chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) WHERE id_mdfe = 30300");

  tela->enviarMDFe(Selecao({30300}));
  ASSERT_EQ(fake.Documents("mdfe").size(), 1u) << Log().toStdString();
  EXPECT_EQ(fake.Documents("mdfe")[0].situacao, "AUTORIZADA") << fake.Documents("mdfe")[0].motivo.toStdString();
  EXPECT_EQ(Mdfe(30300, "situacao"), "A") << Log().toStdString();
  const QString xml = Mdfe(30300, "arquivo_mdfe");
  EXPECT_TRUE(xml.contains("<mdfeProc") && xml.contains("<Signature") && xml.contains(Mdfe(30300, "chave_acesso")))
      << xml.left(200).toStdString();
}
