// The host's certificate form: the load list's orders, the print parameters, and the call of
// the configured Vendix layout on the form prepared for it.
#include "U_CertificadoInspecao.h"

#include "C_FormKit.h"
#include "FiltroTela.h"
#include "PaginasCertificado.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <DBTables.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <Printers.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

#include <QLineEdit>

namespace {

// The selected orders' items of their notes "G" or "I", one row per note, order and product
// (per composition part where the product is certified as parts), with the load list's
// transport and the span of notes, consignees and destinations over all rows.
const char *const SqlRelatorio =
    "SELECT /*PRG#6200*/ TMP.*,\n"
    "  DECODE(TMP.NOTA_INI, TMP.NOTA_FIM, TO_CHAR(TMP.NOTA_INI), TMP.NOTA_INI || ' a ' || TMP.NOTA_FIM) NOTAS,\n"
    "  DECODE(TMP.CONSIGNATARIO_INI, TMP.CONSIGNATARIO_FIM, TMP.CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,\n"
    "  DECODE(TMP.DESTINO_INI, TMP.DESTINO_FIM, TMP.DESTINO_INI, 'DIVERSOS') DESTINO\n"
    "FROM (SELECT DECODE(C.DESCRICAO, NULL, NVL(PROD.DESCRICAO_CERTIFICADO, NVL(PROD.DESCRICAO_FATURAMENTO, PROD.DESCRICAO)),\n"
    "           C.DESCRICAO) DESCRICAO,\n"
    "         PROD.ESPECIE_VOLUME NATUREZA_VOLUME, PROD.ESPECIE_VOLUME EMBALAGEM,\n"
    "         EMP.CIDADE || ' - ' || EMP.UF PONTO_EMBARQUE, EMP.CIDADE, EMP.RAZAO_SOCIAL REMETENTE,\n"
    "         EMP.RAZAO_SOCIAL EMBARCADOR, EMP.ESTABELECIMENTO_ORIGEM, EMP.SIF, EMP.SIF SIF_EMPRESA, EMP.NOME_FANTASIA,\n"
    "         NVL(MAX(NOTA.MARCA), ' ') MARCA,\n"
    "         MIN(MIN(CLI.RAZAO_SOCIAL)) OVER () CONSIGNATARIO_INI, MAX(MAX(CLI.RAZAO_SOCIAL)) OVER () CONSIGNATARIO_FIM,\n"
    "         MIN(MIN(CLI.CIDADE || ' - ' || CLI.UF)) OVER () DESTINO_INI,\n"
    "         MAX(MAX(CLI.CIDADE || ' - ' || CLI.UF)) OVER () DESTINO_FIM,\n"
    "         SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(ROM.CODIGO_VEICULO), 1, 100) || ' PLACA: ' || ROM.PLACA_VEICULO\n"
    "           MEIO_TRANSPORTE,\n"
    "         ROM.PLACA_VEICULO, ROM.PLACA_VEICULO || ' - ' || ROM.UF_PLACA PLACAS,\n"
    "         TO_CHAR(ROM.DATA_SAIDA, 'HH24:MI') HORA_LACRE, ROM.NUMERO_LACRE,\n"
    "         MIN(MIN(NOTA.NOTA_SAIDA)) OVER () NOTA_INI, MAX(MAX(NOTA.NOTA_SAIDA)) OVER () NOTA_FIM,\n"
    "         DECODE(NVL(C.QUANTIDADE, 0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * C.QUANTIDADE) QUANTIDADE,\n"
    "         DECODE(NVL(C.QUANTIDADE, 0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * C.QUANTIDADE) NUMERO_VOLUMES,\n"
    "         DECODE(NVL(C.PERCENTUAL, 0), 0, SUM(ITEM.PESO), SUM(ITEM.PESO) * C.PERCENTUAL / 100) PESO,\n"
    "         COUNT(*) OVER (PARTITION BY NOTA.SEQUENCIAL_NOTA_SAIDA) QTDE_ITEM_NOTA,\n"
    "         NOTA.DATA_EMISSAO, NOTA.NOTA_SAIDA, PED.OBSERVACAO_CERTIFICADO,\n"
    "         PED.OBSERVACAO_CERTIFICADO PRODUCAO_VALIDADE_PRODUTO,\n"
    "         NOTA.CODIGO_EMPRESA, PED.SEQUENCIAL_PEDIDO, PROD.SEQUENCIAL_PRODUTO, PROD.CODIGO_PRODUTO, C.ITEM,\n"
    "         MAX(MAX(NVL(PROD.COMESTIVEL, 0))) OVER () COMESTIVEL\n"
    "    FROM KOVRA_MAT.NOTA_SAIDA NOTA\n"
    "    JOIN KOVRA_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = NOTA.SEQUENCIAL_PEDIDO\n"
    "    JOIN KOVRA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE\n"
    "    JOIN KOVRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA\n"
    "    JOIN KOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM ON ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
    "    JOIN KOVRA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO\n"
    "    LEFT JOIN KOVRA_VEN.ROMANEIO ROM ON ROM.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO\n"
    "    LEFT JOIN KOVRA_VEN.COMPOSICAO_CERTIFICADO C ON C.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO\n"
    "   WHERE PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    "     AND NOTA.SITUACAO IN ('G', 'I')\n"
    "   GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, PROD.DESCRICAO, PROD.ESPECIE_VOLUME,\n"
    "         PROD.SEQUENCIAL_PRODUTO, PROD.CODIGO_PRODUTO, EMP.CIDADE, EMP.UF, EMP.RAZAO_SOCIAL,\n"
    "         EMP.ESTABELECIMENTO_ORIGEM, EMP.SIF, EMP.NOME_FANTASIA, ROM.CODIGO_VEICULO, ROM.PLACA_VEICULO,\n"
    "         ROM.UF_PLACA, ROM.DATA_SAIDA, ROM.NUMERO_LACRE, NOTA.SEQUENCIAL_NOTA_SAIDA, NOTA.NOTA_SAIDA,\n"
    "         NOTA.DATA_EMISSAO, NOTA.CODIGO_EMPRESA, PED.SEQUENCIAL_PEDIDO, PED.OBSERVACAO_CERTIFICADO,\n"
    "         C.ITEM, C.DESCRICAO, C.QUANTIDADE, C.PERCENTUAL) TMP\n"
    "ORDER BY TMP.NOTA_SAIDA, TMP.CODIGO_PRODUTO, TMP.ITEM";

// The plants of the orders under key 0: each shipped box's batch, and the order's company for
// a box shipped without one.
const char *const SqlSif =
    "SELECT /*PRG#6201*/ DISTINCT X.SIF FROM (\n"
    "  SELECT NVL(TO_CHAR(LE.CODIGO_SIF), E.SIF) SIF\n"
    "    FROM KOVRA_VEN.PEDIDO P\n"
    "    JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "    JOIN KOVRA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "    LEFT JOIN KOVRA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "    LEFT JOIN KOVRA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE\n"
    "   WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)) X\n"
    " WHERE X.SIF IS NOT NULL\n"
    " ORDER BY X.SIF";

// Page set-up of one printer component: its name and title, its size in lines and columns, and its
// character pitch. The line pitch is no member because both definitions use Seis. The constructor
// builds the printers from it, and Imprime applies it again before every run.
struct TDefinicaoImpressora {
  const char *nome, *titulo;
  int linhas, colunas;
  TFonteTamanhoPadrao cpi;
};

// The form's design pages: a print whose export has no page of its own starts on them.
const TDefinicaoImpressora Projeto1{"RDprint1", "CertificadoInspecao", 44, 136, S17cpp},
    Projeto2{"RDprint2", "CertificadoInspecao2", 50, 92, S10cpp};

// Builds a printer component owned by the form and set to the page of its definition. The title
// given here lasts until Imprime replaces it with the name of the document being printed.
TRDprint *CriaImpressora(TComponent *dono, const TDefinicaoImpressora &d) {
  auto *p = new TRDprint(dono);
  p->SetName(d.nome);
  p->SetTitulo(d.titulo);
  p->SetPortaComunicacao("LPT1");
  p->SetUsaGerenciadorImpr(true);
  p->SetAcentuacao(SemAcento);
  AplicaPagina(p, d.linhas, d.colunas, Seis, d.cpi);
  // Abort raises EAbort, which Imprime catches apart from real errors: a cancelled print ends as
  // NadaImpresso, with no message and with the layout's writes rolled back.
  p->OnCancel = [](TComponent *) { Abort(); };
  return p;
}

// Why the selected orders give the report no row: their load list not invoiced yet, none of
// their notes generated or printed, or those notes without product items.
QString SemProdutos(TComponent *dono) {
  TQuery q(dono);
  q.SetDatabaseName("Data_Base");
  // Reads the orders from key 0 of CLAUSULA_IN, so Imprime must have filled it before calling
  // this. An aggregate without GROUP BY gives one row even when nothing matches, so the fields can
  // be read without testing for an empty result.
  q.SQL()->SetText("SELECT COUNT(*) NOTAS, COUNT(CASE WHEN SITUACAO IN ('G', 'I') THEN 1 END) VALIDAS\n"
                   "FROM KOVRA_MAT.NOTA_SAIDA\n"
                   "WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)");
  q.Open();
  // The reasons are tested from the widest to the narrowest. With 3 notes of which 1 is 'G', NOTAS
  // is 3 and VALIDAS is 1, so both tests fail and what remains is that the notes have no product
  // items.
  const QString motivo =
      q.FieldByName("NOTAS")->AsInteger() == 0
          ? "Os pedidos selecionados ainda não têm nota fiscal: fature o romaneio antes de imprimir."
      : q.FieldByName("VALIDAS")->AsInteger() == 0
          ? "Nenhuma nota fiscal dos pedidos selecionados está gerada ou impressa (as canceladas não saem no documento)."
          : "As notas fiscais dos pedidos selecionados não têm itens de produto.";
  return "Não há produtos para imprimir!\n" + motivo;
}

// What the paper carries where an override field is left empty, shown grey in it.
void MostraPadrao(TEdit *campo, const QString &valor) {
  // A placeholder shows only while the field is empty and is not part of its text, so the field
  // still reads as empty. An empty valor clears the hint, and a control that is not a line edit is
  // left alone.
  if (auto *linha = qobject_cast<QLineEdit *>(campo->Widget())) linha->setPlaceholderText(valor.trimmed());
}

// Tells whether the layout wrote on this printer: one page holding text is enough, while pages
// without text count as nothing. Imprime uses it to choose between closing a job and discarding
// it.
bool TemTexto(const TRDprint *p) {
  for (const textprint::Page &pagina : p->Job().pages)
    if (!pagina.texts.empty()) return true;
  return false;
}

}  // namespace

