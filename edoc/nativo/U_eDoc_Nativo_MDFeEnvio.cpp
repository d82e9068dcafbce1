// The MDF-e tab of the component manager: the manifests handed over in key list 16 (or
// those of a load list or trip), their emission mode, the send run that stops at the
// first manifest that fails, the resolve run and the service status.
#include "DBTables.h"
#include "Dialogs.h"
#include "FiscalError.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc_AbaMDFe.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"
#include "Workstation.h"

#include <QFile>

namespace {

// The columns every manifest list shows and the actions read.
const char *const ColunasMDFe =
    "select %1 sel, lpad(to_char(nvl(m.modelo, 58)), 2, '0') modelo, 'MDF' especie, m.serie, m.numero_mdfe, m.id_mdfe,"
    " m.situacao situacao_mdfe, substr(kovra_fis.pkg_mdfe.descricao_situacao(m.situacao), 1, 100) descricao_situacao,"
    " substr(kovra_fis.pkg_mdfe.descricao_forma_emissao(m.forma_emissao), 1, 100) modo,"
    " substr(kovra_fis.pkg_mdfe.descricao_tipo_emitente(m.tipo_emitente), 1, 100) descricao_tipo_emitente,"
    " to_number(null) emitente_id_entidade, e.razao_social emitente_razao_social,"
    " kovra.so_numero(e.cnpj) emitente_cnpj, m.veiculo1_placa, m.data_emissao,"
    " m.valor_total total_valor_mercadoria_transp, m.usuario_criacao,"
    " (select count(*) from kovra_fis.mdfe_documento d where d.id_mdfe = m.id_mdfe) total_quantidade_doc,"
    " m.usuario_cancelamento, m.data_cancelamento, m.chave_acesso, m.codigo_empresa, m.forma_emissao,"
    " m.sequencial_romaneio, m.id_cte_viagem, '' linha_digitavel"
    " from kovra_fis.mdfe m join kovra_fis.empresa e on e.codigo_empresa = m.codigo_empresa";

// Each row comes back with sel = 1, so the list opens fully ticked. A manifest whose
// situacao_fechamento is not 'F' is left out even when its id is in the key list.
QString SQLMDFe() {
  return QString(ColunasMDFe).arg(1) +
         " where m.id_mdfe in (select numero from kovra.clausula_in where chave = 16) and m.situacao_fechamento = 'F'"
         " order by numero_mdfe";
}

// Takes its ids from key list 1, not 16. The extra columns are spliced in by replacing the literal
// " from kovra_fis.mdfe m", which must therefore match ColunasMDFe character for character. If the
// two drift apart, the replace does nothing, and the export and e-mail steps no longer find
// arquivo_mdfe. The subselect on mdfe_documento is not touched, because its table name goes on
// with an underscore.
QString SQLMDFeSelecionado() {
  return QString(ColunasMDFe).arg(1).replace(" from kovra_fis.mdfe m",
                                             ", m.numero_protocolo,"
                                             " to_char(m.data_autorizacao, 'YYYY-MM-DD\"T\"HH24:MI:SS') data_hora_evento,"
                                             " m.arquivo_mdfe from kovra_fis.mdfe m") +
         " where m.id_mdfe in (select numero from kovra.clausula_in where chave = 1) order by numero_mdfe";
}

// The manifests of a load list (its master's when it has one) and of a trip.
QString SQLMDFeRomaneioViagem() {
  // Here sel starts at 0, so nothing is ticked. Both halves of the union must keep the same
  // columns, which is why they share one base text. A manifest tied to both the load list and the
  // trip comes out once, since union drops equal rows.
  const QString base = QString(ColunasMDFe).arg(0);
  return base +
         " where m.sequencial_romaneio = (select nvl(r.sequencial_romaneio_mestre, r.sequencial_romaneio)"
         " from kovra_ven.romaneio r where r.sequencial_romaneio = :sequencial_romaneio)"
         " and m.situacao_fechamento = 'F' union " +
         base + " where m.id_cte_viagem = :id_cte_viagem and m.situacao_fechamento = 'F' order by numero_mdfe";
}

// Unlike the list above, this does not filter on situacao_fechamento, so it can find a manifest
// that the list then leaves out. That is why habilitaEdocViagem tests its own result again before
// showing the tab.
const char *const SQLVerificaFatViaMDFe =
    "select m.id_mdfe from kovra_fis.mdfe m where m.sequencial_romaneio = (select nvl(r.sequencial_romaneio_mestre,"
    " r.sequencial_romaneio) from kovra_ven.romaneio r where r.sequencial_romaneio = :sequencial_romaneio)"
    " union select m.id_mdfe from kovra_fis.mdfe m where m.id_cte_viagem = :id_cte_viagem";

// A note of the manifest's load list that keeps it from being sent.
const char *const SQLNotaPendenteMDFe =
    "select m.id_mdfe, m.numero_mdfe, nf.numero numero_documento, nf.situacao from kovra_fis.mdfe m"
    " join kovra_mat.nota_saida ns on ns.sequencial_romaneio = m.sequencial_romaneio"
    " join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal"
    " where m.id_mdfe = :id_mdfe and m.sequencial_romaneio = :sequencial_romaneio"
    " and nf.situacao not in ('A', 'T', 'C') and not (nf.situacao = 'D' and nf.forma_emissao = 2)"
    " order by nf.numero";

}  // namespace

