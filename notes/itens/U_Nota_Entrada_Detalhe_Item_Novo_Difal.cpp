// The item's DIFAL: the base and value of the ICMS tab by the form its rules give, the rate
// differential with the company's automatic "DIF (+)", and the sharing between the states.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "U_Imposto_Entrada.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_ImpostoDifal.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

namespace {

// Judged by the first letter alone, in upper case; a situation that is empty or starts with any
// other letter counts as open.
bool NotaAberta(const QString &Situacao) {
  return !(Situacao.startsWith('C') || Situacao.startsWith('F') || Situacao.startsWith('O') || Situacao.startsWith('R'));
}

// Abort raises the silent exception, so the user sees just this message and the caller's remaining
// steps do not run.
[[noreturn]] void RecusaDestino(double Aliquota) {
  MessageDlg(RecusaAliquotaDestino(Aliquota), mtWarning, {mbOK});
  Abort();
}

}  // namespace

QString TF_Nota_Entrada_Detalhe_Item_Novo_Tela::FormaCalculoDifal() {
  // an item of an occurrence report keeps the form it came with
  if (detalhe->solicita_boletim_ocorrencia == 1) return Item("FORMA_CALCULO_DIFAL")->AsString();
  // The rule depends on item and header fields that may have changed since the last call, so the
  // callers ask again instead of reading the stored form. The entry date goes without its time.
  return RetornaFormaCalculoDifal(
      Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Nota("UF_CLIENTE_FORNECEDOR")->AsString(),
      Nota("UF_EMPRESA")->AsString(), Nota("CODIGO_FORNECEDOR")->AsFloat(), Item("CODIGO_MATERIAL")->AsFloat(),
      Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat(), Nota("NATUREZA_ESTABELECIMENTO")->AsFloat(),
      Nota("ENQUADRAMENTO")->AsFloat(), Item("ID_CLASSIFICACAO_FISCAL")->AsFloat(),
      Item("CODIGO_NATUREZA_OPERACAO")->AsFloat(), Nota("DATA_ENTRADA")->AsDateTime().date());
}

// The current rule: an item under V_TributacaoMonofasica gets its form but keeps its DIFAL value
// and base.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::RecalculaDifalItem() { RecalculaDifal(V_TributacaoMonofasica); }

