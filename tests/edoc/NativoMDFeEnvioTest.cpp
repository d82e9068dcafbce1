// The MDF-e tab of the component manager against the tax authority's and the document
// manager's stand-ins: opening and checks, the send run that stops at a failing manifest,
// resolve, cancellation, closing, a driver's inclusion, the e-mail and the DAMDFE.
#include "C_PesquisaGlobal5.h"
#include "FakeManagerEdoc.h"
#include "FakeSmtpServer.h"
#include "DocumentForm.h"
#include "FormReader.h"
#include "KitConfig.h"
#include "NativoAutoridade.h"
#include "Report.h"
#include "ReportComponents.h"
#include "Shell.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDocObservacao.h"
#include "U_eDoc_Nativo.h"
#include "XmlSchema.h"
#include "XmlSignature.h"
#include "spdNFe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <functional>

namespace {

const QString Grabs = QDir::temp().filePath("edoc-nativo-grabs");

class NativoMDFeEnvio : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    QFile f(programa.filePath("mdfeConfig.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("[MDFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=1500\n[Servidores]\nHomologacao.Normal=%4/ws\n"
                    "Homologacao.Contingencia=%4/contingencia\n")
                .arg(SchemaDir(), programa.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
    f.close();
    QDir().mkpath(programa.filePath("xml"));
    QDir().mkpath(Grabs);
    // The load list's notes are authorised: its manifest may go.
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (24001, 24002)");
    db.Exec("UPDATE kovra_nfe.parametros SET servidor_smtp = NULL WHERE codigo_empresa = 1");
    anterior = SetShellHandler([this](TShellVerb, const QString &file) {
      abertos << file;
      chamadasAoAbrir = int(dialogs.Calls().size());
    });
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    edoc->Aguarda = [](int) {};
  }
  void TearDown() override {
    SetShellHandler(anterior);
    NativoAutoridade::TearDown();
  }
  QString Coluna(double id, const QString &coluna) {
    return db.Scalar(QString("SELECT %1::text FROM kovra_fis.mdfe WHERE id_mdfe = %2").arg(coluna).arg(id));
  }
  QString Log() const { return edoc->RichProgresso->Lines()->Text(); }
  // A manifest like the load list's, with its own id, number and key.
  void Copia(double id) {
    const QString i = QString::number(id, 'f', 0);
    db.Exec("INSERT INTO kovra_fis.mdfe SELECT (jsonb_populate_record(null::kovra_fis.mdfe, to_jsonb(m) ||"
            " jsonb_build_object('id_mdfe', " + i + ", 'numero_mdfe', " + i + "))).* FROM kovra_fis.mdfe m"
            " WHERE m.id_mdfe = 25101");
    db.Exec("UPDATE kovra_fis.mdfe SET chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) WHERE id_mdfe = " + i);
    db.Exec("INSERT INTO kovra_fis.mdfe_local_carregamento SELECT id_mdfe_local_carregamento + " + i + " - 25101, " + i +
            ", id_cidade FROM kovra_fis.mdfe_local_carregamento WHERE id_mdfe = 25101");
    db.Exec("INSERT INTO kovra_fis.mdfe_documento (id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso)"
            " SELECT " + i + ", modelo_tipo, municipio_descarregamento_id, chave_acesso FROM kovra_fis.mdfe_documento"
            " WHERE id_mdfe = 25101");
    db.Exec("INSERT INTO kovra_fis.mdfe_motorista (id_mdfe, nome, cpf) SELECT " + i +
            ", nome, cpf FROM kovra_fis.mdfe_motorista WHERE id_mdfe = 25101");
  }
  // The manager on the MDF-e tab with these manifests, driven by passo while it shows.
  void NaTela(std::initializer_list<double> ids, const std::function<void(TForm &)> &passo) {
    LimpaClausulaIn(16);
    for (double id : ids) InsereClausulaIn(16, id);
    dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
      passo(f);
      f.SetModalResult(mrCancel);
    });
    edoc->gerenciarMDFe();
  }
  // Ticks exactly these manifests and returns the selection.
  TQuery *Marca(std::initializer_list<double> ids) {
    TQuery *q = edoc->Q_MDFe;
    for (q->First(); !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(QList<double>(ids).contains(q->FieldByName("id_mdfe")->AsFloat()) ? 1 : 0);
      q->Post();
    }
    return edoc->selecionarMDFe();
  }
  QList<double> Marcados() {
    QList<double> ids;
    TQuery *q = edoc->Q_MDFe;
    for (q->First(); !q->Eof(); q->Next())
      if (q->FieldByName("SEL")->AsInteger() == 1) ids << q->FieldByName("id_mdfe")->AsFloat();
    edoc->Q_MDFe->First();
    return ids;
  }
  int Pedidos(const QString &servico) {
    int n = 0;
    for (const auto &r : authority.Requests()) n += r.Service == servico;
    return n;
  }
  // A click as the clerk makes it: a refusal ends the action quietly.
  static void Clica(TControl *controle) {
    Application->Invoke(controle, [controle] { controle->Click(); });
  }
  void Executa(const std::function<void()> &acao) { Application->Invoke(edoc, acao); }
  static void Grab(TForm &f, const QString &nome) { EXPECT_TRUE(f.Grab().save(QDir(Grabs).filePath(nome + ".png"))); }
  // Authorised at the tax authority, as a send leaves it.
  void Autoriza(std::initializer_list<double> ids) {
    NaTela(ids, [&](TForm &) {
      Marca(ids);
      edoc->enviarFacade();
    });
    for (double id : ids) ASSERT_EQ(Coluna(id, "situacao"), "A") << Log().toStdString();
  }

