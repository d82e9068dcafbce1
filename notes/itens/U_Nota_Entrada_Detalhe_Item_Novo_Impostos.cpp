// The item's taxes: verifica_situacao, which every value field calls on exit and the header
// before each post; the ICMS situation's entry; the release boxes; the automatic-tax lock.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "U_Imposto_Entrada.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"
#include "U_Nota_Entrada_Mapeamento.h"
#include "U_ImpostoArredondamento.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoMonofasico.h"
#include "U_ImpostoDesoneracao.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

#include <array>

namespace {

// The properties of a situation, in the statement's column order, read in one round trip;
// a code without its row reads 0 for every property.
template <size_t N> std::array<int, N> Propriedades(const QString &Sql, const QString &Codigo) {
  // The array starts at zero, so a blank code returns zeros without a query. Callers can then
  // compare a property with 1 without asking whether the code exists. The SELECT must bring at
  // least N columns.
  std::array<int, N> valores{};
  if (Codigo.trimmed().isEmpty()) return valores;
  auto q = NovaConsulta(Sql, {{"C", Codigo}});
  q->Open();
  if (!q->IsEmpty())
    for (size_t i = 0; i < N; ++i) valores[i] = q->Fields(int(i))->AsInteger();
  return valores;
}

// Enabling and colouring go together, so a closed field also looks closed. This is for fields
// ruled by the situation; released values get their own colours in chkLiberadoICMSClick.
void Pinta(TWinControl *c, bool Ativo) {
  c->SetEnabled(Ativo);
  c->SetColor(Ativo ? clWindow : clInactiveBorder);
}

}  // namespace

