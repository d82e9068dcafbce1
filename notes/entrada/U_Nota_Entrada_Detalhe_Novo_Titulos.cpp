// The payable titles of the incoming invoice on "Fin&anceiro": adding the titles that cover
// what the note still lacks (advances, offsetting, withheld taxes, a carrier's parcels or one
// title keyed in the payables screens), changing one, deleting or unlinking one, which buttons
// a title allows, and the header's link to an expense contract's parcel.
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"
#include "U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Nota_Entrada.h"
#include "U_Utils.h"

#include <StatementQueue.h>

#include <DBDateEditCalendar.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include <optional>

namespace {

// Amounts are split and compared at two decimals, so that leftovers beyond the cents neither
// create a title nor unbalance the parcels: 333.333 counts as 333.33.
double Round2(double Valor) { return ArredondaCasasDecimais(2, Valor); }

// A contract's free parcels: open and taken by no other note.
const char *const ParcelasLivres =
    "  FROM KOVRA_FIN.TITULO_PAGAR T\n"
    " WHERE T.ID_CONTRATO = :CONTRATO AND T.DATA_BAIXA IS NULL\n"
    "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)\n";

// The numbering's complement, the category's title species and the company's default one,
// each with whether the session user may use it, in one read.
std::unique_ptr<TQuery> EspeciesDaNota(double Empresa, const QVariant &Categoria) {
  // %1 takes a subquery that yields a species. When the category or the company has none, that
  // subquery is null, the comparison matches no row and the count is 0, so a species not set up
  // reads the same as one the user may not use.
  const QString permitida = "(SELECT COUNT(*) FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO U WHERE U.USUARIO = UPPER(TRIM(USER))\n"
                            "    AND U.SEQUENCIAL_ESPECIE_TITULO = %1)";
  const QString daCategoria =
      "(SELECT C.SEQUENCIAL_ESPECIE_TITULO FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C WHERE C.CATEGORIA = :C)";
  const QString padrao =
      "(SELECT P.SEQUENCIAL_ESPECIE_DEFAULT FROM KOVRA_MAT.PARAMETRO_MATERIAIS P WHERE P.CODIGO_EMPRESA = :E)";
  // Scalar subqueries over DUAL give exactly one row, so GeraTitulos can read the columns without
  // testing for an empty result. The query is returned closed, which lets the add send it along
  // with its other reads before opening it.
  return NovaConsulta(
      "SELECT (SELECT P.COMPLEMENTO_TITULO FROM KOVRA_MAT.PARAMETRO_MATERIAIS P WHERE P.CODIGO_EMPRESA = :E) COMPLEMENTO,\n"
      "  " + permitida.arg(daCategoria) + " CATEGORIA_PERMITIDA,\n"
      "  " + permitida.arg(padrao) + " PADRAO_PERMITIDA\n"
      "FROM DUAL",
      {{"E", Empresa}, {"C", Categoria}});
}

}  // namespace

