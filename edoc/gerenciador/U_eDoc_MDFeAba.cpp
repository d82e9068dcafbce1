// The MDF-e tab of the document manager: the manifests handed over in key list 16 (or those
// of a load list or trip), their ticks, the service status and mode, the observations, the
// XML export, and whether a document rides on an active manifest.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc_AbaMDFe.h"
#include "U_MDFeSQL.h"
#include "U_eDoc.h"
#include "U_eDocObservacao.h"
#include "cxGrid.h"
#include "Workstation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// The exception text is read as UTF-8, so its accented letters survive in the dialogs.
QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

// Numbers of the selected manifests whose situation starts with none of the letters.
QString ForaDe(TQuery *q, const QString &letras) {
  // Only the first letter of the situation is compared, and an empty situation counts as outside.
  // With letras "AC", a row in "A" passes while one in "D" has its number listed. A query without
  // rows also gives an empty text, so callers that need a selection test IsEmpty as well.
  QStringList numeros;
  for (q->First(); !q->Eof(); q->Next()) {
    const QString s = q->FieldByName("situacao_mdfe")->AsString();
    if (s.isEmpty() || !letras.contains(s.left(1))) numeros << q->FieldByName("numero_mdfe")->AsString();
  }
  // The scan ends at Eof; going back to the first row lets a caller read fields right after the
  // check, as btnObservacaoMDFeClick does.
  q->First();
  return numeros.join(",");
}

}  // namespace

void TF_eDoc::criarAbaMDFe() {
  Q_MDFe = NovaQueryEdoc(this, "Q_MDFe", MDFeSQL::Aba());
  // The ticks are edited and posted on this dataset; with cached updates they stay on the client
  // instead of being written to the database.
  Q_MDFe->SetCachedUpdates(true);
  Q_MDFe->AfterOpen = [](TDataSet *d) { FormatosMDFe(d); };
  Q_MDFeSelecionado = NovaQueryEdoc(this, "Q_MDFeSelecionado", MDFeSQL::Selecionado());
  Q_MDFeRomaneioViagem = NovaQueryEdoc(this, "Q_MDFeRomaneioViagem", MDFeSQL::RomaneioViagem());
  Q_VerificaFatVia_MDFe = NovaQueryEdoc(this, "Q_VerificaFatVia_MDFe", MDFeSQL::VerificaFatVia());
  cxGridDBTVMDFe = GradeMDFe(this, TabSheetMDFe, Q_MDFe, DS_MDFe);
  btnInserirCondutor = CreateControl<TButton>(this, Panel4, "btnInserirCondutor");
  btnInserirCondutor->SetCaption("Inserir Condutor");
  // Beside the tick buttons, in the slots the spreadsheet export leaves on this tab.
  btnInserirCondutor->SetBounds(btnExportaPlanilha->Left() + 2 * (btnExportaPlanilha->Left() - btnInverteSelecao->Left()),
                                btnExportaPlanilha->Top(), btnExportaPlanilha->Width() + 20, btnExportaPlanilha->Height());
  btnInserirCondutor->SetVisible(false);
  btnInserirCondutor->OnClick = [this](TComponent *s) { btnInserirCondutorClick(s); };
  btnObservacaoMDFe = CreateControl<TButton>(this, Panel4, "btnObservacaoMDFe");
  btnObservacaoMDFe->SetCaption("Observações");
  btnObservacaoMDFe->SetBounds(btnExportaPlanilha->Left(), btnExportaPlanilha->Top(), btnExportaPlanilha->Width(),
                               btnExportaPlanilha->Height());
  btnObservacaoMDFe->SetVisible(false);
  btnObservacaoMDFe->OnClick = [this](TComponent *s) { btnObservacaoMDFeClick(s); };
  btnEncerra->OnClick = [this](TComponent *s) { btnEncerraClick(s); };
  // The tick buttons act on the MDF-e grid while its tab is in front.
  for (auto [botao, valor] : {std::pair{btnSelecionaTodos, 1}, {btnDesmarcaTodos, 0}, {btnInverteSelecao, -1}}) {
    // The handler already on the button is copied before it is replaced, and it still runs
    // whenever another tab is in front. The other handlers must therefore be assigned before this
    // method runs, or they would overwrite the MDF-e branch.
    auto anterior = botao->OnClick;
    botao->OnClick = [this, anterior, valor](TComponent *c) {
      if (!abaMDFeAtiva()) {
        if (anterior) anterior(c);
        return;
      }
      // The values 1 and 0 are written to SEL as they are; -1 is only a marker for inverting and
      // never reaches the field.
      valor < 0 ? inverterSelecaoMDFe() : marcarTodosMDFe(valor);
    };
  }
}

