/*
 * Edits one row of the header's freight table: a supplier and the number of one of its notes. The
 * supplier comes first, because its code fills in the name, opens the note search and narrows it.
 * What the clerk types or picks is only a note number; ObtemSequencialNota turns it into
 * SEQUENCIAL_NOTA_ENTRADA, and both B_GravaClick and B_NovoClick call it before the base class
 * acts. The company is taken from the header's own record.
 */
#include "U_Nota_Entrada_Frete_Novo.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <Dialogs.h>
#include <SysUtils.h>
#include <Variants.h>

using namespace nota_entrada;

TF_Nota_Entrada_Frete_Novo *F_Nota_Entrada_Frete_Novo = nullptr;

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(TF_Nota_Entrada_Detalhe_Novo *Header)
    : TF_DetailGrid2(Header), Cabecalho(Header) {
  SetName("F_Nota_Entrada_Frete_Novo");
  SetCaption("Rateio de Frete");
  SetBounds(0, 0, 520, 190);
  // Puts a label at y and its edit 16 below: the supplier at y 44 has its edit at 60, the line on
  // which b_fornecedor is placed by hand. Moving one means moving the other.
  auto edit = [this](const QString &nome, const QString &titulo, const QString &campo, int y, int w) {
    CriaRotulo(this, this, "lbl" + nome, titulo, 8, y, w);
    auto *e = CreateControl<TDBEdit>(this, this, nome);
    e->SetDataSource(Cabecalho->DS_Frete_Nota);
    e->SetDataField(campo);
    e->SetBounds(8, y + 16, w, 23);
    return e;
  };
  edtFornecedor = edit("edtFornecedor", "Fornecedor", "CODIGO_FORNECEDOR", 44, 80);
  b_fornecedor = CriaBotaoPesquisa(this, this, "b_fornecedor", 90, 60);
  dbRazaoSocial = CreateControl<TDBText>(this, this, "dbRazaoSocial");
  dbRazaoSocial->SetDataSource(Cabecalho->DS_Frete_Nota);
  dbRazaoSocial->SetDataField("RAZAO_SOCIAL");
  dbRazaoSocial->SetBounds(118, 64, 380, 18);
  edtNotaEntrada = edit("edtNotaEntrada", "Nota Entrada", "NOTA_ENTRADA", 96, 100);
  b_nota = CriaBotaoPesquisa(this, this, "b_nota", 110, 112);
  b_fornecedor->OnClick = [this](TComponent *s) { b_fornecedorClick(s); };
  b_nota->OnClick = [this](TComponent *s) { b_notaClick(s); };
  edtFornecedor->OnExit = [this](TComponent *s) { edtFornecedorExit(s); };
  edtFornecedor->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_fornecedorClick(b_fornecedor);
  };
  // The key reaches the edit even while the button is disabled, so F3 has to test Enabled itself;
  // otherwise it would search with no supplier given.
  edtNotaEntrada->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && b_nota->Enabled()) b_notaClick(b_nota);
  };
  FirstTabField = edtFornecedor;
}