// The same lists serve the document manager's MDF-e tab.
namespace MDFeSQL {
QString Aba() { return SQLMDFe(); }
QString Selecionado() { return SQLMDFeSelecionado(); }
QString RomaneioViagem() { return SQLMDFeRomaneioViagem(); }
QString VerificaFatVia() { return SQLVerificaFatViaMDFe; }
}  // namespace MDFeSQL

// ---- Tab --------------------------------------------------------------------------------

void TF_eDoc_Nativo::criarAbaMDFe() {
  Q_MDFe = NovaQueryEdoc(this, "Q_MDFe", SQLMDFe());
  // sel is a constant in the select and not a table column. With cached updates, the Edit and Post
  // that tick a row stay in the client's cache and send no update to the database.
  Q_MDFe->SetCachedUpdates(true);
  Q_MDFe->AfterOpen = [](TDataSet *d) { FormatosMDFe(d); };
  Q_MDFeSelecionado = NovaQueryEdoc(this, "Q_MDFeSelecionado", SQLMDFeSelecionado());
  Q_MDFeRomaneioViagem = NovaQueryEdoc(this, "Q_MDFeRomaneioViagem", SQLMDFeRomaneioViagem());
  Q_VerificaFatVia_MDFe = NovaQueryEdoc(this, "Q_VerificaFatVia_MDFe", SQLVerificaFatViaMDFe);
  cxGridDBTVMDFe = GradeMDFe(this, TabSheetMDFe, Q_MDFe, DS_MDFe);
  // On the MDF-e tab, hidden whenever the tab is set up.
  btnInserirCondutor = CreateControl<TButton>(this, Panel4, "btnInserirCondutor");
  btnInserirCondutor->SetCaption("Inserir Condutor");
  btnInserirCondutor->SetBounds(4 + 4 * 134, 3, 130, 26);
  btnInserirCondutor->SetVisible(false);
  btnInserirCondutor->OnClick = [this](TComponent *s) { btnInserirCondutorClick(s); };
  btnObservacaoMDFe = CreateControl<TButton>(this, Panel4, "btnObservacaoMDFe");
  btnObservacaoMDFe->SetCaption("Observações");
  btnObservacaoMDFe->SetBounds(4 + 5 * 134, 3, 130, 26);
  btnObservacaoMDFe->SetVisible(false);
  btnObservacaoMDFe->OnClick = [this](TComponent *s) { btnObservacaoMDFeClick(s); };
  btnEncerra->OnClick = [this](TComponent *s) { btnEncerraClick(s); };
  // The selection buttons act on the MDF-e grid while its tab is in front.
  for (auto [botao, valor] : {std::pair{b_SelecionarTodos, 1}, {b_DesmarcarTodos, 0}, {b_InverterSelecao, -1}}) {
    // The handler the button has at this moment is copied and called whenever another tab is in
    // front. The other tabs' handlers must therefore be assigned before this method runs; one set
    // later would replace this wrapper altogether.
    auto anterior = botao->OnClick;
    botao->OnClick = [this, anterior, valor](TComponent *c) {
      if (!abaMDFeAtiva()) return anterior(c);
      // 1 ticks the rows, 0 clears them and -1 stands for inverting, which has its own method
      // because it must not reload the list first.
      valor < 0 ? inverterSelecaoMDFe() : marcarSelecaoMDFe(valor);
    };
  }
  // The tab stays hidden until habilitaEdocViagem finds manifests for a load list or trip, or
  // gerenciarMDFe brings it up.
  TabSheetMDFe->SetTabVisible(false);
}

