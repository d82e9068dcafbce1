/*
 * Builds the form that edits the header of an incoming invoice and ties its controls to the record
 * of the browser form F_Nota_Entrada_Novo. The constructor creates the controls with their field
 * names but no data source; LigaControles supplies that source whenever a record is inserted or
 * altered, before the base class takes over. Altering a record also picks, from DEVOLUCAO, whether
 * the issuer is read from the customer or the supplier fields. Two small lookups answer questions
 * about the note's category and its electronic document.
 */
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_Novo.h"

#include <Buttons.h>

TF_Nota_Entrada_Detalhe_Novo *F_Nota_Entrada_Detalhe_Novo = nullptr;

TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Nota_Entrada_Detalhe_Novo");
  SetCaption("Nota de Entrada");
  SetBounds(0, 0, 820, 460);
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  TabSheetDados = CreateControl<TTabSheet>(this, PageControl1, "TabSheetDados");
  TabSheetDados->SetCaption("Dados");
  TabSheetDados->SetPageControl(PageControl1);
  TabSheetItens = CreateControl<TTabSheet>(this, PageControl1, "TabSheetItens");
  TabSheetItens->SetCaption("Itens");
  TabSheetItens->SetPageControl(PageControl1);
  PageControl1->SetActivePage(TabSheetDados);

  TWinControl *p = TabSheetDados;
  DBEdit5 = Campo(p, "DBEdit5", "Empresa", "CODIGO_EMPRESA", 8, 8, 60);
  b_empresa = CreateControl<TSpeedButton>(this, p, "b_empresa");
  b_empresa->SetBounds(70, 26, 23, 23);
  b_empresa->SetCaption("...");
  Campo(p, "DBEdit_RazaoEmpresa", "Razão social", "RAZAO_SOCIAL_EMPRESA", 98, 8, 300)->SetEnabled(false);
  DBEdit28 = Campo(p, "DBEdit28", "Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA", 410, 8, 60);
  b_categoria = CreateControl<TSpeedButton>(this, p, "b_categoria");
  b_categoria->SetBounds(472, 26, 23, 23);
  b_categoria->SetCaption("...");
  Campo(p, "DBEdit_NomeCategoria", "Descrição", "NOME_CATEGORIA", 500, 8, 290)->SetEnabled(false);
  DBEdit1 = Campo(p, "DBEdit1", "Fornecedor", "CODIGO_FORNECEDOR", 8, 58, 80);
  // Campo returns only the edit, so its label is fetched back by the name Campo gave it, "Label_"
  // plus the edit's name. Renaming DBEdit1 or changing that prefix would leave Label1 null, and
  // HabilitaFornecedorOuCliente dereferences it.
  Label1 = static_cast<TLabel *>(FindComponent("Label_DBEdit1"));
  DBEdit2 = Campo(p, "DBEdit2", "Razão social", "RAZAO_SOCIAL_FORNECEDOR", 98, 58, 400);
  DBEdit2->SetEnabled(false);
  DBEdtModeloDocumento = Campo(p, "DBEdtModeloDocumento", "Modelo", "CODIGO_MODELO_DOCUMENTO", 8, 108, 50);
  DBEdit4 = Campo(p, "DBEdit4", "Número", "NOTA_ENTRADA", 68, 108, 100);
  DBEdit3 = Campo(p, "DBEdit3", "Série", "SERIE", 178, 108, 50);
  DBEdit6 = Campo(p, "DBEdit6", "Espécie", "ESPECIE", 238, 108, 70);
  dbDataEmissao = CreateControl<TDBDateEdit>(this, p, "dbDataEmissao");
  DBDateEdit1 = CreateControl<TDBDateEdit>(this, p, "DBDateEdit1");
  // Campo makes only TDBEdit controls, so the two dates repeat its layout by hand: label at 108,
  // edit 18 lower at 126. Both edits must exist before the loop, which takes the label names from
  // them.
  for (auto [edit, campo, rotulo, left] : {std::tuple{dbDataEmissao, "DATA_EMISSAO", "Emissão", 318},
                                          std::tuple{DBDateEdit1, "DATA_ENTRADA", "Entrada", 428}}) {
    auto *l = CreateControl<TLabel>(this, p, QString("Label_") + edit->Name());
    l->SetCaption(rotulo);
    l->SetLeft(left);
    l->SetTop(108);
    edit->SetBounds(left, 126, 100, 23);
    edit->SetDataField(campo);
  }
  DBEdit_ChaveAcessoNFe = Campo(p, "DBEdit_ChaveAcessoNFe", "Chave de acesso", "CHAVE_ACESSO_NFE", 8, 158, 420);
  imgChaveValidaSefaz = CreateControl<TImage>(this, p, "imgChaveValidaSefaz");
  imgChaveValidaSefaz->SetBounds(432, 176, 20, 20);
  imgChaveValidaSefaz->SetHint("Nota Importada, válida no SEFAZ");
  imgChaveValidaSefaz->SetVisible(false);
  Campo(p, "DBEdit7", "Total produtos", "TOTAL_PRODUTOS", 8, 208, 110);
  DBEdit8 = Campo(p, "DBEdit8", "Descontos", "DESCONTOS", 128, 208, 110);
  DBEdit9 = Campo(p, "DBEdit9", "Despesas acessórias", "DESPESAS_ACESSORIAS", 248, 208, 130);
  DBEdit10 = Campo(p, "DBEdit10", "Valor total", "VALOR_TOTAL", 388, 208, 110);
  b_conferir_nota = CreateControl<TBitBtn>(this, p, "b_conferir_nota");
  b_conferir_nota->SetCaption("&Fechar Nota");
  b_conferir_nota->SetBounds(8, 260, 110, 26);

  Q_ContaContabil = ConsultaNotaEntrada(this, "Q_ContaContabil", "");
  // Opening this query runs the number-generating function itself, so both parameters have to be
  // set beforehand.
  Q_NumeroNFe = ConsultaNotaEntrada(this, "Q_NumeroNFe",
                         "SELECT /*PRG #1753*/ KOVRA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO_NOTA) NUMERO_NOTA FROM DUAL");
  qryOrdCompAnimais = ConsultaNotaEntrada(this, "qryOrdCompAnimais", "");
}