// The note button starts disabled and focus starts on the supplier, so leaving that edit runs
// edtFornecedorExit, which decides whether the button opens.
void TF_Nota_Entrada_Frete_Novo::FormShow(TComponent *Sender) {
  if (edtFornecedor->CanFocus()) edtFornecedor->SetFocus();
  b_nota->SetEnabled(false);
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick(TComponent *) {
  const QVariant codigo = Pesquisa2("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\", CGC \"CGC\",\n"
                                    "  FANTASIA \"Fantasia\" FROM KOVRA_MAT.FORNECEDOR",
                                    {}, 2);
  if (codigo.isNull()) return;
  MainTable->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(codigo.toDouble());
  // Setting the field from code does not fire the edit's OnExit, so the handler is called by hand
  // to refresh the name and the note button.
  edtFornecedorExit(edtFornecedor);
}

void TF_Nota_Entrada_Frete_Novo::edtFornecedorExit(TComponent *) {
  // A field can be assigned only while the record is being inserted or edited; merely passing
  // through the edit in browse state must not write the name.
  if (MainTable->State() == dsInsert || MainTable->State() == dsEdit)
    MainTable->FieldByName("RAZAO_SOCIAL")
        ->SetAsString(VarToStr(RetornaCampo("KOVRA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "",
                                            MainTable->FieldByName("CODIGO_FORNECEDOR")->AsFloat())));
  // Outside the state test, so the button also follows the supplier when the record is only being
  // viewed.
  b_nota->SetEnabled(!edtFornecedor->Text().trimmed().isEmpty());
}

// Stores just the number. If the supplier has several notes with it, in different series for
// example, ObtemSequencialNota asks again when the row is saved.
void TF_Nota_Entrada_Frete_Novo::b_notaClick(TComponent *) {
  const QVariant numero = Pesquisa2(
      "SELECT NOTA_ENTRADA \"Nota Entrada\", SERIE \"Série\", ESPECIE \"Espécie\", DATA_ENTRADA \"Data Entrada\"\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA WHERE CODIGO_FORNECEDOR = :FORNECEDOR AND CODIGO_EMPRESA = :EMPRESA\n"
      "ORDER BY DATA_EMISSAO DESC",
      {{"FORNECEDOR", MainTable->FieldByName("CODIGO_FORNECEDOR")->AsFloat()},
       {"EMPRESA", Cabecalho->MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat()}},
      1, 1, 2);
  if (!numero.isNull()) MainTable->FieldByName("NOTA_ENTRADA")->SetAsFloat(numero.toDouble());
}

void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota() {
  ExecutaOnExit();
  const QString texto = MainTable->FieldByName("NOTA_ENTRADA")->AsString().trimmed();
  bool inteiro = false;
  // "123" converts, while "12a" and "12.5" leave inteiro false. So does an empty text, which is
  // why the error test below also asks for a text.
  const qlonglong numero = texto.toLongLong(&inteiro);
  if (!texto.isEmpty() && !inteiro) {
    MessageDlg("O número da Nota Entrada deve ser um número inteiro: " + texto, mtError, {mbOK});
    if (edtNotaEntrada->CanFocus()) edtNotaEntrada->SetFocus();  // back to the number to mend
    // Abort raises a silent exception, so the base class's save or new that follows in the caller
    // is not reached.
    Abort();
  }
  // no number, no goods note to look up
  if (texto.isEmpty()) return;
  const Parametros chave{{"NUMERO", double(numero)},
                         {"FORNECEDOR", MainTable->FieldByName("CODIGO_FORNECEDOR")->AsFloat()},
                         {"EMPRESA", Cabecalho->MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat()}};
  // Shared by the count and by the pick list, so the clerk chooses among exactly the notes that
  // were counted.
  const QString filtro = " FROM KOVRA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :NUMERO AND CODIGO_FORNECEDOR = :FORNECEDOR\n"
                         "  AND CODIGO_EMPRESA = :EMPRESA";
  auto notas = Consulta("SELECT SEQUENCIAL_NOTA_ENTRADA" + filtro, chave);
  if (notas->RecordCount() > 1) {
    Application->MessageBox("Existe  mais de uma Nota de Entrada com o Número " + texto +
                                " cadastrada para este Fornecedor\nPor favor clique em OK e selecione a Nota desejada",
                            "Atenção", MB_ICONEXCLAMATION);
    const QVariant escolha =
        Pesquisa2("SELECT NOTA_ENTRADA \"Nota Entrada\", SERIE \"Série\", ESPECIE \"Espécie\", DATA_ENTRADA \"Data Entrada\",\n"
                  "  DATA_EMISSAO \"Data Emissão\", SEQUENCIAL_NOTA_ENTRADA \"Sequencial\"" +
                      filtro + "\nORDER BY DATA_EMISSAO DESC",
                  chave, 6);
    // A null answer writes nothing to the key field.
    if (!escolha.isNull()) MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(escolha.toDouble());
  } else if (notas->RecordCount() == 1) {
    MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(notas->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  }
}

// The key must be in the record before the base class handles the save.
void TF_Nota_Entrada_Frete_Novo::B_GravaClick(TComponent *Sender) {
  ObtemSequencialNota();
  TF_DetailGrid2::B_GravaClick(Sender);
}

// The new button takes the same path: the row on screen gets its key, or the click stops at Abort,
// before the base class goes on.
void TF_Nota_Entrada_Frete_Novo::B_NovoClick(TComponent *Sender) {
  ObtemSequencialNota();
  TF_DetailGrid2::B_NovoClick(Sender);
}
