/*
 * Builds the query for issued prescriptions and a window that lists them, where the user marks
 * rows and sends them to print. Key lists carry the choice between the steps: the window's query
 * takes its notes from list 1, and b_ImprimirClick puts the ids of the marked prescriptions under
 * key 0 before it calls the browser form. List 1 must therefore be filled before the query runs,
 * and list 0 is overwritten by each print request.
 */
#include "U_Receituarios.h"

#include "U_Faturamento.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

#include <DBGrids.h>
#include <Dialogs.h>

// Filtro is placed as it stands after the last AND, so it must be a complete condition on the
// aliases used here, with parentheses around any OR. Conversion 'E' divides by the box quantity
// and the other methods multiply: 10 units with a box quantity of 4 give 2.5 or 40. A null box
// quantity counts as 1.
QString ReceituariosEmitidos(const QString &Filtro) {
  // What the buyer takes home: the quantity in the prescription's measure.
  const QString adquirir =
      "DECODE(R.METODO_CONVERSAO, 'E', I.QUANTIDADE / NVL(R.QUANTIDADE_CAIXA,1), I.QUANTIDADE * NVL(R.QUANTIDADE_CAIXA,1))";
  // The area is the acquired quantity divided by the dose, to six decimals: 40 at a dose of 3
  // gives 13.333333. The outer joins keep a prescription in the list when its ART, agronomist or
  // client row is missing; the other tables must match.
  return "SELECT E.ID_EMISSAO_RECEITUARIO, E.NUMERO_RECEITA, A.NUMERO_ART, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
         "  'Nota Fiscal Nr. ' || N.NOTA_SAIDA NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA,\n"
         "  C.RAZAO_SOCIAL || ' / ' || C.UF NOME_PROPRIEDADE, R.DESCRICAO_CULTURA, R.DIAGNOSTICO, R.NOME_COMERCIAL,\n"
         "  ROUND(" + adquirir + " / R.DOSE, 6) AREA, R.UNIDADE_MEDIDA_AREA, R.DESCRICAO_UNIDADE_AREA,\n"
         "  TO_CHAR(R.DOSE, 'FM9990.000') || R.UNIDADE_DOSE || '/' || R.UNIDADE_MEDIDA_AREA DOSAGEM_APLICACAO,\n"
         "  R.NUMERO_APLICACAO, R.FORMULACAO, R.MODALIDADE_APLICACAO, " + adquirir + " TOTAL_ADQUIRIR,\n"
         "  R.MEDIDA_ADQUIRIR, R.CONCENTRACAO, R.EPOCA_APLICACAO, R.INTERVALO_SEGURANCA, R.MANEJO, R.RECOMENDACAO,\n"
         "  AG.NOME NOME_AGRONOMO, AG.ENDERECO ENDERECO_AGRONOMO, TO_CHAR(E.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,\n"
         "  AG.CPF CPF_AGRONOMO, AG.CREA CREA_AGRONOMO, AG.VISTO VISTO_AGRONOMO,\n"
         "  LPAD(P.CODIGO_PRODUTO, 8, '0') || ' - ' || P.DESCRICAO PRODUTO\n"
         "FROM KOVRA_AGR.EMISSAO_RECEITUARIO E, KOVRA_AGR.RECEITUARIO R, KOVRA_AGR.AGRONOMO_ART A, KOVRA_AGR.AGRONOMO AG,\n"
         "  KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.CLIENTE C, KOVRA_VEN.PRODUTO P\n"
         "WHERE R.ID_RECEITUARIO = E.ID_RECEITUARIO AND A.ID_AGRONOMO_ART(+) = E.ID_AGRONOMO_ART\n"
         "  AND AG.ID_AGRONOMO(+) = A.ID_AGRONOMO AND I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO\n"
         "  AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE\n"
         "  AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND " + Filtro + "\n"
         "ORDER BY N.NOTA_SAIDA, E.NUMERO_RECEITA";
}

