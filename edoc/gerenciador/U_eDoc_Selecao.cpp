// The manager's NF-e selection: the ticks of the lists, the checks each action makes on the
// ticked notes, the XML export of the selection and the undo of the invoicing.
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "Webhooks.API.Reclassificacao.h"
#include "Workstation.h"

#include <QRegularExpression>
#include <pugixml.hpp>

namespace {

// The outbound note of an NF-e with its load list, its order and whether that order is a redelivery.
const char *const SQLNotaDesfazer =
    "select ns.sequencial_romaneio, ns.sequencial_pedido, ns.sequencial_nota_saida,"
    " decode(nvl(p.reentrega, 0), 1, 'Sim', 'Não') reentrega"
    " from kovra_mat.nota_saida ns, kovra_ven.pedido p"
    " where p.sequencial_pedido(+) = ns.sequencial_pedido and ns.id_nota_fiscal = :id_nota_fiscal";

// btnDesfazerClick uses just whether a row exists, not the id that is selected.
const char *const SQLVerificaControle =
    "SELECT ID_CONTROLE_ICMSST_RETIDO FROM KOVRA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA";

// Buttons off for the length of an action, back on however it ends.
struct TBotoesDesligados {
  TPanel *painel;
  // The destructor also runs while an exception unwinds. It switches the panel on whatever its
  // state was before, so with two of these nested the inner one would already free the buttons.
  explicit TBotoesDesligados(TPanel *p) : painel(p) { painel->SetEnabled(false); }
  ~TBotoesDesligados() { painel->SetEnabled(true); }
};

bool Marcada(TDataSet *q) {
  // The value is compared as text, so a null SEL counts as not ticked.
  TField *sel = q->FindField("SEL");
  return !sel || sel->AsString() == "1";  // the one note of the NF-e tab is always ticked
}

}  // namespace

void TF_eDoc::ligarSelecao() {
  btnSelecionaTodos->OnClick = [this](TComponent *s) { b_SelecionarTodosClick(s); };
  btnDesmarcaTodos->OnClick = [this](TComponent *s) { b_DesmarcarTodosClick(s); };
  btnInverteSelecao->OnClick = [this](TComponent *s) { b_InverterSelecaoClick(s); };
  BtnCertificados->OnClick = [this](TComponent *s) { BtnCertificadosClick(s); };
  // The ticks are clicked in the grids; each row is found again by its note id.
  for (TDBGrid *grade : {GridRomaneio, GridOrdemCompra}) {
    // The same 1 and 0 that MarcaLinhas writes and Marcada compares.
    if (TColumn *sel = grade->ColumnByFieldName("SEL")) sel->SetCheckBox("1", "0");
    // Hidden from the clerk but needed: MarcaLinhas takes each row's id from this column of the
    // grid.
    grade->AddColumn("ID_NOTA_FISCAL", "ID", 60)->SetVisible(false);
  }
  btnDesfazer = CreateControl<TButton>(this, Panel1, "btnDesfazer");
  btnDesfazer->SetCaption("Desfazer Faturamento");
  // Sits to the right of btnTermoCompromisso with its size and a gap of 4: with that button at
  // left 100 and 80 wide, this one starts at 184.
  btnDesfazer->SetBounds(btnTermoCompromisso->Left() + btnTermoCompromisso->Width() + 4, btnTermoCompromisso->Top(),
                         btnTermoCompromisso->Width(), btnTermoCompromisso->Height());
  btnDesfazer->OnClick = [this](TComponent *s) { btnDesfazerClick(s); };
}

// ---- Ticks ------------------------------------------------------------------------------