// Both conditions count: being the active page is not enough while the tab itself is hidden. The
// selection buttons and the closing action rely on this to leave the other tabs alone.
bool TF_eDoc_Nativo::abaMDFeAtiva() const {
  return TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe;
}

void TF_eDoc_Nativo::gerenciarMDFe() {
  mostraSomente(TabSheetMDFe);
  Panel4->SetVisible(true);
  for (TButton *b : {btnEncerra, btnPreview, btnExporta, btnObservacaoMDFe}) b->SetVisible(true);
  for (TButton *b : {btnInserirCondutor, btnComprovante, btnInutiliza, btnDocumentos, btnTermoCompromisso,
                     BtnCertificados, btnExportaRomaneioExcel})
    b->SetVisible(false);
  btnDesfazer->SetVisible(false);
  posicionaBotoesImpressao("DAMDFE", 350);
  // habilitaEdocViagem puts the load-list and trip text into this same query. Setting the text
  // again here brings back the key-list version, which has no parameters to fill.
  Q_MDFe->Close();
  Q_MDFe->SQL()->SetText(SQLMDFe());
  Q_MDFe->Open();
  // An empty list ends here, before any company settings are read and without opening the window.
  if (Q_MDFe->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK}, 0);
    return;
  }
  // The settings are opened once, with the company of the row the query stands on after opening,
  // which is the lowest numero_mdfe in the list. This must come before the certificate check and
  // the status consult, which work with the configured component.
  abreParametrosEmpresa(Q_MDFe->FieldByName("codigo_empresa")->AsFloat());
  VerificaVencimentoCertificado("mdfe");
  carregarMotivosContingencia();
  carregarModosEmissaoMDFe();
  FModoAnterior = 0;
  try {
    consultaStatusServicoMDFe();
  } catch (const EAbort &) {
    // EAbort is the silent exception, so it passes through unlogged. Its handler has to stay ahead
    // of the general one, or an abort would be treated as an ordinary failure.
    throw;
  } catch (const std::exception &E) {
    // The screen opens all the same: the clerk sees why the status is unknown.
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
  // Read after the status consult, which switches the component to contingency for its second
  // question. The box is right only if the consult has put the earlier mode back.
  GroupBoxMotivo->SetVisible(spdMDFe->ModoOperacao() != moNormal);
  lblAmbiente->SetCaption(spdMDFe->Ambiente() == akProducao ? "Produção" : "Homologação");
  ShowModal();
}

TQuery *TF_eDoc_Nativo::selecionarMDFe() { return SelecaoMDFe(cxGridDBTVMDFe, Q_MDFeSelecionado); }

// Closing the query throws away the ticks held in the cache, so marking starts from freshly read
// rows.
void TF_eDoc_Nativo::marcarSelecaoMDFe(int valor) {
  Q_MDFe->Close();
  Q_MDFe->Open();
  marca(cxGridDBTVMDFe, Q_MDFe, "NUMERO_MDFE", "NUMERO_MDFE", valor);
}

// No reload here: inverting needs the ticks as they are now. Reopening the key-list query would
// set each sel to 1, and the inversion would then just clear everything.
void TF_eDoc_Nativo::inverterSelecaoMDFe() { marca(cxGridDBTVMDFe, Q_MDFe, "NUMERO_MDFE", "NUMERO_MDFE", -1); }

