/*
 * Lists a company's road freight bills for a period and runs the work done on them: editing,
 * deleting, cancelling, returning to pending, releasing for issue and starting a cargo manifest.
 * Filtra feeds the company, dates and situation boxes to Q_Fretes, and each scroll of that query
 * enables the buttons from the current row and from Q_Parametros, which therefore has to be opened
 * before the list. Cancelling, returning and releasing take the marked rows through Selecionados,
 * change the database bill by bill and then call Filtra to show the result.
 */
#include "U_Fretes_CTRC.h"

#include "U_Fretes_CTRC_Detalhe.h"
#include "U_KOVRA.h"
#include "U_ManifestoCarga.h"

#include <RDprint.h>

#include <Dialogs.h>
#include <SysUtils.h>

TF_Fretes_CTRC *F_Fretes_CTRC = nullptr;

namespace {

// What the editor writes of a bill. The insert writes 0 for an empty money, rate or flag
// column; the update also marks the bill changed. Neither touches the situation, the
// inclusion stamps or the documents' keys, which are the database's.
const QStringList ColunasGravadas = {
    "CODIGO_EMPRESA", "NUMERO_CTRC", "SERIE", "DATA_RETORNO", "DATA_PREVISAO_ENTREGA", "SITUACAO_CTE", "QUEMPAGA",
    "TIPO_PRECO", "TIPO_FRETE", "TIPO_VIAGEM", "TIPO_SERVICO", "TIPO_CONHECIMENTO", "ID_ENTIDADE_REMETENTE",
    "ID_ENTIDADE_DESTINATARIO", "ID_ENTIDADE_CONSIGNATARIO", "ID_PROPRIEDADE_REMETENTE", "ID_PROPRIEDADE_DESTINATARIO",
    "ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO", "UF_DESTINATARIO", "ENDERECO_CONSIGNATARIO", "CIDADE_CONSIGNATARIO",
    "UF_CONSIGNATARIO", "ID_CIDADE_COLETA", "ID_CIDADE_ENTREGA", "ID_NATUREZA_CARGA", "QTDE_VOLUMES", "ESPECIE",
    "PESO_FATURA", "M3_LITROS", "TOTAL_FATURA", "UNIDADE_MEDIDA", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA_TRANSPORTADA",
    "NOTA_PROPRIA", "SERIE_NF_TRANSPORTADA", "EMISSAO_NF_TRANSPORTADA", "TOTAL_NF_TRANSPORTADA", "MODELO_NF_TRANSPORTADA",
    "CODIGO_VEICULO", "MARCA_VEICULO", "PLACA", "ID_CIDADE_PLACA", "PLACA_CARRETA", "TRANSPORTADORA", "CODIGO_MOTORISTA",
    "ID_VIAGEM_TRANSPORTADORA", "ID_PRECO_FRETE", "PESO_FRETE", "SITUACAO_TRIBUTACAO_ICMS", "NUMERO_RNTRC", "SEGURADORA",
    "NUMERO_APOLICE", "AVERBACAO", "RESPONSAVEL_SEGURO", "OBSERVACAO", "EMPRESA_ORIGEM_FRETE",
};
// A name added here or to ColunasGravadas enters the list's select, the insert and the update at
// once, so it has to be a real column of FRETE_CTRC. The update passes a null in these columns
// through as it is.
const QStringList ColunasZeradas = {
    "VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "VALOR_TOTAL", "BASE_CALCULO",
    "ALIQUOTA", "VALOR_ICMS", "ALIQUOTA_REDUCAO", "PROPRIEDADE_RURAL_REMETENTE", "PROPRIEDADE_RURAL_DESTINATARIO",
    "CODIGO_FRETE",
};

// Builds the select from the same two column lists as the update object, so what is saved is also
// read back. The joins to sender, recipient, cargo nature and the two cities are inner: a bill
// lacking one of them does not appear. The remaining joins are outer and only leave their columns
// empty.
QString ListaFretes() {
  QStringList colunas;
  for (const QString &c : ColunasGravadas + ColunasZeradas) colunas << "F." + c;
  // The bill's own UF_PLACA is aliased to UF_PLACA_V because the joined plate city already
  // supplies a column named UF_PLACA. The insert and the update take their value from the alias.
  colunas << "F.ID_FRETE_CTRC" << "F.DATA_EMISSAO" << "F.SITUACAO" << "F.LIBERADO" << "F.ALTERADO"
          << "F.USUARIO_ALTERACAO" << "F.USUARIO_CANCELAMENTO" << "F.DATA_INCLUSAO" << "F.USUARIO_INCLUSAO"
          << "F.SEQUENCIAL_NOTA_ENTRADA" << "F.SEQUENCIAL_NOTA_SAIDA_FRETE" << "F.CODIGO_NATUREZA_OPERACAO"
          << "F.NOTAS_MANIFESTO" << "F.UF_PLACA UF_PLACA_V";
  // Left out because the select supplies an expression under the same name, and a repeated name
  // would make the outer SELECT * ambiguous. The stored number wins; when it is null, a joined
  // note numbered 512 gives 512 and no joined note gives 0.
  colunas.removeAll("F.NOTA_SAIDA_TRANSPORTADA");
  return "SELECT * FROM (\n"
         "SELECT " + colunas.join(", ") + ",\n"
         "       NVL(F.NOTA_SAIDA_TRANSPORTADA, NVL(NS.NOTA_SAIDA, 0)) NOTA_SAIDA_TRANSPORTADA,\n"
         "       NVL(ER.NOME, ER.RAZAO_SOCIAL) NOME_REMETENTE, ER.ENDERECO || ' ' || ER.NUMERO END_REMETENTE,\n"
         "       ER.CIDADE CID_REMETENTE, ER.UF UF_REMETENTE, ER.CPF_CNPJ CPF_CNPJ_REMETENTE, ER.RG_INSCRICAO RG_INSC_REMETENTE,\n"
         "       NVL(ED.NOME, ED.RAZAO_SOCIAL) NOME_DESTINATARIO, ED.ENDERECO || ' ' || ED.NUMERO END_DESTIN,\n"
         "       ED.CIDADE CID_DESTIN, ED.UF UF_DESTIN, ED.CPF_CNPJ CPF_CNPJ_DESTINATARIO, ED.RG_INSCRICAO RG_INSC_DESTINATARIO,\n"
         "       ED.TIPO_ENTIDADE TIPO_ENTIDADE_DESTINATARIO,\n"
         "       NVL(EC.NOME, EC.RAZAO_SOCIAL) NOME_CONSIGNATARIO, EC.CPF_CNPJ CPF_CNPJ_CONSIGNATARIO,\n"
         "       EC.RG_INSCRICAO RG_INSC_CONSIGNATARIO,\n"
         "       NC.DESCRICAO DESCRICAO_NATUREZA, CC.DESCRICAO CIDADE_COLETA, CC.UF UF_COLETA,\n"
         "       CE.DESCRICAO CIDADE_ENTREGA, CE.UF UF_ENTREGA, CP.DESCRICAO CIDADE_PLACA, CP.UF UF_PLACA,\n"
         "       ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, NVL(ST.CODIGO_TIPO_REDUCAO, 0) CODIGO_TIPO_REDUCAO,\n"
         "       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA,\n"
         "       T.CIDADE CIDADE_TRANSPORTADORA, T.CGC CNPJ_TRANSPORTADORA,\n"
         "       M.NOME NOME_MOTORISTA, M.CNH CNH_MOTORISTA, EM.CPF_CNPJ CPF_MOTORISTA, M.RG RG_MOTORISTA,\n"
         "       EM.TELEFONE TELEFONE_MOTORISTA,\n"
         "       SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(F.CODIGO_VEICULO), 1, 30) DESCRICAO_VEICULO,\n"
         "       NS.SEQUENCIAL_ROMANEIO, NS.CODIGO_EMPRESA EMPRESA_NOTA,\n"
         "       DECODE(F.QUEMPAGA, 0, 'Pago', 1, 'A Pagar', 3, 'Pago por') TIPO,\n"
         "       DECODE(F.UNIDADE_MEDIDA, 0, 'M3', 1, 'KG', 2, 'TON', 3, 'UNIDADE', 4, 'LITROS') DESCRICAO_UNIDADE\n"
         "  FROM KOVRA_PEC.FRETE_CTRC F\n"
         "  JOIN KOVRA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
         "  JOIN KOVRA_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO\n"
         "  JOIN KOVRA_PEC.NATUREZA_CARGA NC ON NC.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA\n"
         "  JOIN KOVRA_FIN.CIDADE CC ON CC.ID_CIDADE = F.ID_CIDADE_COLETA\n"
         "  JOIN KOVRA_FIN.CIDADE CE ON CE.ID_CIDADE = F.ID_CIDADE_ENTREGA\n"
         "  LEFT JOIN KOVRA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = F.ID_ENTIDADE_CONSIGNATARIO\n"
         "  LEFT JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA\n"
         "  LEFT JOIN KOVRA_FIN.CIDADE CP ON CP.ID_CIDADE = F.ID_CIDADE_PLACA\n"
         "  LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = F.SITUACAO_TRIBUTACAO_ICMS\n"
         "  LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = F.TRANSPORTADORA\n"
         "  LEFT JOIN KOVRA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = F.CODIGO_MOTORISTA\n"
         "  LEFT JOIN KOVRA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = M.ID_ENTIDADE\n"
         " WHERE F.CODIGO_EMPRESA = :EMPRESA AND F.SITUACAO IN (:Pendentes, :Impressos, :Cancelados)\n"
         "   AND F.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
         " ORDER BY F.NUMERO_CTRC, F.DATA_EMISSAO) FRETES\n";
}

// The payer of a bill (the sender when QUEMPAGA is 0) and the freight-title supplier
// compared by CNPJ digits with the group's companies.
#define SO_DIGITOS(c) "REPLACE(REPLACE(REPLACE(" c ", '.', ''), '/', ''), '-', '')"
// Ends inside a WHERE clause, so a query built on it goes on with AND. Any QUEMPAGA other than 0,
// such as 1 or 3, takes the recipient. A bill whose company has no PARAMETROS row gives no row.
#define PAGADOR                                                                                                  \
  "  FROM KOVRA_PEC.FRETE_CTRC F\n"                                                                              \
  "  JOIN KOVRA_VEN.ENTIDADE P ON P.ID_ENTIDADE = DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE,\n"              \
  "                                                      F.ID_ENTIDADE_DESTINATARIO)\n"                          \
  "  JOIN KOVRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"                                     \
  " WHERE F.ID_FRETE_CTRC = :id_frete_ctrc\n"
// Punctuation is stripped on both sides, so 12.345/01-9 and 12345019 match. A null number equals
// nothing, which makes the EXISTS false.
#define EMPRESA_DO_GRUPO(c) \
  "EXISTS (SELECT 1 FROM KOVRA_FIS.EMPRESA G WHERE " SO_DIGITOS("G.CNPJ") " = " SO_DIGITOS(c) ")"

}  // namespace