// The earlier rule, used for the first cost generation: the single-phase flag is ignored and the
// DIFAL is calculated regardless.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::RecalculaDifalItemAnterior() { RecalculaDifal(false); }

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::RecalculaDifal(bool Monofasico) {
  const QString forma = FormaCalculoDifal();
  // Written before the exits below, so the item carries the current form even when its value and
  // base are left as they were.
  Item("FORMA_CALCULO_DIFAL")->SetAsString(forma);
  if (Item("VALOR_MERCADORIA")->AsFloat() <= 0 || Monofasico) return;
  double valor = 0, base = 0;
  // Fills valor and base. The base already on the item goes in along with the
  // LIBERA_BASE_DIF_ALIQUOTA flag, so both must be read before the two fields are overwritten
  // below.
  CalculaBaseEValorDifal(forma, valor, base, Item("BASE_CALCULO_ICMS")->AsFloat(), Item("DIFERENCIAL_ALIQUOTA")->AsFloat(),
                         Item("ALIQUOTA_ESTADO_ORIGEM")->AsFloat(), Item("ALIQUOTA_ICMS_INTERNO")->AsFloat(),
                         Item("LIBERA_BASE_DIF_ALIQUOTA")->AsInteger() == 1 ? 1 : 0,
                         Item("BASE_DIFERENCIAL_ALIQUOTA")->AsFloat());
  Item("VALOR_DIFERENCIAL_ALIQUOTA")->SetAsFloat(valor);
  Item("BASE_DIFERENCIAL_ALIQUOTA")->SetAsFloat(base);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AtualizaDifalItem() {
  if (!NotaAberta(Nota("SITUACAO")->AsString()) || !Editando()) return;
  // These four fields feed the choice of the form; while one is blank the item is still being
  // filled in and nothing is recalculated.
  for (const char *c : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
    if (Item(c)->AsString().trimmed().isEmpty()) return;
  RecalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AtualizaDiferencialAliquota() {
  if (!NotaAberta(Nota("SITUACAO")->AsString()) || !Editando()) return;
  // The differential is stored before the marking, since MarcaDifalAutomatico reads it back from
  // the item.
  Item("DIFERENCIAL_ALIQUOTA")
      ->SetAsFloat(CalculaDiferencialAliquota(Item("ALIQUOTA_ESTADO_ORIGEM")->AsFloat(), Item("ALIQUOTA_ICMS_INTERNO")->AsFloat()));
  MarcaDifalAutomatico();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::MarcaDifalAutomatico() {
  if (!NotaAberta(Nota("SITUACAO")->AsString()) || !Editando()) return;
  // Marked when the company's parameter is on and the differential is above 0, and unmarked
  // otherwise. With the parameter on, a differential of 6 marks the item; when it falls to 0 the
  // mark goes.
  const bool marca = ExisteLinha("SELECT 1 FROM KOVRA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :E AND "
                                 "NVL(MARCAR_AUTO_NOTA_ENTRADA_DIFAL, 0) > 0",
                                 {{"E", Nota("CODIGO_EMPRESA")->AsFloat()}}) &&
                     Item("DIFERENCIAL_ALIQUOTA")->AsFloat() > 0;
  // An unchanged mark ends here, which spares the walk over the chain of notes that the cost
  // needs. A changed one must go on to it, because the mark is one of the inputs LeCusto hands to
  // the cost.
  if ((Item("CREDITA_DIFERENCIAL_ALIQUOTA")->AsInteger() == 1) == marca) return;
  Item("CREDITA_DIFERENCIAL_ALIQUOTA")->SetAsInteger(marca ? 1 : 0);
  Valor_Unitario(this);
}

// Documents of a model other than 57 answer false without asking the database.
bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CteTemDifal() {
  if (Nota("CODIGO_MODELO_DOCUMENTO")->AsString() != "57") return false;
  auto q = NovaConsulta("SELECT KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULA_DIFAL_CTE(:N) VALOR FROM DUAL",
                        {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  q->Open();
  return !q->IsEmpty() && q->Fields(0)->AsFloat() > 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CKLIBERABASEDIFClick(TComponent *) {
  if (!Editando()) return;
  const bool liberada = Item("LIBERA_BASE_DIF_ALIQUOTA")->AsInteger() == 1;
  // When the box is unticked the typed base gives way to the calculated one. The flag is already 0
  // in the item by then, so RecalculaDifal does not take the base as released.
  if (!liberada && edtBaseDifal->CanFocus()) RecalculaDifalItem();
  edtBaseDifal->SetColor(clBtnFace);
  LiberaCampoImposto(edtBaseDifal, CKLIBERABASEDIF);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CalculaDifalPartilha() {
  if (!Editando()) return;
  const QString forma = FormaCalculoDifal();
  // Puts the form on the item at every way out of the method: the early returns, the normal end,
  // and the exception raised by RecusaDestino.
  struct Grava {
    TF_Nota_Entrada_Detalhe_Item_Novo_Tela *t;
    QString forma;
    ~Grava() { t->Item("FORMA_CALCULO_DIFAL")->SetAsString(forma); }
  } grava{this, forma};
  // A sharing percentage of 0 counts as not filled in and becomes 100; a negative one is kept and
  // fails the test below.
  if (Item("DIFAL_PERCENTUAL_PARTILHA")->AsFloat() == 0) Item("DIFAL_PERCENTUAL_PARTILHA")->SetAsFloat(100);
  if (Item("DIFAL_PERCENTUAL_POBREZA")->IsNull() || Item("DIFAL_PERCENTUAL_POBREZA")->AsFloat() < 0)
    Item("DIFAL_PERCENTUAL_POBREZA")->SetAsFloat(0);
  const double destino = Item("DIFAL_ALIQUOTA_ICMS_DESTINO")->AsFloat(),
               interestadual = Item("DIFAL_ALIQUOTA_INTERESTADUAL")->AsFloat(),
               partilha = Item("DIFAL_PERCENTUAL_PARTILHA")->AsFloat();
  // Without all three rates there is nothing to share, so the results are zeroed rather than left
  // over from earlier rates. The user is warned about the destination's rate alone.
  if (!(destino > 0 && interestadual > 0 && partilha > 0)) {
    for (const char *c : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO",
                          "DIFAL_VALOR_COMBATE_POBREZA"})
      Item(c)->SetAsFloat(0);
    if (destino <= 0) {
      MessageDlg("A Alíquota UF Término não foi informada.\nPor Favor Verifique!", mtWarning, {mbOK});
      if (edtDifalAliquotaDestino->CanFocus()) edtDifalAliquotaDestino->SetFocus();
    }
    return;
  }
  if (Item("VALOR_MERCADORIA")->AsFloat() <= 0) return;
  // the double base divides by what the destination's rate leaves
  if (forma != "U" && destino >= 100) RecusaDestino(destino);
  const double base = Item("BASE_CALCULO_ICMS")->AsFloat();
  const double diferencial = CalculaDiferencialAliquota(interestadual, destino);
  // The value is worked out from this base, and the sharing from both, so the three calls keep
  // this order.
  const double baseDifal = CalculaBaseDifal(forma, base, diferencial, interestadual, destino, 0, 0);
  const double valorDifal = CalculaValorDifal(forma, base, diferencial, interestadual, destino, baseDifal);
  TPartilhaDifal r;
  // A false answer leaves r unused: the rate is refused and Abort leaves before the item's four
  // results are touched.
  if (!CalculaPartilhaDifal(forma, base, baseDifal, valorDifal, destino, interestadual,
                            Item("DIFAL_ALIQUOTA_REDUCAO_DESTINO")->AsFloat(), partilha,
                            Item("DIFAL_PERCENTUAL_POBREZA")->AsFloat(), r))
    RecusaDestino(destino);
  Item("DIFAL_BASE_ICMS_DESTINO")->SetAsFloat(r.BaseDestino);
  Item("DIFAL_VALOR_ICMS_DESTINO")->SetAsFloat(r.ValorDestino);
  Item("DIFAL_VALOR_ICMS_INICIO")->SetAsFloat(r.ValorInicio);
  Item("DIFAL_VALOR_COMBATE_POBREZA")->SetAsFloat(r.Fundo);
  // Comes after the fund is stored, since the PIS/COFINS bases are to be reduced by the new
  // amount.
  DeduzPobrezaDasBasesPisCofins();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DeduzPobrezaDasBasesPisCofins() {
  // under the supplier's injunction the fund comes out of the PIS/COFINS bases with the highlighted ICMS
  if (!Editando() || !LiminarExcluiICMSBasePis() || Item("VALOR_ICMS_DESTACADO_NFE")->AsFloat() <= 0) return;
  // The PIS and COFINS flags are true while the matching box is not ticked; a ticked box passes
  // false for its tax.
  verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                    Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, false, false, false, false, true, false,
                    chkLiberadoPIS->Field()->AsInteger() != 1, chkLiberadoCOFINS->Field()->AsInteger() != 1, false, false);
}