// Works down the item in a fixed order: the situations' properties, the fields they open, then
// ICMS, IPI, PIS/COFINS, ISS, cost boxes, relief and monophasic ICMS. The later steps read columns
// and locals the earlier ones filled, so steps cannot be swapped freely. The Atualiza flags ask
// for single bases and values to be worked out again, and callers pass false for a value whose
// release box is ticked.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::verifica_situacao(
    const QString &SituacaoICMS, const QString &SituacaoIPI, const QString &SituacaoPisCofins, bool,
    bool AtualizaBase, bool AtualizaValorImposto, bool AtualizaBaseIPI, bool AtualizaValorIPI,
    bool AtualizaBasePisCofins, bool AtualizaBaseISS, bool AtualizaValorPis, bool AtualizaValorCofins,
    bool AtualizaValorISS, bool AtualizaValorDesoneracao) {
  // 1
  if (!executaVerificaSituacao || Nota("SITUACAO")->AsString() == "F") return;
  // Past this point executaVerificaSituacao is on and the note is not in situation F. The exit
  // above comes before any column, colour or V_ member is touched.
  TDataSet *item = MainTable;
  // The routine also runs on a row that is only being shown, where a write would raise an
  // exception. grava then drops the write, while the enabled states and V_ members are still
  // refreshed. A column set here without grava needs its own editando test.
  const bool editando = item->State() == dsInsert || item->State() == dsEdit;
  auto f = [item](const char *c) { return item->FieldByName(c); };
  auto grava = [&](const char *c, double v) {
    if (editando) f(c)->SetAsFloat(v);
  };
  // 2, 3
  Q_Categoria->Close();
  // Open does nothing on a dataset that is already open, so the Close before it is what makes the
  // category flags be read again on this pass.
  Q_Categoria->Open();
  // A note whose category brings no row reads 0 for each flag and so follows the ordinary path: no
  // transfer, no special regime, no import.
  auto categoria = [this](const char *c) { return Q_Categoria->IsEmpty() ? 0 : Q_Categoria->FieldByName(c)->AsInteger(); };
  const bool transferenciaOuRegime = categoria("NOTA_TRANSFERENCIA_ICMS") == 1 || categoria("POSSUI_REGIME_ESPECIAL") == 1;
  const bool transferencia090 = transferenciaOuRegime && SituacaoICMS == "090";
  // Holds the rate that step 7 writes when the situation's type is not 1. With aliq_New at 12,
  // code 090 in a transfer category keeps ICMS 12, and the same code in an ordinary category gets
  // 0.
  const double aliquotaMantida = transferencia090 ? aliq_New : 0;
  // 4
  const QString sqlIcms = "SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(CODIGO_TIPO_REDUCAO, 0), "
                          "NVL(SUBSTITUICAO_TRIBUTARIA, 0), NVL(DIFERIMENTO, 0) FROM KOVRA_FIS.SITUACAO_TRIBUTARIA "
                          "WHERE CODIGO_SITUACAO_TRIBUTARIA = :C";
  // The names are bound by position, so they must follow the order of the SELECT's columns.
  // Swapping two columns there would still compile and would exchange, say, substitution and
  // deferral.
  const auto [tipoICMS, tipoReducao, substituicao, diferimento] = Propriedades<4>(sqlIcms, SituacaoICMS);
  // An IPI code may have a row for each OPERACAO. The DECODE sorts the 'E' row first, and
  // Propriedades reads just the first row.
  const auto [tipoIPI] = Propriedades<1>("SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI "
                                         "WHERE CODIGO_SITUACAO_IPI = :C ORDER BY DECODE(OPERACAO, 'E', 0, 1)",
                                         SituacaoIPI);
  const QString sqlPis = "SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(INCIDE_CUSTO_MEDIO, 0) FROM "
                         "KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :C";
  const auto [tipoPis, incideCusto] = Propriedades<2>(sqlPis, SituacaoPisCofins);
  // V_Codigo_TipoTributacao is a different member from V_CodigoTipoTributacao, which DBEdit20Exit
  // fills and hands to ConfiguraICMSDestacado.
  V_Codigo_TipoTributacao = tipoICMS;
  V_Diferimento = diferimento;
  V_CodigoTipoReducao = tipoReducao;
  V_CodigoSituacaoTributaria = SituacaoICMS;
  // 5
  V_TributacaoMonofasica = SituacaoMonofasica(SituacaoICMS);
  // 6
  bool difal = false;
  if (!f("CODIGO_NATUREZA_OPERACAO")->IsNull())
    difal = RetornaCampo("KOVRA_MAT.NATUREZA_OPERACAO", "TIPO_NATUREZA", "CODIGO_NATUREZA_OPERACAO", QString(),
                         f("CODIGO_NATUREZA_OPERACAO")->Value())
                    .toString() == "FE" &&
            !V_TributacaoMonofasica;
  // V_CteDifal is added after the monophasic test, so it opens the DIFAL fields even for a
  // monophasic situation, while a nature of type FE does not.
  difal = difal || V_CteDifal;
  // In automatic mode these two rates are among the fields BloqueiaCamposImposto has locked, and
  // painting them here would open them again. edtBaseDifal is not in that list, so it follows
  // difal in both modes.
  if (!vImpostoEntradaAutomatico) {
    Pinta(DBEdit37, difal);
    Pinta(edtAliquotaOrigem, difal);
  }
  Pinta(edtBaseDifal, difal);
  // 7
  if (!vImpostoEntradaAutomatico) {
    // Three cases. A type other than 1 loses both rate and reduction, apart from the rate kept for
    // 090. Type 1 with a reduction type may have its reduction typed. Type 1 without one keeps its
    // rate, but a reduction left from the former situation goes back to 0. In automatic mode none
    // of this runs, and the columns stay as they are.
    if (tipoICMS != 1) {
      Pinta(DBEdit16, false);
      grava("ICMS", aliquotaMantida);
      grava("REDUCAO_ICMS", 0);
    } else if (tipoReducao != 0) {
      Pinta(DBEdit16, true);
    } else {
      Pinta(DBEdit16, false);
      grava("REDUCAO_ICMS", 0);
    }
  }
  // 8: ST with credit, or ST charged before in one of its formats
  gbAproveitamentoCredito->SetEnabled(substituicao == 1);
  // The two groups are opposites. Anything other than 1, including the 0 of an unknown code, opens
  // the group without credit.
  gbSemAproveitamentoCredito->SetEnabled(substituicao != 1);
  for (TDBEdit *e : {DBEditBaseST, DBEditValorST}) Pinta(e, substituicao == 1);
  if (!vImpostoEntradaAutomatico)
    for (TDBEdit *e : {DBEditAliquotaST, DBEditReducaoST}) Pinta(e, substituicao == 1);
  Pinta(rgFormatoST, substituicao != 1);
  Pinta(edtValorSTRetido, substituicao != 1);
  // Read before the branch below may clear the column. Only formats 1 and 2 open the base, rate
  // and reduction of the ST charged before; the other formats leave those three closed.
  const int formato = f("FORMATO_ICMS_ST_RETIDO")->AsInteger();
  for (TDBEdit *e : {edtBaseSTRetido, edtAliquotaSTRetido, edtReducaoSTRetido})
    Pinta(e, substituicao != 1 && (formato == 1 || formato == 2));
  // Base, rate and reduction may stand on one side only. Changing from one kind of ST to the other
  // therefore zeroes the three columns of the side being left.
  if (substituicao == 1) {
    if (editando) f("FORMATO_ICMS_ST_RETIDO")->Clear();
    for (const char *c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
      grava(c, 0);
  } else {
    for (const char *c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"}) grava(c, 0);
    // With format 1 or 2 and nothing in VALOR_ICMS_ST_RETIDO, no ST value should remain on the
    // item. In the other formats VALOR_ICMS_ST is left as it stands.
    if ((formato == 1 || formato == 2) && f("VALOR_ICMS_ST_RETIDO")->AsFloat() == 0) grava("VALOR_ICMS_ST", 0);
  }
  // 9
  HabilitaCampoDiferimento(SituacaoICMS, edtICMSDiferido, diferimento);
  // Must come before step 10, which passes ICMS_DIFERIDO to the ICMS calculation. A percentage
  // left from a former situation would otherwise still take part in it.
  if (diferimento != 1) grava("ICMS_DIFERIDO", 0);
  // 10
  double despesas = 0, desconto = 0;
  // despesas and desconto come back from the ICMS calculation and are used again by the IPI,
  // PIS/COFINS and ISS bases below. When the note has a CIAP credit the block is skipped, both
  // stay 0, and those bases are built without them.
  if (Nota("CREDITO_CIAP")->AsFloat() == 0) {
    double aliquota = f("ICMS")->AsFloat(), reducao = f("REDUCAO_ICMS")->AsFloat(), base = f("BASE_CALCULO_ICMS")->AsFloat();
    // A country-5860 item's stored base is net of its tax: a computation that does not rebuild
    // it from the goods takes the tax out of base and tax again, not out of the net once more.
    if (!AtualizaBase && base != 0 && EmpresaIVA())
      base += f("VALOR_ICMS_NFE")->AsFloat();
    // By now a stored net base of 80 with VALOR_ICMS_NFE 20 reads 100 for a company where
    // EmpresaIVA holds. With AtualizaBase on, with a zero base or for other companies, the base
    // goes in as stored.
    double valor = 0;
    // The note's discount counts only while the header's DBEdit8 is enabled, so an amount left in
    // a closed field does not reach the item.
    const double descontoNota =
        detalhe->DBEdit8->Enabled() && Nota("DESCONTOS")->AsFloat() != 0 ? Nota("DESCONTOS")->AsFloat() : 0;
    // The list value is quantity times list price, rounded to cents: 3.333 at 10.50 gives 34.9965
    // and so 35.00. Without a positive list price 0 is passed.
    const double pauta = f("VALOR_UNITARIO_PAUTA")->AsFloat() > 0
                             ? Redonda(f("QUANTIDADE_CONVERSAO")->AsFloat() * f("VALOR_UNITARIO_PAUTA")->AsFloat(), 2)
                             : 0;
    // VALOR_IPI goes in only for an item with DESTACA_IPI_BASE_CALCULO_ICMS at 1; for the others 0
    // is passed. The call's results are aliquota, reducao, base, desconto, despesas and valor, and
    // the lines below store them.
    CalculaICMSItemEntrada(aliquota, reducao, base, descontoNota, f("VALOR_MERCADORIA")->AsFloat(),
                           Nota("TOTAL_PRODUTOS")->AsFloat() + Nota("VALOR_SERVICO")->AsFloat(),
                           Nota("DESPESAS_ACESSORIAS")->AsFloat(), f("VALOR_FRETE")->AsFloat(),
                           f("DESTACA_IPI_BASE_CALCULO_ICMS")->AsInteger() == 1 ? f("VALOR_IPI")->AsFloat() : 0,
                           f("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 1, desconto, despesas, valor, AtualizaBase, 1,
                           Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat(), f("SEQUENCIAL_ITEM_ENTRADA")->AsFloat(),
                           f("NAO_CONSIDERA_DESCONTO")->AsInteger(), transferencia090 ? 1 : 0,
                           f("ICMS_DIFERIDO")->AsFloat(), f("VALOR_DESCONTO_ITEM")->AsFloat(),
                           f("MODALIDADE_ICMS")->AsInteger(), pauta);
    // A monophasic item pays an amount per quantity, so the percentage figures computed here must
    // not overwrite its rate and base; CalculaICMSMonofasico fills them in step 18. Expenses and
    // discount are stored for both kinds, since the other taxes need them.
    if (!V_TributacaoMonofasica) {
      grava("ICMS", aliquota);
      grava("REDUCAO_ICMS", reducao);
      // Import and complement notes keep a base that is already there and take the computed one
      // only when theirs is 0. For the remaining categories the computed base is stored on each
      // pass.
      if (!(categoria("IMPORTACAO") == 1 || categoria("NOTA_COMPLEMENTO") == 1) || f("BASE_CALCULO_ICMS")->AsFloat() == 0)
        grava("BASE_CALCULO_ICMS", base);
      if (AtualizaValorImposto) grava("VALOR_ICMS_NFE", valor);
    }
    grava("DESPESAS_ACESSORIAS", despesas);
    grava("DESCONTO_NOTA", desconto);
    if (editando) f("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(tipoICMS);
    AtualizaDifalItem();
  }
  const double mercadoria = f("VALOR_MERCADORIA")->AsFloat(), frete = f("VALOR_FRETE")->AsFloat();
  const bool ignoraDesconto = f("NAO_CONSIDERA_DESCONTO")->AsInteger() == 1;
  // 11
  if (tipoIPI != 1) grava("IPI", 0);
  // The base is stored first because the value below is read from the stored column. If just
  // AtualizaValorIPI is on, the value follows the base as typed: IPI 5 on a base of 200 gives 10.
  if (AtualizaBaseIPI)
    grava("BASE_CALCULO_IPI", BaseIPIItem(tipoIPI == 1, mercadoria, despesas, frete, f("VALOR_IPI")->AsFloat(), desconto,
                                          ignoraDesconto));
  if (AtualizaValorIPI)
    grava("VALOR_IPI_NFE", tipoIPI == 1 ? ValorPercentual(f("IPI")->AsFloat(), f("BASE_CALCULO_IPI")->AsFloat()) : 0);
  // 12
  if (AtualizaBasePisCofins && Nota("CATEGORIA_NOTA_COMPLEMENTO")->AsInteger() == 0) {
    // PIS and COFINS start from the same base. They can part in step 13, when the deductions set
    // for one tax differ from those of the other. Complement notes skip this and keep the bases
    // they have.
    const double base = BasePisCofinsItem(mercadoria, despesas, desconto, frete);
    grava("BASE_CALCULO_PIS", base);
    grava("BASE_CALCULO_COFINS", base);
  }
  // 13
  if (f("VALOR_ICMS_DESTACADO_NFE")->AsFloat() > 0) AjustaBasePisCofins(mercadoria, despesas, desconto, frete);
  // 14
  if (tipoPis == 1 || tipoPis == 3) {
    // Comes after step 13, so the value is taken on a base from which the highlighted ICMS may
    // already have been deducted.
    if (AtualizaValorPis)
      grava("VALOR_PIS_NFE", ValorPercentual(f("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), f("BASE_CALCULO_PIS")->AsFloat()));
    if (AtualizaValorCofins) {
      // Without highlighted ICMS the two taxes share one base, so a PIS base typed by the clerk is
      // carried over to COFINS here. With it, the bases may rightly differ and COFINS keeps its
      // own.
      if (f("VALOR_ICMS_DESTACADO_NFE")->AsFloat() == 0) grava("BASE_CALCULO_COFINS", f("BASE_CALCULO_PIS")->AsFloat());
      grava("VALOR_COFINS_NFE",
            ValorPercentual(f("ALIQUOTA_PERCENTUAL_COFINS")->AsFloat(), f("BASE_CALCULO_COFINS")->AsFloat()));
    }
  } else {
    // Other types carry no tax, so rates and values are zeroed whatever the flags say. The two
    // bases stay in the row.
    for (const char *c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"})
      grava(c, 0);
  }
  // 15
  if (AtualizaBaseISS) grava("BASE_CALCULO_ISS", BaseISSItem(mercadoria, despesas, desconto, ignoraDesconto));
  // Reads the base back from the row, so it follows either the one just rebuilt or the one the
  // clerk typed.
  if (AtualizaValorISS) grava("VALOR_ISS", ValorPercentual(f("ALIQUOTA_ISS")->AsFloat(), f("BASE_CALCULO_ISS")->AsFloat()));
  // 16
  if ((sit_trib_Old != SituacaoICMS || sitTribIPIOld != SituacaoIPI || sit_trib_pis_cofins_old != SituacaoPisCofins) &&
      editando)
    MarcaComposicaoCusto(tipoICMS, substituicao, tipoIPI, tipoPis, incideCusto);
  // Updated only after the comparison above. The exits of the three situation fields compare with
  // these members too, so they must decide whether the code changed before they call this method.
  sit_trib_Old = SituacaoICMS;
  sitTribIPIOld = SituacaoIPI;
  sit_trib_pis_cofins_old = SituacaoPisCofins;
  // 17
  if (AtualizaValorDesoneracao && categoria("POSSUI_REGIME_ESPECIAL") == 1 && editando) {
    // Relief has to follow step 10, because it replaces the VALOR_ICMS_NFE stored there with the
    // value CalculaICMSDesonerado gives. A rate of 0 leaves the ICMS value alone and just removes
    // a relief amount left from before.
    if (f("ALIQUOTA_DESONERACAO")->AsFloat() > 0) {
      double valor = 0, desonerado = 0;
      CalculaICMSDesonerado(valor, desonerado, f("BASE_CALCULO_ICMS")->AsFloat(), f("ICMS")->AsFloat(),
                            f("ALIQUOTA_DESONERACAO")->AsFloat());
      grava("VALOR_ICMS_NFE", valor);
      grava("VALOR_DESONERACAO", desonerado);
    } else if (f("VALOR_DESONERACAO")->AsFloat() > 0) {
      grava("VALOR_DESONERACAO", 0);
    }
  }
  // 18
  if (V_TributacaoMonofasica && editando) CalculaICMSMonofasico();
}

// Rebuilds both bases from the goods instead of trimming the stored ones, so calling it repeatedly
// does not deduct the same ICMS twice. It works only where LiminarExcluiICMSBasePis holds.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AjustaBasePisCofins(double Mercadoria, double Despesas, double Desconto,
                                                                  double Frete) {
  if (!LiminarExcluiICMSBasePis()) return;
  // the situation's own exception, as the situation's exit copied it into the item, else the company's rule
  TDeducaoPisCofins deduz;
  // The two sources are not merged. An item marked as an exception uses its own four flags, so
  // with all four at 0 nothing is deducted even if the company's rule deducts ICMS.
  if (Item("POSSUI_EXCECAO_BASE_PIS_COFINS")->AsInteger() == 1) {
    deduz = {Item("DEDUZ_ICMS_BASE_PIS")->AsInteger() == 1, Item("DEDUZ_ICMS_BASE_COFINS")->AsInteger() == 1,
             Item("DEDUZ_FECP_BASE_PIS")->AsInteger() == 1, Item("DEDUZ_FECP_BASE_COFINS")->AsInteger() == 1};
  } else {
    auto q = NovaConsulta("SELECT NVL(DEDUZ_ICMS_PIS, 0), NVL(DEDUZ_ICMS_COFINS, 0), NVL(DEDUZ_FECP_BASE_PIS, 0),\n"
                          "  NVL(DEDUZ_FECP_BASE_COFINS, 0) FROM KOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                          {{"E", Nota("CODIGO_EMPRESA")->AsFloat()}});
    q->Open();
    if (!q->IsEmpty())
      deduz = {q->Fields(0)->AsInteger() == 1, q->Fields(1)->AsInteger() == 1, q->Fields(2)->AsInteger() == 1,
               q->Fields(3)->AsInteger() == 1};
  }
  double pis = 0, cofins = 0;
  // The first argument is the base before deductions: goods 1000, expenses 50, discount 30 and
  // freight 80 give 1100. The highlighted ICMS and the poverty fund amount go separately, because
  // deduz decides on each of them for each tax.
  AjustaBasesPisCofins(Mercadoria + Despesas - Desconto + Frete, Item("VALOR_ICMS_DESTACADO_NFE")->AsFloat(),
                       Item("DIFAL_VALOR_COMBATE_POBREZA")->AsFloat(), deduz, pis, cofins);
  // Leaving when both bases already match keeps a row that is merely shown from being put in edit
  // for nothing.
  if (Item("BASE_CALCULO_PIS")->AsFloat() == pis && Item("BASE_CALCULO_COFINS")->AsFloat() == cofins) return;
  // the bases follow the highlighted ICMS whenever it is there, so a row the screen holds unedited is put in edit
  if (!Editando()) MainTable->Edit();
  Item("BASE_CALCULO_PIS")->SetAsFloat(pis);
  Item("BASE_CALCULO_COFINS")->SetAsFloat(cofins);
}

// ---- monophasic fuel ICMS

bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ProdutoMonofasico() {
  // One material can have several products; the one with the lowest SEQUENCIAL_PRODUTO decides. A
  // material without a product is asked about with 0.
  auto q = NovaConsulta("SELECT SEQUENCIAL_PRODUTO FROM KOVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :M "
                        "ORDER BY SEQUENCIAL_PRODUTO FETCH FIRST 1 ROWS ONLY",
                        {{"M", Item("CODIGO_MATERIAL")->AsFloat()}});
  q->Open();
  return RetornaTributacaoMonofasicaProduto("P", q->IsEmpty() ? 0 : q->Fields(0)->AsFloat()) == 1;
}

// Gathers the rates in locals from one of two sources and then writes them according to the
// situation's last two digits. Keeping the two stages apart lets the same column rules serve both
// sources.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CarregaAliquotasMonofasicas() {
  const QString situacao = Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  // 1: an occurrence report's item takes the rates of its product's ICMS group line for the
  // customer's region; any other item the fuel's rates of the entry date and its own figures
  double adRem = 0, adRemReten = 0, adRemRet = 0, reducao = 0, diferido = 0, destino = 0, mistura = 0;
  // 9 is what this method stores in MOTREDADREM where no reduction applies, so a missing line and
  // a null column end up the same.
  int motivo = 9;
  if (detalhe->solicita_boletim_ocorrencia == 1) {
    auto g = NovaConsulta(
        "SELECT NVL(G.ALIQUOTA_ICMS, 0), NVL(G.ADREMICMSRET, 0), NVL(G.REDUCAO, 0), NVL(G.MOTREDADREM, 9),\n"
        "  NVL(G.ICMS_DIFERIDO, 0), NVL(G.ALIQUOTA_DESTINO, 0), NVL(P.INDICE_MISTURA, 0)\n"
        "FROM KOVRA_VEN.PRODUTO P JOIN KOVRA_VEN.ITEM_GRUPO_ICMS G ON G.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
        "WHERE P.CODIGO_MATERIAL = :M AND G.CODIGO_SITUACAO_TRIBUTARIA = :S AND G.DESTINO = :D\n"
        "ORDER BY G.ID_ITEM_GRUPO_ICMS FETCH FIRST 1 ROWS ONLY",
        {{"M", Item("CODIGO_MATERIAL")->AsFloat()},
         {"S", situacao},
         {"D", RetornaRegiaoUFCliente(Nota("CODIGO_CLIENTE")->AsFloat())}});
    g->Open();
    // Without a matching line the rates stay 0 and the reason stays 9. The item's former figures
    // are not used as a fallback.
    if (!g->IsEmpty()) {
      // The group line has a single rate for the item's own tax and for the retained part, so both
      // start equal; only the first is reduced further down.
      adRem = adRemReten = g->Fields(0)->AsFloat();
      adRemRet = g->Fields(1)->AsFloat();
      reducao = g->Fields(2)->AsFloat();
      motivo = g->Fields(3)->AsInteger();
      diferido = g->Fields(4)->AsFloat();
      destino = g->Fields(5)->AsFloat();
      mistura = g->Fields(6)->AsFloat();
    }
  } else {
    // Fills adRem and mistura with the fuel's figures for the note's entry date, so a note entered
    // late does not take the rates of the day it is typed.
    RetornaAdRemICMSCombustivel(adRem, mistura, Item("CODIGO_MATERIAL")->AsFloat(),
                                QDateTimeToDateTime(Nota("DATA_ENTRADA")->AsDateTime()));
    reducao = Item("REDUCAO_ICMS")->AsFloat();
    diferido = Item("ICMS_DIFERIDO")->AsFloat();
    adRemReten = Item("ADREMICMSRETEN")->AsFloat();
    motivo = Item("MOTREDADREM")->IsNull() ? 9 : Item("MOTREDADREM")->AsInteger();
    destino = Item("PERCENTUAL_DESTINO")->AsFloat();
    // In manual entry the rate charged before is taken as the fuel's own rate of the entry date.
    // In automatic mode the rate already in the row is respected.
    adRemRet = vImpostoEntradaAutomatico ? Item("ADREMICMSRET")->AsFloat() : adRem;
  }
  // 2
  ConfiguraAbaMonofasica(ProdutoMonofasico());
  // 3: each situation keeps only the columns it uses
  if (!Editando()) return;
  // The first digit of the code is the origin of the goods, so 015 and 115 both give 15. A code
  // that is not monophasic gives an empty suffix and reaches the last branch, where the monophasic
  // columns and the ICMS rate go to 0.
  const QString sufixo = VerificaCSTMonofasico(situacao) ? situacao.right(2) : QString();
  // a blend of 100 % or more would leave no base to gross up
  if (sufixo == "15" && mistura >= 100) {
    // Refused before this method writes its first column. Abort raises a silent exception, so the
    // handler that called this one stops as well.
    MessageDlg(RecusaIndiceMistura(mistura), mtError, {mbOK});
    Abort();
  }
  auto zera = [this](std::initializer_list<const char *> campos) {
    for (const char *c : campos) Item(c)->SetAsFloat(0);
  };
  // With 61 the tax was collected earlier in the chain, so the item has no rate of its own and
  // only the rate charged before is filled.
  if (sufixo == "61") {
    Item("ICMS")->SetAsFloat(0);
    Item("ADREMICMSRET")->SetAsFloat(adRemRet);
    Item("MOTREDADREM")->SetAsInteger(9);
    zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA",
          "PERCENTUAL_DESTINO"});
  } else if (sufixo == "15") {
    // Only the item's own rate is reduced: 1.3721 with a reduction of 10 becomes 1.23489, stored
    // as 1.2349. The retained rate below is rounded to the same four places but not reduced.
    Item("ICMS")->SetAsFloat(Redonda(adRem - adRem * reducao / 100, 4));
    Item("ADREMICMSRETEN")->SetAsFloat(Redonda(adRemReten, 4));
    Item("REDUCAO_ICMS")->SetAsFloat(reducao);
    Item("MOTREDADREM")->SetAsInteger(motivo);
    Item("PERCENTUAL_INDICE_MISTURA")->SetAsFloat(mistura);
    Item("PERCENTUAL_DESTINO")->SetAsFloat(destino);
    zera({"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
  } else {
    // Serves 02 and 53 as well as ordinary codes. The columns are cleared first, then 02 and 53
    // receive the ad rem rate in ICMS, and 53 also its reduction and deferral.
    zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP",
          "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
    Item("MOTREDADREM")->SetAsInteger(9);
    Item("ICMS")->SetAsFloat(sufixo == "02" || sufixo == "53" ? adRem : 0);
    if (sufixo == "53") {
      Item("REDUCAO_ICMS")->SetAsFloat(reducao);
      Item("ICMS_DIFERIDO")->SetAsFloat(diferido);
    }
  }
}

// Handles four boxes, each tied to a value field. The last field is the fallback for any other
// sender, so no further box can be attached without extending the choice.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CkB_Libera_qBCMonoRetenClick(TComponent *Sender) {
  if (!Editando()) return;
  auto *caixa = static_cast<TDBCheckBox *>(Sender);
  TDBEdit *valor = Sender == CkB_Libera_qBCMonoReten    ? edtQBCMonoReten
                   : Sender == CkB_LiberavICMSMonoReten ? edtVICMSMonoReten
                   : Sender == CkB_LiberaqBCMonoRet     ? edtQBCMonoRet
                                                        : edtVICMSMonoRet;
  if (!Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed().isEmpty()) {
    valor->SetReadOnly(false);
    valor->SetEnabled(caixa->Field()->AsInteger() == 1);
    LiberaCampoImposto(valor, caixa);
    // Focus comes after SetEnabled, since a disabled control cannot receive it.
    if (caixa->Field()->AsInteger() == 1 && valor->CanFocus()) valor->SetFocus();
  }
  // Recalculates only on the clerk's own click. When the box changes because a row is loaded or
  // DBEdit20Exit resets it, the focus is elsewhere and the figures stay. After unticking, the
  // computed figure replaces the typed one.
  if (ActiveControl() == caixa) CalculaICMSMonofasico();
}

// The labels are looked up by component name. FindComponent returns null for a name that does not
// exist, so renaming a label in the form leaves its caption unchanged without any error.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AjustaRotulosMonofasico(bool Monofasico) {
  auto rotulo = [this](const char *nome, const QString &texto) {
    if (auto *l = static_cast<TLabel *>(FindComponent(nome))) l->SetCaption(texto);
  };
  rotulo("lbledtAliquotaICMS", Monofasico ? "Valor ad rem" : "Alíquota");
  rotulo("lbledtBaseICMS", Monofasico ? "Base ICMS Monofásico" : "Base Cálculo");
  rotulo("lbledtValorICMS", Monofasico ? "Valor ICMS" : "Valor Imposto");
}

// The product decides whether the tab is shown, the situation whether the item is treated as
// monophasic. A fuel with an ordinary code therefore shows the tab with its fields closed.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ConfiguraAbaMonofasica(bool Mostra) {
  tsMonofasica->SetTabVisible(Mostra);
  V_TributacaoMonofasica = SituacaoMonofasica(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  AjustaRotulosMonofasico(V_TributacaoMonofasica);
  // toInt drops the leading zero, so 002 arrives as 2 and 115 as 15; ConfiguraCamposMonofasicos
  // compares with those numbers.
  if (Mostra) ConfiguraCamposMonofasicos(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString().right(2).toInt());
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ConfiguraCamposMonofasicos(int Sufixo) {
  // The last two digits alone prove nothing. A code that VerificaCSTMonofasico does not accept is
  // turned to 0, which closes the monophasic fields below.
  if (!VerificaCSTMonofasico(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString())) Sufixo = 0;
  const bool automatico = vImpostoEntradaAutomatico;
  // Differs from the Pinta at the top of the file in its closed colour, and it takes TControl,
  // which the wider lists below need.
  auto pinta = [](TControl *c, bool ativo) {
    c->SetEnabled(ativo);
    c->SetColor(ativo ? clWindow : clMenu);
  };
  // a released value typed, the others computed; "amarelo": in the released colours
  auto pelaCaixa = [](TDBEdit *e, TDBCheckBox *c, bool amarelo) {
    // A box without a field counts as not released. With amarelo on, the closed field also gets
    // grey text; with it off, the text stays black.
    const bool liberado = c->Field() && c->Field()->AsInteger() == 1;
    e->SetEnabled(liberado);
    e->SetColor(liberado ? (amarelo ? RGB(255, 255, 174) : clWindow) : clMenu);
    e->Font()->SetColor(liberado || !amarelo ? clBlack : clGrayText);
  };
  const bool monofasico = Sufixo == 2 || Sufixo == 15 || Sufixo == 53 || Sufixo == 61;
  // 61 closes the base and its release box. The other monophasic codes free the box and leave the
  // base field as it was set elsewhere. Ordinary codes open the base again, undoing what an
  // earlier 61 did.
  if (Sufixo == 61) {
    pinta(edtAliquotaICMS, !automatico);
    edtBaseICMS->SetEnabled(false);
    chkLiberadaBaseICMS->SetEnabled(false);
  } else if (monofasico) {
    chkLiberadaBaseICMS->SetEnabled(true);
  } else {
    pinta(edtAliquotaICMS, !automatico);
    edtBaseICMS->SetEnabled(true);
  }
  if (monofasico) {
    // The reduction is typed only for 15. For an occurrence report it comes from the product's
    // ICMS group line, so it stays closed there.
    pinta(DBEdit16, Sufixo == 15 && !automatico && detalhe->solicita_boletim_ocorrencia != 1);
    pinta(edtICMSDiferido, Sufixo == 53 && !automatico);
    // Relief and highlighted ICMS do not apply to monophasic tax. The list's type is written out
    // because the controls are of different classes, and a plain braced list could not deduce a
    // common one.
    for (TControl *c : std::initializer_list<TControl *>{edtAliquotaDesoneracao, edtValorDesoneracao,
                                                         chkLiberadaValorDesoneracao, edtICMSDestacado})
      pinta(c, false);
  }
  CkB_Libera_qBCMonoReten->SetEnabled(Sufixo == 15);
  CkB_LiberavICMSMonoReten->SetEnabled(Sufixo == 15);
  CkB_LiberaqBCMonoRet->SetEnabled(Sufixo == 61);
  CkB_LiberavICMSMonoRet->SetEnabled(Sufixo == 61);
  if (Sufixo == 15 || Sufixo == 53 || Sufixo == 61) {
    pelaCaixa(edtQBCMonoReten, CkB_Libera_qBCMonoReten, Sufixo == 15);
    pelaCaixa(edtVICMSMonoReten, CkB_LiberavICMSMonoReten, Sufixo == 15);
    pelaCaixa(edtQBCMonoRet, CkB_LiberaqBCMonoRet, Sufixo == 61);
    pelaCaixa(edtVICMSMonoRet, CkB_LiberavICMSMonoRet, Sufixo == 61);
  } else {
    for (TControl *c : std::initializer_list<TControl *>{edtQBCMonoReten, edtVICMSMonoReten, edtQBCMonoRet, edtVICMSMonoRet})
      pinta(c, false);
  }
  pinta(edtPercentualDestino, Sufixo == 15 && !automatico);
  // Copies the state of edtPercentualDestino, so it must follow the line that sets it. The reason
  // is thus open for 15 in manual entry only.
  RdG_MotivoReducaoAdRem->SetEnabled(edtPercentualDestino->Enabled());
  pinta(edtAdRemReten, Sufixo == 15 && !automatico);
  pinta(edtAdRemRet, Sufixo == 61 && !automatico);
}

// Collects the row's figures into a TMonofasico, leaves the arithmetic to CalculaMonofasico and
// stores the results. The rates must already be in the row, put there by
// CarregaAliquotasMonofasicas or typed. Without a monophasic code, a material or an editable row
// it does nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CalculaICMSMonofasico() {
  const QString situacao = Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  if (!VerificaCSTMonofasico(situacao) || Item("CODIGO_MATERIAL")->IsNull() || !Editando()) return;
  auto produto = NovaConsulta("SELECT SEQUENCIAL_PRODUTO FROM KOVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :M",
                              {{"M", Item("CODIGO_MATERIAL")->AsFloat()}});
  produto->Open();
  const QString unidade = produto->IsEmpty() ? QString() : RetornaUnidadeTributavel(produto->Fields(0)->AsFloat());
  auto liberado = [this](const char *c) { return Item(c)->AsInteger() == 1; };
  TMonofasico m;
  m.sufixo = situacao.right(2);
  // An ad rem rate applies to the product's taxable unit, while the item may be bought in another
  // one, so the quantity is converted before the calculation.
  m.quantidadeTributavel =
      QuantidadeTributavelEntrada(Item("CODIGO_UNIDADE_MEDIDA")->AsString(), unidade, Item("QUANTIDADE_UND")->AsFloat());
  m.casasBase = 4;
  // The callback receives the places first and the value second, and Redonda takes them the other
  // way round; the lambda swaps them.
  m.arredonda = [](int casas, double v) { return Redonda(v, casas); };
  m.baseManual = liberado("TRIBUTACAO_ALTERADA_MANUAL");
  m.base = Item("BASE_CALCULO_ICMS")->AsFloat();
  m.adRem = Item("ICMS")->AsFloat();
  m.indiceMistura = Item("PERCENTUAL_INDICE_MISTURA")->AsFloat();
  m.adRemReten = Item("ADREMICMSRETEN")->AsFloat();
  m.percentualDestino = Item("PERCENTUAL_DESTINO")->AsFloat();
  m.icmsDiferido = Item("ICMS_DIFERIDO")->AsFloat();
  m.adRemRet = Item("ADREMICMSRET")->AsFloat();
  m.codigoAnp = Item("CODIGO_PRODUTO_ANP")->AsString();
  const TMonofasico r = CalculaMonofasico(m);
  // Tested before the first write, so after a refusal the row still has its former figures.
  if (!r.recusa.isEmpty()) {
    MessageDlg(r.recusa, mtError, {mbOK});
    Abort();
  }
  // Monophasic tax has no rate difference and no highlighted ICMS. Zeroing the second also keeps
  // verifica_situacao from deducting it from the PIS/COFINS bases on a later pass.
  Item("BASE_DIFERENCIAL_ALIQUOTA")->SetAsFloat(0);
  Item("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(0);
  Item("BASE_CALCULO_ICMS")->SetAsFloat(r.base);
  // For 61 the computed value is stored even if the ICMS value is released, because the item's own
  // tax is not the clerk's to type there.
  if (!liberado("LIBERADO_VALOR_ICMS_NFE1") || m.sufixo == "61") Item("VALOR_ICMS_NFE")->SetAsFloat(r.valorIcms);
  // a released quantity or value keeps what the clerk typed
  if (!liberado("LIBERA_QBCMONORETEN")) Item("QBCMONORETEN")->SetAsFloat(r.qBCMonoReten);
  if (!liberado("LIBERA_VICMSMONORETEN")) Item("VICMSMONORETEN")->SetAsFloat(r.vICMSMonoReten);
  if (!liberado("LIBERA_QBCMONORET")) Item("QBCMONORET")->SetAsFloat(r.qBCMonoRet);
  if (!liberado("LIBERA_VICMSMONORET")) Item("VICMSMONORET")->SetAsFloat(r.vICMSMonoRet);
  // These two have no release box, so they are stored on each calculation.
  Item("VICMSMONOOP")->SetAsFloat(r.vICMSMonoOp);
  Item("VICMSMONODIF")->SetAsFloat(r.vICMSMonoDif);
}

// Clears the box and then runs its handler, in that order, because the handler reads the field.
// The handler runs even when the box was already clear, so the value field gets its locked look
// again. As the focus is normally elsewhere, the handler stops before recalculating, and the
// caller does that once. The row must be editable if the box is ticked.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DevolveLiberacao(TDBCheckBox *Caixa) {
  if (Caixa->Field()->AsInteger() == 1) Caixa->Field()->SetAsInteger(0);
  chkLiberadoICMSClick(Caixa);
}

// When the goods' value changed, typed figures no longer fit, so the six releases are taken back
// and bases and values are asked for again. When it did not, a released figure survives: with only
// the IPI box ticked, ICMS, PIS, COFINS and ISS values are recomputed and the IPI value stays.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::RecalculaValores(bool MudouBase) {
  if (MudouBase)
    for (TDBCheckBox *c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS,
                           chkLiberadoISS})
      DevolveLiberacao(c);
  // Read after the loop above, so the boxes just given back already count as free.
  auto livre = [](TDBCheckBox *c) { return c->Field()->AsInteger() != 1; };
  verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                    Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, livre(chkLiberadaBaseICMS),
                    livre(chkLiberadoICMS), MudouBase, livre(chkLiberadoIPI), MudouBase, MudouBase,
                    livre(chkLiberadoPIS), livre(chkLiberadoCOFINS), livre(chkLiberadoISS), false);
}

// ---- the ICMS situation

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit20Exit(TComponent *) {
  // Checks come first and writes later: the kind of ICMS, then the situation's own validation,
  // then description, type and monophasic columns, and at the end the recalculation. A refusal
  // sends the focus back and aborts, so what follows can rely on an accepted code.
  const QString codigo = Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
  if (!Editando()) return;
  if (codigo.isEmpty()) {
    Item("DESCRICAO_SITUACAO_TRIBUTARIA")->Clear();
    return;
  }
  // an existing item keeps its kind of ICMS: monophasic or not
  if (MainTable->State() == dsEdit && V_SituacaoTributariaIcmsOrigemMonofasica != SituacaoMonofasica(codigo)) {
    // Concerns rows in dsEdit only; an item still being inserted may change between the two kinds.
    MessageDlg(V_SituacaoTributariaIcmsOrigemMonofasica
                   ? "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não "
                     "pode ser modificada para outra que não seja do mesmo tipo!"
                   : "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e "
                     "não pode ser modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma "
                     "situação tributária do mesmo tipo.",
               mtInformation, {mbOK});
    if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
    Abort();
  }
  // Copied because verifica_situacao, called further down, overwrites sit_trib_Old with the new
  // code. The steps that depend on the change use this copy and mudou.
  const QString anterior = sit_trib_Old;
  const bool mudou = codigo != anterior;
  V_TributacaoMonofasica = SituacaoMonofasica(codigo);
  // A value typed for the former situation does not hold for the new one. Giving the release back
  // here is what lets the first verifica_situacao below compute the value again.
  if (mudou) DevolveLiberacao(chkLiberadoICMS);
  if (!Q_Categoria->Active()) Q_Categoria->Open();
  auto categoria = [this](const char *c) { return Q_Categoria->IsEmpty() ? 0 : Q_Categoria->FieldByName(c)->AsInteger(); };
  const bool transferenciaOuRegime = categoria("NOTA_TRANSFERENCIA_ICMS") == 1 || categoria("POSSUI_REGIME_ESPECIAL") == 1;
  // 3, 4
  if (transferenciaOuRegime && codigo == "090") {
    // In these categories 090 skips ValidaSituacaoTributariaICMS altogether. Rate and base are
    // opened for typing, except in automatic mode, where the lock stays.
    if (!vImpostoEntradaAutomatico) {
      vHabilitaCheck = true;
      edtAliquotaICMS->SetEnabled(true);
      edtBaseICMS->SetEnabled(true);
    }
  } else if (!ValidaSituacaoTributariaICMS(codigo, false, edtAliquotaICMS, categoria("NOTA_TRANSFERENCIA_ICMS"),
                                           edtValorICMS, chkLiberadoICMS, Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsString(),
                                           categoria("POSSUI_REGIME_ESPECIAL"))) {
    // Where EmpresaIVA holds, a refused code does not stop the entry; it goes on with
    // vHabilitaCheck off. For other companies the ICMS tab is shown, the field gets the focus and
    // the exit aborts.
    vHabilitaCheck = false;
    if (!EmpresaIVA()) {
      pgcImpostos->SetActivePage(tsICMS);
      if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
      Abort();
    }
  }
  // 5, 6
  ConfiguraCamposDesoneracao();
  Item("DESCRICAO_SITUACAO_TRIBUTARIA")
      ->SetValue(RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", QString(), codigo));
  bool numero = false;
  V_CodigoTipoTributacao =
      RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO", "CODIGO_SITUACAO_TRIBUTARIA", QString(), codigo)
          .toString()
          .toInt(&numero);
  if (!numero) V_CodigoTipoTributacao = 0;
  // 7
  MarcaObsLivros(anterior, codigo, mudou, vHabilitaCheck);
  // 8
  if (mudou) {
    // The highlighted ICMS belongs to the former situation. Left in place, it would still be
    // deducted from the PIS/COFINS bases in the recalculation below.
    Item("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(0);
    if (V_TributacaoMonofasica) {
      // Cleared so that the next CalculaICMSMonofasico overwrites the four quantities and values
      // instead of keeping those typed under the former code.
      for (const char *c : {"LIBERA_QBCMONORETEN", "LIBERA_VICMSMONORETEN", "LIBERA_QBCMONORET", "LIBERA_VICMSMONORET"})
        Item(c)->SetAsInteger(0);
      CarregaAliquotasMonofasicas();
    } else {
      // The reverse change: an ordinary situation must not keep quantities or rates from a
      // monophasic one.
      for (const char *c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET",
                            "VICMSMONOOP", "VICMSMONODIF"})
        Item(c)->SetAsFloat(0);
      Item("MOTREDADREM")->SetAsInteger(9);
    }
  }
  // Needed even though CarregaAliquotasMonofasicas does the same, because that call runs only for
  // a new monophasic code. An unchanged or ordinary code gets its tab and labels from here.
  ConfiguraAbaMonofasica(ProdutoMonofasico());
  // 9
  verifica_situacao(codigo, Item("SITUACAO_TRIBUTARIA_IPI")->AsString(), Item("SITUACAO_TRIBUTARIA_PIS")->AsString(),
                    false, false, chkLiberadoICMS->Field()->AsInteger() != 1, false, false, false, false, false, false,
                    false, false);
  Valor_Unitario(this);
  RecalculaDifalItem();
  ConfiguraICMSDestacado(V_CodigoTipoTributacao);
  // 10
  if (mudou) {
    // The first pass left the PIS/COFINS figures alone. Where ICMS is deducted from their base, a
    // new ICMS situation moves them too, so a second pass rebuilds the base and the values that
    // are not released.
    if (LiminarExcluiICMSBasePis())
      verifica_situacao(codigo, Item("SITUACAO_TRIBUTARIA_IPI")->AsString(), Item("SITUACAO_TRIBUTARIA_PIS")->AsString(),
                        false, false, false, false, false, true, false, chkLiberadoPIS->Field()->AsInteger() != 1,
                        chkLiberadoCOFINS->Field()->AsInteger() != 1, false, false);
    CalculaDesoneracaoICMSItem();
  }
}

// ---- the IPI and PIS/COFINS situations

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit38Exit(TComponent *) {
  if (!Editando()) return;
  const QString codigo = Item("SITUACAO_TRIBUTARIA_IPI")->AsString().trimmed();
  if (codigo.isEmpty()) {
    Item("DESCRICAO_SITUACAO_IPI")->Clear();
    return;
  }
  // Decided now because verifica_situacao stores the new code in sitTribIPIOld.
  const bool mudou = codigo != sitTribIPIOld;
  if (mudou) DevolveLiberacao(chkLiberadoIPI);
  if (!ValidaSituacaoTributariaIPI(codigo, false, edtAliquotaIPI, edtValorIPINFe, chkLiberadoIPI) &&
      !EmpresaIVA()) {
    pgcImpostos->SetActivePage(tsIPI);
    if (DBEdit38->CanFocus()) DBEdit38->SetFocus();
    Abort();
  }
  Item("DESCRICAO_SITUACAO_IPI")
      ->SetValue(RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI", QString(), codigo));
  // The IPI base is rebuilt only for a new code. Passing through the field without changing it
  // keeps a typed base and recomputes just the value, if that is not released.
  verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), codigo, Item("SITUACAO_TRIBUTARIA_PIS")->AsString(),
                    false, false, false, mudou, chkLiberadoIPI->Field()->AsInteger() != 1, false, false, false, false,
                    false, false);
  Valor_Unitario(this);
}

// One typed code serves both taxes: the PIS column is edited and copied to the COFINS column. A
// new code gives back both releases, proposes rates and rebuilds the base; an unchanged one keeps
// the rates in the row.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit51Exit(TComponent *) {
  if (!Editando()) return;
  const QString situacao = Item("SITUACAO_TRIBUTARIA_PIS")->AsString().trimmed();
  if (situacao.isEmpty()) {
    Item("DESCRICAO_SITUACAO_PIS_COFINS")->Clear();
    return;
  }
  const bool mudou = situacao != sit_trib_pis_cofins_old;
  if (mudou) {
    DevolveLiberacao(chkLiberadoPIS);
    DevolveLiberacao(chkLiberadoCOFINS);
  }
  // The check on the supplier runs only if the general validation passed. As with ICMS, a company
  // where EmpresaIVA holds goes on despite a refusal.
  if ((!ValidaSituacaoTributariaPisCofins(situacao, false, edtAliquotaPis, edtValorPis, edtAliquotaCofins,
                                          edtValorCofins, chkLiberadoPIS, chkLiberadoCOFINS) ||
       !ValidaPisCofinsPessoaFisica(situacao, Nota("CODIGO_FORNECEDOR")->AsFloat())) &&
      !EmpresaIVA()) {
    pgcImpostos->SetActivePage(tsPisCofins);
    if (DBEdit51->CanFocus()) DBEdit51->SetFocus();
    Abort();
  }
  Item("SITUACAO_TRIBUTARIA_COFINS")->SetAsString(situacao);
  Item("DESCRICAO_SITUACAO_PIS_COFINS")
      ->SetValue(RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "DESCRICAO", "CODIGO_SITUACAO_PIS_COFINS",
                              " OPERACAO = 'E' ", situacao));
  // the situation's cost boxes and, for a new situation, the rates it proposes for the company's incidence
  if (Nota("SITUACAO")->AsString() != "F") {
    // The two tables have no join condition. Each is filtered by its own key, which puts the
    // company's incidence beside the situation's rates. A null incidence counts as 1 and picks the
    // non-cumulative rates; any other value picks the cumulative ones.
    auto q = NovaConsulta(
        "SELECT NVL(S.CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(S.INCIDE_CUSTO_MEDIO, 0) INCIDE,\n"
        "  NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS, NVL(S.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS,\n"
        "  NVL(S.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS, NVL(S.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,\n"
        "  NVL(S.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS,\n"
        "  DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_PIS_NAO_CUMULATIVO, S.ALIQ_PIS_CUMULATIVO) ALIQ_PIS_DEFAULT,\n"
        "  DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_COFINS_NAO_CUMULATIVO, S.ALIQ_COFINS_CUMULATIVO)\n"
        "    ALIQ_COFINS_DEFAULT\n"
        "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, KOVRA_FIS.EMPRESA E\n"
        "WHERE S.CODIGO_SITUACAO_PIS_COFINS = :S AND E.CODIGO_EMPRESA = :E",
        {{"S", situacao}, {"E", Nota("CODIGO_EMPRESA")->AsFloat()}});
    q->Open();
    if (!q->IsEmpty()) {
      // Credit needs both conditions. Type 1 with INCIDE 0 gives 0, and so does type 3 with INCIDE
      // 1. MarcaComposicaoCusto applies the same test, so the two must be changed together.
      const int credita = q->FieldByName("TIPO")->AsInteger() == 1 && q->FieldByName("INCIDE")->AsInteger() == 1 ? 1 : 0;
      Item("CREDITA_PIS")->SetAsInteger(credita);
      Item("CREDITA_COFINS")->SetAsInteger(credita);
      chkCreditaPIS->SetEnabled(false);
      chkCreditaCOFINS->SetEnabled(false);
      // AjustaBasePisCofins reads these five flags from the item and not from the situation, so
      // they must be stored before the verifica_situacao below.
      for (const char *c : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                            "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
        Item(c)->SetAsInteger(q->FieldByName(c)->AsInteger());
      // Rates are proposed only for a new code, so returning to the field does not undo a rate the
      // clerk corrected.
      if (mudou) {
        Item("ALIQUOTA_PERCENTUAL_PIS")->SetAsFloat(q->FieldByName("ALIQ_PIS_DEFAULT")->AsFloat());
        Item("ALIQUOTA_PERCENTUAL_COFINS")->SetAsFloat(q->FieldByName("ALIQ_COFINS_DEFAULT")->AsFloat());
      }
    }
  }
  verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                    situacao, false, false, false, false, false, mudou, false,
                    chkLiberadoPIS->Field()->AsInteger() != 1, chkLiberadoCOFINS->Field()->AsInteger() != 1, false,
                    false);
  Valor_Unitario(this);
}