// Queries come first, then the tool bar, the filter panel and the grid. Q_Fretes gets its events
// last, once the buttons they touch exist.
TF_Fretes_CTRC::TF_Fretes_CTRC(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_Fretes_CTRC");
  SetCaption("Conhecimento de Transportes Rodoviário de Cargas");
  SetBounds(0, 0, 1120, 560);
  F_Fretes_CTRC = this;

  Q_Fretes = ConsultaNomeada(this, "Q_Fretes", ListaFretes());
  // A blank is none of the situations the boxes stand for, so the query finds no such bill until
  // Filtra puts in the ticked ones.
  for (const char *p : {"Pendentes", "Impressos", "Cancelados"}) Q_Fretes->ParamByName(p)->SetAsString(" ");
  Q_Fretes->ParamByName("EMPRESA")->SetAsFloat(0);
  Q_Fretes->ParamByName("DATA_INICIAL")->SetAsDate(CurrentDate());
  Q_Fretes->ParamByName("DATA_FINAL")->SetAsDate(CurrentDate());
  Upd_Fretes = new TUpdateSQL(this);
  Upd_Fretes->SetName("Upd_Fretes");
  // The first two lists are joined side by side into the insert: a name appended to insere needs
  // its value appended to valores at the same position. The third holds whole assignments for the
  // update.
  QStringList insere, valores, altera;
  for (const QString &c : ColunasGravadas) {
    insere << c;
    valores << ":" + c;
    altera << c + " = :" + c;
  }
  for (const QString &c : ColunasZeradas) {
    insere << c;
    valores << "NVL(:" + c + ", 0)";
    altera << c + " = :" + c;
  }
  // The key and LIBERADO are written on insert only; the update leaves the release flag to the
  // statements of the release button. TRUNC drops the time of day, without which a bill dated
  // 14:30 on the final day would miss the list, since BETWEEN ends at that day's midnight.
  insere << "ID_FRETE_CTRC" << "DATA_EMISSAO" << "CODIGO_NATUREZA_OPERACAO" << "UF_PLACA" << "LIBERADO";
  valores << ":ID_FRETE_CTRC" << "TRUNC(:DATA_EMISSAO)" << "TRUNC(:CODIGO_NATUREZA_OPERACAO)" << ":UF_PLACA_V"
          << "NVL(:LIBERADO, 0)";
  altera << "DATA_EMISSAO = TRUNC(:DATA_EMISSAO)" << "CODIGO_NATUREZA_OPERACAO = TRUNC(:CODIGO_NATUREZA_OPERACAO)"
         << "UF_PLACA = :UF_PLACA_V" << "ALTERADO = :ALTERADO" << "USUARIO_ALTERACAO = :USUARIO_ALTERACAO";
  Upd_Fretes->InsertSQL()->SetText("INSERT INTO KOVRA_PEC.FRETE_CTRC (" + insere.join(", ") + ")\nVALUES (" +
                                   valores.join(", ") + ")");
  // The OLD_ prefix gives the key as it was read, so the row is found whatever the edit did to the
  // current value.
  Upd_Fretes->ModifySQL()->SetText("UPDATE KOVRA_PEC.FRETE_CTRC SET " + altera.join(", ") +
                                   "\n WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC");
  Upd_Fretes->DeleteSQL()->SetText("DELETE FROM KOVRA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC");
  // Changes stay in memory until ApplyUpdates. Upd_Fretes supplies their SQL, because a select
  // with these joins cannot be written back by itself.
  Q_Fretes->SetCachedUpdates(true);
  Q_Fretes->SetUpdateObject(Upd_Fretes);
  DS_Fretes = new TDataSource(this);
  DS_Fretes->SetName("DS_Fretes");
  DS_Fretes->SetDataSet(Q_Fretes);

  // Only companies the user has permission for reach the box. Sorting by the text follows the code
  // because TO_CHAR pads it to two digits: ( 02) comes before ( 10).
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL EMPRESA,\n"
                              "       UF, CIDADE\n"
                              "  FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 2");
  DS_Empresa = CriaFonteLeitura(this, "DS_Empresa", Q_Empresa);
  // No column of the supplier is read; the join only demands that it exists. A company whose
  // FORNECEDOR_FRETE is null or unknown yields no row, and Parametro then answers false for each
  // column asked.
  Q_Parametros = ConsultaNomeada(
      this, "Q_Parametros",
      "SELECT P.FORNECEDOR_TITULO_FRETE, P.OBSERVACAO_CTRC, P.ICMS_PAGO_TOMADOR, P.CONTROLA_CTRC_EMPRESA, P.UTILIZA_CTE,\n"
      "       P.IDENTIFICACAO_AMBIENTE_CTE, P.SERIE_CTE, P.GERAR_RECEBER_FRETE_TERCEIRO, P.CATEGORIA_FRETE_SAIDA\n"
      "  FROM KOVRA_VEN.PARAMETROS P, KOVRA_MAT.FORNECEDOR FO\n"
      " WHERE P.CODIGO_EMPRESA = :EMPRESA AND FO.CODIGO_FORNECEDOR = P.FORNECEDOR_FRETE");
  // The column named CPF holds the property's own CNPJ when it has one, otherwise the CPF_CNPJ of
  // the linked entity.
  Q_PropriedadeRural = ConsultaNomeada(
      this, "Q_PropriedadeRural",
      "SELECT PR.NOME \"Propriedade\", CI.DESCRICAO \"Cidade\", CI.UF \"UF\", PR.ENDERECO || ' ' || PR.NUMERO \"Endereco\",\n"
      "       PR.INSCRICAO_PRODUTOR \"Inscricao\", NVL(PR.CNPJ_PROPRIEDADE, E.CPF_CNPJ) \"CPF\"\n"
      "  FROM KOVRA_PEC.PROPRIEDADE_RURAL PR\n"
      "  LEFT JOIN KOVRA_FIN.CEP CE ON CE.CEP = PR.CEP\n"
      "  LEFT JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
      " WHERE PR.ID_PROPRIEDADE_RURAL = :Propriedade");
  // Gives one row for each note of the manifest, with the data of the manifest and the bill
  // repeated on each. The joins to the items and notes are inner, so a manifest without items
  // gives no row.
  Q_Manifesto = ConsultaNomeada(
      this, "Q_Manifesto",
      "SELECT F.NUMERO_CTRC, 'U' SERIE_CONHECIMENTO, N.NOTA_SAIDA, N.SERIE SERIE_NOTA, N.VALOR_TOTAL, F.PLACA,\n"
      "       M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA, C.RAZAO_SOCIAL CLIENTE, E.RAZAO_SOCIAL EMPRESA, M.OBSERVACAO,\n"
      "       E.CIDADE CIDADE_EMPRESA\n"
      "  FROM KOVRA_PEC.MANIFESTO_CARGA M\n"
      "  JOIN KOVRA_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC\n"
      "  JOIN KOVRA_PEC.ITEM_MANIFESTO_CARGA I ON I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA\n"
      "  JOIN KOVRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
      "  LEFT JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      " WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC");
  // The pre-printed bill and the manifest's conference report.
  for (auto [impressora, nome, colunas] : {std::tuple{&RDprint1, "RDprint1", 96}, std::tuple{&RDprint, "RDprint", 170}}) {
    // Fills the member the tuple points to and keeps a plain pointer for the settings. The width
    // picks the font: 96 columns take S12cpp and 170 take S17cpp.
    auto *p = *impressora = new TRDprint(this);
    p->SetName(nome);
    p->SetTamanhoQteLinhas(66);
    p->SetTamanhoQteColunas(colunas);
    p->SetTamanhoQteLPP(Seis);
    p->SetFonteTamanhoPadrao(colunas > 100 ? S17cpp : S12cpp);
    p->SetAcentuacao(Transliterate);
    p->SetUsaGerenciadorImpr(true);
    p->OpcoesPreview()->SetPreview(false);
  }
  // Answers a row only when both the payer and the company's FORNECEDOR_TITULO_FRETE belong to the
  // group. Q_Terceiros demands a payer outside the group, so one bill cannot answer both queries.
  Q_Verifica_Coligada = ConsultaNomeada(this, "Q_Verifica_Coligada",
                                        "SELECT 1 COLIGADA\n" PAGADOR
                                        "   AND " EMPRESA_DO_GRUPO("P.CPF_CNPJ") "\n"
                                        "   AND EXISTS (SELECT 1 FROM KOVRA_MAT.FORNECEDOR FO, KOVRA_VEN.ENTIDADE EF\n"
                                        "                WHERE FO.CODIGO_FORNECEDOR = PA.FORNECEDOR_TITULO_FRETE\n"
                                        "                  AND EF.ID_ENTIDADE = FO.ID_ENTIDADE\n"
                                        "                  AND " EMPRESA_DO_GRUPO("EF.CPF_CNPJ") ")");
  // A payer without CPF_CNPJ counts as outside the group: nothing equals null, and the NOT turns
  // that into true. The company must also have GERAR_RECEBER_FRETE_TERCEIRO at 1, a null being
  // read as 0.
  Q_Terceiros = ConsultaNomeada(this, "Q_Terceiros",
                                "SELECT 1 TERCEIRO\n" PAGADOR
                                "   AND NVL(PA.GERAR_RECEBER_FRETE_TERCEIRO, 0) = 1 AND NOT " EMPRESA_DO_GRUPO("P.CPF_CNPJ"));

  b_Visualiza = CriaBotao(this, ToolBar1, "b_Visualiza", "&Visualiza", "Visualiza o frete", FamiliaAntiga);
  b_Cancelar = CriaBotao(this, ToolBar1, "b_Cancelar", "&Cancelar", "Cancela o frete", FamiliaAntiga);
  b_Liberar = CriaBotao(this, ToolBar1, "b_Liberar", "&Liberar", "Volta o frete para pendente", FamiliaAntiga);
  b_Manifesto = CriaBotao(this, ToolBar1, "b_Manifesto", "&Manifesto", "Manifesto de carga do frete", FamiliaAntiga);
  b_ImprimeManifesto =
      CriaBotao(this, ToolBar1, "b_ImprimeManifesto", "&Imprime Manifesto", "Imprime o manifesto de carga", FamiliaAntiga);
  b_LiberarEmissao = CriaBotao(this, ToolBar1, "b_LiberarEmissao", "Libera&r p/ Emissão", "Libera o frete para o CT-e",
                               FamiliaAntiga);
  B_Print->SetHint("Imprime o Frete");
  B_Print->SetEnabled(true);
  // Viewing runs the print handler, with the clicked button passed on as its sender.
  b_Visualiza->OnClick = [this](TComponent *s) { B_PrintClick(s); };
  b_Cancelar->OnClick = [this](TComponent *s) { b_CancelarClick(s); };
  b_Liberar->OnClick = [this](TComponent *s) { b_LiberarClick(s); };
  b_Manifesto->OnClick = [this](TComponent *s) { b_ManifestoClick(s); };
  b_ImprimeManifesto->OnClick = [this](TComponent *s) { b_ImprimeManifestoClick(s); };
  b_LiberarEmissao->OnClick = [this](TComponent *s) { b_LiberarEmissaoClick(s); };

  Panel_Filtro = CreateControl<TPanel>(this, this, "Panel_Filtro");
  Panel_Filtro->SetAlign(alTop);
  Panel_Filtro->SetHeight(48);
  CriaRotulo(this, Panel_Filtro, "Label_Empresa", "Empresa", 8, 4, 60);
  DBLookupComboBox1 = CreateControl<TDBLookupComboBox>(this, Panel_Filtro, "DBLookupComboBox1");
  DBLookupComboBox1->SetBounds(8, 20, 330, 21);
  DBLookupComboBox1->SetListSource(DS_Empresa);
  DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
  DBLookupComboBox1->SetListField("EMPRESA");
  // Picking a company reloads the list at once; the parameters follow when the focus leaves the
  // box.
  DBLookupComboBox1->OnCloseUp = [this](TComponent *) { Filtra(); };
  DBLookupComboBox1->OnExit = [this](TComponent *) { AbreParametros(); };
  CriaRotulo(this, Panel_Filtro, "Label_Periodo", "Período", 350, 4, 60);
  ZoruzoDateTimeEdit1 = CreateControl<TDateTimePicker>(this, Panel_Filtro, "ZoruzoDateTimeEdit1");
  ZoruzoDateTimeEdit1->SetBounds(350, 20, 100, 21);
  ZoruzoDateTimeEdit2 = CreateControl<TDateTimePicker>(this, Panel_Filtro, "ZoruzoDateTimeEdit2");
  ZoruzoDateTimeEdit2->SetBounds(456, 20, 100, 21);
  // The starting date has no handler of its own, so a change there counts at the next Filtra, such
  // as the one run on leaving this box.
  ZoruzoDateTimeEdit2->OnExit = [this](TComponent *) { Filtra(); };
  int x = 570;
  for (auto [caixa, nome, texto] : {std::tuple{&cbPendentes, "cbPendentes", "Pendentes"},
                                    std::tuple{&cbImpressos, "cbImpressos", "Impressos"},
                                    std::tuple{&cbCancelados, "cbCancelados", "Cancelados"}}) {
    *caixa = CreateControl<TCheckBox>(this, Panel_Filtro, nome);
    (*caixa)->SetCaption(texto);
    (*caixa)->SetBounds(x, 20, 96, 21);
    (*caixa)->OnClick = [this](TComponent *) { Filtra(); };
    x += 100;
  }
  // Ticked after the loop because changing a box can fire OnClick, and Filtra reads all three
  // boxes.
  cbPendentes->SetChecked(true);

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Fretes);
  DBGrid1->SetReadOnly(true);
  // Multiple selection fills SelectedRows, which the delete, cancel, return, release and manifest
  // buttons depend on.
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgMultiSelect);
  DBGrid1->TitleFont()->SetStyle(fsBold);
  DBGrid1->BeginUpdate();
  DBGrid1->AddColumn("NUMERO_CTRC", "Número", 70)->SetAlignment(taRightJustify);
  DBGrid1->AddColumn("DATA_EMISSAO", "Emissão", 80);
  DBGrid1->AddColumn("NOME_REMETENTE", "Remetente", 220);
  DBGrid1->AddColumn("NOME_DESTINATARIO", "Destinatário", 220);
  DBGrid1->AddColumn("PESO_FRETE", "Peso Frete", 80)->SetAlignment(taRightJustify);
  DBGrid1->AddColumn("VALOR_TOTAL", "Valor Total", 80)->SetAlignment(taRightJustify);
  DBGrid1->AddColumn("TIPO", "Tipo", 60);
  DBGrid1->AddColumn("SEQUENCIAL_ROMANEIO", "Romaneio", 70)->SetAlignment(taRightJustify);
  DBGrid1->EndUpdate();
  DBGrid1->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
  DBGrid1->OnDblClick = [this](TComponent *) {
    if (B_Altera->Enabled()) B_Altera->Click();
  };
  DBGrid1->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State) {
    TCanvas *canvas = DBGrid1->Canvas();
    const QString situacao = Q_Fretes->FieldByName("SITUACAO")->AsString();
    if (DBGrid1->SelectedRows()->CurrentRowSelected() || (State & gdSelected && DBGrid1->Focused()))
      canvas->Font()->SetColor(clWhite);
    else canvas->Font()->SetColor(situacao == "P" ? clBlue : situacao == "I" ? clBlack : clRed);
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  Q_Fretes->AfterScroll = [this](TDataSet *d) { Q_FretesAfterScroll(d); };
  // Display formats are set again at each opening. The scroll handler is called directly so that
  // the buttons also suit an empty list, and CamposImpressao is emptied so that its contents do
  // not outlive the previous result.
  Q_Fretes->AfterOpen = [this](TDataSet *d) {
    CamposImpressao.clear();
    for (const char *c : {"PESO_FRETE", "VALOR_TOTAL", "TOTAL_NF_TRANSPORTADA"}) Q_Fretes->FieldByName(c)->SetDisplayFormat(",0.00");
    Q_FretesAfterScroll(d);
  };
  Q_Fretes->OnNewRecord = [this](TDataSet *d) { Q_FretesNewRecord(d); };
}