namespace {

// SEL := valor (-1: inverted) on every row of the grid as shown, found in the query by its id.
void MarcaLinhas(TDBGrid *grade, TQuery *q, int valor, int limite = -1) {
  TColumn *id = grade->ColumnByFieldName("ID_NOTA_FISCAL");
  // The ids are gathered before any row is edited, so the posts below cannot disturb the walk over
  // the grid. The limit counts ids and not grid rows: with a limit of 50 and three rows that yield
  // no id, the walk goes through 53 rows. A negative limit takes them all.
  QVariantList chaves;
  for (int row = 0; row < grade->RowCount() && (limite < 0 || chaves.size() < limite); ++row) {
    const QVariant chave = grade->RowValue(row, id);
    if (chave.isValid() && !chave.isNull()) chaves << chave;
  }
  for (const QVariant &chave : chaves)
    if (q->Locate("ID_NOTA_FISCAL", chave)) {
      q->Edit();
      // When inverting, a 1 becomes 0 and anything else, null included, becomes 1.
      q->FieldByName("SEL")->SetAsInteger(valor < 0 ? (q->FieldByName("SEL")->AsString() == "1" ? 0 : 1) : valor);
      q->Post();
    }
  q->First();  // the clerk sees the list from its top again
}

// The grid is expanded after reopening because MarcaLinhas walks the rows as shown and would miss
// those under a collapsed group.
void Reabre(TDBGrid *grade, TQuery *q) {
  q->Close();
  q->Open();
  q->First();
  grade->FullExpand();
}

}  // namespace

// The first visible tab in this order decides; with none of the four visible the click does
// nothing. The unticking and inverting handlers repeat the same order, so a new list has to be
// added to all three.
void TF_eDoc::b_SelecionarTodosClick(TComponent *) {
  if (TabSheetOrdemCompra->TabVisible()) return marcarSelecaoOrdemCompra(1);
  if (TabSheetRomaneio->TabVisible()) return marcarSelecaoRomaneio(1);
  if (TabSheetViagem->TabVisible()) return marcarSelecaoViagem(1);
  if (TabSheetCTe->TabVisible()) return marcarSelecaoCTe(1);
}

void TF_eDoc::b_DesmarcarTodosClick(TComponent *) {
  if (TabSheetOrdemCompra->TabVisible()) return marcarSelecaoOrdemCompra(0);
  if (TabSheetRomaneio->TabVisible()) return marcarSelecaoRomaneio(0);
  if (TabSheetViagem->TabVisible()) return marcarSelecaoViagem(0);
  if (TabSheetCTe->TabVisible()) return marcarSelecaoCTe(0);
}

void TF_eDoc::b_InverterSelecaoClick(TComponent *) {
  if (TabSheetOrdemCompra->TabVisible()) return inverterSelecaoOrdemCompra();
  if (TabSheetRomaneio->TabVisible()) return inverterSelecaoRomaneio();
  if (TabSheetViagem->TabVisible()) return inverterSelecaoViagem();
  if (TabSheetCTe->TabVisible()) return inverterSelecaoCTe();
}

void TF_eDoc::marcarSelecaoOrdemCompra(int valor) {
  Reabre(GridOrdemCompra, Q_OrdemCompra);
  MarcaLinhas(GridOrdemCompra, Q_OrdemCompra, valor);
}

void TF_eDoc::marcarSelecaoRomaneio(int valor) {
  Reabre(GridRomaneio, Q_Romaneio);
  {
    Q_Romaneio->DisableControls();
    // Switches the controls back on at the end of the block, also when an edit or a post throws.
    struct Religa {
      TQuery *q;
      ~Religa() { q->EnableControls(); }
    } religa{Q_Romaneio};
    // Asked just when ticking, and from 51 rows on; at 50 the whole list is ticked without a
    // question. The number matches the limit that verificaSelecaoEnvio sets for sending.
    if (valor == 1 && GridRomaneio->RowCount() > 50 &&
        MessageDlg("Deseja selecionar apenas as 50 primeiras NFe´s ?", mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
      // Clears the ticks through the query and not the grid, so a row that the grid does not show
      // cannot add to the 50 ticked next.
      for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
        Q_Romaneio->Edit();
        Q_Romaneio->FieldByName("SEL")->SetAsInteger(0);
        Q_Romaneio->Post();
      }
      MarcaLinhas(GridRomaneio, Q_Romaneio, 1, 50);
    } else {
      MarcaLinhas(GridRomaneio, Q_Romaneio, valor);
    }
  }
  // Placed after the block on purpose: the controls are on again, so the grid follows this move to
  // the top.
  Q_Romaneio->First();
}

// The list is not reopened here, since inverting needs the ticks as they stand.
void TF_eDoc::inverterSelecaoOrdemCompra() { MarcaLinhas(GridOrdemCompra, Q_OrdemCompra, -1); }

