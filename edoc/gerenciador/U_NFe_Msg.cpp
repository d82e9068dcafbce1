/*
 * Builds a small warning window that lists notes in a three-column grid and can unfold a read-only
 * hint under it. The caller fills the grid with preencher_grid; when the form shows, FormShow
 * hides the hint and shrinks the window, and BitBtn_DicaClick then switches between the two
 * states. The panels above the hint take 48 + 110 + 40 = 198 pixels, so a height of 233 shows just
 * them and 370 leaves room for the hint.
 */
#include "U_NFe_Msg.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QStyle>

// The constructor does not assign this pointer, so it stays null until other code sets it;
// BitBtn_DicaClick handles both cases.
TF_NFe_Msg *F_NFe_Msg = nullptr;

TF_NFe_Msg::TF_NFe_Msg(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_NFe_Msg");
  SetCaption("Atenção");
  SetBorderIcons(biSystemMenu);
  SetPosition(poDesktopCenter);
  SetBounds(0, 0, 516, 370);
  Panel_Topo = CreateControl<TPanel>(this, this, "Panel_Topo");
  Panel_Topo->SetBounds(0, 0, 516, 48);
  Panel_Topo->SetAlign(alTop);
  Image1 = CreateControl<TImage>(this, Panel_Topo, "Image1");
  Image1->SetBounds(10, 8, 32, 32);
  Image1->Picture()->SetImage(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage());
  Label1 = CreateControl<TLabel>(this, Panel_Topo, "Label1");
  Label1->SetCaption("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:");
  Label1->SetBounds(52, 16, 440, 16);
  Panel_Grid = CreateControl<TPanel>(this, this, "Panel_Grid");
  Panel_Grid->SetBounds(0, 48, 516, 110);
  Panel_Grid->SetAlign(alTop);
  StringGrid1 = CreateControl<TStringGrid>(this, Panel_Grid, "StringGrid1");
  StringGrid1->SetAlign(alClient);
  StringGrid1->SetColCount(3);
  StringGrid1->SetFixedCols(0);
  StringGrid1->SetFixedRows(0);
  StringGrid1->SetDefaultRowHeight(18);
  StringGrid1->SetGridLineWidth(0);
  StringGrid1->SetOptions(goRowSelect);
  Panel_Botoes = CreateControl<TPanel>(this, this, "Panel_Botoes");
  Panel_Botoes->SetBounds(0, 158, 516, 40);
  Panel_Botoes->SetAlign(alTop);
  BitBtn_Dica = CreateControl<TBitBtn>(this, Panel_Botoes, "BitBtn_Dica");
  BitBtn_Dica->SetCaption("Dica >>");
  BitBtn_Dica->SetBounds(8, 8, 90, 25);
  BitBtn_Dica->OnClick = [this](TComponent *s) { BitBtn_DicaClick(s); };
  BitBtn_Ok = CreateControl<TBitBtn>(this, Panel_Botoes, "BitBtn_Ok");
  BitBtn_Ok->SetCaption("OK");
  BitBtn_Ok->SetBounds(410, 8, 90, 25);
  BitBtn_Ok->OnClick = [this](TComponent *s) { BitBtn_OkClick(s); };
  Panel_Dica = CreateControl<TPanel>(this, this, "Panel_Dica");
  Panel_Dica->SetAlign(alClient);
  GroupBox_Dica = CreateControl<TGroupBox>(this, Panel_Dica, "GroupBox_Dica");
  GroupBox_Dica->SetCaption("Dica");
  GroupBox_Dica->SetAlign(alClient);
  Memo_Dica = CreateControl<TMemo>(this, GroupBox_Dica, "Memo_Dica");
  Memo_Dica->SetAlign(alClient);
  Memo_Dica->SetReadOnly(true);
  // Each entry becomes one memo line, so a sentence split over two entries breaks there, and an
  // empty entry gives a blank line.
  for (const char *linha : {"Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a Nota Fiscal ",
                            "Eletrônica, por favor, verifique as seguintes situações:", "",
                            "- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado a um CEP ",
                            "cadastrado no sistema;", "", "- No cadastro de CEP verifique se o campo Cidade está preenchido;"})
    Memo_Dica->Lines()->Add(linha);
  OnShow = [this](TComponent *s) { FormShow(s); };
}

void TF_NFe_Msg::preencher_grid(const TMnota &mtx_nota, short mtx_linha) {
  StringGrid1->SetRowCount(mtx_linha);
  for (const auto &[col, largura] : {std::pair{0, 100}, {1, 60}, {2, 326}}) StringGrid1->SetColWidths(col, largura);
  // Table rows count from 1 and grid rows from 0: mtx_nota[1][2] lands in column 0 of row 0. The
  // table must hold rows up to mtx_linha.
  for (int i = 1; i <= mtx_linha; ++i)
    for (int c = 0; c < 3; ++c) StringGrid1->SetCells(c, i - 1, mtx_nota[i][c + 2]);
}

void TF_NFe_Msg::FormShow(TComponent *) {
  BitBtn_Dica->SetFocus();
  Panel_Dica->SetVisible(false);
  SetHeight(233);
}

void TF_NFe_Msg::BitBtn_DicaClick(TComponent *) {
  // The height goes to the global window when there is one, otherwise to this form; the panel and
  // the caption changed below belong to this object.
  TF_NFe_Msg *janela = F_NFe_Msg ? F_NFe_Msg : this;
  if (!Panel_Dica->Visible()) {
    Panel_Dica->SetVisible(true);
    BitBtn_Dica->SetCaption("Dica <<");
    janela->SetHeight(370);
  } else {
    Panel_Dica->SetVisible(false);
    BitBtn_Dica->SetCaption("Dica >>");
    janela->SetHeight(233);
  }
}

void TF_NFe_Msg::BitBtn_OkClick(TComponent *) { Close(); }