TF_Fretes_CTRC::~TF_Fretes_CTRC() {
  if (F_Fretes_CTRC == this) F_Fretes_CTRC = nullptr;
}

void TF_Fretes_CTRC::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_Fretes;
}

// With no company chosen the empty key converts to 0, the value the constructor also gives the
// EMPRESA parameter.
double TF_Fretes_CTRC::Empresa() const { return DBLookupComboBox1->KeyValue().toDouble(); }

// False when the company has no parameter row, so what depends on it stays off instead of raising.
// The scroll handler and AbreParametros pass only the column and compare it with the default of
// Valor.
bool TF_Fretes_CTRC::Parametro(const char *Coluna, double Valor) const {
  return !Q_Parametros->IsEmpty() && Q_Parametros->FieldByName(Coluna)->AsFloat() == Valor;
}

void TF_Fretes_CTRC::FormShow(TComponent *Sender) {
  Grid = DBGrid1;
  TF_EntryGrid2::FormShow(Sender);
  Q_Empresa->Close();
  Q_Empresa->Open();
  // With editar_frete set, the company and period already in the filter are kept. Otherwise they
  // start as the company of RetornaEmpresa and today's date by the server's clock, not the
  // workstation's.
  if (!editar_frete) {
    DBLookupComboBox1->SetKeyValue(RetornaEmpresa());
    const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
    ZoruzoDateTimeEdit1->SetDate(hoje);
    ZoruzoDateTimeEdit2->SetDate(hoje);
  }
  // Must precede Filtra: opening the list runs Q_FretesAfterScroll, which reads Q_Parametros.
  AbreParametros();
  Filtra();
  SetActiveControl(DBGrid1);
}