void TF_eDoc::inverterSelecaoRomaneio() {
  Q_Romaneio->DisableControls();
  MarcaLinhas(GridRomaneio, Q_Romaneio, -1);
  Q_Romaneio->EnableControls();
  Q_Romaneio->First();
}

TQuery *TF_eDoc::queryAtiva() {
  // The order is a priority: the first open query with rows wins, and the visible tab is not
  // asked. The MDF-e query below is different, as it is returned even when empty. Callers must be
  // ready for a null result.
  for (TQuery *q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe})
    if (q && q->Active() && !q->IsEmpty()) return q;
  if (abaMDFeAtiva() && Q_MDFe && Q_MDFe->Active()) return Q_MDFe;
  if (vIdentificador == "Ex_F_Nota_Entrada_Novo" && Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty())
    return Q_NotasDestinadas;
  return nullptr;
}

TDBGrid *TF_eDoc::gridAtiva(TDBGrid *view) {
  // The NF-e tab shows a single note and has no grid to offer; tabs not named here get back the
  // view that was passed in.
  if (TabSheetNFe->TabVisible()) return nullptr;
  if (TabSheetOrdemCompra->TabVisible()) return GridOrdemCompra;
  if (TabSheetRomaneio->TabVisible()) return GridRomaneio;
  return view;
}

// ---- Checks -----------------------------------------------------------------------------

bool TF_eDoc::verificaSelecaoEnvio(const QString &operacao) {
  // Shows the warning and gives false, so each check below can refuse in one return.
  const auto recusa = [](const QString &texto) {
    MessageDlg(texto, mtWarning, {mbOK}, 0);
    return false;
  };
  if (!Q_NFeSelecionada || !Q_NFeSelecionada->Active() || Q_NFeSelecionada->IsEmpty())
    return recusa("Atenção! Selecione uma nota para prosseguir! ");
  if (operacao == "E" && Q_NFeSelecionada->RecordCount() >= 51)
    return recusa("Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
  // Counts the notes of key list 1 that are not in the state the operation needs: D for sending, P
  // for any other operation. The list must already hold the selection. NVL makes a null situacao
  // count as wrong, which a plain comparison with null would let through. Sending two notes in D
  // and one in P gives 1 and is refused.
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select count(*) qtd from kovra_nfe.nota_fiscal"
                   " where id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1)"
                   " and nvl(situacao, ' ') <> :situacao");
  q.ParamByName("situacao")->SetAsString(operacao == "E" ? "D" : "P");
  q.Open();
  if (q.FieldByName("qtd")->AsInteger() > 0)
    return recusa(operacao == "E" ? "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso "
                                    "tenha NFe em Processamento."
                                  : "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar "
                                    "caso tenha NFe em Digitação.");
  // Form 1 needs no reason. Any other form of issue does, when sending, and a text of blanks
  // counts as none.
  if (operacao == "E" && formaEmissaoAtual() != 1 && ComboBoxMotivoContingencia->Text().trimmed().isEmpty())
    return recusa("Atenção! Informe o motivo da Contingência para prosseguir! ");
  return true;
}

void TF_eDoc::verificaSelecaoExportaXml(TQuery *selecao) { VerificaSelecaoExportaXmlNFe(selecao); }

void TF_eDoc::verificaSelecaoReenviarEmail(TQuery *selecao) { VerificaSelecaoReenviarEmailNFe(selecao); }

void TF_eDoc::verificaSelecaoAutorizada(TQuery *selecao) { VerificaSelecaoAutorizadaNFe(selecao); }

// Gives no result, so btnDesfazerClick goes on after it unless an exception is thrown.
void TF_eDoc::verificaSelecaoFaturamento(TQuery *selecao) {
  // The tab picks the document type; the trip tab counts as CT-e, and the remaining tabs pass an
  // empty text.
  VerificaSelecaoFaturamentoEdoc(selecao, TabSheetMDFe->TabVisible()                                 ? "MDFe"
                                          : TabSheetCTe->TabVisible() || TabSheetViagem->TabVisible() ? "CTe"
                                                                                                      : QString());
}