  TF_eDoc_Nativo *edoc = nullptr;
  TShellHandler anterior;
  QStringList abertos;
  int chamadasAoAbrir = -1;
};

}  // namespace

// The tab as the invoicing screen opens it, its mode box and the checks of send and resolve.
TEST_F(NativoMDFeEnvio, OpeningModesAndChecks) {
  LimpaClausulaIn(16);
  dialogs.Answer(mrOk, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  edoc->gerenciarMDFe();  // nothing closed for emission: no screen

  Copia(25201);
  bool mostrou = false;
  NaTela({25101, 25201}, [&](TForm &f) {
    mostrou = true;
    EXPECT_TRUE(edoc->abaMDFeAtiva());
    for (TTabSheet *aba : {edoc->TabSheetNFe, edoc->TabSheetCTe, edoc->TabSheetRomaneio, edoc->TabSheetViagem})
      EXPECT_FALSE(aba->TabVisible());
    EXPECT_EQ(edoc->LblDanfeDacte->Caption(), "DAMDFE");
    EXPECT_GE(edoc->LblDanfeDacte->Left(), 350);
    EXPECT_EQ(edoc->btnPreview->Left(), edoc->LblDanfeDacte->Left());
    EXPECT_EQ(edoc->btnImprime->Left(), edoc->btnPreview->Left() + edoc->btnPreview->Width() + 5);
    EXPECT_GE(edoc->btnPreview->Left(), edoc->btnExporta->Left() + edoc->btnExporta->Width());
    EXPECT_TRUE(edoc->btnEncerra->Visible());
    EXPECT_FALSE(edoc->btnDesfazer->Visible());
    EXPECT_FALSE(edoc->btnInserirCondutor->Visible());
    ASSERT_EQ(edoc->comboModo->Items()->Count(), 2);
    EXPECT_EQ(edoc->comboModo->Items()->Strings(0), "Normal");
    EXPECT_EQ(edoc->comboModo->Items()->Strings(1), "Contingência");
    // The status of both servers: the normal one and the contingency one.
    EXPECT_EQ(edoc->lblSefaz->Caption(), "Serviço em operação");
    EXPECT_EQ(edoc->Label22->Caption(), "Contingência");
    EXPECT_EQ(edoc->lblScan->Caption(), "Serviço em operação");
    EXPECT_EQ(edoc->cxGridDBTVMDFe->RowCount(), 2);
    Grab(f, "mdfe-aba-antes-envia");

    db.Exec("UPDATE kovra_fis.mdfe SET situacao = 'P' WHERE id_mdfe = 25201");
    Marca({25101, 25201});
    dialogs.Answer(mrOk, "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha "
                         "MDFe em Processamento.");
    EXPECT_FALSE(edoc->verificaSelecaoMDFe("E"));
    dialogs.Answer(mrOk, "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso "
                         "tenha MDFe em Digitação.");
    EXPECT_FALSE(edoc->verificaSelecaoMDFe("R"));
    Marca({});
    dialogs.Answer(mrOk, "Atenção! Selecione um MDFe para prosseguir! ");
    EXPECT_FALSE(edoc->verificaSelecaoMDFe("E"));

    // Observations only in typing; export only authorised or cancelled manifests.
    Marca({25101, 25201});
    dialogs.Answer(mrOk, "Somente é permitido alterar observações de MDFe em digitaçao!");
    Clica(edoc->btnObservacaoMDFe);
    Marca({25101});
    dialogs.Answer(mrOk, "O(s) MDFe(s) 25101 selecionado(s) não podem ser exportados! Somente é permitido exportar XML de "
                         "MDFes Autorizados ou Cancelados! ");
    Clica(edoc->btnExporta);

    // Contingency: the send wants a reason, resolve is refused without a consult.
    Marca({25101});
    edoc->comboModo->SetItemIndex(1);
    dialogs.Answer(IDYES, "Deseja realmente mudar o Modo de Transmissão?")
        .Answer(mrOk, "Modo de Emissão alterado com sucesso para Contingência CONTINGENCIA\rInforme o Motivo da "
                      "Contingência.");
    edoc->comboModoCloseUp(edoc->comboModo);
    EXPECT_EQ(edoc->spdMDFe->ModoOperacao(), moContingencia);
    EXPECT_TRUE(edoc->GroupBoxMotivo->Visible());
    edoc->ComboBoxMotivoContingencia->SetItemIndex(-1);
    dialogs.Answer(mrOk, "Atenção! Informe o motivo da Contingência para prosseguir! ");
    EXPECT_FALSE(edoc->verificaSelecaoMDFe("E"));
    const int consultas = Pedidos("MDFeConsulta");
    dialogs.Answer(mrOk, "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    edoc->resolverFacade();
    EXPECT_EQ(Pedidos("MDFeConsulta"), consultas);
    edoc->comboModo->SetItemIndex(0);
    dialogs.Answer(IDYES, "Deseja realmente mudar o Modo de Transmissão?")
        .Answer(mrOk, "Modo de Emissão alterado com sucesso para Normal");
    edoc->comboModoCloseUp(edoc->comboModo);
    EXPECT_EQ(edoc->spdMDFe->ModoOperacao(), moNormal);

    // A note of the load list still in typing keeps the manifest back.
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 24002");
    dialogs.Answer(mrOk, "Atenção! Não foi possível transmitir MDFe: Documento 25101\rPossui nota(s) em que a situação "
                         "não está Autorizada, Cancelada ou Contingência.");
    Executa([&] { edoc->enviarFacade(); });
    EXPECT_EQ(Coluna(25101, "situacao"), "D");
    EXPECT_EQ(Pedidos("MDFeRecepcaoSinc"), 0);
    // Issued in contingency, the note no longer holds the manifest back.
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET forma_emissao = 2 WHERE id_nota_fiscal = 24002");
    Executa([&] { edoc->enviarFacade(); });
    EXPECT_EQ(Coluna(25101, "situacao"), "A") << Log().toStdString();
  });
  EXPECT_TRUE(mostrou);
}

// Three manifests where the second fails: the first keeps its authorisation, the second,
// refused by the engine before signing, stays in typing, the third is not sent, nothing is e-mailed and the three are ticked
// again; the run's texts carry one batch number.
TEST_F(NativoMDFeEnvio, SendRunStopsAtTheFailingManifest) {
  FakeSmtpServer smtp;
  db.Exec(QString("UPDATE kovra_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = %1,"
                  " email_remetente = 'mdfe@frigorifico.example' WHERE codigo_empresa = 1").arg(smtp.Port()));
  for (double id : {25201, 25202}) Copia(id);
  db.Exec("UPDATE kovra_fis.mdfe_documento SET id_nota_fiscal = 24001 WHERE id_mdfe IN (25101, 25201, 25202)");
  // A state no schema knows: the engine refuses the second manifest's text.
  db.Exec("UPDATE kovra_fis.mdfe SET uf_fim = 'XX' WHERE id_mdfe = 25201");
  NaTela({25101, 25201, 25202}, [&](TForm &f) {
    Marca({25101, 25201, 25202});
    Clica(edoc->btnEnvia);
    Grab(f, "mdfe-aba-depois-envia-falha");
    EXPECT_EQ(Marcados(), (QList<double>{25101, 25201, 25202}));
  });
  EXPECT_EQ(Coluna(25101, "situacao"), "A") << Log().toStdString();
  EXPECT_FALSE(Coluna(25101, "numero_protocolo").isEmpty());
  EXPECT_TRUE(Coluna(25101, "arquivo_mdfe").contains("<mdfeProc")) << Coluna(25101, "arquivo_mdfe").left(200).toStdString();
  EXPECT_EQ(Coluna(25201, "situacao"), "D");
  EXPECT_EQ(Coluna(25202, "situacao"), "D");
  EXPECT_EQ(Pedidos("MDFeRecepcaoSinc"), 1);
  EXPECT_TRUE(smtp.Mails().empty());
  EXPECT_TRUE(Log().contains(QRegularExpression("MDFe 25201: .*XX"))) << Log().toStdString();
  const QRegularExpression lote("idLote=(\\d+)");
  const QString primeiro = lote.match(Coluna(25101, "arquivo_tx2")).captured(1);
  EXPECT_FALSE(primeiro.isEmpty());
  EXPECT_EQ(lote.match(Coluna(25201, "arquivo_tx2")).captured(1), primeiro);
  EXPECT_TRUE(Coluna(25202, "arquivo_tx2").isEmpty());

  // The third alone goes through and, the run complete, its recipient gets XML and DAMDFE.
  NaTela({25202}, [&](TForm &) {
    Marca({25202});
    edoc->enviarFacade();
  });
  EXPECT_EQ(Coluna(25202, "situacao"), "A") << Log().toStdString();
  EXPECT_NE(lote.match(Coluna(25202, "arquivo_tx2")).captured(1), primeiro);
  const auto mails = smtp.Mails();
  ASSERT_EQ(mails.size(), 1u) << Log().toStdString();
  EXPECT_EQ(mails[0].Recipients, QStringList{"nfe@boacompra.example"});
  EXPECT_EQ(mails[0].Header("Subject"), "Envio de Manifesto Eletrônico de Documentos Fiscais");
  int anexos = 0;
  for (const auto &parte : mails[0].Parts()) anexos += !parte.FileName.isEmpty();
  EXPECT_EQ(anexos, 2);

  // The authorised manifest's XML exported under its key.
  const QString pasta = programa.filePath("exportados");
  QDir().mkpath(pasta);
  NaTela({25101, 25202}, [&](TForm &) {
    Marca({25101, 25202});
    dialogs.Answer(IDYES, "Deseja realmente Exportar o XML?").AnswerFolder(pasta);
    Clica(edoc->btnExporta);
  });
  for (double id : {25101, 25202}) {
    QFile xml(QDir(pasta).filePath(Coluna(id, "chave_acesso") + ".xml"));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << xml.fileName().toStdString();
    EXPECT_TRUE(xml.readAll().contains("<mdfeProc"));
  }
}

// A rejection during a send leaves the manifest in processing; resolved, the authority holds
// nothing and it goes back to typing in normal form. The authority down: a red line naming it.
TEST_F(NativoMDFeEnvio, RejectedThenResolvedAndAuthorityDown) {
  const QString chave = Coluna(25101, "chave_acesso");
  authority.ScriptKey(chave, {"228", "Rejeição: Data de Emissão muito atrasada"});
  NaTela({25101}, [&](TForm &) {
    Marca({25101});
    edoc->enviarFacade();
    EXPECT_EQ(Coluna(25101, "situacao"), "P");
    EXPECT_TRUE(Log().contains("MDFe: 25101 : Resultado: 228  Rejeição: Data de Emissão muito atrasada"))
        << Log().toStdString();
    Marca({25101});
    edoc->resolverFacade();
    EXPECT_EQ(Coluna(25101, "situacao || forma_emissao"), "D1") << Log().toStdString();
    EXPECT_EQ(Marcados(), QList<double>{25101});

    authority.ScriptKey(chave, {});
    authority.Down();
    Marca({25101});
    edoc->enviarFacade();
    EXPECT_EQ(Coluna(25101, "situacao"), "P");
    EXPECT_TRUE(Log().contains("MDFe 25101: ")) << Log().toStdString();
    authority.Up();
  });
}

// Sent, consulted, cancelled and closed at the stand-in; a refused cancellation leaves the
// manifest authorised; a closed one cannot be cancelled; a closing the consult does not
// confirm keeps the situation.
TEST_F(NativoMDFeEnvio, RoundTripCancelAndClose) {
  Copia(25201);
  Copia(25202);
  Autoriza({25101, 25201, 25202});
  const auto cancela = [&](double id) {
    Marca({id});
    dialogs.Answer(IDYES, "Deseja realmente Cancelar esta(s) MDFe(s)?");
    dialogs.OnModal("F_eDocCancelamento", [&](TForm &f) {
      edoc->dadosCancelamento("CARGA NAO EMBARCADA POR FALTA DE VEICULO", "", true, 0, 0, false);
      f.SetModalResult(mrOk);
    });
    Clica(edoc->btnCancela);
  };
  const auto encerra = [&](double id) {
    Marca({id});
    dialogs.Answer(IDYES, "Deseja realmente Encerrar esta(s) MDFe(s)?");
    Clica(edoc->btnEncerra);
  };
  NaTela({25101, 25201, 25202}, [&](TForm &) {
    // Refused (the protocol is not the authority's): still authorised, the message in red.
    const QString protocolo = Coluna(25201, "numero_protocolo");
    db.Exec("UPDATE kovra_fis.mdfe SET numero_protocolo = '999999999999999' WHERE id_mdfe = 25201");
    cancela(25201);
    EXPECT_EQ(Coluna(25201, "situacao"), "A") << Log().toStdString();
    EXPECT_TRUE(Log().contains("222 - Rejeição: Protocolo de Autorização de Uso difere do cadastrado"))
        << Log().toStdString();
    db.Exec("UPDATE kovra_fis.mdfe SET numero_protocolo = '" + protocolo + "' WHERE id_mdfe = 25201");

    cancela(25201);
    EXPECT_EQ(Coluna(25201, "situacao"), "C") << Log().toStdString();
    EXPECT_FALSE(Coluna(25201, "numero_protocolo_cancelamento").isEmpty());
    EXPECT_EQ(Coluna(25201, "justificativa_cancelamento"), "CARGA NAO EMBARCADA POR FALTA DE VEICULO");
    EXPECT_FALSE(Coluna(25201, "data_cancelamento").isEmpty());
    EXPECT_TRUE(Log().contains("Evento registrado e vinculado a MDF-e")) << Log().toStdString();
    EXPECT_EQ(authority.NoteState(Coluna(25201, "chave_acesso")), "101");

    encerra(25101);
    EXPECT_EQ(Coluna(25101, "situacao"), "E") << Log().toStdString();
    EXPECT_FALSE(Coluna(25101, "numero_protocolo_encerramento").isEmpty());
    EXPECT_FALSE(Coluna(25101, "data_encerramento").isEmpty());
    EXPECT_EQ(authority.NoteState(Coluna(25101, "chave_acesso")), "132");

    // A closed manifest passes the selection check and is refused by the cancellation.
    Marca({25101});
    dialogs.Answer(IDYES, "Deseja realmente Cancelar esta(s) MDFe(s)?");
    dialogs.OnModal("F_eDocCancelamento", [&](TForm &f) {
      edoc->dadosCancelamento("ENCERRADA POR ENGANO NA VIAGEM ERRADA", "", true, 0, 0, false);
      f.SetModalResult(mrOk);
    });
    dialogs.Answer(mrOk, "Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!");
    Clica(edoc->btnCancela);
    EXPECT_EQ(Coluna(25101, "situacao"), "E");

    // Closed at the authority but not here: the refusal is told and the consult records the closing.
    db.Exec("UPDATE kovra_fis.mdfe SET situacao = 'A' WHERE id_mdfe = 25101");
    encerra(25101);
    EXPECT_EQ(Coluna(25101, "situacao"), "E");
    EXPECT_TRUE(Log().contains("MDFe: 25101 : 609 - Rejeição")) << Log().toStdString();

    // The consult still answers "authorised": the event is registered, the manifest keeps 'A'.
    authority.ScriptService("MDFeConsulta", {"100", "Autorizado o uso do MDF-e"});
    encerra(25202);
    EXPECT_EQ(Coluna(25202, "situacao"), "A");
    EXPECT_TRUE(Log().contains("a situação não foi alterada")) << Log().toStdString();
    authority.ScriptService("MDFeConsulta", {});
  });
}

// A driver added to an authorised manifest at the document manager: the line's values are
// percent-encoded, the driver is stored; not found or the server failing, nothing is stored.
TEST_F(NativoMDFeEnvio, DriverInclusionAtTheDocumentManager) {
  FakeManagerEdoc manager{0, "FRIGOVALE", "demo", "Segredo9"};
  // A truck driver of the company, by the drivers' function.
  db.Exec("INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj, uf, ativa, tipo_pessoa)"
          " VALUES (25201, 25201, 'ANTONIO PEREIRA & FILHOS', '52998224725', 'GO', 1, 'F')");
  db.Exec("INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_funcao)"
          " VALUES (25201, 'ANTONIO PEREIRA & FILHOS', 25201, 25201)");
  db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', edoc_grupo = 'FRIGOVALE',"
                  " edoc_usuario = 'demo', edoc_senha = 'Segredo9', edoc_delimitador = '|' WHERE codigo_empresa = 1")
              .arg(manager.Port()));
  const QString chave = Coluna(25101, "chave_acesso");
  db.Exec("UPDATE kovra_fis.mdfe SET situacao = 'A', numero_protocolo = '958260000000001' WHERE id_mdfe = 25101");
  const auto motoristas = [&] {
    return db.Scalar("SELECT count(*) FROM kovra_fis.mdfe_motorista WHERE id_mdfe = 25101 AND id_entidade = 25201");
  };
  const auto escolhe = [&](const std::function<void()> &antes = {}) {
    dialogs.OnModal("F_PesquisaGlobal5", [antes](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
      ASSERT_TRUE(p.Query->Locate("Código", 25201)) << p.Query->RecordCount();
      if (antes) antes();
      p.B_OK->Click();
    });
  };
  NaTela({25101}, [&](TForm &) {
    Marca({25101});
    escolhe();
    edoc->btnInserirCondutorClick(edoc->btnInserirCondutor);
    EXPECT_EQ(motoristas(), "1") << Log().toStdString();
    const auto inclusoes = manager.DriverInclusions();
    ASSERT_EQ(inclusoes.size(), 1u) << Log().toStdString();
    EXPECT_EQ(inclusoes[0].chave, chave);
    EXPECT_EQ(inclusoes[0].nome, "ANTONIO PEREIRA & FILHOS");
    EXPECT_EQ(inclusoes[0].cpf, "52998224725");
    EXPECT_EQ(inclusoes[0].protocolo, "958260000000001");
    EXPECT_EQ(inclusoes[0].documento, "ICO");
    EXPECT_TRUE(inclusoes[0].dhEvento.contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d-03:00$")))
        << inclusoes[0].dhEvento.toStdString();
    // The "&" of the name travels encoded: the body has exactly the seven fields.
    EXPECT_EQ(inclusoes[0].corpo.count('&'), 6) << inclusoes[0].corpo.toStdString();
    EXPECT_TRUE(inclusoes[0].corpo.contains("%26")) << inclusoes[0].corpo.toStdString();

    // The server refuses: red line, no second row.
    edoc->RichProgresso->Clear();
    manager.ScriptFault(FakeManagerEdoc::Excecao, "EspdManMDFeInclusaoCondutorException");
    escolhe();
    edoc->btnInserirCondutorClick(edoc->btnInserirCondutor);
    EXPECT_EQ(motoristas(), "1");
    EXPECT_TRUE(Log().contains("EspdManMDFeInclusaoCondutorException Falha simulada em inccond")) << Log().toStdString();

    // The driver gone between the lookup and the inclusion: red line, nothing sent.
    edoc->RichProgresso->Clear();
    escolhe([&] { db.Exec("UPDATE kovra_rh.funcionario SET id_entidade = NULL WHERE codigo_funcionario = 25201"); });
    edoc->btnInserirCondutorClick(edoc->btnInserirCondutor);
    EXPECT_TRUE(Log().contains("Condutor 25201não localizado...")) << Log().toStdString();
    EXPECT_EQ(manager.DriverInclusions().size(), 1u);
    db.Exec("UPDATE kovra_rh.funcionario SET id_entidade = 25201 WHERE codigo_funcionario = 25201");

    // The server down: red line, no second row.
    edoc->RichProgresso->Clear();
    db.Exec("UPDATE kovra_nfe.parametros SET edoc_porta = '1' WHERE codigo_empresa = 1");
    escolhe();
    edoc->btnInserirCondutorClick(edoc->btnInserirCondutor);
    EXPECT_EQ(motoristas(), "1");
    EXPECT_TRUE(Log().contains("/ManagerAPIWeb/mdfe/inccond")) << Log().toStdString();

    // Only authorised manifests take a driver.
    db.Exec("UPDATE kovra_fis.mdfe SET situacao = 'E' WHERE id_mdfe = 25101");
    Marca({25101});
    escolhe();
    dialogs.Answer(mrOk,
                   "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!");
    edoc->btnInserirCondutorClick(edoc->btnInserirCondutor);
    EXPECT_EQ(motoristas(), "1");
  });
}

// The DAMDFE of the printable manifests merged into one PDF and opened before the clerk
// learns which were left out; the PDF as a picture.
TEST_F(NativoMDFeEnvio, DamdfePreview) {
  Copia(25201);
  Autoriza({25101});
  NaTela({25101, 25201}, [&](TForm &) {
    Marca({25201});
    dialogs.Answer(mrOk, "Os Documentos 25201 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                         "Denegados!");
    edoc->previewFacade();
    EXPECT_TRUE(abertos.isEmpty());

    Marca({25101, 25201});
    dialogs.Answer(mrOk, "Os Documentos 25201 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                         "Denegados!\rOS outros Documentos Selecionados foram impressos!");
    Clica(edoc->btnPreview);
  });
  ASSERT_EQ(abertos.size(), 1) << Log().toStdString();
  EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith("MDFe"));
  // Opened before the warning about the one left out was shown.
  const auto &chamadas = dialogs.Calls();
  int aviso = -1;
  for (int i = 0; i < int(chamadas.size()); ++i)
    if (chamadas[size_t(i)].Request.Text.contains("OS outros Documentos Selecionados foram impressos!")) aviso = i;
  EXPECT_GE(aviso, 0);
  EXPECT_EQ(chamadasAoAbrir, aviso);
  const QString png = QDir(Grabs).filePath("damdfe-25101");
  QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", abertos[0], png});
  EXPECT_TRUE(QFileInfo::exists(png + ".png"));
  QProcess texto;
  texto.start("pdftotext", {abertos[0], "-"});
  ASSERT_TRUE(texto.waitForFinished());
  const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput());
  EXPECT_TRUE(conteudo.contains("DAMDFE")) << conteudo.toStdString();
  EXPECT_TRUE(conteudo.contains("KVR1A01")) << conteudo.toStdString();
}

// The DAMDFE of the demo manifest with its tractor, two trailers and two drivers, as a road
// check reads it: every block, the QR code the engine wrote, the documents' keys.
TEST_F(NativoMDFeEnvio, DamdfeOfTheDemoManifestWithTwoTrailersAndTwoDrivers) {
  db.Exec("UPDATE kovra_fis.mdfe SET veiculo3_codigo = 25103, veiculo3_placa = 'KVR3C03', veiculo3_tara = 6500,"
          " veiculo3_capacidade_kg = 24000, veiculo3_capacidade_m3 = 70, veiculo3_tipo_carroceria = '02',"
          " veiculo3_uf = 'GO' WHERE id_mdfe = 25101");
  db.Exec("INSERT INTO kovra_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES (25102, 25101,"
          " 'MARIA APARECIDA DE SOUZA', '111.444.777-35')");
  Autoriza({25101});
  NaTela({25101}, [&](TForm &) {
    Marca({25101});
    edoc->previewFacade();
  });
  ASSERT_EQ(abertos.size(), 1) << Log().toStdString();
  const QString xml = Coluna(25101, "arquivo_mdfe");
  const QString qr = xml.section("<qrCodMDFe>", 1).section("</qrCodMDFe>", 0, 0).replace("&amp;", "&");
  EXPECT_TRUE(qr.startsWith("https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + Coluna(25101, "chave_acesso")));
  const TPrintSettings &damdfe = edoc->spdMDFe->DAMDFESettings();
  TDocumentForm form(dfDamdfe, xml, {damdfe.LogotipoEmitente, damdfe.MensagemContingencia, damdfe.MensagemHomologacao});
  ConfereFormulario(abertos[0], form.Report(), QString(KOVRA_SOURCE_DIR) + "/tests/edoc/golden/forms", "mdfe-25101",
                    LegendasDamdfe() + QStringList{"KVR1A01", "KVR2B02", "KVR3C03", "87654321", "JOSE DA SILVA",
                                                   "MARIA APARECIDA DE SOUZA", "123.456.789-09", "111.444.777-35",
                                                   "900025101", "GO > MG > SP", "CARGA REFRIGERADA"},
                    {"CODE-128:" + Coluna(25101, "chave_acesso"), "QR-Code:" + qr}, {QRegularExpression("\\d")});
}

// The load list's screen shows its trip and its manifest; each tab sets its own buttons.
TEST_F(NativoMDFeEnvio, LoadListShowsTripAndManifestTabs) {
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 1001);
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    EXPECT_TRUE(edoc->TabSheetRomaneio->TabVisible());
    EXPECT_TRUE(edoc->TabSheetViagem->TabVisible());
    EXPECT_TRUE(edoc->TabSheetMDFe->TabVisible());
    EXPECT_EQ(edoc->PageControl1->ActivePage(), edoc->TabSheetRomaneio);
    EXPECT_FALSE(edoc->abaMDFeAtiva());
    EXPECT_EQ(edoc->cxGridDBTViagem->RowCount(), 2);
    EXPECT_EQ(edoc->cxGridDBTVMDFe->RowCount(), 1);
    // "Inutiliza" follows the page in front, not the tabs shown beside it: the notes' page
    // voids NF-e numbers, the trip's page tells the CT-e service is off.
    const auto inutiliza = [&](const QString &esperado) {
      const int inesperados = int(dialogs.Unexpected().size());
      bool aberto = false;
      dialogs.OnModal(esperado, [&aberto](TForm &d) {
        aberto = true;
        d.SetModalResult(mrCancel);
      });
      Clica(edoc->btnInutiliza);
      EXPECT_TRUE(aberto) << esperado.toStdString() << ": " << dialogs.Unexpected().join(" | ").toStdString();
      EXPECT_EQ(int(dialogs.Unexpected().size()), inesperados) << dialogs.Unexpected().join(" | ").toStdString();
    };
    inutiliza("F_Inutilizacao_eDoc");

    edoc->PageControl1->SetActivePage(edoc->TabSheetViagem);
    edoc->PageControl1Change(edoc->PageControl1);
    inutiliza("F_Inutilizacao_CTe");
    EXPECT_EQ(edoc->LblDanfeDacte->Caption(), "DACTE");
    EXPECT_TRUE(edoc->btnInutiliza->Visible());
    EXPECT_FALSE(edoc->btnEncerra->Visible());
    EXPECT_TRUE(edoc->comboModo->Items()->IndexOf("NFF") >= 0);
    Grab(f, "romaneio-aba-viagem");

    edoc->PageControl1->SetActivePage(edoc->TabSheetMDFe);
    edoc->PageControl1Change(edoc->PageControl1);
    EXPECT_TRUE(edoc->abaMDFeAtiva());
    EXPECT_EQ(edoc->LblDanfeDacte->Caption(), "DAMDFE");
    EXPECT_GE(edoc->LblDanfeDacte->Left(), 350);
    EXPECT_TRUE(edoc->btnEncerra->Visible());
    EXPECT_FALSE(edoc->btnDesfazer->Visible());
    EXPECT_FALSE(edoc->btnPreview->Visible());
    EXPECT_EQ(edoc->btnImprime->Left(), edoc->btnPreview->Left());
    EXPECT_EQ(edoc->comboModo->Items()->Count(), 2);
    Grab(f, "romaneio-aba-mdfe");

    // Observations only for a trip CT-e in typing.
    edoc->PageControl1->SetActivePage(edoc->TabSheetViagem);
    edoc->PageControl1Change(edoc->PageControl1);
    db.Exec("UPDATE kovra_fis.cte SET situacao = 'A' WHERE id_cte = 25001");
    edoc->Q_Viagem->Close();
    edoc->Q_Viagem->Open();
    for (TQuery *q = edoc->Q_Viagem; !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(q->FieldByName("id_cte")->AsInteger() == 25001);
      q->Post();
    }
    dialogs.Answer(mrOk, "Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
    Clica(edoc->btnObservacoesViagem);

    // No fuel stop: only the warning; with one, the report of the trip's CT-e.
    dialogs.Answer(mrOk, "Não foi Encontrado Dados para a Impressão!");
    edoc->previewAbastecimentoViagem(false);
    db.Exec("INSERT INTO kovra_fis.cte_viagem_abastecimento VALUES (25201, 25001, DATE '2026-12-10', 'POSTO BR RIO VERDE',"
            " 'RIO VERDE', 'GO', 120500, 350, 6.19), (25202, 25001, DATE '2026-12-11', 'POSTO UBERLANDIA', 'UBERLANDIA',"
            " 'MG', 121100, 280, 6.35)");
    dialogs.OnModal("F_Preview", [&](TForm &preview) {
      Grab(preview, "viagem-abastecimento");
      preview.SetModalResult(mrCancel);
    });
    edoc->previewAbastecimentoViagem(false);
    ASSERT_NE(edoc->ppRViagemAbastecimento, nullptr);
    const QString pagina = edoc->ppRViagemAbastecimento->PageTexts(0).join("|");
    EXPECT_TRUE(pagina.contains("POSTO BR RIO VERDE")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("350,00")) << pagina.toStdString();
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
}

// What the clerk types in "Observações" of the trip's CT-e and of the manifest, over the text
// they had, is what their TX2 texts then carry (xObs and infCpl), its lines joined.
TEST_F(NativoMDFeEnvio, ObservationsTypedReachTheTripCTeAndManifestTexts) {
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 1001);
  const auto digita = [&](const QString &anterior, const QString &texto, const QString &grab) {
    dialogs.OnModal("F_eDocObservacao", [&, anterior, texto, grab](TForm &form) {
      auto &d = static_cast<TF_eDocObservacao &>(form);
      EXPECT_EQ(d.DBMemo1->Text(), anterior);
      EXPECT_FALSE(d.DBMemo1->ReadOnly());
      d.DBMemo1->SetText(texto);
      Grab(d, grab);
      d.B_Grava->Click();
    });
  };
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    edoc->PageControl1->SetActivePage(edoc->TabSheetViagem);
    edoc->PageControl1Change(edoc->PageControl1);
    for (TQuery *q = edoc->Q_Viagem; !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(q->FieldByName("id_cte")->AsInteger() == 25001);
      q->Post();
    }
    digita("ENTREGA AGENDADA", "Entregar na doca 2\nantes das 8h", "observacoes-cte-viagem");
    Clica(edoc->btnObservacoesViagem);

    edoc->PageControl1->SetActivePage(edoc->TabSheetMDFe);
    edoc->PageControl1Change(edoc->PageControl1);
    Marca({25101});
    digita("CARGA REFRIGERADA", "Carga lacrada\nconferida na saída", "observacoes-mdfe");
    Clica(edoc->btnObservacaoMDFe);
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();

  const auto campo = [](const QStringList &tx2, const QString &nome) {
    for (const QString &l : tx2)
      if (l.section('=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return l.section('=', 1);
    return QString();
  };
  TF_eDoc_Nativo::TCTe cte;
  cte.id_cte = 25001;
  edoc->gerarTX2CTe(cte);
  EXPECT_EQ(campo(cte.CTe, "xObs_87"), "Entregar na doca 2 antes das 8h");
  TF_eDoc_Nativo::TMDFe mdfe;
  mdfe.id_mdfe = 25101;
  edoc->gerarTX2MDFe(mdfe, 7);
  EXPECT_EQ(campo(mdfe.MDFe, "infCpl_80"), "Carga lacrada conferida na saída");
}

// In contingency the manifest is signed with its emission type and kept on its row for its
// transmission once the authority is back: nothing is posted, it waits in processing with a
// green line, its XML valid and signed; back in the normal mode, resolve transmits it.
TEST_F(NativoMDFeEnvio, ContingencyKeepsTheManifestUntilResolveTransmitsIt) {
  NaTela({25101}, [&](TForm &) {
    Marca({25101});
    edoc->comboModo->SetItemIndex(1);
    dialogs.Answer(IDYES, "Deseja realmente mudar o Modo de Transmissão?")
        .Answer(mrOk, "Modo de Emissão alterado com sucesso para Contingência");
    edoc->comboModoCloseUp(edoc->comboModo);
    edoc->ComboBoxMotivoContingencia->SetItemIndex(0);
    edoc->enviarMDFeFacade(edoc->selecionarMDFe());
    EXPECT_EQ(Coluna(25101, "situacao || forma_emissao"), "P2") << Log().toStdString();
    EXPECT_TRUE(Log().contains("MDFe: 25101 : Resultado: MDFe emitido em Contingência")) << Log().toStdString();
    EXPECT_EQ(Pedidos("MDFeRecepcaoSinc"), 0);
    const QByteArray xml = Coluna(25101, "arquivo_mdfe").toUtf8();
    EXPECT_TRUE(xml.contains("<tpEmis>2</tpEmis>"));
    EXPECT_EQ(ValidateXml(xml, SchemaDir() + "/mdfe/mdfe_v3.00.xsd"), QStringList());
    EXPECT_EQ(VerifyXmlSignatures(xml, "infMDFe", certs.caPem), QString());
    const QString chave = Coluna(25101, "chave_acesso");
    EXPECT_EQ(chave.mid(34, 1), "2");

    edoc->comboModo->SetItemIndex(0);
    dialogs.Answer(IDYES, "Deseja realmente mudar o Modo de Transmissão?")
        .Answer(mrOk, "Modo de Emissão alterado com sucesso para Normal");
    edoc->comboModoCloseUp(edoc->comboModo);
    edoc->resolverMDFe(Marca({25101}));
    EXPECT_EQ(Coluna(25101, "situacao || forma_emissao"), "A2") << Log().toStdString();
    EXPECT_EQ(Coluna(25101, "chave_acesso"), chave);
    EXPECT_EQ(ValidateXml(Coluna(25101, "arquivo_mdfe").toUtf8(), SchemaDir() + "/mdfe/procMDFe_v3.00.xsd"),
              QStringList());
  });
}
