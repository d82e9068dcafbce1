/*
 * Prints the papers that belong to the selected documents and undoes the invoicing of ticked
 * notes. Both button handlers start from the dataset given by selecionarNFe. Printing talks to the
 * database through numbered lists in kovra.clausula_in: list 7 carries the selected notes in, and
 * the rows read back are split into list 8 for trade bills and list 9 for the others, so the lists
 * have to be cleared and filled before the step that reads them. Undoing walks the active dataset
 * instead, ticked rows and unticked ones, and commits after each note, so notes finished before a
 * failure stay undone.
 */
#include "Dialogs.h"
#include "ProcedimentoExportado.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"
#include "U_eDoc_RemessaBoletos.h"
#include "U_eDocImpressaoDocumentos.h"

#include <functional>
#include <memory>

// Reads its notes from list 7, which must be filled before the query is opened. The outer joins
// keep notes that have no order or no charge kind. The order's charge kind wins over the note's
// own, and decode turns type 'CA' into 'S' and everything else, a missing kind included, into 'N'.
// An order of type 'CA' on a note of another type therefore counts as a trade bill.
const char *const TF_eDoc_Nativo::SQLDocumentosFinanceiros =
    "select ns.codigo_empresa, ns.sequencial_romaneio, ns.sequencial_nota_saida,"
    " decode(ec.tipo, 'CA', 'S', 'N') duplicata"
    " from kovra_mat.nota_saida ns, kovra_ven.pedido p, kovra_fin.especie_cobranca ec"
    " where p.sequencial_pedido(+) = ns.sequencial_pedido"
    " and ec.id_especie_cobranca(+) = nvl(p.id_especie_cobranca, ns.id_especie_cobranca)"
    " and ns.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 7)"
    " order by ns.sequencial_nota_saida desc";

namespace {

// The outbound note of an NF-e with its load list, its order and whether that order is a redelivery.
const char *const SQLNotaDesfazer =
    "select ns.sequencial_romaneio, ns.sequencial_pedido, ns.sequencial_nota_saida, ns.nota_saida,"
    " decode(nvl(p.reentrega, 0), 1, 'Sim', 'Não') reentrega"
    " from kovra_mat.nota_saida ns, kovra_ven.pedido p"
    " where p.sequencial_pedido(+) = ns.sequencial_pedido and ns.id_nota_fiscal = :id_nota_fiscal";

// The trade-bill procedures the manager accepts, by the configured layout name.
QString ProcedimentoDuplicata(const QString &layout) {
  // Looked up as they stand: the trade-bill layouts export lower-case names and take the
  // invoiced-notes form, never this manager's, so none of these resolves to one of them.
  if (layout == "EX_EDOC_IMPRESSAO_DUPLICATA_CALVISA" || layout == "EX_IMPRESSAO_DUPLICATA_CALVISA" ||
      layout == "EX_EDOC_IMPRESSAO_DUPLICATA_ROSCALIA")
    return layout;
  // An empty name tells the caller that the configured layout has no accepted procedure.
  return {};
}

}  // namespace

// Needs Panel1, btnEncerra and the two document buttons to exist already, because it reads or
// wires them directly.
void TF_eDoc_Nativo::ligarDocumentos() {
  btnDesfazer = CreateControl<TButton>(this, Panel1, "btnDesfazer");
  btnDesfazer->SetCaption("Desfazer Faturamento");
  // The position is copied from btnEncerra once, here; moving that button later does not move this
  // one.
  btnDesfazer->SetBounds(btnEncerra->Left(), btnEncerra->Top(), 130, btnEncerra->Height());
  btnDesfazer->OnClick = [this](TComponent *s) { btnDesfazerClick(s); };
  btnDocumentos->OnClick = [this](TComponent *s) { btnDocumentosClick(s); };
  btnDocumentosPy->OnClick = [this](TComponent *s) { btnDocumentosClick(s); };
}