// ---- XML export -------------------------------------------------------------------------

void TF_eDoc::gerenciaExportacao(TQuery *selecao, const QString &pasta) {
  // One tab decides for the whole selection, with NF-e as the last case. NFS-e is exported by note
  // id, the other kinds by access key.
  if (TabSheetMDFe->TabVisible()) {
    for (selecao->First(); !selecao->Eof(); selecao->Next())
      exportarXMLMDFe(selecao->FieldByName("chave_acesso")->AsString().trimmed(), pasta);
    return;
  }
  if (TabSheetCTe->TabVisible() || TabSheetViagem->TabVisible()) {
    for (selecao->First(); !selecao->Eof(); selecao->Next())
      exportarXMLCTe(selecao->FieldByName("chave_acesso")->AsString(), pasta);
    return;
  }
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    if (TabSheetNFSe->TabVisible())
      exportarXMLNFSe(selecao->FieldByName("id_nota_fiscal")->AsFloat(), pasta);
    else
      exportarXMLNFe(selecao->FieldByName("chave_acesso")->AsString(), pasta,
                   selecao->FieldByName("id_nota_fiscal")->AsFloat());
}

// The last parameter, the note id, is not used: key and folder are enough to fetch and name the
// file.
void TF_eDoc::exportarXMLNFe(const QString &chave, const QString &pasta, double) {
  exibirLog("Recuperando XML", clBlack);
  ExportaXmlEdoc(
      [&] {
        // The key names the file: only the 44 digits of an access key may reach the path.
        if (!QRegularExpression("^[0-9]{44}$").match(chave).hasMatch())
          throw Exception("Chave de acesso inválida: " + chave);
        const QString xml = Manager.Get("/ManagerAPIWeb/nfe/xml?ChaveNota=" + chave);
        // The reply goes through this check before it is parsed or written.
        validaException(xml);
        pugi::xml_document documento;
        const QByteArray texto = xml.toUtf8();
        // Parsing serves as a test; the parsed document is then dropped and the text as received
        // is what gets saved. An empty reply, or one with no root element, throws here and leaves
        // no file.
        if (!documento.load_buffer(texto.constData(), size_t(texto.size())) || !documento.document_element())
          throw Exception("O Manager não devolveu um XML para a chave " + chave);
        GravaArquivoEdoc(FileInFolder(pasta, chave + ".xml"), xml);
      },
      [this] { Panel1->SetEnabled(true); });
}

// ---- Undo of the invoicing --------------------------------------------------------------