// ---- the PIS/COFINS credit base and type, among those the item's CFOP allows

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CreditoPisCofinsClick(bool Base) {
  TDBEdit *edit = Base ? edtBaseCredito : edtTipoCredito;
  FocaControle(edit);
  // Table and column names cannot be bound as parameters, so they are joined into the text from
  // one of these two literals; the CFOP is bound.
  const QString tabela = Base ? "base_credito" : "tipo_credito";
  const QVariant codigo = nota_entrada::Pesquisa2(
      "SELECT C.CODIGO_CREDITO \"Código\", C.DESCRICAO \"Descrição\" FROM KOVRA_FIS." + tabela + "_PIS_COFINS C\n"
      "WHERE C.CODIGO_CREDITO IN (SELECT F.CODIGO_" + tabela + " FROM KOVRA_FIS." + tabela +
          "_CFOP F WHERE F.CODIGO_NATUREZA_OPERACAO = TO_NUMBER(:CFOP))\nORDER BY 1",
      {{"CFOP", Item("CODIGO_NATUREZA_OPERACAO")->AsString()}}, 1);
  // A null result means nothing was chosen, and the row keeps its code.
  if (codigo.isNull() || !Editando()) return;
  Item(Base ? "CODIGO_BASE_CREDITO" : "CODIGO_TIPO_CREDITO")->SetValue(codigo);
  // A code picked from the list goes through the same check as a typed one.
  CreditoPisCofinsExit(Base);
}

