// The returns screen lives with its caller, the host; Faturix's layouts only read it.
#include "U_Devolucao_Nota_Saida.h"

#include "C_FormKit.h"
#include "FiltroTela.h"
#include "U_ContextoImpressao.h"
#include "U_KOVRA.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <SysUtils.h>

namespace {

const char *const SqlDevolucao =
    "SELECT DC.ID_DEVOLUCAO_CLIENTE, DC.SITUACAO,\n"
    "  DECODE(DC.SITUACAO, 'I', 'Impressa', 'C', 'Cancelada', 'Aberta') DESC_SITUACAO,\n"
    "  NE.NOTA_ENTRADA, NE.SERIE, NE.DATA_EMISSAO, NE.DATA_ENTRADA, DC.CODIGO_CLIENTE, C.RAZAO_SOCIAL,\n"
    "  NE.VALOR_TOTAL, NE.CODIGO_EMPRESA\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC, KOVRA_MAT.NOTA_ENTRADA NE, KOVRA_FIN.CLIENTE C\n"
    "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA\n"
    "  AND C.CODIGO_CLIENTE(+) = DC.CODIGO_CLIENTE\n"
    "  AND NE.CODIGO_EMPRESA = :EMPRESA\n"
    "  AND TRUNC(NE.DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    "ORDER BY NE.NOTA_ENTRADA, DC.ID_DEVOLUCAO_CLIENTE";

}  // namespace