void TF_eDoc::gerenciarMDFe() {
  mostraSomente(TabSheetMDFe);
  Panel4->SetVisible(true);
  for (TButton *b : {btnEncerra, btnPreview, btnExportaXML, btnObservacaoMDFe}) b->SetVisible(true);
  for (TButton *b : {btnInserirCondutor, btnComprovantes, btnInutiliza, btnDocumentos, btnTermoCompromisso,
                     BtnCertificados, btnExportaPlanilha})
    b->SetVisible(false);
  if (btnDesfazer) btnDesfazer->SetVisible(false);
  lblImpressao->SetCaption("DAMDFE");
  Q_MDFe->Close();
  // habilitaEdocViagem puts another statement into this same query, so the text of the tab is
  // restored before each opening.
  Q_MDFe->SQL()->SetText(MDFeSQL::Aba());
  Q_MDFe->Open();
  // Without a row the method ends before ShowModal. The lines below also need a row, because they
  // take the company and the issuer from the first manifest.
  if (Q_MDFe->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK}, 0);
    return;
  }
  abreParametros(Q_MDFe->FieldByName("codigo_empresa")->AsFloat());
  configurarParametrosEdoc(Q_MDFe->FieldByName("EMITENTE_CNPJ")->AsString());
  VerificaVencimentoCertificado("mdfe");
  carregarMotivosContingencia(Q_Parametros->FieldByName("edoc_motivos_contingencia")->AsString());
  carregarModosMDFe();
  ShowModal();
}

void TF_eDoc::carregarModosMDFe() {
  comboModo->Items()->Clear();
  // The order matters: consultarStatusMDFe selects by position, 0 for normal and 1 for
  // contingency.
  comboModo->Items()->Add("Normal");
  comboModo->Items()->Add("Contingência");
  comboModo->SetItemIndex(0);
}

TQuery *TF_eDoc::selecionarMDFe() { return SelecaoMDFe(cxGridDBTVMDFe, Q_MDFeSelecionado); }

void TF_eDoc::marcarTodosMDFe(int valor) {
  // Reopening drops the ticks held so far, so every row starts from what the query returns before
  // the new value is set.
  Q_MDFe->Close();
  Q_MDFe->Open();
  TColumn *numero = cxGridDBTVMDFe->ColumnByFieldName("NUMERO_MDFE");
  // The loop follows the rows of the grid and finds each one in the dataset by its number, since a
  // row position in the grid need not be the same record position in the query. A number that is
  // not found is skipped.
  for (int row = 0; row < cxGridDBTVMDFe->RowCount(); ++row)
    if (Q_MDFe->Locate("NUMERO_MDFE", cxGridDBTVMDFe->RowValue(row, numero))) {
      Q_MDFe->Edit();
      Q_MDFe->FieldByName("SEL")->SetAsInteger(valor);
      Q_MDFe->Post();
    }
}

void TF_eDoc::inverterSelecaoMDFe() {
  TColumn *numero = cxGridDBTVMDFe->ColumnByFieldName("NUMERO_MDFE");
  for (int row = 0; row < cxGridDBTVMDFe->RowCount(); ++row)
    if (Q_MDFe->Locate("NUMERO_MDFE", cxGridDBTVMDFe->RowValue(row, numero))) {
      // The old value is read before Edit. Only 1 counts as ticked: 1 becomes 0, and anything else
      // becomes 1.
      const int atual = Q_MDFe->FieldByName("SEL")->AsInteger();
      Q_MDFe->Edit();
      Q_MDFe->FieldByName("SEL")->SetAsInteger(atual == 1 ? 0 : 1);
      Q_MDFe->Post();
    }
}

// ---- Service status and mode --------------------------------------------------------------