// The remittance type picks the route: ServicoBoletos goes to integrarBoletosPlugBoleto, Proprios
// continues below, and any other value ends the click without a message.
void TF_eDoc_Nativo::btnDocumentosClick(TComponent *) {
  TQuery *selecao = selecionarNFe();
  QString tipo;
  retornaTipoRemessa(tipo);
  const TRemessaBoletos remessa = RemessaBoletos(tipo);
  if (remessa == TRemessaBoletos::ServicoBoletos) return integrarBoletosPlugBoleto();
  if (remessa != TRemessaBoletos::Proprios) return;
  // Created after the early returns, so those routes leave the buttons alone. With false as the
  // second argument, the document and receipt buttons simply follow the value of ligar.
  const TAcoesDesligadas acoes([this](bool ligar) { habilitaControlesImpressao(ligar, false); },
                               [this](bool ligar) { habilitarBotoes(ligar); });
  if (abaCTeAtiva()) {
    QList<double> ids;
    try {
      TQuery *ctes = selecionarCTe();
      for (ctes->First(); !ctes->Eof(); ctes->Next()) ids << ctes->FieldByName("id_cte")->AsFloat();
    } catch (const EAbort &) {
      // Caught ahead of the general handler so that an abort ends the whole click instead of going
      // on to print.
      throw;
    } catch (const std::exception &) {
      // A CT-e that cannot be collected is left out of the set.
    }
    // The callbacks let the printing step decide when this form prints the freight letter and the
    // fuelling preview, and with which flag.
    ExibeImpressaoDocumentosCTe(ids, {[this](bool imprimir) { imprimeCartaFrete(imprimir); },
                                      [this](bool imprimir) { previewAbastecimentoViagem(imprimir); }});
    geraNotaEntradaCartaFrete();
    return;
  }

  // Without this, notes left in the list by an earlier run would be printed along with the current
  // ones.
  LimpaClausulaIn(7);
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    InsereClausulaIn(7, selecao->FieldByName("id_nota_fiscal")->AsFloat());
  auto documentos = NovaConsulta(SQLDocumentosFinanceiros);
  documentos->Open();
  LimpaClausulaIn(8);
  LimpaClausulaIn(9);
  // Each flag records that its list received at least one row, so an empty list starts no
  // printing.
  bool duplicatas = false, boletos = false;
  for (; !documentos->Eof(); documentos->Next()) {
    const bool duplicata = documentos->FieldByName("duplicata")->AsString() == "S";
    // Lists 8 and 9 hold sequencial_nota_saida, while list 7 holds id_nota_fiscal; the two keys
    // must not be mixed. A row with duplicata 'S' goes to 8, one with 'N' goes to 9.
    InsereClausulaIn(duplicata ? 8 : 9, documentos->FieldByName("sequencial_nota_saida")->AsFloat());
    (duplicata ? duplicatas : boletos) = true;
  }

  if (duplicatas) {
    // Upper case makes the comparisons independent of how the setting was typed. PADRAO uses the
    // built-in print, an empty setting prints no trade bills, and any other name has to pass
    // ProcedimentoDuplicata.
    const QString layout = RetornaConfiguracao("imprime_duplicata").toString().toUpper();
    if (layout == "PADRAO") {
      ImprimeDuplicatasPadrao();
    } else if (!layout.isEmpty()) {
      const QString procedimento = ProcedimentoDuplicata(layout);
      if (procedimento.isEmpty())
        RecusaEdoc("Layout de Duplicata (" + layout +
                   ") não homologado para o eDoc! Verifique os parametros de configuração do sistema.");
      try {
        // Receives the address of the global form pointer, not the pointer itself.
        ChamaProcedimentoExportado(procedimento, &F_eDoc_Nativo);
      } catch (const ErroCarregandoDll &) {
        // A library that cannot be loaded costs just the trade bills: the run goes on to the
        // boletos and reports. Other exceptions leave the handler.
        MessageDlg("Não foi possível executar a impressão da(s) duplicata(s)!", mtError, {mbOK}, 0);
      }
    }
  }

  // Comes after the trade bills, so an exception from this check holds back the boletos and the
  // reports but not bills already printed.
  verificaSelecaoAutorizada(selecao);
  if (boletos) {
    // None of these branches returns, so the reports at the end are still reached when there is no
    // boleto to print.
    if (semTitulosReceber())
      MessageDlg("A nota não possui Títulos a Receber: não há boletos a imprimir.", mtInformation, {mbOK}, 0);
    else if (semTitulosEmAberto())
      MessageDlg("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa"
                 " de Títulos a Receber.",
                 mtWarning, {mbOK}, 0);
    else if (verificaHomologacaoBoletosNotas()) {
      // The unique_ptr owns the form for this branch; the global pointer merely borrows it and
      // must not be relied on afterwards.
      std::unique_ptr<TF_eDocImpressaoBoleto> form(new TF_eDocImpressaoBoleto(Application));
      F_eDocImpressaoBoleto = form.get();
      selecao->First();
      // The company of the first selected note serves for the whole boleto run.
      form->Empresa = selecao->FieldByName("codigo_empresa")->AsFloat();
      form->SetEnviaBoletoApenasSeNaoExistir(0);
      TField *origem = selecao->FindField("origem");
      // Becomes 1 when origem is 'DE' and the company's parameter is 1. A query without the origem
      // field gives 0, and the parameter is looked up for 'DE' notes alone.
      form->NotaDevolucao = origem && origem->AsString() == "DE" &&
                                    RetornaCampo("KOVRA_MAT.PARAMETRO_MATERIAIS", "DEVOLUCAO_ENTRADA_BOLETO",
                                                 "CODIGO_EMPRESA", "", form->Empresa)
                                            .toInt() == 1
                                ? 1
                                : 0;
      form->GerenciarGeracaoBoleto(opVisualizar, true, false);
    }
  }
  // The reports are given a single note id, that of the last selected row.
  selecao->Last();
  imprimeRelatoriosDocumentos(selecao->FieldByName("id_nota_fiscal")->AsFloat());
}

void TF_eDoc_Nativo::verificaSelecaoAutorizada(TQuery *query) { VerificaSelecaoAutorizadaNFe(query); }

