// Where the cost of a direct-application material goes: the splits among commitment accounts
// and cost objects, typed by the clerk or proposed from the purchase orders the invoice
// delivers, and the freight rows a freight category adds at the import.
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <ExtCtrls.h>
#include <DBGrids.h>
#include <cxEdit.h>
#include <cxEdits.h>
#include <StdCtrls.h>

namespace {

// Sums and shares below are worked in TDecimal. This overload reads the field through a double,
// while the one for variants takes the value as the query gave it.
TDecimal Dec(TField *f) { return TDecimal::FromDouble(f->AsFloat()); }
TDecimal Dec(const QVariant &v) { return TDecimal::FromVariant(v); }

// Which allocation gives an order item's groups.
enum TOrigemDivisao { odPorItem, odRateioOrdem, odSolicitacao };

// The groups (commitment, cost object) of the material's items in the listed orders, with their
// values: the order item's cost allocation, or the purchase request behind it.
std::unique_ptr<TQuery> Grupos(const QStringList &ordens, const QString &material, TOrigemDivisao origem) {
  // An order is matched as the text year/number, such as 2024/15, so the entries of ordens need
  // exactly that form. The %1 stays in the text for ConsultaDasOrdens, which receives the list.
  const QString filtro = "I.CODIGO_MATERIAL = :MATERIAL AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (%1)";
  const QString rateio = "SELECT C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.VALOR FROM KOVRA_MAT.ITEM_COMPRA I\n"
                         "  JOIN KOVRA_MAT.ITEM_COMPRA_CUSTO C ON C.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA WHERE " + filtro;
  // The left join keeps an item that has no purchase request: its codes come out null, but its
  // value still counts in the total the shares are taken from.
  const QString solicitacao = "SELECT S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO, I.VALOR_TOTAL VALOR FROM KOVRA_MAT.ITEM_COMPRA I\n"
                              "  LEFT JOIN KOVRA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA WHERE " +
                              filtro;
  // For odPorItem an item falls in one half only: APLICACAO_DIRETA 1 reads its cost allocation,
  // anything else, null included, reads the request. UNION ALL keeps equal rows: two items of
  // 100.00 with the same codes must add up to 200.00, where a plain UNION would leave 100.00.
  const QString fonte = origem == odRateioOrdem   ? rateio
                        : origem == odSolicitacao ? solicitacao
                                                  : rateio + " AND NVL(I.APLICACAO_DIRETA, 0) = 1\nUNION ALL\n" +
                                                        solicitacao + " AND NVL(I.APLICACAO_DIRETA, 0) <> 1";
  // One row comes out per pair of commitment and cost object, null codes grouping together. MIN
  // picks a description without grouping by it, and the left joins keep a group whose code has no
  // description.
  auto q = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConsultaDasOrdens(
      "SELECT G.CODIGO_EMPENHO, MIN(E.DESCRICAO) DESCRICAO_EMPENHO, G.CODIGO_OBJETO_CUSTO,\n"
                        "  MIN(O.DESCRICAO) DESCRICAO_OBJETO, SUM(G.VALOR) VALOR\n"
                        "FROM (" + fonte + ") G\n"
                        "  LEFT JOIN KOVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = G.CODIGO_EMPENHO\n"
                        "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = G.CODIGO_OBJETO_CUSTO\n"
                        "GROUP BY G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO\n"
                        "ORDER BY G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO",
      ordens);
  q->ParamByName("MATERIAL")->SetAsFloat(material.toDouble());
  // Handed over open and owned by the caller, so the groups can be read only while the returned
  // pointer lives.
  q->Open();
  return q;
}

// The proposals' and the freight's own codes come from the orders and the category: they are
// not checked against the chart while such a split is written.
struct TDivisaoPropostaGuard {
  // A reference to the form's own flag, which the OnValidate handlers of both code fields read.
  bool &flag;
  explicit TDivisaoPropostaGuard(bool &f) : flag(f) { flag = true; }
  // Runs also when an assignment or Post throws, so codes typed later are checked again. It sets
  // false instead of restoring the earlier value, so two guards must not be nested.
  ~TDivisaoPropostaGuard() { flag = false; }
};

}  // namespace