// An empty code is accepted and just clears the description. Any other must be allowed for the
// item's CFOP, or the focus goes back to the field and Abort stops the action in course.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CreditoPisCofinsExit(bool Base) {
  if (!Editando()) return;
  TField *codigo = Item(Base ? "CODIGO_BASE_CREDITO" : "CODIGO_TIPO_CREDITO");
  if (codigo->AsString().trimmed().isEmpty()) {
    Item(Base ? "DESCRICAO_BASE_CREDITO" : "DESCRICAO_TIPO_CREDITO")->Clear();
    return;
  }
  const double cfop = Item("CODIGO_NATUREZA_OPERACAO")->AsFloat();
  const bool valido = Base ? ValidaBaseCreditoPisCofins(dbBaseCredito, cfop, codigo->AsFloat())
                           : ValidaTipoCreditoPisCofins(dbTipoCredito, cfop, codigo->AsFloat());
  if (valido) return;
  TDBEdit *edit = Base ? edtBaseCredito : edtTipoCredito;
  if (edit->CanFocus()) edit->SetFocus();
  Abort();
}

// ---- release boxes

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::chkLiberadoICMSClick(TComponent *Sender) {
  // Seven boxes share this handler, each paired with its value field; any other sender leaves null
  // and returns. DevolveLiberacao also calls it directly to refresh the look of a field.
  TDBEdit *valor = nullptr;
  if (Sender == chkLiberadoICMS) valor = edtValorICMS;
  else if (Sender == chkLiberadaBaseICMS) valor = edtBaseICMS;
  else if (Sender == chkLiberadoIPI) valor = edtValorIPINFe;
  else if (Sender == chkLiberadoPIS) valor = edtValorPis;
  else if (Sender == chkLiberadoCOFINS) valor = edtValorCofins;
  else if (Sender == chkLiberadoISS) valor = edtValorISS;
  else if (Sender == chkLiberadaValorDesoneracao) valor = edtValorDesoneracao;
  if (!valor) return;
  auto *caixa = static_cast<TDBCheckBox *>(Sender);
  const bool liberado = caixa->Field() && caixa->Field()->AsInteger() == 1;
  valor->SetReadOnly(!liberado);
  valor->SetColor(liberado ? RGB(255, 255, 174) : clBtnFace);
  valor->Font()->SetColor(liberado ? clBlack : clGrayText);
  // the relief value is typed only while released
  if (Sender == chkLiberadaValorDesoneracao) valor->SetEnabled(liberado);
  // the clerk's own click: a released value is typed at once, one given back is computed again
  if (!Editando() || ActiveControl() != caixa) return;
  if (liberado && valor->CanFocus()) valor->SetFocus();
  const bool base = Sender == chkLiberadaBaseICMS;
  // The ICMS value follows from the base, so both ticking and unticking the base give back a
  // released value. The nested call ends at the ActiveControl test, since the focus is on the
  // base's box, and so causes no recalculation of its own.
  if (base && chkLiberadoICMS->Field()->AsInteger() == 1) DevolveLiberacao(chkLiberadoICMS);
  if (liberado && !base) return;
  const bool devolveBase = base && !liberado;
  // Ticking the base keeps it for typing and asks only for the ICMS value. Unticking it asks for
  // the ICMS base and value and for the PIS/COFINS base and values. Unticking another box asks for
  // that box's value alone; ticking one has already returned above.
  verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                    Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, devolveBase,
                    base || Sender == chkLiberadoICMS, false, Sender == chkLiberadoIPI, devolveBase, false,
                    devolveBase || Sender == chkLiberadoPIS, devolveBase || Sender == chkLiberadoCOFINS,
                    Sender == chkLiberadoISS, Sender == chkLiberadaValorDesoneracao);
  Valor_Unitario(this);
}

