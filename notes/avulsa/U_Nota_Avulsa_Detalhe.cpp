/*
 * Edits one stand-alone outbound note: the header controls write into the list's own query,
 * lista->Q_Nota_Saida, and the tabs' queries take that row's SEQUENCIAL_NOTA_SAIDA as their
 * parameter. The constructor builds queries, controls and handlers; FormShow then reads
 * parameters, category and tabs and switches the screen by the note's situation. The header must
 * be stored before a tab writes its own rows or a server procedure runs, which is what
 * GravaMantendoEdicao is for. A saved item is written at once, after which the discounts are
 * spread, the items read again where needed, the totals recomputed and the tax lines generated.
 * NotaAberta, set by AtivaDesativaTela, is the state the other handlers consult.
 */
#include "U_Nota_Avulsa_Detalhe.h"
#include "C_FormKit.h"

#include "U_Nota_Avulsa.h"
#include "U_Nota_Avulsa_Detalhe_Container.h"
#include "U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "U_Nota_Avulsa_Detalhe_Item.h"
#include "U_Nota_Avulsa_Detalhe_Tributacao.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "U_Faturamento.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_KOVRA.h"
#include "U_ImpostoItem.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include <algorithm>

TF_Nota_Avulsa_Detalhe *F_Nota_Avulsa_Detalhe = nullptr;

namespace {

// The least price of a product in the list-price table, the item's reference price.
const char *const PautaDoProduto = "SELECT MIN(IP.PRECO) FROM KOVRA_VEN.ITEM_PRECO IP, KOVRA_VEN.PRODUTO P, KOVRA.CONFIG_KOVRA C\n"
                                   "WHERE P.CODIGO_PRODUTO = :p AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
                                   "  AND IP.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA AND IP.PRECO > 0";
// The note's own discounts, which the totals take in.
const char *const DescontosDaNota = "SELECT NVL(SUM(VALOR), 0) FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :n";

// With AutoEdit off, typing in a bound control does not put the dataset into edit; an edit starts
// where the code calls Edit or Insert. The tab data sources are all made here, so their grids and
// forms share that rule.
TDataSource *Fonte(TComponent *dono, const char *nome, TDataSet *d) {
  auto *ds = new TDataSource(dono);
  ds->SetName(nome);
  ds->SetDataSet(d);
  ds->SetAutoEdit(false);
  return ds;
}

// The note's items with their descriptions; Condicao narrows the items further.
QString ConsultaItens(const QString &Condicao) {
  // ROW_NUMBER is computed after the inner WHERE, so CONTADOR numbers just the rows that Condicao
  // lets through: the third item read alone comes back as number 1. ItensMostramGravados therefore
  // ignores that column when it compares. Condicao is pasted behind the last join condition and
  // has to begin with AND. The (+) outer joins keep an item whose unit, warehouse or tax situation
  // has no matching row; an inner join would make it vanish from the grid and from the totals.
  return QString("SELECT * FROM (SELECT ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO) CONTADOR, I.*,\n"
         "    SUBSTR(I.DESCRICAO, 1, 200) DESCRICAO_ITEM, U.DESCRICAO UNIDADE_MEDIDA,\n"
         "    ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, NAT.DESCRICAO DESCRICAO_NATUREZA_OPERACAO,\n"
         "    ALM.NOME DESCRICAO_ALMOXARIFADO, BEM.CODIGO_BEM, SIPI.DESCRICAO DESCRICAO_SITUACAO_IPI,\n"
         "    SPIS.DESCRICAO DESCRICAO_SITUACAO_PIS, SCOF.DESCRICAO DESCRICAO_SITUACAO_COFINS, TB.DESCRICAO DESC_TIPO_BAIXA,\n"
         "    OC.DESCRICAO DESC_OBJETO_CUSTO, LC.DESCRICAO DESC_LOCAL\n"
         "  FROM KOVRA_MAT.ITEM_NOTA_SERVICO I, KOVRA_MAT.UNIDADE_MEDIDA U, KOVRA_FIS.SITUACAO_TRIBUTARIA ST,\n"
         "    KOVRA_MAT.NATUREZA_OPERACAO NAT, KOVRA_MAT.V_ALMOXARIFADO ALM, KOVRA_FIS.BEM BEM,\n"
         "    (SELECT CODIGO_SITUACAO_IPI, DESCRICAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE OPERACAO = 'S') SIPI,\n"
         "    KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SPIS, KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SCOF,\n"
         "    KOVRA_FIS.TIPO_BAIXA_BEM TB, KOVRA_GER.OBJETO_CUSTO OC, KOVRA_FIS.LOCAL LC\n"
         "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND U.CODIGO_UNIDADE_MEDIDA(+) = I.CODIGO_UNIDADE_MEDIDA\n"
         "    AND ST.CODIGO_SITUACAO_TRIBUTARIA(+) = I.CODIGO_SITUACAO_TRIBUTARIA\n"
         "    AND NAT.CFOP(+) = TO_CHAR(I.CODIGO_NATUREZA_OPERACAO) AND ALM.CODIGO_ALMOXARIFADO(+) = I.CODIGO_ALMOXARIFADO\n"
         "    AND BEM.ID_BEM(+) = I.ID_BEM AND SIPI.CODIGO_SITUACAO_IPI(+) = I.SITUACAO_TRIBUTARIA_IPI\n"
         "    AND SPIS.CODIGO_SITUACAO_PIS_COFINS(+) = I.SITUACAO_TRIBUTARIA_PIS\n"
         "    AND SCOF.CODIGO_SITUACAO_PIS_COFINS(+) = I.SITUACAO_TRIBUTARIA_COFINS AND TB.ID_TIPO_BAIXA_BEM(+) = I.ID_TIPO_BAIXA_BEM\n"
         "    AND OC.CODIGO_OBJETO_CUSTO(+) = I.CODIGO_OBJETO_CUSTO_BEM AND LC.ID_LOCAL(+) = I.ID_LOCAL_BEM") +
         Condicao + ") X\nORDER BY CONTADOR";
}

// one item of the note, as the items read it
const QString ItemDaNota = ConsultaItens("\n    AND I.SEQUENCIAL_ITEM_NOTA_SERVICO = :CHAVE_DA_LINHA");

// The note's situation as stored, which the items' opening reads.
const char *const SituacaoDaNota = "SELECT SITUACAO FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :n";

// A tab's query on the note the list stands on.
void ParametroDaNota(TQuery *Q, TQuery *Notas) {
  // Sets the parameter without opening anything, so the same binding serves a query handed to a
  // read-ahead and one reopened by ReabreDaNota. Both then ask for the note with the same value.
  Q->ParamByName("sequencial_nota_saida")->SetValue(Notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
}

// The note's category with every flag the show, the category exit and ConfiguraCategoria read.
std::unique_ptr<TQuery> ConsultaCategoria(const QVariant &Categoria) {
  auto cat = NovaConsulta(
      "SELECT NOTA_COMPLEMENTO, NOTA_SERVICO_ELETRONICA, CUPOM_FISCAL_REFERENCIADO, OPERACAO, INFORMAR_REF_NFE,\n"
      "  OBRIGATORIO_TITULO_RECEBER, NFE_PRODUTOR_RURAL, INFORMAR_OS_TERCEIRO, NFE_TRANSMITIDA_FORA_SISTEMA, SUB_OPERACAO,\n"
      "  NOTA_TRANSFERENCIA_ICMS, GERA_DOC_SEM_VALIDADE_FISCAL\n"
      "FROM KOVRA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :c");
  // The query is returned unopened. FormShow hands it to the read-ahead in that state, while
  // LeCategoria opens it; a flag that a category reader needs has to be in this one SELECT,
  // because the same result is passed on to ConfiguraCategoria.
  cat->ParamByName("c")->SetValue(Categoria);
  return cat;
}

// A discount field of an item as its row holds it, a null apart from every number (read
// without a variant: the check after a save reads those of every item).
struct TValorDesconto {
  // A value starts as null, so a default-built discount never equals a stored number.
  bool nulo = true;
  double valor = 0;
  TValorDesconto() = default;
  explicit TValorDesconto(const TField *f) { nulo = !f->FloatValue(valor); }
  // The null flag is compared as well as the number: a discount cleared to null and one stored as
  // 0 count as different. Without it a row showing 0 would be taken as up to date when the
  // database holds null.
  bool operator!=(const TValorDesconto &o) const { return nulo != o.nulo || valor != o.valor; }
};

// An item's key and the discount fields the spread writes.
struct TDescontoItem {
  // The comparison used for sorting and searching looks at this key alone; valor and percentual
  // are compared afterwards, once the item with the same key has been found.
  double chave = 0;
  TValorDesconto valor, percentual;
};

}  // namespace

// What the totals and the discount check read of each item, in the dataset's order. An item
// read is kept until the dataset tells of a change to it: a field written, an edit begun, a
// post or a cancel, a row read again reach the record it is on; an opening, an insert, a
// sort, a filter, updates cancelled or controls let go after a span held back reach them all,
// as does a delete or a fetch (the count changes). A dataset holding its controls back tells
// nothing yet: then every item is read as it stands, and none kept.
class TF_Nota_Avulsa_Detalhe::TItensLidos : public TDataLink {
public:
  // One pass over the dataset fills both halves: totais feeds Calcula_Valores and desconto feeds
  // the comparison in ItensMostramGravados. A field added to either half must also be read in
  // Itens, or it keeps its default.
  struct TItem {
    TItemTotais totais;
    TDescontoItem desconto;
  };
  explicit TItensLidos(TQuery *Itens) : itens(Itens) {
    // The link hangs on a private data source of its own, so it hears of every change to the items
    // whether or not a grid is attached, and replacing the grid's source does not cut it off.
    fonte.SetDataSet(Itens);
    SetDataSource(&fonte);
    // First and Last tell of the whole dataset, as a sort does; within a move they changed
    // nothing but the place
    Itens->BeforeScroll = [this](TDataSet *d) {
      // The earlier handler runs before the flag goes up, and after it comes down in AfterScroll.
      // What such a handler does to the dataset is therefore not mistaken for part of the move and
      // still makes the cache forget.
      if (antesDeMover) antesDeMover(d);
      movendo = true;
    };
    Itens->AfterScroll = [this](TDataSet *d) {
      movendo = false;
      if (depoisDeMover) depoisDeMover(d);
    };
  }
  // told while everything here still stands
  ~TItensLidos() override {
    // The two lambdas hold this object's address, so the query must get its earlier handlers back
    // before the object goes. Unlinking is done in the body because fonte and the vectors are
    // destroyed after it, and a notification caused by unlinking still needs them.
    itens->BeforeScroll = antesDeMover;
    itens->AfterScroll = depoisDeMover;
    SetDataSource(nullptr);
  }
  // every item, those not kept read now
  const std::vector<TItem> &Itens();

private:
  void ActiveChanged() override { Esquece(); }
  void LayoutChanged() override { Esquece(); }
  // Standing on another record changes no value, so nothing is forgotten; the two flags are
  // lowered because whatever they announced is over.
  void DataSetScrolled(int) override { edicaoTerminada = movendo = false; }
  // a post or a cancel tells first that the edit ended, then that the dataset changed
  void EditingChanged() override {
    movendo = false;
    // Raised when an edit has just ended. The DataSetChanged that follows then concerns one record
    // and not the whole dataset; when an edit begins, the flag stays down.
    edicaoTerminada = !Editing();
  }
  // Three cases are told apart. After an edit's end, the current record alone is forgotten; during
  // a move without an edit, nothing is; otherwise the whole cache goes. With 40 items kept,
  // posting item 7 thus costs one record read at the next call, a jump to the last row costs none,
  // and a sort costs 40. std::exchange lowers each flag as it is tested, so it cannot excuse a
  // second notification.
  void DataSetChanged() override {
    if (std::exchange(edicaoTerminada, false)) EsqueceAtual();
    else if (!std::exchange(movendo, false) || Editing()) Esquece();
  }
  void RecordChanged(TField *) override { EsqueceAtual(); }
  void FieldsChanged(const std::vector<TField *> &) override { EsqueceAtual(); }
  // Both vectors are emptied together. Itens then sees a size that differs from the record count
  // and builds them again; an empty dataset matches the empty cache and is simply returned.
  void Esquece() {
    edicaoTerminada = movendo = false;
    lidos.clear();
    lido.clear();
  }
  void EsqueceAtual() {
    edicaoTerminada = movendo = false;
    // RecNo counts from 1 and the vector from 0, so record 3 clears lido[2]. The range test covers
    // a cache already emptied and a record the cache has no place for yet, such as one just
    // inserted.
    const int r = itens->RecNo();
    if (r >= 1 && r <= int(lido.size())) lido[size_t(r - 1)] = false;
  }