void TF_eDoc_Nativo::verificaSelecaoFaturamento(TQuery *query) {
  // The MDF-e tab is tested first and must be both visible and active; an empty kind stands for
  // neither MDF-e nor CT-e.
  VerificaSelecaoFaturamentoEdoc(
      query, TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe ? "MDFe"
             : abaCTeAtiva()                                                          ? "CTe"
                                                                                      : QString());
}

void TF_eDoc_Nativo::btnDesfazerClick(TComponent *) {
  TQuery *selecao = selecionarNFe();
  verificaSelecaoFaturamento(selecao);
  if (MessageDlg("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", mtConfirmation, {mbYes, mbNo}, 0) !=
      mrYes)
    return;
  // This dataset also holds the unticked rows, which the redelivery count needs; SEL = 1 marks the
  // ticked ones.
  TDataSet *dados = retornaDatasetAtivo();
  if (!dados) return;
  auto nota = NovaConsulta(SQLNotaDesfazer);
  // The load list's redelivery orders against the ticked ones: leaving some out is asked.
  int reentregas = 0, reentregasMarcadas = 0;
  // Counts redeliveries over all rows and over the ticked ones. With three redelivery notes of
  // which two are ticked, the counts are 3 and 2 and the question below is asked; with 3 and 3, or
  // with none at all, it is not.
  for (dados->First(); !dados->Eof(); dados->Next()) {
    nota->Close();
    nota->ParamByName("id_nota_fiscal")->SetAsFloat(dados->FieldByName("ID_NOTA_FISCAL")->AsFloat());
    nota->Open();
    if (nota->IsEmpty()) continue;
    // A note without an order reads as 'Não' here, since nvl turns its missing flag into 0.
    if (nota->FieldByName("reentrega")->AsString() != "Sim") continue;
    ++reentregas;
    if (dados->FieldByName("SEL")->AsInteger() == 1) ++reentregasMarcadas;
  }
  V_QtdeReentradaSelecionado = reentregasMarcadas;
  if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado &&
      MessageDlg("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
    return;

  habilitarBotoes(false);
  TDatabase *db = DataModule_Library->Database1;
  try {
    for (dados->First(); !dados->Eof(); dados->Next()) {
      if (dados->FieldByName("SEL")->AsInteger() != 1) continue;
      // The same query object serves every row, so it is closed before its parameter changes and
      // opened again to fetch the new note.
      nota->Close();
      nota->ParamByName("id_nota_fiscal")->SetAsFloat(dados->FieldByName("ID_NOTA_FISCAL")->AsFloat());
      nota->Open();
      if (nota->IsEmpty()) continue;
      // Opens a transaction when none is running; the commit below closes it, so the next note
      // begins with a new one.
      if (!db->InTransaction()) db->StartTransaction();
      try {
        VerificaRemessaContaOrdemFechada(nota->FieldByName("sequencial_romaneio")->AsFloat());
        enviaReclassificacaoWebhook(nota->FieldByName("sequencial_romaneio")->AsString(), "D");
        auto desfaz = NovaConsulta(
            "BEGIN KOVRA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); END;");
        desfaz->ParamByName("seq_romaneio")->SetAsFloat(nota->FieldByName("sequencial_romaneio")->AsFloat());
        // a note without an order is undone as such, alone, not as the notes of an order 0
        TParam *pedido = desfaz->ParamByName("sequencial_pedido");
        // A null carries no value to take a type from, so the type is set before the parameter may
        // be cleared.
        pedido->SetDataType(ftFloat);
        if (nota->FieldByName("sequencial_pedido")->IsNull()) pedido->Clear();
        else pedido->SetAsFloat(nota->FieldByName("sequencial_pedido")->AsFloat());
        desfaz->ExecSQL();
        // The text must match what decode yields in SQLNotaDesfazer, accent included. Redelivery
        // notes skip the ICMS-ST control altogether.
        if (nota->FieldByName("reentrega")->AsString() == "Não") {
          auto controle = NovaConsulta("SELECT ID_CONTROLE_ICMSST_RETIDO FROM KOVRA_VEN.CONTROLE_ICMSST_RETIDO"
                                       " WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA");
          controle->ParamByName("P_NOTA_SAIDA")->SetAsFloat(nota->FieldByName("sequencial_nota_saida")->AsFloat());
          controle->Open();
          // The restore walks every control row of the note itself, so it runs once.
          if (!controle->IsEmpty()) {
            // The restore reads the control rows that the next call removes, so this order must be
            // kept.
            restauraControleICMSSTRetido(nota->FieldByName("sequencial_nota_saida")->AsString());
            excluiControleICMSSTRetido(nota->FieldByName("sequencial_nota_saida")->AsFloat());
          }
        }
        db->Commit();
      } catch (...) {
        // Takes back the current note alone, then rethrows so that the outer handler restores the
        // buttons and the selection and no further note is tried.
        if (db->InTransaction()) db->Rollback();
        throw;
      }
    }
  } catch (...) {
    habilitarBotoes(true, true);
    remarcarSelecaoNFe(selecao);
    throw;
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK}, 0);
  remarcarSelecaoNFe(selecao);
  habilitarBotoes(true);
}