// Puts the focus on the first field to fill in the chosen tab. A tab not listed gives null and the
// focus stays where it was. The cast on the first choice gives the whole chain the type
// TWinControl.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::pgcImpostosChange() {
  TTabSheet *aba = pgcImpostos->ActivePage();
  TWinControl *foco = aba == tsICMS        ? static_cast<TWinControl *>(DBEdit20)
                      : aba == tsICMSST    ? DBEditAliquotaST
                      : aba == tsIPI       ? DBEdit38
                      : aba == tsPisCofins ? DBEdit51
                      : aba == tsISS       ? edtBaseISS
                      : aba == tsDIFAL     ? edtDifalBaseDestino
                                           : nullptr;
  if (foco && foco->CanFocus()) foco->SetFocus();
}

// ---- automatic entry taxes

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::VerificaModoImpostoAutomatico() {
  // Starts with the mode off, so each early return below leaves manual entry. It is turned on only
  // for a category that is not a return, with VerificaImpostoEntradaAutomatico true and an entry
  // date that is not before the start.
  vImpostoEntradaAutomatico = false;
  btnVisualizaRegrasImpostos->SetVisible(false);
  if (ExisteLinha("SELECT 1 FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :C AND NVL(DEVOLUCAO, 0) <> 0",
                  {{"C", Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}}))
    return;
  if (!VerificaImpostoEntradaAutomatico()) return;
  const QDate inicio = RetornaInicioImpostoEntradaAutomatico().toDate();
  // Without a valid start date there is no limit. A note entered on the start day itself is
  // already automatic.
  if (inicio.isValid() && Nota("DATA_ENTRADA")->AsDateTime().date() < inicio) return;
  vImpostoEntradaAutomatico = true;
  btnVisualizaRegrasImpostos->SetVisible(true);
  BloqueiaCamposImposto();
}

