// The bills the import creates or settles: the grid's rules (advance rows kept as they came,
// a CT-e's bills added and removed by the clerk) and the supplier group's open advances.
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <DBGrids.h>
#include <cxEdit.h>
#include <cxEdits.h>

// Sets up the part of the import that deals with bills, and feeds it with open advances. This
// method builds the advance query and attaches the grid's handlers, so it must run before the
// others are used. AbreTitulosAdiantamento gathers the advances already in RxMTitulos, hands them
// to the query as an exclusion list and opens it; AdicionaAdiantamento turns the current row of
// such a result into a bill of the grid. Adiantamento = 1 marks the rows that cannot be edited and
// that the query must not offer again. The two buttons act only while vTipoDocumento is "CTe".
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaEventosTitulos() {
  // Open titles of origin advance or contract of the issuer's group of suppliers in the company,
  // its branches and head office; what is open is the title less what invoices paid of it and
  // what was refunded.
  Q_Titulo_Adiantamento = ConsultaNomeada(
      this, "Q_Titulo_Adiantamento",
      "SELECT * FROM (\n"
      "SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO, T.NUMERO_TITULO,\n"
      "  CASE WHEN NVL(A.ANO_ORDEM_COMPRA, 0) = 0 OR NVL(A.NUMERO_ORDEM_COMPRA, 0) = 0 THEN NULL\n"
      "       ELSE A.ANO_ORDEM_COMPRA || '/' || A.NUMERO_ORDEM_COMPRA END OC,\n"
      "  A.ANO_ORDEM_COMPRA, A.NUMERO_ORDEM_COMPRA,\n"
      "  DECODE(T.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Diversos', 'P', 'Previsões')\n"
      "    DESCRICAO_ORIGEM,\n"
      "  T.DATA_VENCIMENTO, T.VALOR,\n"
      "  T.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
      "                  WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)\n"
      "             + NVL(KOVRA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(T.ID_ADIANTAMENTO_FORNECEDOR), 0))\n"
      "    VALOR_ABERTO,\n"
      "  NVL((SELECT SUM(KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER))\n"
      "         FROM KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO R\n"
      "        WHERE R.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO,\n"
      "  T.DATA_BAIXA, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
      "  DECODE(T.SITUACAO_APROVACAO, 'A', 1, 0) SITUACAO_APROVACAO, T.SEQUENCIAL_NOTA_ENTRADA,\n"
      "  (SELECT COUNT(*) FROM KOVRA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
      "    VENCIMENTOS\n"
      "FROM KOVRA_FIN.TITULO_PAGAR T\n"
      "  JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN KOVRA_FIN.ADIANTAMENTO_FORNECEDOR A ON A.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR\n"
      "WHERE T.ORIGEM IN ('A', 'T')\n"
      "  AND (KOVRA.SO_NUMERO(F.CGC) = :CGC_FORNECEDOR OR KOVRA.SO_NUMERO(F.CGC_MATRIZ) = :CGC_FORNECEDOR\n"
      "       OR KOVRA.SO_NUMERO(F.CGC_MATRIZ) IN (SELECT KOVRA.SO_NUMERO(X.CGC_MATRIZ) FROM KOVRA_MAT.FORNECEDOR X\n"
      "                                             WHERE KOVRA.SO_NUMERO(X.CGC) = :CGC_FORNECEDOR)\n"
      "       OR KOVRA.SO_NUMERO(F.CGC) IN (SELECT KOVRA.SO_NUMERO(X.CGC_MATRIZ) FROM KOVRA_MAT.FORNECEDOR X\n"
      "                                      WHERE KOVRA.SO_NUMERO(X.CGC) = :CGC_FORNECEDOR))\n"
      "  AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "       OR T.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL M WHERE M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n"
      "       OR T.CODIGO_EMPRESA IN (SELECT B.CODIGO_EMPRESA_FILIAL FROM KOVRA_FIS.FILIAL B\n"
      "                                WHERE B.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "                                   OR B.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL M\n"
      "                                                            WHERE M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))\n"
      "  AND T.SEQUENCIAL_TITULO_PAGAR NOT IN (SELECT K.NUMERO FROM KOVRA.CLAUSULA_IN K WHERE K.CHAVE = 1)\n"
      ") L\n"
      "WHERE L.VALOR_ABERTO > 0 AND ((L.SEQUENCIAL_NOTA_ENTRADA IS NULL AND L.VENCIMENTOS = 0) OR L.VALOR_ABERTO > 0)\n"
      "ORDER BY L.ANO_ORDEM_COMPRA, L.NUMERO_ORDEM_COMPRA, L.SEQUENCIAL_TITULO_PAGAR");
  // The formats are set after each open because the fields are looked up by name on the opened
  // result.
  Q_Titulo_Adiantamento->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"}) d->FieldByName(c)->SetDisplayFormat(",0.00");
  };
  DS_Titulo_Adiantamento = CriaFonteLeitura(this, "DS_Titulo_Adiantamento", Q_Titulo_Adiantamento);

  sbInserirTitulo->OnClick = [this](TComponent *s) { sbInserirTituloClick(s); };
  sbExcluirTitulo->OnClick = [this](TComponent *s) { sbExcluirTituloClick(s); };
  // The grid as a whole accepts typing, then two columns are closed again: RazaoSocial is filled
  // by the validation of Fornecedor below, so typing there could make name and code disagree.
  gridTitulos->SetReadOnly(false);
  for (const char *c : {"RazaoSocial", "AdiantamentoDescricao"}) gridTitulos->ColumnByFieldName(c)->SetReadOnly(true);
  // The search button needs an existing row, and a search left without a choice changes nothing.
  // Edit is called only from browse, so a row still being inserted keeps its state. On an advance
  // row that Edit is aborted by BeforeEdit, and the code is never assigned. The assignment itself
  // runs OnValidate, which looks up the name.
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
    // Abort raises the silent exception, so the row stays in browse with no message, whether the
    // edit came from typing or from the search button. BeforeEdit does not run for an insert, so
    // new rows are not held back here.
    if (t->FieldByName("Adiantamento")->AsInteger() == 1) Abort();
  };
  // A null or 0 code passes without a lookup, which lets a row exist before its supplier is known.
  // For an unknown code the exception keeps the new value out of the field. Writing RazaoSocial
  // here is possible because the row is already in edit or insert while its code changes.
  RxMTitulos->FieldByName("Fornecedor")->OnValidate = [this](TField *f) {
    if (f->IsNull() || f->AsFloat() == 0) return;
    const QVariant razao = RetornaCampo("KOVRA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "", f->AsFloat());
    if (razao.isNull()) throw Exception("Fornecedor não existe!");
    RxMTitulos->FieldByName("RazaoSocial")->SetAsString(razao.toString());
  };
}