void TF_eDoc::consultarStatusMDFe() {
  // The refresh button doubles as a guard: while it is disabled, a call returns without asking the
  // server. This method disables it and does not enable it again, so a caller that needs a fresh
  // answer must enable it first, as alterarModoMDFe does.
  if (!btnAtualiza->Enabled()) return;
  try {
    btnAtualiza->SetEnabled(false);
    exibirLog("Consultando Status do Serviço...", clBlack);
    const QString retorno = Manager.Get("/ManagerAPIWeb/mdfe/status");
    // This test comes before the general one. When it answers true, the method leaves the captions
    // and the mode as they were and does not start the timer.
    if (verificarCertificadoVencido(retorno)) return;
    validaException(retorno);
    const auto limpa = [](QString v) { return v.replace('|', ' ').replace(';', ' ').trimmed(); };
    // The environment is the text between its 9-character marker and MODOATUAL. In
    // "AMBIENTE=Homologação|MODOATUAL=Normal" the positions are 0 and 21, so 21 - 0 - 9 = 12
    // characters are cut, and limpa removes the trailing bar. If MODOATUAL does not follow, the
    // length -1 takes the rest of the reply.
    const qsizetype amb = retorno.indexOf("AMBIENTE=");
    const qsizetype modoAtual = retorno.indexOf("MODOATUAL");
    if (amb >= 0) lblAmbiente->SetCaption(limpa(retorno.mid(amb + 9, modoAtual > amb ? modoAtual - amb - 9 : -1)));
    const qsizetype pm = retorno.indexOf("MODOATUAL=");
    if (pm >= 0) {
      const QString depois = retorno.mid(pm + 10);
      // The mode is cut by the length of its word: 6 letters for "Normal", 12 for "Contingência".
      // Any result other than "Normal" selects the contingency entry and shows its group box.
      const QString modo = (depois.left(10).toUpper().contains("NORMAL") ? depois.left(6) : depois.left(12)).trimmed();
      const bool normal = modo.compare("Normal", Qt::CaseInsensitive) == 0;
      comboModo->SetItemIndex(normal ? 0 : 1);
      GroupBoxContingencia->SetVisible(!normal);
    }
    // The search is case-sensitive and includes the equals sign, so "MODOATUAL=NORMAL" followed by
    // a separator does not match. The situation starts three characters after the 7-character
    // marker and runs to "[Estatística]", or to the end of the reply if that heading is not found
    // after it.
    const qsizetype pn = retorno.indexOf("NORMAL=");
    if (pn >= 0) {
      const qsizetype fim = retorno.indexOf("[Estatística]", pn);
      const qsizetype ini = pn + 7 + 3;
      lblSituacaoSefaz->SetCaption(limpa(retorno.mid(ini, fim > ini ? fim - ini : -1)));
    }
    RichProgresso->Clear();
    TimerAtualizaStatus->SetEnabled(true);
  } catch (const EAbort &) {
    // EAbort is the silent exception, so it has to be caught first and passed on unchanged; the
    // general handler would turn it into an ordinary error.
    throw;
  } catch (const std::exception &e) {
    throw Exception(Mensagem(e));
  }
}

void TF_eDoc::atualizarStatusMDFe() { consultarStatusMDFe(); }

void TF_eDoc::alterarModoMDFe(const QString &modo) {
  try {
    RichProgresso->Clear();
    exibirLog("Solicitando alteração de modo ...", clBlack);
    const QString retorno = Manager.Get("/ManagerAPIWeb/mdfe/modo?Modo=" + URLEncode(modo));
    exibirLog("recuperando retorno ...", clBlack);
    validaException(retorno);
    validarModo(retorno);
    // The comparison is exact: only "NORMAL" in capitals takes the normal branch, and any other
    // text is reported as contingency.
    if (modo != "NORMAL") {
      GroupBoxContingencia->SetVisible(true);
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK}, 0);
    } else {
      GroupBoxContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para Normal", mtInformation, {mbOK}, 0);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    MessageDlg("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" + Mensagem(e), mtError,
               {mbOK}, 0);
    // Without enabling the button first, the guard in consultarStatusMDFe could skip the query.
    // The query sets the mode shown on the form back to the one the server reports.
    btnAtualiza->SetEnabled(true);
    consultarStatusMDFe();
  }
}

// ---- XML export ---------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoExportaXMLMDFe(TQuery *query) {
  const QString numeros = ForaDe(query, "AC");
  if (!numeros.isEmpty())
    RecusaEdoc("O(s) MDFe(s) " + numeros +
               " selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou "
               "Cancelados! ");
  if (query->IsEmpty()) RecusaEdoc("Atenção! Selecione uma MDFe para prosseguir! ");
}