// Only builds and wires the components. Q_Empresa is opened by FormShow or MostraDevolucao,
// Q_Devolucao by Localiza and Q_Propriedade by the AfterScroll handler set below.
TF_Devolucao_Nota_Saida::TF_Devolucao_Nota_Saida(TComponent *AOwner) : TF_Print_Form(AOwner) {
  SetName("F_Devolucao_Nota_Saida");
  SetCaption("Devoluções Notas Saída");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMaximize);
  SetBounds(0, 0, 900, 480);

  Q_Empresa = ConsultaNomeada(this, "Q_Empresa", SqlEmpresasPermitidas);
  DS_Empresa = new TDataSource(this);
  DS_Empresa->SetName("DS_Empresa");
  DS_Empresa->SetDataSet(Q_Empresa);
  Q_Devolucao = ConsultaNomeada(this, "Q_Devolucao", SqlDevolucao);
  Q_Devolucao->ParamByName("EMPRESA")->SetDataType(ftFloat);
  Q_Devolucao->ParamByName("DATA_INICIAL")->SetDataType(ftDate);
  Q_Devolucao->ParamByName("DATA_FINAL")->SetDataType(ftDate);
  DS_Devolucao = new TDataSource(this);
  DS_Devolucao->SetName("DS_Devolucao");
  DS_Devolucao->SetDataSet(Q_Devolucao);
  DS_Devolucao->SetAutoEdit(false);
  // "none" first: the customer's own address
  Q_Propriedade = ConsultaNomeada(this, "Q_Propriedade",
                                  "SELECT 0 ID_PROPRIEDADE_RURAL, 'Nenhuma (endereço do cliente)' DESCRICAO FROM DUAL\n"
                                  "UNION ALL\n"
                                  "SELECT P.ID_PROPRIEDADE_RURAL, P.ID_PROPRIEDADE_RURAL || ' - ' || P.ENDERECO || ' - ' ||\n"
                                  "  P.CIDADE || '/' || P.UF\n"
                                  "FROM KOVRA_COOP.PROPRIEDADE_RURAL P WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                  "ORDER BY 1");
  // The AfterScroll handler binds an empty QVariant when the list has no rows, and such a value
  // carries no type of its own; the declared one stands in for it.
  Q_Propriedade->ParamByName("CODIGO_CLIENTE")->SetDataType(ftFloat);
  DS_Propriedade = new TDataSource(this);
  DS_Propriedade->SetName("DS_Propriedade");
  DS_Propriedade->SetDataSet(Q_Propriedade);

  RDprint1 = new TRDprint(this);
  RDprint1->SetName("RDprint1");
  // Gives the printer its base settings from the start; Imprime applies them again before each
  // layout, with the preview flag of that print.
  DeclaraImpressora(false);
  // Abort raises EAbort, which unwinds the layout from wherever it is. Imprime catches it apart
  // from real failures, so a cancelled print shows no error.
  RDprint1->OnCancel = [](TComponent *) { Abort(); };

  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localiza", "Lista as devoluções da empresa no período",
                         FamiliaAntiga);
  Panel_Filtro = CriaPainelFiltro(this);
  combo_empresas = CriaListaFiltro(this, Panel_Filtro, "combo_empresas", "lblEmpresa", "Empresa", 8, 300, DS_Empresa,
                                   "CODIGO_EMPRESA", "RAZAO_SOCIAL");
  CriaPeriodoFiltro(this, Panel_Filtro, 318, ADTDataInicial, ADTDataFinal);
  combo_propriedade = CriaListaFiltro(this, Panel_Filtro, "combo_propriedade", "lblPropriedade", "Propriedade rural", 534,
                                      350, DS_Propriedade, "ID_PROPRIEDADE_RURAL", "DESCRICAO");

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Devolucao);
  DBGrid1->SetReadOnly(true);
  // Adds to the grid's existing options instead of replacing them. dgMultiSelect is what fills
  // SelectedRows, from which Selecionadas reads the marks.
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgMultiSelect);
  const struct {
    const char *campo, *titulo;
    int largura;
  } colunas[] = {{"ID_DEVOLUCAO_CLIENTE", "Devolução", 75}, {"NOTA_ENTRADA", "Nota", 70},
                 {"SERIE", "Série", 40},                    {"DESC_SITUACAO", "Situação", 80},
                 {"DATA_EMISSAO", "Emissão", 80},           {"CODIGO_CLIENTE", "Cliente", 60},
                 {"RAZAO_SOCIAL", "Razão Social", 260},     {"VALOR_TOTAL", "Valor Total", 100}};
  DBGrid1->BeginUpdate();
  for (const auto &c : colunas) DBGrid1->AddColumn(c.campo, c.titulo, c.largura);
  DBGrid1->EndUpdate();

  // The format sits on the field object, so it is applied after every open, since Localiza closes
  // and reopens the query. A value of 1234.5 shows with a thousands separator and two decimals.
  Q_Devolucao->AfterOpen = [this](TDataSet *) { Q_Devolucao->FieldByName("VALOR_TOTAL")->SetDisplayFormat("##,###,##0.00"); };
  // the properties offered are those of the current return's customer
  Q_Devolucao->AfterScroll = [this](TDataSet *) {
    // An empty list gives an empty customer. In SQL a comparison with null matches nothing, so the
    // property list then holds just its "Nenhuma" row.
    const QVariant cliente = Q_Devolucao->IsEmpty() ? QVariant() : Q_Devolucao->FieldByName("CODIGO_CLIENTE")->Value();
    // Moving between two returns of the same customer keeps the open list and the property already
    // chosen: from customer 120 to 120 nothing changes, from 120 to 345 the list is read again and
    // the choice goes back to 0. The Active test lets the first open through even when the
    // parameter already equals the customer.
    if (Q_Propriedade->Active() && Q_Propriedade->ParamByName("CODIGO_CLIENTE")->Value() == cliente) return;
    Q_Propriedade->Close();
    Q_Propriedade->ParamByName("CODIGO_CLIENTE")->SetValue(cliente);
    Q_Propriedade->Open();
    // Key 0 is the constant first row of the UNION, so it exists for every customer, also for one
    // without properties.
    combo_propriedade->SetKeyValue(0);
  };
  B_Localiza->OnClick = [this](TComponent *s) { B_LocalizaClick(s); };
}

void TF_Devolucao_Nota_Saida::FormShow(TComponent *Sender) {
  TF_Print_Form::FormShow(Sender);
  // MostraDevolucao may have filled the company, the dates and the list before the form is shown;
  // going on would replace them with the default period.
  if (Q_Devolucao->Active()) return;  // opened on one return already
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(RetornaEmpresa());
  // The period is counted from the server's date, not the workstation's. Both ends are included:
  // on 31/03 it runs from 01/03 to 31/03.
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  ADTDataInicial->SetDate(hoje.addDays(-30));
  ADTDataFinal->SetDate(hoje);
  Localiza();
}

