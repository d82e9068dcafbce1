// The bills the import creates or settles: the grid's rules (advance rows kept as they came,
// a CT-e's bills added and removed by the clerk) and the advance rows the supplier's titles give.
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <cxEdit.h>
#include <cxEdits.h>

// Wires the bills grid and keeps its rows consistent while the clerk or the import fills it. Rows
// marked Adiantamento 1 come from supplier advances and are refused any edit, while the other rows
// stay editable and have their supplier checked against the register, which also fills the name.
// The click handlers add or drop rows only for a CT-e. These handlers and the advance code share
// RxMTitulos, whose fields must exist before the wiring runs.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaEventosTitulos() {
  sbInserirTitulo->OnClick = [this](TComponent *s) { sbInserirTituloClick(s); };
  sbExcluirTitulo->OnClick = [this](TComponent *s) { sbExcluirTituloClick(s); };
  gridTitulos->SetReadOnly(false);
  for (const char *c : {"RazaoSocial", "AdiantamentoDescricao"}) gridTitulos->ColumnByFieldName(c)->SetReadOnly(true);
  RxMTitulos->OnNewRecord = [](TDataSet *t) {
    for (const char *c : {"Adiantamento", "Sequencial"}) t->FieldByName(c)->SetAsInteger(0);
  };
  // a supplier's advance taken over as a bill is told apart in blue
  gridTitulos->OnDrawColumnCell = [this](TComponent *, const TRect &r, int col, TColumn *c, TGridDrawState s) {
    if (RxMTitulos->FieldByName("Adiantamento")->AsInteger() == 1) gridTitulos->Canvas()->Font()->SetColor(clBlue);
    gridTitulos->DefaultDrawColumnCell(r, col, c, s);
  };
  gridTitulos->ColumnByFieldName("Fornecedor")->SetPropertiesClass<TcxButtonEditProperties>()->OnButtonClick =
      [this](TComponent *, int) {
        if (RxMTitulos->IsEmpty()) return;
        const QString r = AbrePesquisa(6);
        if (r.isEmpty()) return;
        if (RxMTitulos->State() == dsBrowse) RxMTitulos->Edit();
        RxMTitulos->FieldByName("Fornecedor")->SetAsString(r);
      };
  // an advance row stays as the advance gave it
  RxMTitulos->BeforeEdit = [this](TDataSet *t) {
    if (t->FieldByName("Adiantamento")->AsInteger() == 1) Abort();
  };
  RxMTitulos->FieldByName("Fornecedor")->OnValidate = [this](TField *f) {
    // An empty or zero supplier passes without a lookup, so a new row can exist before its
    // supplier is chosen.
    if (f->IsNull() || f->AsFloat() == 0) return;
    const QVariant razao = RetornaCampo("KOVRA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "", f->AsFloat());
    if (razao.isNull()) {
      // the older screens say it in a box of the titles, the second with the note's number
      if (Geracao == gmV3 || vImportacaoAutomatica) throw Exception("Fornecedor não existe!");
      // Only gmV2 puts the note number in front, so note 123 reads "123 - Fornecedor não existe!".
      // The Abort that follows rejects the value without a second message.
      Application->MessageBox((Geracao == gmV2 ? NumeroNota + " - " : QString()) + "Fornecedor não existe!", "Títulos",
                              MB_ICONINFORMATION);
      Abort();
    }
    RxMTitulos->FieldByName("RazaoSocial")->SetAsString(razao.toString());
  };
}

// Looks for an advance row that carries this title. The cursor has to walk the table, so the row
// the user was on is bookmarked first and restored after; ordinary bills are skipped even with the
// same number.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TituloNaGrade(double SequencialTitulo) {
  TBookmark marca = RxMTitulos->GetBookmark();
  bool achou = false;
  for (RxMTitulos->First(); !RxMTitulos->Eof() && !achou; RxMTitulos->Next())
    achou = RxMTitulos->FieldByName("Adiantamento")->AsInteger() == 1 &&
            RxMTitulos->FieldByName("SequencialTitulo")->AsFloat() == SequencialTitulo;
  if (RxMTitulos->BookmarkValid(marca)) RxMTitulos->GotoBookmark(marca);
  return achou;
}

// Turns one open payable title into an advance row. Its value is capped by Limite: with 500 open
// and a limit of 300 the row gets 300, with 200 open it gets 200. The approval flag is read from
// the title itself, 1 for situation "A" and 0 for anything else, null included.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaAdiantamento(TDataSet *Titulo, const TDecimal &Limite,
                                                                    double Fornecedor, const QString &RazaoSocial) {
  TDecimal valor = TDecimal::FromVariant(Titulo->FieldByName("VALOR_ABERTO")->Value());
  if (valor > Limite) valor = Limite;
  AdicionaTitulo(valor, Titulo->FieldByName("NUMERO_TITULO")->AsString(),
                 Titulo->FieldByName("DATA_VENCIMENTO")->AsDateTime().date(),
                 RetornaCampo("KOVRA_FIN.TITULO_PAGAR", "SITUACAO_APROVACAO", "SEQUENCIAL_TITULO_PAGAR", "",
                              Titulo->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat())
                             .toString() == "A"
                     ? 1
                     : 0,
                 1,
                 Titulo->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat(), Fornecedor, RazaoSocial);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(TComponent *) {
  if (vTipoDocumento != "CTe" || !sbInserirTitulo->Enabled()) return;
  // The new bill starts at value zero, number "0" and the issue date as due date, for the clerk to
  // overwrite.
  AdicionaTitulo(TDecimal(), "0", QDate::fromString(DataEmissao, "dd/MM/yyyy"), 0);
  gridTitulos->SetSelectedIndex(0);
  if (gridTitulos->CanFocus()) gridTitulos->SetFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick(TComponent *) {
  // The empty check comes before Delete, which has no row to remove on an empty table.
  if (vTipoDocumento != "CTe" || !sbExcluirTitulo->Enabled() || RxMTitulos->IsEmpty()) return;
  RxMTitulos->Delete();
}