// Builds the whole form in code, each piece before those that refer to it: queries, their data
// sources, then the lists, memo and grid bound to them. The click and close-up handlers come last,
// when everything they touch exists. No query is opened here; FormShow or MostraRomaneio does
// that.
TF_CertificadoInspecao::TF_CertificadoInspecao(TComponent *AOwner) : TF_Print_Form5(AOwner) {
  SetName("F_CertificadoInspecao");
  // the layouts reach the form's own blocks through its print context
  Impressao.VerificaDiversosImpressao = [this] { VerificaDiversosImpressao(); };
  Impressao.RemoveQuebraLinha = [this](const QString &Texto) { return RemoveQuebraLinha(Texto); };
  Impressao.ImprimeTotaisGuiaTransitoGanfiro = [this] { ImprimeTotaisGuiaTransitoGanfiro(); };
  Impressao.ImprimeTotaisGuiaTransitoOsmira = [this] { ImprimeTotaisGuiaTransitoOsmira(); };
  Impressao.ImprimeTotaisCertificadoSanitarioOsmira = [this] { ImprimeTotaisCertificadoSanitarioOsmira(); };
  Impressao.ImprimeTotaisFormularioGuia = [this] { ImprimeTotaisFormularioGuia(); };
  Impressao.ImprimeTotaisGuiaTransitoAstura = [this] { ImprimeTotaisGuiaTransitoAstura(); };
  SetCaption("Certificado de Inspeção");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMaximize);
  SetBounds(0, 0, 980, 640);
  for (TSpeedButton *b : {B_Exportar, B_Envia}) b->SetVisible(false);

  const auto fonte = [this](const QString &nome, TDataSet *dados) { return CriaFonteLeitura(this, nome, dados); };
  // Only companies the user has permission for are listed. ORDER BY 2 sorts on the built
  // description, which starts with the zero-padded code, so company 2 comes before company 10.
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL DESCRICAO,\n"
                              "  CIDADE || ' - ' || UF CIDADE, RAZAO_SOCIAL NOME_EMPRESA\n"
                              "FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 2");
  DS_Empresa = fonte("DS_Empresa", Q_Empresa);
  // TRUNC drops the time of issue, so both ends of the period are whole days: a load list issued
  // at 15:30 on DATA_FINAL is still listed.
  Q_Romaneio = ConsultaNomeada(this, "Q_Romaneio",
                               "SELECT R.SEQUENCIAL_ROMANEIO, R.SEQUENCIAL_ROMANEIO || ' - ' ||\n"
                               "  TO_CHAR(R.DATA_EMISSAO, 'DD/MM/YYYY') || ' - ' || NVL(R.PLACA_VEICULO, '') DESCRICAO\n"
                               "FROM KOVRA_VEN.ROMANEIO R\n"
                               "WHERE R.CODIGO_EMPRESA = :EMPRESA AND TRUNC(R.DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
                               "ORDER BY R.SEQUENCIAL_ROMANEIO");
  // The parameter types are declared up front because a value set later can be an empty QVariant,
  // which carries no type of its own.
  Q_Romaneio->ParamByName("EMPRESA")->SetDataType(ftFloat);
  Q_Romaneio->ParamByName("DATA_INICIAL")->SetDataType(ftDate);
  Q_Romaneio->ParamByName("DATA_FINAL")->SetDataType(ftDate);
  DS_Romaneio = fonte("DS_Romaneio", Q_Romaneio);
  // The LEFT JOIN keeps an order whose client record is not found; it appears without name and
  // destination, and can still be selected for printing.
  Q_Pedidos = ConsultaNomeada(this, "Q_Pedidos",
                              "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_CLIENTE, C.RAZAO_SOCIAL,\n"
                              "  C.CIDADE || ' - ' || C.UF DESTINO, P.OBSERVACAO_CERTIFICADO\n"
                              "FROM KOVRA_VEN.PEDIDO P LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                              "WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO ORDER BY P.SEQUENCIAL_PEDIDO");
  // ROMANEIO is null when the period holds no load list. A comparison with null matches no row, so
  // the grid then comes up empty.
  Q_Pedidos->ParamByName("ROMANEIO")->SetDataType(ftFloat);
  DS_Pedidos = fonte("DS_Pedidos", Q_Pedidos);
  Q_Verifica_Imprime_Dados = ConsultaNomeada(this, "Q_Verifica_Imprime_Dados",
                                             "SELECT NVL(IMPRIME_DADOS_CERTIFICADO, 0) IMPRIME_DADOS_CERTIFICADO,\n"
                                             "  NVL(SOMA_FRETE_NOTA, 0) SOMA_FRETE_NOTA, CODIGO_EMPRESA\n"
                                             "FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Verifica_Imprime_Dados->ParamByName("CODIGO_EMPRESA")->SetDataType(ftFloat);
  Q_Relatorio = ConsultaNomeada(this, "Q_Relatorio", SqlRelatorio);
  Q_SIF = ConsultaNomeada(this, "Q_SIF", SqlSif);

  RDprint1 = CriaImpressora(this, Projeto1);
  RDprint2 = CriaImpressora(this, Projeto2);

  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localiza", "Lista os romaneios da empresa no período",
                         FamiliaAntiga);
  B_SelecionaTodos = CriaBotao(this, ToolBar1, "B_SelecionaTodos", "&Todos", "Seleciona todos os pedidos do romaneio",
                               FamiliaAntiga);

  Panel_Filtro = CriaPainelFiltro(this);
  combo_empresas = CriaListaFiltro(this, Panel_Filtro, "combo_empresas", "lblEmpresa", "Empresa", 8, 300, DS_Empresa,
                                   "CODIGO_EMPRESA", "DESCRICAO");
  CriaPeriodoFiltro(this, Panel_Filtro, 318, ADTDataInicial, ADTDataFinal);
  combo_romaneio = CriaListaFiltro(this, Panel_Filtro, "combo_romaneio", "lblRomaneio", "Romaneio", 534, 300, DS_Romaneio,
                                   "SEQUENCIAL_ROMANEIO", "DESCRICAO");

  // The panel takes a fixed strip at the bottom and the grid, aligned to the client area, gets
  // what is left. The controls inside are placed by absolute coordinates.
  auto *parametros = CreateControl<TPanel>(this, this, "Panel_Parametros");
  parametros->SetAlign(alBottom);
  parametros->SetHeight(330);
  // Puts a label at y and its field 16 below. A field asked for at y = 4 therefore sits at 20,
  // which is the top that the controls placed by hand in the same row use.
  const auto edita = [&](const QString &nome, const QString &rotulo, int x, int y, int w, const QString &texto = {}) {
    CriaRotulo(this, parametros, "lbl_" + nome, rotulo, x, y, w);
    auto *e = CreateControl<TEdit>(this, parametros, nome);
    e->SetBounds(x, y + 16, w, 22);
    e->SetText(texto);
    return e;
  };
  // Same placing as edita, for whole numbers: no decimals are accepted, and Imprime casts the
  // document number to int.
  const auto numero = [&](const QString &nome, const QString &rotulo, int x, int y, int w) {
    CriaRotulo(this, parametros, "lbl_" + nome, rotulo, x, y, w);
    auto *e = CreateControl<TNumEdit>(this, parametros, nome);
    e->SetDecimals(0);
    e->SetBounds(x, y + 16, w, 22);
    return e;
  };
  const auto caixa = [&](const QString &nome, const QString &texto, int x, int y, int w) {
    auto *c = CreateControl<TCheckBox>(this, parametros, nome);
    c->SetCaption(texto);
    c->SetBounds(x, y, w, 20);
    return c;
  };
  ZoruzoRadioGroup1 = CreateControl<TcxRadioGroup>(this, parametros, "ZoruzoRadioGroup1");
  ZoruzoRadioGroup1->SetCaption("Documentos");
  ZoruzoRadioGroup1->SetBounds(8, 4, 180, 86);
  // Imprime goes by the position, not the text: 0 is the transit guide, while 1 and 2 both take
  // the certificate configuration. Reordering these items would change which layout is called.
  for (const char *item : {"Guia de Trânsito", "Certificado Sanitário", "Certificado Adicional"})
    ZoruzoRadioGroup1->Items()->Add(item);
  edSerie = edita("edSerie", "Série", 200, 4, 50, "0");
  edGrau1 = edita("edGrau1", "Graus", 260, 4, 50, "0");
  edGrau2 = CreateControl<TEdit>(this, parametros, "edGrau2");
  edGrau2->SetBounds(314, 20, 70, 22);
  edGrau2->SetText("GRAUS");
  edVias = numero("edVias", "Vias", 394, 4, 50);
  edNumeroDocumento = numero("edNumeroDocumento", "Número do Documento", 454, 4, 130);
  CriaRotulo(this, parametros, "lblHoraLacre", "Hora Lacre", 594, 4, 80);
  ZoruzoDateTimeEdit3 = CreateControl<TDateTimePicker>(this, parametros, "ZoruzoDateTimeEdit3");
  ZoruzoDateTimeEdit3->SetKind(dtkTime);
  ZoruzoDateTimeEdit3->SetFormat("HH:mm");
  ZoruzoDateTimeEdit3->SetBounds(594, 20, 70, 22);
  ZoruzoDateTimeEdit3->SetTime(QTime(0, 0));
  EdtSIF = edita("EdtSIF", "SIF", 674, 4, 70);
  CriaRotulo(this, parametros, "lblDataEmissao", "Data Emissão", 754, 4, 100);
  edit_data_emissao = CreateControl<TcxDateEdit>(this, parametros, "edit_data_emissao");
  edit_data_emissao->SetBounds(754, 20, 100, 22);
  edit_data_emissao->Clear();
  // These five fields, down to edit_embarcador, are the overrides for which Imprime shows the
  // report's own values as hints and AbrePedidos clears them.
  edit_notas = edita("edit_notas", "Notas", 200, 48, 180);
  edit_consignatario = edita("edit_consignatario", "Consignatário", 390, 48, 260);
  edit_destino = edita("edit_destino", "Destino", 660, 48, 194);
  edit_remetente = edita("edit_remetente", "Remetente", 200, 92, 300);
  edit_embarcador = edita("edit_embarcador", "Embarcador", 510, 92, 344);
  edObsGeral = edita("edObsGeral", "Observação Geral", 8, 136, 846);
  CriaRotulo(this, parametros, "lblMemo1", "Observações Corpo", 8, 180, 200);
  Memo1 = CreateControl<TMemo>(this, parametros, "Memo1");
  Memo1->SetBounds(8, 196, 420, 60);
  // the guides print the memo's lines as it wraps them: at a count of characters, the
  // narrowest width a guide justifies to, so any screen and a headless run print alike
  Memo1->SetWrapColumns(72);
  CriaRotulo(this, parametros, "lblDBMemo1", "Menor e Maior Data de Produção e de Validade", 438, 180, 416);
  DBMemo1 = CreateControl<TDBMemo>(this, parametros, "DBMemo1");
  DBMemo1->SetBounds(438, 196, 416, 60);
  // Bound to the same source as the grid, so the memo follows the order the grid stands on.
  DBMemo1->SetDataSource(DS_Pedidos);
  DBMemo1->SetDataField("OBSERVACAO_CERTIFICADO");
  CheckBox1 = caixa("CheckBox1", "Imprime Data de Validade", 8, 100, 180);
  CheckBox1->SetChecked(true);
  CheckBox2 = caixa("CheckBox2", "Com Desdobramento de Transferência", 8, 262, 260);
  edtPontoEmbarque = edita("edtPontoEmbarque", "Ponto Embarque", 8, 284, 160);
  edtMarca = edita("edtMarca", "Marca ou Letreiro", 178, 284, 160);
  edtEstabelecimentoOrigem = edita("edtEstabelecimentoOrigem", "Estabelecimento de Origem", 348, 284, 170);
  edtRemetente = edita("edtRemetente", "Remetente", 528, 284, 160);
  edtEmbarcador = edita("edtEmbarcador", "Embarcador", 698, 284, 156);

  DBGrid2 = CreateControl<TDBGrid>(this, this, "DBGrid2");
  DBGrid2->SetAlign(alClient);
  DBGrid2->SetDataSource(DS_Pedidos);
  DBGrid2->SetReadOnly(true);
  // Row and multiple selection are added to the options already set. SelecionaTodos and
  // Selecionados both work on the bookmarks this keeps in SelectedRows.
  DBGrid2->SetOptions(DBGrid2->Options() | dgRowSelect | dgMultiSelect);
  DBGrid2->BeginUpdate();
  DBGrid2->AddColumn("SEQUENCIAL_PEDIDO", "Pedido", 80);
  DBGrid2->AddColumn("NUMERO_PEDIDO", "Número", 80);
  DBGrid2->AddColumn("CODIGO_CLIENTE", "Cliente", 70);
  DBGrid2->AddColumn("RAZAO_SOCIAL", "Razão Social", 320);
  DBGrid2->AddColumn("DESTINO", "Destino", 220);
  DBGrid2->EndUpdate();

  // The lists cascade: a new company searches its load lists again, which in turn reopens the
  // orders, while a new load list reopens the orders alone. The dates are read when the search
  // runs.
  B_Localiza->OnClick = [this](TComponent *) { LocalizaRomaneios(); };
  B_SelecionaTodos->OnClick = [this](TComponent *) { SelecionaTodos(); };
  combo_empresas->OnCloseUp = [this](TComponent *) { LocalizaRomaneios(); };
  combo_romaneio->OnCloseUp = [this](TComponent *) { AbrePedidos(); };
}

