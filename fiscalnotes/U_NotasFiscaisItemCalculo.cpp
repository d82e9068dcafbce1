/*
 * Shared calculations and control builders for the item forms of outgoing notes, covering ICMS
 * situations, DIFAL, DIEF, single-phase ICMS, tax benefits and PIS/COFINS. Functions here read
 * rates and rules from the database, copy the item's fields into plain input structures, call the
 * calculation and write the results back to the item. The builders create the edits and attach
 * handlers that fetch the current dataset when they run. Writes need the item in edit or insert
 * state; some functions test this themselves and the others leave it to the caller.
 */
#include "U_NotasFiscaisItemCalculo.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_NotasFiscaisDetalhe.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoMonofasico.h"
#include "U_ImpostoDifal.h"

#include <Buttons.h>
#include <ComCtrls.h>
#include <DBCtrls.h>
#include <Graphics.h>
#include <StdCtrls.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include <algorithm>
#include <cmath>
#include <memory>

// An unknown situation returns the structure's default values, and a null column reads as 0. A
// caller therefore cannot tell a missing situation from one without special treatment.
TSituacaoIcms LeSituacaoIcms(const QString &Situacao) {
  auto s = NovaConsulta("SELECT NVL(codigo_tipo_tributacao, 0) T, NVL(diferimento, 0) D, NVL(codigo_tipo_reducao, 0) R,"
                        " NVL(substituicao_tributaria, 0) S FROM KOVRA_FIS.situacao_tributaria"
                        " WHERE codigo_situacao_tributaria = :s");
  // Codes are trimmed before they are bound, since padding typed or stored around the code would
  // keep the comparison from matching.
  s->ParamByName("s")->SetAsString(Situacao.trimmed());
  s->Open();
  TSituacaoIcms r;
  if (s->IsEmpty()) return r;
  r.tipoTributacao = s->FieldByName("T")->AsInteger();
  r.diferimento = s->FieldByName("D")->AsInteger();
  r.tipoReducao = s->FieldByName("R")->AsInteger();
  r.substituicao = s->FieldByName("S")->AsInteger();
  return r;
}

// The result is 0 both for an unknown situation and for one whose type is null.
int TipoTributacaoPisCofins(const QString &Situacao) {
  auto p = NovaConsulta("SELECT NVL(codigo_tipo_tributacao, 0) T FROM KOVRA_FIS.situacao_tributaria_pis_cofins"
                        " WHERE codigo_situacao_pis_cofins = :s");
  p->ParamByName("s")->SetAsString(Situacao.trimmed());
  p->Open();
  return p->IsEmpty() ? 0 : p->FieldByName("T")->AsInteger();
}

// An empty result means the weighings agree with the item. Both sides are compared as formatted
// text, so tiny binary differences between two doubles do not count as a mismatch.
QString RecusaPesagens(bool Unidade, double Linhas, double SomaPeso, double Quantidade) {
  QString total, quantidade;
  if (Unidade) {
    // For items sold by unit each row counts as one piece and the fraction of the quantity is
    // dropped: 12 rows agree with 12.7, while 11 rows do not. The message then shows the quantity
    // as 12.7, not as 12.
    if (FormatFloat(",0", Linhas) == FormatFloat(",0", std::trunc(Quantidade))) return {};
    total = QString::number(Linhas, 'f', 0);
    quantidade = QString::number(Quantidade);
  } else {
    // By weight the sums must agree to three decimals: 1500.0004 and 1500 both become 1,500.000
    // and pass, while 1500.001 is refused.
    if (FormatFloat(",0.000", SomaPeso) == FormatFloat(",0.000", Quantidade)) return {};
    total = FormatFloat(",0.000", SomaPeso);
    quantidade = FormatFloat(",0.000", Quantidade);
  }
  return "O total de pesagens ( " + total + " ), não confere com a quantidade do item ( " + quantidade + " ) !";
}

// One query serves notes to customers and notes to suppliers. A branch yields no row when its code
// is null or 0, so a note with just one of the two gets that party's data. Suppliers have no final
// consumer flag here and report 0.
TQuery *CriaQ_Entidade(TComponent *Dono) {
  // The first matching branch wins. A party flagged as non-contributor, or one in state EX, gets 9
  // even with a registration number. Otherwise types J and F get 2 when the registration is blank
  // or ISENTO and 1 when it is filled. Other types get 9. The %1 is replaced by the state column
  // of each branch.
  const char *indicador =
      "CASE WHEN NVL(E.NAO_CONTRIBUINTE_ICMS, 0) = 1 OR %1 = 'EX' THEN 9\n"
      "     WHEN E.TIPO_ENTIDADE IN ('J', 'F') THEN\n"
      "       CASE WHEN TRIM(E.RG_INSCRICAO) IS NULL OR UPPER(TRIM(E.RG_INSCRICAO)) = 'ISENTO' THEN 2 ELSE 1 END\n"
      "     ELSE 9 END INDICADOR, NVL(E.NAO_CONTRIBUINTE_ICMS, 0) NAO_CONTRIBUINTE_ICMS";
  return ConsultaNomeada(
      Dono, "Q_Entidade",
      "SELECT " + QString(indicador).arg("C.UF") +
          ", NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL\n"
          "FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
          "WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND :CODIGO_CLIENTE > 0\n"
          "UNION ALL\n"
          "SELECT " +
          QString(indicador).arg("F.UF") +
          ", 0\n"
          "FROM KOVRA_MAT.FORNECEDOR F JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
          "WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND :CODIGO_FORNECEDOR > 0");
}

// The customer's state is mapped to its region, which selects the line of the product's ICMS group
// for the order category. 'N' is returned both when no line matches, as with a null customer, and
// when the line leaves the form empty.
QString FormaDifalConsumidorFinal(const QString &CodigoProduto, const QVariant &Cliente, const QVariant &Categoria) {
  auto q = NovaConsulta(
      "SELECT NVL(I.FORMA_DIFAL_CONSUMIDOR_FINAL, 'N') FORMA FROM KOVRA_VEN.ITEM_GRUPO_ICMS I\n"
      "JOIN KOVRA_VEN.PRODUTO P ON P.ID_GRUPO_ICMS = I.ID_GRUPO_ICMS\n"
      "JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :cliente\n"
      "JOIN KOVRA_MAT.ESTADO E ON E.UF = C.UF AND E.CODIGO_REGIAO_UF = I.DESTINO\n"
      "WHERE P.CODIGO_PRODUTO = :produto AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :categoria");
  q->ParamByName("produto")->SetAsString(CodigoProduto.trimmed());
  q->ParamByName("cliente")->SetValue(Cliente);
  q->ParamByName("categoria")->SetValue(Categoria);
  q->Open();
  return q->IsEmpty() ? "N" : q->FieldByName("FORMA")->AsString();
}