void TF_Devolucao_Nota_Saida::B_LocalizaClick(TComponent *) { Localiza(); }

// Reads the filter controls and runs the list again, so they must hold their values before the
// call. Both FormShow and MostraDevolucao set them first.
void TF_Devolucao_Nota_Saida::Localiza() {
  Q_Devolucao->Close();
  Q_Devolucao->ParamByName("EMPRESA")->SetValue(combo_empresas->KeyValue());
  Q_Devolucao->ParamByName("DATA_INICIAL")->SetValue(ADTDataInicial->Date());
  Q_Devolucao->ParamByName("DATA_FINAL")->SetValue(ADTDataFinal->Date());
  Q_Devolucao->Open();
}

// Narrows the filter to the company and the single issue day of the return, then lists that day
// and moves to the return. An unknown key gives false before any control is touched. The list may
// hold other returns of the same day, which is why the Locate at the end is needed.
bool TF_Devolucao_Nota_Saida::MostraDevolucao(double Devolucao) {
  TQuery q(this);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT NE.CODIGO_EMPRESA, TRUNC(NE.DATA_EMISSAO) DATA_EMISSAO\n"
                   "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC, KOVRA_MAT.NOTA_ENTRADA NE\n"
                   "WHERE DC.ID_DEVOLUCAO_CLIENTE = :DEVOLUCAO AND NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA");
  q.ParamByName("DEVOLUCAO")->SetValue(Devolucao);
  q.Open();
  if (q.IsEmpty()) return false;
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(q.FieldByName("CODIGO_EMPRESA")->Value());
  ADTDataInicial->SetDate(q.FieldByName("DATA_EMISSAO")->AsDateTime().date());
  ADTDataFinal->SetDate(q.FieldByName("DATA_EMISSAO")->AsDateTime().date());
  Localiza();
  return Q_Devolucao->Locate("ID_DEVOLUCAO_CLIENTE", Devolucao);
}

// Puts the current return first if it is marked, then the other marks. With 11, 12 and 15 marked
// and the cursor on 12 the result is 12, 11, 15 and the cursor returns to 12; with the cursor on
// an unmarked 20 it is 11, 12, 15 and the cursor ends on 11.
QList<double> TF_Devolucao_Nota_Saida::Selecionadas() {
  QList<double> devolucoes;
  if (!Q_Devolucao->Active() || Q_Devolucao->IsEmpty()) return devolucoes;
  TBookmarkList *marcadas = DBGrid1->SelectedRows();
  if (marcadas->Count() == 0 || marcadas->CurrentRowSelected()) {
    devolucoes << Q_Devolucao->FieldByName("ID_DEVOLUCAO_CLIENTE")->AsFloat();
    if (marcadas->Count() == 0) return devolucoes;
  }
  // the current row stays on a marked return: the first one when it is on none
  const TBookmark atual = Q_Devolucao->GetBookmark();
  // Must be taken before the loop: up to here the list holds something only if the current row is
  // marked, afterwards it would be filled in either case.
  const bool atualMarcada = !devolucoes.isEmpty();
  for (int i = 0; i < marcadas->Count(); ++i) {
    Q_Devolucao->GotoBookmark(marcadas->Items(i));
    const double id = Q_Devolucao->FieldByName("ID_DEVOLUCAO_CLIENTE")->AsFloat();
    // The current return was added above and comes up again among the marks, so it is skipped
    // here.
    if (!devolucoes.contains(id)) devolucoes << id;
  }
  Q_Devolucao->GotoBookmark(atualMarcada ? atual : marcadas->Items(0));
  return devolucoes;
}