// Fills the filter for a form opened without a load list. MostraRomaneio may run before the form
// is shown and leaves Q_Pedidos open; resetting company and period here would lose the list it
// chose.
void TF_CertificadoInspecao::FormShow(TComponent *Sender) {
  TF_Print_Form5::FormShow(Sender);
  if (Q_Pedidos->Active()) return;  // opened on one load list already
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(RetornaEmpresa());
  // Today comes from the server, so a wrong workstation clock does not shift the period. On the
  // 20th it runs from the 13th to the 20th, eight days with both ends included.
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  ADTDataInicial->SetDate(hoje.addDays(-7));
  ADTDataFinal->SetDate(hoje);
  LocalizaRomaneios();
}

// Runs the search with the company and period now on screen. The query is closed first so that it
// runs again with the new parameters, and AbrePedidos is called at the end so the grid never keeps
// the orders of the former load list.
void TF_CertificadoInspecao::LocalizaRomaneios() {
  Q_Romaneio->Close();
  Q_Romaneio->ParamByName("EMPRESA")->SetValue(combo_empresas->KeyValue());
  Q_Romaneio->ParamByName("DATA_INICIAL")->SetValue(ADTDataInicial->Date());
  Q_Romaneio->ParamByName("DATA_FINAL")->SetValue(ADTDataFinal->Date());
  Q_Romaneio->Open();
  // The first load list found is chosen at once. With none found the key becomes null, which
  // empties the grid through AbrePedidos.
  combo_romaneio->SetKeyValue(Q_Romaneio->IsEmpty() ? QVariant() : Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  AbrePedidos();
}

void TF_CertificadoInspecao::AbrePedidos() {
  // The hints came from the last print and would be wrong for other orders. They stay blank until
  // Imprime has a report to read.
  for (TEdit *campo : {edit_notas, edit_consignatario, edit_destino, edit_remetente, edit_embarcador})
    MostraPadrao(campo, QString());  // another load list's paper
  Q_Pedidos->Close();
  Q_Pedidos->ParamByName("ROMANEIO")->SetValue(combo_romaneio->KeyValue());
  Q_Pedidos->Open();
}

// Opens the form on one load list. It returns false, with company, period and orders unchanged,
// when the list does not exist or belongs to a company the user has no permission for.
bool TF_CertificadoInspecao::MostraRomaneio(double Romaneio) {
  TQuery q(this);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT CODIGO_EMPRESA, TRUNC(DATA_EMISSAO) DATA_EMISSAO FROM KOVRA_VEN.ROMANEIO\n"
                   "WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1");
  q.ParamByName("ROMANEIO")->SetValue(Romaneio);
  q.Open();
  if (q.IsEmpty()) return false;
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(q.FieldByName("CODIGO_EMPRESA")->Value());
  // Both ends are set to the day of issue, so the search is sure to include the wanted list among
  // those offered.
  ADTDataInicial->SetDate(q.FieldByName("DATA_EMISSAO")->AsDateTime().date());
  ADTDataFinal->SetDate(q.FieldByName("DATA_EMISSAO")->AsDateTime().date());
  LocalizaRomaneios();
  // LocalizaRomaneios lands on the first list of that day. If 118 and 120 were issued together and
  // 120 is asked for, the form stands on 118 here, so the key is set again and the orders are
  // reopened.
  combo_romaneio->SetKeyValue(Romaneio);
  AbrePedidos();
  return true;
}