// Gives the title queries, the update statements and the controls the SQL and handlers that the
// rest of the title code takes for granted, so it must run before the list is opened or a button
// is clicked. The list reads a view, while its writes go to the table through Upd_Titulo_Pagar.
void TF_Nota_Entrada_Detalhe_Novo::CriaTitulos() {
  // The window sum repeats the list's total on each row, so it needs no second query: titles of
  // 100 and 50 both carry a VALOR_TOTAL of 150. The key after the due date keeps titles due on the
  // same day in a stable order.
  Q_Titulo_Pagar->SQL()->SetText(
      "SELECT T.*, I.CIFRA, SUM(T.VALOR_TITULO) OVER () VALOR_TOTAL FROM KOVRA_FIN.V_TITULO_PAGAR T\n"
      "  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
      "WHERE T.SEQUENCIAL_NOTA_VINCULO = :SEQUENCIAL_NOTA_ENTRADA ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
  // The formats are applied after the open, when the fields can be found by name. A column dropped
  // from the SELECT must leave this list too.
  Q_Titulo_Pagar->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS", "ABATIMENTO", "DESCONTO",
                          "MULTA", "MORA_DIARIA"})
      d->FieldByName(c)->SetDisplayFormat(",0.00");
  };
  Q_Titulo_Pagar->AfterScroll = [this](TDataSet *) { Q_Titulo_PagarAfterScroll(); };
  // A row the list takes is one of the note's own titles, written at once.
  Q_Titulo_Pagar->AfterInsert = [this](TDataSet *d) { Q_Titulo_PagarAfterInsert(d); };
  Q_Titulo_Pagar->BeforePost = [this](TDataSet *d) { Q_Titulo_PagarBeforePost(d); };
  Q_Titulo_Pagar->AfterPost = [this](TDataSet *) { GravaLista(Q_Titulo_Pagar); };
  // ORIGEM and VALOR_PAGO are constants here, so a title inserted through the list starts as "M"
  // with nothing paid, whatever the row holds. NVL stores 0 for the charges and deductions left
  // blank.
  Upd_Titulo_Pagar->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_FORNECEDOR, DATA_EMISSAO,\n"
      "  DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO,\n"
      "  SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO,\n"
      "  CODIGO_OBJETO_CUSTO, ORIGEM, VALOR_PAGO, SEQUENCIAL_NOTA_ENTRADA)\n"
      "VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPENHO, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO_ORIGINAL,\n"
      "  :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO, NVL(:MULTA, 0), NVL(:MORA_DIARIA, 0), NVL(:DESCONTO, 0), :DATA_DESCONTO,\n"
      "  :SEQUENCIAL_ESPECIE_TITULO, NVL(:ABATIMENTO, 0), NVL(:DESPESAS, 0), :CODIGO_EMPRESA, :CODIGO_INDICE,\n"
      "  :NUMERO_TITULO_BANCO, :CODIGO_OBJETO_CUSTO, 'M', 0, :SEQUENCIAL_NOTA_ENTRADA)");
  // The row is found by the OLD_ parameter, the key as it was read, and not by the value now in
  // the field.
  Upd_Titulo_Pagar->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.TITULO_PAGAR SET CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,\n"
      "  DATA_EMISSAO = :DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL = :DATA_VENCIMENTO_ORIGINAL,\n"
      "  DATA_VENCIMENTO = :DATA_VENCIMENTO, VALOR = :VALOR, NUMERO_TITULO = :NUMERO_TITULO, MULTA = NVL(:MULTA, 0),\n"
      "  MORA_DIARIA = NVL(:MORA_DIARIA, 0), DESCONTO = NVL(:DESCONTO, 0), DATA_DESCONTO = :DATA_DESCONTO,\n"
      "  SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO = NVL(:ABATIMENTO, 0),\n"
      "  DESPESAS = NVL(:DESPESAS, 0), CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_INDICE = :CODIGO_INDICE,\n"
      "  NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, ORIGEM = 'M'\n"
      "WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
  Upd_Titulo_Pagar->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
  // The form is given as owner and frees the procedure with itself. No parameters are defined
  // here, which is why numeroTitulo in GeraTitulos prepares it before the first use.
  SP_ComplementoTitulo = new TStoredProc(this);
  SP_ComplementoTitulo->SetName("SP_ComplementoTitulo");
  SP_ComplementoTitulo->SetDatabaseName("Data_Base");
  SP_ComplementoTitulo->SetStoredProcName("KOVRA_FIN.COMPLEMENTO_TITULO");
  Q_Empenho->SQL()->SetText("SELECT CODIGO_EMPENHO FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
  // one row per parcel of the carrier's rule; one with empty parcels without a rule
  Q_VerificaTransportadora->SQL()->SetText(
      "SELECT CASE WHEN NVL(C.FRETE, 0) = 1 AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0\n"
      "             AND NVL(K.UTILIZA_FECHAMENTO_FIN_FRETE, 0) = 1 THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,\n"
      "  P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,\n"
      "  (SELECT MAX(X.NUMERO) FROM KOVRA_VEN.TRANSP_PARAMETROS_PARCELAS X\n"
      "    WHERE X.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS) ULTIMA_PARCELA\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA N\n"
      "  JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE\n"
      "  LEFT JOIN KOVRA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS\n"
      "  CROSS JOIN KOVRA.CONFIG_KOVRA K\n"
      "WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "ORDER BY P.NUMERO");
  // the title takes its key from the sequence; what follows it reads the key as CURRVAL. Its
  // number is the numbering routine's as the insert runs: it counts the note's titles written
  // before it, so a parcel needs no answer of the server before the next one goes.
  Q_GeraTituloPagar->SQL()->SetText(
      "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,\n"
      "  DATA_VENCIMENTO, VALOR, NUMERO_TITULO, CODIGO_EMPRESA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA_LOCAL, MULTA,\n"
      "  MORA_DIARIA, DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA,\n"
      "  SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_INDICE, NUMERO_TITULO_BANCO, USUARIO_CRIACAO, CODIGO_USUARIO)\n"
      "SELECT KOVRA_FIN.SQ_TITULO_PAGAR.NEXTVAL, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR,\n"
      "  KOVRA_FIN.COMPLEMENTO_TITULO(CAST(:SEQUENCIAL_NOTA_ENTRADA AS NUMBER), CAST(:COMPLEMENTO_TITULO AS VARCHAR2(10)),\n"
      "                               CAST(:NUMERO_COMPLEMENTO AS NUMBER)),\n"
      "  :CODIGO_EMPRESA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA_LOCAL, 0, 0, 0, 0, 0, 0, 0, 0, 0,\n"
      "  " + EspecieTituloNotaEntrada("N.SEQUENCIAL_CATEGORIA_ENTRADA", ":CODIGO_EMPRESA") + ",\n"
      "  'M', N.CODIGO_INDICE, '.', TRIM(USER), UID\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  // the note's own titles go, the advances and contract parcels it pays only leave it
  Q_ExcluirTitulos->SQL()->SetText(
      "BEGIN\n"
      "  DELETE FROM KOVRA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "     AND SEQUENCIAL_TITULO_PAGAR IN (SELECT T.SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.TITULO_PAGAR T\n"
      "                                     WHERE T.ORIGEM IN ('A', 'T'));\n"
      "  UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
      "   WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ORIGEM IN ('A', 'T');\n"
      "  DELETE FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (SELECT T.SEQUENCIAL_TITULO_PAGAR\n"
      "     FROM KOVRA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA);\n"
      "  DELETE FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "     AND NVL(ORIGEM, 'M') NOT IN ('A', 'T');\n"
      "END;");
  // An aggregate without GROUP BY returns a row even when nothing matches. HAVING COUNT(*) > 0
  // removes that row, so the IsEmpty test in GeraTituloManual really means that the note has no
  // matching reports. With several order items the highest rate is taken.
  Q_TaxaDescontoContratual->SQL()->SetText(
      "SELECT MAX(NVL(IP.DESCONTO_CONTRATUAL, 0)) DESCONTO_CONTRATUAL\n"
      "  FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
      "  JOIN KOVRA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "HAVING COUNT(*) > 0");

  btnAddTitulo->OnClick = [this](TComponent *s) { b_add_vencimentoClick(s); };
  btnAltTitulo->OnClick = [this](TComponent *s) { b_modifica_vencimentoClick(s); };
  btnDelTitulo->OnClick = [this](TComponent *s) { b_exclui_vencimentoClick(s); };
  btnAddTitulo->SetHint("Adiciona um novo registro");
  btnAltTitulo->SetHint("Edita o registro corrente");
  btnDelTitulo->SetHint("Exclui o registro corrente");
  MenuDaGrade(view_TitulosPagar, "PopupMenu3",
              {{"Adiciona", "Insert", btnAddTitulo}, {"Modifica", "Enter", btnAltTitulo}, {"Exclui", "Ctrl+Del", btnDelTitulo}});
  // A double click goes through the button's own Click and only while the button is enabled, so
  // the rules that switch the button off hold for the grid as well.
  view_TitulosPagar->OnDblClick = [this](TComponent *) {
    if (btnAltTitulo->Enabled()) btnAltTitulo->Click();
  };

  // the contract-expense link
  btnContrato = Lupa(grpContratoDespesa, "btnContrato", DBEdit_Contrato, [this] { btnContratoClick(btnContrato); });
  // The lambda looks up btnParcela when it is clicked. The member is assigned only after Lupa
  // returns, so its value could not be captured here.
  btnParcela = Lupa(grpContratoDespesa, "btnParcela", DBEdit_Parcela, [this] { btnParcelaClick(btnParcela); });
  txtValor = CreateControl<TLabel>(this, grpContratoDespesa, "txtValor");
  txtValor->SetBounds(232, 76, 140, 18);
  DBEdit_Contrato->OnExit = [this](TComponent *s) { edtContratoExit(s); };
  DBEdit_Parcela->OnExit = [this](TComponent *s) { edtParcelaExit(s); };
  DBDateEdit_Vencimento->OnExit = [this](TComponent *s) { edtDataVencimentoExit(s); };
  // the dates of a note tied to occurrence reports, and the financial rule of returns
  DBDateEdit1->OnEnter = [this](TComponent *s) { DBDateEdit1Enter(s); };
  dbDataEmissao->OnEnter = [this](TComponent *s) { dbDataEmissaoEnter(s); };
  DBDateEdit1->OnExit = [this](TComponent *s) { DBDateEdit1Exit(s); };
  DBDateEdit1Calendario = new TDBDateEditCalendar(DBDateEdit1);
  DBDateEdit1Calendario->OnCloseUp = [this](TComponent *s) { DBDateEdit1PropertiesCloseUp(s); };
  // Each handler keeps a copy of the button pointer, so this loop must stay below the two Lupa
  // calls that create the buttons. The key obeys Enabled just like the mouse does.
  for (auto [edit, botao] : {std::pair{DBEdit_Contrato, btnContrato}, {DBEdit_Parcela, btnParcela}})
    edit->OnKeyDown = [botao](TComponent *, int &Key, TShiftState) {
      if (Key == 114 && botao->Enabled()) botao->Click();
    };
}

// Collects the header's current field values, edits not yet saved included, into one record that
// no longer depends on the dataset's position or state.
TNotaEntradaTitulo TF_Nota_Entrada_Detalhe_Novo::NotaEntrada() const {
  TNotaEntradaTitulo n;
  n.SequencialNotaEntrada = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  n.CodigoEmpresa = Nota("CODIGO_EMPRESA")->AsFloat();
  const QVariant fornecedor = Nota("CODIGO_FORNECEDOR")->Value();
  // A supplier that is null or 0 means the note belongs to a client, whose code then takes its
  // place. GeraTitulos tests for the creditor in the same way.
  n.CodigoFornecedor = fornecedor.isNull() || fornecedor.toDouble() == 0 ? Nota("CODIGO_CLIENTE")->Value() : fornecedor;
  n.ValorTotal = Nota("VALOR_TOTAL")->AsFloat();
  n.NotaEntrada = Nota("NOTA_ENTRADA")->AsString();
  // Note 123 with complement 2 becomes "123 a 2"; without a complement it stays "123". The insert
  // handler of the list builds its title number by the same pattern.
  if (!Nota("NUMERO_COMPLEMENTO")->IsNull()) n.NotaEntrada += " a " + Nota("NUMERO_COMPLEMENTO")->AsString();
  n.SequencialCategoriaEntrada = Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  n.Especie = Nota("ESPECIE")->AsString();
  return n;
}

// ---- a row of the title list ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterInsert(TDataSet *d) {
  auto f = [d](const char *c) { return d->FieldByName(c); };
  // The key is drawn from the sequence as soon as the row is created, so it is known before the
  // post. A row that is cancelled leaves a gap in the numbering.
  f("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_TITULO_PAGAR"));
  for (const char *c : {"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_EMPRESA", "CODIGO_FORNECEDOR"}) f(c)->SetValue(Nota(c)->Value());
  f("DATA_EMISSAO")->SetValue(Nota("DATA_ENTRADA")->Value());
  f("CODIGO_INDICE")->SetAsFloat(1);
  f("ORIGEM")->SetAsString("M");
  // The proposal is the note's whole value, with no deduction for titles it already has; the
  // remaining amount is worked out only by the add button's path.
  f("VALOR")->SetAsFloat(Nota("VALOR_TOTAL")->AsFloat());
  const QString numero = Nota("NOTA_ENTRADA")->AsString();
  f("NUMERO_TITULO")->SetAsString(Nota("NUMERO_COMPLEMENTO")->IsNull() ? numero
                                                                        : numero + " a " + Nota("NUMERO_COMPLEMENTO")->AsString());
  f("NUMERO_TITULO_BANCO")->SetAsString(numero);
  if (Q_Empenho->Active() && !Q_Empenho->IsEmpty()) f("CODIGO_EMPENHO")->SetValue(Q_Empenho->Fields(0)->Value());
  // The join to ESPECIE_TITULO drops a category species that has no record there, so the result is
  // null and the next choice is used.
  const QVariant especie = Um(
      "SELECT E.SEQUENCIAL_ESPECIE_TITULO FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
      "  JOIN KOVRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO\n"
      " WHERE C.CATEGORIA = :C",
      {{"C", Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  const QVariant padrao = Um("SELECT SEQUENCIAL_ESPECIE_DEFAULT FROM KOVRA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :E",
                             {{"E", Nota("CODIGO_EMPRESA")->AsFloat()}});
  // The category's species wins, then the company's default, then 1. With no category species and
  // a default of 4 the title gets 4; with neither it gets 1.
  f("SEQUENCIAL_ESPECIE_TITULO")->SetValue(!especie.isNull() ? especie : !padrao.isNull() ? padrao : QVariant(1));
  // an order delivered with the note brings the commitment of its request
  if (!Q_Ordem_Compra_Entregue->Active()) AbreDaNota(Q_Ordem_Compra_Entregue);
  // This comes after the supplier's commitment was set, so a delivered order replaces it. With
  // several orders only the first one read counts, and a null answer from the function leaves the
  // title without a commitment.
  if (!Q_Ordem_Compra_Entregue->IsEmpty()) {
    Q_Ordem_Compra_Entregue->First();
    f("CODIGO_EMPENHO")->SetValue(Um("SELECT KOVRA_MAT.F_EMPENHO_SOLICITACAO(:NUMERO, :ANO) FROM DUAL",
                                     {{"NUMERO", Q_Ordem_Compra_Entregue->FieldByName("NUMERO_ORDEM_COMPRA")->Value()},
                                      {"ANO", Q_Ordem_Compra_Entregue->FieldByName("ANO_ORDEM_COMPRA")->Value()}}));
  }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarBeforePost(TDataSet *d) {
  // a company the user may not use is none
  d->FieldByName("CODIGO_EMPRESA")->SetValue(RetornaCampo("KOVRA_FIS.EMPRESA", "Codigo_Empresa", "Codigo_Empresa",
                                                          "kovra.permissao_empresa(codigo_empresa) = 1",
                                                          d->FieldByName("CODIGO_EMPRESA")->Value()));
}

// ---- which buttons a title allows -----------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll() {
  // On a closed note the buttons keep what ativaDesativaTela gave them, which leaves the modify
  // button for viewing. Without this return, scrolling could switch the delete button back on.
  if (Situacao() == "F") return;
  if (F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->v_AprovacaoTituloPagar) {
    btnAltTitulo->SetEnabled(false);
    btnDelTitulo->SetEnabled(false);
    return;
  }
  // An empty list has no row to act on, so both buttons go off. The test runs again at each row,
  // because the delete button depends on the title under the cursor.
  const bool livre = !Q_Titulo_Pagar->IsEmpty() && v_credito_icms_ativo_permanente != 1;
  btnAltTitulo->SetEnabled(livre);
  // a withheld tax's title goes with its tax, never alone
  btnDelTitulo->SetEnabled(livre && Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull());
}

// Three outcomes: with vObrigatorioTituloPagar at 2 all three buttons go off; on a note that is no
// contract expense the buttons stay as they are; on a contract expense adding and deleting are
// off, and modifying is left only when there is a title.
void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar() {
  if (vObrigatorioTituloPagar == 2) {
    for (TSpeedButton *b : {btnAddTitulo, btnAltTitulo, btnDelTitulo}) b->SetEnabled(false);
    return;
  }
  if (contrato_despesa != 1) return;
  if (!Q_Titulo_Pagar->Active()) AbreDaNota(Q_Titulo_Pagar);
  if (Q_Titulo_Pagar->IsEmpty()) {
    for (TSpeedButton *b : {btnAddTitulo, btnAltTitulo, btnDelTitulo}) b->SetEnabled(false);
    return;
  }
  btnAddTitulo->SetEnabled(false);
  btnDelTitulo->SetEnabled(false);
  btnAltTitulo->SetEnabled(v_credito_icms_ativo_permanente != 1);
}

// ---- adding ---------------------------------------------------------------------------------

namespace {

// The note's withheld taxes that make a title without a title set-up for the note's company.
std::unique_ptr<TQuery> ImpostosRetidosSemParametro(double Nota) {
  // Grouping lists a tax once even when the note has several lines of it. The set-up is looked for
  // in the note's own company, so one made for another company does not count. The query comes
  // back closed, so the add can have it read together with the apportionment's check.
  return NovaConsulta(
      "SELECT TI.CODIGO_TIPO_IMPOSTO, TI.DESCRICAO\n"
      "  FROM KOVRA_MAT.TRIBUTACAO_ENTRADA TE\n"
      "  JOIN KOVRA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = TE.ID_TIPO_IMPOSTO\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = TE.SEQUENCIAL_NOTA_ENTRADA\n"
      " WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(TI.RETENCAO_FONTE, 0) = 1 AND NVL(TI.GERA_TITULO_PAGAR, 0) = 1\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_FIS.TIPO_IMPOSTO_TITULO X\n"
      "                    WHERE X.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO AND X.CODIGO_EMPRESA = N.CODIGO_EMPRESA)\n"
      " GROUP BY TI.CODIGO_TIPO_IMPOSTO, TI.DESCRICAO ORDER BY TI.CODIGO_TIPO_IMPOSTO",
      {{"NOTA", Nota}});
}

}  // namespace

// Returns true when each withheld tax that makes a title has its set-up, or when the note has no
// such tax. Otherwise it names them all in one message and returns false, and the add stops before
// it saves the header.
bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(double Sequencial_Nota_Entrada) {
  auto q = ImpostosRetidosSemParametro(Sequencial_Nota_Entrada);
  q->Open();
  if (q->IsEmpty()) return true;
  QString texto = "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\rTipo Imposto: ";
  for (q->First(); !q->Eof(); q->Next())
    texto += "\r" + q->Fields(0)->AsString() + "-" + q->Fields(1)->AsString();
  Application->MessageBox(texto, "Atenção", MB_ICONWARNING | MB_OK);
  return false;
}

// Goes through the delivered orders and links to the note the first advance of each, provided it
// was paid. Both queries must be open, and the cursor of each is moved. It writes without
// committing, so it relies on the transaction b_add_vencimentoClick has started.
void TF_Nota_Entrada_Detalhe_Novo::incluiAdiantamentosOrdemCompra(TQuery *Adiantamentos, TQuery *Ordens, double Total,
                                                                double SequencialNota) {
  const QString vinculado = "SELECT NVL(SUM(VALOR_PAGO), 0) FROM KOVRA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N";
  for (Ordens->First(); !Ordens->Eof(); Ordens->Next()) {
    // The sum is read again for each order because the previous one may have raised it. For a
    // Total of 1000, an advance of 600 lets the next order in; once 400 more are linked, the
    // remaining orders are skipped.
    if (Um(vinculado, {{"N", SequencialNota}}).toDouble() >= Total) continue;
    const QString ano = Ordens->FieldByName("ANO_ORDEM_COMPRA")->AsString(),
                  numero = Ordens->FieldByName("NUMERO_ORDEM_COMPRA")->AsString();
    QVariant titulo;
    QString numeroTitulo;
    for (Adiantamentos->First(); !Adiantamentos->Eof(); Adiantamentos->Next()) {
      if (Adiantamentos->FieldByName("ANO_ORDEM_COMPRA")->AsString() != ano ||
          Adiantamentos->FieldByName("NUMERO_ORDEM_COMPRA")->AsString() != numero)
        continue;
      // only the first advance of the order counts, and only once it was paid
      if (!Adiantamentos->FieldByName("DATA_BAIXA")->IsNull()) {
        titulo = Adiantamentos->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
        numeroTitulo = Adiantamentos->FieldByName("NUMERO_TITULO")->AsString();
      }
      break;
    }
    if (titulo.isNull()) continue;
    NovaConsulta("UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                 {{"N", SequencialNota}, {"T", titulo}})
        ->ExecSQL();
    // The offset amount is read back after the update and not calculated: this method writes only
    // the title's note, and the message shows what VENCIMENTOS_NOTA then holds for the pair.
    const double compensado = Um("SELECT NVL(SUM(VALOR_PAGO), 0) FROM KOVRA_MAT.VENCIMENTOS_NOTA\n"
                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TITULO_PAGAR = :T",
                                    {{"N", SequencialNota}, {"T", titulo}})
                                  .toDouble();
    Application->MessageBox("Atenção! Adiantamento gerado a partir da Ordem de Compra " + ano + "/" + numero +
                                " incluído automaticamente.\rTítulo: " + numeroTitulo +
                                " Valor Compensado: " + FormatFloat("0.00", compensado),
                            "Informação", MB_ICONINFORMATION | MB_OK);
    // Reopened so that the next order, and the window the add may show afterwards, work from the
    // advances as they stand after this link.
    Adiantamentos->Close();
    Adiantamentos->Open();
  }
}

// Modo 1 takes the days from the purchase process of the delivered orders; any other value takes
// them from the sales orders whose numbers GeraTituloManual has just put in CLAUSULA_IN under key
// 70. An empty text means no suggestion, which the caller tells apart from a date.
QString TF_Nota_Entrada_Detalhe_Novo::retornaVencimentoSugerido(int Modo) {
  const QDate base = Nota("DATA_EMISSAO")->AsDateTime().date();
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  QVariant dias;
  if (Modo == 1) {
    // the first due date of the purchase process's schedule that is not before the issue
    auto q = NovaConsulta(
        "SELECT FP.DIAS FROM KOVRA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
        "  JOIN KOVRA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA\n"
        "  JOIN KOVRA_MAT.PAGAMENTO_COMPRA P ON P.ANO_PROCESSO = O.ANO_PROCESSO AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
        "   AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
        "  JOIN KOVRA_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO\n"
        " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N AND FP.DIAS >= 0\n"
        " ORDER BY P.DATA_VENCIMENTO, P.ID_PAGAMENTO_COMPRA",
        {{"N", nota}});
    q->Open();
    // Without a usable schedule the company's minimum is tried. A minimum that is null or 0 leaves
    // dias null, and nothing is suggested.
    if (!q->IsEmpty()) {
      dias = q->Fields(0)->Value();
    } else {
      const QVariant minimo = Um("SELECT DIAS_MINIMO_VENCIMENTO FROM KOVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                                    {{"E", Nota("CODIGO_EMPRESA")->AsFloat()}});
      if (minimo.toDouble() > 0) dias = minimo;
    }
  } else {
    // MIN over no rows gives null, so orders without instalment terms end in an empty suggestion
    // and not in an error. With several orders the shortest term decides.
    dias = Um("SELECT MIN(PC.QUANTIDADE_DIAS) FROM KOVRA_VEN.PEDIDO P\n"
                 "  JOIN KOVRA_VEN.PARCELA_CONDICAO PC ON PC.CODIGO_CONDICAO_PAGAMENTO = P.CODIGO_CONDICAO_PAGAMENTO\n"
                 " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 70)",
                 {});
  }
  if (dias.isNull()) return {};
  // The days count from the issue date, not from the entry date: 28 days on a note issued on the
  // 1st suggest the 29th.
  return base.addDays(dias.toInt()).toString("dd/MM/yyyy");
}

// The checks and the header's save come first, then a transaction covers advances, offsetting and
// titles in that order, since each step lowers or settles what the next one needs. The save
// happens before the transaction starts, so the rollback below concerns only what the add itself
// writes.
void TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick(TComponent *) {
  TDatabase *banco = Q_Titulo_Pagar->Database();
  // Engaged only while rows read ahead may still be used. It is filled before the save, after it,
  // or both, and must be reset before anything is read that the add itself has changed.
  std::optional<TDatabase::ReadAhead> leitura;
  // Not constant on purpose: the key is read again after the save, since a note being inserted is
  // stored only there.
  double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // What the add weighs, read together: what titles linked to the note pay (all of them, and
  // those of no withheld tax), the withheld taxes that come off, the company's offsetting and
  // where the titles are charged. Only linking advances changes the first two.
  if (!somasAdicao)
    somasAdicao = NovaConsulta(
        "SELECT NVL((SELECT SUM(V.VALOR_PAGO) FROM KOVRA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N), 0)\n"
        "         VINCULADO,\n"
        "       NVL((SELECT SUM(V.VALOR_PAGO) FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
        "              JOIN KOVRA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
        "             WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL), 0) PAGO,\n"
        "       NVL((SELECT SUM(TE.IMPOSTO_CREDITADO) FROM KOVRA_MAT.TRIBUTACAO_ENTRADA TE\n"
        "              JOIN KOVRA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = TE.ID_TIPO_IMPOSTO\n"
        "             WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(TI.RETENCAO_FONTE, 0) = 1\n"
        "               AND ((NVL(TI.GERA_TITULO_PAGAR, 0) = 1 AND NVL(TI.CONSIDERA_VALOR_FINANCEIRO, 0) = 1)\n"
        "                    OR NVL(TI.GERA_TITULO_PAGAR, 0) = 0)), 0) RETIDO,\n"
        "       NVL((SELECT P.UTILIZA_COMPENSACAO_FINANCEIRA FROM KOVRA_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = KOVRA.PKG_KOVRA.GET_EMPRESA), 0)\n"
        "         COMPENSA,\n"
        // where the title is charged: the company's setting, the user's, else the session's company
        "       NVL((SELECT P.CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM KOVRA_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = KOVRA.PKG_KOVRA.GET_EMPRESA),\n"
        "           NVL((SELECT P.CODIGO_EMPRESA_LOCAL FROM KOVRA_FIN.PARAMETRO_LOCAL_COBRANCA P\n"
        "                 WHERE P.USUARIO = TRIM(USER) AND P.CODIGO_EMPRESA = :EMPRESA_NOTA), KOVRA.PKG_KOVRA.GET_EMPRESA)) LOCAL_TITULO\n"
        "  FROM DUAL");
  TQuery *somas = somasAdicao.get();
  // With them, what the titles are made from: the carrier's rule and the species the user may
  // use, and the supplier's advances (read for nothing only when the note is linked in full,
  // when the add has nothing to add). None of them changes by what the add writes before it
  // reads them. Each is given the header's values as they stand when it is added; one the
  // header's save changes is read again after it (its values differ from those read).
  auto *adiantamento =
      static_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento *>(FindComponent("F_Nota_Entrada_Detalhe_Titulo_Adiantamento"));
  std::unique_ptr<TQuery> especies;
  // (before the save the screen's own queries stay open: an add that stops there leaves them
  // as they were for the list and its buttons)
  const auto leiturasDaAdicao = [&](bool reabre) {
    if (reabre) Q_Empenho->Close();
    Q_Empenho->ParamByName("CODIGO_FORNECEDOR")->SetAsString(DBEdit1->Text());
    somas->Close();
    DefineParametro(somas, "N", nota);
    DefineParametro(somas, "EMPRESA_NOTA", Nota("CODIGO_EMPRESA")->AsFloat());
    especies = EspeciesDaNota(Nota("CODIGO_EMPRESA")->AsFloat(), Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
    if (reabre) Q_VerificaTransportadora->Close();
    Q_VerificaTransportadora->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
    // made at the first add and kept with the screen: making a form repaints every open one
    if (!adiantamento) adiantamento = CreateForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(this);
    adiantamento->Prepara(Nota("CGC_FORNECEDOR")->AsString(), Nota("CODIGO_EMPRESA")->AsFloat());
    for (TQuery *q : {Q_Empenho, somas, Q_VerificaTransportadora, especies.get(), adiantamento->Q_Titulo_Adiantamento})
      leitura->Add(q);
  };
  // The header's save writes the note's own row, which only the carrier's rule reads (its
  // supplier and category): with them stored as the clerk has them, the add's reads go in the
  // round trip of its checks, before the save, and live through it. Should the save store
  // others, the reads made before it go, and the add reads after it.
  const auto gravado = [this](const char *c) { return Nota(c)->Value() == Nota(c)->OldValue(); };
  // Copies taken before the save, to find out afterwards whether it stored another supplier or
  // category than the early reads assumed.
  const QVariant fornecedorLido = Nota("CODIGO_FORNECEDOR")->Value(),
                 categoriaLida = Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  // The carrier's rule is looked up through the stored note. If the clerk changed the supplier
  // from 10 to 12 without saving, an early read would bring the rule of 10, so early reading needs
  // a stored note with both fields unchanged.
  const bool lidasAntes = btnAddTitulo->Enabled() && !Inserindo() && gravado("CODIGO_FORNECEDOR") &&
                          gravado("SEQUENCIAL_CATEGORIA_ENTRADA");
  if (lidasAntes) {
    leitura.emplace(banco);
    leiturasDaAdicao(false);
    leitura->SendAhead();
  }
  {
    // The withheld taxes' check that follows reads with the apportionment's first reads (kept
    // while this lives); nothing in between writes.
    TDatabase::ReadAhead junto(banco);
    const std::unique_ptr<TQuery> retidos = ImpostosRetidosSemParametro(nota);
    // The apportionment check runs even with the button off; only then is the taxes' query left
    // out, because the method returns before using it. Enabled is tested after this call, so a
    // change made during the check is respected.
    verificaDivergenciaRateioItem(btnAddTitulo->Enabled() ? retidos.get() : nullptr);
    if (!btnAddTitulo->Enabled()) return;
    if (!Valida_GeracaoTitPagar_ImpostosRetidos(nota)) return;
  }
  flag = "Adiciona";
  GravaAntesDeVincular();
  nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // Fresh reads are needed when none were made early or when the save changed a value they depend
  // on. Emplacing again discards the earlier ones, so an old rule cannot be opened by mistake.
  if (!leitura || Nota("CODIGO_FORNECEDOR")->Value() != fornecedorLido ||
      Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value() != categoriaLida)
    leitura.emplace(banco);
  double total = Nota("VALOR_TOTAL")->AsFloat();
  // A note that only transfers ICMS may have a total of 0, which would be refused below; its
  // transfer value then stands in as the amount to cover.
  if (total == 0 && NFE_transferenciaICMS == 1) total = ValorNotaTransferenciaICMS(nota);
  // read before the save, each is taken as it was read (the save left it as it was)
  leiturasDaAdicao(true);
  leitura->Send();
  // The advances' query is not in this list. It is left to Abre, reached only when the note is not
  // yet linked in full.
  for (TQuery *q : {Q_Empenho, somas, Q_VerificaTransportadora, especies.get()}) q->Open();
  const auto soma = [&](const char *c) { return somas->FieldByName(c)->AsFloat(); };
  // VINCULADO and PAGO are sums over VENCIMENTOS_NOTA, so they go stale once advances are linked.
  // The parameters set earlier still hold, and closing and opening is enough.
  const auto releia = [&] {
    somas->Close();
    somas->Open();
  };

  // What the add writes (advances, offsetting, parcels, a title keyed by hand) is one piece of
  // work: an add that stops leaves none of it. Only this screen's database works in it, so its
  // BEGIN goes with the first command.
  banco->StartTransaction(TDatabase::Begin::WithNextCommand);
  try {
    // VINCULADO counts all titles linked to the note, those of withheld taxes included, and serves
    // only to decide whether advances are still of use. What is left to charge is worked out from
    // PAGO, which leaves the tax titles out.
    if (soma("VINCULADO") < total) {
      F_Nota_Entrada_Detalhe_Titulo_Adiantamento = adiantamento;
      // Clears the global pointer however the block is left, by an exception or an Abort too. The
      // form itself lives on with the screen and is used again by the next add.
      struct Limpa {
        ~Limpa() { F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr; }
      } limpa;
      adiantamento->vSequencialNotaEntrada = nota;
      adiantamento->Q_Titulo_Pagar = Q_Titulo_Pagar;
      adiantamento->Abre(Nota("CGC_FORNECEDOR")->AsString(), Nota("CODIGO_EMPRESA")->AsFloat());
      // what follows writes and reads the sums again: from here on nothing is taken read ahead
      leitura.reset();
      if (!Q_Ordem_Compra_Entregue->Active()) AbreDaNota(Q_Ordem_Compra_Entregue);
      // without delivered orders nothing is linked automatically
      if (!Q_Ordem_Compra_Entregue->IsEmpty()) {
        incluiAdiantamentosOrdemCompra(adiantamento->Q_Titulo_Adiantamento, Q_Ordem_Compra_Entregue, total, nota);
        releia();
      }
      // The clerk is asked only while something is still uncovered and advances remain. With a
      // total of 1000 and 600 linked automatically the window opens; with 1000 linked it does not.
      if (soma("VINCULADO") < total && !adiantamento->Q_Titulo_Adiantamento->IsEmpty()) {
        adiantamento->ShowModal();
        releia();
      }
    }
    // Needed for the path that skipped the block above; where it has already been reset, a second
    // reset does nothing.
    leitura.reset();
    const double pago = soma("PAGO");
    // Abort raises an exception, so this check and the next one leave through the catch below,
    // which rolls back and reloads the lists.
    if (pago == 0 && total == 0) {
      MessageDlg("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!", mtWarning, {mbOK});
      Abort();
    }
    // By now the advances of this very add are in the sum. Stopping here undoes those links as
    // well, since they belong to the same transaction.
    if (pago > total) {
      MessageDlg("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!",
                 mtWarning, {mbOK});
      Abort();
    }
    const double resto = total - pago;
    const bool compensa = somas->FieldByName("COMPENSA")->AsInteger() == 1;
    // Cleared at each add because CompensaTitulo reads it later; a true left by the previous add
    // would send it down the wrong branch.
    InseriuCompensacao = false;
    if (Nota("DEVOLUCAO")->AsInteger() == 0) {
      // the receivables of an earlier add are no choice of this one
      LimpaClausulaIn(3);
      const QVariant parceiro = Nota("CODIGO_CLIENTE_FORNECEDOR")->Value();
      // The conditions run from cheap to costly and end with the question, so the clerk is asked
      // only when the setting is on and the partner has open receivables. Filtering each title on
      // ABERTO > 0 keeps a negative balance from hiding another: -50 and 80 count as 80.
      if (compensa &&
          Um("SELECT NVL(SUM(A.ABERTO), 0) FROM (SELECT KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)\n"
                "  ABERTO FROM KOVRA_FIN.TITULO_RECEBER T WHERE T.CODIGO_CLIENTE = :C AND T.DATA_BAIXA IS NULL) A\n"
                " WHERE A.ABERTO > 0",
                {{"C", parceiro}})
                  .toDouble() > 0 &&
          MessageDlg("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?", mtConfirmation, mbYesNo) == mrYes) {
        auto compensacao = CreateScopedForm<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(this);
        F_Nota_Entrada_Detalhe_Titulos_Compensacao = compensacao.get();
        struct Limpa {
          ~Limpa() { F_Nota_Entrada_Detalhe_Titulos_Compensacao = nullptr; }
        } limpa;
        compensacao->SetCaption("Adicionar Títulos a Receber");
        compensacao->vSequencialNotaEntrada = nota;
        if (compensacao->Abre(parceiro, Nota("CODIGO_EMPRESA")->Value(), Nota("CODIGO_INDICE")->Value())) {
          compensacao->ShowModal();
          // The answer is copied to the screen's member because the window is destroyed at the end
          // of this block, while CompensaTitulo needs it after the titles are made.
          InseriuCompensacao = compensacao->InseriuCompensacao;
        }
      }
    }
    const double retido = soma("RETIDO");
    double titulo = 0;
    // Both sides are rounded before they are compared, so a difference below a cent makes no
    // title: 100.004 left against 100.00 withheld gives 0. In that case titulo stays 0, and
    // CompensaTitulo, if it runs, looks for a title in the list.
    if (Round2(resto) - Round2(retido) > 0)
      titulo = GeraTitulos(resto, retido, total, somas->FieldByName("LOCAL_TITULO")->Value(), *especies, compensa);
    if (compensa) CompensaTitulo(titulo);
    banco->Commit();
  } catch (...) {
    // The failure may come after the transaction has already ended, for instance once the parcels'
    // round trip has committed, so the rollback is tried only while one is open.
    if (banco->InTransaction()) banco->Rollback();
    // A list read along with the parcels must not be taken as current after a failure. The flag is
    // dropped and the list read again, so that the grid shows what is really stored.
    listaLidaComParcelas = false;
    AbreDaNota(Q_Titulo_Pagar);
    if (tbsTituloReceberCompensados->TabVisible()) AbreDaNota(Q_Titulo_Compensacao);
    throw;
  }
  MainTable = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->Q_Nota_Entrada : MainTable;
  // Reads the flag and clears it in one step: when the parcels' round trip has already brought the
  // list, a second read is spared, and the next add starts with the flag off.
  if (!std::exchange(listaLidaComParcelas, false)) AbreDaNota(Q_Titulo_Pagar);
  if (tbsTituloReceberCompensados->TabVisible()) AbreDaNota(Q_Titulo_Compensacao);
  habilitaDesabilitaCampos();
}

// Covers Resto less Retido either with the parcels of the carrier's rule or with one title keyed
// by the clerk. Especies and Q_VerificaTransportadora must be open already. The result is the key
// used for offsetting; parcels written without offsetting return 0, because nobody needs their
// key.
double TF_Nota_Entrada_Detalhe_Novo::GeraTitulos(double Resto, double Retido, double Total, const QVariant &Local,
                                                TQuery &Especies, bool Compensa) {
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  const double empresa = Nota("CODIGO_EMPRESA")->AsFloat();
  QVariant credor = Nota("CODIGO_FORNECEDOR")->Value();
  if (credor.isNull() || credor.toDouble() == 0) {
    credor = Nota("CODIGO_CLIENTE")->Value();
    // A client can be the creditor only if its entity also has the supplier relation. The Abort
    // undoes the whole add, advances linked a moment ago included.
    if (!ExisteLinha("SELECT 1 FROM KOVRA_VEN.ENTIDADE E\n"
                     "  JOIN KOVRA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
                     "  JOIN KOVRA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
                     " WHERE E.CODIGO_ENTIDADE = :C AND T.CODIGO = 3",
                     {{"C", credor}})) {
      MessageDlg("Atenção! Este cliente não é um fornecedor!", mtWarning, {mbOK});
      Abort();
    }
  }
  const QVariant complemento = Especies.FieldByName("COMPLEMENTO")->Value();
  const bool categoriaPermitida = Especies.FieldByName("CATEGORIA_PERMITIDA")->AsInteger() > 0;
  // the number of the note's next title: it counts the titles written before it
  const auto numeroTitulo = [&] {
    // Prepared once and kept for later adds. It must come before the parameters are set, since
    // CriaTitulos defines none. Only the title keyed by hand uses this; the parcels get their
    // number inside their INSERT.
    if (!SP_ComplementoTitulo->Prepared()) SP_ComplementoTitulo->Prepare();
    SP_ComplementoTitulo->ParamByName("P_SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
    SP_ComplementoTitulo->ParamByName("P_COMPLEMENTO_TITULO")->SetValue(complemento);
    SP_ComplementoTitulo->ParamByName("P_NUMERO_COMPLEMENTO")->SetValue(Nota("NUMERO_COMPLEMENTO")->Value());
    SP_ComplementoTitulo->ExecProc();
    return SP_ComplementoTitulo->ParamByName("P_COMPLEMENTO_TITULO_NUMERO")->AsString();
  };

  if (Q_VerificaTransportadora->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() != 0) {
    // The parcels demand permission for the category's own species. The manual title further down
    // is less strict and also accepts the company's default one.
    if (!categoriaPermitida) {
      MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtWarning, {mbOK});
      Abort();
    }
    // The parcels by the rule's shares of the rest, the last taking what rounding left; the
    // withheld taxes come off the last one, so that together they carry the rest less them.
    const QDate entrada = Nota("DATA_ENTRADA")->AsDateTime().date();
    // Sum of the parcels already rounded. The last parcel is what remains after it, so rounding
    // differences end up there and are not lost.
    double acumulado = 0;
    TQuery *regra = Q_VerificaTransportadora;
    // the parcels' writes go in one round trip (each title numbered by the server as it is
    // written), with the add's COMMIT when no offsetting follows; a failure stops the add, which
    // undoes them all, so none needs undoing alone
    TStatementQueue escritas(Q_GeraTituloPagar->Database(), TStatementQueue::Undo::AllOrNothing);
    // The title's cost and, on the first of several parcels of a rule approving it, its
    // approval, each a statement the server keeps prepared (as blocks it would compile them
    // at every parcel); the key is the sequence's, read by each when it runs.
    if (!custoParcela) {
      custoParcela = NovaConsulta(
          "BEGIN KOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:N, KOVRA_FIN.SQ_TITULO_PAGAR.CURRVAL); END;");
      // the approval written outside the replication, by the routine that approves a carrier's
      // first parcel (the approval state is the treasury's otherwise)
      aprovacaoParcela = {NovaConsulta("BEGIN KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE; END;"),
                          NovaConsulta("BEGIN KOVRA_FIN.APROVA_PARCELA_TRANSPORTADORA(KOVRA_FIN.SQ_TITULO_PAGAR.CURRVAL); END;"),
                          NovaConsulta("BEGIN KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE; END;")};
    }
    // The statement is kept between adds and still holds the previous note, so the key is set each
    // time.
    DefineParametro(custoParcela.get(), "N", nota);
    // What is common to all parcels is set once here; inside the loop only the due date and the
    // value change. A parameter that varies by parcel has to be set in the loop before the Add.
    TParams &p = Q_GeraTituloPagar->Params();
    p.ParamByName("CODIGO_FORNECEDOR")->SetValue(credor);
    p.ParamByName("DATA_EMISSAO")->SetAsDate(entrada);
    p.ParamByName("COMPLEMENTO_TITULO")->SetValue(complemento);
    p.ParamByName("NUMERO_COMPLEMENTO")->SetValue(Nota("NUMERO_COMPLEMENTO")->Value());
    p.ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    p.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
    p.ParamByName("CODIGO_EMPRESA_LOCAL")->SetValue(Local);
    for (regra->First(); !regra->Eof(); regra->Next()) {
      // The last parcel is known by its number, and the query's ORDER BY NUMERO guarantees that it
      // is reached after the others. Its value needs acumulado complete, so that order must be
      // kept.
      const bool final = regra->FieldByName("NUMERO")->AsFloat() == regra->FieldByName("ULTIMA_PARCELA")->AsFloat();
      double valor;
      // With 1000 left, 50 withheld and three parcels whose first two have 33.33 percent, those
      // two get 333.30 each and the last one 1000 - 666.60 - 50 = 283.40, which makes 950 in all.
      // The last parcel's own percentage is not used. A single parcel is also the last one and
      // gets 950 at once.
      if (!final) {
        valor = Round2(regra->FieldByName("PERCENTUAL")->AsFloat() * Resto / 100);
        acumulado += valor;
      } else {
        valor = Round2(Resto - acumulado - Round2(Retido));
      }
      // Due days count from the entry date here, unlike retornaVencimentoSugerido, which counts
      // from the issue date.
      const QDate vencimento = entrada.addDays(regra->FieldByName("DIAS_VENCIMENTO")->AsInteger());
      p.ParamByName("DATA_VENCIMENTO")->SetAsDate(vencimento);
      p.ParamByName("VALOR")->SetAsFloat(valor);
      escritas.Add(Q_GeraTituloPagar);
      // It has to follow the title directly: it reads CURRVAL, which the title's INSERT has just
      // moved on. Queued after the next title, it would give that one the cost.
      escritas.Add(custoParcela.get());
      // In a rule of three parcels marked "S" only number 1 gets the approval; a rule with a
      // single parcel gets none. The three statements go in the order of the array, so that the
      // replication mode is switched on before the approval and off right after it.
      if (regra->FieldByName("CRITERIO_APROVACAO_PARCELAS")->AsString() == "S" && regra->FieldByName("NUMERO")->AsFloat() == 1 &&
          regra->FieldByName("ULTIMA_PARCELA")->AsFloat() > 1)
        for (const auto &q : aprovacaoParcela) escritas.Add(q.get());
    }
    // With offsetting the commit must wait, because CompensaTitulo still writes in the same
    // transaction. Without it the parcels are the last writes, so their commit can travel with
    // them.
    if (Compensa) {
      escritas.Send();
    } else {
      // the list as the add's end reads it, in the parcels' round trip (closed, it opens at
      // the end when that read did not go)
      Q_Titulo_Pagar->Close();
      Q_Titulo_Pagar->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
      escritas.Read(Q_Titulo_Pagar);
      escritas.SendAndCommit();
      // An open list means its rows came with the parcels, and b_add_vencimentoClick then does not
      // read it again. If the read did not go, the list is still closed and gets opened there.
      listaLidaComParcelas = Q_Titulo_Pagar->Active();
    }
    // the last parcel's, for the offsetting alone
    return Compensa ? Um("SELECT KOVRA_FIN.SQ_TITULO_PAGAR.CURRVAL FROM DUAL", {}).toDouble() : 0;
  }
  // Refused only when neither the category's species nor the company's default is allowed to the
  // user; one of them is enough.
  if (!categoriaPermitida && Especies.FieldByName("PADRAO_PERMITIDA")->AsInteger() == 0) {
    MessageDlg("Espécie de Título não permitida para o usuário! Verifique!", mtError, {mbOK});
    Abort();
  }
  // The number is asked for only now, after the refusals, and counts the titles the note already
  // has at this moment.
  return GeraTituloManual(Resto, Retido, Total, credor, Local, numeroTitulo());
}

// Works out a suggested due date, fills a new title in the payables screen and leaves the clerk to
// confirm it there. It returns the title's key only if the title is found stored afterwards;
// otherwise it aborts, and the caller's rollback removes the rest of the add.
double TF_Nota_Entrada_Detalhe_Novo::GeraTituloManual(double Resto, double Retido, double Total, const QVariant &Credor,
                                                     const QVariant &Local, const QString &NumeroTitulo) {
  const double empresa = Nota("CODIGO_EMPRESA")->AsFloat();
  QString sugerido;
  // List 70 feeds retornaVencimentoSugerido(0). Numbers left from an earlier add would bring the
  // terms of orders that have nothing to do with this note.
  LimpaClausulaIn(70);
  if (!Q_BO->Active()) AbreDaNota(Q_BO);
  if (!Q_Ordem_Compra_Entregue->Active()) AbreDaNota(Q_Ordem_Compra_Entregue);
  // Occurrence reports take precedence over delivered orders. A note with neither keeps an empty
  // suggestion, and the due date then comes from the company's parameters or the entry date.
  if (!Q_BO->IsEmpty()) {
    QList<double> pedidos;
    for (Q_BO->First(); !Q_BO->Eof(); Q_BO->Next()) pedidos << Q_BO->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    InsereClausulaInNumeros(70, pedidos);
    sugerido = retornaVencimentoSugerido(0);
  } else if (!Q_Ordem_Compra_Entregue->IsEmpty()) {
    sugerido = retornaVencimentoSugerido(1);
  }
  const QDate entrada = Nota("DATA_ENTRADA")->AsDateTime().date();
  // Filled inside the lambda and read after the window has closed; 0 means that no title was ever
  // started.
  double chave = 0;
  EditaTitulosPagar(this, [&](TF_Titulo_Pagar &f) {
    f.Q_Empresa->Close();
    f.Q_Empresa->Open();
    f.AbreTitulo(0, 0);
    f.titulo = true;
    TQuery *t = f.Q_TituloPagar;
    t->Insert();
    // The key is there as soon as the row is inserted, before any post. It is kept because the
    // automatic path reopens the title by it and the final check looks for it.
    chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
    t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    t->FieldByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    t->FieldByName("CODIGO_EMPRESA_LOCAL")->SetValue(Local);
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
    Q_ParametrosFinanceiro->ParamByName("DATA_ENTRADA")->SetAsDate(entrada);
    Q_ParametrosFinanceiro->Open();
    // This is the earliest due date accepted: the one the parameters query gives when the company
    // has a minimum term, otherwise the entry date itself.
    QDate vencimento = Q_ParametrosFinanceiro->FieldByName("DIAS_MINIMO_VENCIMENTO")->AsFloat() > 0
                           ? Q_ParametrosFinanceiro->FieldByName("DATA_VENCIMENTO")->AsDateTime().date()
                           : entrada;
    if (!Q_Parametros->Active()) {
      Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(empresa);
      Q_Parametros->Open();
    }
    double desconto = 0, taxa = 0;
    if (Q_Parametros->FieldByName("GERA_DESC_TIT_ACORDO_COMERCIAL")->AsInteger() == 1) {
      AbreDaNota(Q_TaxaDescontoContratual);
      if (!Q_TaxaDescontoContratual->IsEmpty()) {
        taxa = Q_TaxaDescontoContratual->FieldByName("DESCONTO_CONTRATUAL")->AsFloat();
        // The amount serves only to decide whether a discount applies; the title stores the rate.
        // For 2 percent on a Total of 500 this is 10, and DESCONTO later receives 2 with "%" as
        // its type.
        desconto = Round2(taxa * Total / 100);
      }
    }
    // A suggestion can only postpone the due date. With an earliest date on the 15th, a suggested
    // 20th is used while a suggested 10th leaves the 15th. A text that is no valid date counts as
    // today before the comparison.
    if (!sugerido.isEmpty()) {
      InsereDataVencimentoTitulo = "S";
      QDate d = QDate::fromString(sugerido, "dd/MM/yyyy");
      if (!d.isValid()) d = CurrentDate();
      if (d > vencimento) vencimento = d;
    } else {
      InsereDataVencimentoTitulo.clear();
    }
    t->FieldByName("CODIGO_FORNECEDOR")->SetValue(Credor);
    t->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(entrada, QTime()));
    t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(QDateTime(vencimento, QTime()));
    t->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(vencimento, QTime()));
    t->FieldByName("ORIGEM")->SetAsString("M");
    // The title carries what is still uncovered less the withheld taxes: 1000 left with 50
    // withheld gives 950. The caller has already checked that at least a cent remains.
    t->FieldByName("VALOR")->SetAsFloat(Resto - Retido);
    t->FieldByName("NUMERO_TITULO_BANCO")->SetAsString(".");
    t->FieldByName("CODIGO_EMPENHO")->SetValue(Q_Empenho->IsEmpty() ? QVariant() : Q_Empenho->Fields(0)->Value());
    t->FieldByName("CODIGO_INDICE")->SetValue(Nota("CODIGO_INDICE")->Value());
    if (desconto > 0) {
      t->FieldByName("DESCONTO")->SetAsFloat(taxa);
      const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
      // The later of the two dates is used, so a due date already past does not give a discount
      // that has expired on the server's current day.
      t->FieldByName("DATA_DESCONTO")->SetAsDateTime(QDateTime(std::max(vencimento, hoje), QTime()));
      t->FieldByName("DESC_TIPO_DESCONTO")->SetAsString("%");
    }
    t->FieldByName("DESCRICAO_INDICE")->SetValue(Nota("DESCRICAO_INDICE")->Value());
    t->FieldByName("NUMERO_TITULO")->SetAsString(NumeroTitulo);
    t->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetValue(
        RetornaCampo("KOVRA_MAT.Fornecedor", "Razao_Social", "Codigo_Fornecedor", {}, Credor));
    TF_Titulo_Pagar_Detalhe *d = f.Detalhe();
    // the title is written in the add's transaction: the add commits or undoes it with the rest
    d->ConfirmaTransacao = false;
    // With this setting the title is stored before the window opens, and the clerk then edits an
    // existing row. Without it the row is still a pending insert and exists only if the clerk
    // saves it.
    if (RetornaConfiguracao("insere_titulo_automatico_nf").toInt() == 1) {
      // A title without a positive value is not written. Its key then finds no row in the final
      // check, which stops the add.
      if (t->FieldByName("VALOR")->AsFloat() <= 0) {
        t->Cancel();
      } else {
        // Post only completes the row in the dataset, ApplyUpdates sends it to the database and
        // CommitUpdates clears the pending changes. Reopening by key and CustoDaOrdem both read
        // the table, so the three calls must come first.
        t->Post();
        t->ApplyUpdates();
        t->CommitUpdates();
        f.AbreTitulo(0, chave);
        t->Edit();
        CustoDaOrdem(chave, Total);
      }
    }
    d->AtivaOuDesativa = true;
    // The button, the menu item and its shortcut all go, because this add follows a single key: a
    // second title started in the window would escape the check below and the offsetting.
    d->B_Novo->SetVisible(false);
    d->Novo1->SetVisible(false);
    d->Novo1->SetEnabled(false);
    d->Novo1->SetShortCut(scNone);
    // The origin decides how deletion treats a title, either removing it or only unlinking it from
    // the note, so the clerk may see it but not change it.
    d->RG_Origem->SetReadOnly(true);
    d->RG_Origem->SetEnabled(false);
    d->ShowModal();
  });
  // a title the clerk left unsaved is no title: the add stops with nothing written
  if (chave == 0 || !ExisteLinha("SELECT 1 FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T", {{"T", chave}}))
    Abort();
  return chave;
}

// One cost row of the delivered order's commitment for a title stored at once, from the
// configured cost start date on.
void TF_Nota_Entrada_Detalhe_Novo::CustoDaOrdem(double Titulo, double Total) {
  const QVariant inicio = RetornaConfiguracao("Data_Sistema_Custo_NE");
  // No cost row is tried when the start date is not configured, when the note has no entry date or
  // entered before the start, or when Total is not positive. The last test also keeps the division
  // by Total from failing. An entry on the start date itself counts.
  if (inicio.isNull() || Nota("DATA_ENTRADA")->IsNull() ||
      Nota("DATA_ENTRADA")->AsDateTime().date() < inicio.toDate() || Total <= 0)
    return;
  NovaConsulta(
      "INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO,\n"
      "  CODIGO_EMPENHO, VALOR)\n"
      "SELECT KOVRA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_OBJETO_CUSTO, O.CODIGO_EMPENHO,\n"
      "  ROUND(O.VALOR_TOTAL * DECODE(NVL(KOVRA_FIN.VALOR_INDICE(O.CODIGO_INDICE, N.DATA_EMISSAO), 0), 0, 1,\n"
      "        KOVRA_FIN.VALOR_INDICE(O.CODIGO_INDICE, N.DATA_EMISSAO)) / :TOTAL * T.VALOR, 2)\n"
      "  FROM KOVRA_FIN.TITULO_PAGAR T\n"
      "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND E.CODIGO_OBJETO_CUSTO IS NOT NULL\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN KOVRA_MAT.ORDEM_COMPRA_ENTREGUE OE ON OE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN KOVRA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA\n"
      "   AND O.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA AND O.CODIGO_EMPENHO IS NOT NULL\n"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR = :T\n"
      " ORDER BY OE.ANO_ORDEM_COMPRA, OE.NUMERO_ORDEM_COMPRA FETCH FIRST 1 ROWS ONLY",
      {{"TOTAL", Total}, {"T", Titulo}})
      ->ExecSQL();
}

// Ties the new title to the note's offset receivables, inside the caller's transaction. When the
// clerk has just chosen receivables, their rows already exist and only receive the title;
// otherwise the receivables the note had before are repeated for it.
void TF_Nota_Entrada_Detalhe_Novo::CompensaTitulo(double Titulo) {
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // A key of 0 means this add made no title, so the current row of the list stands in. If there is
  // none either, the branch that repeats receivables does nothing.
  if (Titulo == 0 && Q_Titulo_Pagar->Active() && !Q_Titulo_Pagar->IsEmpty())
    Titulo = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  if (InseriuCompensacao) {
    NovaConsulta("UPDATE KOVRA_MAT.NOTA_ENTRADA_COMPENSACAO SET SEQUENCIAL_TITULO_PAGAR = :T\n"
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :N\n"
                 "   AND SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 3)",
                 {{"T", Titulo}, {"N", nota}})
        ->ExecSQL();
  } else if (Titulo != 0 && !ExisteLinha("SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_COMPENSACAO\n"
                                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TITULO_PAGAR = :T",
                                          {{"N", nota}, {"T", Titulo}})) {
    // Grouping gives one row per receivable, however many titles it is already tied to. With
    // receivables 7 and 8 on the note, a new title adds two rows. The test above keeps a title
    // that already has rows from getting them twice.
    NovaConsulta("INSERT INTO KOVRA_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO, SEQUENCIAL_NOTA_ENTRADA,\n"
                 "  SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR)\n"
                 "SELECT NULL, C.SEQUENCIAL_NOTA_ENTRADA, C.SEQUENCIAL_TITULO_RECEBER, :T\n"
                 "  FROM KOVRA_MAT.NOTA_ENTRADA_COMPENSACAO C WHERE C.SEQUENCIAL_NOTA_ENTRADA = :N\n"
                 " GROUP BY C.SEQUENCIAL_NOTA_ENTRADA, C.SEQUENCIAL_TITULO_RECEBER",
                 {{"T", Titulo}, {"N", nota}})
        ->ExecSQL();
  }
}

// ---- changing -------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick(TComponent *) {
  // The grid's menu and double click lead here too, so the button's state is tested again along
  // with the presence of a row.
  if (!btnAltTitulo->Enabled() || !Q_Titulo_Pagar->Active() || Q_Titulo_Pagar->IsEmpty()) return;
  flag = "Modifica";
  vNotaImportada = false;
  const double chave = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  if (!Q_VerificaTransportadora->Active()) AbreDaNota(Q_VerificaTransportadora);
  EditaTitulosPagar(this, [&](TF_Titulo_Pagar &f) {
    f.Q_Empresa->Close();
    f.Q_Empresa->Open();
    f.AbreTitulo(0, chave);
    // A title that cannot be read back by its key is reported as a lack of rights. The return
    // leaves only the lambda; the list is still read again below.
    if (f.Q_TituloPagar->IsEmpty()) {
      MessageDlg("Usuário não possui direitos para alterar este vencimento !", mtInformation, {mbOK});
      return;
    }
    TF_Titulo_Pagar_Detalhe *d = f.Detalhe();
    d->B_Novo->SetVisible(false);
    d->Novo1->SetVisible(false);
    d->Novo1->SetEnabled(false);
    d->Novo1->SetShortCut(scNone);
    d->RG_Origem->SetReadOnly(true);
    d->RG_Origem->SetEnabled(false);
    const QString situacao = Situacao();
    // Parcels made by a carrier's rule are treated like those of a closed, cancelled or denied
    // note, because changing one alone would break the split that GeraTitulos made among them.
    d->v_nota_entrada_fechado = situacao.startsWith("C") || situacao.startsWith("F") || situacao.startsWith("R") ||
                                Q_VerificaTransportadora->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() == 1;
    f.B_Altera->Click();
  });
  // The payables screen works on its own query, so the list shows the change only after being read
  // again.
  AbreDaNota(Q_Titulo_Pagar);
}

// ---- deleting and unlinking -----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick(TComponent *) {
  // Three cases follow: parcels of a carrier's rule are removed as a set, the note's own title is
  // deleted alone, and a title of origin "A" or "T" only leaves the note and goes on existing.
  if (!btnDelTitulo->Enabled() || !Q_Titulo_Pagar->Active() || Q_Titulo_Pagar->IsEmpty()) return;
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  if (!Q_VerificaTransportadora->Active()) AbreDaNota(Q_VerificaTransportadora);
  TDatabase *banco = Q_Titulo_Pagar->Database();
  // Runs the given writes as one unit: they are committed together, or rolled back with the error
  // passed on to the caller. The message or reload that belongs to success must therefore come
  // after the call.
  const auto numaTransacao = [banco](const std::function<void()> &Acao) {
    banco->StartTransaction();
    try {
      Acao();
      banco->Commit();
    } catch (...) {
      if (banco->InTransaction()) banco->Rollback();
      throw;
    }
  };
  if (Q_VerificaTransportadora->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() != 0) {
    // a carrier's parcels go together
    numaTransacao([&] {
      // The block has several statements and no COMMIT of its own, so it needs the transaction
      // around it; a failure halfway would otherwise leave costs removed and titles still present.
      Q_ExcluirTitulos->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
      Q_ExcluirTitulos->ExecSQL();
    });
    AbreDaNota(Q_Titulo_Pagar);
  } else {
    const QString origem = Q_Titulo_Pagar->FieldByName("ORIGEM")->AsString();
    if (origem != "A" && origem != "T") {
      // the note's own title goes through the payables' delete; its retained taxes' dates follow
      const QVariant tributacao = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->Value();
      // Taken now, like the tax key, because the row is gone after the deletion and the call below
      // still needs both.
      const QVariant empresa = Q_Titulo_Pagar->FieldByName("CODIGO_EMPRESA")->Value();
      if (!ExcluiTituloPagarNotaEntrada(Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()))
        MessageDlg("Usuário não possui direitos para excluir este vencimento !", mtInformation, {mbOK});
      // This block ends in its own COMMIT, which is why it does not go through numaTransacao.
      NovaConsulta("BEGIN KOVRA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO(:NOTA, :TRIBUTACAO, :EMPRESA); COMMIT; END;",
                   {{"NOTA", nota}, {"TRIBUTACAO", tributacao}, {"EMPRESA", empresa}})
          ->ExecSQL();
      AbreDaNota(Q_Titulo_Pagar);
      habilitaDesabilitaCampos();
    } else {
      // Only an advance asks for confirmation; origin "T" is unlinked straight away. A refusal
      // leaves before anything is written.
      if (origem == "A" &&
          MessageDlg("Deseja DESVINCULAR o título de adiantamento da Nota?", mtConfirmation, mbYesNo) != mrYes)
        return;
      const double titulo = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
      // the title leaves the note and its link together
      numaTransacao([&] {
        NovaConsulta("UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                     {{"T", titulo}})
            ->ExecSQL();
        NovaConsulta("DELETE FROM KOVRA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND SEQUENCIAL_TITULO_PAGAR = :T",
                     {{"N", nota}, {"T", titulo}})
            ->ExecSQL();
      });
      AbreDaNota(Q_Titulo_Pagar);
    }
  }
  if (!Q_Titulo_Pagar->IsEmpty()) btnDelTitulo->SetEnabled(v_credito_icms_ativo_permanente != 1);
  if (tbsTituloReceberCompensados->TabVisible()) AbreDaNota(Q_Titulo_Compensacao);
}

// ---- the expense contract's parcel ----------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::btnContratoClick(TComponent *) {
  if (DBEdit_Contrato->CanFocus()) DBEdit_Contrato->SetFocus();
  // The contracts offered are the supplier's own, so without one there is nothing to search. The
  // table must be in edit mode before LimpaContrato can clear the fields.
  if (Nota("CODIGO_FORNECEDOR")->IsNull()) {
    if (!Editando()) MainTable->Edit();
    LimpaContrato();
    MessageDlg("É necessário informar o fornecedor!", mtWarning, {mbOK});
    Abort();
  }
  // Replacing the parameter by the column itself makes the condition true for any parcel that has
  // a contract, so one fragment serves the sum per contract here and the search within one
  // contract elsewhere. If :CONTRATO is renamed in ParcelasLivres, this replacement must follow.
  const QVariant escolhido = nota_entrada::Pesquisa5(
      "SELECT C.ID_CONTRATO \"Contrato\", C.DESCRICAO \"Descrição\", C.ID_TIPO_CONTRATO \"Tipo\", TC.DESCRICAO \"Descrição Tipo\",\n"
      "  TO_CHAR(P.PENDENTE, 'FM999G999G990D90') \"Valor Pendente\"\n"
      "  FROM KOVRA_FIN.CONTRATO C JOIN KOVRA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
      "  JOIN (SELECT T.ID_CONTRATO, SUM(T.VALOR) PENDENTE\n" +
          QString(ParcelasLivres).replace(":CONTRATO", "T.ID_CONTRATO") +
          " GROUP BY T.ID_CONTRATO) P ON P.ID_CONTRATO = C.ID_CONTRATO\n"
          " WHERE C.CODIGO_FORNECEDOR = :FORNECEDOR AND P.PENDENTE > 0\n ORDER BY C.ID_CONTRATO",
      {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}, {"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->AsFloat()}}, 1, 1,
      1);
  if (escolhido.isNull()) return;
  if (!Editando()) MainTable->Edit();
  Nota("ID_CONTRATO")->SetValue(escolhido);
  // The exit handler is called as if the code had been typed, so a picked contract goes through
  // the same lookup and passes the focus on to the parcel.
  edtContratoExit(DBEdit_Contrato);
}

// Leaves SEQUENCIAL_TITULO_PAGAR alone; edtContratoExit clears it separately when the contract is
// emptied. The callers put the table in edit mode first.
void TF_Nota_Entrada_Detalhe_Novo::LimpaContrato() {
  for (const char *c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
    Nota(c)->Clear();
}

// Exit handlers run even when nothing was typed. Testing the situation before calling Edit keeps a
// mere passage through the field from opening a note whose contract can no longer change.
bool TF_Nota_Entrada_Detalhe_Novo::EditaContrato() {
  const QString situacao = Situacao();
  if (situacao != "A" && situacao != "D") return false;
  if (!Editando() && !Inserindo()) MainTable->Edit();
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::edtContratoExit(TComponent *) {
  if (!EditaContrato()) return;
  if (Nota("ID_CONTRATO")->IsNull()) {
    LimpaContrato();
    Nota("SEQUENCIAL_TITULO_PAGAR")->Clear();
    return;
  }
  if (Nota("CODIGO_FORNECEDOR")->IsNull()) {
    LimpaContrato();
    MessageDlg("É necessário informar o fornecedor!", mtWarning, {mbOK});
    Abort();
  }
  // The description comes back null when the contract belongs to another supplier or has no free
  // parcel with value. The field is then blank while the typed ID_CONTRATO stays, so the blank
  // description is what shows the clerk that nothing was found.
  const QVariant descricao =
      Um(QString("SELECT C.DESCRICAO FROM KOVRA_FIN.CONTRATO C\n"
                    " WHERE C.ID_CONTRATO = :CONTRATO AND C.CODIGO_FORNECEDOR = :F\n"
                    "   AND (SELECT NVL(SUM(T.VALOR), 0)\n") +
                ParcelasLivres + ") > 0",
            {{"CONTRATO", Nota("ID_CONTRATO")->Value()}, {"F", Nota("CODIGO_FORNECEDOR")->Value()},
             {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  Nota("DESCRICAO_CONTRATO")->SetValue(descricao);
  if (DBEdit_Parcela->CanFocus()) DBEdit_Parcela->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick(TComponent *) {
  if (DBEdit_Parcela->CanFocus()) DBEdit_Parcela->SetFocus();
  if (!Editando() && !Inserindo()) MainTable->Edit();
  if (Nota("ID_CONTRATO")->IsNull()) {
    Nota("NUMERO_TITULO")->Clear();
    MessageDlg("É necessário informar o contrato antes de pesquisar a parcela!", mtWarning, {mbOK});
    Abort();
  }
  const QVariant escolhido = nota_entrada::Pesquisa5(
      "SELECT T.SEQUENCIAL_TITULO_PAGAR \"Sequencial\", T.NUMERO_TITULO \"Número Título\", T.DATA_VENCIMENTO \"Data Vencimento\",\n"
      "  TO_CHAR(T.VALOR, 'FM999G999G990D90') \"Valor\"\n" +
          QString(ParcelasLivres) + " ORDER BY T.DATA_VENCIMENTO DESC",
      {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}, {"CONTRATO", Nota("ID_CONTRATO")->AsFloat()}}, 1, 1, 2);
  if (escolhido.isNull()) return;
  Nota("SEQUENCIAL_TITULO_PAGAR")->SetValue(escolhido);
  // The number has to be filled in before the exit handler runs, because that handler takes a
  // blank number as a wish to remove the parcel and clears the key just chosen.
  Nota("NUMERO_TITULO")->SetValue(
      Um("SELECT NUMERO_TITULO FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T", {{"T", escolhido}}));
  edtParcelaExit(DBEdit_Parcela);
}

// Completes the parcel's key, due date, number and value from the contract's free parcels. A blank
// number unlinks the parcel, and a number without a contract is refused.
void TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit(TComponent *) {
  if (!EditaContrato()) return;
  const auto limpa = [this] {
    for (const char *c : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"}) Nota(c)->Clear();
  };
  if (Nota("NUMERO_TITULO")->AsString().trimmed().isEmpty()) {
    limpa();
    return;
  }
  if (Nota("ID_CONTRATO")->IsNull()) {
    limpa();
    MessageDlg("É necessário informar o contrato!", mtWarning, {mbOK});
    Abort();
  }
  // A key already on the note, such as the one the search has just set, is preferred because it
  // names one parcel exactly. Searching by number may find several, and then the one due first is
  // taken.
  const bool porChave = !Nota("SEQUENCIAL_TITULO_PAGAR")->IsNull();
  auto q = NovaConsulta(QString("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n") +
                            ParcelasLivres +
                            (porChave ? "   AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n" : "   AND T.NUMERO_TITULO = :CHAVE\n") +
                            " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO DESC",
                        {{"CONTRATO", Nota("ID_CONTRATO")->Value()},
                         {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                         {"CHAVE", porChave ? Nota("SEQUENCIAL_TITULO_PAGAR")->Value() : Nota("NUMERO_TITULO")->Value()}});
  q->Open();
  // When no free parcel matches, the fields keep what they had and no message appears.
  if (q->IsEmpty()) return;
  txtValor->SetCaption(FormatFloat(",0.00", q->FieldByName("VALOR")->AsFloat()));
  Nota("SEQUENCIAL_TITULO_PAGAR")->SetValue(q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  Nota("VENCIMENTO_PARCELA")->SetValue(q->FieldByName("DATA_VENCIMENTO")->Value());
  Nota("NUMERO_TITULO")->SetValue(q->FieldByName("NUMERO_TITULO")->Value());
  Nota("VALOR_TITULO")->SetValue(q->FieldByName("VALOR")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::edtDataVencimentoExit(TComponent *) {
  if (contrato_despesa != 1 || Nota("VENCIMENTO_PARCELA")->IsNull() || Nota("DATA_ENTRADA")->IsNull()) return;
  // Only the days are compared, without the time, and equal days pass: a parcel due on the day of
  // entry is accepted, one due the day before is not.
  if (Nota("VENCIMENTO_PARCELA")->AsDateTime().date() < Nota("DATA_ENTRADA")->AsDateTime().date()) {
    MessageDlg("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
               "contrato!",
               mtError, {mbOK});
    if (DBDateEdit_Vencimento->CanFocus()) DBDateEdit_Vencimento->SetFocus();
    Abort();
  }
}

// ---- the dates and the financial rule of returns --------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::TravaDataComBoletim(TDBDateEdit *Data, const QString &Nome) {
  if (FsolicitarBoletimOcorrencia != 1) return;
  if (!Q_BO->Active()) AbreDaNota(Q_BO);
  // The lock needs both a linked report and IMPRIME_NOTA at 1; a report alone does not hold the
  // date. Q_BO is opened just above if needed, since the test relies on its rows.
  const bool travada = !Q_BO->IsEmpty() && Nota("IMPRIME_NOTA")->AsInteger() == 1;
  if (travada)
    MessageDlg("Não é possível alterar a \"" + Nome + "\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada ",
               mtWarning, {mbOK});
  Data->SetReadOnly(travada);
}

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Enter(TComponent *) { TravaDataComBoletim(DBDateEdit1, "Data de Entrada"); }

void TF_Nota_Entrada_Detalhe_Novo::dbDataEmissaoEnter(TComponent *) {
  TravaDataComBoletim(dbDataEmissao, "Data de Emissão");
}

// True from the configured start day on, that day included. A missing or blank setting, or an
// invalid date in the control, gives false. The date is taken from the control and not from the
// field, so what the clerk sees there is what decides.
bool TF_Nota_Entrada_Detalhe_Novo::utilizaNovaDevolucaoFinanceira() {
  const QVariant inicio = RetornaConfiguracao("INICIO_NOVA_DEV_FINANCEIRA");
  const QDate entrada = DBDateEdit1->Date();
  return !inicio.isNull() && !inicio.toString().isEmpty() && entrada.isValid() && entrada >= inicio.toDateTime().date();
}

// Evaluated again each time the date is left, because moving it across the configured start shows
// or hides the group.
void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Exit(TComponent *) {
  grpRegraFinanceira->SetVisible(utilizaNovaDevolucaoFinanceira());
}

// a day picked in the calendar counts as the date left
void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1PropertiesCloseUp(TComponent *Sender) { DBDateEdit1Exit(Sender); }
