// The automatic entry-tax rules of an item: the three rules of the item's material looked up
// and pushed into the tax fields through the fields' own handlers, each field a rule decides
// locked; a missing rule said and the tax fields cleared; the rules applied shown.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_MsgRegraNaoLocalizada.h"
#include "U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_RegraImpostoEntrada.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

#include <initializer_list>

namespace {

// A rule's value counts when above 0 (a code: when not empty).
bool Dado(const QVariant &Valor) { return !Valor.isNull() && Valor.toDouble() > 0; }
bool CodigoDado(const QVariant &Valor) { return !Valor.isNull() && !Valor.toString().trimmed().isEmpty(); }
// A flag of the rule as an integer; 0 when it is not a number.
int Inteiro(const QVariant &Valor) {
  // The value goes through its text, so a null or non-numeric one fails the parse and gives 0. The
  // cast drops decimals: "1.9" gives 1.
  bool ok = false;
  const double d = Valor.toString().toDouble(&ok);
  return ok ? int(d) : 0;
}

// Works in both directions: with Travado false it enables the controls and gives them the window
// colour back, so applying a rule that lacks a value frees what an earlier rule had locked. Null
// controls are skipped.
void Trava(std::initializer_list<TControl *> Controles, bool Travado) {
  for (TControl *c : Controles)
    if (c) {
      c->SetEnabled(!Travado);
      c->SetColor(Travado ? clBtnFace : clWindow);
    }
}

}  // namespace

