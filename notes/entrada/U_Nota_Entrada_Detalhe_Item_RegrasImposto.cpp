/*
 * Builds a modal window that shows three tax rules, for ICMS, IPI and PIS/COFINS, in three
 * read-only vertical grids fed by one query apiece. The constructor creates the queries, ties them
 * to data sources and grids and lays out the rows. ChamaTela keeps the three identifiers and shows
 * the window; FormShow then reads them to fill the parameters and reopen the queries, so the
 * identifiers have to be stored before the window is shown. FormResize shares out the width, and
 * RegrasImpostoEntrada hands out the shared instance, creating it when the global pointer is null.
 */
#include "U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "C_FormKit.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

#include <DBTables.h>
#include <StdCtrls.h>
#include <cxEdit.h>
#include <cxVGrid.h>

#include <cmath>
#include <initializer_list>

// The destructor sets this back to null, so RegrasImpostoEntrada can tell that the window is gone
// and build another.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto *F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;

namespace {

// A scalar subquery instead of a join: a rule whose category is not found still comes back, with a
// null description. It refers to the alias i, so a statement that takes it as %1 must call its
// rule table i.
const char *const DescricaoCategoria =
    "(select c.descricao from kovra_mat.categoria_nota_entrada c where c.categoria = i.sequencial_categoria_entrada) "
    "descricao_categoria_entrada";
// Inserted as %2 in the three statements, so it depends on the alias i in the same way.
const char *const Auditoria = "i.usuario_criacao, i.data_criacao, i.usuario_alteracao, i.data_alteracao";

// How a row shows its value: as text, a rate of 4 or 2 decimals, or a day and time.
enum TFormatoLinha { flTexto, flTaxa4, flTaxa2, flData };

// An aggregate filled in member order: {"cgc", "CNPJ"} is a complete text row, and a hint can be
// given only after a format.
struct TLinha {
  const char *Campo, *Titulo;
  TFormatoLinha Formato = flTexto;
  const char *Dica = "";
};

// Creates the rows in list order and names them from the prefix and a counter that starts at 1, so
// the first ICMS row is vgICMSRow1. Inserting an entry in the middle renumbers the names of those
// after it. Text rows keep the grid's default editor.
void Linhas(TcxDBVerticalGrid *Grade, const QString &Prefixo, std::initializer_list<TLinha> Linhas) {
  int n = 0;
  for (const TLinha &l : Linhas) {
    TcxDBEditorRow *r = Grade->CreateRow(QString("%1Row%2").arg(Prefixo).arg(++n), l.Campo, l.Titulo);
    r->SetHint(l.Dica);
    // Both rate formats use the same editor class and differ in decimals: 12.5 shows four of them
    // under flTaxa4 and two under flTaxa2. The part after the semicolon is the form for negative
    // values.
    if (l.Formato == flTaxa4 || l.Formato == flTaxa2)
      r->SetEditPropertiesClass<TcxCurrencyEditProperties>()->SetDisplayFormat(l.Formato == flTaxa4 ? ",0.0000;-,0.0000"
                                                                                                    : ",0.00;-,0.00");
    else if (l.Formato == flData)
      r->SetEditPropertiesClass<TcxDateEditProperties>()->SetDisplayFormat("dd/mm/yyyy hh:mm");
  }
}

// The grid is bound to its source with editing off. The header width is a starting value that a
// caller may replace afterwards.
TcxDBVerticalGrid *Grade(TForm *Form, TGroupBox *Caixa, const QString &Nome, TDataSource *Fonte) {
  auto *g = CreateControl<TcxDBVerticalGrid>(Form, Caixa, Nome);
  g->SetAlign(alClient);
  g->SetDataSource(Fonte);
  g->SetEditing(false);
  g->SetRowHeaderWidth(150);
  return g;
}

// The form is both owner and parent, so the box docks against the form's edges and is freed with
// it.
TGroupBox *Caixa(TForm *Form, const QString &Nome, const QString &Titulo, TAlign Alinhamento) {
  auto *g = CreateControl<TGroupBox>(Form, Form, Nome);
  g->SetCaption(Titulo);
  g->SetAlign(Alinhamento);
  return g;
}

// Closed, given its identifier (a real number), opened; the rates take "#,0.00".
void Abre(TQuery *Consulta, const char *Parametro, double Id, std::initializer_list<const char *> Taxas) {
  // Closing first lets the same query run again for another identifier, and the parameter must be
  // set before Open, which runs the statement with it. A double holds whole identifiers exactly up
  // to 2^53.
  Consulta->Close();
  Consulta->ParamByName(Parametro)->SetAsFloat(Id);
  Consulta->Open();
  // Applied after Open, when there are fields to find, and again at each showing. A name absent
  // from the select would raise an error here.
  for (const char *campo : Taxas) Consulta->FieldByName(campo)->SetDisplayFormat("#,0.00");
}

}  // namespace