// Reloads the grid after a run and ticks the same manifests again. Called on success and on
// failure, so it logs its own errors instead of throwing, and the run's outcome stays the last
// word.
void TF_eDoc_Nativo::remarcarSelecaoMDFe(TQuery *query) {
  try {
    // The ids are copied first, before the grid's query is reopened and its rows are replaced.
    QList<double> ids;
    for (query->First(); !query->Eof(); query->Next()) ids << query->FieldByName("id_mdfe")->AsFloat();
    Q_MDFe->Close();
    Q_MDFe->Open();
    TDatabase *db = DataModule_Library->Database1;
    // A transaction still open at this point is rolled back. Whatever a run wants to keep must be
    // committed before it calls this method.
    if (db->InTransaction()) db->Rollback();
    try {
      for (double id : ids)
        if (Q_MDFe->Locate("id_mdfe", id)) {
          // On a load-list or trip list the rows come back with sel = 0, so the ticks would be
          // lost without this. With manifests 101, 102 and 103 listed and 102 selected, just 102
          // is set to 1 again. An id no longer in the list is passed over by Locate.
          Q_MDFe->Edit();
          Q_MDFe->FieldByName("sel")->SetAsInteger(1);
          Q_MDFe->Post();
        }
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &) {
      // A row that cannot be ticked ends the marking; the run's own result stands.
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(QString::fromUtf8(E.what()), clBlack);
  }
}

// ---- Emission mode and status -----------------------------------------------------------

void TF_eDoc_Nativo::carregarModosEmissaoMDFe() {
  // The order of the items is a contract: retornaFormaEmissaoMDFe reads index 1 as contingency.
  comboModo->Items()->Assign(QStringList{"Normal", "Contingência"});
  Label22->SetCaption("Contingência");
  comboModo->SetItemIndex(0);
}

// Turns the combo's position into the code and name used by the send. Index 1 gives 2 and
// "CONTINGENCIA"; anything else, including -1 for no choice, gives 1 and "NORMAL". The codes are
// those kept in forma_emissao, where resolverDocumentoMDFe looks for 2.
TF_eDoc_Nativo::TFormaEmissao TF_eDoc_Nativo::retornaFormaEmissaoMDFe() const {
  TFormaEmissao forma;
  if (comboModo->ItemIndex() == 1) {
    forma.codigo = 2;
    forma.descricao = "CONTINGENCIA";
  } else {
    forma.codigo = 1;
    forma.descricao = "NORMAL";
  }
  // The reason is copied in both modes; whether it is filled in is checked by verificaSelecaoMDFe,
  // and only for contingency.
  forma.MotivoContingencia = ComboBoxMotivoContingencia->Text();
  return forma;
}

void TF_eDoc_Nativo::alterarModoEmissaoMDFe(const QString &modo) {
  try {
    // The comparison ignores case but not accents. It expects the unaccented name that
    // retornaFormaEmissaoMDFe puts in descricao; the combo's own text "Contingência" would match
    // neither branch and leave the mode as it was.
    const QString nome = modo.toUpper();
    if (nome == "NORMAL") {
      spdMDFe->SetModoOperacao(moNormal);
      // Going back to normal drops the chosen reason, so a later contingency has to be given a new
      // one.
      ComboBoxMotivoContingencia->SetItemIndex(-1);
    } else if (nome == "CONTINGENCIA") {
      spdMDFe->SetModoOperacao(moContingencia);
    }
    // The reason box and the message follow the mode the component really has, not the argument.
    const bool normal = spdMDFe->ModoOperacao() == moNormal;
    GroupBoxMotivo->SetVisible(!normal);
    MessageDlg(normal ? QString("Modo de Emissão alterado com sucesso para Normal")
                      : "Modo de Emissão alterado com sucesso para Contingência " + modo + "\r" +
                            "Informe o Motivo da Contingência.",
               mtInformation, {mbOK}, 0);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                   QString::fromUtf8(E.what()),
               mtError, {mbOK}, 0);
  }
}

// Asks for the status twice, once in each operating mode, and shows the answers in two labels. The
// component is shared with the send, so its mode must be the same afterwards as before; salvo is
// held for the whole method around the two changes.
void TF_eDoc_Nativo::consultaStatusServicoMDFe() {
  const TModoSalvo salvo{*spdMDFe};
  const auto consulta = [this] { return spdMDFe->StatusDoServicoMDFe(); };
  spdMDFe->SetModoOperacao(moNormal);
  exibirStatusServico(lblSefaz, consulta);
  spdMDFe->SetModoOperacao(moContingencia);
  exibirStatusServico(lblScan, consulta);
}