// The fields the entry-tax rules decide, with the column each holds (none for a lookup button).
std::vector<std::pair<TControl *, const char *>> TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CamposImposto() const {
  // This list drives the locking, the colouring and the clearing, so a field added here gets all
  // three. The null beside a button tells LimpaCamposImposto that there is no column to clear.
  return {{DBEdit18, "CODIGO_NATUREZA_OPERACAO"}, {b_cfop, nullptr}, {DBEdit20, "CODIGO_SITUACAO_TRIBUTARIA"},
          {b_STributaria, nullptr}, {edtAliquotaICMS, "ICMS"}, {DBEdit16, "REDUCAO_ICMS"},
          {edtICMSDiferido, "ICMS_DIFERIDO"}, {DBEdit37, "ALIQUOTA_ICMS_INTERNO"},
          {DBEditAliquotaST, "ALIQUOTA_ICMS_ST"}, {DBEditReducaoST, "ALIQUOTA_REDUCAO_ICMS_ST"}, {edtAliquotaOrigem, "ALIQUOTA_ESTADO_ORIGEM"},
          {rgFormatoST, "FORMATO_ICMS_ST_RETIDO"}, {DBEdit38, "SITUACAO_TRIBUTARIA_IPI"}, {edtAliquotaIPI, "IPI"},
          {DBEdit51, "SITUACAO_TRIBUTARIA_PIS"}, {edtBaseCredito, "CODIGO_BASE_CREDITO"}, {b_BaseCredito, nullptr},
          {edtTipoCredito, "CODIGO_TIPO_CREDITO"}, {b_TipoCredito, nullptr}, {edtAliquotaPis, "ALIQUOTA_PERCENTUAL_PIS"},
          {edtAliquotaCofins, "ALIQUOTA_PERCENTUAL_COFINS"}, {edtCreditoPresumido, "CREDITO_PRESUMIDO_PIS_COFINS"}};
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CorCamposImposto(TColor Cor) {
  for (const auto &[controle, campo] : CamposImposto()) controle->SetColor(Cor);
}

// Locks the fields and leaves their values, unlike LimpaCamposImposto. The credit boxes are named
// apart because they are locked here but must not be cleared there.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::BloqueiaCamposImposto() {
  for (const auto &[controle, campo] : CamposImposto()) controle->SetEnabled(false);
  for (TControl *c : std::initializer_list<TControl *>{chkCreditaICMS, chkCreditaIPI, chkCreditaPIS, chkCreditaCOFINS,
                                                       chkCreditaICMSST, chkCreditaDifal})
    c->SetEnabled(false);
  CorCamposImposto(clBtnFace);
}