void TF_eDoc::btnDesfazerClick(TComponent *) {
  TQuery *selecao = selecionarNFe();
  verificaSelecaoFaturamento(selecao);
  if (MessageDlg("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", mtConfirmation, {mbYes, mbNo}, 0) !=
      mrYes)
    return;
  TQuery nota;
  nota.SetDatabaseName("Data_Base");
  nota.SQL()->SetText(SQLNotaDesfazer);
  // Shared by the count and the undo: after a call, the fields of nota belong to the id opened
  // last. False means that the NF-e has no outbound note.
  const auto abreNota = [&nota](double id) {
    nota.Close();
    nota.ParamByName("id_nota_fiscal")->SetAsFloat(id);
    nota.Open();
    return !nota.IsEmpty();
  };
  // The load list's redelivery orders against the ticked ones: leaving some out is asked.
  int qtdeReentrega = 0;
  V_QtdeReentradaSelecionado = 0;
  if (TabSheetRomaneio->TabVisible() && Q_Romaneio->Active()) {
    // The count walks the same query the clerk sees, so the place is kept and restored afterwards.
    const TBookmark marca = Q_Romaneio->GetBookmark();
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
      if (abreNota(Q_Romaneio->FieldByName("ID_NOTA_FISCAL")->AsFloat()) &&
          nota.FieldByName("reentrega")->AsString() == "Sim") {
        ++qtdeReentrega;
        if (Marcada(Q_Romaneio)) ++V_QtdeReentradaSelecionado;
      }
    Q_Romaneio->GotoBookmark(marca);
  }
  // With three redelivery orders in the list and two ticked the counts are 3 and 2, and the clerk
  // is asked. No question comes when all of them are ticked or the list has none.
  if (qtdeReentrega > 0 && qtdeReentrega != V_QtdeReentradaSelecionado &&
      MessageDlg("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
    return;

  TQuery *ativa = queryAtiva();
  if (!ativa) return;
  TQuery controle;
  controle.SetDatabaseName("Data_Base");
  controle.SQL()->SetText(SQLVerificaControle);
  TDatabase *db = DataModule_Library->Database1;
  // Its own failures are logged or dropped and not thrown. It also runs inside the catch below,
  // where a second exception would replace the one that stopped the undo.
  const auto remarca = [this, selecao] {
    try {
      reselecionarNotas(selecao);
    } catch (const EAbort &) {
    } catch (const std::exception &e) {
      exibirLog(QString::fromUtf8(e.what()), clRed);
    }
  };
  {
    TBotoesDesligados botoes(Panel1);
    // The ids are copied before the first undo, so the work below does not depend on the cursor or
    // the ticks of the list.
    QList<double> marcadas;
    for (ativa->First(); !ativa->Eof(); ativa->Next())
      if (Marcada(ativa)) marcadas << ativa->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    try {
      // Each note commits by itself. If the third of five fails, the first two stay undone, the
      // third is rolled back and the last two are not touched.
      for (double id : marcadas) {
        if (!abreNota(id)) continue;
        const double notaSaida = nota.FieldByName("sequencial_nota_saida")->AsFloat();
        controle.Close();
        controle.ParamByName("P_NOTA_SAIDA")->SetAsFloat(notaSaida);
        // Opened before the undo, so whether the note has control rows is settled from the state
        // before the package runs.
        controle.Open();
        // One note's undo is one transaction: the webhook, the package and the ICMS-ST
        // write-backs commit together or not at all.
        if (!db->InTransaction()) db->StartTransaction();
        try {
          VerificaRemessaContaOrdemFechada(nota.FieldByName("sequencial_romaneio")->AsFloat());
          TQuery desfaz;
          desfaz.SetDatabaseName("Data_Base");
          desfaz.SQL()->SetText(
              "BEGIN KOVRA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); END;");
          // The package works by load list and order, not by NF-e id; both values come from the
          // row abreNota has just opened.
          desfaz.ParamByName("seq_romaneio")->SetAsFloat(nota.FieldByName("sequencial_romaneio")->AsFloat());
          desfaz.ParamByName("sequencial_pedido")->SetAsFloat(nota.FieldByName("sequencial_pedido")->AsFloat());
          desfaz.ExecSQL();
          // Redelivery orders skip this step; a note without an order reads as Não and takes it.
          // The id goes through qint64 because QString::number would turn the double 1234567 into
          // 1.23457e+06.
          if (nota.FieldByName("reentrega")->AsString() == "Não" && !controle.IsEmpty()) {
            // The restore walks every control row of the note itself, so it runs once.
            RestauraControleICMSSTRetido(QString::number(qint64(notaSaida)));
            // Must follow the restore, which still needs the rows deleted here.
            ExcluiControleICMSSTRetido(notaSaida);
          }
          // Told after the undo's work and before its commit: a refusal undoes nothing.
          postarReclassificacao(nota.FieldByName("sequencial_romaneio")->AsString(), "D");
          db->Commit();
        } catch (...) {
          // The test covers a failure that has already ended the transaction. The exception then
          // goes on to the outer catch, so the closing message does not appear.
          if (db->InTransaction()) db->Rollback();
          throw;
        }
      }
    } catch (...) {
      // The selection is rebuilt while the buttons are still off, and then the first error goes on
      // to the caller.
      remarca();
      throw;
    }
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK}, 0);
  remarca();
}

// ---- Sanitary certificates --------------------------------------------------------------

void TF_eDoc::BtnCertificadosClick(TComponent *) {
  TQuery *selecao = selecionarNFe();
  verificaSelecaoAutorizada(selecao);
  // The registered callable may be empty. The next line calls it in any case, so the empty case
  // has to end inside naoDisponivel.
  if (!ImpressaoCertificadosNotasAvulsas()) naoDisponivel("A impressão de certificados sanitários neste módulo");
  ImpressaoCertificadosNotasAvulsas()(selecao);
}