void TF_CertificadoInspecao::SelecionaTodos() {
  if (!Q_Pedidos->Active() || Q_Pedidos->IsEmpty()) return;
  const TBookmark atual = Q_Pedidos->GetBookmark();
  // A row is marked through the query's current record, so the cursor has to visit each order. The
  // bookmark taken before brings the user back to the order they were on.
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) DBGrid2->SelectedRows()->SetCurrentRowSelected(true);
  Q_Pedidos->GotoBookmark(atual);
}

// Gives the orders to print. Marked rows win; with none marked, the order under the cursor is
// taken alone; with no orders the list is empty, which Imprime reports as an error.
QList<double> TF_CertificadoInspecao::Selecionados() {
  QList<double> pedidos;
  if (!Q_Pedidos->Active() || Q_Pedidos->IsEmpty()) return pedidos;
  TBookmarkList *marcados = DBGrid2->SelectedRows();
  if (marcados->Count() == 0) return {Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()};
  const TBookmark atual = Q_Pedidos->GetBookmark();
  Q_Pedidos->DisableControls();  // the grid and the memo stay on the current order
  for (int i = 0; i < marcados->Count(); ++i) {
    // Order numbers are read from the query, so it has to move to each marked row in turn. The
    // position saved above is restored before the controls are enabled again.
    Q_Pedidos->GotoBookmark(marcados->Items(i));
    pedidos << Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  }
  Q_Pedidos->GotoBookmark(atual);
  Q_Pedidos->EnableControls();
  return pedidos;
}