// The controls are closed in any case, but columns are cleared only in an editable row. The second
// list covers descriptions and rule ids that have no control in CamposImposto, so no text or rule
// reference stays beside an empty code.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::LimpaCamposImposto() {
  for (const auto &[controle, campo] : CamposImposto()) {
    controle->SetEnabled(false);
    if (campo && Editando()) Item(campo)->Clear();
  }
  if (Editando())
    for (const char *c : {"DESCRICAO_NATUREZA_OPERACAO", "DESCRICAO_SITUACAO_TRIBUTARIA", "DESCRICAO_SITUACAO_IPI",
                          "DESCRICAO_BASE_CREDITO", "DESCRICAO_TIPO_CREDITO", "DESCRICAO_SITUACAO_PIS_COFINS",
                          "CODIGO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "CREDITO_PRESUMIDO_PIS_COFINS",
                          "DIFERENCIAL_ALIQUOTA", "ALIQUOTA_REDUCAO_ICMS_ST", "ID_PARAMETRO_IMP_ENT_ICMS",
                          "ID_PARAMETRO_IMP_ENT_IPI", "ID_PARAMETRO_IMP_ENT_PISCOFINS"})
      Item(c)->Clear();
  CorCamposImposto(clBtnFace);
}

// ---- the PIS/COFINS credit rate the header stores