// Q_Parametros holds one company at a time, so it is reopened for the one in the box. The release
// button is shown only when that company uses CT-e.
void TF_Fretes_CTRC::AbreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("EMPRESA")->SetAsFloat(Empresa());
  Q_Parametros->Open();
  b_LiberarEmissao->SetVisible(Parametro("UTILIZA_CTE"));
}

// Closing the query also drops cached changes not yet applied, so the error paths call this to get
// back to what the database holds. An unticked box sends a blank: with pending and cancelled
// ticked, the situations searched are P, blank and C.
void TF_Fretes_CTRC::Filtra() {
  Q_Fretes->Close();
  Q_Fretes->ParamByName("Pendentes")->SetAsString(cbPendentes->Checked() ? "P" : " ");
  Q_Fretes->ParamByName("Impressos")->SetAsString(cbImpressos->Checked() ? "I" : " ");
  Q_Fretes->ParamByName("Cancelados")->SetAsString(cbCancelados->Checked() ? "C" : " ");
  Q_Fretes->ParamByName("EMPRESA")->SetAsFloat(Empresa());
  Q_Fretes->ParamByName("DATA_INICIAL")->SetAsDate(ZoruzoDateTimeEdit1->Date());
  Q_Fretes->ParamByName("DATA_FINAL")->SetAsDate(ZoruzoDateTimeEdit2->Date());
  Q_Fretes->Open();
}