TF_Receituarios::TF_Receituarios(TF_Nota_Faturada *AOwner) : TForm(AOwner), browser(AOwner) {
  SetName("F_Receituarios");
  SetCaption("Receituarios");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 900, 420);
  Barra = CriaToolBarPadrao(this, this, FamiliaAntiga);
  b_Selecionar = CriaBotao(this, Barra.ToolBar1, "b_Selecionar", "&Selecionar Todos", {}, FamiliaAntiga);
  b_Selecionar->SetWidth(120);
  b_Imprimir = CriaBotao(this, Barra.ToolBar1, "b_Imprimir", "&Imprimir", {}, FamiliaAntiga);
  B_Sair = CriaBotao(this, Barra.ToolBar1, "B_Sair", "&Sair", {}, FamiliaAntiga);
  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  SelecionarTodos1 = CriaItemDoBotao(this, PopupMenu1, "SelecionarTodos1", "Selecionar Todos", {}, b_Selecionar);
  Imprimir1 = CriaItemDoBotao(this, PopupMenu1, "Imprimir1", "Imprimir", {}, b_Imprimir);
  Q_ReceituarioB = ConsultaNomeada(this, "Q_ReceituarioB",
      ReceituariosEmitidos("N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)"));
  DS_ReceituarioB = new TDataSource(this);
  DS_ReceituarioB->SetDataSet(Q_ReceituarioB);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_ReceituarioB);
  DBGrid1->SetReadOnly(true);
  // Multiple selection is added to the grid's existing options instead of replacing them. Both
  // button handlers work through SelectedRows and depend on it.
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect);
  DBGrid1->SetPopupMenu(PopupMenu1);
  DBGrid1->BeginUpdate();
  // The first entry spells out std::tuple, which fixes the element type for the bare braces that
  // follow, so it must stay first or be replaced by another explicit one.
  for (auto [campo, titulo, largura] : {std::tuple{"NUMERO_RECEITA", "Receita", 60}, {"NOTA_SAIDA", "Nota", 140},
                                        {"PRODUTO", "Produto", 220}, {"RAZAO_SOCIAL_CLIENTE", "Cliente", 180},
                                        {"NOME_PROPRIEDADE", "Propriedade", 160}, {"DESCRICAO_CULTURA", "Cultura", 90},
                                        {"DIAGNOSTICO", "Diagnóstico", 120}})
    DBGrid1->AddColumn(campo, titulo, largura);
  DBGrid1->EndUpdate();
  b_Selecionar->OnClick = [this](TComponent *s) { b_SelecionarClick(s); };
  b_Imprimir->OnClick = [this](TComponent *s) { b_ImprimirClick(s); };
  B_Sair->OnClick = [this](TComponent *) { Close(); };
}

// The grid can mark just its current record, so the query is walked from first to last and each
// row is marked on the way. The controls are detached meanwhile to spare a repaint per row. The
// cursor ends on the first row, which is marked, as b_ImprimirClick requires.
void TF_Receituarios::b_SelecionarClick(TComponent *) {
  Q_ReceituarioB->DisableControls();
  for (Q_ReceituarioB->First(); !Q_ReceituarioB->Eof(); Q_ReceituarioB->Next())
    DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
  Q_ReceituarioB->First();
  Q_ReceituarioB->EnableControls();
}

void TF_Receituarios::b_ImprimirClick(TComponent *) {
  // The list is emptied before the selection is checked, so a refused request leaves no ids from
  // an earlier print behind.
  LimpaClausulaIn(0);
  TBookmarkList *sel = DBGrid1->SelectedRows();
  // Having marked rows is not enough: the row under the cursor must be one of them. With three
  // rows marked and the cursor on a fourth, the warning appears.
  if (sel->Count() == 0 || !sel->CurrentRowSelected()) {
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) receituario(s) !", mtWarning, {mbOK});
    DBGrid1->SetFocus();
    return;
  }
  // The loop below moves the cursor to each marked row, so the user's place is kept here and
  // restored before the controls are attached again, which keeps the grid from jumping.
  const TBookmark posicao = Q_ReceituarioB->GetBookmark();
  Q_ReceituarioB->DisableControls();
  for (int i = 0; i < sel->Count(); ++i) {
    // The selection holds bookmarks and not values, so the query has to stand on each row before
    // its id can be read.
    Q_ReceituarioB->GotoBookmark(sel->Items(i));
    InsereClausulaIn(0, Q_ReceituarioB->FieldByName("ID_EMISSAO_RECEITUARIO")->AsFloat());
  }
  Q_ReceituarioB->GotoBookmark(posicao);
  Q_ReceituarioB->EnableControls();
  browser->Imprime_Receituario();
}