void TF_eDoc_Nativo::atualizaStatusServicoMDFe() {
  // The disabled button doubles as a busy flag: a second call while it is disabled returns at
  // once. This method does not enable it again itself.
  if (!btnAtualizaStatus->Enabled()) return;
  try {
    btnAtualizaStatus->SetEnabled(false);
    exibirLog("Consultando Status do Serviço...", clBlack);
    consultaStatusServicoMDFe();
    // The certificate's expiry is compared with the database server's clock, so a wrong clock on
    // the workstation does not matter. With an expired certificate the timer is not started.
    if (DateTimeToQDateTime(RetornaDataHoraServidor()) <= spdMDFe->VencimentoCertificado())
      TimerAtualizaStatus->SetEnabled(true);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
}

// ---- Checks -------------------------------------------------------------------------------

bool TF_eDoc_Nativo::verificaSelecaoMDFe(const QString &operacao) {
  // The checks do not stop at the first problem: each one warns and clears the result, so one call
  // can show several messages. Operation "E" requires every manifest in 'D', and any other value
  // requires 'P'.
  bool resultado = true;
  const auto aviso = [&](const QString &texto) {
    MessageDlg(texto, mtWarning, {mbOK}, 0);
    resultado = false;
  };
  if (Q_MDFeSelecionado->IsEmpty()) aviso("Atenção! Selecione um MDFe para prosseguir! ");
  const QString exigida = operacao == "E" ? "D" : "P";
  for (Q_MDFeSelecionado->First(); !Q_MDFeSelecionado->Eof(); Q_MDFeSelecionado->Next())
    if (Q_MDFeSelecionado->FieldByName("situacao_mdfe")->AsString() != exigida) {
      aviso(operacao == "E" ? "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso "
                              "tenha MDFe em Processamento."
                            : "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar "
                              "caso tenha MDFe em Digitação.");
      // One warning is enough, however many manifests are in the wrong situation.
      break;
    }
  // The loop leaves the cursor at the end or on the offending row; the callers get it back on the
  // first one.
  Q_MDFeSelecionado->First();
  if (operacao == "E" && retornaFormaEmissaoMDFe().codigo == 2 && ComboBoxMotivoContingencia->Text().trimmed().isEmpty())
    aviso("Atenção! Informe o motivo da Contingência para prosseguir! ");
  return resultado;
}

// ---- Send ------------------------------------------------------------------------------

void TF_eDoc_Nativo::enviarMDFeFacade(TQuery *query) {
  try {
    if (!query->IsEmpty()) {
      query->First();
      // Looks for a note that blocks the manifest. Notes in 'A', 'T' or 'C' pass, and so does one
      // in 'D' with forma_emissao 2; the same note in 'D' with forma_emissao 1 blocks it. A
      // manifest without a load list joins no notes and is not held up.
      auto nota = NovaConsulta(SQLNotaPendenteMDFe);
      nota->ParamByName("id_mdfe")->SetAsFloat(query->FieldByName("id_mdfe")->AsFloat());
      nota->ParamByName("sequencial_romaneio")->SetAsFloat(query->FieldByName("sequencial_romaneio")->AsFloat());
      nota->Open();
      if (!nota->IsEmpty())
        RecusaEdoc("Atenção! Não foi possível transmitir MDFe: Documento " + nota->FieldByName("numero_mdfe")->AsString() +
                   "\r" + "Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.");
    }
    // The check reads Q_MDFeSelecionado and not the query argument, so both must hold the same
    // selection. It runs before the progress text is cleared, and a refused send leaves the
    // earlier log readable.
    if (!verificaSelecaoMDFe("E")) return;
    RichProgresso->Clear();
    TRetornoManager resultado;
    gerenciaEnvioMDFe(query, resultado);
    exibirLog("", clBlack);
    remarcarSelecaoMDFe(query);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // The ticks are restored before the error is written, so the clerk can correct the cause and
    // send the same selection again.
    remarcarSelecaoMDFe(query);
    exibirLog(TextoDaFalha(E), clRed);
  }
}

void TF_eDoc_Nativo::gerenciaEnvioMDFe(TQuery *query, TRetornoManager &resultado) {
  exibirLog("Montando lote de envio MDFe...", clBlack);
  // One batch number and one emission form are read up front and serve the whole run.
  const double lote = retornaNumeroLoteMDFe();
  const TFormaEmissao forma = retornaFormaEmissaoMDFe();
  TColumn *documento = cxGridDBTVMDFe->ColumnByFieldName("NUMERO_MDFE");
  // The numbers are copied from the grid before the first send. The manifests therefore go out in
  // the order the clerk sees them, and numbers not in the selection are skipped by the Locate
  // below.
  QStringList numeros;
  for (int row = 0; row < cxGridDBTVMDFe->RowCount(); ++row) numeros << cxGridDBTVMDFe->RowValue(row, documento).toString();
  TMDFe mdfe;
  for (const QString &numero : numeros) {
    if (!query->Locate("NUMERO_MDFE", numero)) continue;
    const double id = query->FieldByName("id_mdfe")->AsFloat();
    try {
      QStringList linhas{"Formato=tx2"};
      // A new object for each manifest keeps values such as the previous one's access key from
      // leaking into this one.
      mdfe = TMDFe{};
      mdfe.id_mdfe = id;
      // The emission form must be set before the text is generated, because the access key depends
      // on it.
      setarFormaEmissaoMDFe(mdfe, forma.codigo, forma.MotivoContingencia);
      gerarTX2MDFe(mdfe, lote);
      linhas << mdfe.MDFe;
      TspdMDFe &componente = *spdMDFe;
      // A manifest the engine refuses or cannot sign was never sent: it stays in typing.
      const QString assinado = componente.AssinarMDFe(componente.ConverterTx2ParaXml(linhas.join("\r\n")));
      // Set to processing after signing but before transmitting. If the connection drops once the
      // request has left, the manifest is already in 'P': the send refuses it and the resolve run
      // can ask what became of it.
      setarSituacaoMDFeProcessamento(id);
      exibirLog("MDFe " + QString::number(id, 'f', 0) + " adicionado ao lote.", clBlack);
      exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
      // The key just built: a change of emission form has given the manifest a new one.
      QString chave = mdfe.chave_acesso;
      // When generating the text yielded no key, the one already stored with the manifest is used.
      if (chave.isEmpty()) chave = query->FieldByName("chave_acesso")->AsString();
      TRetornoManager retorno = transmitirMDFe(id, chave, assinado, forma.descricao);
      retorno.numero_documento = numero;
      atualizaSituacaoMDFe(retorno, false);
      exibirRetornoMDFe(retorno);
      resultado = retorno;
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      // The run ends here: this manifest stays in processing, the next ones are not sent.
      throw Exception("MDFe " + numero + ": " + QString::fromUtf8(E.what()));
    }
  }
  // Reached when no manifest in the run has thrown. The selection is read again so that the new
  // situations and the stored XML are seen, and gerenciaReenvioEmailsMDFe then mails just those
  // now in 'A'.
  Q_MDFeSelecionado->Close();
  Q_MDFeSelecionado->Open();
  gerenciaReenvioEmailsMDFe(Q_MDFeSelecionado, true);
}

TRetornoManager TF_eDoc_Nativo::transmitirMDFe(double idMdfe, const QString &chave, const QString &assinado,
                                               const QString &modo) {
  // Used by the send run and for a contingency manifest transmitted during a resolve. The callback
  // stores the XML under this id. Both callers fill in numero_documento themselves afterwards.
  return lerRetornoTransmissao(idMdfe, chave, spdMDFe->EnviarMDFeSincrono(assinado),
                               FileInFolder(spdMDFe->DiretorioXmlDestinatario(), chave + "-mdfe.xml"), false,
                               [&](const QStringList &xml) { gravarXMLMDFe(idMdfe, xml); }, modo);
}

// ---- Resolve ------------------------------------------------------------------------

void TF_eDoc_Nativo::resolverMDFe(TQuery *query) {
  // The MDF-e parts of the shared resolve run are passed by position, so the order of these
  // functions must not change. The first tells whether the combo is on normal, and the second
  // requires all selected manifests to be in 'P'.
  resolverSelecao(query, {"id_mdfe", [this] { return retornaFormaEmissaoMDFe().codigo == 1; },
                          [this] { return verificaSelecaoMDFe("R"); },
                          [this](double id, const QString &chave) {
                            TRetornoManager resultado;
                            resolverDocumentoMDFe(id, chave, resultado);
                          },
                          // the ticks come back after a resolve too
                          [this, query] { remarcarSelecaoMDFe(query); },
                          [this, query] { remarcarSelecaoMDFe(query); }});
}

// Asks the authority about one access key and converts the reply. The manifest's number is then
// read from the database by its id, so the result can be shown under the number the clerk knows.
// Cancelling and closing use this as well.
void TF_eDoc_Nativo::consultarSituacaoMDFe(const QString &chave, TRetornoManager &resultado, double idMdfe) {
  converterConsulta(spdMDFe->ConsultarMDFe(chave), chave, resultado, idMdfe);
  auto numero = NovaConsulta("select numero_mdfe from kovra_fis.mdfe where id_mdfe = :id_mdfe");
  numero->ParamByName("id_mdfe")->SetAsFloat(idMdfe);
  numero->Open();
  resultado.numero_documento = numero->FieldByName("numero_mdfe")->AsString();
}

void TF_eDoc_Nativo::resolverDocumentoMDFe(double idMdfe, const QString &chave, TRetornoManager &resultado) {
  try {
    exibirLog("Consultando MDFe ...", clBlack);
    TRetornoManager consultado;
    consultarSituacaoMDFe(chave, consultado, idMdfe);
    resultado = consultado;
    // A reference into consultado, not a copy, so consultado must stay unchanged until s has been
    // used.
    const QString &s = consultado.situacao;
    auto guardado = NovaConsulta("select forma_emissao, arquivo_mdfe from kovra_fis.mdfe where id_mdfe = :id_mdfe");
    guardado->ParamByName("id_mdfe")->SetAsFloat(idMdfe);
    guardado->Open();
    const QString assinado = guardado->FieldByName("arquivo_mdfe")->AsString().trimmed();
    // All three conditions must hold: reply 217, stored forma_emissao 2 and a stored text that
    // still begins with the bare signed manifest. With 217 and forma_emissao 1 nothing is
    // transmitted here, and the consult's situation decides the next step. The text was trimmed
    // above because leading blanks would defeat the startsWith.
    if (consultado.codigoRetorno.trimmed() == "217" && guardado->FieldByName("forma_emissao")->AsInteger() == 2 &&
        assinado.startsWith("<MDFe")) {
      // Kept in contingency and unknown to the authority yet: it travels now, as it was signed.
      exibirLog("Transmitindo MDFe emitido em contingência...", clBlack);
      resultado = transmitirMDFe(idMdfe, chave, assinado, "NORMAL");
      resultado.numero_documento = consultado.numero_documento;
    } else if (resolvePelaConsulta(s)) {
      resolverPelaConsulta(idMdfe, chave, consultado, resultado, "MDFe");
      // As in the branch above, resultado may have been replaced by a new reply, so the number is
      // copied back from the consult.
      resultado.numero_documento = consultado.numero_documento;
    }
    exibirLog("Processando retorno...", clBlack);
    atualizaSituacaoMDFe(resultado, true);
    exibirRetornoMDFe(resultado);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // Logged and not thrown again, so one manifest that cannot be resolved does not stop the
    // others. An abort does end the run.
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

// ---- The MDF-e tab of the load-list and trip screens ---------------------------------------

void TF_eDoc_Nativo::verificaMDFeRomaneioViagem(double romaneio, double viagem) {
  // Either key may be 0 when the caller has just the other, as Q_ViagemAfterScroll does for the
  // load list.
  Q_VerificaFatVia_MDFe->Close();
  Q_VerificaFatVia_MDFe->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
  Q_VerificaFatVia_MDFe->ParamByName("id_cte_viagem")->SetAsFloat(viagem);
  Q_VerificaFatVia_MDFe->Open();
  if (!Q_VerificaFatVia_MDFe->IsEmpty()) habilitaEdocViagem(romaneio, viagem);
}

void TF_eDoc_Nativo::habilitaEdocViagem(double romaneio, double viagem) {
  Q_MDFe->Close();
  // The text is put into the grid's own query so that the existing grid shows it. It has to be set
  // before the parameters, which come from the text.
  Q_MDFe->SQL()->SetText(Q_MDFeRomaneioViagem->SQL()->Text());
  Q_MDFe->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
  Q_MDFe->ParamByName("id_cte_viagem")->SetAsFloat(viagem);
  Q_MDFe->Open();
  // The tab is shown when there is something to list; an empty result leaves its visibility
  // unchanged.
  if (!Q_MDFe->IsEmpty()) TabSheetMDFe->SetTabVisible(true);
}

void TF_eDoc_Nativo::Q_ViagemAfterScroll(TDataSet *DataSet) {
  // Nothing is looked up while the load-list tab is showing or when there is no current trip row.
  if (TabSheetRomaneio->TabVisible() || !DataSet->Active() || DataSet->IsEmpty()) return;
  const double viagem = DataSet->FieldByName("id_cte_viagem")->AsFloat();
  // The event can fire repeatedly on the same row. Remembering the last trip avoids running the
  // queries again, and reloading the grid would also lose the ticks set on it.
  if (viagem == v_sequencial_viagem_selecionada) return;
  v_sequencial_viagem_selecionada = viagem;
  verificaMDFeRomaneioViagem(0, viagem);
}