// Gathers the item's fields and the recipient's data, lets CalculaDifalItem do the arithmetic and
// stores the outcome. An entity query that is already open is used as it stands, so after the
// note's customer or supplier changes AbreQ_Entidade has to run first.
void CalcularDIFAL(TDataSet *Item, TQuery *Entidade, const QString &FormaGrupo, TWinControl *Foco) {
  if (!Entidade->Active()) Entidade->Open();
  const auto campo = [Item](const char *c) { return Item->FieldByName(c)->AsFloat(); };
  TEntradaDifalItem e;
  // Without a recipient row the flags stay false and the indicator is 0, which keeps the
  // calculation from reading fields of an empty result.
  const bool destinatario = !Entidade->IsEmpty();
  e.naoContribuinte = destinatario && Entidade->FieldByName("NAO_CONTRIBUINTE_ICMS")->AsInteger() == 1;
  e.indicador = destinatario ? Entidade->FieldByName("INDICADOR")->AsInteger() : 0;
  e.consumidorFinal = destinatario && Entidade->FieldByName("CONSUMIDOR_FINAL")->AsInteger() == 1;
  e.forma = FormaGrupo;
  e.aliquotaIcms = campo("ALIQUOTA_ICMS_NFE");
  e.valorIcms = campo("VALOR_ICMS_NFE");
  e.baseIcms = campo("BASE_CALCULO_ICMS");
  e.valorTotal = campo("VALOR_TOTAL");
  e.aliquotaDestino = campo("ALIQ_ICMS_INTERNA_UF_DESTINO");
  e.reducaoDestino = campo("ALIQ_INT_REDUCAO_DEST_DIFAL");
  e.pobreza = campo("PERCENTUAL_COMBATE_POBREZA");
  // AsFloat turns null into 0, so the null is passed separately; otherwise a sharing percentage
  // not yet filled in would look like a typed 0.
  e.partilhaNula = Item->FieldByName("PERCENTUAL_ICMS_INTER_PART")->IsNull();
  e.partilha = campo("PERCENTUAL_ICMS_INTER_PART");
  const TDifalItem r = CalculaDifalItem(e);
  // The refusal is looked at before the first field is written.
  if (!r.recusa.isEmpty()) RecusaDetalhe(r.recusa, Foco);
  Item->FieldByName("PERCENTUAL_ICMS_INTER_PART")->SetAsFloat(r.partilha);
  // The inputs of the tab are replaced just when a calculation took place. The three values and
  // the form below are stored in either case, so they match the latest result and not an earlier
  // one.
  if (r.calculou) {
    Item->FieldByName("PERCENTUAL_COMBATE_POBREZA")->SetAsFloat(r.pobreza);
    Item->FieldByName("ALIQUOTA_ICMS_INTER")->SetAsFloat(r.aliquotaInter);
    Item->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->SetAsFloat(r.baseDestino);
  }
  Item->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->SetAsFloat(r.valorDestino);
  Item->FieldByName("VALOR_ICMS_INTER_UF_REM")->SetAsFloat(r.valorRemetente);
  Item->FieldByName("VALOR_COMBATE_POBREZA")->SetAsFloat(r.valorPobreza);
  Item->FieldByName("FORMA_CALCULO_DIFAL")->SetAsString(r.forma);
  // This is a notice and not a refusal: the results have already been stored when it appears.
  if (r.semDifalPorGrupo)
    MessageDlg("Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular DIFAL"
               " para cliente Consumidor Final Contribuinte de ICMS!",
               mtInformation, {mbOK});
}