// Reopens the list of open advances without those already in the grid: with advance titles 501 and
// 502 there, both numbers go into the exclusion list and the query's NOT IN drops them, so one
// advance is not offered twice.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AbreTitulosAdiantamento() {
  QList<double> naGrade;
  // The walk leaves the cursor at the end, so the clerk's row is remembered and restored; the
  // validity test covers a grid with no row to return to.
  TBookmark marca = RxMTitulos->GetBookmark();
  for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next())
    if (RxMTitulos->FieldByName("Adiantamento")->AsInteger() == 1)
      naGrade << RxMTitulos->FieldByName("SequencialTitulo")->AsFloat();
  if (RxMTitulos->BookmarkValid(marca)) RxMTitulos->GotoBookmark(marca);
  // Key 1 must match K.CHAVE = 1 in the query. The list is emptied first, otherwise titles since
  // removed from the grid would stay excluded, and it is filled before Open, when the query reads
  // it.
  LimpaClausulaIn(1);
  InsereClausulaInNumeros(1, naGrade);
  Q_Titulo_Adiantamento->Close();
  // The query compares this parameter with supplier numbers passed through KOVRA.SO_NUMERO, so it
  // must carry digits only.
  Q_Titulo_Adiantamento->ParamByName("CGC_FORNECEDOR")->SetAsString(SomenteNumeros(CNPJEmitente));
  Q_Titulo_Adiantamento->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  Q_Titulo_Adiantamento->Open();
}

// Adds the advance Titulo stands on, at the lower of its open amount and Limite: 1500.00 open
// under a limit of 1000.00 enters as 1000.00, while 800.00 open enters whole. Supplier and name
// come from the caller, not from the title, which may belong to another supplier of the group.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaAdiantamento(TDataSet *Titulo, const TDecimal &Limite,
                                                                    double Fornecedor, const QString &RazaoSocial) {
  TDecimal valor = TDecimal::FromVariant(Titulo->FieldByName("VALOR_ABERTO")->Value());
  if (valor > Limite) valor = Limite;
  AdicionaTitulo(valor, Titulo->FieldByName("NUMERO_TITULO")->AsString(),
                 Titulo->FieldByName("DATA_VENCIMENTO")->AsDateTime().date(),
                 Titulo->FieldByName("SITUACAO_APROVACAO")->AsInteger(), 1,
                 Titulo->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat(), Fornecedor, RazaoSocial);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(TComponent *) {
  if (vTipoDocumento != "CTe" || !sbInserirTitulo->Enabled()) return;
  // The new bill starts with value zero, number "0" and the issue date as its due date, for the
  // clerk to overwrite. DataEmissao must read as dd/MM/yyyy; other text gives an invalid date.
  AdicionaTitulo(TDecimal(), "0", QDate::fromString(DataEmissao, "dd/MM/yyyy"), 0);
  gridTitulos->SetSelectedIndex(0);
  if (gridTitulos->CanFocus()) gridTitulos->SetFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick(TComponent *) {
  // Enabled is tested here as well, so a call that does not come from a click obeys it too; the
  // empty test matters because Delete on an empty dataset raises.
  if (vTipoDocumento != "CTe" || !sbExcluirTitulo->Enabled() || RxMTitulos->IsEmpty()) return;
  RxMTitulos->Delete();
}