void TF_eDoc::exportarXMLMDFe(const QString &chave, const QString &pasta) {
  try {
    // The key names the file: nothing else from outside reaches the path.
    static const QRegularExpression digitos44("^[0-9]{44}$");
    if (!digitos44.match(chave).hasMatch()) throw Exception("Chave de acesso inválida: \"" + chave.left(60) + "\"");
    exibirLog("Recuperando XML", clBlack);
    const QString xml = Manager.Get("/ManagerAPIWeb/mdfe/xml?ChaveNota=" + chave);
    // The reply is checked before the file is opened, so one that validaException rejects neither
    // creates a file nor overwrites an earlier export.
    validaException(xml);
    QFile f(FileInFolder(pasta, chave + ".xml"));
    if (!f.open(QIODevice::WriteOnly)) throw Exception("Não foi possível gravar " + f.fileName());
    f.write(xml.toUtf8());
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    MessageDlg("Problemas ao exportar XML!\r" + Mensagem(e), mtError, {mbOK}, 0);
    habilitarBotoes(true);
    // The error is thrown again after the dialog, so the caller also learns that this key was not
    // exported.
    throw Exception(Mensagem(e));
  }
}

// ---- Observations -------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoObservacoesMDFe(TQuery *query) {
  if (query->IsEmpty()) RecusaEdoc("Selecione um mdfe para prosseguir!");
  // One manifest outside "D" is enough to refuse the whole selection.
  if (!ForaDe(query, "D").isEmpty()) RecusaEdoc("Somente é permitido alterar observações de MDFe em digitaçao!");
}

void TF_eDoc::btnObservacaoMDFeClick(TComponent *) {
  TQuery *selecao = selecionarMDFe();
  verificaSelecaoObservacoesMDFe(selecao);
  // The check left the cursor on the first row, so the observations opened are those of the first
  // selected manifest.
  observacoesDocumento(0, 0, selecao->FieldByName("id_mdfe")->AsFloat(), "D");
}

// ---- Load list and trip -------------------------------------------------------------------

void TF_eDoc::verificaMDFeViagem(int sequencial_romaneio, int id_cte_viagem) {
  Q_VerificaFatVia_MDFe->Close();
  Q_VerificaFatVia_MDFe->ParamByName("sequencial_romaneio")->SetAsFloat(sequencial_romaneio);
  Q_VerificaFatVia_MDFe->ParamByName("id_cte_viagem")->SetAsFloat(id_cte_viagem);
  Q_VerificaFatVia_MDFe->Open();
  // When nothing is found, the tab and its query stay as they were.
  if (!Q_VerificaFatVia_MDFe->IsEmpty()) habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

void TF_eDoc::habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem) {
  Q_MDFe->Close();
  // The statement is replaced before the parameters are set, because a new SQL text rebuilds the
  // parameter list. The new statement stays in Q_MDFe until gerenciarMDFe puts the other one back.
  Q_MDFe->SQL()->SetText(MDFeSQL::RomaneioViagem());
  Q_MDFe->ParamByName("sequencial_romaneio")->SetAsFloat(sequencial_romaneio);
  Q_MDFe->ParamByName("id_cte_viagem")->SetAsFloat(id_cte_viagem);
  Q_MDFe->Open();
  TabSheetMDFe->SetTabVisible(!Q_MDFe->IsEmpty());
}

void TF_eDoc::Q_ViagemAfterScrollMDFe(int id_cte_viagem) {
  // Remembering the last trip avoids running the queries again when the scroll event fires for the
  // same one. While the load list tab is visible, trips are ignored here.
  if (TabSheetRomaneio->TabVisible() || id_cte_viagem == v_sequencial_viagem_selecionada) return;
  v_sequencial_viagem_selecionada = id_cte_viagem;
  verificaMDFeViagem(0, id_cte_viagem);
}

// True when the first row found is in any situation other than "D" or "C": "A" and "E" both count
// as active. No row means false. Here the whole text is compared, not just its first letter as in
// ForaDe.
bool TF_eDoc::existeMDFeAtivoDocumento(double id_cte, double id_nota_fiscal) {
  if (!Q_MDFeDocumentos) cancelamentoPreparaMDFeDocumentos();
  Q_MDFeDocumentos->Close();
  Q_MDFeDocumentos->ParamByName("ID_CTE")->SetAsFloat(id_cte);
  Q_MDFeDocumentos->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(id_nota_fiscal);
  Q_MDFeDocumentos->Open();
  if (Q_MDFeDocumentos->IsEmpty()) return false;
  const QString s = Q_MDFeDocumentos->FieldByName("situacao_mdfe")->AsString();
  return s != "D" && s != "C";
}