void TF_Fretes_CTRC::Q_FretesAfterScroll(TDataSet *) {
  const QString situacao = Q_Fretes->FieldByName("SITUACAO")->AsString();
  const bool vazio = Q_Fretes->IsEmpty();
  // Only a pending bill may be deleted, and none when NO_Delete is set. The menu item copies the
  // button's state so that the two agree.
  B_Exclui->SetEnabled(!vazio && situacao == "P" && !NO_Delete);
  Exclui1->SetEnabled(B_Exclui->Enabled());
  // One button works both ways and its caption tells which: a bill with LIBERADO 1 can be opened
  // for changes again, one with any other value, null included, can be released.
  // b_LiberarEmissaoClick tests the same flag.
  if (Q_Fretes->FieldByName("LIBERADO")->AsFloat() != 1) {
    b_LiberarEmissao->SetCaption("Libera&r p/ Emissão");
    b_LiberarEmissao->SetEnabled(true);
  } else {
    b_LiberarEmissao->SetCaption("Libera&r p/ Alteração");
    b_LiberarEmissao->SetEnabled(Q_Fretes->FieldByName("SITUACAO_CTE")->AsString() == "D");
  }
  const bool cte = Parametro("UTILIZA_CTE");
  const bool producao = Parametro("IDENTIFICACAO_AMBIENTE_CTE");
  if (cte) b_LiberarEmissao->SetEnabled(true);
  if (!cte || !producao) {
    B_Print->SetEnabled(situacao == "P");
    b_Liberar->SetEnabled(situacao != "P");
    for (TSpeedButton *b : {b_Cancelar, b_Manifesto, b_ImprimeManifesto}) b->SetEnabled(situacao == "I");
    if (!cte) b_Visualiza->SetEnabled(true);
  } else {
    for (TSpeedButton *b : {b_Visualiza, b_Cancelar, b_Liberar, b_Manifesto, b_ImprimeManifesto}) b->SetEnabled(false);
  }
}