// The order counts: queries, then the sources over them, then the boxes, then the grids, which
// need both a box and a source. Moving a step above one it relies on would pass a pointer that is
// not set yet.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(TComponent *AOwner)
    : TForm(AOwner) {
  SetName("F_Nota_Entrada_Detalhe_Item_RegrasImposto");
  SetCaption("Regras de Impostos de Entrada");
  SetPosition(poScreenCenter);
  SetBorderIcons(biSystemMenu | biMaximize);
  SetBounds(0, 0, 1180, 760);
  TToolBarPadrao barra = CriaToolBarPadrao(this, this, FamiliaNova);
  B_Sair = CriaBotao(this, barra.ToolBar1, "B_Sair", "&Sair", "Sair", FamiliaNova);
  // Setting the modal result is what ends the ShowModal call in ChamaTela.
  B_Sair->OnClick = [this](TComponent *) { SetModalResult(mrCancel); };

  // The outer join (+) keeps a rule without a fiscal classification, with codigo_ncm null. Null
  // codes fall into a default text: a null difal_forma_calculo reads 'Base Única (Por Fora)', and
  // a null motivo_reducao_ad_rem becomes 9 and reads 'Outros'.
  Q_ICMS = ConsultaNomeada(
      this, "Q_ICMS",
      QString("select i.id_parametro_imp_ent_icms, i.sequencial_categoria_entrada, %1,\n"
              "  i.uf_origem, i.uf_destino, i.natureza_estabelecimento, i.enquadramento_estabelecimento,\n"
              "  decode(nvl(i.natureza_estabelecimento, 0), 1, 'Distribuidor', 2, 'Fabricante', 3, 'Operador Logístico',\n"
              "         4, 'Importador', '') descricao_natureza,\n"
              "  decode(nvl(i.enquadramento_estabelecimento, 0), 1, 'Consumidor', 2, 'Simples Nacional', '') "
              "descricao_enquadramento,\n"
              "  i.id_classificacao_fiscal, f.codigo_ncm, i.data_inicial, i.data_final, i.codigo_natureza_operacao,\n"
              "  i.codigo_situacao_tributaria, i.aliquota, i.aliquota_reducao, i.perc_st_interno, i.perc_st_mva,\n"
              "  i.perc_st_reducao, i.aliquota_diferimento, %2, i.aliquota_origem, i.aliquota_icms_interno,\n"
              "  i.aliquota_diferencial, i.difal_forma_calculo,\n"
              "  case when i.difal_forma_calculo = 'D' then 'Base Dupla (Por Dentro)' else 'Base Única (Por Fora)' end "
              "descricao_difal_forma_calculo,\n"
              "  case when exists (select 1 from kovra_fis.situacao_tributaria s\n"
              "                     where s.codigo_situacao_tributaria = i.codigo_situacao_tributaria\n"
              "                       and s.tributacao_monofasica = 1) then 'Sim' else 'Não' end TRIBUTACAO_MONOFASICA,\n"
              "  nvl(i.motivo_reducao_ad_rem, 9) MOTIVO_REDUCAO_AD_REM,\n"
              "  case when nvl(i.motivo_reducao_ad_rem, 9) = 9 then 'Outros' else 'Transporte coletivo de passageiros' end "
              "DESC_MOTIVO_REDUCAO_AD_REM,\n"
              "  nvl(i.aliquota_destino, 0) ALIQUOTA_DESTINO, nvl(i.aliquota_ad_rem_icms_ret_ant, 0) "
              "ALIQUOTA_AD_REM_ICMS_RET_ANT,\n"
              "  0 selecionado\n"
              "from kovra_fis.parametro_imp_ent_icms i, kovra_fis.classificacao_fiscal f\n"
              "where i.id_classificacao_fiscal = f.id_classificacao_fiscal(+)\n"
              "  and i.id_parametro_imp_ent_icms = :id_parametro_imp_ent_icms")
          .arg(DescricaoCategoria, Auditoria));
  // Both joins are outer ones, so a rule tied to no supplier or no classification still returns
  // its row, with cgc, razao_social or codigo_ncm null. Inner joins would leave the grid empty for
  // such a rule.
  Q_IPI = ConsultaNomeada(
      this, "Q_IPI",
      QString("select i.id_parametro_imp_ent_ipi, i.sequencial_categoria_entrada, %1, i.id_entidade,\n"
              "  fo.cgc, fo.razao_social, i.id_classificacao_fiscal, f.codigo_ncm, i.data_inicial, i.data_final,\n"
              "  i.codigo_situacao_tributaria, i.aliquota, %2, i.credita_ipi, i.debita_ipi, 0 selecionado\n"
              "from kovra_fis.parametro_imp_ent_ipi i, kovra_fis.classificacao_fiscal f, kovra_mat.fornecedor fo\n"
              "where i.id_classificacao_fiscal = f.id_classificacao_fiscal(+)\n"
              "  and i.id_entidade = fo.id_entidade(+)\n"
              "  and i.id_parametro_imp_ent_ipi = :id_parametro_imp_ent_ipi")
          .arg(DescricaoCategoria, Auditoria));
  // The establishment codes have their own meaning here: 1 is 'Pessoa Jurídica' and 2 'Pessoa
  // Física', while the column of the same name in the ICMS statement reads 1 as 'Consumidor' and 2
  // as 'Simples Nacional'. The two decodes cannot be shared.
  Q_PISCOFINS = ConsultaNomeada(
      this, "Q_PISCOFINS",
      QString("select i.id_parametro_imp_ent_piscofins, i.sequencial_categoria_entrada, %1, i.id_entidade,\n"
              "  fo.cgc, fo.razao_social, i.enquadramento_estabelecimento,\n"
              "  decode(i.enquadramento_estabelecimento, 1, 'Pessoa Jurídica', 2, 'Pessoa Física', 3, 'Consumidor Final',\n"
              "         null) descricao_enquadramento,\n"
              "  i.id_classificacao_fiscal, f.codigo_ncm, i.data_inicial, i.data_final, i.codigo_base_credito,\n"
              "  i.codigo_tipo_credito, i.codigo_situacao_tributaria, i.aliquota_pis, i.aliquota_cofins,\n"
              "  i.credito_presumido, %2, i.credita_pis, i.credita_cofins, 0 selecionado\n"
              "from kovra_fis.parametro_imp_ent_piscofins i, kovra_fis.classificacao_fiscal f, kovra_mat.fornecedor fo\n"
              "where i.id_classificacao_fiscal = f.id_classificacao_fiscal(+)\n"
              "  and i.id_entidade = fo.id_entidade(+)\n"
              "  and i.id_parametro_imp_ent_piscofins = :id_parametro_imp_ent_piscofins")
          .arg(DescricaoCategoria, Auditoria));
  DS_ICMS = CriaFonteLeitura(this, "DS_ICMS", Q_ICMS);
  DS_IPI = CriaFonteLeitura(this, "DS_IPI", Q_IPI);
  DS_PISCOFINS = CriaFonteLeitura(this, "DS_PISCOFINS", Q_PISCOFINS);

  // ICMS and IPI dock to the left with the width FormResize gives them, and PIS/COFINS fills what
  // remains.
  GroupBox3 = Caixa(this, "GroupBox3", " ICMS ", alLeft);
  GroupBox2 = Caixa(this, "GroupBox2", " IPI ", alLeft);
  GroupBox1 = Caixa(this, "GroupBox1", " PIS/COFINS ", alClient);
  vgICMS = Grade(this, GroupBox3, "vgICMS", DS_ICMS);
  vgIPI = Grade(this, GroupBox2, "vgIPI", DS_IPI);
  vgPISCOFINS = Grade(this, GroupBox1, "vgPISCOFINS", DS_PISCOFINS);
  // Replaces the 150 set by Grade, so it must come after the grid is created.
  vgICMS->SetRowHeaderWidth(185);
  // The list order is the display order. Coded columns appear through their decoded text, such as
  // descricao_natureza, while the raw natureza_estabelecimento stays in the query without a row.
  Linhas(vgICMS, "vgICMS",
         {{"id_parametro_imp_ent_icms", "Código Regra"},
          {"sequencial_categoria_entrada", "Código Categoria"},
          {"descricao_categoria_entrada", "Categoria"},
          {"uf_origem", "UF Origem"},
          {"uf_destino", "UF Destino"},
          {"descricao_natureza", "Natureza"},
          {"descricao_enquadramento", "Enquadramento"},
          {"codigo_ncm", "NCM"},
          {"data_inicial", "Data Inicial", flData},
          {"data_final", "Data Final", flData},
          {"codigo_natureza_operacao", "CFOP"},
          {"codigo_situacao_tributaria", "CST"},
          {"aliquota", "Alíquota", flTaxa4},
          {"aliquota_reducao", "Redução", flTaxa2},
          {"perc_st_interno", "ST Interna", flTaxa2},
          {"perc_st_mva", "ST MVA", flTaxa2},
          {"perc_st_reducao", "ST Redução", flTaxa2},
          {"aliquota_diferimento", "Alíquota Diferimento", flTaxa4},
          {"usuario_criacao", "Usuário Criação"},
          {"data_criacao", "Data Criação", flData},
          {"usuario_alteracao", "Usuário Alteração"},
          {"data_alteracao", "Data Alteração", flData},
          {"aliquota_origem", "Alíquota Origem", flTaxa2},
          {"aliquota_icms_interno", "Alíq. ICMS Interno", flTaxa2},
          {"aliquota_diferencial", "Alíquota Diferencial", flTaxa2},
          {"descricao_difal_forma_calculo", "Forma Cálculo"},
          {"TRIBUTACAO_MONOFASICA", "Monofásico"},
          {"DESC_MOTIVO_REDUCAO_AD_REM", "Motivo Redução ad rem"},
          {"ALIQUOTA_DESTINO", "Percentual Destino", flTaxa4},
          {"ALIQUOTA_AD_REM_ICMS_RET_ANT", "Alíq.ad rem ICMS Retido Ant.", flTaxa4,
           "Alíquota ad rem ICMS Retido Anteriormente"}});
  Linhas(vgIPI, "vgIPI",
         {{"id_parametro_imp_ent_ipi", "Código Regra"},
          {"sequencial_categoria_entrada", "Código Categoria"},
          {"descricao_categoria_entrada", "Categoria"},
          {"id_entidade", "Fornecedor"},
          {"cgc", "CNPJ"},
          {"razao_social", "Razão Social"},
          {"codigo_ncm", "NCM"},
          {"data_inicial", "Data Inicial", flData},
          {"data_final", "Data Final", flData},
          {"codigo_situacao_tributaria", "CST"},
          {"aliquota", "Alíquota", flTaxa2},
          {"usuario_criacao", "Usuário Criação"},
          {"data_criacao", "Data Criação", flData},
          {"usuario_alteracao", "Usuário Alteração"},
          {"data_alteracao", "Data Alteração", flData}});
  Linhas(vgPISCOFINS, "vgPISCOFINS",
         {{"id_parametro_imp_ent_piscofins", "Código Regra"},
          {"sequencial_categoria_entrada", "Código Categoria"},
          {"descricao_categoria_entrada", "Categoria"},
          {"id_entidade", "Fornecedor"},
          {"cgc", "CNPJ"},
          {"razao_social", "Razão Social"},
          {"descricao_enquadramento", "Enquadramento"},
          {"codigo_ncm", "NCM"},
          {"data_inicial", "Data Inicial", flData},
          {"data_final", "Data Final", flData},
          {"codigo_base_credito", "Base de Crédito"},
          {"codigo_tipo_credito", "Tipo de Crédito"},
          {"codigo_situacao_tributaria", "CST"},
          {"aliquota_pis", "Alíquota PIS", flTaxa2},
          {"aliquota_cofins", "Alíquota COFINS", flTaxa2},
          {"credito_presumido", "Crédito Presumido", flTaxa2},
          {"usuario_criacao", "Usuário Criação"},
          {"data_criacao", "Data Criação", flData},
          {"usuario_alteracao", "Usuário Alteração"},
          {"data_alteracao", "Data Alteração", flData}});
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnResize = [this](TComponent *s) { FormResize(s); };
  // Gives the boxes their widths for the initial window size, without waiting for a resize event.
  FormResize(this);
}

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() {
  // Compared first, so that destroying some other instance leaves the shared pointer alone.
  if (F_Nota_Entrada_Detalhe_Item_RegrasImposto == this) F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI,
                                                           double ID_ParametroPISCOFINS) {
  // FormShow reads these members while ShowModal is running, hence the assignments come first.
  vID_ParametroICMS = ID_ParametroICMS;
  vID_ParametroIPI = ID_ParametroIPI;
  vID_ParametroPISCOFINS = ID_ParametroPISCOFINS;
  ShowModal();
  Close();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow(TComponent *) {
  // The names are in upper case although the select writes them in lower case; field lookup
  // ignores case.
  Abre(Q_ICMS, "id_parametro_imp_ent_icms", vID_ParametroICMS,
       {"ALIQUOTA", "ALIQUOTA_REDUCAO", "PERC_ST_INTERNO", "PERC_ST_MVA", "PERC_ST_REDUCAO", "ALIQUOTA_DIFERIMENTO",
        "ALIQUOTA_DIFERENCIAL", "ALIQUOTA_ORIGEM", "ALIQUOTA_ICMS_INTERNO"});
  Abre(Q_IPI, "id_parametro_imp_ent_ipi", vID_ParametroIPI, {"ALIQUOTA"});
  Abre(Q_PISCOFINS, "id_parametro_imp_ent_piscofins", vID_ParametroPISCOFINS,
       {"ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CREDITO_PRESUMIDO"});
  for (TcxDBVerticalGrid *g : {vgICMS, vgIPI, vgPISCOFINS}) g->Refresh();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize(TComponent *) {
  // At a width of 1180, (1180 - 100) / 3 is 360, less 30 gives 330 for IPI and 380 for ICMS, and
  // the client-aligned PIS/COFINS box takes the rest.
  const int w = int(std::trunc((Width() - 100) / 3.0)) - 30;
  GroupBox1->SetWidth(w);
  GroupBox2->SetWidth(w);
  GroupBox3->SetWidth(w + 50);
}

TF_Nota_Entrada_Detalhe_Item_RegrasImposto *RegrasImpostoEntrada() {
  // DataModule_Library becomes the owner, so it must exist by the first call. Later calls return
  // the same window, which still holds the identifiers of its last showing until ChamaTela
  // replaces them.
  if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto)
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = CreateForm<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(DataModule_Library);
  return F_Nota_Entrada_Detalhe_Item_RegrasImposto;
}