double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(TDataSet *QueryItem, int Imposto) {
  // Reads the item from the dataset it is given, not from the form's current row, so the caller
  // may pass any dataset that has the material, nature and company columns.
  auto f = [QueryItem](const char *c) { return QueryItem->FieldByName(c); };
  // Returns the first column of the first row, or 0 without a row. A failure is raised again with
  // the name of the figure being read, so the message shows which of the two queries failed.
  auto le = [](const QString &oQue, const QString &sql, TParametrosConsulta parametros) {
    try {
      auto q = NovaConsulta(sql, std::move(parametros));
      q->Open();
      return q->IsEmpty() ? 0.0 : q->Fields(0)->AsFloat();
    } catch (const Exception &e) {
      throw Exception("Não foi possível ler " + oQue + " do item da nota de entrada: " + e.Message());
    }
  };
  // The product's fiscal classification comes before the material's, which serves only when the
  // product has no presumed credit. With several products the lowest SEQUENCIAL_PRODUTO is used,
  // since only the first row is read.
  const double presumido = le("o crédito presumido de PIS/COFINS da classificação fiscal",
                              "SELECT NVL(CP.CREDITO_PRESUMIDO_PIS_COFINS, CM.CREDITO_PRESUMIDO_PIS_COFINS)\n"
                              "FROM KOVRA_MAT.MATERIAL M\n"
                              "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CM ON CM.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
                              "  LEFT JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
                              "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CP ON CP.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
                              "WHERE M.CODIGO_MATERIAL = :M ORDER BY P.SEQUENCIAL_PRODUTO",
                              {{"M", f("CODIGO_MATERIAL")->AsFloat()}});
  // Rows without a company are valid for all, but NULLS LAST puts them behind the company's own.
  // With 1.65 for company 2 and 0.65 in a general row, company 2 gets 1.65 and company 3 gets
  // 0.65.
  const double aliquota = le(Imposto == 3 ? "a alíquota de crédito de PIS" : "a alíquota de crédito de COFINS",
                             "SELECT ALIQUOTA FROM KOVRA_MAT.OBSERVACAO_IMPOSTO\n"
                             "WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP AND CODIGO_TIPO_IMPOSTO = :IMPOSTO\n"
                             "  AND NVL(CODIGO_EMPRESA, :CODIGO_EMPRESA) = :CODIGO_EMPRESA\n"
                             "ORDER BY CODIGO_EMPRESA NULLS LAST, ID_OBSERVACAO_IMPOSTO",
                             {{"CFOP", f("CODIGO_NATUREZA_OPERACAO")->AsFloat()},
                              {"IMPOSTO", Imposto},
                              {"CODIGO_EMPRESA", f("CODIGO_EMPRESA")->AsFloat()}});
  return AliquotaCreditoPisCofins(presumido, aliquota);
}

// Sets the cost boxes again when verifica_situacao sees that one of the three situations changed;
// between changes the clerk's choices stay. ICMS and IPI need the category's permission as well as
// type 1, while ST and PIS/COFINS depend on the situation alone. In automatic mode the boxes are
// left untouched.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::MarcaComposicaoCusto(int TipoICMS, int SubstituicaoICMS, int TipoIPI,
                                                                   int TipoPisCofins, int IncideCusto) {
  if (vImpostoEntradaAutomatico) return;
  Item("CREDITA_ICMS")->SetAsInteger(V_Categoria_CreditaICMS == 1 && TipoICMS == 1 ? 1 : 0);
  Item("CREDITA_ICMS_ST")->SetAsInteger(SubstituicaoICMS == 1 ? 1 : 0);
  Item("CREDITA_IPI")->SetAsInteger(V_Categoria_CreditaIPI == 1 && TipoIPI == 1 ? 1 : 0);
  const int pisCofins = TipoPisCofins == 1 && IncideCusto == 1 ? 1 : 0;
  Item("CREDITA_PIS")->SetAsInteger(pisCofins);
  Item("CREDITA_COFINS")->SetAsInteger(pisCofins);
  Valor_Unitario(this);
}