// Confirmation is asked when at least one of the three DIFAL values is above 0, as those would be
// overwritten. With all three at 0 or null the calculation starts at once. FormaGrupo is called
// after the answer, so declining also spares whatever lookup it does.
void BotaoCalcularDIFAL(TDataSet *Item, TQuery *Entidade, const std::function<QString()> &FormaGrupo, TWinControl *Foco) {
  const bool calculado = Item->FieldByName("VALOR_ICMS_INTER_UF_REM")->AsFloat() > 0 ||
                         Item->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat() > 0 ||
                         Item->FieldByName("VALOR_COMBATE_POBREZA")->AsFloat() > 0;
  if (calculado && Application->MessageBox("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", "",
                                           MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  CalcularDIFAL(Item, Entidade, FormaGrupo(), Foco);
}

// The entries are matched by position: destination base, destination rate, reduction, interstate
// rate, sharing, poverty percentage, poverty value, destination value, origin value. Swapping two
// of them would bind edits to the wrong columns without a compile error.
const TColunasDifal ColunasDifalSaida = {"BASE_CALCULO_ICMS_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO",
                                         "ALIQ_INT_REDUCAO_DEST_DIFAL",  "ALIQUOTA_ICMS_INTER",
                                         "PERCENTUAL_ICMS_INTER_PART",   "PERCENTUAL_COMBATE_POBREZA",
                                         "VALOR_COMBATE_POBREZA",        "VALOR_ICMS_INTER_UF_DESTINO",
                                         "VALOR_ICMS_INTER_UF_REM"};

// Column names come from Colunas, so items that name their columns differently can use the same
// layout. The button does nothing until LigaCalculoDifal attaches its handler and creates the
// entity query.
TAbaDifal CriaAbaDifal(TForm *Form, TPageControl *Paginas, TTabSheet *Aba, TDataSource *Fonte,
                       const TColunasDifal &Colunas) {
  const auto edit = [&](const QString &nome, const QString &titulo, const char *campo, int x, int y, int w,
                        int legenda = 150) {
    return CriaEditDetalhe(Form, Aba, nome, titulo, Fonte, campo, x, y, w, legenda);
  };
  TAbaDifal t;
  t.base = edit("Db_BaseCalcUFTermino", "Base Calc. UF Término", Colunas.base, 8, 20, 100);
  t.aliquotaDestino = edit("DBEditAliquotaDestino", "Alíquota UF Término", Colunas.aliquotaDestino, 164, 20, 90);
  t.reducao = edit("DBEditReducaoDestino", "Alíq. Redução UF Término", Colunas.reducao, 320, 20, 90, 164);
  t.inter = edit("DBEditAliquotaInter", "Alíquota InterEstadual", Colunas.inter, 488, 20, 90, 140);
  t.partilha = edit("DBEditPartilha", "Percentual Partilha", Colunas.partilha, 8, 64, 100);
  t.percentualPobreza = edit("DBEditPobreza", "% Combate Pobreza", Colunas.percentualPobreza, 164, 64, 90);
  t.valorPobreza = edit("DBEditValorPobreza", "Valor Combate Pobreza", Colunas.valorPobreza, 320, 64, 100);
  t.valorDestino = edit("DBEditValorTermino", "Valor ICMS Término", Colunas.valorDestino, 8, 108, 100);
  t.valorRemetente = edit("DBEditValorInicio", "Valor ICMS Início", Colunas.valorRemetente, 164, 108, 100);
  t.calcular = CreateControl<TSpeedButton>(Form, Aba, "btnCalculoDifal");
  t.calcular->SetCaption("Calcular");
  t.calcular->SetBounds(488, 124, 90, 24);
  TDBEdit *base = t.base;
  // This takes over the page control's single OnChange, so a form with its own handler must
  // combine the two. CanFocus is tested because focusing a disabled or hidden edit raises an
  // error. The pointers are captured by value, as the locals are gone when the event fires.
  Paginas->OnChange = [Paginas, Aba, base](TComponent *) {
    if (Paginas->ActivePage() == Aba && base->CanFocus()) base->SetFocus();
  };
  return t;
}

// The two functions are copied into the handler and called at each click, so the calculation sees
// the dataset and the group's form of that moment. The entity query belongs to the form and lives
// as long as the button.
void LigaCalculoDifal(TForm *Form, TAbaDifal &Aba, const std::function<TDataSet *()> &Item,
                      const std::function<QString()> &FormaGrupo) {
  Aba.Q_Entidade = CriaQ_Entidade(Form);
  TQuery *entidade = Aba.Q_Entidade;
  TDBEdit *foco = Aba.aliquotaDestino;
  Aba.calcular->OnClick = [Item, entidade, FormaGrupo, foco](TComponent *) {
    BotaoCalcularDIFAL(Item(), entidade, FormaGrupo, foco);
  };
}

// Closing first makes the new codes take effect. Needed whenever the note's customer or supplier
// may have changed, because CalcularDIFAL opens the query just when it is closed.
void AbreQ_Entidade(TQuery *Entidade, TDataSet *Nota) {
  Entidade->Close();
  Entidade->ParamByName("CODIGO_CLIENTE")->SetValue(Nota->FieldByName("CODIGO_CLIENTE")->Value());
  Entidade->ParamByName("CODIGO_FORNECEDOR")->SetValue(Nota->FieldByName("CODIGO_FORNECEDOR")->Value());
  Entidade->Open();
}

// The CFOP decides whether the DIFAL tab exists for the user. Hiding it leaves the values stored
// in the item untouched.
void HabilitaAbaDifal(TTabSheet *Aba, const QString &Cfop) {
  const bool difal = OperacaoComDifal(Cfop);
  Aba->SetEnabled(difal);
  Aba->SetTabVisible(difal);
}

// The list is created closed and filled by configurarDief. With operation S and type DE, an ST
// value above 0 offers code 1, and a value of 0 offers 2, 3 and 4. The first row has a null code,
// so the user can remove a choice. Without operation S the list is empty.
TDBLookupComboBox *CriaListaDief(TForm *Form, TWinControl *Pai, TDataSource *Fonte, int X, int Y, int W) {
  TQuery *lista = ConsultaNomeada(
      Form, "qryDief",
      "SELECT CAST(NULL AS VARCHAR(5)) CODIGO, 'NULL' DESCRITIVO FROM DUAL WHERE :P_OPERACAO = 'S'\n"
      "UNION ALL\n"
      "SELECT V.CODIGO, V.CODIGO || ' - ' || V.DESCRICAO FROM KOVRA_FIS.V_OP_ST_DIEF_SAIDA V\n"
      "WHERE :P_OPERACAO = 'S' AND :P_TIPO = 'DE'\n"
      "  AND ((:P_VALOR > 0 AND V.CODIGO = '1') OR (:P_VALOR = 0 AND V.CODIGO IN ('2', '3', '4')))");
  auto *fonte = new TDataSource(Form);
  // The component names are fixed and must be unique within their owner, so a form can hold one
  // such list.
  fonte->SetName("dsDief");
  fonte->SetDataSet(lista);
  CriaRotulo(Form, Pai, "lbllkpcb_Dief", "Operação DIEF", X, Y, 200);
  auto *combo = CreateControl<TDBLookupComboBox>(Form, Pai, "lkpcb_Dief");
  // Two sources are involved: Fonte holds the item column that stores the chosen code, and the
  // list source supplies the rows to choose from.
  combo->SetDataSource(Fonte);
  combo->SetDataField("OPERACAO_ST_DIEF");
  combo->SetListSource(fonte);
  combo->SetKeyField("CODIGO");
  combo->SetListField("DESCRITIVO");
  combo->SetBounds(X, Y + 16, W, 22);
  return combo;
}

// Types other than DE have no DIEF operation, so the list is disabled and a code left from an
// earlier CFOP is removed. The removal is skipped while the item is just being browsed, where
// writing would fail.
void configurarDief(TDBLookupComboBox *Lista, TDataSet *Item, const QString &Operacao, const QString &Tipo,
                    double ValorSt) {
  const bool dentro = Tipo == "DE";
  Lista->SetEnabled(dentro);
  if (!dentro && (Item->State() == dsEdit || Item->State() == dsInsert)) Item->FieldByName("OPERACAO_ST_DIEF")->Clear();
  TDataSet *q = Lista->ListSource()->DataSet();
  q->Close();
  // The cast is unchecked and relies on the list having been built by CriaListaDief, whose list
  // source holds a TQuery.
  auto *consulta = static_cast<TQuery *>(q);
  consulta->ParamByName("P_OPERACAO")->SetAsString(Operacao);
  consulta->ParamByName("P_TIPO")->SetAsString(Tipo);
  consulta->ParamByName("P_VALOR")->SetAsFloat(ValorSt);
  q->Open();
}

// Finds the type of the item's CFOP among the outgoing natures. An unknown CFOP passes empty texts
// on, which disables the list, leaves it without rows and clears the stored operation if the item
// is being edited.
void configurarDiefDaNatureza(TDBLookupComboBox *Lista, TDataSet *Item, const char *ColunaCfop, double ValorSt) {
  auto n = NovaConsulta("SELECT TIPO_NATUREZA FROM (" + QString(NaturezasSaidaNota()) +
                        ") N WHERE CODIGO_NATUREZA_OPERACAO = :cfop");
  n->ParamByName("cfop")->SetAsFloat(Item->FieldByName(ColunaCfop)->AsFloat());
  n->Open();
  const bool existe = !n->IsEmpty();
  configurarDief(Lista, Item, existe ? "S" : "", existe ? n->FieldByName("TIPO_NATUREZA")->AsString() : "", ValorSt);
}

// Looks up the single-phase parameters for a product, region and situation. The line may belong to
// another product of the same material, because the join goes through the material. When several
// match, the one with the lowest product sequence is used.
TParametrosMonofasicos LeParametrosMonofasicos(const TParametrosMonofasicos &Atual, double SequencialProduto,
                                               const QString &Regiao, const QString &Situacao) {
  TParametrosMonofasicos p;
  // When no line is found, the previous retention rate survives and the other parameters return to
  // their defaults.
  p.adRemRetencao = Atual.adRemRetencao;
  auto q = NovaConsulta(
      "SELECT NVL(I.ADREMICMSRETEN, 0) ADREMICMSRETEN, NVL(I.ADREMICMSRET, 0) ADREMICMSRET,\n"
      "  NVL(I.ALIQUOTA_REDUCAO, 0) REDUCAO, NVL(I.MOTREDADREM, 9) MOTREDADREM, NVL(I.ICMS_DIFERIDO, 0) ICMS_DIFERIDO,\n"
      "  NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA, NVL(I.ALIQUOTA_DESTINO, 0) ALIQUOTA_DESTINO, NVL(P.INDICE_MISTURA, 0) INDICE_MISTURA\n"
      "FROM KOVRA_VEN.PRODUTO P\n"
      "JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "JOIN KOVRA_VEN.PRODUTO G ON G.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
      "JOIN KOVRA_VEN.ITEM_GRUPO_ICMS I ON I.ID_GRUPO_ICMS = G.ID_GRUPO_ICMS\n"
      "WHERE P.SEQUENCIAL_PRODUTO = :produto AND I.DESTINO = :regiao AND I.CODIGO_SITUACAO_TRIBUTARIA = :situacao\n"
      "ORDER BY G.SEQUENCIAL_PRODUTO");
  q->ParamByName("produto")->SetAsFloat(SequencialProduto);
  q->ParamByName("regiao")->SetAsString(Regiao);
  q->ParamByName("situacao")->SetAsString(Situacao.trimmed());
  q->Open();
  if (q->IsEmpty()) return p;
  const auto v = [&](const char *c) { return q->FieldByName(c)->AsFloat(); };
  p.adRemRetencao = v("ADREMICMSRETEN");
  p.adRemRetidoAnteriormente = v("ADREMICMSRET");
  p.reducao = v("REDUCAO");
  p.motivoReducao = q->FieldByName("MOTREDADREM")->AsInteger();
  p.icmsDiferido = v("ICMS_DIFERIDO");
  p.adRem = v("ALIQUOTA");
  p.destino = v("ALIQUOTA_DESTINO");
  p.indiceMistura = v("INDICE_MISTURA");
  return p;
}

// Prepares the item before CalculaICMSMonofasico: it resets the single-phase columns and fills in
// those the situation uses. With SoEmEdicao the call is ignored unless the item is in edit state,
// which excludes a row being inserted.
void AplicaParametrosMonofasicos(TDataSet *Item, const TParametrosMonofasicos &p, const char *ColunaReducao,
                                 bool SoEmEdicao, const char *ColunaAliquotaPropria) {
  if (SoEmEdicao && Item->State() != dsEdit) return;
  const QString situacao = Item->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
  const auto poe = [Item](const char *c, double v) { Item->FieldByName(c)->SetAsFloat(v); };
  // Everything is zeroed first, so that changing from a situation ending in 15 to one ending in 61
  // leaves no retention amounts behind.
  for (const char *c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO",
                        "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"})
    poe(c, 0);
  // 9 is also the value LeParametrosMonofasicos reads when the reason is null.
  poe("MOTREDADREM", 9);
  // A situation that is not single-phase gives an empty suffix. The rate then stays at 0 and is
  // still written below, so a caller has to set the normal rate after this call, not before.
  const QString sufixo = SituacaoMonofasica(situacao) ? situacao.right(2) : QString();
  // Suffixes 02 and 53 take the ad rem rate whole. Suffix 15 takes it reduced and rounded to four
  // decimals: 1.3721 with a reduction of 10 becomes 1.23489 and then 1.2349. Suffix 61 keeps 0, as
  // its rate goes to ADREMICMSRET.
  double aliquota = 0;
  if (sufixo == "02" || sufixo == "53") aliquota = p.adRem;
  else if (sufixo == "15") aliquota = RoundTo(p.adRem * (1 - p.reducao / 100), -4);
  poe("ALIQUOTA_ICMS_NFE", aliquota);
  // Items that keep their own rate in a second column pass its name; a null pointer skips the
  // write.
  if (ColunaAliquotaPropria) poe(ColunaAliquotaPropria, aliquota);
  if (sufixo == "15") {
    // The retention rate for suffix 15 is the group's full ad rem rate, without the reduction
    // applied above. The adRemRetencao parameter is not used here.
    poe("ADREMICMSRETEN", RoundTo(p.adRem, -4));
    poe(ColunaReducao, p.reducao);
    poe("MOTREDADREM", p.motivoReducao);
    poe("PERCENTUAL_INDICE_MISTURA", p.indiceMistura);
    poe("PERCENTUAL_DESTINO", p.destino);
  } else if (sufixo == "53") {
    poe(ColunaReducao, p.reducao);
    poe("ICMS_DIFERIDO", p.icmsDiferido);
  } else if (sufixo == "61") {
    poe("ADREMICMSRET", p.adRemRetidoAnteriormente);
  }
}

// Zero and negative quantities come back unchanged, without looking up the product's taxable unit.
// Others are converted from the item's unit to that unit.
double QuantidadeUnidadeTributavel(double SequencialProduto, const QString &UnidadeItem, double Quantidade) {
  if (Quantidade <= 0) return Quantidade;
  return QuantidadeTributavel(UnidadeItem, RetornaUnidadeTributavel(SequencialProduto), Quantidade);
}

// Does nothing for situations outside single-phase taxation, so callers may invoke it without
// testing. The quantity q must already be in the taxable unit, as QuantidadeUnidadeTributavel
// returns it. The rate and value columns are parameters because the item datasets name them
// differently.
void CalculaICMSMonofasico(TDataSet *Item, double q, TWinControl *Foco, bool BaseManual, bool EscreveBaseCalculo,
                           const char *ColunaAliquota, const char *ColunaValor,
                           const std::function<double(int, double)> &Arredonda) {
  const QString situacao = Item->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
  if (!SituacaoMonofasica(situacao)) return;
  const auto campo = [Item](const char *c) { return Item->FieldByName(c)->AsFloat(); };
  TMonofasico m;
  m.sufixo = situacao.right(2);
  m.quantidadeTributavel = q;
  m.casasBase = 4;
  // The current base is passed along with the flag telling whether it was typed by hand, since the
  // resulting base is written back to the same column.
  m.baseManual = BaseManual;
  m.base = campo("BASE_CALCULO_ICMS");
  m.adRem = campo(ColunaAliquota);
  m.indiceMistura = campo("PERCENTUAL_INDICE_MISTURA");
  m.adRemReten = campo("ADREMICMSRETEN");
  m.percentualDestino = campo("PERCENTUAL_DESTINO");
  m.icmsDiferido = campo("ICMS_DIFERIDO");
  m.adRemRet = campo("ADREMICMSRET");
  m.codigoAnp = Item->FieldByName("CODIGO_PRODUTO_ANP")->AsString();
  m.arredonda = Arredonda;
  const TMonofasico r = CalculaMonofasico(m);
  if (!r.recusa.isEmpty()) RecusaDetalhe(r.recusa, Foco);
  const auto poe = [Item](const char *c, double v) { Item->FieldByName(c)->SetAsFloat(v); };
  poe("BASE_CALCULO_ICMS", r.base);
  poe(ColunaValor, r.valorIcms);
  if (EscreveBaseCalculo) poe("BASE_CALCULO", r.base);
  // The amounts of just the matching group are written. Suffix 02 has no group of its own and ends
  // with the base and value above. The columns of the other groups rely on having been zeroed by
  // AplicaParametrosMonofasicos.
  if (m.sufixo == "15") {
    poe("QBCMONORETEN", r.qBCMonoReten);
    poe("VICMSMONORETEN", r.vICMSMonoReten);
  } else if (m.sufixo == "53") {
    poe("VICMSMONOOP", r.vICMSMonoOp);
    poe("VICMSMONODIF", r.vICMSMonoDif);
  } else if (m.sufixo == "61") {
    poe("QBCMONORET", r.qBCMonoRet);
    poe("VICMSMONORET", r.vICMSMonoRet);
  }
}

// Finds the benefit of type ID for the product's group, the region and the order category, taking
// the lowest id when there are several. encontrado separates a missing benefit from one whose rate
// and reduction are 0, because null percentages also read as 0.
TBeneficioFiscal CarregaBeneficioFiscal(double SequencialProduto, const QString &Regiao, const QVariant &Categoria) {
  auto q = NovaConsulta(
      "SELECT NVL(B.POSSUI_RESOLUCAO_SEFAZ_33, 0) R33, B.ALIQUOTA_BENEFICIO_FISCAL, B.REDUCAO_BENEFICIO_FISCAL,\n"
      "  CASE WHEN NVL(B.POSSUI_RESOLUCAO_SEFAZ_33, 0) <> 0 THEN B.CODIGO_AJUSTE END CODIGO_AJUSTE\n"
      "FROM KOVRA_VEN.GRUPO_ICMS_BENEFICIO_FISCAL B\n"
      "JOIN KOVRA_VEN.ITEM_GRUPO_ICMS I ON I.ID_ITEM_GRUPO_ICMS = B.SEQUENCIAL_ITEM_GRUPO_ICMS\n"
      "JOIN KOVRA_VEN.PRODUTO P ON P.ID_GRUPO_ICMS = I.ID_GRUPO_ICMS\n"
      "WHERE P.SEQUENCIAL_PRODUTO = :produto AND I.DESTINO = :regiao AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :categoria\n"
      "  AND B.BENEFICIO_FISCAL = 'ID'\n"
      "ORDER BY B.ID_GRUPO_ICMS_BENEFICIO_FISCAL");
  q->ParamByName("produto")->SetAsFloat(SequencialProduto);
  q->ParamByName("regiao")->SetAsString(Regiao);
  q->ParamByName("categoria")->SetValue(Categoria);
  q->Open();
  TBeneficioFiscal b;
  if (q->IsEmpty()) return b;
  b.encontrado = true;
  b.resolucao33 = q->FieldByName("R33")->AsInteger();
  b.aliquota = q->FieldByName("ALIQUOTA_BENEFICIO_FISCAL")->AsFloat();
  b.reducao = q->FieldByName("REDUCAO_BENEFICIO_FISCAL")->AsFloat();
  // The SQL returns the adjustment code just when POSSUI_RESOLUCAO_SEFAZ_33 is not 0, so this
  // value is null for other benefits even if a code is registered.
  b.codigoAjuste = q->FieldByName("CODIGO_AJUSTE")->Value();
  return b;
}

// The existence of a row is what counts; the benefit code in it is not examined and may be null.
bool EmpresaPossuiBeneficio(const QString &Situacao, const QVariant &Empresa) {
  auto q = NovaConsulta("SELECT codigo_beneficio FROM KOVRA_FIS.empresa_beneficio_icms"
                        " WHERE codigo_empresa = :codigo_empresa AND codigo_situacao_tributaria = :codigo_situacao_tributaria");
  q->ParamByName("codigo_empresa")->SetValue(Empresa);
  q->ParamByName("codigo_situacao_tributaria")->SetAsString(Situacao.trimmed());
  q->Open();
  return !q->IsEmpty();
}

// Works in two steps: the customer's flags are read first and then steer the choice of columns
// inside the group's line. A Simples Nacional customer gets the special columns if the line has
// that exception. Failing that, a final consumer gets the consumer columns, and everyone else the
// normal ones.
TGrupoIcmsItem LeGrupoIcmsItem(double SequencialProduto, const QVariant &Categoria, const QVariant &Cliente) {
  auto c = NovaConsulta("SELECT NVL(E.SIMPLES_NACIONAL, 0) SN, NVL(C.CONSUMIDOR_FINAL, 0) CF FROM KOVRA_FIN.CLIENTE C\n"
                        "LEFT JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = :cliente");
  c->ParamByName("cliente")->SetValue(Cliente);
  c->Open();
  // An unknown customer gets 0 for both flags. The second query joins the customer too, so it then
  // finds no line and encontrado stays false.
  const int sn = c->IsEmpty() ? 0 : c->FieldByName("SN")->AsInteger(), cf = c->IsEmpty() ? 0 : c->FieldByName("CF")->AsInteger();
  // Consumer columns fall back one by one: with a consumer rate of 12 and a null consumer
  // reduction, the item gets 12 and the normal reduction. The Simples Nacional columns have no
  // such fallback, so a null percentage there becomes 0 and a null situation an empty text.
  auto q = NovaConsulta(
      "SELECT\n"
      "  CASE WHEN :sn = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.CST_SIMPLES_NACIONAL\n"
      "       WHEN :cf = 1 THEN NVL(I.CST_CONSUMIDOR_FINAL, I.CODIGO_SITUACAO_TRIBUTARIA) ELSE I.CODIGO_SITUACAO_TRIBUTARIA END SITUACAO,\n"
      "  NVL(CASE WHEN :sn = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.ALIQUOTA_SIMPLES_NACIONAL\n"
      "       WHEN :cf = 1 THEN NVL(I.ALIQUOTA_CONSUMIDOR_FINAL, I.ALIQUOTA_ICMS) ELSE I.ALIQUOTA_ICMS END, 0) ALIQUOTA,\n"
      "  NVL(CASE WHEN :sn = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.REDUCAO_SIMPLES_NACIONAL\n"
      "       WHEN :cf = 1 THEN NVL(I.REDUCAO_CONSUMIDOR_FINAL, I.ALIQUOTA_REDUCAO) ELSE I.ALIQUOTA_REDUCAO END, 0) REDUCAO,\n"
      "  NVL(CASE WHEN :sn = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.ICMS_DIFERIDO_SIMPLES_NACIONAL\n"
      "       WHEN :cf = 1 THEN NVL(I.ICMS_DIFERIDO_CONSUMIDOR_FINAL, I.ICMS_DIFERIDO) ELSE I.ICMS_DIFERIDO END, 0) DIFERIDO\n"
      "FROM KOVRA_VEN.PRODUTO P\n"
      "JOIN KOVRA_VEN.ITEM_GRUPO_ICMS I ON I.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS\n"
      "JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :cliente\n"
      "JOIN KOVRA_MAT.ESTADO E ON E.UF = C.UF AND E.CODIGO_REGIAO_UF = I.DESTINO\n"
      "WHERE P.SEQUENCIAL_PRODUTO = :produto AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :categoria\n"
      "ORDER BY I.ID_ITEM_GRUPO_ICMS");
  q->ParamByName("sn")->SetAsInteger(sn);
  q->ParamByName("cf")->SetAsInteger(cf);
  q->ParamByName("cliente")->SetValue(Cliente);
  q->ParamByName("produto")->SetAsFloat(SequencialProduto);
  q->ParamByName("categoria")->SetValue(Categoria);
  q->Open();
  TGrupoIcmsItem g;
  if (q->IsEmpty()) return g;
  g.encontrado = true;
  g.situacao = q->FieldByName("SITUACAO")->AsString();
  g.aliquota = q->FieldByName("ALIQUOTA")->AsFloat();
  g.reducao = q->FieldByName("REDUCAO")->AsFloat();
  g.diferido = q->FieldByName("DIFERIDO")->AsFloat();
  return g;
}

// True for a public body, whatever the other fields say, or for a recipient with a SUFRAMA
// registration that has not expired when the goods leave, unless the operation is B. A null expiry
// counts as valid, and leaving on the last day of validity is still accepted.
bool SuframaAplica(TDataSet *Nota) {
  // Note datasets that lack one of these columns are tolerated: the missing field gives a null
  // value, which reads as an empty text or 0.
  const auto nota = [Nota](const char *c) { return Nota->FindField(c) ? Nota->FieldByName(c)->Value() : QVariant(); };
  const QVariant validade = nota("DATA_VALIDADE_SUFRAMA");
  const bool suframa = !nota("SUFRAMA").toString().trimmed().isEmpty() &&
                       !(!validade.isNull() && nota("DATA_SAIDA").toDate() > validade.toDate()) &&
                       nota("OPERACAO").toString() != "B";
  return suframa || nota("ORGAO_PUBLICO").toInt() == 1;
}

// The value edit goes to the column named by the caller, since items store it under different
// names. The reason is shown but locked against typing.
TCamposDesoneracao CriaCamposDesoneracao(TForm *Form, TWinControl *Pai, TDataSource *Fonte, const char *ColunaValor,
                                         const std::function<void()> &Calcula) {
  TCamposDesoneracao c;
  c.aliquota = CriaEditDetalhe(Form, Pai, "DBEditAliquotaDesoneracao", "Aliq. Deson. %", Fonte, "ALIQUOTA_DESONERACAO", 326,
                               162, 60, 112);
  c.valor = CriaEditDetalhe(Form, Pai, "DBEditValorDesoneracao", "Valor Deson.", Fonte, ColunaValor, 444, 162, 90, 104);
  c.motivo = CriaEditDetalhe(Form, Pai, "DBEditMotivoDesoneracao", "Motivo", Fonte, "MOTIVO_DESONERACAO_ICMS", 552, 162, 40, 50);
  c.motivo->SetReadOnly(true);
  c.motivo->SetColor(clMenu);
  // the rate on entering, 0 when not positive
  auto anterior = std::make_shared<double>(0);
  TDataSource *fonte = Fonte;
  // Negative and null rates count as 0, so they compare alike when remembered.
  const auto aliquota = [fonte] { return std::max(0.0, fonte->DataSet()->FieldByName("ALIQUOTA_DESONERACAO")->AsFloat()); };
  c.aliquota->OnEnter = [anterior, aliquota](TComponent *) { *anterior = aliquota(); };
  // Recalculates just when the rate differs from the one on entry. Tabbing through an unchanged 10
  // therefore keeps a value the user typed by hand, while changing it to 12 calls Calcula. The
  // rate is remembered again afterwards, because Calcula may itself have altered the field. Both
  // handlers share the remembered number, which lives as long as they do.
  c.aliquota->OnExit = [anterior, aliquota, fonte, Calcula](TComponent *) {
    if (fonte->DataSet()->FieldByName("ALIQUOTA_DESONERACAO")->AsFloat() == *anterior) return;
    Calcula();
    *anterior = aliquota();
  };
  return c;
}

// The panel starts hidden, and MostraPainelMonofasico shows it when the situation calls for it.
// Creating the edits here does not decide which are open; HabilitaCamposMonofasicos does that.
TPainelMonofasico CriaPainelMonofasico(TForm *Form, TWinControl *Pai, TDataSource *Fonte, int X) {
  const auto edit = [&](TWinControl *pai, const QString &nome, const QString &titulo, const char *campo, int x, int y, int w) {
    return CriaEditDetalhe(Form, pai, nome, titulo, Fonte, campo, x, y, w, w);
  };
  TPainelMonofasico p;
  p.painel = CreateControl<TGroupBox>(Form, Pai, "Pn_TributacaoMonofasica");
  p.painel->SetCaption("Tributação Monofásica");
  p.painel->SetBounds(X, 0, 166, 214);
  p.painel->SetVisible(false);
  CriaRotulo(Form, p.painel, "lblRetencao", "ICMS sujeito a Retenção", 6, 14, 154);
  p.qBCMonoReten = edit(p.painel, "BEdt_qBCMonoReten", "Quantidade", "QBCMONORETEN", 6, 30, 72);
  p.adRemICMSReten = edit(p.painel, "BEdt_adRemICMSReten", "Ad rem", "ADREMICMSRETEN", 86, 30, 72);
  p.vICMSMonoReten = edit(p.painel, "Edt_vICMSMonoReten", "Valor", "VICMSMONORETEN", 6, 70, 152);
  CriaRotulo(Form, p.painel, "lblRetido", "ICMS Retido Anteriormente", 6, 114, 154);
  p.qBCMonoRet = edit(p.painel, "Edt_qBCMonoRet", "Quantidade", "QBCMONORET", 6, 130, 72);
  p.adRemICMSRet = edit(p.painel, "Edt_adRemICMSRet", "Ad rem", "ADREMICMSRET", 86, 130, 72);
  p.vICMSMonoRet = edit(p.painel, "Edt_vICMSMonoRet", "Valor", "VICMSMONORET", 6, 170, 152);
  return p;
}

// Opens and locks the edits by the last two digits of the situation. The reduction, deferral and
// rate edits are touched just for single-phase situations; for the others they stay as the caller
// set them, so the caller has to reopen them after leaving a single-phase one.
void HabilitaCamposMonofasicos(const TPainelMonofasico &Painel, const TEditsIcms &Icms, const QString &Situacao) {
  const auto habilita = [](TDBEdit *e, bool sim, TColor desligado) {
    e->SetEnabled(sim);
    e->SetColor(sim ? clWindow : desligado);
  };
  const QString s = Situacao.trimmed(), fim = s.right(2);
  const bool mono = SituacaoMonofasica(s);
  if (mono) {
    habilita(Icms.reducao, false, clInactiveBorder);
    // Deferral belongs to suffix 53 alone among the single-phase situations. Suffix 61 has its
    // rate locked because its amount comes from the tax retained earlier.
    habilita(Icms.diferido, fim == "53", clMenu);
    if (fim == "61") habilita(Icms.aliquota, false, clInactiveBorder);
  }
  // Exemption relief does not go together with single-phase taxation, so its rate and value open
  // for other situations.
  for (TDBEdit *e : {Icms.aliquotaDesoneracao, Icms.valorDesoneracao}) habilita(e, !mono, clInactiveBorder);
  // the base and value edits of both groups stay locked
  for (TDBEdit *e : {Painel.qBCMonoReten, Painel.vICMSMonoReten, Painel.qBCMonoRet, Painel.vICMSMonoRet})
    habilita(e, false, clInactiveBorder);
  // Each ad rem edit opens for one suffix, 15 for retention and 61 for tax retained earlier,
  // matching the columns AplicaParametrosMonofasicos fills.
  habilita(Painel.adRemICMSReten, mono && fim == "15", clInactiveBorder);
  habilita(Painel.adRemICMSRet, mono && fim == "61", clInactiveBorder);
}

// The captions follow the situation even when the panel is hidden, while the edits are opened or
// locked just when it is shown. Hiding the panel does not undo those locks.
void MostraPainelMonofasico(TForm *Form, const TPainelMonofasico &Painel, const TEditsIcms &Icms, TDBEdit *Base,
                            TDBEdit *Valor, const QString &Situacao, bool Exibe) {
  Painel.painel->SetVisible(Exibe);
  const bool mono = SituacaoMonofasica(Situacao.trimmed());
  // The caption belongs to a label found by name, "lbl" plus the edit's name. If a control is
  // renamed without its label, the caption silently stops changing.
  const auto titulo = [Form](TDBEdit *e, const QString &t) {
    if (auto *l = dynamic_cast<TLabel *>(Form->FindComponent("lbl" + e->Name()))) l->SetCaption(t);
  };
  titulo(Icms.aliquota, mono ? "Valor ad rem" : "Aliq. %");
  titulo(Base, mono ? "Base ICMS Monofásico" : "Base Cálculo");
  titulo(Valor, mono ? "Valor ICMS" : "Valor Imposto");
  if (Exibe) HabilitaCamposMonofasicos(Painel, Icms, Situacao);
}

// The handlers ask the data source for its dataset when they run, so they follow a change of
// dataset. The typed code and the searched one both end in NaturezaReceitaExit.
TCamposNaturezaReceita CriaCamposNaturezaReceita(TForm *Form, TWinControl *Pai, TDataSource *Fonte, int X, int Y) {
  TCamposNaturezaReceita c;
  c.codigo = CriaEditDetalhe(Form, Pai, "DBEditNaturezaReceita", "Natureza Receita", Fonte, "CODIGO_NATUREZA_RECEITA", X, Y,
                             50, 120);
  c.lupa = CriaLupaDetalhe(Form, Pai, "b_natureza_receita", c.codigo);
  c.descricao = CriaTextoDetalhe(Form, Pai, "DBTextNaturezaReceita", Fonte, "DESCRICAO_NATUREZA_RECEITA_PC", X + 80, Y, 400);
  TDataSource *fonte = Fonte;
  TDBEdit *codigo = c.codigo;
  c.codigo->OnExit = [fonte](TComponent *) { NaturezaReceitaExit(fonte->DataSet()); };
  c.lupa->OnClick = [fonte, codigo](TComponent *) {
    // The focus move lets the edit being left run its exit handler before the PIS situation is
    // read for the search.
    if (codigo->CanFocus()) codigo->SetFocus();
    TDataSet *item = fonte->DataSet();
    // the situation travels as a value, never as text of the statement
    LimpaClausulaIn(0);
    InsereClausulaIn(0, item->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString().trimmed());
    QVariant escolha;
    // The code is the first column here, so 1 is the column handed back, unlike the searches that
    // list the description first.
    F_PesquisaGlobal5->Open("SELECT N.CODIGO_NATUREZA_RECEITA \"Código\", N.DESCRICAO \"Descrição\""
                            " FROM KOVRA_FIS.NATUREZA_RECEITA_PIS_COFINS N, KOVRA.CLAUSULA_IN K"
                            " WHERE K.CHAVE = 0 AND N.CODIGO_SITUACAO_PIS_COFINS = K.CARACTER",
                            1, escolha, {}, pgWordSearch);
    if (escolha.isNull()) return;
    item->FieldByName("CODIGO_NATUREZA_RECEITA")->SetAsString(escolha.toString());
    NaturezaReceitaExit(item);
  };
  return c;
}

// The same code can exist under several PIS/COFINS situations, so the pair is looked up. When it
// is blank or unknown, the code, its id and its description are cleared together, and the item
// cannot keep an id that does not match the code shown.
void NaturezaReceitaExit(TDataSet *Item) {
  if (Item->State() != dsEdit && Item->State() != dsInsert) return;
  const QString codigo = Item->FieldByName("CODIGO_NATUREZA_RECEITA")->AsString().trimmed();
  auto q = NovaConsulta("SELECT ID_NATUREZA_RECEITA_PIS_COFINS, DESCRICAO FROM KOVRA_FIS.NATUREZA_RECEITA_PIS_COFINS"
                        " WHERE CODIGO_SITUACAO_PIS_COFINS = :situacao AND CODIGO_NATUREZA_RECEITA = :codigo");
  q->ParamByName("situacao")->SetAsString(Item->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString().trimmed());
  q->ParamByName("codigo")->SetAsString(codigo);
  // With a blank code the query stays closed; the test below checks the code first and so does not
  // ask a closed query for its rows.
  if (!codigo.isEmpty()) q->Open();
  if (codigo.isEmpty() || q->IsEmpty()) {
    for (const char *c : {"ID_NATUREZA_RECEITA_PIS_COFINS", "CODIGO_NATUREZA_RECEITA", "DESCRICAO_NATUREZA_RECEITA_PC"})
      Item->FieldByName(c)->Clear();
    return;
  }
  Item->FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS")->SetValue(q->FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS")->Value());
  Item->FieldByName("DESCRICAO_NATUREZA_RECEITA_PC")->SetValue(q->FieldByName("DESCRICAO")->Value());
}