  // Declared before the two saved handlers because their initialisers read it: members are
  // initialised in the order they are declared, whatever the constructor lists. Moving it below
  // them would dereference an uninitialised pointer.
  TQuery *itens;
  TDataSetNotifyEvent antesDeMover = itens->BeforeScroll, depoisDeMover = itens->AfterScroll;
  TDataSource fonte;
  // The two vectors run in parallel, one place per record in dataset order. Itens tests the size
  // of the first alone, so they have to be resized and cleared together.
  std::vector<TItem> lidos;
  std::vector<bool> lido;
  // the last thing told: an edit's end; a move begun
  bool edicaoTerminada = false, movendo = false;
};

// Returns a reference to the cache itself. It stays good until the items change or the next call
// rebuilds the vectors, so callers use it straight away: Calcula_Valores copies the totals out
// before it writes to the note.
const std::vector<TF_Nota_Avulsa_Detalhe::TItensLidos::TItem> &TF_Nota_Avulsa_Detalhe::TItensLidos::Itens() {
  TQuery *q = itens;
  const int n = q->Active() ? q->RecordCount() : 0;
  // A different count means a delete, an insert or a further fetch, and each may shift the record
  // numbers under the cache. With 5 items kept and one deleted, n is 4 and all 4 are read again.
  if (int(lidos.size()) != n) {
    lidos.assign(size_t(n), {});
    lido.assign(size_t(n), false);
  }
  if (n == 0) return lidos;
  // read in place: the grid and the item form stay on their item (the fields, found once,
  // read each record in turn)
  TField *unidade = q->FieldByName("CODIGO_UNIDADE_MEDIDA"), *chave = q->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO");
  TField *descontoValor = q->FieldByName("DESCONTO_VALOR"), *descontoPercentual = q->FieldByName("DESCONTO_PERCENTUAL");
  // Each entry pairs a member of TItemTotais with the field it comes from, so that one loop copies
  // them all. A total added to the struct needs just one more entry here.
  const std::pair<double TItemTotais::*, TField *> valores[] = {
      {&TItemTotais::quantidade, q->FieldByName("QUANTIDADE")},
      {&TItemTotais::peso, q->FieldByName("PESO")},
      {&TItemTotais::valorUnitario, q->FieldByName("VALOR_UNITARIO")},
      {&TItemTotais::valorTotal, q->FieldByName("VALOR_TOTAL")},
      {&TItemTotais::descontoValor, descontoValor},
      {&TItemTotais::descontoPercentual, descontoPercentual},
      {&TItemTotais::inss, q->FieldByName("INSS")},
      {&TItemTotais::irrf, q->FieldByName("IRRF")},
      {&TItemTotais::iss, q->FieldByName("ISS")},
      {&TItemTotais::ipi, q->FieldByName("IPI")},
      {&TItemTotais::ipiValor, q->FieldByName("IPI_VALOR")},
      {&TItemTotais::valorIcmsSt, q->FieldByName("VALOR_ICMS_ST")},
      {&TItemTotais::vIcmsMonoReten, q->FieldByName("VICMSMONORETEN")}};
  // held back, the dataset has not told yet what changed: every item is read, none kept
  const bool guarda = !q->ControlsDisabled();
  // The record being edited is read, because the totals need its present values, but it is not
  // kept: it can still be typed in or cancelled. Outside an edit the value is 0, which matches no
  // record since r starts at 1.
  const int emEdicao = q->State() == dsEdit || q->State() == dsInsert ? q->RecNo() : 0;
  for (int r = 1; r <= n; ++r) {
    // A kept record is skipped just when notifications are flowing. With the controls disabled the
    // flags may be out of date, so they are ignored on this side and cleared on the other.
    if (guarda && lido[size_t(r - 1)]) continue;
    q->ReadRecord(r, [&] {
      TItem &i = lidos[size_t(r - 1)];
      i.totais.unidade = unidade->AsString();
      for (const auto &[membro, campo] : valores) i.totais.*membro = campo->AsFloat();
      i.desconto = {chave->AsFloat(), TValorDesconto(descontoValor), TValorDesconto(descontoPercentual)};
    });
    lido[size_t(r - 1)] = guarda && r != emEdicao;
  }
  return lidos;
}

// The editor keeps a pointer to the list and binds the header controls to the list's data source,
// so both forms work on the same row. The constructor only builds and connects; the queries made
// here are opened later, by FormShow and by the tabs.
TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(TF_Nota_Avulsa *AOwner) : TF_DetailGrid2(AOwner), lista(AOwner) {
  SetName("F_Nota_Avulsa_Detalhe");
  SetCaption("Detalhes da Nota Fiscal de Saída Manual");
  SetBounds(0, 0, 900, 660);
  TDataSource *ds = lista->DS_Nota_Saida;

  // ---- data
  Q_Parametros = ConsultaNomeada(this, "Q_Parametros",
                          "SELECT IMPRIME_FRETE_NOTA, UTILIZA_SELO_FISCAL, PERCENTUAL_BASE, SERIE, ESPECIE,\n"
                          "  CONTROLA_NUMERACAO_NOTA, SERIE_NFE_SAI_PRODUTOR_RURAL, ESPECIE_NFE_SAI_PRODUTOR_RURAL,\n"
                          "  NVL(VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE\n"
                          "FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa");
  // The recipient's state is read from the stored note, not from the row being edited. The CFOP
  // check in Q_Item_ServicoBeforePost thus depends on the header having been saved first, which
  // b_add_itemClick does.
  Q_UF = ConsultaNomeada(this, "Q_UF",
                  "SELECT UF UF_CLIENTE_FORNECEDOR FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
  // CODIGO turns modes 0 and 1 into the letters C and F and leaves the others as their own digits,
  // because that is the form TIPO_FRETE holds and the lookup box compares with. The first digit of
  // the XML version decides the range: '3.10' gives 3 and limits the list to the six codes named,
  // while '4.00' gives 4 and lets every row of the table through.
  Q_ModalidadeFrete = ConsultaNomeada(
      this, "Q_ModalidadeFrete",
      "SELECT CODIGO_MODALIDADE_FRETE, CODIGO_MODALIDADE_FRETE || ' - ' || SUBSTR(DESCRICAO, 1, 120) DESCRICAO,\n"
      "  DECODE(CODIGO_MODALIDADE_FRETE, 0, 'C', 1, 'F', TO_CHAR(CODIGO_MODALIDADE_FRETE)) CODIGO\n"
      "FROM KOVRA_FIS.MODALIDADE_FRETE_NFE\n"
      "WHERE (CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9) OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3)\n"
      "ORDER BY CODIGO_MODALIDADE_FRETE");
  Q_Divergencias = ConsultaNomeada(this, "Q_Divergencias",
                            "SELECT * FROM KOVRA_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                            "ORDER BY ID_NOTA_SAIDA_DIVERGENCIA");
  Q_Item_Servico = ConsultaNomeada(this, "Q_Item_Servico", ConsultaItens(""));
  // The cache takes over BeforeScroll and AfterScroll here and calls the handlers it finds at this
  // moment. A handler assigned to either event after this line would push the cache's own aside,
  // and moves would again look like changes to the whole dataset.
  itensLidos = std::make_unique<TItensLidos>(Q_Item_Servico);
  Upd_Item_Servico = new TUpdateSQL(this);
  Upd_Item_Servico->SetName("Upd_Item_Servico");
  // The row is found by :OLD_..., the key as it was before the edit. The joined descriptions of
  // the SELECT are left out, since they belong to other tables. The NVLs at the end store an
  // untouched flag as 0 and an untouched MOTREDADREM as 9, matching the INSERT. A new item column
  // has to be added here and in both lists of the INSERT, or the value typed is lost on one of the
  // two paths.
  Upd_Item_Servico->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.ITEM_NOTA_SERVICO SET\n"
      "  SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA, TIPO = :TIPO,\n"
      "  DESCRICAO = :DESCRICAO, CODIGO_PRODUTO = :CODIGO_PRODUTO, SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,\n"
      "  CODIGO_MATERIAL = :CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,\n"
      "  CODIGO_NCM = :CODIGO_NCM, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
      "  CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, QUANTIDADE = :QUANTIDADE, PESO = :PESO,\n"
      "  VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_PAUTA = :VALOR_UNITARIO_PAUTA,\n"
      "  VALOR_TOTAL = :VALOR_TOTAL, DESCONTO_PERCENTUAL = :DESCONTO_PERCENTUAL,\n"
      "  DESCONTO_VALOR = :DESCONTO_VALOR, DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS,\n"
      "  INSS = :INSS, IRRF = :IRRF, ISS = :ISS,\n"
      "  IPI = :IPI, IPI_VALOR = :IPI_VALOR, ICMS = :ICMS, REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS,\n"
      "  CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA, MODALIDADE_ICMS = :MODALIDADE_ICMS,\n"
      "  BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE = :ALIQUOTA_ICMS_NFE,\n"
      "  VALOR_ICMS_NFE = :VALOR_ICMS_NFE, ICMS_DIFERIDO = :ICMS_DIFERIDO, VALOR_ICMS_ST = :VALOR_ICMS_ST,\n"
      "  SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI, BASE_CALCULO_IPI = :BASE_CALCULO_IPI,\n"
      "  ALIQUOTA_IPI_NFE = :ALIQUOTA_IPI_NFE, VALOR_IPI_NFE = :VALOR_IPI_NFE,\n"
      "  SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS,\n"
      "  SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_COFINS, BASE_CALCULO_PIS = :BASE_CALCULO_PIS,\n"
      "  ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE = :VALOR_PIS_NFE,\n"
      "  BASE_CALCULO_COFINS = :BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS = :ALIQUOTA_PERCENTUAL_COFINS,\n"
      "  VALOR_COFINS_NFE = :VALOR_COFINS_NFE, VICMSMONORETEN = :VICMSMONORETEN,\n"
      "  PERCENTUAL_INDICE_MISTURA = :PERCENTUAL_INDICE_MISTURA, CODIGO_PRODUTO_ANP = :CODIGO_PRODUTO_ANP,\n"
      "  DESCRICAO_PRODUTO_ANP = :DESCRICAO_PRODUTO_ANP, UF_CONSUMO = :UF_CONSUMO, ID_BEM = :ID_BEM,\n"
      "  OPERACAO_ST_DIEF = :OPERACAO_ST_DIEF, NUMERO_DRAWNBACK = :NUMERO_DRAWNBACK,\n"
      "  ID_TIPO_BAIXA_BEM = :ID_TIPO_BAIXA_BEM, OBSERVACAO_BAIXA_BEM = :OBSERVACAO_BAIXA_BEM,\n"
      "  CODIGO_OBJETO_CUSTO_BEM = :CODIGO_OBJETO_CUSTO_BEM, ID_LOCAL_BEM = :ID_LOCAL_BEM, RESPONSAVEL_BEM = :RESPONSAVEL_BEM,\n"
      "  OBSERVACAO_LOCAL_BEM = :OBSERVACAO_LOCAL_BEM,\n"
      "  IVA_INCISO = :IVA_INCISO, ALIQUOTA_CREDITO_PRESUMIDO = :ALIQUOTA_CREDITO_PRESUMIDO, ALIQUOTA_CREDITO_PRESUMIDO_MT = :ALIQUOTA_CREDITO_PRESUMIDO_MT,\n"
      "  ALIQUOTA_RETENCAO = :ALIQUOTA_RETENCAO, COD_AJUSTE_CREDITO_PRESUMIDO = :COD_AJUSTE_CREDITO_PRESUMIDO, ID_HISTORICO_CRED_PRESUMIDO = :ID_HISTORICO_CRED_PRESUMIDO,\n"
      "  COD_AJUSTE_PRESUMIDO_APURACAO = :COD_AJUSTE_PRESUMIDO_APURACAO,\n"
      "  QBCMONORETEN = :QBCMONORETEN, ADREMICMSRETEN = :ADREMICMSRETEN, QBCMONORET = :QBCMONORET, ADREMICMSRET = :ADREMICMSRET,\n"
      "  VICMSMONORET = :VICMSMONORET, VICMSMONOOP = :VICMSMONOOP, VICMSMONODIF = :VICMSMONODIF, PERCENTUAL_DESTINO = :PERCENTUAL_DESTINO,\n"
      "  ID_NATUREZA_RECEITA_PIS_COFINS = :ID_NATUREZA_RECEITA_PIS_COFINS, ID_OBSERVACAO_PIS_COFINS = :ID_OBSERVACAO_PIS_COFINS, BASE_CALCULO_ISS = :BASE_CALCULO_ISS,\n"
      "  VALOR_ISS = :VALOR_ISS, MODALIDADE_ICMS_ST = :MODALIDADE_ICMS_ST, BASE_CALCULO_ICMS_ST = :BASE_CALCULO_ICMS_ST,\n"
      "  ALIQUOTA_ICMS_ST = :ALIQUOTA_ICMS_ST, REDUCAO_BASE_ICMS_ST = :REDUCAO_BASE_ICMS_ST, FORMATO_ICMS_ST_RETIDO = :FORMATO_ICMS_ST_RETIDO,\n"
      "  BASE_CALCULO_ICMS_ST_RETIDO = :BASE_CALCULO_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO = :ALIQUOTA_RED_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO = :ALIQUOTA_ICMS_ST_RETIDO,\n"
      "  VALOR_ICMS_ST_RETIDO = :VALOR_ICMS_ST_RETIDO, ALIQUOTA_DESONERACAO = :ALIQUOTA_DESONERACAO, VALOR_DESONERACAO = :VALOR_DESONERACAO,\n"
      "  MOTIVO_DESONERACAO_ICMS = :MOTIVO_DESONERACAO_ICMS, COD_AJUSTE_ICMS_DESONERADO = :COD_AJUSTE_ICMS_DESONERADO,\n"
      "  BASE_CALCULO_ICMS_UF_DESTINO = :BASE_CALCULO_ICMS_UF_DESTINO, ALIQUOTA_ICMS_INTER = :ALIQUOTA_ICMS_INTER,\n"
      "  ALIQ_ICMS_INTERNA_UF_DESTINO = :ALIQ_ICMS_INTERNA_UF_DESTINO, ALIQ_INT_REDUCAO_DEST_DIFAL = :ALIQ_INT_REDUCAO_DEST_DIFAL,\n"
      "  PERCENTUAL_COMBATE_POBREZA = :PERCENTUAL_COMBATE_POBREZA, PERCENTUAL_ICMS_INTER_PART = :PERCENTUAL_ICMS_INTER_PART,\n"
      "  VALOR_COMBATE_POBREZA = :VALOR_COMBATE_POBREZA, VALOR_ICMS_INTER_UF_DESTINO = :VALOR_ICMS_INTER_UF_DESTINO,\n"
      "  VALOR_ICMS_INTER_UF_REM = :VALOR_ICMS_INTER_UF_REM, FORMA_CALCULO_DIFAL = :FORMA_CALCULO_DIFAL,\n"
      "  BASE_ICMS_MANUAL = NVL(:BASE_ICMS_MANUAL, 0), BASE_PIS_MANUAL = NVL(:BASE_PIS_MANUAL, 0),\n"
      "  BASE_COFINS_MANUAL = NVL(:BASE_COFINS_MANUAL, 0),\n"
      "  POSSUI_RESOLUCAO_ICMS_SEFAZ = NVL(:POSSUI_RESOLUCAO_ICMS_SEFAZ, 0),\n"
      "  MOTREDADREM = NVL(:MOTREDADREM, 9)\n"
      "WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO");
  // The column list and the VALUES list match by position, line for line, so a column goes into
  // the same place in both. The key is not generated by the statement: Q_Item_ServicoAfterInsert
  // has already drawn it from the sequence, which lets the item be located and its dependent rows
  // be written by key.
  Upd_Item_Servico->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.ITEM_NOTA_SERVICO (\n"
      "  SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, CODIGO_PRODUTO,\n"
      "  SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_NCM, CODIGO_NATUREZA_OPERACAO, CODIGO_ALMOXARIFADO,\n"
      "  QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_UNITARIO_PAUTA, VALOR_TOTAL, DESCONTO_PERCENTUAL,\n"
      "  DESCONTO_VALOR, DESPESAS_ACESSORIAS, INSS, IRRF, ISS, IPI,\n"
      "  IPI_VALOR, ICMS, REDUCAO_BASE_ICMS, CODIGO_SITUACAO_TRIBUTARIA, MODALIDADE_ICMS, BASE_CALCULO_ICMS,\n"
      "  ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, ICMS_DIFERIDO, VALOR_ICMS_ST, SITUACAO_TRIBUTARIA_IPI, BASE_CALCULO_IPI,\n"
      "  ALIQUOTA_IPI_NFE, VALOR_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS,\n"
      "  VALOR_PIS_NFE, BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE, VICMSMONORETEN, PERCENTUAL_INDICE_MISTURA,\n"
      "  CODIGO_PRODUTO_ANP, DESCRICAO_PRODUTO_ANP, UF_CONSUMO, ID_BEM, OPERACAO_ST_DIEF, NUMERO_DRAWNBACK,\n"
      "  ID_TIPO_BAIXA_BEM, OBSERVACAO_BAIXA_BEM, CODIGO_OBJETO_CUSTO_BEM, ID_LOCAL_BEM, RESPONSAVEL_BEM, OBSERVACAO_LOCAL_BEM,\n"
      "  IVA_INCISO, ALIQUOTA_CREDITO_PRESUMIDO, ALIQUOTA_CREDITO_PRESUMIDO_MT, ALIQUOTA_RETENCAO, COD_AJUSTE_CREDITO_PRESUMIDO, ID_HISTORICO_CRED_PRESUMIDO, COD_AJUSTE_PRESUMIDO_APURACAO,\n"
      "  QBCMONORETEN, ADREMICMSRETEN, QBCMONORET, ADREMICMSRET, VICMSMONORET, VICMSMONOOP, VICMSMONODIF, PERCENTUAL_DESTINO,\n"
      "  ID_NATUREZA_RECEITA_PIS_COFINS, ID_OBSERVACAO_PIS_COFINS, BASE_CALCULO_ISS, VALOR_ISS, MODALIDADE_ICMS_ST,\n"
      "  BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, REDUCAO_BASE_ICMS_ST, FORMATO_ICMS_ST_RETIDO, BASE_CALCULO_ICMS_ST_RETIDO,\n"
      "  ALIQUOTA_RED_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO, ALIQUOTA_DESONERACAO, VALOR_DESONERACAO,\n"
      "  MOTIVO_DESONERACAO_ICMS, COD_AJUSTE_ICMS_DESONERADO,\n"
      "  BASE_CALCULO_ICMS_UF_DESTINO, ALIQUOTA_ICMS_INTER, ALIQ_ICMS_INTERNA_UF_DESTINO, ALIQ_INT_REDUCAO_DEST_DIFAL,\n"
      "  PERCENTUAL_COMBATE_POBREZA, PERCENTUAL_ICMS_INTER_PART, VALOR_COMBATE_POBREZA, VALOR_ICMS_INTER_UF_DESTINO,\n"
      "  VALOR_ICMS_INTER_UF_REM, FORMA_CALCULO_DIFAL,\n"
      "  BASE_ICMS_MANUAL, BASE_PIS_MANUAL, BASE_COFINS_MANUAL, POSSUI_RESOLUCAO_ICMS_SEFAZ, MOTREDADREM\n"
      ") VALUES (\n"
      "  :SEQUENCIAL_ITEM_NOTA_SERVICO, :SEQUENCIAL_NOTA_SAIDA, :TIPO, :DESCRICAO, :CODIGO_PRODUTO,\n"
      "  :SEQUENCIAL_PRODUTO, :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA, :CODIGO_NCM, :CODIGO_NATUREZA_OPERACAO, :CODIGO_ALMOXARIFADO,\n"
      "  :QUANTIDADE, :PESO, :VALOR_UNITARIO, :VALOR_UNITARIO_PAUTA, :VALOR_TOTAL, :DESCONTO_PERCENTUAL,\n"
      "  :DESCONTO_VALOR, :DESPESAS_ACESSORIAS, :INSS, :IRRF, :ISS, :IPI,\n"
      "  :IPI_VALOR, :ICMS, :REDUCAO_BASE_ICMS, :CODIGO_SITUACAO_TRIBUTARIA, :MODALIDADE_ICMS, :BASE_CALCULO_ICMS,\n"
      "  :ALIQUOTA_ICMS_NFE, :VALOR_ICMS_NFE, :ICMS_DIFERIDO, :VALOR_ICMS_ST, :SITUACAO_TRIBUTARIA_IPI, :BASE_CALCULO_IPI,\n"
      "  :ALIQUOTA_IPI_NFE, :VALOR_IPI_NFE, :SITUACAO_TRIBUTARIA_PIS, :SITUACAO_TRIBUTARIA_COFINS, :BASE_CALCULO_PIS, :ALIQUOTA_PERCENTUAL_PIS,\n"
      "  :VALOR_PIS_NFE, :BASE_CALCULO_COFINS, :ALIQUOTA_PERCENTUAL_COFINS, :VALOR_COFINS_NFE, :VICMSMONORETEN, :PERCENTUAL_INDICE_MISTURA,\n"
      "  :CODIGO_PRODUTO_ANP, :DESCRICAO_PRODUTO_ANP, :UF_CONSUMO, :ID_BEM, :OPERACAO_ST_DIEF, :NUMERO_DRAWNBACK,\n"
      "  :ID_TIPO_BAIXA_BEM, :OBSERVACAO_BAIXA_BEM, :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM, :RESPONSAVEL_BEM, :OBSERVACAO_LOCAL_BEM,\n"
      "  :IVA_INCISO, :ALIQUOTA_CREDITO_PRESUMIDO, :ALIQUOTA_CREDITO_PRESUMIDO_MT, :ALIQUOTA_RETENCAO, :COD_AJUSTE_CREDITO_PRESUMIDO, :ID_HISTORICO_CRED_PRESUMIDO, :COD_AJUSTE_PRESUMIDO_APURACAO,\n"
      "  :QBCMONORETEN, :ADREMICMSRETEN, :QBCMONORET, :ADREMICMSRET, :VICMSMONORET, :VICMSMONOOP, :VICMSMONODIF, :PERCENTUAL_DESTINO,\n"
      "  :ID_NATUREZA_RECEITA_PIS_COFINS, :ID_OBSERVACAO_PIS_COFINS, :BASE_CALCULO_ISS, :VALOR_ISS, :MODALIDADE_ICMS_ST,\n"
      "  :BASE_CALCULO_ICMS_ST, :ALIQUOTA_ICMS_ST, :REDUCAO_BASE_ICMS_ST, :FORMATO_ICMS_ST_RETIDO, :BASE_CALCULO_ICMS_ST_RETIDO,\n"
      "  :ALIQUOTA_RED_ICMS_ST_RETIDO, :ALIQUOTA_ICMS_ST_RETIDO, :VALOR_ICMS_ST_RETIDO, :ALIQUOTA_DESONERACAO, :VALOR_DESONERACAO,\n"
      "  :MOTIVO_DESONERACAO_ICMS, :COD_AJUSTE_ICMS_DESONERADO,\n"
      "  :BASE_CALCULO_ICMS_UF_DESTINO, :ALIQUOTA_ICMS_INTER, :ALIQ_ICMS_INTERNA_UF_DESTINO, :ALIQ_INT_REDUCAO_DEST_DIFAL,\n"
      "  :PERCENTUAL_COMBATE_POBREZA, :PERCENTUAL_ICMS_INTER_PART, :VALOR_COMBATE_POBREZA, :VALOR_ICMS_INTER_UF_DESTINO,\n"
      "  :VALOR_ICMS_INTER_UF_REM, :FORMA_CALCULO_DIFAL,\n"
      "  NVL(:BASE_ICMS_MANUAL, 0), NVL(:BASE_PIS_MANUAL, 0), NVL(:BASE_COFINS_MANUAL, 0), NVL(:POSSUI_RESOLUCAO_ICMS_SEFAZ, 0), NVL(:MOTREDADREM, 9)\n"
      ")");
  Upd_Item_Servico->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO");
  // The joined SELECT cannot be updated directly, so a post stays in memory until ApplyUpdates
  // sends it through Upd_Item_Servico. Q_Item_ServicoAfterPost and Q_Item_ServicoAfterDelete do
  // that straight away, one item at a time.
  Q_Item_Servico->SetCachedUpdates(true);
  Q_Item_Servico->SetUpdateObject(Upd_Item_Servico);
  Q_Item_Servico->AfterOpen = [this](TDataSet *d) { Q_Item_ServicoAfterOpen(d); };
  Q_Item_Servico->AfterInsert = [this](TDataSet *d) { Q_Item_ServicoAfterInsert(d); };
  Q_Item_Servico->BeforePost = [this](TDataSet *d) { Q_Item_ServicoBeforePost(d); };
  Q_Item_Servico->AfterPost = [this](TDataSet *d) { Q_Item_ServicoAfterPost(d); };
  Q_Item_Servico->BeforeDelete = [this](TDataSet *d) { Q_Item_ServicoBeforeDelete(d); };
  Q_Item_Servico->AfterDelete = [this](TDataSet *d) { Q_Item_ServicoAfterDelete(d); };
  Q_Titulo_Receber = ConsultaNomeada(
      this, "Q_Titulo_Receber",
      "SELECT T.*, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, I.DESCRICAO DESCRICAO_INDICE, ET.CODIGO_ESPECIE,\n"
      "  ET.DESCRICAO DESCRICAO_ESPECIE_TITULO, NVL(T.VALOR - T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO\n"
      "FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, KOVRA_FIN.ESPECIE_COBRANCA EC,\n"
      "  KOVRA_FIN.INDICE I, KOVRA_FIN.ESPECIE_TITULO ET\n"
      "WHERE RT.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
      "  AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE\n"
      "  AND ET.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
      "ORDER BY T.DATA_VENCIMENTO, T.PARCELA");
  // The block has no result set: ExecutaDaNota binds the note's key and runs it, and AbreTitulos
  // must follow for the grid to show the titles it made.
  Q_Gera_Titulo = ConsultaNomeada(this, "Q_Gera_Titulo",
                           "BEGIN KOVRA_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA(:SEQUENCIAL_NOTA_SAIDA); END;");
  // the columns as the tax-line form and the fiscal books name them
  Q_Tributacao = ConsultaNomeada(
      this, "Q_Tributacao",
      "SELECT T.ID_TRIBUTACAO_SAIDA SEQUENCIAL_TRIBUTACAO_SAIDA, T.SEQUENCIAL_NOTA_SAIDA, T.CODIGO_NATUREZA_OPERACAO,\n"
      "  T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO, T.BASE_CALCULO, T.ALIQUOTA,\n"
      "  T.IMPOSTO_DEBITADO, T.OBSERVACAO OBSERVACOES, T.ALIQUOTA_ICMS_CORRESP, T.ORIGEM,\n"
      "  DECODE(T.CODIGO_TIPO_TRIBUTACAO, 1, 'Tributado', 2, 'Isentas', 3, 'Outras', 5, 'Substituição') DESCRICAO_TIPO_TRIBUTACAO,\n"
      "  (SELECT TI.DESCRICAO FROM KOVRA_FIS.TIPO_IMPOSTO TI WHERE TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO)\n"
      "    DESCRICAO_TIPO_IMPOSTO,\n"
      "  T.CODIGO_NATUREZA_OPERACAO || ' - ' || NAT.DESCRICAO CODIGO_NOME_NATUREZA_OPERACAO, NAT.DESCRICAO NOME_NATUREZA_OPERACAO\n"
      "FROM KOVRA_FIS.TRIBUTACAO_SAIDA T, KOVRA_MAT.NATUREZA_OPERACAO NAT\n"
      "WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND NAT.CFOP(+) = TO_CHAR(T.CODIGO_NATUREZA_OPERACAO)\n"
      "ORDER BY T.CODIGO_NATUREZA_OPERACAO, T.CODIGO_TIPO_IMPOSTO");
  UPD_Tributacao = new TUpdateSQL(this);
  UPD_Tributacao->SetName("UPD_Tributacao");
  // The parameters carry the names of the query's aliases, not of the table's columns:
  // SEQUENCIAL_TRIBUTACAO_SAIDA fills ID_TRIBUTACAO_SAIDA and OBSERVACOES fills OBSERVACAO.
  // Renaming an alias in Q_Tributacao breaks the binding here. IMPOSTO is the tax's name looked up
  // from its type. ORIGEM is written by neither statement, so lines entered through this form do
  // not mark themselves as generated.
  UPD_Tributacao->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO,\n"
      "  CODIGO_TIPO_IMPOSTO, IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACAO,\n"
      "  ALIQUOTA_ICMS_CORRESP)\n"
      "VALUES (:SEQUENCIAL_TRIBUTACAO_SAIDA, :SEQUENCIAL_NOTA_SAIDA, :CODIGO_NATUREZA_OPERACAO, :CODIGO_TIPO_IMPOSTO,\n"
      "  (SELECT DESCRICAO FROM KOVRA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO),\n"
      "  :CODIGO_TIPO_TRIBUTACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_DEBITADO, :OBSERVACOES, :ALIQUOTA_ICMS_CORRESP)");
  UPD_Tributacao->ModifySQL()->SetText(
      "UPDATE KOVRA_FIS.TRIBUTACAO_SAIDA SET CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
      "  CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO,\n"
      "  BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA, IMPOSTO_DEBITADO = :IMPOSTO_DEBITADO, OBSERVACAO = :OBSERVACOES,\n"
      "  ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP\n"
      "WHERE ID_TRIBUTACAO_SAIDA = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA");
  UPD_Tributacao->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIS.TRIBUTACAO_SAIDA WHERE ID_TRIBUTACAO_SAIDA = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA");
  // As with the items, the query joins names from other tables, so its rows reach the database
  // through UPD_Tributacao and not by the post itself.
  Q_Tributacao->SetCachedUpdates(true);
  Q_Tributacao->SetUpdateObject(UPD_Tributacao);
  Q_Gera_Tributacao = ConsultaNomeada(this, "Q_Gera_Tributacao",
                               "BEGIN KOVRA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(:SEQUENCIAL_NOTA_SAIDA); END;");
  // an e-document's row shows the document; a third party's key shows what the key itself encodes
  Q_NotaSaidaDocumentos = ConsultaNomeada(
      this, "Q_NotaSaidaDocumentos",
      "SELECT DECODE(NF.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO_DOCUMENTO, NVL(M.CODIGO, NF.MODELO) CODIGO,\n"
      "  NF.ESPECIE, TO_CHAR(NF.SERIE) SERIE, NF.NUMERO NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO, NF.VALOR_TOTAL,\n"
      "  NF.CHAVE_ACESSO, D.ID_NOTA_SAIDA_DOCUMENTOS\n"
      "FROM KOVRA_MAT.NOTA_SAIDA_DOCUMENTOS D, KOVRA_NFE.NOTA_FISCAL NF, KOVRA_FIS.MODELO_DOCUMENTO_EFD M\n"
      "WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL_REFERENCIADA\n"
      "  AND M.ID_MODELO_DOCUMENTO_EFD(+) = NF.ID_MODELO_DOCUMENTO_EFD\n"
      "UNION ALL\n"
      "SELECT 'Terceiro', DECODE(LENGTH(D.CHAVE_ACESSO), 44, SUBSTR(D.CHAVE_ACESSO, 21, 2), ''), 'NFe',\n"
      "  DECODE(LENGTH(D.CHAVE_ACESSO), 44, SUBSTR(D.CHAVE_ACESSO, 23, 3), ''),\n"
      "  DECODE(LENGTH(D.CHAVE_ACESSO), 44, TO_NUMBER(SUBSTR(D.CHAVE_ACESSO, 26, 9))), NULL, NULL, NULL,\n"
      "  D.CHAVE_ACESSO, D.ID_NOTA_SAIDA_DOCUMENTOS\n"
      "FROM KOVRA_MAT.NOTA_SAIDA_DOCUMENTOS D\n"
      "WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND D.ID_NOTA_FISCAL_REFERENCIADA IS NULL\n"
      "  AND D.CHAVE_ACESSO IS NOT NULL\n"
      "ORDER BY 10");
  Q_Container = ConsultaNomeada(this, "Q_Container",
                                "SELECT ID_NOTA_SAIDA_ORDEM_SERVICO, SEQUENCIAL_NOTA_SAIDA, NUMERO_OS, NUMERO_CONTAINER, TIPO_CONTAINER\n"
                                "FROM KOVRA_MAT.NOTA_SAIDA_ORDEM_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                "ORDER BY ID_NOTA_SAIDA_ORDEM_SERVICO");
  UPD_Container = new TUpdateSQL(this);
  UPD_Container->SetName("UPD_Container");
  UPD_Container->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.NOTA_SAIDA_ORDEM_SERVICO SET SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA, NUMERO_OS = :NUMERO_OS,\n"
      "  NUMERO_CONTAINER = :NUMERO_CONTAINER, TIPO_CONTAINER = :TIPO_CONTAINER\n"
      "WHERE ID_NOTA_SAIDA_ORDEM_SERVICO = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO");
  UPD_Container->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.NOTA_SAIDA_ORDEM_SERVICO (ID_NOTA_SAIDA_ORDEM_SERVICO, SEQUENCIAL_NOTA_SAIDA, NUMERO_OS,\n"
      "  NUMERO_CONTAINER, TIPO_CONTAINER)\n"
      "VALUES (:ID_NOTA_SAIDA_ORDEM_SERVICO, :SEQUENCIAL_NOTA_SAIDA, :NUMERO_OS, :NUMERO_CONTAINER, :TIPO_CONTAINER)");
  UPD_Container->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.NOTA_SAIDA_ORDEM_SERVICO WHERE ID_NOTA_SAIDA_ORDEM_SERVICO = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO");
  // Container rows are held in the cache as well; the key and the note's number are filled by
  // Q_ContainerAfterInsert before the INSERT above uses them.
  Q_Container->SetCachedUpdates(true);
  Q_Container->SetUpdateObject(UPD_Container);
  Q_Container->AfterOpen = [this](TDataSet *d) { Q_ContainerAfterOpen(d); };
  Q_Container->AfterInsert = [this](TDataSet *d) { Q_ContainerAfterInsert(d); };
  Q_Container->BeforePost = [this](TDataSet *d) { Q_ContainerBeforePost(d); };
  Q_NotaSaidaDocumentos->AfterOpen = [this](TDataSet *d) { Q_NotaSaidaDocumentosAfterOpen(d); };
  DS_Item_Servico = Fonte(this, "DS_Item_Servico", Q_Item_Servico);
  DS_Titulo_Receber = Fonte(this, "DS_Titulo_Receber", Q_Titulo_Receber);
  DS_Tributacao = Fonte(this, "DS_Tributacao", Q_Tributacao);
  DS_Divergencias = Fonte(this, "DS_Divergencias", Q_Divergencias);
  DS_ModalidadeFrete = Fonte(this, "DS_ModalidadeFrete", Q_ModalidadeFrete);
  DsNotaSaidaDocumentos = Fonte(this, "DsNotaSaidaDocumentos", Q_NotaSaidaDocumentos);
  DS_Container = Fonte(this, "DS_Container", Q_Container);

  // ---- controls
  auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w = 110) {
    return CriaRotulo(this, pai, nome, texto, x, y, w);
  };
  auto edit = [&](TWinControl *pai, const QString &nome, const QString &texto, const QString &campo, int x, int y,
                  int largura) {
    // The label takes the upper 16 pixels and the control goes below it. Without a text no label
    // is made; callers do that for a field that shares a label or whose label must be reachable by
    // a member of its own. The width of at least 120 keeps a long caption readable over a narrow
    // field.
    if (!texto.isEmpty()) rotulo(pai, "lbl" + nome, texto, x, y, std::max(largura, 120));
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, largura, 22);
    return e;
  };
  auto texto = [&](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int largura) {
    auto *t = CreateControl<TDBText>(this, pai, nome);
    t->SetDataSource(ds);
    t->SetDataField(campo);
    t->SetBounds(x, y + 19, largura, 18);
    return t;
  };
  // Puts a search button to the right of an edit and lets F3 press it while it is enabled. The
  // edit has to be placed first, since the button is measured from it: an edit at 8 with width 60
  // puts the button at 70 to 92, and the description then starts at 96. The click goes to
  // Pesquisa, which picks its statement by the edit's address; a field with a search of its own
  // replaces OnClick afterwards.
  auto lupa = [this](TWinControl *pai, const QString &nome, TDBEdit *e) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption("...");
    b->SetBounds(e->Left() + e->Width() + 2, e->Top(), 22, 22);
    b->OnClick = [this, e](TComponent *) { Pesquisa(e); };
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
    return b;
  };
  // Takes the control as auto because the two date editors used here are different classes that
  // merely share these setters. The label is put on the control's own parent, so the control must
  // have been created there already.
  auto data = [&](auto *d, const QString &titulo, const QString &campo, int x, int y) {
    rotulo(d->Parent(), "lbl" + d->Name(), titulo, x, y);
    d->SetDataSource(ds);
    d->SetDataField(campo);
    d->SetBounds(x, y + 16, 96, 22);
    return d;
  };

  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(132);
  DBEdit17 = edit(Panel1, "DBEdit17", "Categoria", "SEQUENCIAL_CATEGORIA_PEDIDO", 8, 4, 60);
  b_categoria = lupa(Panel1, "b_categoria", DBEdit17);
  DBTextCategoria = texto(Panel1, "DBTextCategoria", "DESCRICAO_CATEGORIA", 96, 4, 250);
  DBEdit4 = edit(Panel1, "DBEdit4", "Espécie", "ESPECIE", 356, 4, 50);
  DBEdit5 = edit(Panel1, "DBEdit5", "Série", "SERIE", 412, 4, 40);
  DBEdit2 = edit(Panel1, "DBEdit2", "Nota Fiscal", "NOTA_SAIDA", 458, 4, 80);
  lblComplemento = rotulo(Panel1, "lblComplemento", "a", 544, 24, 10);
  DBEdit21 = edit(Panel1, "DBEdit21", {}, "NUMERO_COMPLEMENTO", 556, 4, 70);
  DBCheckBox1 = CreateControl<TDBCheckBox>(this, Panel1, "DBCheckBox1");
  DBCheckBox1->SetCaption("Nota Impressa Manualmente");
  DBCheckBox1->SetDataSource(ds);
  DBCheckBox1->SetDataField("NOTA_MANUAL");
  DBCheckBox1->SetValueChecked("1");
  DBCheckBox1->SetValueUnchecked("0");
  DBCheckBox1->SetBounds(636, 22, 190, 18);
  DBEditPedido = edit(Panel1, "DBEditPedido", "Pedido", "NUMERO_PEDIDO", 8, 44, 70);
  b_pedido = lupa(Panel1, "b_pedido", DBEditPedido);
  DBTextPedido = texto(Panel1, "DBTextPedido", "EMISSAO_PEDIDO", 106, 44, 80);
  DBEdit1 = edit(Panel1, "DBEdit1", "Cliente", "CODIGO_CLIENTE", 196, 44, 70);
  b_cliente = lupa(Panel1, "b_cliente", DBEdit1);
  DBTextCliente = texto(Panel1, "DBTextCliente", "RAZAO_SOCIAL_CLIENTE", 294, 44, 300);
  // This label is made apart from its edit so that DBEdit1Exit can hide it together with the
  // field, the button and the description when the customer's case has no rural property.
  lblPropriedade = rotulo(Panel1, "lblPropriedade", "Propriedade Rural", 600, 44);
  DBEdit13 = edit(Panel1, "DBEdit13", {}, "ID_PROPRIEDADE_RURAL", 600, 44, 60);
  SpeedButton1 = lupa(Panel1, "SpeedButton1", DBEdit13);
  DBTextPropriedade = texto(Panel1, "DBTextPropriedade", "DESCRICAO", 688, 44, 200);
  DBEdit_ChaveAcessoNFe = edit(Panel1, "DBEdit_ChaveAcessoNFe", "Chave de acesso NFe", "CHAVE_ACESSO_NFE", 8, 86, 330);
  pnlAtividadeServico = CreateControl<TPanel>(this, Panel1, "pnlAtividadeServico");
  pnlAtividadeServico->SetBounds(350, 84, 540, 44);
  pnlAtividadeServico->SetVisible(false);
  DBCodigoAtividade = edit(pnlAtividadeServico, "DBCodigoAtividade", "Código Atividade", "CODIGO_ATIVIDADE_SERVICO", 4, 2, 80);
  B_pesqCodigoAtividade = lupa(pnlAtividadeServico, "B_pesqCodigoAtividade", DBCodigoAtividade);
  DBTextAtividade = texto(pnlAtividadeServico, "DBTextAtividade", "DESCRICAO_COD_ATIVIDADE", 112, 2, 420);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  auto aba = [this](const QString &nome, const QString &titulo) { return CriaAba(this, PageControl1, nome, titulo); };
  TabSheet1 = aba("TabSheet1", "Corpo da Nota");
  TabSheetTrans = aba("TabSheetTrans", "Transportador/Volumes");
  TabSheet2 = aba("TabSheet2", "Itens");
  TabTitulos = aba("TabTitulos", "Títulos");
  TabSheet4 = aba("TabSheet4", "Tributação");
  TabSheet5 = aba("TabSheet5", "Divergências");
  TabDocumentosReferenciados = aba("TabDocumentosReferenciados", "Documentos Referenciados");
  TabContainer = aba("TabContainer", "Container");

  // ---- body
  PainelNotaReferencia = CreateControl<TPanel>(this, TabSheet1, "PainelNotaReferencia");
  // This panel and PainelCupomFiscal occupy the same rectangle. ConfiguraCategoria keeps at most
  // one of them visible, the note reference winning when the category asks for both; showing them
  // independently would draw one over the other.
  PainelNotaReferencia->SetBounds(4, 4, 870, 66);
  PainelNotaReferencia->SetVisible(false);
  GroupBox2 = CreateControl<TGroupBox>(this, PainelNotaReferencia, "GroupBox2");
  GroupBox2->SetCaption("Nota Referenciada");
  GroupBox2->SetBounds(0, 0, 868, 64);
  DBEditEspecieRef = edit(GroupBox2, "DBEditEspecieRef", "Espécie", "ESPECIE_REFERENCIADA", 8, 14, 50);
  DBEditSerieRef = edit(GroupBox2, "DBEditSerieRef", "Série", "SERIE_REFERENCIADA", 64, 14, 40);
  DBEdtNotaRef = edit(GroupBox2, "DBEdtNotaRef", "Nota Fiscal", "NUMERO_NOTA_REFERENCIADA", 110, 14, 90);
  B_Nota_Referencia = lupa(GroupBox2, "B_Nota_Referencia", DBEdtNotaRef);
  // Replaces the click that lupa installed, because this search fills five reference fields at
  // once and Pesquisa writes one. The key handler below replaces lupa's too and adds the condition
  // that the note is being edited.
  B_Nota_Referencia->OnClick = [this](TComponent *s) { B_Nota_ReferenciaClick(s); };
  DBEdtNotaRef->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && Editando() && B_Nota_Referencia->Enabled()) B_Nota_Referencia->Click();
  };
  rotulo(GroupBox2, "lblDataEmissaoRef", "Emissão", 236, 14, 80);
  texto(GroupBox2, "DBTextDataEmissaoRef", "DATA_EMISSAO_REFERENCIADA", 236, 14, 80);
  rgpFinEmissao = CreateControl<TDBRadioGroup>(this, GroupBox2, "rgpFinEmissao");
  rgpFinEmissao->SetCaption("Finalidade Emissão");
  rgpFinEmissao->SetBounds(330, 10, 280, 48);
  rgpFinEmissao->SetColumns(2);
  rgpFinEmissao->Items()->Add("Complemento");
  rgpFinEmissao->Items()->Add("Ajuste");
  // The radio group stores 2 or 3 and has no button for any other value. DBEdit17Exit therefore
  // turns an empty or "1" FINALIDADE_EMISSAO into "2" when this panel appears, so that one of the
  // two buttons is lit.
  rgpFinEmissao->SetValues({"2", "3"});
  rgpFinEmissao->SetDataSource(ds);
  rgpFinEmissao->SetDataField("FINALIDADE_EMISSAO");
  PainelCupomFiscal = CreateControl<TPanel>(this, TabSheet1, "PainelCupomFiscal");
  PainelCupomFiscal->SetBounds(4, 4, 870, 66);
  PainelCupomFiscal->SetVisible(false);
  GroupBoxCupom = CreateControl<TGroupBox>(this, PainelCupomFiscal, "GroupBoxCupom");
  GroupBoxCupom->SetCaption("Cupom Fiscal Referenciado");
  GroupBoxCupom->SetBounds(0, 0, 868, 64);
  DBEdit26 = edit(GroupBoxCupom, "DBEdit26", "Equipamento ECF", "CODIGO_PDV", 8, 14, 80);
  b_ecf = lupa(GroupBoxCupom, "b_ecf", DBEdit26);
  b_ecf->OnClick = [this](TComponent *s) { b_ecfClick(s); };
  DBEdit26->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && b_ecf->Visible()) b_ecf->Click();
  };
  DBTextPdv = texto(GroupBoxCupom, "DBTextPdv", "NOME_PDV", 116, 14, 220);
  cxDBDateEdit1 = data(CreateControl<TcxDBDateEdit>(this, GroupBoxCupom, "cxDBDateEdit1"), "Data Emissão",
                       "DATA_EMISSAO_CUPOM_FISCAL", 344, 14);
  // the clear button takes room of its own beside the date
  cxDBDateEdit1->SetShowClearButton(true);
  cxDBDateEdit1->SetWidth(112);
  DBEdit25 = edit(GroupBoxCupom, "DBEdit25", "Número Cupom Fiscal", "NUMERO_CUPOM_FISCAL", 466, 14, 130);
  btnPesquisaCupom = lupa(GroupBoxCupom, "btnPesquisaCupom", DBEdit25);
  btnPesquisaCupom->OnClick = [this](TComponent *s) { btnPesquisaCupomClick(s); };
  DBEdit25->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) btnPesquisaCupom->Click();
  };
  // The key handler clears the reference's id as soon as a digit is typed, which makes the exit
  // handler search by the new number and not by the document chosen before.
  DBEdit25->OnKeyPress = [this](TComponent *s, QChar &Key) { DBEdit25KeyPress(s, Key); };

  TTabSheet *c = TabSheet1;
  // The body starts below the two overlaid panels, which end at 70 (top 4 plus height 66). The
  // rows that follow are measured from here, 44 pixels apart, so moving this one value shifts the
  // whole body.
  const int y0 = 74;
  DBEdit22 = edit(c, "DBEdit22", "Moeda", "CODIGO_INDICE", 8, y0, 50);
  b_moeda = lupa(c, "b_moeda", DBEdit22);
  DBTextMoeda = texto(c, "DBTextMoeda", "DESCRICAO_INDICE", 86, y0, 160);
  DBDateSaida = data(CreateControl<TDBDateEdit>(this, c, "DBDateSaida"), "Saída", "DATA_SAIDA", 256, y0);
  DBDateEmissao = data(CreateControl<TDBDateEdit>(this, c, "DBDateEmissao"), "Emissão", "DATA_EMISSAO", 360, y0);
  DBEdit19 = edit(c, "DBEdit19", {}, "SELO_FISCAL", 464, y0, 90);
  lblSelo = rotulo(c, "lblSelo", "Selo Fiscal", 464, y0);
  DBEdit19->SetMaxLength(8);
  txtValorProdutos = edit(c, "txtValorProdutos", "Valor Produtos", "TOTAL_PRODUTOS", 8, y0 + 44, 100);
  DBEdit24 = edit(c, "DBEdit24", "Despesas Acessórias", "DESPESAS_ACESSORIAS", 128, y0 + 44, 100);
  DBEdit8 = edit(c, "DBEdit8", "Valor Total", "VALOR_TOTAL", 248, y0 + 44, 100);
  DBEdit14 = edit(c, "DBEdit14", "Valor Frete", "FRETE", 368, y0 + 44, 90);
  DBEdit18 = edit(c, "DBEdit18", "Alíquota Frete", "ALIQUOTA_FRETE", 468, y0 + 44, 80);
  DBEdit15 = edit(c, "DBEdit15", "Valor IPI", "VALOR_IPI", 558, y0 + 44, 90);
  txtICMSST = edit(c, "txtICMSST", "Subst. ICMS", "VALOR_ICMS_ST", 658, y0 + 44, 90);
  edtDESCONTO_VALOR = edit(c, "edtDESCONTO_VALOR", "Descontos", "DESCONTO_VALOR", 758, y0 + 44, 90);
  // These three show figures that Calcula_Valores writes from the items, so they are not for
  // typing; a value entered here would be overwritten at the next item.
  for (TDBEdit *e : {DBEdit15, txtICMSST, edtDESCONTO_VALOR}) {
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
  }
  DBEdit16 = edit(c, "DBEdit16", "Condição Pagamento", "CODIGO_CONDICAO_PAGAMENTO", 8, y0 + 88, 60);
  b_condicao = lupa(c, "b_condicao", DBEdit16);
  DBTextCondicao = texto(c, "DBTextCondicao", "DESCRICAO_CONDICAO_PAGAMENTO", 96, y0 + 88, 220);
  DBEdit20 = edit(c, "DBEdit20", "Espécie Cobrança", "ID_ESPECIE_COBRANCA", 330, y0 + 88, 60);
  b_especie = lupa(c, "b_especie", DBEdit20);
  DBTextEspecie = texto(c, "DBTextEspecie", "DESCRICAO_ESPECIE_COBRANCA", 418, y0 + 88, 220);
  rotulo(c, "lblObservacoes", "Observações", 8, y0 + 132);
  DBMemo1 = CreateControl<TDBMemo>(this, c, "DBMemo1");
  DBMemo1->SetDataSource(ds);
  DBMemo1->SetDataField("OBSERVACOES_CORPO");
  DBMemo1->SetBounds(8, y0 + 148, 420, 110);
  rotulo(c, "lblObservacoesAdicionais", "Observações Adicionais", 440, y0 + 132, 200);
  DBMemo2 = CreateControl<TDBMemo>(this, c, "DBMemo2");
  DBMemo2->SetDataSource(ds);
  DBMemo2->SetDataField("OBSERVACOES_ADICIONAIS");
  DBMemo2->SetBounds(440, y0 + 148, 420, 110);

  // ---- transport
  TTabSheet *t = TabSheetTrans;
  rotulo(t, "lblModalidade", "Modalidade Frete", 8, 4, 200);
  DBLookupModalidade = CreateControl<TDBLookupComboBox>(this, t, "DBLookupModalidade");
  DBLookupModalidade->SetDataSource(ds);
  // The box stores CODIGO in TIPO_FRETE and shows DESCRICAO. If the query does not list the code a
  // note holds, the box has no row to show for it, which is why the list depends on the company's
  // XML version.
  DBLookupModalidade->SetDataField("TIPO_FRETE");
  DBLookupModalidade->SetListSource(DS_ModalidadeFrete);
  DBLookupModalidade->SetKeyField("CODIGO");
  DBLookupModalidade->SetListField("DESCRICAO");
  DBLookupModalidade->SetBounds(8, 20, 420, 22);
  DBEdit11 = edit(t, "DBEdit11", "Transportadora", "SEQUENCIAL_TRANSPORTADORA", 8, 48, 70);
  b_transportadora = lupa(t, "b_transportadora", DBEdit11);
  DBTextTransportadora = texto(t, "DBTextTransportadora", "RAZAO_SOCIAL_TRANSPORTADORA", 106, 48, 320);
  edtPesagem = edit(t, "edtPesagem", "Pesagem", "ID_PESAGEM", 440, 48, 80);
  btnPesagem = lupa(t, "btnPesagem", edtPesagem);
  DBEdit12 = edit(t, "DBEdit12", "Placa Veículo / UF", "PLACA_VEICULO", 8, 92, 80);
  DBEdit23 = edit(t, "DBEdit23", {}, "UF_PLACA", 94, 92, 30);
  DBEdit12->SetCharCase(ecUpperCase);
  DBEdit23->SetCharCase(ecUpperCase);
  DBEdit3 = edit(t, "DBEdit3", "Espécie Volumes", "ESPECIE_VOLUMES", 136, 92, 100);
  DBEdit7 = edit(t, "DBEdit7", "Quantidade", "QUANTIDADE_VOLUMES", 244, 92, 70);
  DBEdit9 = edit(t, "DBEdit9", "Peso Líquido", "PESO_LIQUIDO", 322, 92, 90);
  DBEdit10 = edit(t, "DBEdit10", "Peso Bruto", "PESO_BRUTO", 420, 92, 90);
  pnlEmbarque = CreateControl<TPanel>(this, t, "pnlEmbarque");
  pnlEmbarque->SetBounds(8, 136, 520, 44);
  pnlEmbarque->SetVisible(false);
  DBEditporto = edit(pnlEmbarque, "DBEditporto", "Porto Embarque", "SEQUENCIAL_PORTO", 4, 2, 70);
  btnportoEmbarque = lupa(pnlEmbarque, "btnportoEmbarque", DBEditporto);
  DBTextPorto = texto(pnlEmbarque, "DBTextPorto", "DESC_PORTO", 102, 2, 400);

  // ---- tabs with their grids
  auto grade = [this](TWinControl *pai, const QString &nome, TDataSource *fonte,
                      std::initializer_list<std::tuple<const char *, const char *, int>> colunas) {
    // The grids are read-only: rows are changed through the buttons and their forms, where the
    // checks and the follow-up steps are. A cell edited in place would go round them.
    auto *g = CreateControl<TDBGrid>(this, pai, nome);
    g->SetDataSource(fonte);
    g->SetReadOnly(true);
    g->SetBounds(4, 4, 760, 380);
    g->BeginUpdate();
    for (auto [campo, titulo, largura] : colunas) g->AddColumn(campo, titulo, largura);
    g->EndUpdate();
    g->OnTitleClick = [g](TColumn *col) { OrdenaGridPorColuna(g, col); };
    return g;
  };
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &titulo, const QString &dica, int y) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption(titulo);
    b->SetHint(dica);
    b->SetBounds(772, y, 100, 24);
    return b;
  };
  DBGrid1 = grade(TabSheet2, "DBGrid1", DS_Item_Servico,
                  {{"CONTADOR", "Item", 40}, {"DESCRICAO_ITEM", "Descrição", 200}, {"QUANTIDADE", "Quantidade", 70},
                   {"PESO", "Peso", 70}, {"VALOR_UNITARIO", "Valor Unitário", 80}, {"VALOR_TOTAL", "Valor Total", 90},
                   {"CODIGO_NATUREZA_OPERACAO", "CFOP", 50}, {"ISS", "ISS", 50}});
  b_add_item = botao(TabSheet2, "b_add_item", "&Adiciona", "Adiciona Item", 4);
  b_modifica_item = botao(TabSheet2, "b_modifica_item", "&Modifica", "Modifica Item", 32);
  b_exclui_item = botao(TabSheet2, "b_exclui_item", "&Exclui", "Exclui Item", 60);
  // The three buttons share one handler, which tells them apart by Sender. The double click below
  // passes the grid itself, which is neither the add nor the delete button and so ends in the
  // branch that modifies the item.
  for (TSpeedButton *b : {b_add_item, b_modifica_item, b_exclui_item}) b->OnClick = [this](TComponent *s) { b_add_itemClick(s); };
  DBGrid1->OnDblClick = [this](TComponent *) { b_add_itemClick(DBGrid1); };
  for (auto [item, b] : {std::pair{Adiciona1, b_add_item}, std::pair{Modifica1, b_modifica_item}, std::pair{Exclui1, b_exclui_item}})
    item->OnClick = [b](TComponent *) {
      // The menu goes through the button and first asks whether it is enabled, so the rules that
      // switch the buttons apply to the shortcuts too.
      if (b->Enabled()) b->Click();
    };
  DBGrid1->SetPopupMenu(PopupMenu2);

  DBGrid2 = grade(TabTitulos, "DBGrid2", DS_Titulo_Receber,
                  {{"CODIGO_ESPECIE", "Esp.", 40}, {"NUMERO_TITULO", "Título", 80}, {"CODIGO_CLIENTE", "Cliente", 60},
                   {"CODIGO_EMPENHO", "Empenho", 70}, {"DATA_EMISSAO", "Emissão", 75}, {"DATA_VENCIMENTO", "Vencimento", 75},
                   {"DATA_VENCIMENTO_ORIGINAL", "Venc. Original", 75}, {"VALOR", "Valor", 90},
                   {"DATA_BAIXA", "Data Baixa", 75}, {"VALOR_RECEBIDO", "Valor Baixa", 90},
                   {"CODIGO_TIPO_BAIXA", "Tipo Baixa", 70}});
  b_add_titulo = botao(TabTitulos, "b_add_titulo", "A&diciona", "Adiciona Título", 4);
  b_modifica_titulo = botao(TabTitulos, "b_modifica_titulo", "M&odifica", "Modifica Título", 32);
  b_exclui_titulo = botao(TabTitulos, "b_exclui_titulo", "E&xclui", "Exclui Título", 60);
  b_add_titulo->OnClick = [this](TComponent *s) { b_add_tituloClick(s); };
  b_modifica_titulo->OnClick = [this](TComponent *s) { b_modifica_tituloClick(s); };
  b_exclui_titulo->OnClick = [this](TComponent *s) { b_exclui_tituloClick(s); };
  PopupMenu3 = CriaPopup(this, "PopupMenu3");
  Adiciona2 = CriaItemDoBotao(this, PopupMenu3, "Adiciona2", "A&diciona", "Ins", b_add_titulo);
  Modifica2 = CriaItemDoBotao(this, PopupMenu3, "Modifica2", "M&odifica", "Enter", b_modifica_titulo);
  Exclui2 = CriaItemDoBotao(this, PopupMenu3, "Exclui2", "E&xclui", "Ctrl+Del", b_exclui_titulo);
  DBGrid2->SetPopupMenu(PopupMenu3);
  DBGrid2->OnDblClick = [this](TComponent *) {
    if (b_modifica_titulo->Enabled()) b_modifica_titulo->Click();
  };
  // Runs on each opening, so whatever adds or deletes a title must end in AbreTitulos for the
  // buttons and the customer field to follow. With no title the modify and delete commands go off
  // and the customer may be changed, unless SITUACAO is I.
  Q_Titulo_Receber->AfterOpen = [this](TDataSet *) {
    for (const char *f : {"VALOR", "VALOR_RECEBIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
      Q_Titulo_Receber->FieldByName(f)->SetDisplayFormat("##,###,##0.00");
    const bool titulos = !Q_Titulo_Receber->IsEmpty();
    // a note with titles keeps its customer
    const bool livre = !titulos && lista->Q_Nota_Saida->FieldByName("SITUACAO")->AsString() != "I";
    DBEdit1->SetEnabled(livre);
    b_cliente->SetEnabled(livre);
    // Buttons and menu items are handled in one list through their common base, which has no
    // SetEnabled. What is not a TSpeedButton is cast to TMenuItem unchecked, so nothing of a third
    // kind may be put in this list.
    for (TComponent *x : std::initializer_list<TComponent *>{b_modifica_titulo, b_exclui_titulo, Modifica2, Exclui2})
      if (auto *b = dynamic_cast<TSpeedButton *>(x)) b->SetEnabled(titulos);
      else static_cast<TMenuItem *>(x)->SetEnabled(titulos);
  };

  DBGrid3 = grade(TabSheet4, "DBGrid3", DS_Tributacao,
                  {{"CODIGO_NOME_NATUREZA_OPERACAO", "Natureza Operação", 200}, {"DESCRICAO_TIPO_IMPOSTO", "Tipo Imposto", 110},
                   {"DESCRICAO_TIPO_TRIBUTACAO", "Tipo Tributação", 100}, {"BASE_CALCULO", "Base Cálculo", 100},
                   {"ALIQUOTA", "Alíquota", 70}, {"IMPOSTO_DEBITADO", "Imposto Debitado", 100}});
  B_Adiciona_Trib = botao(TabSheet4, "B_Adiciona_Trib", "Adi&ciona", "Adiciona Tributação", 4);
  B_Modifica_Trib = botao(TabSheet4, "B_Modifica_Trib", "Modi&fica", "Modifica Tributação", 32);
  B_Exclui_Trib = botao(TabSheet4, "B_Exclui_Trib", "Exclu&i", "Exclui Tributação", 60);
  b_ReprocessaTributacao = botao(TabSheet4, "b_ReprocessaTributacao", "Re&processar", "Exclui Tributação e Gera Novamente", 88);
  B_Adiciona_Trib->OnClick = [this](TComponent *s) { B_Adiciona_TribClick(s); };
  B_Modifica_Trib->OnClick = [this](TComponent *s) { B_Modifica_TribClick(s); };
  B_Exclui_Trib->OnClick = [this](TComponent *s) { B_Exclui_TribClick(s); };
  // The note is stored first because the generating procedure receives just its key and has to
  // find the current header in the database. The argument 1 marks a request by the clerk, which
  // lets GerarTributacaoNota create lines where there are none, after a confirmation when the
  // company does not use NF-e.
  b_ReprocessaTributacao->OnClick = [this](TComponent *) {
    GravaMantendoEdicao();
    GerarTributacaoNota(1);
  };
  PopupMenu4 = CriaPopup(this, "PopupMenu4");
  Adiciona3 = CriaItemDoBotao(this, PopupMenu4, "Adiciona3", "A&diciona", "Ins", B_Adiciona_Trib);
  Modifica3 = CriaItemDoBotao(this, PopupMenu4, "Modifica3", "M&odifica", "Enter", B_Modifica_Trib);
  Exclui3 = CriaItemDoBotao(this, PopupMenu4, "Exclui3", "E&xclui", "Ctrl+Del", B_Exclui_Trib);
  Reprocessar1 = CriaItemDoBotao(this, PopupMenu4, "Reprocessar1", "&Reprocessar", "Alt+R", b_ReprocessaTributacao);
  DBGrid3->SetPopupMenu(PopupMenu4);
  DBGrid3->OnDblClick = [this](TComponent *) {
    if (B_Modifica_Trib->Enabled()) B_Modifica_Trib->Click();
  };
  Q_Tributacao->AfterOpen = [this](TDataSet *) {
    Q_Tributacao->FieldByName("BASE_CALCULO")->SetDisplayFormat(",0.00");
    Q_Tributacao->FieldByName("IMPOSTO_DEBITADO")->SetDisplayFormat(",0.00");
    Q_Tributacao->FieldByName("ALIQUOTA")->SetDisplayFormat(",0.0000");
  };
  // Decides for each line the clerk stands on. For a company using NF-e, a line with ORIGEM A can
  // be neither changed nor deleted, while any other line can, as long as the note is open. The
  // first opening also ends here, so NotaAberta has to be set before this query is opened; in
  // FormShow the items' query, opened earlier, does that.
  Q_Tributacao->AfterScroll = [this](TDataSet *) {
    const bool gerada = utiliza_nfe == 1 && Q_Tributacao->FieldByName("ORIGEM")->AsString() == "A";
    const bool pode = !Q_Tributacao->IsEmpty() && !gerada && NotaAberta;
    for (TSpeedButton *b : {B_Modifica_Trib, B_Exclui_Trib}) b->SetEnabled(pode);
    Modifica3->SetEnabled(pode);
    Exclui3->SetEnabled(pode);
  };

  DBGridDivergencias = grade(TabSheet5, "DBGridDivergencias", DS_Divergencias,
                             {{"DESCRICAO", "Descrição", 480}, {"VALOR_A", "Valor A", 120}, {"VALOR_B", "Valor B", 120}});
  DBGridDocumentos = grade(TabDocumentosReferenciados, "DBGridDocumentos", DsNotaSaidaDocumentos,
                           {{"CODIGO", "Modelo", 50}, {"TIPO_DOCUMENTO", "Tipo", 60}, {"ESPECIE", "Espécie", 50},
                            {"SERIE", "Série", 40}, {"NUMERO_DOCUMENTO", "Documento", 70}, {"CATEGORIA", "Categoria", 60},
                            {"DATA_EMISSAO", "Emissão", 75}, {"VALOR_TOTAL", "Valor ", 80},
                            {"CHAVE_ACESSO", "Chave de Acesso", 300}});
  bAdicionaDocumentosReferenciados =
      botao(TabDocumentosReferenciados, "bAdicionaDocumentosReferenciados", "A&diciona", "Adiciona Documento", 4);
  bExcluiDocumentosReferenciados =
      botao(TabDocumentosReferenciados, "bExcluiDocumentosReferenciados", "E&xclui", "Exclui Documento", 32);
  bAdicionaDocumentosReferenciados->OnClick = [this](TComponent *s) { bAdicionaDocumentosReferenciadosClick(s); };
  bExcluiDocumentosReferenciados->OnClick = [this](TComponent *s) { bExcluiDocumentosReferenciadosClick(s); };
  TabDocumentosReferenciados->SetTabVisible(false);
  PopupMenu5 = CriaPopup(this, "PopupMenu5");
  Adiciona4 = CriaItemDoBotao(this, PopupMenu5, "Adiciona4", "Adi&ciona", "Ins", bAdicionaDocumentosReferenciados);
  Exclui4 = CriaItemDoBotao(this, PopupMenu5, "Exclui4", "Ex&clui", "Ctrl+Del", bExcluiDocumentosReferenciados);
  DBGridDocumentos->SetPopupMenu(PopupMenu5);

  DBGridContainer = grade(TabContainer, "DBGridContainer", DS_Container,
                          {{"NUMERO_OS", "Número OS", 160}, {"NUMERO_CONTAINER", "Número Container", 200},
                           {"TIPO_CONTAINER", "Tipo Container", 120}});
  b_AddContainer = botao(TabContainer, "b_AddContainer", "&Adiciona", "Inclui Item", 4);
  b_ModificaContainer = botao(TabContainer, "b_ModificaContainer", "&Modifica", "Altera Item", 32);
  b_ExcluiContainer = botao(TabContainer, "b_ExcluiContainer", "&Exclui", "Exclui Item", 60);
  b_AddContainer->OnClick = [this](TComponent *s) { b_AddContainerClick(s); };
  b_ModificaContainer->OnClick = [this](TComponent *s) { b_ModificaContainerClick(s); };
  b_ExcluiContainer->OnClick = [this](TComponent *s) { b_ExcluiContainerClick(s); };
  DBGridContainer->OnDblClick = [this](TComponent *) {
    if (b_ModificaContainer->Enabled()) b_ModificaContainer->Click();
  };
  TabContainer->SetTabVisible(false);

  // ---- tool bar
  b_conferir_nota = CriaBotao(this, ToolBar1, "b_conferir_nota", "Fec&har", "Efetua o Fechamento da Nota Fiscal", FamiliaAntiga);
  B_Cancela = CriaBotao(this, ToolBar1, "B_Cancela", "Cance&la", "Efetua o Cancelamento da Nota Fiscal", FamiliaAntiga);
  Fechar1 = CriaItemDoBotao(this, PopupMenu1, "Fechar1", "Fecha&r", "Ctrl+R", b_conferir_nota);
  b_conferir_nota->OnClick = [this](TComponent *s) { b_conferir_notaClick(s); };
  B_Cancela->OnClick = [this](TComponent *s) { B_CancelaClick(s); };

  // ---- handlers
  PageControl1->OnChange = [this](TComponent *s) { PageControl1Change(s); };
  // The category is remembered on entering the field so that the exit can tell a real change from
  // a mere visit.
  DBEdit17->OnEnter = [this](TComponent *s) { DBEdit17Enter(s); };
  DBEdit17->OnExit = [this](TComponent *s) { DBEdit17Exit(s); };
  // the note's expenses and freight are in its total: typed after the items, the totals follow
  DBEdit24->OnExit = DBEdit14->OnExit = [this](TComponent *) {
    // Without an item there is nothing to add up, and Calcula_Valores would replace a total the
    // clerk typed by hand with one computed from no items.
    if (NotaAberta && !itensLidos->Itens().empty()) Calcula_Valores();
  };
  DBEdit4->OnExit = DBEdit5->OnExit = [this](TComponent *) { AtualizaNumeroNota(); };
  DBEdtNotaRef->OnExit = [this](TComponent *s) { DBEdtNotaRefExit(s); };
  DBEdit26->OnExit = [this](TComponent *s) { DBEdit26Exit(s); };
  DBEdit25->OnExit = [this](TComponent *s) { DBEdit25Exit(s); };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  DBEdit13->OnExit = [this](TComponent *s) { DBEdit13Exit(s); };
  DBEditPedido->OnExit = [this](TComponent *s) { DBEditPedidoExit(s); };
  DBCodigoAtividade->OnExit = [this](TComponent *s) { DBCodigoAtividadeExit(s); };
  DBEdit11->OnExit = [this](TComponent *s) { DBEdit11Exit(s); };
  // Keeps the weighing as it was on entry; edtPesagemExit does nothing when the number is still
  // the same.
  edtPesagem->OnEnter = [this](TComponent *) { pesagemAnterior = edtPesagem->Field()->AsFloat(); };
  edtPesagem->OnExit = [this](TComponent *s) { edtPesagemExit(s); };
  DBEdit22->OnExit = [this](TComponent *) {
    Descricao(DBEdit22, "KOVRA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "DESCRICAO_INDICE");
  };
  DBEdit16->OnExit = [this](TComponent *) {
    Descricao(DBEdit16, "KOVRA_VEN.CONDICAO_PAGAMENTO", "DESCRICAO", "CODIGO_CONDICAO_PAGAMENTO",
              "DESCRICAO_CONDICAO_PAGAMENTO");
  };
  DBEdit20->OnExit = [this](TComponent *) {
    Descricao(DBEdit20, "KOVRA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA");
  };
  DBEditporto->OnExit = [this](TComponent *) {
    if (!DBEditporto->Text().trimmed().isEmpty())
      Descricao(DBEditporto, "KOVRA_VEN.PORTO", "DESCRICAO", "SEQUENCIAL_PORTO", "DESC_PORTO");
  };
  FirstTabField = DBEdit4;
}

TF_Nota_Avulsa_Detalhe::~TF_Nota_Avulsa_Detalhe() {
  // the list makes its editor again when it finds none
  if (F_Nota_Avulsa_Detalhe == this) F_Nota_Avulsa_Detalhe = nullptr;
}

// Makes the three entry forms that the tabs share, once for the editor's life. AfterConstruction
// is called explicitly because a C++ constructor does not run it. The item handlers use
// F_Nota_Avulsa_Detalhe_Item without testing it, so no item may be inserted or posted before this
// has run.
void TF_Nota_Avulsa_Detalhe::FormCreate(TComponent *Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  F_Nota_Avulsa_Detalhe_Tributacao = new TF_Nota_Avulsa_Detalhe_Tributacao(this);
  F_Nota_Avulsa_Detalhe_Tributacao->AfterConstruction();
  F_Nota_Avulsa_Detalhe_Container = new TF_Nota_Avulsa_Detalhe_Container(this);
  F_Nota_Avulsa_Detalhe_Container->AfterConstruction();
  F_Nota_Avulsa_Detalhe_Item = new TF_Nota_Avulsa_Detalhe_Item(this);
  F_Nota_Avulsa_Detalhe_Item->AfterConstruction();
}

// MainTable is set when the form is shown. Before that the answer is false and not a crash, so
// handlers may ask at any time.
bool TF_Nota_Avulsa_Detalhe::Editando() const {
  return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

// Posts the note and goes straight back to editing, so the clerk notices nothing. It comes before
// work on the tabs because their rows refer to the stored note and the server procedures read it
// from the tables. Outside an edit there is nothing unsaved and it returns without starting one.
void TF_Nota_Avulsa_Detalhe::GravaMantendoEdicao() {
  if (!Editando()) return;
  Grava();
  MainTable->Edit();
}

// Keeps one open query per statement and set of values, so a lookup repeated for every item goes
// to the server once. FormShow empties the store; until then a changed table is not noticed, so it
// suits registers such as tax situations and countries and not the note's own data. The reference
// returned lives until that clearing.
TQuery &TF_Nota_Avulsa_Detalhe::LeituraDaNota(const QString &Sql, const TValoresNota &Parametros) {
  QString chave = Sql;
  // The characters 0 and 1 separate names from values, so that two different parameter sets cannot
  // run together into the same key. Values enter as text: the number 5 and the string "5" share an
  // entry, as do a null and an empty string, which Oracle treats alike.
  for (const auto &[nome, valor] : Parametros) chave += QChar(0) + QString(nome) + QChar(1) + valor.toString();
  std::unique_ptr<TQuery> &q = leiturasDaNota[chave];
  if (!q) {
    q = std::make_unique<TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText(Sql);
    for (const auto &[nome, valor] : Parametros) q->ParamByName(nome)->SetValue(valor);
    q->Open();
  }
  // The query is shared and may have been left on another row by an earlier caller, so it goes
  // back to the first one before it is handed out.
  q->First();
  return *q;
}

QVariant TF_Nota_Avulsa_Detalhe::ValorDaNota(const QString &Sql, const TValoresNota &Parametros) {
  TQuery &q = LeituraDaNota(Sql, Parametros);
  // A missing row and a null in the first column both come back as a null variant. Callers that
  // ask whether a code is registered therefore read a column that is filled for registered codes.
  return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}

// A query takes a new parameter at its next opening, hence the close first. Reopening also fires
// AfterOpen, and several tabs rely on that to renew their buttons, so this is called even where
// the rows are likely to be the same.
void TF_Nota_Avulsa_Detalhe::ReabreDaNota(TQuery *Q) {
  Q->Close();
  ParametroDaNota(Q, lista->Q_Nota_Saida);
  Q->Open();
}

void TF_Nota_Avulsa_Detalhe::ExecutaDaNota(TQuery *Bloco) {
  // The parameter is bound at each run because the list's current row may have changed since the
  // block was last used.
  Bloco->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  Bloco->ExecSQL();
}

void TF_Nota_Avulsa_Detalhe::AbreTitulos() { ReabreDaNota(Q_Titulo_Receber); }

// Switches the whole form in one go and then enables the exit button whatever was asked, so that a
// locked form can still be left.
void TF_Nota_Avulsa_Detalhe::LiberaEdicao(bool Liberado) {
  HabilitaControles(Panel1, Liberado);
  HabilitaControles(PageControl1, Liberado);
  for (TMenuItem *m : {Novo1, Grava1, Adiciona1, Adiciona2, Adiciona3, Adiciona4, Exclui1, Exclui2, Exclui3, Exclui4, Modifica1,
                       Modifica2, Modifica3, Reprocessar1})
    m->SetEnabled(Liberado);
  B_Novo->SetEnabled(Liberado);
  B_Grava->SetEnabled(Liberado);
  B_Sair->SetEnabled(true);
}

// Reopens a few fields for writing: the note's number, the two remarks and the carrier's data,
// together with the save commands. It lifts ReadOnly and does not touch Enabled, so a control that
// was disabled as a whole stays that way.
void TF_Nota_Avulsa_Detalhe::LiberaCamposTransferencia() {
  for (TDBEdit *e : {DBEdit2}) e->SetReadOnly(false);
  for (TDBMemo *m : {DBMemo1, DBMemo2}) m->SetReadOnly(false);
  B_Grava->SetEnabled(true);
  Grava1->SetEnabled(true);
  habilita_campos_transportadora();
}

// Shows the form without starting an edit of its own. MainTable has to be set before ShowModal,
// since Editando and the save commands work on it; the enabling by situation is done by FormShow
// as for any other opening.
void TF_Nota_Avulsa_Detalhe::MostraSomenteLeitura() {
  MainTable = lista->Q_Nota_Saida;
  ShowModal();
}

void TF_Nota_Avulsa_Detalhe::habilita_campos_transportadora() {
  for (TDBEdit *e : {DBEdit11, DBEdit3, DBEdit7, DBEdit9, DBEdit10, DBEdit12, DBEdit23}) e->SetReadOnly(false);
  b_transportadora->SetEnabled(true);
}

// A null flag, a category without a row and a note without a category all end as 0 and mean no.
// The value is read each time and not through ValorDaNota, because the clerk can change the
// category while the editor is open.
bool TF_Nota_Avulsa_Detalhe::NFeTrasmitidaForaSistema() {
  return ValorNota("SELECT NVL(NFE_TRANSMITIDA_FORA_SISTEMA, 0) FROM KOVRA_VEN.CATEGORIA_PEDIDO\n"
               "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :c",
               {{"c", lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}})
             .toInt() == 1;
}

// Locks number, species, series and access key when the system assigns them: either the company
// controls its numbering or it issues NF-e with tipo_ambiente 1. With control off, utiliza_nfe 1
// and tipo_ambiente 1 the fields are locked; with tipo_ambiente 2 they are free. A category
// transmitted outside the system opens them in any case. Q_Parametros must be open and utiliza_nfe
// and tipo_ambiente already read.
void TF_Nota_Avulsa_Detalhe::ConfiguraNumeracao(bool foraDoSistema) {
  const bool controlada = Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA")->AsInteger() == 1 ||
                          (utiliza_nfe == 1 && tipo_ambiente == 1);
  const bool trava = controlada && !foraDoSistema;
  for (TDBEdit *e : {DBEdit2, DBEdit4, DBEdit5, DBEdit_ChaveAcessoNFe}) e->SetEnabled(!trava);
  DBEdit_ChaveAcessoNFe->SetColor(trava ? clBtnFace : clWindow);
}

void TF_Nota_Avulsa_Detalhe::FormShow(TComponent *Sender) {
  // Taken before anything else happens in the editor, so that FormClose can compare the two counts
  // and know whether any write was sent in between.
  escritasNaAbertura = Q_Item_Servico->Database()->WriteCount();
  // Another note may mean another company, and registers may have changed since the editor was
  // last shown, so the kept lookups start empty.
  leiturasDaNota.clear();
  FirstTabField = DBEdit4;
  TF_DetailGrid2::FormShow(Sender);
  TQuery *n = lista->Q_Nota_Saida;
  // MainTable is the list's query, so from here on Grava, Edit and Editando act on the row the
  // list stands on.
  MainTable = n;
  TQuery parametros;
  parametros.SetDatabaseName("Data_Base");
  parametros.SQL()->SetText("SELECT UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, EXIBIR_PEDIDO_NOTA_AVULSA FROM KOVRA_VEN.PARAMETROS\n"
                            "WHERE CODIGO_EMPRESA = KOVRA.PKG_KOVRA.GET_EMPRESA");
  TQuery config;
  config.SetDatabaseName("Data_Base");
  config.SQL()->SetText("SELECT VISUALIZA_NUMERO_COMPLEMENTO, CALCULO_FATURAMENTO FROM KOVRA.CONFIG_KOVRA");
  // The reads of the show depend only on the note: they go to the server in one round trip
  // (nothing below writes before they are opened; each tab's query is reopened on the note
  // as before, and takes the rows read).
  TDatabase::ReadAhead leitura(Q_Item_Servico->Database());
  const std::unique_ptr<TQuery> leituraCategoria = ConsultaCategoria(n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  Q_Parametros->ParamByName("codigo_empresa")->SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
  TQuery leituraSituacao;  // the items' opening reads it
  leituraSituacao.SetDatabaseName("Data_Base");
  leituraSituacao.SQL()->SetText(SituacaoDaNota);
  leituraSituacao.ParamByName("n")->SetValue(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  for (TQuery *q : {&parametros, leituraCategoria.get(), Q_Parametros, &config, &leituraSituacao}) leitura.Add(q);
  for (TQuery *q : {Q_Item_Servico, Q_Tributacao, Q_Titulo_Receber, Q_NotaSaidaDocumentos, Q_Container}) {
    // The parameter is bound before the query joins the batch, since Send takes the statements as
    // they are at that moment. leitura stays in scope to the end of the method because the last
    // two tabs are opened only in its last lines.
    ParametroDaNota(q, n);
    leitura.Add(q);
  }
  leitura.Send();
  parametros.Open();
  utiliza_nfe = parametros.FieldByName("UTILIZA_NFE")->AsInteger();
  tipo_ambiente = parametros.FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->AsInteger();
  // The species, series and number the note came with. AtualizaNumeroNota goes back to them when
  // the clerk returns to the original species and series, so that trying another series does not
  // cost the note its number.
  serie_inicial = n->FieldByName("SERIE")->AsString();
  especie_inicial = n->FieldByName("ESPECIE")->AsString();
  nota_inicial = n->FieldByName("NOTA_SAIDA")->AsFloat();
  // The result is kept and passed to ConfiguraCategoria further down, which saves reading the same
  // category a second time.
  const std::unique_ptr<TQuery> categoria = LeCategoria();
  TQuery &cat = *categoria;
  const bool fora = cat.FieldByName("NFE_TRANSMITIDA_FORA_SISTEMA")->AsInteger() == 1;
  if (fora) b_conferir_nota->SetEnabled(true);
  Fechar1->SetEnabled(true);
  pnlEmbarque->SetVisible(cat.FieldByName("SUB_OPERACAO")->AsString() == "EXP");
  vObrigatorioTituloReceber = cat.FieldByName("OBRIGATORIO_TITULO_RECEBER")->AsInteger();
  NFE_transferencia_icms = cat.FieldByName("NOTA_TRANSFERENCIA_ICMS")->AsFloat();
  PageControl1->SetActivePage(TabSheet1);
  // The items come first among the tabs because their AfterOpen reads the stored situation and
  // sets NotaAberta, which the handlers of the tax lines, documents and containers consult when
  // those are opened.
  ReabreDaNota(Q_Item_Servico);
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")->SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Parametros->Open();
  // the freight modes change only with the company's XML version
  const QString versao = Q_Parametros->FieldByName("VERSAO_XML_NFE")->AsString();
  if (!Q_ModalidadeFrete->Active() || Q_ModalidadeFrete->ParamByName("VERSAO_XML_NFE")->AsString() != versao) {
    Q_ModalidadeFrete->Close();
    Q_ModalidadeFrete->ParamByName("VERSAO_XML_NFE")->SetAsString(versao);
    Q_ModalidadeFrete->Open();
  }
  B_Cancela->SetEnabled(n->FieldByName("SITUACAO_NOTA")->AsString() != "C");
  B_Cancela->SetVisible(fora && n->FieldByName("SITUACAO")->AsString() == "I");
  ConfiguraNumeracao(false);
  // The field the base form would start on is disabled when the numbering is locked, so the focus
  // goes to the category instead.
  if (DBEdit17->Enabled() && DBEdit17->CanFocus() && DBEdit2->Enabled() == false) DBEdit17->SetFocus();
  const bool selo = Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1;
  DBEdit19->SetVisible(selo);
  DBEdit19->SetEnabled(selo);
  lblSelo->SetVisible(selo);
  if (selo) DBEdit19->SetEditMask("0000000 0");
  config.Open();
  const bool complemento = config.FieldByName("VISUALIZA_NUMERO_COMPLEMENTO")->AsInteger() == 1;
  DBEdit21->SetVisible(complemento);
  lblComplemento->SetVisible(complemento);
  // Without the complement field the check box moves left into its place: the number field ends at
  // 538 (458 plus 80), so the box starts at 548 and no longer at 636.
  DBCheckBox1->SetLeft(complemento ? 636 : 548);
  ReabreDaNota(Q_Tributacao);
  DBEdit12->SetEditMask("aaa 9a99;0;_");
  const QString calculo = config.FieldByName("CALCULO_FATURAMENTO")->AsString();
  DBCheckBox1->SetVisible(calculo == "METODO_A");
  // Three answers are possible: 0 hides the order fields, 1 shows them, and a null or any other
  // number leaves them as they are.
  const QVariant exibePedido = parametros.FieldByName("EXIBIR_PEDIDO_NOTA_AVULSA")->Value();
  if (!exibePedido.isNull() && (exibePedido.toInt() == 0 || exibePedido.toInt() == 1))
    for (TControl *x : std::initializer_list<TControl *>{DBEditPedido, b_pedido, DBTextPedido})
      x->SetVisible(exibePedido.toInt() == 1);
  if (calculo == "METODO_E" && n->State() == dsInsert)
    n->FieldByName("OBSERVACOES_ADICIONAIS")
        ->SetAsString("ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00.");
  HabilitaCliente();
  // Decides panels and tabs after the titles have been opened and before the screen is switched by
  // situation, with the category row already in hand.
  ConfiguraCategoria(cat);
  const QString situacao = n->FieldByName("SITUACAO")->AsString();
  // Situations G, I, C and R mean a closed note; anything else, an empty one included, is open.
  // Q_Item_ServicoAfterOpen applies the same four letters to the stored value, so the two lists
  // have to stay alike.
  AtivaDesativaTela(!(situacao == "G" || situacao == "I" || situacao == "C" || situacao == "R"));
  valida_cfop = n->FieldByName("VALIDA_CFOP")->AsInteger();
  // Comes after AtivaDesativaTela, because switching the tabs on would enable this field again.
  edtDESCONTO_VALOR->SetEnabled(false);
  // Documents and containers are opened last on purpose: their AfterOpen handlers switch the
  // buttons by whether there are rows, and AtivaDesativaTela run after them would switch those
  // buttons back on over an empty grid.
  ReabreDaNota(Q_NotaSaidaDocumentos);
  ReabreDaNota(Q_Container);
}

// Has no rule of its own: the customer field is switched by the AfterOpen handler of the titles'
// query, so reopening the titles is what brings it up to date.
void TF_Nota_Avulsa_Detalhe::HabilitaCliente() { AbreTitulos(); }

// Reads the category the row holds now, saved or not, which is what the exit of the category field
// needs. The caller owns the query returned.
std::unique_ptr<TQuery> TF_Nota_Avulsa_Detalhe::LeCategoria() const {
  auto cat = ConsultaCategoria(lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  cat->Open();
  return cat;
}

void TF_Nota_Avulsa_Detalhe::ConfiguraCategoria() { ConfiguraCategoria(*LeCategoria()); }

// Applies the category's flags to panels and tabs, and writes OPERACAO into the note when it is
// being edited. With NOTA_COMPLEMENTO 1 and CUPOM_FISCAL_REFERENCIADO 1 the reference panel shows,
// the coupon panel stays hidden and the coupon fields are cleared; with the coupon flag alone the
// coupon panel shows and its fields are kept; with neither, they are cleared and the referenced
// documents tab appears if INFORMAR_REF_NFE is 1.
void TF_Nota_Avulsa_Detalhe::ConfiguraCategoria(TQuery &cat) {
  TQuery *n = lista->Q_Nota_Saida;
  NOTA_SERVICO_ELETRONICA = cat.FieldByName("NOTA_SERVICO_ELETRONICA")->AsFloat();
  vObrigatorioTituloReceber = cat.FieldByName("OBRIGATORIO_TITULO_RECEBER")->AsInteger();
  vCategoria = cat.FieldByName("NFE_PRODUTOR_RURAL")->AsInteger();
  // Hidden first and shown again in a single branch below, so changing from a category with
  // referenced documents to a complement does not leave the tab behind.
  TabDocumentosReferenciados->SetTabVisible(false);
  TabContainer->SetTabVisible(cat.FieldByName("INFORMAR_OS_TERCEIRO")->AsInteger() == 1);
  if (Editando()) n->FieldByName("OPERACAO")->SetValue(cat.FieldByName("OPERACAO")->Value());
  if (NOTA_SERVICO_ELETRONICA == 1) pnlAtividadeServico->SetVisible(true);
  const bool complemento = cat.FieldByName("NOTA_COMPLEMENTO")->AsInteger() == 1;
  const bool cupom = cat.FieldByName("CUPOM_FISCAL_REFERENCIADO")->AsInteger() == 1;
  // Clears coupon data that no longer belongs to the note. It does nothing outside an edit,
  // because a note that is merely being looked at also passes through here when the form is shown.
  auto limpaCupom = [&] {
    if (!Editando()) return;
    for (const char *f : {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CODIGO_PDV", "NOME_PDV"})
      n->FieldByName(f)->Clear();
  };
  PainelNotaReferencia->SetVisible(complemento);
  PainelCupomFiscal->SetVisible(!complemento && cupom);
  SetHeight(complemento || cupom ? 700 : 660);
  if (!complemento) {
    if (!cupom) {
      limpaCupom();
      TabDocumentosReferenciados->SetTabVisible(cat.FieldByName("INFORMAR_REF_NFE")->AsInteger() == 1);
    }
  } else {
    limpaCupom();
  }
}

void TF_Nota_Avulsa_Detalhe::DBEdit17Enter(TComponent *) {
  OldCategoria = lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat();
}

// Takes over a new category: its description, its flags, the note's species, series and number,
// and then the panels. The order matters, since the reference panel's defaults copy the species
// and series set a few lines before, and its visibility comes from ConfiguraCategoria.
void TF_Nota_Avulsa_Detalhe::DBEdit17Exit(TComponent *) {
  TQuery *n = lista->Q_Nota_Saida;
  if (Editando())
    n->FieldByName("DESCRICAO_CATEGORIA")
        ->SetValue(ValorNota("SELECT DESCRICAO FROM KOVRA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :c\n"
                         "  AND PERMITE_NOTA_AVULSA = 1 AND ATIVA = 1",
                         {{"c", n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}}));
  // Compared with OldCategoria from the field's entry. Both are plain numbers, so an empty
  // category counts as 0 and filling it in counts as a change.
  NewCategoria = n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat();
  const std::unique_ptr<TQuery> categoria = LeCategoria();
  TQuery &cat = *categoria;
  NOTA_SERVICO_ELETRONICA = cat.FieldByName("NOTA_SERVICO_ELETRONICA")->AsFloat();
  vObrigatorioTituloReceber = cat.FieldByName("OBRIGATORIO_TITULO_RECEBER")->AsInteger();
  NFE_PRODUTOR_RURAL = cat.FieldByName("NFE_PRODUTOR_RURAL")->AsFloat();
  NFE_transferencia_icms = cat.FieldByName("NOTA_TRANSFERENCIA_ICMS")->AsFloat();
  const bool fora = cat.FieldByName("NFE_TRANSMITIDA_FORA_SISTEMA")->AsInteger() == 1;
  // A new note passes here at every exit, an existing one only when the category really changed.
  // Otherwise tabbing through the field would put new values over the species, series and number
  // the note already has. GERA_DOC_SEM_VALIDADE_FISCAL then selects which of the list's two
  // routines is used.
  if (n->State() == dsInsert || (n->State() == dsEdit && OldCategoria != NewCategoria)) {
    if (cat.FieldByName("GERA_DOC_SEM_VALIDADE_FISCAL")->AsInteger() != 1) lista->ValidarCategoria_ComValidacao();
    else lista->ValidarCategoria_SemValidacao();
  }
  B_Cancela->SetEnabled(n->FieldByName("SITUACAO_NOTA")->AsString() != "C");
  B_Cancela->SetVisible(fora && n->FieldByName("SITUACAO")->AsString() == "I");
  ConfiguraNumeracao(fora);
  ConfiguraCategoria();
  if (PainelNotaReferencia->Visible() && Editando()) {
    // The reference starts from the note's own species and series, the likeliest case, but just
    // where the clerk has entered nothing yet.
    if (n->FieldByName("ESPECIE_REFERENCIADA")->AsString().isEmpty())
      n->FieldByName("ESPECIE_REFERENCIADA")->SetValue(n->FieldByName("ESPECIE")->Value());
    if (n->FieldByName("SERIE_REFERENCIADA")->AsString().isEmpty())
      n->FieldByName("SERIE_REFERENCIADA")->SetValue(n->FieldByName("SERIE")->Value());
    if (PageControl1->ActivePage() == TabSheet1 && DBEdtNotaRef->CanFocus()) DBEdtNotaRef->SetFocus();
    const QString finalidade = n->FieldByName("FINALIDADE_EMISSAO")->AsString();
    if (finalidade.isEmpty() || finalidade == "1") n->FieldByName("FINALIDADE_EMISSAO")->SetAsString("2");
  }
  // vCategoria was set by ConfiguraCategoria just above from NFE_PRODUTOR_RURAL. For such a
  // category the species and series come from the company's parameters and replace what the
  // category itself had given.
  if (vCategoria == 1 && Editando()) {
    n->FieldByName("ESPECIE")->SetValue(Q_Parametros->FieldByName("ESPECIE_NFE_SAI_PRODUTOR_RURAL")->Value());
    n->FieldByName("SERIE")->SetValue(Q_Parametros->FieldByName("SERIE_NFE_SAI_PRODUTOR_RURAL")->Value());
  }
  pnlAtividadeServico->SetVisible(NOTA_SERVICO_ELETRONICA == 1);
  pnlEmbarque->SetVisible(cat.FieldByName("SUB_OPERACAO")->AsString() == "EXP");
}

// Proposes a number for a changed species or series, when the company controls its numbering.
// Going back to the values the editor started with restores nota_inicial. Otherwise the highest
// number in use plus one is taken over outbound notes and incoming ones of origin D or F: with 120
// and 135 the result is 136, and with neither it is NVL's 0 plus 1. PulaSeisZeros then passes over
// a number such as 1000000.
void TF_Nota_Avulsa_Detalhe::AtualizaNumeroNota() {
  if (!Editando() || Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA")->AsInteger() != 1) return;
  TQuery *n = lista->Q_Nota_Saida;
  const QString serie = n->FieldByName("SERIE")->AsString(), especie = n->FieldByName("ESPECIE")->AsString();
  if (serie == serie_inicial && especie == especie_inicial) {
    n->FieldByName("NOTA_SAIDA")->SetAsFloat(nota_inicial);
    return;
  }
  const double numero =
      ValorNota("SELECT nvl(MAX(nota_saida),0) + 1 FROM (\n"
            "  SELECT MAX(NOTA_SAIDA) nota_saida FROM KOVRA_MAT.NOTA_SAIDA\n"
            "   WHERE CODIGO_EMPRESA = :empresa AND especie = :especie AND serie = :serie\n"
            "  UNION\n"
            "  SELECT MAX(NOTA_ENTRADA) FROM KOVRA_MAT.NOTA_ENTRADA\n"
            "   WHERE CODIGO_EMPRESA = :empresa AND origem IN ('D','F') AND especie = :especie AND serie = :serie)",
            {{"empresa", n->FieldByName("CODIGO_EMPRESA")->Value()}, {"especie", especie}, {"serie", serie}})
          .toDouble();
  n->FieldByName("NOTA_SAIDA")->SetAsFloat(TF_Nota_Avulsa::PulaSeisZeros(numero));
}

// Checks the customer and fills its name and state into the note, then decides whether a rural
// property applies. Each refusal ends in Abort, which raises the silent exception and so keeps the
// steps after it from running with a customer that does not qualify.
void TF_Nota_Avulsa_Detalhe::DBEdit1Exit(TComponent *) {
  if (!Editando()) return;
  TQuery *n = lista->Q_Nota_Saida;
  if (DBEdit1->Text().trimmed().isEmpty()) {
    DBEdit13->SetEnabled(false);
    SpeedButton1->SetEnabled(false);
    Abort();
  }
  TQuery c;
  c.SetDatabaseName("Data_Base");
  c.SQL()->SetText("SELECT RAZAO_SOCIAL, UF, ID_ENTIDADE FROM KOVRA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :c");
  c.ParamByName("c")->SetValue(n->FieldByName("CODIGO_CLIENTE")->Value());
  c.Open();
  // A customer without an entity is refused like a missing one, because both the active check and
  // the relationship lookup below go by ID_ENTIDADE.
  if (c.IsEmpty() || c.FieldByName("ID_ENTIDADE")->IsNull()) {
    MessageDlg("Cliente não cadastrado!", mtError, {mbOK});
    Abort();
  }
  n->FieldByName("RAZAO_SOCIAL_CLIENTE")->SetValue(c.FieldByName("RAZAO_SOCIAL")->Value());
  n->FieldByName("ESTADO_CLIENTE")->SetValue(c.FieldByName("UF")->Value());
  if (RetornaEntidadeAtiva(c.FieldByName("ID_ENTIDADE")->AsFloat()) == 0) {
    MessageDlg("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError, {mbOK});
    Abort();
  }
  // Tells whether the customer's entity has a relationship of the type with this CODIGO; the count
  // is compared with 0, so several relationships of the same type do no harm.
  auto relacao = [&](int tipo) {
    return ValorNota("SELECT COUNT(*) FROM KOVRA_VEN.RELACIONAMENTO_ENTIDADE R, KOVRA_VEN.TIPO_ENTIDADE T\n"
                 "WHERE R.ID_ENTIDADE = :e AND T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE AND T.CODIGO = :t",
                 {{"e", c.FieldByName("ID_ENTIDADE")->Value()}, {"t", tipo}})
               .toDouble() > 0;
  };
  // The outcome by case: under METODO_A the field shows and is enabled for relationship 9;
  // otherwise the company's branch decides, FRIG and SOAP asking for relationship 5, AGRI enabling
  // it for every customer, and any other branch hiding the field altogether. Shown but disabled
  // therefore means that the company works with properties and this customer lacks the
  // relationship.
  bool habilita = false, mostra = true;
  if (RetornaConfiguracao("Calculo_Faturamento").toString() == "METODO_A") habilita = relacao(9);
  else {
    const QString ramo = RetornaRamoAtividade(n->FieldByName("CODIGO_EMPRESA")->AsFloat());
    if (ramo == "FRIG" || ramo == "SOAP") habilita = relacao(5);
    else if (ramo == "AGRI") habilita = true;
    else mostra = false;
  }
  for (TControl *x : std::initializer_list<TControl *>{lblPropriedade, DBEdit13, SpeedButton1, DBTextPropriedade})
    x->SetVisible(mostra);
  DBEdit13->SetEnabled(habilita);
  SpeedButton1->SetEnabled(habilita);
}

void TF_Nota_Avulsa_Detalhe::DBEdit13Exit(TComponent *) {
  TQuery *n = lista->Q_Nota_Saida;
  if (!Editando() || n->FieldByName("CODIGO_CLIENTE")->IsNull()) return;
  // The customer is part of the search, so the id of somebody else's property finds nothing and
  // the null empties the description on screen. DESCRICAO in the note's query is the property's
  // description, the one DBTextPropriedade shows.
  n->FieldByName("DESCRICAO")->SetValue(ValorNota("SELECT DESCRICAO FROM KOVRA_VEN.V_PROPRIEDADE_RURAL\n"
                                              "WHERE ID_PROPRIEDADE_RURAL = :p AND CODIGO_CLIENTE = :c",
                                              {{"p", n->FieldByName("ID_PROPRIEDADE_RURAL")->Value()},
                                               {"c", n->FieldByName("CODIGO_CLIENTE")->Value()}}));
}

// Ties the note to an order of the same company by the number typed and copies its date and keys.
// The NVL is needed because a null situation compared with NOT IN is neither true nor false in
// SQL, and orders without a situation would be left out.
void TF_Nota_Avulsa_Detalhe::DBEditPedidoExit(TComponent *) {
  TQuery *n = lista->Q_Nota_Saida;
  if (!Editando() || DBEditPedido->Text().trimmed().isEmpty()) return;
  TQuery p;
  p.SetDatabaseName("Data_Base");
  p.SQL()->SetText("SELECT DATA_EMISSAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.PEDIDO\n"
                   "WHERE NUMERO_PEDIDO = :numero AND CODIGO_EMPRESA = :empresa AND NVL(SITUACAO, ' ') NOT IN ('F', 'C', 'R')");
  p.ParamByName("numero")->SetAsString(DBEditPedido->Text().trimmed());
  p.ParamByName("empresa")->SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
  p.Open();
  if (p.IsEmpty()) {
    MessageDlg("Pedido inexistente!", mtError, {mbOK});
    if (DBEditPedido->CanFocus()) DBEditPedido->SetFocus();
    return;
  }
  n->FieldByName("EMISSAO_PEDIDO")->SetValue(p.FieldByName("DATA_EMISSAO")->Value());
  n->FieldByName("SEQUENCIAL_PEDIDO")->SetValue(p.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  n->FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(p.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
}

void TF_Nota_Avulsa_Detalhe::DBCodigoAtividadeExit(TComponent *) {
  if (DBCodigoAtividade->Text().trimmed().isEmpty()) return;
  const QVariant d = ValorNota("SELECT DESCRICAO FROM KOVRA_MAT.CODIGO_ATIVIDADE WHERE CODIGO_ATIVIDADE = :c",
                           {{"c", DBCodigoAtividade->Text().trimmed()}});
  if (d.isNull()) {
    MessageDlg("Código Atividade não cadastrado!", mtWarning, {mbOK});
    Abort();
  }
  if (Editando()) lista->Q_Nota_Saida->FieldByName("DESCRICAO_COD_ATIVIDADE")->SetValue(d);
}

void TF_Nota_Avulsa_Detalhe::DBEdit11Exit(TComponent *) {
  TQuery *n = lista->Q_Nota_Saida;
  if (!Editando()) return;
  TQuery t;
  t.SetDatabaseName("Data_Base");
  t.SQL()->SetText("SELECT RAZAO_SOCIAL, NVL(ID_ENTIDADE, 0) ID_ENTIDADE FROM KOVRA_VEN.TRANSPORTADORA\n"
                   "WHERE SEQUENCIAL_TRANSPORTADORA = :t");
  t.ParamByName("t")->SetValue(n->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value());
  t.Open();
  n->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")->SetValue(t.IsEmpty() ? QVariant() : t.FieldByName("RAZAO_SOCIAL")->Value());
  // An empty carrier reads as 0 and is let through, since a note may have none. A carrier that is
  // not found is asked about as entity 0, so it goes through the same check as one that is
  // inactive.
  if (n->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat() != 0 &&
      RetornaEntidadeAtiva(t.IsEmpty() ? 0 : t.FieldByName("ID_ENTIDADE")->AsFloat()) == 0) {
    MessageDlg("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", mtError,
               {mbOK});
    Abort();
  }
}

// Brings weights and plate from a weighing. It returns early when the number has not changed since
// the field was entered, so tabbing through does not overwrite weights or a plate the clerk has
// corrected by hand.
void TF_Nota_Avulsa_Detalhe::edtPesagemExit(TComponent *) {
  TQuery *n = lista->Q_Nota_Saida;
  const double pesagem = n->FieldByName("ID_PESAGEM")->AsFloat();
  if (n->FieldByName("ID_PESAGEM")->IsNull() || edtPesagem->ReadOnly() || !Editando() || pesagem == pesagemAnterior) return;
  TQuery p;
  p.SetDatabaseName("Data_Base");
  p.SQL()->SetText("SELECT PESO_LIQUIDO, PESO_BRUTO, PLACA, UF_PLACA, NVL(CANCELADO, 0) CANCELADO FROM KOVRA_PEC.PESAGEM\n"
                   "WHERE ID_PESAGEM = :p");
  p.ParamByName("p")->SetAsFloat(pesagem);
  p.Open();
  if (p.IsEmpty()) {
    MessageDlg("Pesagem inválida ou não cadastrada no sistema!", mtError, {mbOK});
    if (edtPesagem->CanFocus()) edtPesagem->SetFocus();
    return;
  }
  if (p.FieldByName("CANCELADO")->AsInteger() == 1) {
    MessageDlg("ATENÇÃO! Pesagem Balanção informada foi Cancelada.", mtError, {mbOK});
    // A cancelled weighing is taken out of the note together with the vehicle data, so that its
    // number cannot be saved with the note.
    for (const char *f : {"ID_PESAGEM", "PLACA_VEICULO", "UF_PLACA"}) n->FieldByName(f)->Clear();
    if (edtPesagem->CanFocus()) edtPesagem->SetFocus();
    return;
  }
  n->FieldByName("PESO_LIQUIDO")->SetValue(p.FieldByName("PESO_LIQUIDO")->Value());
  n->FieldByName("PESO_BRUTO")->SetValue(p.FieldByName("PESO_BRUTO")->Value());
  n->FieldByName("PLACA_VEICULO")->SetValue(p.FieldByName("PLACA")->Value());
  n->FieldByName("UF_PLACA")->SetValue(p.FieldByName("UF_PLACA")->Value());
}

// Fills the description beside a code field. The code is taken from the control's text and the
// result goes into the note's row, so the label bound to Destino changes at once.
void TF_Nota_Avulsa_Detalhe::Descricao(TDBEdit *Campo, const QString &Tabela, const QString &Coluna, const QString &Chave,
                                       const QString &Destino) {
  if (!Editando()) return;
  lista->Q_Nota_Saida->FieldByName(Destino)->SetValue(RetornaCampo(Tabela, Coluna, Chave, {}, Campo->Text().trimmed()));
}

// Opens the lookup that belongs to the field and treats the choice as if it had been typed. The
// last branch, the ports, also catches every field not named before it: a new search button
// without a branch of its own would offer ports.
void TF_Nota_Avulsa_Detalhe::Pesquisa(TDBEdit *Campo) {
  TQuery *n = lista->Q_Nota_Saida;
  // The lookup form takes finished SQL text and no parameters, so the company is written into the
  // statement. It goes through qint64 to come out as plain digits, without a decimal part or an
  // exponent.
  const QString empresa = QString::number(qint64(n->FieldByName("CODIGO_EMPRESA")->AsFloat()));
  QString sql;
  // The position, counted from 1, of the column handed back: in the category's statement the
  // description is 1 and the number 2, and for the weighings the id stands third. Reordering the
  // columns of a statement means changing this number with it.
  int coluna = 2;
  bool palavra = false;
  if (Campo == DBEdit17) {
    sql = "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Número\" FROM KOVRA_VEN.CATEGORIA_PEDIDO C\n"
          "WHERE PERMITE_NOTA_AVULSA = 1 AND ATIVA = 1 AND (NVL(PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1\n"
          "  FROM KOVRA_VEN.CATEGORIA_PEDIDO_EMPRESA E WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
          "    AND E.CODIGO_EMPRESA = " + empresa + ")) ORDER BY DESCRICAO";
  } else if (Campo == DBEdit1) {
    sql = "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", E.CPF_CNPJ \"CNPJ\"\n"
          "FROM KOVRA_FIN.CLIENTE C, KOVRA_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE ORDER BY C.RAZAO_SOCIAL";
    palavra = true;
  } else if (Campo == DBEdit13) {
    sql = "SELECT ID_PROPRIEDADE_RURAL \"Código\", INSCRICAO \"Inscrição\", NOME \"Nome\", ENDERECO \"Endereço\"\n"
          "FROM KOVRA_VEN.V_PROPRIEDADE_RURAL WHERE CODIGO_CLIENTE = " +
          QString::number(qint64(n->FieldByName("CODIGO_CLIENTE")->AsFloat()));
    coluna = 1;
  } else if (Campo == DBEditPedido) {
    sql = "SELECT DATA_EMISSAO \"Data Emissão\", NUMERO_PEDIDO \"Número\", SEQUENCIAL_ROMANEIO \"Romaneio\"\n"
          "FROM KOVRA_VEN.PEDIDO WHERE CODIGO_EMPRESA = " + empresa +
          " AND SEQUENCIAL_ROMANEIO IS NOT NULL\n  AND NVL(SITUACAO, ' ') NOT IN ('F', 'C', 'R') ORDER BY DATA_EMISSAO DESC";
  } else if (Campo == DBCodigoAtividade) {
    sql = "SELECT CODIGO_ATIVIDADE \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_MAT.CODIGO_ATIVIDADE ORDER BY 1";
    coluna = 1;
    palavra = true;
  } else if (Campo == DBEdit22) {
    sql = "SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM KOVRA_FIN.INDICE ORDER BY DESCRICAO";
  } else if (Campo == DBEdit16) {
    sql = "SELECT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM KOVRA_VEN.CONDICAO_PAGAMENTO ORDER BY 1";
  } else if (Campo == DBEdit20) {
    sql = "SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\", DECODE(TIPO, 'CO', 'Cobrança', 'CA', 'Carteira',\n"
          "  'CH', 'Cheque-Pré', 'AV', 'À Vista') \"Tipo\" FROM KOVRA_FIN.ESPECIE_COBRANCA ORDER BY 1";
    palavra = true;
  } else if (Campo == DBEdit11) {
    sql = "SELECT T.RAZAO_SOCIAL \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA \"Código\"\n"
          "FROM KOVRA_VEN.TRANSPORTADORA T ORDER BY 1";
    palavra = true;
  } else if (Campo == edtPesagem) {
    sql = "SELECT PLACA \"Placa\", UF_PLACA \"UF\", ID_PESAGEM \"Pesagem\", DATA_CRIACAO \"Data\", OBSERVACAO \"Observação\"\n"
          "FROM KOVRA_PEC.PESAGEM WHERE CODIGO_EMPRESA = " + empresa +
          " AND PESO_BRUTO > 0 AND NVL(CANCELADO, 0) <> 1\nORDER BY DATA_CRIACAO DESC, ID_PESAGEM";
    coluna = 3;
  } else {
    sql = "SELECT SEQUENCIAL_PORTO \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_VEN.PORTO ORDER BY DESCRICAO";
    coluna = 1;
    palavra = true;
  }
  QVariant codigo;
  F_PesquisaGlobal2->Open(sql, coluna, codigo, palavra ? pgWordSearch : pgSingle, 1, 1);
  if (codigo.isNull()) return;
  // A choice made on a note that is only being viewed starts the edit here; without it, writing
  // the field would fail.
  if (!Editando()) MainTable->Edit();
  Campo->Field()->SetAsString(codigo.toString());
  // Setting the field from code fires no exit event, so the handler is called by hand. It brings
  // the description and runs the same checks as a typed code; closing the lookup without a choice
  // leaves before this point.
  if (Campo->OnExit) Campo->OnExit(Campo);
}

// The page has already changed when this is called, so a refusal has to put the first tab back.
// Otherwise the note is saved and the edit resumed, because what the tabs read and write hangs on
// the stored note.
void TF_Nota_Avulsa_Detalhe::PageControl1Change(TComponent *) {
  if (DBEdit1->Text().trimmed().isEmpty()) {
    MessageDlg("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!", mtInformation, {mbOK});
    PageControl1->SetActivePage(TabSheet1);
    return;
  }
  if (Editando()) {
    Grava();
    MainTable->Edit();
    // The note has just been saved with these values, so they become the ones AtualizaNumeroNota
    // returns to.
    serie_inicial = MainTable->FieldByName("SERIE")->AsString();
    especie_inicial = MainTable->FieldByName("ESPECIE")->AsString();
    nota_inicial = MainTable->FieldByName("NOTA_SAIDA")->AsFloat();
  }
  TTabSheet *aba = PageControl1->ActivePage();
  if (aba == TabSheet4) {
    const QString pais = RetornaCampo("KOVRA_FIS.PAIS P, KOVRA_FIS.EMPRESA E", "P.CODIGO_PAIS", "E.CODIGO_EMPRESA",
                                      "P.ID_PAIS = E.ID_PAIS", MainTable->FieldByName("CODIGO_EMPRESA")->AsString())
                             .toString();
    // Reprocessing is offered for companies in the country with code 55, the same test by which
    // Q_Item_ServicoAfterPost generates the tax lines.
    b_ReprocessaTributacao->SetVisible(pais == "55");
  } else if (aba == TabTitulos) {
    AbreTitulos();
    // The first visit to the tab creates the titles from the note's data. Once there is one,
    // nothing is generated, so titles the clerk has changed are not replaced. The value 2 of the
    // category stands for notes that must not have titles.
    if (vObrigatorioTituloReceber != 2 && Q_Titulo_Receber->IsEmpty()) {
      ExecutaDaNota(Q_Gera_Titulo);
      AbreTitulos();
    }
  } else if (aba == TabSheet5) {
    ReabreDaNota(Q_Divergencias);
  }
}

void TF_Nota_Avulsa_Detalhe::B_NovoClick(TComponent *Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  // The previous note may have had titles, which disable the customer field; a new note needs it.
  DBEdit1->SetEnabled(true);
}

void TF_Nota_Avulsa_Detalhe::B_GravaClick(TComponent *Sender) { TF_DetailGrid2::B_GravaClick(Sender); }

// The base form may refuse to close, for instance when something is left unsaved, and then reports
// caNone; nothing below may run while the editor stays open. After that come the offer to create a
// missing title and the refresh of the list.
void TF_Nota_Avulsa_Detalhe::FormClose(TComponent *Sender, TCloseAction &Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  TQuery *n = lista->Q_Nota_Saida;
  // an editor that sent nothing but reads since it opened left the list's row as the list read it
  bool nadaGravado = Q_Item_Servico->Database()->WriteCount() == escritasNaAbertura;
  if (n->Active() && !n->IsEmpty() && n->State() == dsBrowse && vObrigatorioTituloReceber != 2 &&
      !n->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->IsNull() && !n->FieldByName("ID_ESPECIE_COBRANCA")->IsNull() &&
      ValorNota("SELECT COUNT(*) FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :n",
            {{"n", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}})
              .toDouble() == 0 &&
      MessageDlg("Não existe título gerado para esta nota! Deseja gerar um título neste momento?", mtConfirmation,
                 {mbYes, mbNo}) == mrYes) {
    ExecutaDaNota(Q_Gera_Titulo);
    // The comparison above was made before the titles were generated, so the flag is lowered by
    // hand; the list's row is then checked against the database.
    nadaGravado = false;
  }
  // the list reads all its notes again only when this one's row no longer shows what is stored
  if (n->State() == dsBrowse && (n->IsEmpty() || (!nadaGravado && !ListaMostraNotaGravada()))) {
    // The key is taken before the query closes, as reopening starts on the first row. If the note
    // no longer meets the list's filter, Locate does not find it and the list stays where the
    // opening left it.
    const QVariant atual = n->IsEmpty() ? QVariant() : n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    n->Close();
    n->Open();
    if (atual.isValid()) n->Locate("SEQUENCIAL_NOTA_SAIDA", atual);
  }
}

namespace {

// The current row of Mostrada, one value per column in its order.
QVariantList LinhaMostrada(TQuery *Mostrada) {
  // The values come in the order of the field definitions, as in LinhaLida, so the two lists can
  // be compared place by place without names.
  QVariantList valores;
  const TFieldDefs &colunas = Mostrada->FieldDefs();
  valores.reserve(colunas.Count());
  for (int i = 0; i < colunas.Count(); ++i) {
    // the fields made for the columns come in their order: found by place, checked by name
    const QString &nome = colunas.Items(i).Name;
    const TField *f = i < Mostrada->FieldCount() && Mostrada->Fields(i)->FieldName() == nome ? Mostrada->Fields(i)
                                                                                             : Mostrada->FieldByName(nome);
    valores << f->Value();
  }
  return valores;
}

// Gravada, prepared by PreparaLinhaGravada, takes the parameters of Mostrada's current row again.
void ParametrosDaLinhaGravada(TQuery &Gravada, TQuery *Mostrada, const QString &Chave) {
  // Closed first, so that the next Open runs with the new values and does not keep the old row.
  // Gravada's statement has to contain every parameter of Mostrada under the same name, which
  // holds because it is built from the same text.
  Gravada.Close();
  for (int i = 0; i < Mostrada->Params().Count(); ++i)
    Gravada.ParamByName(Mostrada->Params()[i]->Name())->SetValue(Mostrada->Params()[i]->Value());
  Gravada.ParamByName("CHAVE_DA_LINHA")->SetValue(Mostrada->FieldByName(Chave)->Value());
}

// The read of the current row of Mostrada as Sql reads it now: Sql takes Mostrada's
// parameters and the row's key Chave as :CHAVE_DA_LINHA.
void PreparaLinhaGravada(TQuery &Gravada, TQuery *Mostrada, const QString &Chave, const QString &Sql) {
  Gravada.SetDatabaseName("Data_Base");
  // The text is set before any value, since the list of parameters comes from parsing it.
  Gravada.SQL()->SetText(Sql);
  ParametrosDaLinhaGravada(Gravada, Mostrada, Chave);
}

// The row Gravada reads, one value per column of Mostrada in its order (Ignora's as shown);
// empty when it reads no single row or not the same columns.
QVariantList LinhaLida(TQuery &Gravada, TQuery *Mostrada, const QString &Ignora) {
  Gravada.Open();
  const TFieldDefs &colunas = Mostrada->FieldDefs();
  const TFieldDefs &lidas = Gravada.FieldDefs();
  // No row means the record is gone or no longer meets the condition, and several mean the key
  // does not single it out. Neither can be compared, so the list comes back empty, as it does when
  // the two statements no longer have the same number of columns.
  if (Gravada.RecordCount() != 1 || lidas.Count() != colunas.Count()) return {};
  QVariantList valores;
  valores.reserve(colunas.Count());
  for (int i = 0; i < colunas.Count(); ++i) {
    const QString &nome = colunas.Items(i).Name;
    // the same statement gives its columns in the same order: found by place, checked by name
    const TField *f = nome == Ignora                ? Mostrada->FindField(nome)
                      : lidas.Items(i).Name == nome ? Gravada.Fields(i)
                                                    : Gravada.FindField(nome);
    if (!f) return {};
    // The ignored column contributes the value shown, so it is equal by construction. That also
    // lets the whole list be written back into the row by RefreshRecord without spoiling this
    // column.
    valores << f->Value();
  }
  return valores;
}

// The current row of Mostrada as Sql reads it now (see PreparaLinhaGravada and LinhaLida).
QVariantList LinhaGravada(TQuery *Mostrada, const QString &Chave, const QString &Sql, const QString &Ignora) {
  TQuery gravada;
  PreparaLinhaGravada(gravada, Mostrada, Chave, Sql);
  return LinhaLida(gravada, Mostrada, Ignora);
}

}  // namespace

bool TF_Nota_Avulsa_Detalhe::MostraLinhaGravada(TQuery *Mostrada, const QString &Chave, const QString &Sql,
                                                const QString &Ignora) {
  // An empty result counts as not shown, which makes the caller read everything again. The
  // doubtful case thus costs a query and never leaves an outdated row on screen.
  const QVariantList gravada = LinhaGravada(Mostrada, Chave, Sql, Ignora);
  return !gravada.isEmpty() && gravada == LinhaMostrada(Mostrada);
}

bool TF_Nota_Avulsa_Detalhe::ListaMostraNotaGravada() const {
  // The list's own statement is wrapped, period and situation filters included. A note that was
  // closed and no longer belongs to the chosen situations therefore gives no row, the answer is
  // false, and the list is read again without it.
  TQuery *n = lista->Q_Nota_Saida;
  return MostraLinhaGravada(n, "SEQUENCIAL_NOTA_SAIDA",
                            "SELECT * FROM (" + n->SQL()->Text() + ") LINHA WHERE LINHA.SEQUENCIAL_NOTA_SAIDA = :CHAVE_DA_LINHA");
}

// Finds out whether one changed item can be refreshed alone. It answers false, and the caller
// reopens all items, when the current item cannot be read back, when the number of items differs,
// or when another item's discounts differ from the stored ones. The discounts are compared because
// the spread that ran just before may have rewritten them in any item of the note.
bool TF_Nota_Avulsa_Detalhe::ItensMostramGravados(TDatabase::ReadAhead &Leitura) {
  TQuery *q = Q_Item_Servico;
  if (q->IsEmpty()) return false;
  // the item alone, whose number among the items a change leaves as it was, and every item's
  // discount fields, read in one round trip (the two made once for the editor's life)
  if (!itemGravado) {
    itemGravado = std::make_unique<TQuery>();
    PreparaLinhaGravada(*itemGravado, q, "SEQUENCIAL_ITEM_NOTA_SERVICO", ItemDaNota);
    descontosGravados = std::make_unique<TQuery>();
    descontosGravados->SetDatabaseName("Data_Base");
    descontosGravados->SQL()->SetText(
        "SELECT SEQUENCIAL_ITEM_NOTA_SERVICO, DESCONTO_VALOR, DESCONTO_PERCENTUAL FROM KOVRA_MAT.ITEM_NOTA_SERVICO\n"
        "WHERE SEQUENCIAL_NOTA_SAIDA = :n ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO");
  }
  TQuery &gravada = *itemGravado, &descontos = *descontosGravados;
  // The prepared query is reused for every item of every note, so the note's key and the item's
  // key are bound again each time; the first call merely repeats what the preparation did.
  ParametrosDaLinhaGravada(gravada, q, "SEQUENCIAL_ITEM_NOTA_SERVICO");
  descontos.Close();
  descontos.ParamByName("n")->SetValue(lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  Leitura.Add(&gravada);
  Leitura.Add(&descontos);
  Leitura.Send();
  // CONTADOR is left out because the item read alone is numbered 1 whatever its place in the grid.
  const QVariantList item = LinhaLida(gravada, q, "CONTADOR");
  if (item.isEmpty()) return false;
  descontos.Open();
  if (descontos.RecordCount() != q->RecordCount()) return false;
  std::vector<TDescontoItem> gravados;
  gravados.reserve(size_t(descontos.RecordCount()));
  for (descontos.First(); !descontos.Eof(); descontos.Next())
    gravados.push_back({descontos.Fields(0)->AsFloat(), TValorDesconto(descontos.Fields(1)), TValorDesconto(descontos.Fields(2))});
  const auto antes = [](const TDescontoItem &a, const TDescontoItem &b) { return a.chave < b.chave; };
  // The statement already returns the keys in ascending order, so the test normally spares the
  // sort. The binary search below depends on this order and would miss items without it.
  if (!std::is_sorted(gravados.begin(), gravados.end(), antes)) std::sort(gravados.begin(), gravados.end(), antes);
  const std::vector<TItensLidos::TItem> &mostrados = itensLidos->Itens();
  // the current item is read whole above
  for (int r = 1; r <= int(mostrados.size()); ++r) {
    // The current item is left out of the discount check: it has just been changed, and its whole
    // row is compared and replaced below.
    if (r == q->RecNo()) continue;
    const TDescontoItem &mostrado = mostrados[size_t(r - 1)].desconto;
    // lower_bound gives the first stored key not below the one shown, which need not be the same:
    // with 10 and 12 stored and 11 shown it stops at 12. The keys are therefore compared as well,
    // and a missing item leads to a full read.
    const auto g = std::lower_bound(gravados.begin(), gravados.end(), mostrado, antes);
    if (g == gravados.end() || g->chave != mostrado.chave || g->valor != mostrado.valor || g->percentual != mostrado.percentual)
      return false;
  }
  // The item form leaves values the columns round (a PIS of 0.495 is stored 0.50): the row
  // shows what was stored, as reading the items again would.
  if (item != LinhaMostrada(q)) q->RefreshRecord(item);
  return true;
}

// Opens or closes the screen for the clerk and records which in NotaAberta. Turning it on enables
// every control of the panel and the tabs, so finer rules, such as those that depend on empty
// grids, have to be applied after this call.
void TF_Nota_Avulsa_Detalhe::AtivaDesativaTela(bool Status) {
  NotaAberta = Status;
  b_conferir_nota->SetCaption(Status ? "Fec&har" : "&Reabrir");
  b_conferir_nota->SetHint(Status ? "Efetua o Fechamento da Nota Fiscal" : "Reabri a Nota Fiscal");
  Fechar1->SetCaption(Status ? "Fecha&r" : "&Reabrir");
  HabilitaControles(Panel1, Status);
  HabilitaControles(PageControl1, Status);
  // the tab grids stay browsable while the note is closed
  for (TDBGrid *g : {DBGrid1, DBGrid2, DBGrid3, DBGridDivergencias, DBGridDocumentos, DBGridContainer}) g->SetEnabled(true);
}

// Lets the server validate the note and closes it if it raised no divergence. Whatever is to be
// validated has to be stored already, because the procedure gets just the key. With divergences
// the note stays open, in edit, on the tab that lists them.
void TF_Nota_Avulsa_Detalhe::Verifica_Divergencias() {
  TQuery *n = lista->Q_Nota_Saida;
  const QVariant nota = n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  ExecutaNota("BEGIN KOVRA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(:SEQUENCIAL_NOTA); END;", {{"SEQUENCIAL_NOTA", nota}});
  const double divergencias =
      ValorNota("SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = :n", {{"n", nota}}).toDouble();
  n->Edit();
  if (divergencias == 0) {
    const bool fora = NFeTrasmitidaForaSistema();
    // Notes whose NF-e is transmitted elsewhere go straight to I, the others to G. Both letters
    // count as closed in FormShow and Q_Item_ServicoAfterOpen.
    const QString situacao = fora ? "I" : "G";
    n->FieldByName("SITUACAO")->SetAsString(situacao);
    n->FieldByName("SITUACAO_NOTA")->SetAsString(situacao);
    Grava();
    if (fora)  // AutorizaNFeForaSistema
      ExecutaNota("UPDATE KOVRA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA = :nota AND SERIE = :serie\n"
              "  AND CODIGO_EMPRESA = :empresa AND NUMERO = :numero AND TIPO_DOCUMENTO = 1",
              {{"nota", nota},
               {"serie", n->FieldByName("SERIE")->Value()},
               {"empresa", n->FieldByName("CODIGO_EMPRESA")->Value()},
               {"numero", n->FieldByName("NOTA_SAIDA")->Value()}});
    Close();
  } else {
    // SITUACAO keeps its open value here and only SITUACAO_NOTA shows the divergence, so the note
    // remains editable and can be closed again after correction.
    n->FieldByName("SITUACAO_NOTA")->SetAsString("D");
    Grava();
    n->Edit();
    ReabreDaNota(Q_Divergencias);
    PageControl1->SetActivePage(TabSheet5);
  }
}

void TF_Nota_Avulsa_Detalhe::b_conferir_notaClick(TComponent *) {
  TQuery *n = lista->Q_Nota_Saida;
  if (NotaAberta) {
    // The key is taken first because a successful check closes the form, and the closing may have
    // the list read again.
    const QVariant nota = n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    GravaMantendoEdicao();
    Verifica_Divergencias();
    if (n->FieldByName("FRETE")->AsFloat() > 0)
      ExecutaNota("BEGIN KOVRA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE(:SEQUENCIAL_NOTA); END;", {{"SEQUENCIAL_NOTA", nota}});
    return;
  }
  // From here on the note is closed and is being reopened: SITUACAO is emptied, which counts as
  // open, and SITUACAO_NOTA goes back to P.
  n->Edit();
  n->FieldByName("SITUACAO")->Clear();
  n->FieldByName("SITUACAO_NOTA")->SetAsString("P");
  // the NF-e goes with the reopening, in the same transaction
  TDatabase *db = MainTable->Database();
  db->StartTransaction();
  try {
    DescartaNFeAoReabrir();
    Grava();
  } catch (...) {
    // Rolling back outside a transaction would raise an error of its own and hide the first one,
    // and the save may already have ended the transaction. The original exception goes on to the
    // caller.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
  n->Edit();
  AtivaDesativaTela(true);
}

// Removes the electronic document prepared for the note, so that the next closing can start
// afresh. It refuses when the document has gone too far, and it has to run inside the caller's
// transaction: the deletions and the reopened note are kept or undone together.
void TF_Nota_Avulsa_Detalhe::DescartaNFeAoReabrir() {
  TQuery *n = lista->Q_Nota_Saida;
  const QVariant id = ValorNota("SELECT ID_NOTA_FISCAL FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :n",
                            {{"n", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  if (id.isNull()) return;
  // A document without a situation reads as D through the NVL, so an empty text can only mean that
  // there is no document row at all. The two cases go different ways below.
  const QString situacao =
      ValorNota("SELECT NVL(SITUACAO, 'D') FROM KOVRA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :id", {{"id", id}}).toString();
  if (situacao == "P" || situacao == "A" || situacao == "C" || situacao == "G") {
    // The edit begun by the caller is dropped before the exception, so the row shows its stored
    // situation again and not the reopened one.
    n->Cancel();
    throw Exception("A nota " + n->FieldByName("NOTA_SAIDA")->AsString() +
                    " não pode ser reaberta: sua NF-e está " + ValorNota("SELECT KOVRA_NFE.DESCRICAO_SITUACAO(:s) FROM DUAL",
                                                                     {{"s", situacao}})
                                                                   .toString()
                                                                   .toLower() +
                    ".");
  }
  if (situacao.isEmpty()) return;  // no document row left behind
  // The note lets go of the document before it is deleted, and the loop below removes references
  // and items before the document itself. At no point does a row refer to one that is already
  // gone.
  ExecutaNota("UPDATE KOVRA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = NULL WHERE SEQUENCIAL_NOTA_SAIDA = :n",
          {{"n", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  for (const char *tabela : {"KOVRA_NFE.NOTA_FISCAL_REFERENCIA", "KOVRA_NFE.ITEM_NOTA_FISCAL", "KOVRA_NFE.NOTA_FISCAL"})
    ExecutaNota(QString("DELETE FROM %1 WHERE ID_NOTA_FISCAL = :id").arg(tabela), {{"id", id}});
  // The row under edit still holds the old id; if it were not cleared here, the caller's save
  // would write it back to a document that no longer exists.
  n->FieldByName("ID_NOTA_FISCAL")->Clear();
}

// A note still open is closed first through the same button the clerk would use. The document's id
// is read from the database afterwards, since the row of the list may not know it; without a
// document there is nothing to cancel on this path.
void TF_Nota_Avulsa_Detalhe::B_CancelaClick(TComponent *) {
  if (MessageDlg("Deseja Cancelar a Nota Fiscal?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  if (NotaAberta) b_conferir_nota->Click();
  const QVariant id = ValorNota("SELECT ID_NOTA_FISCAL FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :n",
                            {{"n", lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  if (id.isNull()) return;
  cancelarNfeSistema(id.toInt(), RetornaDataHoraServidor());
}

void TF_Nota_Avulsa_Detalhe::cancelarNfeSistema(int idNotaFiscal, TDateTime data_cancelamento) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("BEGIN\n"
                   "  KOVRA.PKG_KOVRA.SET_USUARIO(USER);\n"
                   "  KOVRA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:id_nota_fiscal, :reimprime_nota, :justificativa,\n"
                   "    :data_cancelamento, :motivo_cancelamento, :id_recepcao_fisica, :sequencia_pedido_destino);\n"
                   "END;");
  q.ParamByName("id_nota_fiscal")->SetAsFloat(idNotaFiscal);
  q.ParamByName("reimprime_nota")->SetAsFloat(0);
  q.ParamByName("justificativa")->SetAsString("Erro na Digitação da Nota Fiscal");
  q.ParamByName("data_cancelamento")->SetAsDateTime(DateTimeToQDateTime(data_cancelamento));
  // The three optional arguments are passed as null. A null carries no type of its own, so one is
  // declared before the value is cleared.
  for (const char *p : {"motivo_cancelamento", "id_recepcao_fisica", "sequencia_pedido_destino"}) {
    q.ParamByName(p)->SetDataType(ftString);
    q.ParamByName(p)->Clear();
  }
  try {
    q.ExecSQL();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception(QString::fromUtf8(e.what()));
  }
  Close();
}

// With NF-e the lines are generated on each call. Without it, existing lines are generated again,
// whereas a note without lines gets them just when reprocesso is 1 and the clerk agrees: an item's
// post, which passes 0, leaves such a note alone. Reabre false spares the last read when the
// caller will show the lines itself.
void TF_Nota_Avulsa_Detalhe::GerarTributacaoNota(int reprocesso, bool Reabre) {
  auto gera = [&] { ExecutaDaNota(Q_Gera_Tributacao); };
  if (utiliza_nfe == 1) {
    gera();
  } else {
    // Read again before the test, because the rows on screen may be those from before the last
    // change.
    ReabreDaNota(Q_Tributacao);
    if (!Q_Tributacao->IsEmpty()) gera();
    else if (reprocesso == 1 && MessageDlg("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?",
                                           mtInformation, {mbYes, mbNo}) == mrYes)
      gera();
  }
  if (Reabre) ReabreDaNota(Q_Tributacao);
}

// Warns when the titles do not add up to the note, without stopping anything. Both sums are
// compared as text with two decimals, so differences that come from binary fractions do not count:
// 0.1 + 0.2 and 0.3 both read as thirty cents. The titles' sum comes from the database and the
// note's total from the row in hand.
void TF_Nota_Avulsa_Detalhe::Total_Titulo() {
  if (vObrigatorioTituloReceber == 2) return;
  AbreTitulos();
  TQuery *n = lista->Q_Nota_Saida;
  const double soma = ValorNota("SELECT NVL(SUM(T.VALOR), 0) FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                            "WHERE R.SEQUENCIAL_NOTA_SAIDA = :n AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
                            {{"n", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}})
                          .toDouble();
  const QString titulos = FormatFloat("##,###,###,##0.00", soma);
  const QString nota = FormatFloat("##,###,###,##0.00", n->FieldByName("VALOR_TOTAL")->AsFloat());
  if (titulos != nota)
    MessageDlg("AVISO: O valor total das duplicatas ( " + titulos + " ) não confere com o total da nota ( " + nota + " ) !",
               mtInformation, {mbOK});
}

void TF_Nota_Avulsa_Detalhe::b_add_tituloClick(TComponent *) {
  if (!b_add_titulo->Enabled()) return;
  // A title points to the note, so the note has to be stored before the title form opens.
  GravaMantendoEdicao();
  if (vObrigatorioTituloReceber == 2) {
    MessageDlg("Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de Título a "
               "Receber! Verifique!",
               mtWarning, {mbOK});
    Abort();
  }
  EditaTitulo([](TF_Titulo_Receber_Novo &t) {
    t.AbreTitulo(0, -1, false);
    t.B_Novo->Click();
  });
  Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::b_modifica_tituloClick(TComponent *) {
  if (!b_modifica_titulo->Enabled()) return;
  if (!Q_Titulo_Receber->IsEmpty()) {
    const double empresa = Q_Titulo_Receber->FieldByName("CODIGO_EMPRESA")->AsFloat();
    const double chave = Q_Titulo_Receber->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    EditaTitulo([&](TF_Titulo_Receber_Novo &t) {
      t.AbreTitulo(empresa, chave, true);
      t.B_Altera->Click();
    });
  }
  Total_Titulo();
}

// The list serves this note: what it saves is tied to the note, and a new title starts
// as the note's trade bill.
void TF_Nota_Avulsa_Detalhe::EditaTitulo(const std::function<void(TF_Titulo_Receber_Novo &)> &Edita) {
  const double nota = lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  EditaTitulosReceber(this, [&](TF_Titulo_Receber_Novo &t) {
    t.avulsa = true;
    t.vSeqNotaSaida = nota;
    t.Contexto.SequencialNotaAvulsa = nota;
    // The title form's own handler is replaced by one that calls it first. Its defaults are filled
    // in and then overwritten by those of the note; the other way round the note's values would be
    // lost.
    t.Q_Titulo_Receber->AfterInsert = [this, &t](TDataSet *d) {
      t.Q_Titulo_ReceberAfterInsert(d);
      TituloReceberAfterInsert(t.Q_Titulo_Receber);
    };
    Edita(t);
  });
  // Done after the form has finished, whether something was saved or not, since the grid and the
  // buttons depend on what is stored now.
  AbreTitulos();
}

void TF_Nota_Avulsa_Detalhe::TituloReceberAfterInsert(TDataSet *Titulo) {
  TQuery *n = lista->Q_Nota_Saida;
  // The list's company: the company box keeps Q_Empresa on the chosen company, whose notes
  // alone the list shows, so it is the note's too.
  Titulo->FieldByName("CODIGO_EMPRESA")->SetValue(lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  Titulo->FieldByName("CODIGO_CLIENTE")->SetValue(n->FieldByName("CODIGO_CLIENTE")->Value());
  Titulo->FieldByName("ORIGEM")->SetAsString("F");
  Titulo->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  Titulo->FieldByName("CODIGO_ESPECIE")->SetAsString("DUP");
  Titulo->FieldByName("CODIGO_INDICE")->SetValue(n->FieldByName("CODIGO_INDICE")->Value());
}

void TF_Nota_Avulsa_Detalhe::b_exclui_tituloClick(TComponent *) {
  if (!b_exclui_titulo->Enabled() || Q_Titulo_Receber->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const QVariant t = Q_Titulo_Receber->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  // The link to the note goes before the title it refers to. The block commits by itself, so the
  // deletion is final and is not undone by cancelling the note's edit afterwards.
  ExecutaNota("BEGIN\n"
          "  DELETE FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :t;\n"
          "  DELETE FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :t;\n"
          "  COMMIT;\n"
          "END;",
          {{"t", t}});
  AbreTitulos();
  // With the last title gone the customer may be changed again, and the totals are then compared
  // once more.
  HabilitaCliente();
  Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::B_Adiciona_TribClick(TComponent *) {
  GravaMantendoEdicao();
  F_Nota_Avulsa_Detalhe_Tributacao->NovoRegistro(Q_Tributacao);
}

void TF_Nota_Avulsa_Detalhe::B_Modifica_TribClick(TComponent *) {
  if (!Q_Tributacao->IsEmpty()) F_Nota_Avulsa_Detalhe_Tributacao->AlteraRegistro(Q_Tributacao);
}

void TF_Nota_Avulsa_Detalhe::B_Exclui_TribClick(TComponent *) {
  if (!Q_Tributacao->IsEmpty()) F_Nota_Avulsa_Detalhe_Tributacao->ExcluiRegistro(Q_Tributacao);
}

void TF_Nota_Avulsa_Detalhe::bAdicionaDocumentosReferenciadosClick(TComponent *) {
  if (!bAdicionaDocumentosReferenciados->Enabled()) return;
  GravaMantendoEdicao();
  // The dialogue is made for a single use and freed at the end of the method, also when an
  // exception leaves it. The note's key has to be set before it is shown.
  std::unique_ptr<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados> dialogo(
      CreateForm<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(this));
  dialogo->vSeqeuncialNotaSaida = lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  dialogo->ShowModal();
  ReabreDaNota(Q_NotaSaidaDocumentos);
}

void TF_Nota_Avulsa_Detalhe::bExcluiDocumentosReferenciadosClick(TComponent *) {
  if (!bExcluiDocumentosReferenciados->Enabled()) return;
  GravaMantendoEdicao();
  if (Q_NotaSaidaDocumentos->IsEmpty() ||
      MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // The grid's query is a union of two selects without an update object, so a row is removed by a
  // statement on its own key. The last column of both halves is that key.
  ExecutaNota("DELETE FROM KOVRA_MAT.NOTA_SAIDA_DOCUMENTOS WHERE ID_NOTA_SAIDA_DOCUMENTOS = :id",
              {{"id", Q_NotaSaidaDocumentos->FieldByName("ID_NOTA_SAIDA_DOCUMENTOS")->Value()}});
  ReabreDaNota(Q_NotaSaidaDocumentos);
}

void TF_Nota_Avulsa_Detalhe::Q_NotaSaidaDocumentosAfterOpen(TDataSet *) {
  Q_NotaSaidaDocumentos->FieldByName("VALOR_TOTAL")->SetDisplayFormat("##,###,##0.00");
  // On a closed note the buttons are left alone: enabling them because there are rows would reopen
  // deletion on a note that is locked.
  const bool aberta = NotaAberta;
  if (aberta) {
    bExcluiDocumentosReferenciados->SetEnabled(!Q_NotaSaidaDocumentos->IsEmpty());
    Exclui4->SetEnabled(!Q_NotaSaidaDocumentos->IsEmpty());
  }
}

void TF_Nota_Avulsa_Detalhe::b_AddContainerClick(TComponent *) {
  // The container row refers to the note and its key is copied from the list's row, so the note is
  // saved first. The reading afterwards shows what was really stored, also when the entry was
  // given up.
  GravaMantendoEdicao();
  F_Nota_Avulsa_Detalhe_Container->NovoRegistro(Q_Container);
  ReabreDaNota(Q_Container);
}

void TF_Nota_Avulsa_Detalhe::b_ModificaContainerClick(TComponent *) {
  GravaMantendoEdicao();
  if (!Q_Container->IsEmpty()) F_Nota_Avulsa_Detalhe_Container->AlteraRegistro(Q_Container);
}

void TF_Nota_Avulsa_Detalhe::b_ExcluiContainerClick(TComponent *) {
  GravaMantendoEdicao();
  if (!Q_Container->IsEmpty()) F_Nota_Avulsa_Detalhe_Container->ExcluiRegistro(Q_Container);
  ReabreDaNota(Q_Container);
}

void TF_Nota_Avulsa_Detalhe::Q_ContainerAfterOpen(TDataSet *) {
  // a closed note keeps the buttons as closing left them
  if (!NotaAberta) return;
  const bool linhas = !Q_Container->IsEmpty();
  b_ModificaContainer->SetEnabled(linhas);
  b_ExcluiContainer->SetEnabled(linhas);
}

void TF_Nota_Avulsa_Detalhe::Q_ContainerAfterInsert(TDataSet *) {
  // The key is drawn when the row is created and not when it is saved, so an entry that is
  // cancelled leaves a gap in the numbers.
  Q_Container->FieldByName("ID_NOTA_SAIDA_ORDEM_SERVICO")
      ->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_NOTA_SAIDA_ORDEM_SERVICO"));
  Q_Container->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
}

void TF_Nota_Avulsa_Detalhe::Q_ContainerBeforePost(TDataSet *) {
  // The fields are checked in this order and the first one missing stops the post: Abort inside
  // BeforePost keeps the row in edit, with what was typed still there. Text made of blanks counts
  // as missing.
  for (auto [campo, mensagem] : {std::pair{"NUMERO_OS", "O Número OS deve ser informado!"},
                                 std::pair{"NUMERO_CONTAINER", "O Número Container deve ser informado!"},
                                 std::pair{"TIPO_CONTAINER", "O Tipo Container deve ser informado!"}})
    if (Q_Container->FieldByName(campo)->AsString().trimmed().isEmpty()) {
      MessageDlg(mensagem, mtInformation, {mbOK});
      Abort();
    }
}

// ---- items

void TF_Nota_Avulsa_Detalhe::b_add_itemClick(TComponent *Sender) {
  // A double click on the grid arrives here even when the buttons are off, as on a closed note,
  // whose grid stays enabled for browsing.
  if (!b_add_item->Enabled() && !b_modifica_item->Enabled() && !b_exclui_item->Enabled()) return;
  GravaMantendoEdicao();
  TF_Nota_Avulsa_Detalhe_Item *item = F_Nota_Avulsa_Detalhe_Item;
  item->valorTotalProdutosNota = lista->Q_Nota_Saida->FieldByName("TOTAL_PRODUTOS")->AsFloat();
  // Called by the item form once its change is committed. An item counts as altered when it was
  // neither deleted nor inserted; itemInserido was noted by Q_Item_ServicoBeforePost, since after
  // the post the dataset no longer tells. Altered items take the cheaper refresh.
  item->OnCommit = [this](int Exclusao) { AtualizaNotaAposItem(Exclusao == 0 && !itemInserido); };
  struct Devolve {
    TF_Nota_Avulsa_Detalhe_Item *item;
    // The callback is removed however the method ends, an exception included.
    // Q_Item_ServicoAfterPost looks at whether it is set to decide who shows the tax lines, so a
    // callback left behind would mislead a later post.
    ~Devolve() { item->OnCommit = nullptr; }
  } devolve{item};
  if (Sender == b_add_item) item->NovoRegistro(Q_Item_Servico);
  else if (Sender == b_exclui_item) {
    if (!Q_Item_Servico->IsEmpty()) item->ExcluiRegistro(Q_Item_Servico);
  } else if (!Q_Item_Servico->IsEmpty() && b_modifica_item->Enabled()) item->AlteraRegistro(Q_Item_Servico);
}

// Brings the note up to date after an item changes, in an order each step depends on: the server
// spreads the note's discount over the items, the items are read with their new discounts, the
// totals are summed from them, and the tax lines are generated last.
void TF_Nota_Avulsa_Detalhe::AtualizaNotaAposItem(bool ItemAlterado) {
  ExecutaNota("BEGIN KOVRA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO(:SEQUENCIAL_NOTA); END;",
              {{"SEQUENCIAL_NOTA", lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  // the item stays the current one, for a form that goes on with it
  const QVariant item = Q_Item_Servico->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value();
  {
    // The note's own discounts (for the totals) go with the first read of the items below, after
    // the spread: nothing in this block writes them or the items.
    TDatabase::ReadAhead leitura(Q_Item_Servico->Database());
    TQuery descontosNota;
    descontosNota.SetDatabaseName("Data_Base");
    descontosNota.SQL()->SetText(DescontosDaNota);
    descontosNota.ParamByName("n")->SetValue(lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    leitura.Add(&descontosNota);
    // A changed item leaves the count, the numbering and the screen's state as they were: the
    // items are read again only when another item shows other values than the database holds
    // (the changed one takes its stored row alone).
    if (!ItemAlterado) {
      // An insertion or a deletion changes the numbering, so all items will be reopened in any
      // case and their read can go out together with the discounts. For an altered item
      // ItensMostramGravados sends the batch itself, with its own two queries added.
      ParametroDaNota(Q_Item_Servico, lista->Q_Nota_Saida);
      leitura.Add(Q_Item_Servico);
      leitura.Send();
    }
    // The first condition decides without a query when an item came or went; the check, which also
    // refreshes the altered row, is made for changes alone.
    if (!ItemAlterado || !ItensMostramGravados(leitura)) ReabreDaNota(Q_Item_Servico);
    // Stays inside the block because the discount query read ahead lives there, and
    // Calcula_Valores asks for the same figure.
    Calcula_Valores();
  }
  GerarTributacaoNota(1);
  // Reopening puts the query on its first row, so the item is sought again by key. After the last
  // item has been deleted the key is null and there is nothing to return to.
  if (!item.isNull()) Q_Item_Servico->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", item);
}

// Sums the items into the note's header. It writes the fields and leaves the note in edit, so the
// figures reach the database with the next save.
void TF_Nota_Avulsa_Detalhe::Calcula_Valores() {
  TQuery *n = lista->Q_Nota_Saida;
  TF_Nota_Avulsa_Detalhe_Item *form = F_Nota_Avulsa_Detalhe_Item;
  std::vector<TItemTotais> itens;
  const std::vector<TItensLidos::TItem> &lidos = itensLidos->Itens();
  itens.reserve(lidos.size());
  // The calculation takes plain totals without the discount part of the cache, hence the copy. It
  // also frees the method from the cached reference before the note's fields are written.
  for (const TItensLidos::TItem &i : lidos) itens.push_back(i.totais);
  const double descontosNota = ValorNota(DescontosDaNota, {{"n", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}}).toDouble();
  // The current product total and IPI go in along with the items, because in some cases they stand
  // as typed. The result says through its escreve flags which of the three optional fields may be
  // overwritten; writing them regardless would destroy a value entered by hand.
  const TTotaisNota t = CalculaTotaisNota(itens, n->FieldByName("TOTAL_PRODUTOS")->AsFloat(), n->FieldByName("VALOR_IPI")->AsFloat(),
                                          descontosNota, n->FieldByName("DESPESAS_ACESSORIAS")->AsFloat(), lista->Incide_ISS == 1,
                                          form->v_lancar_item_valor_total == 1 && form->v_nota_complementar == 1,
                                          n->FieldByName("FRETE")->AsFloat());
  if (n->State() != dsEdit && n->State() != dsInsert) n->Edit();
  if (t.escreveTotalProdutos) n->FieldByName("TOTAL_PRODUTOS")->SetAsFloat(t.totalProdutos);
  if (t.escreveIpi) n->FieldByName("VALOR_IPI")->SetAsFloat(t.valorIpi);
  n->FieldByName("VALOR_TOTAL")->SetAsFloat(t.valorTotal);
  if (t.escreveDesconto) n->FieldByName("DESCONTO_VALOR")->SetAsFloat(t.descontoValor);
  n->FieldByName("PESO_BRUTO")->SetAsFloat(t.peso);
  n->FieldByName("PESO_LIQUIDO")->SetAsFloat(t.peso);
  n->FieldByName("QUANTIDADE_VOLUMES")->SetAsFloat(t.quantidade);
  n->FieldByName("VALOR_ICMS_ST")->SetAsFloat(t.valorIcmsSt);
  n->FieldByName("VICMSMONORETEN")->SetAsFloat(t.vIcmsMonoReten);
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterOpen(TDataSet *) {
  // Display formats are set at each opening. The column lists also work as a check: a field
  // missing from ConsultaItens shows up here at the first opening.
  TQuery *q = Q_Item_Servico;
  for (const char *f : {"QUANTIDADE", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL", "DESPESAS_ACESSORIAS"})
    q->FieldByName(f)->SetDisplayFormat("##,###,##0.00");
  q->FieldByName("VALOR_UNITARIO")->SetDisplayFormat("##,###,##0.00000000");
  q->FieldByName("PESO")->SetDisplayFormat("##,###,##0.0000");
  for (const char *f : {"INSS", "IRRF", "IPI"}) q->FieldByName(f)->SetDisplayFormat("##0.00");
  for (const char *f : {"ICMS", "REDUCAO_BASE_ICMS"}) q->FieldByName(f)->SetDisplayFormat("##0.0000");
  for (const char *f : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}) q->FieldByName(f)->SetDisplayFormat(",0.0000");
  for (const char *f : {"DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR", "ISS", "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS_NFE",
                        "VALOR_ICMS_NFE", "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI_NFE", "VALOR_ICMS_ST", "BASE_CALCULO_PIS",
                        "VALOR_PIS_NFE", "BASE_CALCULO_COFINS", "VALOR_COFINS_NFE", "ICMS_DIFERIDO", "VICMSMONORETEN",
                        "BASE_CALCULO_ICMS_UF_DESTINO", "ALIQUOTA_ICMS_INTER", "ALIQ_ICMS_INTERNA_UF_DESTINO",
                        "PERCENTUAL_COMBATE_POBREZA", "PERCENTUAL_ICMS_INTER_PART", "VALOR_COMBATE_POBREZA",
                        "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM", "ALIQ_INT_REDUCAO_DEST_DIFAL"})
    q->FieldByName(f)->SetDisplayFormat(",0.00");
  // The stored situation is asked for and not the row's, because the row may be under edit with a
  // situation that has not been saved yet, as happens while a note is being closed or reopened.
  const QString situacao =
      ValorNota(SituacaoDaNota, {{"n", lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}}).toString();
  const bool aberta = !(situacao == "G" || situacao == "I" || situacao == "C" || situacao == "R");
  AtivaDesativaTela(aberta);
  // switching the screen on enables every control; the items' own rule comes after it
  if (!aberta) return;
  const bool vazio = q->IsEmpty();
  // The category decides how the items are numbered, taxed and checked, so it can be changed only
  // while there are none.
  DBEdit17->SetEnabled(vazio);
  b_categoria->SetEnabled(vazio);
  for (TSpeedButton *b : {b_modifica_item, b_exclui_item}) b->SetEnabled(!vazio);
  Modifica1->SetEnabled(!vazio);
  Exclui1->SetEnabled(!vazio);
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterInsert(TDataSet *) {
  TQuery *q = Q_Item_Servico;
  // Counts the stored items to show a provisional place in the grid: with 4 stored the new one
  // shows 5. The real number comes from ROW_NUMBER when the items are read again.
  const int itens = ValorNota("SELECT COUNT(*) FROM KOVRA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :n",
                              {{"n", lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}})
                        .toInt();
  q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_ITEM_NOTA_SERVICO"));
  // Amounts and rates start at 0 and not null, so the calculations of the item form and the sums
  // have a number to work with from the first keystroke.
  for (const char *f : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "INSS", "IRRF", "ISS", "IPI",
                        "ICMS", "REDUCAO_BASE_ICMS", "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "IPI_VALOR", "DESPESAS_ACESSORIAS",
                        "ICMS_DIFERIDO", "PERCENTUAL_INDICE_MISTURA", "BASE_ICMS_MANUAL", "BASE_PIS_MANUAL", "BASE_COFINS_MANUAL"})
    q->FieldByName(f)->SetAsFloat(0);
  q->FieldByName("TIPO")->SetAsString("P");
  q->FieldByName("CONTADOR")->SetAsInteger(itens + 1);
  q->FieldByName("MODALIDADE_ICMS")->SetAsFloat(3);
  // The same value the INSERT and UPDATE put in for a null, so the form shows from the start what
  // would be stored.
  q->FieldByName("MOTREDADREM")->SetAsFloat(9);
}

// Makes sure that PIS and COFINS have a registered situation and share it. On the simple page the
// clerk types one and it is copied to COFINS; on the detailed page both are typed and a difference
// is refused. The page also decides which control receives the focus, as the other one is not on
// screen.
void TF_Nota_Avulsa_Detalhe::SituacoesPisCofins(bool Simples) {
  TQuery *q = Q_Item_Servico;
  TF_Nota_Avulsa_Detalhe_Item *f = F_Nota_Avulsa_Detalhe_Item;
  // Read through a lambda each time because parametros_pis_cofins_metodo_b may fill the field in
  // between; a copy taken at the top would still be empty.
  auto situacaoPis = [&] { return q->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(); };
  auto cadastrada = [&] {
    return !ValorDaNota("SELECT DESCRICAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :s",
                        {{"s", situacaoPis()}})
                .isNull();
  };
  // method B fills the situations from the fiscal classification
  bool conhecida = !situacaoPis().isEmpty() && cadastrada();
  // Tried only when what was typed is missing or unregistered, so a valid situation entered by the
  // clerk is not replaced. Whether it helped is tested again afterwards.
  if (!conhecida && f->metodo_pis_cofins == "METODO_B" && Simples) {
    f->parametros_pis_cofins_metodo_b();
    conhecida = !situacaoPis().isEmpty() && cadastrada();
  }
  TDBEdit *campoPis = Simples ? f->DBEditCstPis : f->DBEdit29;
  if (situacaoPis().isEmpty()) RecusaNota("É necessário informar a situação tributária de PIS/COFINS!", campoPis);
  if (!conhecida) RecusaNota("Situação Tributária do PIS/COFINS não cadastrada!", campoPis);
  // one situation for both on the simple page; the detailed page types both, alike
  if (Simples)
    q->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetAsString(situacaoPis());
  else if (q->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->AsString() != situacaoPis())
    RecusaNota("Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!", f->DBEdit40, mtWarning);
}

// Last gate before an item is kept: RecusaNota and Abort leave it in edit. The checks that need
// the clerk run while the item form is visible; the adjustments after them apply to every post,
// including those made by code.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforePost(TDataSet *) {
  TQuery *q = Q_Item_Servico;
  TF_Nota_Avulsa_Detalhe_Item *f = F_Nota_Avulsa_Detalhe_Item;
  const bool naTela = f->Visible();
  // Noted now because the dataset is back in browse once the post is done, and the callback in
  // b_add_itemClick still has to know whether the item was new.
  itemInserido = q->State() == dsInsert;
  if (naTela) {
    // One of the two figures is derived from the other before anything is checked: the unit price
    // when the clerk enters the total, the total when he enters the price. Either way the checks
    // and the stored row see a matching pair.
    if (f->v_lancar_item_valor_total == 1) f->Valor_Unitario();
    else f->Valor_Total();
  }
  if (naTela && NOTA_SERVICO_ELETRONICA != 1) {
    const double diferido = q->FieldByName("ICMS_DIFERIDO")->AsFloat();
    if (diferido > 100)
      RecusaNota("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", f->DBEditDiferido);
    if (diferido < 0)
      RecusaNota("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", f->DBEditDiferido);
    // Tells which of the two page layouts is in use. It serves mainly to put the focus on the
    // control that is really on screen when something is refused.
    const bool simples = f->tsImpostos->TabVisible();
    // a company of country 5860 types the IVA alone: its rubro is the ICMS situation, and it has no IPI, PIS or COFINS
    const bool iva = f->tsIVA->Visible();
    // The register is read through the kept lookups, so a note with many items asks for each
    // situation once. The description goes into the row so that the grid shows it without reading
    // the items again.
    const QVariant situacao = ValorDaNota("SELECT DESCRICAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :s",
                                          {{"s", q->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString()}});
    q->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->SetValue(situacao);
    if (situacao.toString().isEmpty()) {
      if (!simples && iva) RecusaNota("Rubro não informado ou inválido!", f->edtRubro);
      RecusaNota("Situação tributária do ICMS não informada ou inválida!", simples ? f->DBEdit25 : f->DBEditCstComplemento);
    }
    if (!iva &&
        ValorDaNota("SELECT DESCRICAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :s AND OPERACAO = 'S'",
                    {{"s", q->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString()}})
            .toString()
            .isEmpty())
      RecusaNota("Situação tributária do IPI não informada ou inválida!", simples ? f->DBEditCstIpi : f->DBEdit48);
    // the destination's state and the product's list price go to the server together
    TDatabase::ReadAhead leitura(q->Database());
    ParametroDaNota(Q_UF, lista->Q_Nota_Saida);
    leitura.Add(Q_UF);
    TQuery pautaDoProduto;
    // Kept in a variable because the same condition governs two places: the list price is read
    // ahead and used further down for the same product. Without a product neither happens.
    const bool comProduto = !q->FieldByName("CODIGO_PRODUTO")->IsNull();
    if (comProduto) {
      pautaDoProduto.SetDatabaseName("Data_Base");
      pautaDoProduto.SQL()->SetText(PautaDoProduto);
      pautaDoProduto.ParamByName("p")->SetValue(q->FieldByName("CODIGO_PRODUTO")->AsString());
      leitura.Add(&pautaDoProduto);
    }
    leitura.Send();
    ReabreDaNota(Q_UF);
    // The CFOP is checked against the company's state and the recipient's, and its name comes back
    // through the last argument. An empty CFOP is not judged here.
    if (!q->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
      QString nome;
      const QString recusa = ConfereNaturezaSaida(q->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(),
                                                  lista->Q_Empresa->FieldByName("UF")->AsString(),
                                                  Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString(), nome);
      if (!recusa.isEmpty()) RecusaNota(recusa, simples ? f->DBEdit15 : f->DBEditCfopComplemento);
      q->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(nome);
    }
    if (comProduto) {
      const double pauta = ValorNota(PautaDoProduto, {{"p", q->FieldByName("CODIGO_PRODUTO")->AsString()}}).toDouble();
      // Without a list price the reference becomes 0, whatever it was. With one it fills a gap and
      // no more: for a list price of 12.50, an empty field takes 12.50 while one holding 10.00
      // stays as it is.
      if (pauta <= 0) q->FieldByName("VALOR_UNITARIO_PAUTA")->SetAsFloat(0);
      else if (q->FieldByName("VALOR_UNITARIO_PAUTA")->IsNull()) q->FieldByName("VALOR_UNITARIO_PAUTA")->SetAsFloat(pauta);
    }
    if (f->v_controle_patrimonial == 1) {
      const QString objeto = q->FieldByName("CODIGO_OBJETO_CUSTO_BEM")->AsString();
      if (!objeto.isEmpty() && RetornaCampo("KOVRA_GER.OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO", "ATIVO = 1", objeto).isNull())
        RecusaNota("Objeto de Custo não está ativo! ", f->edtObjetoCusto);
      const QString baixa = q->FieldByName("ID_TIPO_BAIXA_BEM")->AsString();
      if (!baixa.isEmpty() && f->operacao_controle_patrimonial == "T" &&
          RetornaCampo("KOVRA_FIS.TIPO_BAIXA_BEM", "ID_TIPO_BAIXA_BEM", "ID_TIPO_BAIXA_BEM", "CLASSIFICACAO = 'T'", baixa).isNull())
        RecusaNota("É necessário informar um Tipo de Baixa de Transferência! ", f->edtTipoBaixa);
      // The clerk sees the asset's code but the table stores its id, so the code is translated at
      // each post. An emptied code clears the id as well, or the item would stay tied to the
      // former asset.
      if (!q->FieldByName("CODIGO_BEM")->AsString().isEmpty())
        q->FieldByName("ID_BEM")->SetValue(
            RetornaCampo("KOVRA_FIS.BEM", "ID_BEM", "CODIGO_BEM", {}, q->FieldByName("CODIGO_BEM")->AsString()));
      else q->FieldByName("ID_BEM")->Clear();
    }
    if (!f->ValidaProdutoServico()) Abort();
    if (!iva) SituacoesPisCofins(simples);
    if (q->FieldByName("TIPO")->AsString() == "P") itemCombustivel();
    // An empty warehouse reads as 0 and skips the check. Otherwise the material needs a stock row
    // in that warehouse.
    const double almoxarifado = q->FieldByName("CODIGO_ALMOXARIFADO")->AsFloat();
    if (almoxarifado != 0 &&
        ValorNota("SELECT COUNT(*) FROM KOVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :m AND CODIGO_ALMOXARIFADO = :a",
                  {{"m", q->FieldByName("CODIGO_MATERIAL")->Value()}, {"a", almoxarifado}})
                .toInt() == 0)
      RecusaNota("Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.", nullptr,
                 mtWarning);
  }
  // Stands outside the block above, so an electronic service note marks its items as S even when
  // they are posted without the form.
  if (NOTA_SERVICO_ELETRONICA == 1) q->FieldByName("TIPO")->SetAsString("S");
  if (naTela && f->Q_Bens->Active() && f->Q_Bens->RecordCount() > q->FieldByName("QUANTIDADE")->AsFloat())
    RecusaNota("A quantidade de bens não pode ser maior que a quantidade total de itens!", f->DBEdit2, mtWarning);
  // Negative interstate figures are raised to 0. The loop's f is a column name and hides the item
  // form of the same name until the loop ends.
  for (const char *f : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
    if (q->FieldByName(f)->AsFloat() < 0) q->FieldByName(f)->SetAsFloat(0);
  // The NF-e columns mirror the rate typed for the item. They are copied on every post, here and
  // at the end of the method, so the two sets cannot drift apart.
  q->FieldByName("ALIQUOTA_ICMS_NFE")->SetValue(q->FieldByName("ICMS")->Value());
  q->FieldByName("ALIQUOTA_IPI_NFE")->SetValue(q->FieldByName("IPI")->Value());
  // a changed CFOP takes its DIEF operation, unless the clerk changed that operation too
  TField *cfop = q->FieldByName("CODIGO_NATUREZA_OPERACAO"), *dief = q->FieldByName("OPERACAO_ST_DIEF");
  // A new item has no earlier value to compare with, so there any CFOP other than 0 counts as
  // changed. For an existing one the value before the edit is compared.
  const bool cfopMudou = q->State() == dsInsert ? cfop->AsFloat() != 0 : cfop->AsFloat() != cfop->OldValue().toDouble();
  // The operation is replaced as long as the clerk has not touched it. Changing the CFOP from 5102
  // to 6102 and leaving the operation alone brings a new one; changing both keeps what was typed.
  // A null counts as 0 on both sides.
  if (cfopMudou && dief->Value().toDouble() == dief->OldValue().toDouble()) {
    QVariant operacao;
    RetornaOperacaoStDief("'DE'", operacao, cfop->AsFloat(),
                          q->FieldByName("VALOR_ICMS_ST")->AsFloat() + q->FieldByName("VALOR_ICMS_ST_RETIDO")->AsFloat());
    dief->SetValue(operacao);
  }
  q->FieldByName("VALOR_IPI_NFE")->SetValue(q->FieldByName("IPI_VALOR")->Value());
}

// The item is written at once, so that the taxes generated next see it; the form's save that
// follows has nothing left to apply, and its transaction still holds the write.
void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterPost(TDataSet *) {
  // ApplyUpdates sends the change and CommitUpdates empties the cache of pending ones. Without the
  // second call the next ApplyUpdates would send the same item again, and an insertion would meet
  // its own key.
  Q_Item_Servico->ApplyUpdates();
  Q_Item_Servico->CommitUpdates();
  // For companies of country 55 the tax lines follow each stored item. The 0 keeps this from
  // asking the clerk anything: a note without NF-e and without lines is left as it is.
  if (ValorDaNota("SELECT P.CODIGO_PAIS FROM KOVRA_FIS.PAIS P, KOVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :e AND P.ID_PAIS = E.ID_PAIS",
                  {{"e", lista->Q_Nota_Saida->FieldByName("CODIGO_EMPRESA")->AsString()}})
          .toString() == "55")
    // the item form's commit generates the lines again and shows them
    GerarTributacaoNota(0, !F_Nota_Avulsa_Detalhe_Item->OnCommit);
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoBeforeDelete(TDataSet *) {
  // The export rows hang on the item and have to go before it, while its key can still be read
  // from the current row.
  ExecutaNota("DELETE FROM KOVRA_MAT.ITEM_NOTA_EXPORTACAO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :i",
              {{"i", Q_Item_Servico->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value()}});
}

void TF_Nota_Avulsa_Detalhe::Q_Item_ServicoAfterDelete(TDataSet *) {
  // As after a post, the deletion is sent at once, since the generation that follows works from
  // the stored items and would otherwise still count this one.
  Q_Item_Servico->ApplyUpdates();
  Q_Item_Servico->CommitUpdates();
  GerarTributacaoNota(0);
}

// For a CFOP marked as fuel, copies the ANP code and description from the product's material and
// the state of consumption from the note. Items with any other CFOP are left untouched.
void TF_Nota_Avulsa_Detalhe::itemCombustivel() {
  TQuery *q = Q_Item_Servico;
  if (ValorDaNota("SELECT NVL(CFOP_COMBUSTIVEL, 0) FROM KOVRA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :c",
                {{"c", q->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()}})
          .toInt() != 1)
    return;
  TQuery m;
  m.SetDatabaseName("Data_Base");
  m.SQL()->SetText("SELECT M.CODIGO_PRODUTO_ANP, M.DESCRICAO_PRODUTO_ANP FROM KOVRA_VEN.PRODUTO P, KOVRA_MAT.MATERIAL M\n"
                   "WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND P.CODIGO_PRODUTO = :p");
  m.ParamByName("p")->SetAsString(q->FieldByName("CODIGO_PRODUTO")->AsString());
  m.Open();
  // A product without a material, a null code and a code of 0 are all treated as not registered,
  // and the item is refused.
  if (m.IsEmpty() || m.FieldByName("CODIGO_PRODUTO_ANP")->AsFloat() == 0)
    RecusaNota("A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um código "
               "ANP cadastrado. Por favor verifique!",
               F_Nota_Avulsa_Detalhe_Item->DBEdit15);
  q->FieldByName("CODIGO_PRODUTO_ANP")->SetValue(m.FieldByName("CODIGO_PRODUTO_ANP")->Value());
  q->FieldByName("DESCRICAO_PRODUTO_ANP")->SetValue(m.FieldByName("DESCRICAO_PRODUTO_ANP")->Value());
  q->FieldByName("UF_CONSUMO")->SetValue(lista->Q_Nota_Saida->FieldByName("UF")->Value());
}

// Looks up one stored note by the caller's condition and copies its identification into the
// reference fields. Condicao becomes part of the statement and its values come through Valores by
// name. If several notes match, the first is taken, so callers pass an id or the full set of
// company, number, species and series.
bool TF_Nota_Avulsa_Detalhe::CopiaNotaReferenciada(const QString &Condicao, const TValoresNota &Valores) {
  TQuery ref;
  ref.SetDatabaseName("Data_Base");
  ref.SQL()->SetText("SELECT ESPECIE, SERIE, NOTA_SAIDA, ID_NOTA_FISCAL, DATA_EMISSAO FROM KOVRA_MAT.NOTA_SAIDA WHERE " + Condicao);
  for (const auto &[nome, valor] : Valores) ref.ParamByName(nome)->SetValue(valor);
  ref.Open();
  if (ref.IsEmpty()) return false;
  TQuery *n = lista->Q_Nota_Saida;
  // The edit starts only after a note has been found, so a failed search does not leave an
  // untouched note in edit.
  if (!Editando()) MainTable->Edit();
  n->FieldByName("ESPECIE_REFERENCIADA")->SetValue(ref.FieldByName("ESPECIE")->Value());
  n->FieldByName("SERIE_REFERENCIADA")->SetValue(ref.FieldByName("SERIE")->Value());
  n->FieldByName("NUMERO_NOTA_REFERENCIADA")->SetValue(ref.FieldByName("NOTA_SAIDA")->Value());
  n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->SetValue(ref.FieldByName("ID_NOTA_FISCAL")->Value());
  n->FieldByName("DATA_EMISSAO_REFERENCIADA")->SetValue(ref.FieldByName("DATA_EMISSAO")->Value());
  return true;
}

// The lookup form is one shared instance, so size and position changed for this search must not
// stay for the next caller. TTamanho records them when it is created and puts them back when the
// method ends.
void TF_Nota_Avulsa_Detalhe::PesquisaCentrada(const QString &Sql, int Coluna, QVariant &Resultado, int Operador, int Campo,
                                              bool Amplia) {
  struct TTamanho {
    // Has to be the first member: the ones after it are initialised from it, in the order of
    // declaration.
    TF_PesquisaGlobal2 *p = F_PesquisaGlobal2;
    const int altura = p->Height(), largura = p->Width(), palavra = p->Word_Search->Width(), botao = p->B_Pesquisa->Left();
    const TPosition posicao = p->Position();
    ~TTamanho() {
      p->SetHeight(altura);
      p->SetWidth(largura);
      p->Word_Search->SetWidth(palavra);
      p->B_Pesquisa->SetLeft(botao);
      p->SetPosition(posicao);
    }
  } dado;  // given back also when the lookup fails
  TF_PesquisaGlobal2 *p = dado.p;
  if (Amplia) {
    p->SetHeight(513);
    p->SetWidth(693);
    p->Word_Search->SetWidth(439);
    p->B_Pesquisa->SetLeft(591);
  }
  p->SetPosition(poScreenCenter);
  p->Open(Sql, Coluna, Resultado, pgWordSearch, Operador, Campo);
}

void TF_Nota_Avulsa_Detalhe::B_Nota_ReferenciaClick(TComponent *) {
  if (DBEdtNotaRef->CanFocus()) DBEdtNotaRef->SetFocus();
  TQuery *n = lista->Q_Nota_Saida;
  // the customer's CNPJ and the series already typed enter the lookup as key-list values
  LimpaClausulaIn(0);
  // The value goes into the key-list table and the statement refers to it by key 0. The list is
  // emptied first, or values left by an earlier search would widen this one.
  InsereClausulaIn(0, ValorNota("SELECT CGC FROM KOVRA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :c",
                                {{"c", n->FieldByName("CODIGO_CLIENTE")->Value()}})
                          .toString());
  const QString serie = n->FieldByName("SERIE_REFERENCIADA")->AsString().trimmed();
  LimpaClausulaIn(1);
  // The series is stored under key 1 only when one was typed, and the statement below adds its
  // condition by the same test. The two must agree: the condition with an empty list would find no
  // note at all.
  if (!serie.isEmpty()) InsereClausulaIn(1, serie);
  // Notes are matched by CNPJ and not by customer code, so those issued to another registration of
  // the same CNPJ, to a branch whose head office has it, or to a supplier with it also appear.
  // Cancelled ones and those without an electronic document are left out, since the id in the
  // eighth column is what the choice returns.
  const QString sql =
      "SELECT N.ESPECIE \"Espécie\", N.SERIE \"Série\", N.NOTA_SAIDA \"Nota Saída\", N.DATA_SAIDA \"Data Saída\",\n"
      "  N.DATA_EMISSAO \"Data Emissão\", N.VALOR_TOTAL \"Valor Total\", N.CODIGO_EMPRESA \"Codigo Empresa\",\n"
      "  N.ID_NOTA_FISCAL \"Id Nota\"\n"
      "FROM KOVRA_MAT.NOTA_SAIDA N\n"
      "WHERE N.CODIGO_EMPRESA = KOVRA.PKG_KOVRA.GET_EMPRESA AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')\n"
      "  AND N.ID_NOTA_FISCAL IS NOT NULL\n"
      "  AND (EXISTS (SELECT 1 FROM KOVRA_FIN.CLIENTE C, KOVRA.CLAUSULA_IN K WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "         AND K.CHAVE = 0 AND K.CARACTER IN (C.CGC, C.CGC_MATRIZ))\n"
      "    OR EXISTS (SELECT 1 FROM KOVRA_MAT.FORNECEDOR F, KOVRA.CLAUSULA_IN K WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
      "         AND K.CHAVE = 0 AND K.CARACTER = F.CGC))\n" +
      QString(serie.isEmpty() ? "" : "  AND N.SERIE IN (SELECT K.CARACTER FROM KOVRA.CLAUSULA_IN K WHERE K.CHAVE = 1)\n") +
      "ORDER BY N.SERIE";
  QVariant id;
  PesquisaCentrada(sql, 8, id, 2, 3, true);
  if (id.isNull()) return;
  if (!CopiaNotaReferenciada("ID_NOTA_FISCAL = :id", {{"id", id}})) RecusaNota("Erro ao buscar dados da nota", DBEdtNotaRef);
}

// A number typed by hand is looked up within the company together with species and series, because
// the number alone does not identify a note. Emptying the number drops the link and the date, so
// that no id stays behind for a reference that is no longer shown.
void TF_Nota_Avulsa_Detalhe::DBEdtNotaRefExit(TComponent *) {
  if (!Editando()) return;
  TQuery *n = lista->Q_Nota_Saida;
  if (n->FieldByName("NUMERO_NOTA_REFERENCIADA")->AsString().trimmed().isEmpty()) {
    n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->Clear();
    n->FieldByName("DATA_EMISSAO_REFERENCIADA")->Clear();
    return;
  }
  if (n->FieldByName("ESPECIE_REFERENCIADA")->AsString().trimmed().isEmpty())
    RecusaNota("A espécie da nota de referência deve ser informada.", DBEditEspecieRef, mtInformation);
  if (n->FieldByName("SERIE_REFERENCIADA")->AsString().trimmed().isEmpty())
    RecusaNota("A série da nota de referência deve ser informada.", DBEditSerieRef, mtInformation);
  if (!CopiaNotaReferenciada("CODIGO_EMPRESA = :empresa AND NOTA_SAIDA = :numero AND ESPECIE = :especie AND SERIE = :serie",
                             {{"empresa", n->FieldByName("CODIGO_EMPRESA")->Value()},
                              {"numero", n->FieldByName("NUMERO_NOTA_REFERENCIADA")->AsFloat()},
                              {"especie", n->FieldByName("ESPECIE_REFERENCIADA")->AsString()},
                              {"serie", n->FieldByName("SERIE_REFERENCIADA")->AsString()}}))
    RecusaNota("Nota de Referência não encontrada!", DBEdtNotaRef, mtInformation);
}

void TF_Nota_Avulsa_Detalhe::b_ecfClick(TComponent *) {
  if (DBEdit26->CanFocus()) DBEdit26->SetFocus();
  const QString sql = "SELECT CODIGO_PDV \"Código\", NOME_PDV \"Nome\", MODELO \"Modelo\", NUMERO_SERIE \"Numero de Série\"\n"
                      "FROM KOVRA_FIN.PDV WHERE CODIGO_EMPRESA = " +
                      QString::number(qint64(lista->Q_Nota_Saida->FieldByName("CODIGO_EMPRESA")->AsFloat())) +
                      " ORDER BY CODIGO_PDV";
  QVariant codigo;
  F_PesquisaGlobal2->Open(sql, 1, codigo, pgWordSearch, 1, 2);
  if (codigo.isNull()) return;
  if (!Editando()) MainTable->Edit();
  DBEdit26->Field()->SetAsString(codigo.toString());
  // The exit handler is called directly to bring the device's name and internal key, which the
  // lookup does not return.
  DBEdit26Exit(DBEdit26);
}

void TF_Nota_Avulsa_Detalhe::DBEdit26Exit(TComponent *) {
  if (!Editando()) return;
  TQuery *n = lista->Q_Nota_Saida;
  const QString codigo = DBEdit26->Text().trimmed();
  // An emptied code also clears the key and the name, as the coupon search goes by the key and not
  // by the code on screen.
  if (codigo.isEmpty()) {
    n->FieldByName("SEQUENCIAL_PDV")->Clear();
    n->FieldByName("NOME_PDV")->Clear();
    return;
  }
  TQuery pdv;
  pdv.SetDatabaseName("Data_Base");
  pdv.SQL()->SetText("SELECT SEQUENCIAL_PDV, NOME_PDV FROM KOVRA_FIN.PDV WHERE CODIGO_EMPRESA = :empresa AND CODIGO_PDV = :codigo");
  pdv.ParamByName("empresa")->SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
  pdv.ParamByName("codigo")->SetAsString(codigo);
  pdv.Open();
  if (pdv.IsEmpty()) {
    // The former device's key and name are removed before the refusal; otherwise the new code
    // would stand beside the data of the old one.
    n->FieldByName("SEQUENCIAL_PDV")->Clear();
    n->FieldByName("NOME_PDV")->Clear();
    RecusaNota("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!", DBEdit26, mtWarning);
  }
  n->FieldByName("SEQUENCIAL_PDV")->SetValue(pdv.FieldByName("SEQUENCIAL_PDV")->Value());
  n->FieldByName("NOME_PDV")->SetValue(pdv.FieldByName("NOME_PDV")->Value());
}

// Builds one statement for both uses, the search window and the check of a typed number, so they
// cannot find different coupons. It unites the coupons of the point-of-sale tables with the notes
// of model 2D that have no coupon row. The date is a lower limit and not an exact day. Values are
// written into the text because the lookup form takes no parameters.
QString TF_Nota_Avulsa_Detalhe::ConsultaCupons(double Pdv, const QDate &Emissao, double Numero, double IdNotaFiscal) const {
  const QString pdv = QString::number(qint64(Pdv)), data = "DATE '" + Emissao.toString("yyyy-MM-dd") + "'",
                numero = QString::number(qint64(Numero)), id = QString::number(qint64(IdNotaFiscal));
  // A 0 switches a condition off: with number 0 the text reads (0 = 0 OR ...) and is true for
  // every row, while with 4512 it keeps the rows of that number. The column differs between the
  // two halves, hence the argument.
  const auto filtro = [&](const char *coluna) {
    return QString("  AND (%1 = 0 OR %2 = %1)\n").arg(numero, coluna) +
           QString("  AND (%1 = 0 OR NS.ID_NOTA_FISCAL = %1)\n").arg(id);
  };
  return "SELECT * FROM (\n"
         "SELECT NS.ESPECIE \"Espécie\", NVL(NF.NUMERO, C.NUMERO_CUPOM) \"Num. Cupom\",\n"
         "  SUBSTR(NVL(TO_CHAR(NF.SERIE), TO_CHAR(C.SERIE)), 1, 3) \"Série\", C.DATA_EMISSAO \"Data Emissão\",\n"
         "  TO_CHAR((SELECT NVL(SUM(NVL(I.VALOR_TOTAL, 0) - NVL(I.VALOR_DESCONTO, 0)), 0) FROM KOVRA_PDV.CUPOM_ITEM I\n"
         "    WHERE I.ID_CUPOM = C.ID_CUPOM), 'FM999999990.00') \"Valor\", NS.ID_NOTA_FISCAL \"Id Nota\"\n"
         "FROM KOVRA_PDV.CUPOM C\n"
         "  JOIN KOVRA_PDV.PDV P ON P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV\n"
         "  JOIN KOVRA_PDV.PARAMETRO_EMPRESA PE ON PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
         "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.ID_CUPOM = C.ID_CUPOM\n"
         "  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
         "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD\n"
         "WHERE C.SITUACAO = 'A' AND C.SEQUENCIAL_PDV = " + pdv + " AND C.DATA_EMISSAO >= " + data + "\n"
         "  AND NVL(M.CODIGO, ' ') <> '55'\n" + filtro("NVL(NF.NUMERO, C.NUMERO_CUPOM)") +
         "UNION ALL\n"
         "SELECT NS.ESPECIE, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO, TO_CHAR(NS.VALOR_TOTAL, 'FM999999990.00'),\n"
         "  NS.ID_NOTA_FISCAL\n"
         "FROM KOVRA_MAT.NOTA_SAIDA NS JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
         "WHERE NS.SITUACAO = 'I' AND NS.ID_CUPOM IS NULL AND NF.MODELO = '2D' AND NS.SEQUENCIAL_PONTO_VENDA = " + pdv + "\n"
         "  AND NS.DATA_EMISSAO >= " + data + "\n" + filtro("NS.NOTA_SAIDA") +
         ") CUPONS ORDER BY \"Num. Cupom\"";
}

// The search needs a device and a starting date. Objeto completes the message, so it is passed
// with its preposition. The answer is a plain false, and each caller decides what to leave undone.
bool TF_Nota_Avulsa_Detalhe::ConfereDispositivoCupom(const QString &Objeto) {
  const QString pdv = DBEdit26->Text().trimmed();
  if (pdv.isEmpty() || pdv == "0") {
    Application->MessageBox(QString("Informe o PDV para realizar a pesquisa %1!").arg(Objeto), Caption(),
                            MB_OK | MB_ICONINFORMATION);
    return false;
  }
  if (!cxDBDateEdit1->Date().isValid()) {
    Application->MessageBox(QString("Informe a data de emissão realizar a pesquisa %1!").arg(Objeto), Caption(),
                            MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return true;
}

void TF_Nota_Avulsa_Detalhe::btnPesquisaCupomClick(TComponent *) {
  TQuery *n = lista->Q_Nota_Saida;
  if (DBEdit25->CanFocus()) DBEdit25->SetFocus();
  if (!Editando()) MainTable->Edit();
  // The old number goes first, so a search given up or refused leaves the field empty and not with
  // a number that no longer matches the search.
  n->FieldByName("NUMERO_CUPOM_FISCAL")->Clear();
  if (!ConfereDispositivoCupom("dos cupons")) return;
  QVariant id;
  // Number and id are 0, so the window lists every coupon of the device from the date on. The id
  // comes from the sixth column of ConsultaCupons.
  PesquisaCentrada(ConsultaCupons(n->FieldByName("SEQUENCIAL_PDV")->AsFloat(), cxDBDateEdit1->Date(), 0, 0), 6, id, 2, 3,
                   false);
  if (id.isNull()) return;
  if (!CopiaNotaReferenciada("ID_NOTA_FISCAL = :id", {{"id", id}})) RecusaNota("Erro ao buscar dados da nota", DBEdit25);
  // CopiaNotaReferenciada fills the reference fields alone; the coupon's number on screen is taken
  // from there.
  n->FieldByName("NUMERO_CUPOM_FISCAL")->SetValue(n->FieldByName("NUMERO_NOTA_REFERENCIADA")->Value());
}

// Checks a typed coupon number. None found clears it and refuses; one found is copied as the
// reference; several lead to the search window for the clerk to choose. An empty number or 0
// passes without a search.
void TF_Nota_Avulsa_Detalhe::DBEdit25Exit(TComponent *) {
  if (!Editando()) return;
  TQuery *n = lista->Q_Nota_Saida;
  const QString numero = DBEdit25->Text().trimmed();
  if (numero.isEmpty() || numero == "0") return;
  if (!ConfereDispositivoCupom("do cupom")) return;
  TQuery cupons;
  cupons.SetDatabaseName("Data_Base");
  // The id of an earlier choice narrows the search as well, so leaving the field after picking one
  // of several coupons with the same number finds exactly that one and does not ask again.
  cupons.SQL()->SetText(ConsultaCupons(n->FieldByName("SEQUENCIAL_PDV")->AsFloat(), cxDBDateEdit1->Date(), numero.toDouble(),
                                       n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->AsFloat()));
  cupons.Open();
  // RecordCount tells the rows fetched so far, so the rest are brought in before counting;
  // otherwise several coupons could pass for one.
  cupons.FetchAll();
  const int encontrados = cupons.RecordCount();
  if (encontrados == 0) {
    n->FieldByName("NUMERO_CUPOM_FISCAL")->Clear();
    RecusaNota("Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!", DBEdit25,
               mtInformation);
  }
  if (encontrados == 1) {
    CopiaNotaReferenciada("ID_NOTA_FISCAL = :id", {{"id", cupons.FieldByName("Id Nota")->Value()}});
    return;
  }
  MessageDlg(QString("Foram encontrados %1 Cupons Fiscais com o número informado!").arg(encontrados), mtInformation, {mbOK});
  n->FieldByName("NUMERO_CUPOM_FISCAL")->Clear();
  btnPesquisaCupomClick(btnPesquisaCupom);
}

void TF_Nota_Avulsa_Detalhe::DBEdit25KeyPress(TComponent *, QChar &Key) {
  // A newly typed digit makes the coupon chosen before obsolete. Its id is cleared so that
  // DBEdit25Exit searches by the number alone; outside an edit the row is not touched.
  if (Key.isDigit() && Editando()) lista->Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->Clear();
}