// Null while the browser form does not exist, which leaves the controls unbound instead of
// dereferencing a null form.
TDataSource *TF_Nota_Entrada_Detalhe_Novo::Fonte() const {
  return F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->DS_Nota_Entrada : nullptr;
}

// The header edits the browser's record.
void TF_Nota_Entrada_Detalhe_Novo::LigaControles() {
  // Walks the components this form owns, so a TDBEdit or TDBDateEdit added later is bound without
  // being listed here. Other data controls, such as a TDBMemo, need their own data source.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto *e = dynamic_cast<TDBEdit *>(Components(i))) e->SetDataSource(Fonte());
    else if (auto *d = dynamic_cast<TDBDateEdit *>(Components(i))) d->SetDataSource(Fonte());
}

// The edit sits 18 below its label and is 23 high: top 58 puts the label at 58 and the edit from
// 76 to 99, clear of the next row at 108.
TDBEdit *TF_Nota_Entrada_Detalhe_Novo::Campo(TWinControl *pai, const QString &nome, const QString &rotulo,
                                             const QString &campo, int left, int top, int width) {
  auto *label = CreateControl<TLabel>(this, pai, "Label_" + nome);
  label->SetCaption(rotulo);
  label->SetLeft(left);
  label->SetTop(top);
  auto *edit = CreateControl<TDBEdit>(this, pai, nome);
  edit->SetBounds(left, top + 18, width, 23);
  edit->SetDataField(campo);
  return edit;
}

void TF_Nota_Entrada_Detalhe_Novo::NovoRegistro(TQuery *MTable) {
  LigaControles();
  TF_DetailGrid2::NovoRegistro(MTable);
}

void TF_Nota_Entrada_Detalhe_Novo::AlteraRegistro(TQuery *MTable) {
  // The controls are bound and the issuer's fields chosen before the base class starts the
  // alteration, so it meets the form already pointing at the right columns.
  LigaControles();
  vNotaImportada = false;
  HabilitaFornecedorOuCliente(MTable->FieldByName("DEVOLUCAO")->AsInteger());
  TF_DetailGrid2::AlteraRegistro(MTable);
}

// The same two edits serve both kinds of issuer by changing their field names: 1 reads
// CODIGO_CLIENTE and RAZAO_SOCIAL_CLIENTE, while 0 or 2 goes back to the supplier's columns.
void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
  const bool cliente = Devolucao == 1;
  Label1->SetCaption(cliente ? "Cliente" : "Fornecedor");
  DBEdit1->SetDataField(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
  DBEdit2->SetDataField(cliente ? "RAZAO_SOCIAL_CLIENTE" : "RAZAO_SOCIAL_FORNECEDOR");
}

bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra() {
  // Without a MainTable the key is a null value. The answer is true only for a stored 1; a null
  // result converts to 0 and gives false.
  const QVariant categoria = MainTable ? MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value() : QVariant();
  return RetornaCampo("KOVRA_MAT.CATEGORIA_NOTA_ENTRADA", "VALIDAR_EMISSAO_ORDEM_COMPRA", "CATEGORIA", "",
                      categoria)
             .toInt() == 1;
}

// The accounting chart's cost centres come with the accounting of the notes; until then
// an account has neither cost centre nor cost object.
void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(double) {}

QString TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double SequencialNotaEntrada) {
  // The first argument carries both tables and the fourth their join, so one lookup goes from the
  // note to its document through ID_NOTA_FISCAL.
  const QVariant situacao =
      RetornaCampo("KOVRA_MAT.NOTA_ENTRADA N, KOVRA_NFE.NOTA_FISCAL NF", "NF.SITUACAO", "N.SEQUENCIAL_NOTA_ENTRADA",
                   "NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL", SequencialNotaEntrada);
  return situacao.isNull() ? "D" : situacao.toString();
}
