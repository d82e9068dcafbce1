/*
 * Shows the open differences of one incoming invoice in a read-only grid. The constructor wires
 * the query, data source, grid and a hidden memo without opening anything. AbreDaNota then binds
 * the invoice and opens the query, and its result tells the caller whether there is a list to
 * show. The button and drawing handlers read the query's fields directly, so they depend on it
 * being open.
 */
#include "U_Consulta_Divergencia_Detalhe_Novo.h"

#include "C_FormKit.h"

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Consulta_Divergencia_Detalhe_Novo");
  SetCaption("Detalhes Divergências");
  SetBounds(0, 0, 780, 320);
  Q_Compra = new TQuery(this);
  Q_Compra->SetName("Q_Compra");
  Q_Compra->SetDatabaseName("Data_Base");
  // NVL makes a difference with no SITUACAO count as 'P' and stay listed; a bare comparison of
  // NULL with 'R' would drop it.
  Q_Compra->SQL()->SetText(
      "SELECT D.TIPO, D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(D.SITUACAO, 'P') <> 'R'\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM O\n"
      "                    WHERE O.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA)\n"
      " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA");
  DS_Compra = new TDataSource(this);
  DS_Compra->SetName("DS_Compra");
  DS_Compra->SetDataSet(Q_Compra);
  view_Compra = CriaGradeLeitura(this, this, "view_Compra", DS_Compra,
                                 {{"TIPO", "Tipo", 40}, {"OCORRENCIA", "Ocorrência", 460},
                                  {"VALOR_A", "Valor A", 110}, {"VALOR_B", "Valor B", 110}});
  view_Compra->SetAlign(alClient);
  // A difference's text is longer than its cell: the cell's button shows it whole, read-only.
  mOcorrencia = CreateControl<TMemo>(this, this, "mOcorrencia");
  mOcorrencia->SetBounds(40, 24, 643, 150);
  mOcorrencia->SetReadOnly(true);
  mOcorrencia->SetScrollBars(ssVertical);
  mOcorrencia->SetVisible(false);
  // it closes as the focus leaves it, as a drop-down does
  mOcorrencia->OnExit = [this](TComponent *) { mOcorrencia->SetVisible(false); };
  auto *texto = view_Compra->ColumnByFieldName("OCORRENCIA")->SetPropertiesClass<TcxButtonEditProperties>();
  texto->SetButtonHint("Ocorrência");
  // The text is copied from the current row at the click, so the memo doesn't follow later moves
  // in the grid.
  texto->OnButtonClick = [this](TComponent *, int) {
    mOcorrencia->SetText(Q_Compra->FieldByName("OCORRENCIA")->AsString());
    mOcorrencia->SetVisible(true);
    mOcorrencia->BringToFront();
    mOcorrencia->SetFocus();
  };
  // Selection wins over type: a selected "O" row is white on dark blue, and turns red only when
  // unselected.
  view_Compra->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                         TGridDrawState State) {
    TCanvas *canvas = view_Compra->Canvas();
    if (State & gdSelected) {
      canvas->Font()->SetColor(clWhite);
      canvas->Brush()->SetColor(RGB(10, 36, 106));
    } else {
      canvas->Font()->SetColor(Q_Compra->FieldByName("TIPO")->AsString() == "O" ? clRed : clBlack);
    }
    view_Compra->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  OnShow = [this](TComponent *s) { FormShow(s); };
}

// Closing first lets the same form be pointed at another invoice, since the new parameter takes
// effect at the next Open.
bool TF_Consulta_Divergencia_Detalhe_Novo::AbreDaNota(double SequencialNotaEntrada) {
  Q_Compra->Close();
  Q_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNotaEntrada);
  Q_Compra->Open();
  return !Q_Compra->IsEmpty();
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  // SetFocus raises on a control that can't take the focus, hence the test.
  if (view_Compra->CanFocus()) view_Compra->SetFocus();
}