// Gives a new bill its starting values before the editor shows it. ALIQUOTA_REDUCAO gets none here
// and relies on the NVL of the insert to be stored as 0.
void TF_Fretes_CTRC::Q_FretesNewRecord(TDataSet *) {
  auto campo = [this](const char *nome) { return Q_Fretes->FieldByName(nome); };
  campo("NOTA_PROPRIA")->SetAsInteger(1);
  campo("PROPRIEDADE_RURAL_REMETENTE")->SetAsInteger(0);
  campo("PROPRIEDADE_RURAL_DESTINATARIO")->SetAsInteger(0);
  campo("TIPO_VIAGEM")->SetAsString("I");
  campo("TIPO_CONHECIMENTO")->SetAsString("N");
  campo("SITUACAO_CTE")->SetAsString("D");
  campo("TIPO_SERVICO")->SetAsInteger(0);
  campo("TIPO_FRETE")->SetAsString("P");
  for (const char *c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "VALOR_TOTAL",
                        "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "CODIGO_FRETE", "LIBERADO"})
    campo(c)->SetAsInteger(0);
}

// Collects the ids by moving Q_Fretes to each marked row, so the cursor ends on the last one and
// the scroll handler runs on the way. The result is never empty: with nothing marked it shows
// Mensagem, and Abort raises a silent exception that ends the caller too. Call it before changing
// anything.
QList<double> TF_Fretes_CTRC::Selecionados(const QString &Mensagem) {
  QList<double> fretes;
  TBookmarkList *marcas = DBGrid1->SelectedRows();
  for (int i = 0; i < marcas->Count(); ++i) {
    Q_Fretes->GotoBookmark(marcas->Items(i));
    fretes << Q_Fretes->FieldByName("ID_FRETE_CTRC")->AsFloat();
  }
  if (fretes.isEmpty()) {
    MessageDlg(Mensagem, mtInformation, {mbOK});
    DBGrid1->SetFocus();
    Abort();
  }
  return fretes;
}

// The procedure name is put into the text because it cannot be a bind variable, so it has to be a
// fixed name from the code. The block commits by itself and each call is final: if the third of
// five bills fails, the first two stay done.
void TF_Fretes_CTRC::ChamaPacote(const char *Procedimento, double Frete) {
  auto bloco = NovaConsulta(QString("BEGIN KOVRA_PEC.PKG_FRETE_CTRC.%1(ID_FRETE_CTRC => :ID_FRETE_CTRC); COMMIT; END;")
                                .arg(Procedimento),
                            {{"ID_FRETE_CTRC", Frete}});
  bloco->ExecSQL();
}

// The package undoes the note first, so if DESFAZER_NOTA raises, this update never runs. With
// Libera the statement also carries LIBERADO = 0; without it the release flag keeps its value.
void TF_Fretes_CTRC::VoltaPendente(double Frete, bool Libera) {
  ChamaPacote("DESFAZER_NOTA", Frete);
  NovaConsulta(QString("UPDATE KOVRA_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1%1 WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC")
                   .arg(Libera ? ", LIBERADO = 0" : ""),
               {{"ID_FRETE_CTRC", Frete}})
      ->ExecSQL();
}

// The editor is handed Q_Fretes itself, so a failure may leave an unfinished record in the list.
// Filtra drops it by reopening, and the exception goes on to the caller. TScopedForm destroys the
// editor on either way out.
void TF_Fretes_CTRC::Edita(bool Novo) {
  TScopedForm<TF_Fretes_CTRC_Detalhe> editor(CreateForm<TF_Fretes_CTRC_Detalhe>(this));
  try {
    if (Novo) editor->NovoRegistro(Q_Fretes);
    else editor->AlteraRegistro(Q_Fretes);
  } catch (...) {
    Filtra();
    throw;
  }
  // the list's joins show what was saved
  ReabreDataSet(Q_Fretes);
}

void TF_Fretes_CTRC::B_NovoClick(TComponent *Sender) {
  TF_EntryGrid2::B_NovoClick(Sender);
  Edita(true);
}

void TF_Fretes_CTRC::B_AlteraClick(TComponent *Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // An empty list has no row to hand to the editor.
  if (Q_Fretes->IsEmpty()) return;
  Edita(false);
}

void TF_Fretes_CTRC::B_ExcluiClick(TComponent *Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  // The button's state is tested here too, so a call that does not come from a click obeys the
  // limits set by the scroll handler.
  if (Q_Fretes->IsEmpty() || !B_Exclui->Enabled()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TDatabase *db = Q_Fretes->Database();
  if (!db->InTransaction()) db->StartTransaction();
  try {
    TBookmarkList *marcas = DBGrid1->SelectedRows();
    // The bookmarks are copied before the first delete, so the loop does not depend on the grid's
    // selection while rows disappear. With nothing marked the current row is deleted, whereas
    // cancelling, returning and releasing stop in Selecionados.
    std::vector<TBookmark> linhas;
    for (int i = 0; i < marcas->Count(); ++i) linhas.push_back(marcas->Items(i));
    if (linhas.empty()) linhas.push_back(Q_Fretes->GetBookmark());
    // Each delete is applied and committed before the next one starts. If the second of three
    // fails, the first stays deleted, the second is taken back and the third is not tried.
    for (const TBookmark &linha : linhas) {
      Q_Fretes->GotoBookmark(linha);
      Q_Fretes->Delete();
      Q_Fretes->ApplyUpdates();
      if (db->InTransaction()) db->Commit();
    }
    if (db->InTransaction()) db->Commit();
  } catch (...) {
    // Takes back what is still uncommitted, empties the cache and reloads, so the grid shows the
    // rows that really remain.
    if (db->InTransaction()) db->Rollback();
    Q_Fretes->CancelUpdates();
    Filtra();
    throw;
  }
  // The deletes are in the database by now, so the cache can forget them before the list is
  // reopened.
  Q_Fretes->CommitUpdates();
  Filtra();
}

void TF_Fretes_CTRC::b_CancelarClick(TComponent *) {
  if (MessageDlg("Deseja Realmente Cancelar o CTRC ???", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const QList<double> fretes = Selecionados("ATENÇÃO: É necessário selecionar o(s) frete(s) !");
  // CANCELA_FRETE is committed bill by bill, so the list is reloaded after a failure too, to show
  // those already cancelled. The selection check stays outside the try: when it aborts nothing has
  // changed and no reload is needed.
  try {
    for (double frete : fretes) ChamaPacote("CANCELA_FRETE", frete);
  } catch (...) {
    Filtra();
    throw;
  }
  Filtra();
}

void TF_Fretes_CTRC::b_LiberarClick(TComponent *) {
  const QList<double> fretes = Selecionados("ATENÇÃO: É necessário selecionar o(s) frete(s) !");
  if (MessageDlg("Deseja Voltar o Frete para a Situação Pendente ???", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  try {
    // Passing false returns the bill to pending and leaves its release flag alone;
    // b_LiberarEmissaoClick passes true to clear the flag as well.
    for (double frete : fretes) VoltaPendente(frete, false);
  } catch (...) {
    Filtra();
    throw;
  }
  Filtra();
}

void TF_Fretes_CTRC::b_LiberarEmissaoClick(TComponent *) {
  // The current row decides the direction for the whole selection. Its flag is read before
  // Selecionados moves the cursor.
  if (Q_Fretes->Active() && Q_Fretes->FieldByName("LIBERADO")->AsFloat() == 1) {
    const QList<double> fretes = Selecionados("ATENÇÃO: É necessário selecionar o(s) frete(s) !");
    if (MessageDlg("Deseja Liberar o Frete para alteração ???", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
    try {
      for (double frete : fretes) {
        // Read from the table and not from the list, which may be older than the authorization.
        // The loop stops at the first authorized bill: with the second of three at A, the first is
        // already back to pending and the last two stay untouched.
        if (RetornaCampo("KOVRA_PEC.FRETE_CTRC", "SITUACAO_CTE", "ID_FRETE_CTRC", {}, frete).toString() == "A") {
          MessageDlg("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!", mtError, {mbOK});
          break;
        }
        VoltaPendente(frete, true);
      }
    } catch (...) {
      Filtra();
      throw;
    }
    Filtra();
    return;
  }
  // Every selected bill is released, also one that needs no title data; all are checked
  // before the first is released, and bills that need other title data are refused.
  LimpaTitulos();
  const QList<double> fretes = Selecionados("ATENÇÃO: É necessário selecionar o(s) frete(s) !");
  // Bookmarks are kept beside the ids because the title steps are given rows of the list, while
  // the note check and the final update go by id.
  QList<TBookmark> linhas;
  TBookmarkList *marcas = DBGrid1->SelectedRows();
  for (int i = 0; i < marcas->Count(); ++i) linhas << marcas->Items(i);
  // One bill without a carried note stops the whole release, before any title is generated or any
  // flag written.
  for (double frete : fretes)
    if (!ExisteLinha("SELECT 1 FROM KOVRA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :ID", {{"ID", frete}})) {
      MessageDlg("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!", mtError, {mbOK});
      return;
    }
  // The flags start false and CondicoesSelecao gets them for the whole selection. If all stay
  // false the title steps are skipped and the bills go straight to the update.
  bool A = false, C = false, T = false;
  CondicoesSelecao(linhas, A, C, T);
  if (A || C || T) {
    DadosTitulo(A, C, T);
    GerarNotaFretes(linhas, true, A, C, T);
  }
  // Runs after the title steps, so an exception there leaves every selected bill unreleased.
  // SITUACAO_CTE goes back to D together with the flag.
  for (double frete : fretes)
    NovaConsulta("UPDATE KOVRA_PEC.FRETE_CTRC SET LIBERADO = 1, SITUACAO_CTE = 'D' WHERE ID_FRETE_CTRC = :ID", {{"ID", frete}})
        ->ExecSQL();
  Filtra();
}

void TF_Fretes_CTRC::b_ManifestoClick(TComponent *) {
  // The marks are counted directly, without Selecionados, so the cursor stays on the row where the
  // user left it.
  if (DBGrid1->SelectedRows()->Count() == 0) {
    MessageDlg("É necessário selecionar o(s) fretes !", mtInformation, {mbOK});
    DBGrid1->SetFocus();
    return;
  }
  TScopedForm<TF_ManifestoCarga> manifestos(CreateForm<TF_ManifestoCarga>(this));
  manifestos->Q_Empresa->Close();
  manifestos->Q_ManifestoCarga->Close();
  // The company list is opened before the box gets its key, so that the key can be matched to a
  // row, and the manifests are opened after the company is in place.
  manifestos->Q_Empresa->Open();
  manifestos->DBLookupComboBox1->SetKeyValue(Empresa());
  manifestos->Q_ManifestoCarga->Open();
  // Set before the click, so that the handler of the new manifest already finds it.
  manifestos->frete = 1;
  manifestos->B_Novo->Click();
}