// The button starts hidden, and its click goes through a lambda because OnClick passes the sender
// on to a member method.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CriaBotaoRegrasImpostos() {
  btnVisualizaRegrasImpostos = CreateControl<TSpeedButton>(this, this, "btnVisualizaRegrasImpostos");
  btnVisualizaRegrasImpostos->SetBounds(644, 432, 240, 24);
  btnVisualizaRegrasImpostos->SetCaption("Visualizar Regras de Impostos");
  btnVisualizaRegrasImpostos->SetHint("Visualizar Regras de Impostos");
  btnVisualizaRegrasImpostos->SetFlat(true);
  btnVisualizaRegrasImpostos->SetVisible(false);
  btnVisualizaRegrasImpostos->OnClick = [this](TComponent *s) { btnVisualizaRegrasImpostosClick(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::btnVisualizaRegrasImpostosClick(TComponent *) {
  // The three ids are the ones the AplicaRegra methods stored in the item, so the screen shows the
  // rules recorded there and makes no new lookup here.
  RegrasImpostoEntrada()->ChamaTela(Item("ID_PARAMETRO_IMP_ENT_ICMS")->AsFloat(),
                                    Item("ID_PARAMETRO_IMP_ENT_IPI")->AsFloat(),
                                    Item("ID_PARAMETRO_IMP_ENT_PISCOFINS")->AsFloat());
}

// The invoice partner's entity: the supplier's, else the customer's; 0 when none.
double TF_Nota_Entrada_Detalhe_Item_Novo_Tela::EntidadeParceira() const {
  const double fornecedor = Nota("CODIGO_FORNECEDOR")->AsFloat();
  // A supplier code of 0 means the partner is a customer. The supplier branch joins ENTIDADE, so a
  // supplier whose entity row is missing also ends in 0.
  auto e = fornecedor != 0
               ? NovaConsulta("SELECT E.ID_ENTIDADE FROM KOVRA_VEN.ENTIDADE E, KOVRA_MAT.FORNECEDOR F\n"
                              " WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :C",
                              {{"C", fornecedor}})
               : NovaConsulta("SELECT ID_ENTIDADE FROM KOVRA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C",
                              {{"C", Nota("CODIGO_CLIENTE")->AsFloat()}});
  e->Open();
  return e->IsEmpty() ? 0 : e->Fields(0)->AsFloat();
}

// A rule value typed as the clerk would: the edit entered (so its old value is the one
// before the rule), the field set, the edit left.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AplicaValorRegra(TDBEdit *Edit, const QVariant &Valor, bool Entra) {
  // Entra false skips the enter handler, so the edit's own idea of its old value is left as it
  // was.
  if (Entra && Edit->OnEnter) Edit->OnEnter(Edit);
  // The field's name comes from the edit's binding, so this works only for edits bound to a field
  // of the item.
  Item(Edit->DataField().toUtf8().constData())->SetValue(Valor);
  if (Edit->OnExit) Edit->OnExit(Edit);
}

// The flag is written even when the rule has none, and then becomes 0. The recalculation and the
// lock follow only for a positive value: 1 sets the flag, recalculates and locks the box; null
// sets 0 and returns, leaving the box's lock as it was.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AplicaCreditoRegra(const char *Campo, const QVariant &Valor,
                                                                TDBCheckBox *Caixa) {
  Item(Campo)->SetAsInteger(Inteiro(Valor));
  if (!Dado(Valor)) return;
  // Must come after the flag is written, so the recalculation sees its new value.
  Valor_Unitario(this);
  Trava({Caixa}, true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AplicaRegraICMS(const TRetornaRegra &r) {
  // Stored first, so the item records which rule it took whatever values that rule holds.
  Item("ID_PARAMETRO_IMP_ENT_ICMS")->SetValue(r[riID]);
  auto aplica = [this](TDBEdit *edit, const QVariant &v, bool codigo, bool entra, std::initializer_list<TControl *> trava) {
    // Codes need their own test. A CST of "00" is a real code but counts as 0 in a numeric test,
    // so Dado would reject it while CodigoDado accepts it.
    const bool dado = codigo ? CodigoDado(v) : Dado(v);
    if (dado) AplicaValorRegra(edit, v, entra);
    Trava(trava, dado);
  };
  // The CFOP is tested as a number, and its button is locked with the edit so the code can't be
  // changed by that other way.
  aplica(DBEdit18, r[riCFOP], false, true, {DBEdit18, b_cfop});
  aplica(DBEdit20, r[riCST], true, true, {DBEdit20});
  aplica(edtAliquotaICMS, r[riAliquota], false, true, {edtAliquotaICMS});
  // Only in this regime is the mixture index fetched, for the item's material at the invoice's
  // entry date. Of the two results, only the mixture is stored here.
  if (V_TributacaoMonofasica) {
    double adRem = 0, mistura = 0;
    RetornaAdRemICMSCombustivel(adRem, mistura, Item("CODIGO_MATERIAL")->AsFloat(),
                                QDateTimeToDateTime(Nota("DATA_ENTRADA")->AsDateTime()));
    Item("PERCENTUAL_INDICE_MISTURA")->SetAsFloat(mistura);
  }
  aplica(DBEdit16, r[riReducao], false, true, {DBEdit16});
  // The one edit filled without its enter handler; its exit handler still runs.
  aplica(edtICMSDiferido, r[riDiferimento], false, false, {edtICMSDiferido});
  // The field is set directly and no edit handler fires, so the item's differential has to be
  // updated by an explicit call.
  if (Dado(r[riDiferencial])) {
    Item("DIFERENCIAL_ALIQUOTA")->SetValue(r[riDiferencial]);
    AtualizaDifalItem();
  }
  // These two are also set without handlers. ALIQUOTA_ICMS_ST takes its value from the riSTMVA
  // position, and each edit is locked or freed on its own.
  for (auto [campo, posicao, edit] : {std::tuple{"ALIQUOTA_REDUCAO_ICMS_ST", riSTReducao, DBEditReducaoST},
                                      {"ALIQUOTA_ICMS_ST", riSTMVA, DBEditAliquotaST}}) {
    const bool dado = Dado(r[posicao]);
    if (dado) Item(campo)->SetValue(r[posicao]);
    Trava({edit}, dado);
  }
  // The credit flags come after the rates because each positive one reruns Valor_Unitario, which
  // then works with the rates already in place.
  AplicaCreditoRegra("CREDITA_ICMS", r[riCreditaICMS], chkCreditaICMS);
  AplicaCreditoRegra("CREDITA_ICMS_ST", r[riCreditaICMSST], chkCreditaICMSST);
  AplicaCreditoRegra("CREDITA_DIFERENCIAL_ALIQUOTA", r[riCreditaDifal], chkCreditaDifal);
  // Written without a test, so a rule with no format overwrites the item's own; only the lock
  // depends on there being one.
  Item("FORMATO_ICMS_ST_RETIDO")->SetValue(r[riFormatoSTRetido]);
  if (CodigoDado(r[riFormatoSTRetido])) Trava({rgFormatoST}, true);
  // Without a positive rate the item keeps the one it had, and the edit's lock isn't touched.
  if (Dado(r[riAliquotaOrigem])) {
    Item("ALIQUOTA_ESTADO_ORIGEM")->SetValue(r[riAliquotaOrigem]);
    Trava({edtAliquotaOrigem}, true);
  }
  if (Dado(r[riAliquotaInterno])) {
    Item("ALIQUOTA_ICMS_INTERNO")->SetValue(r[riAliquotaInterno]);
    Trava({DBEdit37}, true);
  }
  for (auto [campo, posicao] : {std::pair{"MOTREDADREM", riMotivoAdRem}, {"ADREMICMSRETEN", riAdRemReten},
                                {"ADREMICMSRET", riAdRemRet}, {"PERCENTUAL_DESTINO", riPercentualDestino}})
    if (Dado(r[posicao])) Item(campo)->SetValue(r[posicao]);
  // Runs after the loop, so whatever it writes prevails over the rule's values set just above.
  if (V_TributacaoMonofasica) CarregaAliquotasMonofasicas();
}

// CST and rate are decided apart. A rule with CST "03" and rate 0 fills and locks the CST but
// leaves the rate open for typing, since 0 counts as not given.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AplicaRegraIPI(const TRetornaRegra &r) {
  Item("ID_PARAMETRO_IMP_ENT_IPI")->SetValue(r[rpID]);
  const bool cst = CodigoDado(r[rpCST]);
  if (cst) AplicaValorRegra(DBEdit38, r[rpCST], true);
  Trava({DBEdit38}, cst);
  const bool aliquota = Dado(r[rpAliquota]);
  if (aliquota) AplicaValorRegra(edtAliquotaIPI, r[rpAliquota], true);
  Trava({edtAliquotaIPI}, aliquota);
  AplicaCreditoRegra("CREDITA_IPI", r[rpCreditaIPI], chkCreditaIPI);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AplicaRegraPisCofins(const TRetornaRegra &r) {
  Item("ID_PARAMETRO_IMP_ENT_PISCOFINS")->SetValue(r[rcID]);
  // the rule's credit base and type, checked against the CFOP as if typed, and then locked
  for (auto [campo, posicao, base] : {std::tuple{"CODIGO_BASE_CREDITO", rcBaseCredito, true},
                                      {"CODIGO_TIPO_CREDITO", rcTipoCredito, false}}) {
    const bool dado = Dado(r[posicao]);
    if (dado) {
      Item(campo)->SetValue(r[posicao]);
      CreditoPisCofinsExit(base);
    }
    Trava({base ? edtBaseCredito : edtTipoCredito, base ? b_BaseCredito : b_TipoCredito}, dado);
  }
  const bool cst = CodigoDado(r[rcCST]);
  if (cst) AplicaValorRegra(DBEdit51, r[rcCST], true);
  Trava({DBEdit51}, cst);
  for (auto [edit, posicao] : {std::pair{edtAliquotaPis, rcAliquotaPis}, {edtAliquotaCofins, rcAliquotaCofins}}) {
    const bool dado = Dado(r[posicao]);
    if (dado) AplicaValorRegra(edit, r[posicao], true);
    Trava({edit}, dado);
  }
  AplicaCreditoRegra("CREDITA_PIS", r[rcCreditaPis], chkCreditaPIS);
  AplicaCreditoRegra("CREDITA_COFINS", r[rcCreditaCofins], chkCreditaCOFINS);
}

// Each rule is applied as soon as it is found, before the next lookup. True needs all three; when
// one is missing the user is told, everything is cleared and false comes back. A lookup that fails
// leaves by Abort instead, so callers must expect an exception too.
bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AplicaRegrasImpostoEntrada() {
  const double categoria = Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat();
  const QDateTime entrada = Nota("DATA_ENTRADA")->AsDateTime();
  const double enquadramento = Nota("ENQUADRAMENTO")->AsFloat();
  // Read once before any rule is applied, so handlers run by the ICMS rule can't change the keys
  // of the IPI and PIS/COFINS lookups.
  const double classificacao = Item("ID_CLASSIFICACAO_FISCAL")->AsFloat();
  const double entidade = EntidadeParceira();
  // a lookup that fails is said with its tax, the tax fields cleared, the exit stopped
  auto busca = [this](const char *imposto, bool volta, auto consulta) {
    try {
      return consulta();
    } catch (const EAbort &) {
      // EAbort derives from Exception, so it has to be caught first; a silent abort would
      // otherwise be shown as an error.
      throw;
    } catch (const Exception &e) {
      MessageDlg(QString("Ocorreu um erro ao buscar as Regras de %1 para entrada desse produto: \r").arg(imposto) +
                     e.Message(),
                 mtError, {mbOK});
      // Rules applied before the failure go too: if the IPI lookup fails, the ICMS values just set
      // are cleared with the rest.
      LimpaCamposImposto();
      if (volta && DBEdit1->CanFocus()) DBEdit1->SetFocus();
      // Abort raises, so the lambda needs no return value on this path.
      Abort();
    }
  };
  const TRetornaRegra icms = busca("Impostos de ICMS", true, [&] {
    return BuscaRegraImpostoEntradaICMS(categoria, Nota("UF_CLIENTE_FORNECEDOR")->AsString(),
                                        Nota("UF_EMPRESA")->AsString(), Nota("NATUREZA_ESTABELECIMENTO")->AsFloat(),
                                        enquadramento, classificacao, entrada);
  });
  if (RegraEncontrada(icms)) AplicaRegraICMS(icms);
  const TRetornaRegra ipi = busca("impostos de IPI", false, [&] {
    return BuscaRegraImpostoEntradaIPI(categoria, classificacao, entidade, entrada);
  });
  if (RegraEncontrada(ipi)) AplicaRegraIPI(ipi);
  const TRetornaRegra pisCofins = busca("impostos de PIS/COFINS", true, [&] {
    return BuscaRegraImpostoEntradaPisCofins(categoria, classificacao, enquadramento, entidade, entrada);
  });
  if (RegraEncontrada(pisCofins)) AplicaRegraPisCofins(pisCofins);
  if (RegraEncontrada(icms) && RegraEncontrada(ipi) && RegraEncontrada(pisCofins)) return true;
  {
    TScopedForm<TF_MsgRegraNaoLocalizada> msg(
        new TF_MsgRegraNaoLocalizada(this, MainTable ? static_cast<TDataSet *>(MainTable) : ds->DataSet(),
                                     detalhe->MainTable));
    msg->AfterConstruction();
    // True marks a missing rule: with only the IPI rule missing the call gets false, true, false.
    msg->ChamaTela(!RegraEncontrada(icms), !RegraEncontrada(ipi), !RegraEncontrada(pisCofins));
  }
  // A partial set isn't kept: even with two rules found, all the tax fields are cleared.
  LimpaCamposImposto();
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  return false;
}