// Runs the configured layout over the selected orders and tells how it ended. Falhou comes with a
// text in Erro; NadaImpresso means cancelled, left without text, or previewed and not printed;
// Impresso means a document went out. The order matters: key 0 feeds the report, the report feeds
// the fields and totals the layout reads, and the printers must be open before the layout runs.
// The early returns happen before a transaction is started.
TF_CertificadoInspecao::TResultado TF_CertificadoInspecao::Imprime(bool Visualiza, QString &Erro) {
  const int tipo = ZoruzoRadioGroup1->ItemIndex();
  if (tipo < 0) {
    Erro = "Informe o tipo de Documento para imprimir!";
    return TResultado::Falhou;
  }
  const QList<double> pedidos = Selecionados();
  if (pedidos.isEmpty()) {
    Erro = "Nenhum pedido selecionado para a impressão!";
    return TResultado::Falhou;
  }
  const bool guia = tipo == 0;
  const QString falha = guia ? "Não foi possível executar a impressão da(s) guia(s) de transito!"
                             : "Não foi possível executar a impressão do(s) certificado(s) sanitário!";
  const char *configuracao = guia ? "imprime_guia_transito" : "imprime_certificado_inspecao";
  // A name in Exportacao takes the place of the configured one, so a caller can run a given layout
  // without touching the configuration.
  const QString nome =
      Exportacao.isEmpty() ? RetornaConfiguracao(configuracao).toString().trimmed() : Exportacao.trimmed();
  if (nome.isEmpty()) {
    Erro = falha + QString("\nNenhum layout está configurado (%1).").arg(configuracao);
    return TResultado::Falhou;
  }
  // An unset ProcuraLayout is treated like a name it does not know: both give a null layout and
  // the same message.
  const TLayoutCertificado layout = ProcuraLayout ? ProcuraLayout(nome) : nullptr;
  if (!layout) {
    Erro = falha + QString("\nO layout %1 não foi encontrado no módulo de notas fiscais.").arg(nome);
    return TResultado::Falhou;
  }

  TDatabase *db = TDatabase::FindDatabase("Data_Base");
  // Key 0 is emptied first so that orders of an earlier selection are not mixed in. SqlRelatorio,
  // SqlSif and SemProdutos all read the orders from it.
  LimpaClausulaIn(0);
  InsereClausulaInNumeros(0, pedidos);
  // a layout may have put its own report here on an earlier print
  Q_Relatorio->Close();
  Q_Relatorio->SQL()->SetText(SqlRelatorio);
  Q_Relatorio->Open();
  if (Q_Relatorio->IsEmpty()) {
    Erro = SemProdutos(this);
    return TResultado::Falhou;
  }
  // NOTAS, CONSIGNATARIO and DESTINO are spans over all rows, so the first row speaks for the
  // whole selection: notes 101 to 105 show as '101 a 105', a single one as '101', and differing
  // consignees as 'DIVERSOS'. Sender and shipper are those of the first row's company.
  MostraPadrao(edit_notas, Q_Relatorio->FieldByName("NOTAS")->AsString());
  MostraPadrao(edit_consignatario, Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString());
  MostraPadrao(edit_destino, Q_Relatorio->FieldByName("DESTINO")->AsString());
  MostraPadrao(edit_remetente, Q_Relatorio->FieldByName("REMETENTE")->AsString());
  MostraPadrao(edit_embarcador, Q_Relatorio->FieldByName("EMBARCADOR")->AsString());
  if (!Q_Empresa->Active()) Q_Empresa->Open();
  // Places Q_Empresa on the company that issued the first note, which can differ from the row it
  // stood on. It may still be closed here, so it is opened when needed.
  Q_Empresa->Locate("CODIGO_EMPRESA", Q_Relatorio->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Verifica_Imprime_Dados->Close();
  Q_Verifica_Imprime_Dados->ParamByName("CODIGO_EMPRESA")->SetValue(Q_Relatorio->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Verifica_Imprime_Dados->Open();
  // Its text has no parameter and depends on the rows under key 0, so it must be run again for
  // each selection; left open, it would still hold the plants of the last one.
  Q_SIF->Close();
  Q_SIF->Open();
  // The value is a maximum over all rows, so reading the first is enough. It also takes part in
  // the choice of the page further down.
  layout_comestivel = Q_Relatorio->FieldByName("COMESTIVEL")->AsInteger();  // any product of the orders edible
  // The print state lives in members shared with the layouts, so each run starts it afresh. With
  // ChecouDiversos left true, VerificaDiversosImpressao would keep the decision taken for an
  // earlier selection.
  Col = 0;
  ChecouDiversos = ImprimeDiversos = false;
  NumeroDocumento = Numero_Documento = int(edNumeroDocumento->Value());
  QuantidadePedidos = Quantidade_Documentos = int(pedidos.size());
  Consignatario = Consignatario_Primeiro = Consignatario_Ini = Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
  Destino = Destino_Primeiro = Destino_Ini = Q_Relatorio->FieldByName("DESTINO")->AsString();
  Consignatario_Fim = Destino_Fim = QString();
  // the form's closing blocks print the totals their caller leaves: the selection's, so that
  // no guide prints a zero weight on its official form
  double peso = 0, quantidade = 0;
  for (; !Q_Relatorio->Eof(); Q_Relatorio->Next()) {
    peso += Q_Relatorio->FieldByName("PESO")->AsFloat();
    quantidade += Q_Relatorio->FieldByName("QUANTIDADE")->AsFloat();
  }
  // The sum above leaves the report at its end; without going back, a layout that reads from the
  // current row would find nothing to print.
  Q_Relatorio->First();
  Total_Peso = Total_Formulario_Peso = peso;
  Total_Quantidade = Total_Formulario_Qtde = quantidade;

  // An export with a page of its own prints on that printer alone; every job is set up anew.
  QList<TRDprint *> impressoras{RDprint1, RDprint2};
  // An earlier export may have left its own page on either printer, so both go back to their
  // design pages before this one's page is looked up.
  for (const TDefinicaoImpressora *d : {&Projeto1, &Projeto2})
    AplicaPagina(d == &Projeto1 ? RDprint1 : RDprint2, d->linhas, d->colunas, Seis, d->cpi);
  // An export without a page of its own gets a null here: both printers then stay in the list, and
  // the text test after the run sorts out which one was used.
  if (const TPaginaCertificado *pagina = PaginaCertificado(nome, layout_comestivel)) {
    TRDprint *p = pagina->impressora == 2 ? RDprint2 : RDprint1;
    AplicaPagina(p, pagina->linhas, pagina->colunas, pagina->lpp, pagina->cpi);
    impressoras = {p};
  }
  for (TRDprint *p : impressoras) {
    p->OpcoesPreview()->SetPreview(Visualiza);
    // printed from the preview, the document keeps what its layout wrote, as a print does
    p->OpcoesPreview()->SetBotaoImprimir(Ativo);
    p->SetTitulo(guia ? "GuiaTransito" : "CertificadoSanitario");
    p->Abrir();
  }
  // Starts as failed, so an error that ends the layout halfway leaves Falhou standing without each
  // handler having to set it.
  TResultado resultado = TResultado::Falhou;
  // The layout takes a pointer to a component pointer, so it gets the address of this local
  // variable.
  TComponent *formulario = this;
  // the layout asks for the billing method after every row: one configuration for the run
  metodoC = -1;
  // The -1 set just before makes MetodoC read the configuration; the answer is then kept as 1 or 0
  // and the layout's calls are served from it.
  metodoC = MetodoC() ? 1 : 0;
  // What the layout writes (the batches it stamps) stays only once its document printed.
  const bool propria = !db->InTransaction();
  // A transaction is started only when none is open. If the caller already has one, what the
  // layout wrote is left for that caller to commit or roll back.
  if (propria) db->StartTransaction();
  try {
    layout(&formulario);
    // the jobs the layout wrote on print (or show); an untouched one gives no empty sheet;
    // only a printed one (from the preview too) keeps what the layout wrote
    resultado = TResultado::NadaImpresso;
    for (TRDprint *p : impressoras) {
      // Judged by the text written, not by the job having been opened, since every printer in the
      // list was opened above.
      if (!TemTexto(p)) {
        p->Descartar();
        continue;
      }
      try {
        // Closing is what sends or shows the job. A printer error is caught inside the loop, so
        // the other printer's job is still closed or discarded.
        p->Fechar();
      } catch (const EPrinterError &e) {
        Erro = (guia ? "A guia de trânsito não foi impressa: " : "O certificado sanitário não foi impresso: ") + e.Message();
        resultado = TResultado::Falhou;
        continue;
      }
      // A failure on one printer outranks a print on the other: once the result is Falhou it stays
      // so, and the transaction started here is rolled back. A preview closed without printing
      // leaves NadaImpresso.
      if (p->Impresso() && resultado != TResultado::Falhou) resultado = TResultado::Impresso;
    }
  } catch (const EAbort &) {
    // EAbort descends from Exception, so it has to be caught first; otherwise a cancelled print
    // would be shown as an error.
    resultado = TResultado::NadaImpresso;
  } catch (const Exception &e) {
    Erro = e.Message();
  } catch (const std::exception &e) {
    Erro = QString::fromUtf8(e.what());
  }
  // InTransaction is asked again because the layout may have ended the transaction itself, and
  // there would be nothing left to commit or roll back.
  if (propria && db->InTransaction()) {
    if (resultado == TResultado::Impresso) db->Commit();
    else db->Rollback();
  }
  // Forgets the kept answer, so a call outside a run reads the configuration as it is then.
  metodoC = -1;
  // a layout that stopped halfway leaves its jobs open: their half sheets never print
  RDprint1->Descartar();
  RDprint2->Descartar();
  return resultado;
}

// Shows a message for Falhou alone. Cancelling, or closing the preview without printing, is the
// user's own choice and passes in silence.
void TF_CertificadoInspecao::ImprimeMostrandoErro(bool Visualiza) {
  QString erro;
  if (Imprime(Visualiza, erro) == TResultado::Falhou) MessageDlg(erro, mtError, {mbOK}, 0);
}

void TF_CertificadoInspecao::B_VisualizaClick(TComponent *) { ImprimeMostrandoErro(true); }

void TF_CertificadoInspecao::B_ImprimeClick(TComponent *) { ImprimeMostrandoErro(false); }

// metodoC holds -1 for not read, 0 for no and 1 for yes. The configuration is consulted only at
// -1, and keeping the answer is left to Imprime, which also resets it.
bool TF_CertificadoInspecao::MetodoC() {
  return metodoC >= 0 ? metodoC == 1 : RetornaConfiguracao("calculo_faturamento").toString() == "METODO_C";
}

// Compares the first consignee and destination with those of the current row. Under METODO_C the
// first pair is taken again from Consignatario and Destino at each call; otherwise it stays as
// Imprime set it.
void TF_CertificadoInspecao::VerificaDiversosImpressao() {
  if (MetodoC()) {
    Consignatario_Ini = Consignatario;
    Destino_Ini = Destino;
  }
  Consignatario_Fim = Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
  Destino_Fim = Q_Relatorio->FieldByName("DESTINO")->AsString();
  // The decision is made once per run, but the closing pair above is refreshed even on later
  // calls, so the order of these steps matters.
  if (ChecouDiversos) return;
  // All three conditions must hold. Two orders for the same consignee with different destinations
  // give false, and so does a single order whatever its names.
  ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim && QuantidadePedidos > 1;
  ChecouDiversos = true;
}

// Reached by the layouts through Impressao.RemoveQuebraLinha; the result is a new string and Texto
// stays as it was.
QString TF_CertificadoInspecao::RemoveQuebraLinha(const QString &Texto) { return QuebrasEmBranco(Texto); }