// Just the value N closes the field; any other text, an empty one included, leaves it open.
// Closing also clears the three stored fields if the item is being edited, so a revenue nature
// from an earlier situation does not stay on the item.
void HabilitaNaturezaReceita(const TCamposNaturezaReceita &Campos, TDataSet *Item, const QString &Obrigatoria) {
  const bool abre = Obrigatoria != "N";
  Campos.codigo->SetEnabled(abre);
  Campos.codigo->SetColor(abre ? clWindow : clMenu);
  Campos.lupa->SetEnabled(abre);
  if (abre || (Item->State() != dsEdit && Item->State() != dsInsert)) return;
  for (const char *c : {"ID_NATUREZA_RECEITA_PIS_COFINS", "CODIGO_NATUREZA_RECEITA", "DESCRICAO_NATUREZA_RECEITA_PC"})
    Item->FieldByName(c)->Clear();
}

// Wires the PIS/COFINS edits of an item form. Troca runs after the situation is typed or searched,
// and Depois, which may be empty, runs after a value has been recalculated. Anterior is kept as a
// raw pointer and must live as long as the controls.
void LigaPisCofins(const TPisCofins &Campos, const std::function<TDataSet *()> &Item, QString *Anterior,
                   const QString &SqlLupa, bool FocoNaLupa, const std::function<void()> &Troca,
                   const std::function<void()> &Depois) {
  TDBEdit *situacao = Campos.situacao;
  // Remembers the situation on entry, so that Troca can compare it with the new one.
  situacao->OnEnter = [Item, Anterior](TComponent *) {
    *Anterior = Item()->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  };
  situacao->OnExit = [Troca](TComponent *) { Troca(); };
  Campos.lupa->OnClick = [Item, SqlLupa, FocoNaLupa, situacao, Troca](TComponent *) {
    // With FocoNaLupa, focusing the edit fires its OnEnter, so the old situation is remembered
    // before the search replaces it.
    if (FocoNaLupa && situacao->CanFocus()) situacao->SetFocus();
    QVariant codigo;
    F_PesquisaGlobal5->Open(SqlLupa, 2, codigo, {}, pgSingle);
    if (codigo.isNull()) return;
    // Assigning the field does not fire OnExit, so Troca is called by hand after the search.
    Item()->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString(codigo.toString());
    Troca();
  };
  // Makes one exit handler for each edit, copying the column name pointers, which must stay valid
  // while the form exists. A base of 1000 at 1.65 percent gives 16.50.
  const auto valor = [Item, Depois](const char *Base, const char *Aliquota, const char *Valor, bool DaBase) {
    return [=](TComponent *) {
      TDataSet *i = Item();
      const double base = i->FieldByName(Base)->AsFloat(), aliquota = i->FieldByName(Aliquota)->AsFloat();
      // Leaving the base with either factor at 0 keeps the present value. Leaving the rate
      // recalculates even then, so typing a rate of 0 brings the tax value down to 0.
      if ((i->State() != dsEdit && i->State() != dsInsert) || (DaBase && !(base > 0 && aliquota > 0))) return;
      i->FieldByName(Valor)->SetAsFloat(ValorPercentual(aliquota, base));
      if (Depois) Depois();
    };
  };
  const TPisCofins &c = Campos;
  // The last argument tells the two cases apart: true for the base edits, which skip zero factors,
  // and false for the rate edits.
  c.basePis->OnExit = valor(c.colunaBasePis, c.colunaAliquotaPis, c.colunaValorPis, true);
  c.aliquotaPis->OnExit = valor(c.colunaBasePis, c.colunaAliquotaPis, c.colunaValorPis, false);
  c.baseCofins->OnExit = valor(c.colunaBaseCofins, c.colunaAliquotaCofins, c.colunaValorCofins, true);
  c.aliquotaCofins->OnExit = valor(c.colunaBaseCofins, c.colunaAliquotaCofins, c.colunaValorCofins, false);
}