// Columns and fields are looked up by name here, so the grid and RxMDistribuicaoCusto must already
// have theirs when this is called.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaEventosDistribuicao() {
  auto *botoes = CreateControl<TPanel>(this, GBDistribuicao, "pnlDistribuicao");
  botoes->SetAlign(alRight);
  botoes->SetWidth(60);
  BIncluirDistribuicao = CreateControl<TSpeedButton>(this, botoes, "BIncluirDistribuicao");
  BIncluirDistribuicao->SetHint("Inclui Distribuição Financeira");
  BIncluirDistribuicao->SetCaption("Inclui");
  BIncluirDistribuicao->SetBounds(4, 8, 52, 26);
  BExcluirDistribuicao = CreateControl<TSpeedButton>(this, botoes, "BExcluirDistribuicao");
  BExcluirDistribuicao->SetHint("Exclui Distribuição Financeira");
  BExcluirDistribuicao->SetCaption("Exclui");
  BExcluirDistribuicao->SetBounds(4, 40, 52, 26);
  BIncluirDistribuicao->OnClick = [this](TComponent *s) { BIncluirDistribuicaoClick(s); };
  BExcluirDistribuicao->OnClick = [this](TComponent *s) { BExcluirDistribuicaoClick(s); };
  gridDistribuicao->SetReadOnly(false);
  // the account's and cost object's lookups write their code into the split being edited
  for (auto [coluna, tipo] : {std::pair{"CodigoContaContabil", 8}, {"CodigoObjetoCusto", 9}}) {
    auto *botao = gridDistribuicao->ColumnByFieldName(coluna)->SetPropertiesClass<TcxButtonEditProperties>();
    // Copied into plain variables because C++17 does not let a lambda capture a structured
    // binding. The handler holds its own copies, as it runs long after the loop has ended.
    const QString campo = coluna;
    const int t = tipo;
    botao->OnButtonClick = [this, campo, t](TComponent *, int) {
      if (RxMDistribuicaoCusto->IsEmpty()) return;
      const QString r = AbrePesquisa(t);
      if (r.isEmpty()) return;
      // Only a browsing dataset needs Edit; a split already being inserted or edited goes on as it
      // is.
      if (RxMDistribuicaoCusto->State() == dsBrowse) RxMDistribuicaoCusto->Edit();
      // The assignment fires the field's OnValidate, so a code picked in the lookup is checked and
      // gets its description just like a typed one.
      RxMDistribuicaoCusto->FieldByName(campo)->SetAsString(r);
    };
  }
  // The validators below write these descriptions from the codes, so they are not typed.
  for (const char *c : {"ContaContabil", "ObjetoCusto"}) gridDistribuicao->ColumnByFieldName(c)->SetReadOnly(true);
  RxMDistribuicaoCusto->FieldByName("Valor")->SetDisplayFormat(",0.00");

  const auto d = [this](const char *c) { return RxMDistribuicaoCusto->FieldByName(c); };
  d("CodigoContaContabil")->OnValidate = [this, d](TField *f) {
    const QString codigo = f->AsString().trimmed();
    // A proposed code comes with its own description or none, and an empty or zero account means
    // that none is chosen yet; neither is looked up.
    if (divisaoProposta || codigo.isEmpty() || codigo == "0") return;
    // Accepts an account of the company itself or of a company that has it as a branch. If both
    // have the account, the order makes the description of the lower company code the one shown.
    // The number is formatted without decimals because the default format would turn 1234567890
    // into 1.23457e+09.
    auto q = NovaConsulta("SELECT DESCRICAO FROM KOVRA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA\n"
                          "  AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IN\n"
                          "       (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
                          "ORDER BY CODIGO_EMPRESA",
                          {{"CONTA", QString::number(f->AsFloat(), 'f', 0)}, {"EMPRESA", CodigoEmpresa}});
    q->Open();
    if (q->IsEmpty()) {
      // An unattended import has nobody to close a message box, so the text travels in the
      // exception.
      if (vImportacaoAutomatica) throw Exception("Conta Contábil não existe!");
      // the second generation names the note and its distribution
      if (Geracao == gmV2)
        Application->MessageBox(NumeroNota + " - Conta Contábil não existe!", "Distribuição de Custo", MB_ICONINFORMATION);
      else
        Application->MessageBox("Conta Contábil não existe!", ".:: Informação ::.", MB_ICONINFORMATION);
      // Abort raises a silent exception: the typed account is refused without a second message.
      Abort();
    }
    d("ContaContabil")->SetAsString(q->FieldByName("DESCRICAO")->AsString());
  };
  d("CodigoObjetoCusto")->OnValidate = [this, d](TField *f) {
    const QString codigo = f->AsString().trimmed();
    if (divisaoProposta || codigo.isEmpty()) return;
    bool numero = false;
    // Text that is not a number skips the query and leaves a null description, so it meets the
    // same refusal as an unknown code.
    const double objeto = codigo.toDouble(&numero);
    const QVariant descricao =
        numero ? RetornaCampo("KOVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", objeto) : QVariant();
    if (descricao.isNull()) {
      // Only an attended second generation shows a box with the note's number; the other
      // generations throw for the clerk too.
      if (Geracao != gmV2 || vImportacaoAutomatica) throw Exception("Objeto de Custo não existe!");
      Application->MessageBox(NumeroNota + " - Objeto de Custo não existe!", "Distribuição de Custo", MB_ICONINFORMATION);
      Abort();
    }
    d("ObjetoCusto")->SetAsString(descricao.toString());
  };
  // A zero value is refused only together with an account. That lets BIncluirDistribuicaoClick
  // post its blank row, which has neither. The check does not look at divisaoProposta, so it holds
  // for proposed and freight splits as well.
  RxMDistribuicaoCusto->BeforePost = [d](TDataSet *) {
    if (d("Valor")->AsFloat() == 0 && d("CodigoContaContabil")->AsFloat() > 0) throw Exception("É necessário informar o Valor! ");
  };
  // only the splits of the current row's material show
  RxMDistribuicaoCusto->OnFilterRecord = [this](TDataSet *t, bool &aceita) {
    bool a = false, b = false;
    // Compared as integers, so "007" and "7" are the same material. Empty or non-numeric text
    // counts as 0 on both sides, which shows the splits without a material under an item without
    // one.
    const int deste = t->FieldByName("ProdutoPara")->AsString().toInt(&a);
    const int doItem = RxMemoryData->FieldByName("ProdutoPara")->AsString().toInt(&b);
    aceita = (a ? deste : 0) == (b ? doItem : 0);
  };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BIncluirDistribuicaoClick(TComponent *) {
  if (RxMemoryData->IsEmpty()) return;
  RxMDistribuicaoCusto->Append();
  RxMDistribuicaoCusto->FieldByName("Valor")->SetAsFloat(0);
  RxMDistribuicaoCusto->FieldByName("id_item")->SetAsInteger(RxMemoryData->FieldByName("id_item")->AsInteger());
  // Without the current item's material the filter would hide the new split as soon as it is
  // posted.
  RxMDistribuicaoCusto->FieldByName("ProdutoPara")->SetAsString(RxMemoryData->FieldByName("ProdutoPara")->AsString());
  RxMDistribuicaoCusto->FieldByName("CodigoAlmoxarifado")
      ->SetAsFloat(RxMemoryData->FieldByName("CodigoAlmoxarifado")->AsFloat());
  RxMDistribuicaoCusto->Post();
  gridDistribuicao->SetSelectedIndex(0);
  // The group box is hidden for items that are not of direct application, and focusing a control
  // that cannot take it raises an error.
  if (gridDistribuicao->CanFocus()) gridDistribuicao->SetFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BExcluirDistribuicaoClick(TComponent *) {
  if (!RxMDistribuicaoCusto->IsEmpty()) RxMDistribuicaoCusto->Delete();
}

// Shares the cost of the current row of RxMemoryData among the groups: one pass adds up the total,
// a second writes a split per group. It appends without looking for earlier splits, so the callers
// test for those and place the item row first.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaDivisoes(TQuery *Grupos) {
  const auto i = [this](const char *c) { return RxMemoryData->FieldByName(c); };
  TDecimal total;
  for (Grupos->First(); !Grupos->Eof(); Grupos->Next()) total += Dec(Grupos->FieldByName("VALOR")->Value());
  // No groups, or groups that add up to zero, give no shares; leaving here also keeps the division
  // below from a zero divisor.
  if (total.IsZero()) return;
  // each part of the item's cost taken by the share and rounded (halves to even) before adding;
  // no remainder is moved to any split
  const TDecimal partes[] = {Dec(i("ProdutoValor")), -Dec(i("DescontoItem")), Dec(i("DespesasAcessorias")),
                             Dec(i("ValorFrete")),   Dec(i("ValorIPI")),      Dec(i("VALOR_ICMS_ST_RETIDO"))};
  for (Grupos->First(); !Grupos->Eof(); Grupos->Next()) {
    const TDecimal valorGrupo = Dec(Grupos->FieldByName("VALOR")->Value());
    TDecimal valor;
    // Multiplying before dividing leaves the rounding to the end. With groups of 100 and 200, a
    // product value of 10.00 and freight of 1.00, the first gets 3.33 + 0.33 = 3.66 and the second
    // 6.67 + 0.67 = 7.34. The discount is in the list with its sign turned, so it lowers the
    // split.
    for (const TDecimal &p : partes) valor += (valorGrupo * p).Div(total, 2, arMetadePar);
    RxMDistribuicaoCusto->Append();
    const auto d = [this](const char *c) { return RxMDistribuicaoCusto->FieldByName(c); };
    // Must stand before the codes are assigned, since the assignment itself fires OnValidate. It
    // lasts until after the Post of this round.
    TDivisaoPropostaGuard proposta(divisaoProposta);
    d("id_item")->SetAsInteger(i("id_item")->AsInteger());
    d("CodigoAlmoxarifado")->SetAsFloat(i("CodigoAlmoxarifado")->AsFloat());
    d("ProdutoPara")->SetAsString(i("ProdutoPara")->AsString());
    d("CodigoContaContabil")->SetValue(Grupos->FieldByName("CODIGO_EMPENHO")->Value());
    // Written here because the validator that would fill it is skipped for a proposal.
    d("ContaContabil")->SetAsString(Grupos->FieldByName("DESCRICAO_EMPENHO")->AsString());
    // A null or zero cost object means none, and the field stays unset.
    if (Grupos->FieldByName("CODIGO_OBJETO_CUSTO")->AsFloat() > 0)
      d("CodigoObjetoCusto")->SetAsString(Grupos->FieldByName("CODIGO_OBJETO_CUSTO")->AsString());
    d("ObjetoCusto")->SetAsString(Grupos->FieldByName("DESCRICAO_OBJETO")->AsString());
    d("Valor")->SetAsFloat(valor.ToDouble());
    RxMDistribuicaoCusto->Post();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PropoeDistribuicaoOrdemCompra(const QString &Material) {
  const QStringList ordens = OrdensDoMemo();
  // With the filter on this material, IsEmpty below asks whether this material has splits, not
  // whether the note has any. The filter stays on afterwards.
  RxMDistribuicaoCusto->SetFilter("ProdutoPara = " + Material);
  RxMDistribuicaoCusto->SetFiltered(true);
  // Splits already there, typed or proposed, are kept, so a repeated call does not double them.
  if (!RxMDistribuicaoCusto->IsEmpty() || Memo_OrdemCompra->Lines()->Text().trimmed().isEmpty()) return;
  // The shares are taken from the current item, so RxMemoryData must stand on the row of this
  // material. The temporary query lives until the call returns.
  AdicionaDivisoes(Grupos(ordens, Material, odPorItem).get());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PropoeDistribuicaoNota() {
  // With the filter off, a single split of any item is enough to stop the proposal for the whole
  // note.
  RxMDistribuicaoCusto->SetFiltered(false);
  if (!RxMDistribuicaoCusto->IsEmpty() || Memo_OrdemCompra->Lines()->Text().trimmed().isEmpty()) return;
  // Called before the loop because the origin of the groups is chosen there by ordemCompraDireta.
  verificaOrdemCompraDireta();
  const QStringList ordens = OrdensDoMemo();
  // AdicionaDivisoes reads the row the loop stands on. The loop ends past the last item and does
  // not return to the row that was current before.
  for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next())
    if (RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger() == 1)
      AdicionaDivisoes(Grupos(ordens, RxMemoryData->FieldByName("ProdutoPara")->AsString(),
                              ordemCompraDireta == 1 ? odRateioOrdem : odSolicitacao)
                           .get());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DistribuiCustoFrete() {
  if (q_CategoriaEntrada->FieldByName("FRETE")->AsInteger() != 1 || RxMemoryData->IsEmpty()) return;
  TDecimal F;
  // F is the net value of all items, the amount to be laid on the freight accounts.
  for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next()) F += Dec(RxMemoryData->FieldByName("ProdutoValorLiquido"));
  RxMDistribuicaoCusto->SetFiltered(false);
  // Every freight split is tied to the first item, whichever items made up F.
  RxMemoryData->First();
  const QVariant objeto = q_CategoriaEntrada->FieldByName("OBJETO_CUSTO_FRETE")->Value();
  // The guard skips the validators and no description is written here, so ContaContabil and
  // ObjetoCusto stay unset on these rows.
  const auto adiciona = [&](const QVariant &conta, const TDecimal &valor) {
    RxMDistribuicaoCusto->Append();
    const auto d = [this](const char *c) { return RxMDistribuicaoCusto->FieldByName(c); };
    TDivisaoPropostaGuard proposta(divisaoProposta);
    d("id_item")->SetAsInteger(RxMemoryData->FieldByName("id_item")->AsInteger());
    d("ProdutoPara")->SetAsString(RxMemoryData->FieldByName("ProdutoPara")->AsString());
    d("CodigoAlmoxarifado")->SetAsFloat(RxMemoryData->FieldByName("CodigoAlmoxarifado")->AsFloat());
    // A null account leaves the field unset; BeforePost accepts that with any value.
    if (!conta.isNull()) d("CodigoContaContabil")->SetValue(conta);
    if (!objeto.isNull() && !objeto.toString().isEmpty()) d("CodigoObjetoCusto")->SetAsString(objeto.toString());
    d("Valor")->SetAsFloat(valor.ToDouble());
    RxMDistribuicaoCusto->Post();
  };
  if (q_CategoriaEntrada->FieldByName("OBTER_CONTA_DOC_REFERENCIADO")->AsInteger() == 0) {
    const QVariant empenho = q_CategoriaEntrada->FieldByName("EMPENHO_FRETE")->Value();
    // The whole freight goes into one split. An empty EMPENHO_FRETE is passed as null, so the
    // split is written without an account.
    adiciona(empenho.toString().isEmpty() ? QVariant() : empenho, F.RoundHalfEven(2));
    return;
  }
  // the accounts of the related incoming note's items, by their share of its total
  if (RxMemoryDocRelacionados->IsEmpty() || !RxMemoryDocRelacionados->FieldByName("tipo_doc")->AsString().startsWith("E"))
    return;
  // The left joins keep an item whose family and group have no stock account: its share still
  // becomes a split, without an account. The related note is the one on the current row of
  // RxMemoryDocRelacionados.
  auto itens = NovaConsulta(
      "SELECT C.CONTA, I.VALOR_TOTAL, N.VALOR_TOTAL TOTAL_NOTA FROM KOVRA_MAT.ITEM_ENTRADA I\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "  LEFT JOIN KOVRA_MAT.GRUPO_CONTA_CONTABIL G ON G.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      "    AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
      "  LEFT JOIN KOVRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = G.CONTA_ESTOQUE\n"
      "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND N.CODIGO_EMPRESA = :EMPRESA\n"
      "ORDER BY I.SEQUENCIAL_ITEM_ENTRADA",
      {{"NOTA", RxMemoryDocRelacionados->FieldByName("sequencial_nota")->AsFloat()}, {"EMPRESA", CodigoEmpresa}});
  itens->Open();
  // Each item gets a split of its own, even when two share an account. With F at 150.00, an item
  // of 200.00 in a note of 600.00 takes 150 × 200 ÷ 600 = 50.00. The divisor is the note's total,
  // so the splits add up to F only as far as the items add up to that total.
  for (; !itens->Eof(); itens->Next()) {
    const TDecimal total = Dec(itens->FieldByName("TOTAL_NOTA")->Value());
    if (total.IsZero()) continue;
    // the share kept exact: F × item ÷ note, to the cent, halves to even
    const TDecimal valor = (F * Dec(itens->FieldByName("VALOR_TOTAL")->Value())).Div(total, 2, arMetadePar);
    adiciona(itens->FieldByName("CONTA")->Value(), valor);
  }
}

// Writes a single split for the whole note from the MultiCte_ values, which must be set
// beforehand. It needs at least one item, because the split takes its identification from the
// first row.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DivisaoDoChamador() {
  RxMDistribuicaoCusto->SetFiltered(false);
  TDecimal total;
  for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next())
    total += Dec(RxMemoryData->FieldByName("ProdutoValorLiquido"));
  RxMemoryData->First();
  const auto d = [this](const char *c) { return RxMDistribuicaoCusto->FieldByName(c); };
  RxMDistribuicaoCusto->Append();
  // Lives to the end of the method and so covers the Post; the descriptions are therefore copied
  // from the caller's values below.
  TDivisaoPropostaGuard doChamador(divisaoProposta);
  d("id_item")->SetAsInteger(RxMemoryData->FieldByName("id_item")->AsInteger());
  d("ProdutoPara")->SetAsString(RxMemoryData->FieldByName("ProdutoPara")->AsString());
  d("CodigoAlmoxarifado")->SetAsFloat(RxMemoryData->FieldByName("CodigoAlmoxarifado")->AsFloat());
  d("CodigoContaContabil")->SetAsFloat(MultiCte_CONTA);
  d("ContaContabil")->SetAsString(MultiCte_DESCR_CONTA_CONTABIL_MC);
  // Zero means no cost object. The format without decimals keeps a long code from turning into
  // exponent notation.
  if (MultiCte_OBJETO_CUSTO > 0) d("CodigoObjetoCusto")->SetAsString(QString::number(MultiCte_OBJETO_CUSTO, 'f', 0));
  d("ObjetoCusto")->SetAsString(MultiCte_DESCR_OBJETO_CUSTO_MC);
  // Rounded once, on the sum, so no cents are lost item by item.
  d("Valor")->SetAsFloat(total.RoundHalfEven(2).ToDouble());
  RxMDistribuicaoCusto->Post();
}
