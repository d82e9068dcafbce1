/*
 * Builds the edit form for one addition row, with its fields bound to the source passed in. A
 * manufacturer code can be typed or picked from the supplier lookup, and both ways end in
 * edtCodigoFabricanteExit, which reads the active supplier and writes its name and entity into the
 * row. That routine and the pick write only while MainTable is in edit or insert state, so without
 * a MainTable neither changes a field.
 */
#include "U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(TComponent *AOwner, TDataSource *Adicoes)
    : TF_DetailGrid5(AOwner) {
  SetName("F_NotaEntradaDetalheItemAdicao_Novo");
  SetCaption("Adição");
  SetBounds(0, 0, 520, 240);
  SetPosition(poScreenCenter);
  // The edit sits 16 below its caption, and the caption is at least 120 wide so a narrow edit does
  // not cut it: "Número Adição" gets 120 over an edit of 60.
  auto edit = [&](const QString &nome, const QString &titulo, const char *campo, int x, int y, int w) {
    CriaRotulo(this, this, "lbl" + nome, titulo, x, y, std::max(w, 120));
    return CriaEditDados(this, this, nome, Adicoes, campo, x, y + 16, w);
  };
  edtNumeroAdicao = edit("edtNumeroAdicao", "Número Adição", "NUMERO_ADICAO", 12, 80, 60);
  edtNumeroAdicao->SetMaxLength(3);
  edtCodigoFabricante = edit("edtCodigoFabricante", "Código Fabricante", "CODIGO_FORNECEDOR", 12, 124, 80);
  btnFabricante = CriaBotaoPesquisa(this, this, "btnFabricante", 94, 140);
  btnFabricante->SetWidth(28);
  dbNomeFabricante = CriaTextoDados(this, this, "dbNomeFabricante", Adicoes, "RAZAO_SOCIAL_FABRICANTE", 126, 144, 380);
  edtDesconto = edit("edtDesconto", "Desconto", "DESCONTO", 12, 168, 120);
  FirstTabField = edtNumeroAdicao;
  btnFabricante->OnClick = [this](TComponent *) {
    if (!btnFabricante->Enabled()) return;
    FocaControle(edtCodigoFabricante);
    const QVariant codigo = PesquisaFornecedor();
    TDataSet *d = MainTable;
    // Null means the lookup was left without a choice. The state is tested after the lookup, just
    // before the write that depends on it.
    if (codigo.isNull() || !d || (d->State() != dsEdit && d->State() != dsInsert)) return;
    d->FieldByName("CODIGO_FORNECEDOR")->SetValue(codigo);
    // Writing the field from code is not leaving the edit, so the exit routine is called by hand
    // to bring the name and entity.
    edtCodigoFabricanteExit();
  };
  edtCodigoFabricante->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == 114 && btnFabricante->Enabled()) btnFabricante->Click();
  };
  edtCodigoFabricante->OnExit = [this](TComponent *) { edtCodigoFabricanteExit(); };
}

QVariant TF_NotaEntradaDetalheItemAdicao_Novo::PesquisaFornecedor() {
  return nota_entrada::Pesquisa2(
      "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CGC\", NOME_FANTASIA \"Fantasia\"\n"
      "FROM KOVRA_MAT.FORNECEDOR WHERE SITUACAO = 'A' ORDER BY RAZAO_SOCIAL",
      {}, 1);
}

std::pair<QVariant, QVariant> TF_NotaEntradaDetalheItemAdicao_Novo::FornecedorAtivo(TField *Codigo) {
  if (Codigo->IsNull()) return {};
  auto f = nota_entrada::Consulta(
      "SELECT ID_ENTIDADE, RAZAO_SOCIAL FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO AND SITUACAO = 'A'",
      {{"CODIGO", Codigo->AsFloat()}});
  if (f->IsEmpty()) return {};
  return {f->FieldByName("ID_ENTIDADE")->Value(), f->FieldByName("RAZAO_SOCIAL")->Value()};
}

void TF_NotaEntradaDetalheItemAdicao_Novo::edtCodigoFabricanteExit() {
  TDataSet *d = MainTable;
  if (!d || (d->State() != dsEdit && d->State() != dsInsert)) return;
  const auto [entidade, razao] = FornecedorAtivo(d->FieldByName("CODIGO_FORNECEDOR"));
  // With no supplier found both values are null, so name and entity are cleared together and
  // cannot stay from an earlier code. CODIGO_FABRICANTE takes the entity's key, not the code
  // typed.
  d->FieldByName("RAZAO_SOCIAL_FABRICANTE")->SetValue(razao);
  d->FieldByName("CODIGO_FABRICANTE")->SetValue(entidade);
}