TF_Devolucao_Nota_Saida::TResultado TF_Devolucao_Nota_Saida::Imprime(const QString &Layout, const QList<double> &Devolucoes,
                                                                   bool Visualiza, QString &Erro) {
  const QString falha = "Não foi possível executar a impressão da(s) nota(s) de devolução!";
  if (Layout.isEmpty()) {
    Erro = falha + "\nNenhum layout de nota de devolução está configurado (imprime_nota_devolucao).";
    return TResultado::Falhou;
  }
  // Calling an empty std::function throws, so a screen whose ProcuraLayout was not set is treated
  // like an unknown layout name.
  const TLayoutNotaDevolucao layout = ProcuraLayout ? ProcuraLayout(Layout) : nullptr;
  if (!layout) {
    Erro = falha + QString("\nO layout %1 não foi encontrado.").arg(Layout);
    return TResultado::Falhou;
  }
  // Key 0 is reused by each print, so it is cleared first; otherwise returns of an earlier print
  // would go along with these.
  LimpaClausulaIn(0);
  InsereClausulaInNumeros(0, Devolucoes);
  // A combo without a value converts to 0, the same key as "Nenhuma", so the layout sees no
  // property in both cases.
  TContextoImpressao::Da<TContextoDevolucao>(*this).id_propriedade = combo_propriedade->KeyValue().toDouble();
  DeclaraImpressora(Visualiza);
  // Starts as Falhou because the handlers for real exceptions set only Erro and rely on this value
  // staying.
  TResultado resultado = TResultado::Falhou;
  // EAbort is itself an Exception, so its handler has to stand before the general one; in the
  // other order a cancelled print would be reported as a failure.
  try {
    layout(this, RDprint1);
    resultado = RDprint1->Impresso() ? TResultado::Impresso : TResultado::NadaImpresso;
  } catch (const EAbort &) {
    // a layout that handed the print to another one ends so too, after that one printed
    resultado = RDprint1->Impresso() ? TResultado::Impresso : TResultado::NadaImpresso;
  } catch (const Exception &e) {
    Erro = "A impressão da(s) nota(s) de devolução falhou: " + e.Message();
  } catch (const std::exception &e) {
    Erro = "A impressão da(s) nota(s) de devolução falhou: " + QString::fromUtf8(e.what());
  }
  // a layout that stopped halfway leaves its job open: its half sheet never prints
  RDprint1->Descartar();
  return resultado;
}

// Every print starts from the printer as designed: what a layout set on it stays with its run.
void TF_Devolucao_Nota_Saida::DeclaraImpressora(bool Visualiza) {
  RDprint1->SetTitulo("NotaDevolucao");
  RDprint1->SetPortaComunicacao("LPT1");
  RDprint1->SetUsaGerenciadorImpr(true);
  RDprint1->SetAcentuacao(SemAcento);
  // The one setting that varies between calls; the rest are fixed values that undo whatever the
  // previous layout changed.
  RDprint1->OpcoesPreview()->SetPreview(Visualiza);
  RDprint1->OpcoesPreview()->SetBotaoImprimir(Ativo);
}

void TF_Devolucao_Nota_Saida::ImprimeSelecionadas(bool Visualiza) {
  const QList<double> devolucoes = Selecionadas();
  if (devolucoes.isEmpty()) {
    MessageDlg("Nenhuma devolução selecionada para a impressão!", mtWarning, {mbOK});
    return;
  }
  QString erro;
  // Trimming makes a setting of blanks count as empty, so the clerk is told that no layout is
  // configured, not that one with a blank name was not found.
  const TResultado resultado =
      Imprime(RetornaConfiguracao("imprime_nota_devolucao").toString().trimmed(), devolucoes, Visualiza, erro);
  // NadaImpresso passes without a message, since a preview or a cancelled print is no error.
  if (resultado == TResultado::Falhou) MessageDlg(erro, mtError, {mbOK});
  // the layouts number and mark what they printed
  const double atual = Q_Devolucao->FieldByName("ID_DEVOLUCAO_CLIENTE")->AsFloat();
  // Reading the list again shows the new numbers and status but loses the position, so the key
  // taken before it is used to find the row again.
  Localiza();
  Q_Devolucao->Locate("ID_DEVOLUCAO_CLIENTE", atual);
}

void TF_Devolucao_Nota_Saida::B_VisualizaClick(TComponent *) { ImprimeSelecionadas(true); }

void TF_Devolucao_Nota_Saida::B_ImprimeClick(TComponent *) { ImprimeSelecionadas(false); }
