/*
 * Searches outbound notes by company, issue date and situation, and opens from the grid the
 * screens that edit, correct, trace or export a note. Two datasets run with the same filter
 * values: MainTable feeds the editor and the note's screens, Query1 feeds the grid and holds its
 * ticks. The actions on one note therefore go through LocalizaNota, which moves MainTable to the
 * grid's note before anything reads it. The situations and the ids to export reach the SQL through
 * numbered lists in KOVRA.CLAUSULA_IN, which must be filled before the query opens.
 */
#include "U_NotasFiscais.h"

#include "U_CartaCorrecaoEletronica.h"
#include "U_CartaCorrecaoEletronicaComponente.h"
#include "U_Consultar_Eventos_NFe.h"
#include "U_ControleTipoDocumento.h"
#include "U_HistoricoAlteracaoNFSaida.h"
#include "U_NotasFiscaisDetalhe.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>
#include <Workstation.h>
#include <Zip.h>
#include <spdNFe.h>

#include <QDir>
#include <QFile>
#include <vector>

TF_NotasFiscais *F_NotasFiscais = nullptr;

// Reads the stored documents of the ids in list 22, which ExportaDocumentos fills. The nested NVL
// picks the first XML present: the coupon's, then the CT-e's, then the note's own. TIPO_COMPONENTE
// tells which component prints the PDF; model 65 is tested first, so such a note gives 1 even with
// a CT-e joined, another note with a CT-e gives 2 and the rest give 0.
const char *const SQLDocumentosExportados =
    "SELECT /*PRG #6751*/ NVL(CU.XML_SEFAZ, NVL(CT.ARQUIVO_CTE, NF.ARQUIVO_NFE)) XML, NF.CHAVE_ACESSO,\n"
    "       CASE WHEN MD.CODIGO = '65' THEN 1 WHEN CT.ID_CTE IS NOT NULL THEN 2 ELSE 0 END TIPO_COMPONENTE\n"
    "  FROM KOVRA_NFE.NOTA_FISCAL NF\n"
    "  JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD\n"
    "  LEFT JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "  LEFT JOIN KOVRA_PDV.CUPOM CU ON CU.ID_CUPOM = NF.ID_CUPOM\n"
    "  LEFT JOIN KOVRA_FIS.CTE CT ON CT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 22)\n"
    " ORDER BY NF.CHAVE_ACESSO";

namespace {

// The note's own columns, as both branches read them and the editor writes them back.
const char *const CamposNota[] = {
    "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_LANCAMENTO", "NOTA_SAIDA", "SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA",
    "ESPECIE", "SERIE", "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS", "VALOR_TOTAL", "OBSERVACOES", "DESCONTO",
    "FRETE", "DESPESAS_ACESSORIAS", "OBSERVACOES_LIVROS_FISCAIS", "OBSERVACAO_MANUAL_LIVRO", "OBSERVACOES_CORPO",
    "OBSERVACOES_ADICIONAIS", "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "SITUACAO",
    "PRORROGACAO_VENCIMENTO", "DESCONTO_VALOR", "SEQUENCIAL_ROMANEIO", "TIPO_FRETE",
    "SEQUENCIAL_TIPO_TRANSFERENCIA", "NUMERO_LIVROS", "CODIGO_EMPRESA_ORIGEM", "SEQUENCIAL_DISPLAY",
    "DATA_CANCELAMENTO", "SEQUENCIAL_TRANSPORTADORA", "USUARIO_CANCELAMENTO", "SEQUENCIAL_CATEGORIA_PEDIDO",
    "PESO_BRUTO", "PESO_LIQUIDO", "ORIGEM", "PLACA_VEICULO", "UF_PLACA", "UF", "ID_PROPRIEDADE_RURAL",
    "NOTA_MANUAL", "VALOR_IPI", "SELO_FISCAL", "ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONDICAO_PAGAMENTO",
    "BLOQUEIA_INTEGRACAO", "NUMERO_COMPLEMENTO", "CODIGO_CLIENTE", "CODIGO_FORNECEDOR", "CHAVE_ACESSO_NFE",
    "CODIGO_INDICE", "ID_NOTA_FISCAL_REFERENCIA", "SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL",
    "DATA_EMISSAO_CUPOM_FISCAL", "ID_NOTA_FISCAL", "SELO_FISCAL_NUMERO", "SELO_FISCAL_DIGITO", "SELO_FISCAL_SERIE"};

// Columns the editor never writes: the key, what the flows of the documents own.
bool CampoDaNotaGravado(const QString &campo) {
  return campo != "SEQUENCIAL_NOTA_SAIDA" && campo != "SITUACAO" && campo != "SELO_FISCAL" &&
         campo != "BLOQUEIA_INTEGRACAO" && campo != "ID_NOTA_FISCAL";
}

// The columns of one branch that are the note's own; a return note's origin is 'D'.
QString ColunasNota(bool devolucao) {
  // Both branches walk the same array, so their columns match in number and order, as UNION ALL
  // requires. ESPECIE becomes NS.ESPECIE in either branch; for ORIGEM a return gives the literal
  // 'D' ORIGEM in place of NS.ORIGEM.
  QStringList colunas;
  for (const char *campo : CamposNota)
    colunas << (devolucao && QString(campo) == "ORIGEM" ? QString("'D' ORIGEM") : QString("NS.") + campo);
  return colunas.join(", ");
}

// What both branches compute alike from the note, its document, its category, its company
// and the other optional rows.
QString ColunasComuns() {
  // Freight tax is the freight times its rate, rounded to cents: 150 at 12 gives 18.00, and a null
  // freight gives a rate of 0 and a null tax. SITUACAO_NOTA, on which the search filters, falls
  // back for a null situation to D if a divergence is recorded and to P otherwise. DESC_SITUACAO
  // describes the electronic document's situation only when that document has one and its EMITENTE
  // is 0; otherwise it describes the note's. The aliases come from JuncoesComuns, except NS, C, E
  // and I, which each branch joins itself.
  return "CASE WHEN NS.FRETE IS NULL THEN 0 ELSE NVL(NS.ALIQUOTA_FRETE, 0) END ALIQUOTA_FRETE,\n"
         " ROUND(NS.FRETE * (CASE WHEN NS.FRETE IS NULL THEN 0 ELSE NVL(NS.ALIQUOTA_FRETE, 0) END) / 100, 2)"
         " VALOR_ICMS_FRETE,\n"
         " CP.DESCRICAO DESCRICAO_CATEGORIA, CP.OPERACAO,"
         " NVL(CP.GERA_ESTORNO_DEB_IND_DEVOLUCAO, 0) GERA_ESTORNO_DEB_IND_DEVOLUCAO,\n"
         " T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, PR.DESCRICAO,"
         " CPG.CODIGO_CONDICAO_PAGAMENTO, CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,"
         " EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, P.NUMERO_PEDIDO, P.DATA_EMISSAO EMISSAO_PEDIDO,\n"
         " E.RAZAO_SOCIAL, E.UF UF_EMPRESA, NVL(E.EXIGE_BENEFICIO_FISCAL_ICMS, 0) EXIGE_BENEFICIO_FISCAL_ICMS,"
         " UF.NOME DESCRICAO_UF, I.DESCRICAO DESCRICAO_INDICE,\n"
         " NR.NOTA_SAIDA NUMERO_NOTA_REFERENCIADA, NR.ESPECIE ESPECIE_REFERENCIADA, NR.SERIE SERIE_REFERENCIADA,"
         " NR.DATA_EMISSAO DATA_EMISSAO_REFERENCIADA, PDV.CODIGO_PDV, PDV.NOME_PDV,"
         " C.ORGAO_PUBLICO, C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,\n"
         " CASE WHEN EXISTS (SELECT 1 FROM KOVRA_MAT.HISTORICO_ALTERACAO_NF_SAIDA H"
         " WHERE H.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) THEN 1 ELSE 0 END HISTORICO,\n"
         " NVL(NS.SITUACAO, CASE WHEN EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_SAIDA_DIVERGENCIA D"
         " WHERE D.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) THEN 'D' ELSE 'P' END) SITUACAO_NOTA,\n"
         " SUBSTR(CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL AND NF.SITUACAO IS NOT NULL AND NF.EMITENTE = 0"
         " THEN KOVRA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')"
         " ELSE KOVRA_NFE.DESCRICAO_SITUACAO(NS.SITUACAO, 'NS') END, 1, 255) DESC_SITUACAO,\n"
         " CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL AND NF.SITUACAO IS NOT NULL AND NF.EMITENTE = 0"
         " THEN SUBSTR(KOVRA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO, 1)), 1, 255) ELSE '' END"
         " DESC_FORMA_EMISSAO,\n"
         " NVL(MD.CODIGO, MDC.CODIGO) MODELO_DOCUMENTO, NVL(MD.VALIDA_CFOP, MDC.VALIDA_CFOP) VALIDA_CFOP,\n"
         " NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH:MI') CRIACAO";
}

// The optional rows both branches join to the note.
QString JuncoesComuns(bool Grade) {
  // LEFT JOIN keeps a note whose order, carrier, document or other optional row is missing; an
  // inner join would drop it from the search. The order of the joins matters, because a join can
  // use only aliases already introduced: MDC hangs on CP, and RP below hangs on P.
  QString juncoes =
      " LEFT JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
      " LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD\n"
      " LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      " LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD\n"
      " LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA\n"
      " LEFT JOIN KOVRA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL\n"
      " LEFT JOIN KOVRA_VEN.CONDICAO_PAGAMENTO CPG"
      " ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      " LEFT JOIN KOVRA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA\n"
      " LEFT JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      " LEFT JOIN KOVRA_MAT.ESTADO UF ON UF.UF = NS.UF\n"
      " LEFT JOIN KOVRA_FIN.PDV PDV ON PDV.SEQUENCIAL_PDV = NS.SEQUENCIAL_PDV\n"
      " LEFT JOIN KOVRA_MAT.NOTA_SAIDA NR ON NR.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL_REFERENCIA\n";
  // Only the grid's query names the agent. These joins supply the ERP alias used by ColunasGrade,
  // so both functions must receive the same Grade.
  if (Grade)
    juncoes += " LEFT JOIN KOVRA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
               " LEFT JOIN KOVRA_VEN.ENTIDADE ERP ON ERP.ID_ENTIDADE = RP.ID_ENTIDADE\n";
  return juncoes;
}

QString ColunasGrade(bool Grade) {
  return Grade ? ",\n NF.CHAVE_ACESSO, P.CODIGO_REPRESENTANTE CODIGO_AGENTE, ERP.NOME NOME_AGENTE" : "";
}

}  // namespace

// Builds the search for both datasets: with Grade it adds the access key and the agent and keeps
// only notes that have a key; without it the text serves MainTable. Each note comes from one
// branch alone, since the first excludes notes with a NOTA_DEVOLUCAO row and the second requires
// one. The two column lists must keep the same order and compatible types, which is why the first
// casts its NULL and 0 placeholders.
QString SQLNotasFiscais(bool Grade) {
  const QString avulsaFaturamento =
      "SELECT /*PRG #6751*/ " + ColunasNota(false) + ",\n " + ColunasComuns() +
      ",\n C.CODIGO_CLIENTE CODIGO_CLIENTE_FORNECEDOR, C.RAZAO_SOCIAL NOME_CLIENTE_FORNECEDOR,"
      " C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, C.UF ESTADO_CLIENTE,"
      " C.ENDERECO || ' ' || C.NUMERO ENDERECO_CLIENTE, C.CIDADE CIDADE_CLIENTE, C.BAIRRO BAIRRO_CLIENTE,"
      " C.CEP CEP_CLIENTE, C.INSCRICAO_ESTADUAL INSCRICAO_CLIENTE, C.ENDERECO_COBRANCA ENDERECO_COBRANCA_CLIENTE,"
      " C.CEP_COBRANCA CEP_COBRANCA_CLIENTE, CAST(NULL AS VARCHAR(100)) RAZAO_SOCIAL_FORNECEDOR,\n"
      " CAST(0 AS NUMERIC) ID_NOTA_DEVOLUCAO, CAST(0 AS NUMERIC) SITUACAO_DEV,"
      " CAST(NULL AS VARCHAR(2)) UF_CLIENTE_FORNECEDOR, CAST(NULL AS NUMERIC) ENQUADRAMENTO,"
      " CAST(NULL AS NUMERIC) NATUREZA_ESTABELECIMENTO, CAST(NULL AS NUMERIC) SEQUENCIAL_CATEGORIA_ENTRADA,\n"
      " CASE WHEN NS.ORIGEM = 'M' THEN 'Avulsa' ELSE 'Faturamento' END DESC_ORIGEM" +
      ColunasGrade(Grade) +
      "\n FROM KOVRA_MAT.NOTA_SAIDA NS\n"
      " JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
      " JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
      " JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = NS.CODIGO_INDICE\n" +
      JuncoesComuns(Grade) +
      " WHERE NS.CODIGO_EMPRESA = :EMPRESA AND NS.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_DEVOLUCAO ND"
      " WHERE ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)";
  // A return names its supplier; its counterpart is the supplier when the note has one.
  const auto contraparte = [](const char *fornecedor, const char *cliente, const char *coluna) {
    // For the tax number this yields CASE WHEN NS.CODIGO_FORNECEDOR IS NOT NULL THEN FO.CGC ELSE
    // C.CGC END CGC_CLIENTE. The test reads the note's own supplier code, not that of the return
    // row, through which FO is joined.
    return QString("CASE WHEN NS.CODIGO_FORNECEDOR IS NOT NULL THEN %1 ELSE %2 END %3")
        .arg(fornecedor, cliente, coluna);
  };
  // ENQUADRAMENTO looks at the customer when the entry's category has DEVOLUCAO 1: 2 for Simples
  // Nacional, else 1 for a final consumer, else 0. Otherwise, also when no entry is joined, it
  // looks at the supplier and gives 2 or 0. UF_CLIENTE_FORNECEDOR prefers the state of the rural
  // property's city, then the customer's if the supplier has no CGC, else the supplier's.
  // SITUACAO_DEV is the count of items on the return.
  const QString devolucao =
      "SELECT " + ColunasNota(true) + ",\n " + ColunasComuns() + ",\n " +
      QStringList{contraparte("FO.CODIGO_FORNECEDOR", "C.CODIGO_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR"),
                  contraparte("FO.RAZAO_SOCIAL", "C.RAZAO_SOCIAL", "NOME_CLIENTE_FORNECEDOR"),
                  contraparte("FO.RAZAO_SOCIAL", "C.RAZAO_SOCIAL", "RAZAO_SOCIAL_CLIENTE"),
                  contraparte("FO.CGC", "C.CGC", "CGC_CLIENTE"), contraparte("EF.UF", "C.UF", "ESTADO_CLIENTE"),
                  contraparte("EF.ENDERECO || ' ' || EF.NUMERO", "C.ENDERECO || ' ' || C.NUMERO", "ENDERECO_CLIENTE"),
                  contraparte("EF.CIDADE", "C.CIDADE", "CIDADE_CLIENTE"),
                  contraparte("EF.BAIRRO", "C.BAIRRO", "BAIRRO_CLIENTE"),
                  contraparte("EF.CEP", "C.CEP", "CEP_CLIENTE"),
                  contraparte("EF.RG_INSCRICAO", "C.INSCRICAO_ESTADUAL", "INSCRICAO_CLIENTE"),
                  contraparte("NULL", "C.ENDERECO_COBRANCA", "ENDERECO_COBRANCA_CLIENTE"),
                  contraparte("NULL", "C.CEP_COBRANCA", "CEP_COBRANCA_CLIENTE")}
          .join(",\n ") +
      ",\n FO.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, ND.ID_NOTA_DEVOLUCAO,"
      " (SELECT COUNT(*) FROM KOVRA_MAT.ITEM_NOTA_DEVOLUCAO IND"
      " WHERE IND.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO) SITUACAO_DEV,\n"
      " NVL(CID.UF, CASE WHEN FO.CGC IS NULL THEN C.UF ELSE EF.UF END) UF_CLIENTE_FORNECEDOR,\n"
      " CASE WHEN CNE.DEVOLUCAO = 1 THEN"
      " (CASE WHEN ECL.SIMPLES_NACIONAL = 1 THEN 2 WHEN C.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END)"
      " ELSE (CASE WHEN EF.SIMPLES_NACIONAL = 1 THEN 2 ELSE 0 END) END ENQUADRAMENTO,\n"
      " NVL(FO.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO, NE.CATEGORIA SEQUENCIAL_CATEGORIA_ENTRADA,\n"
      " 'Devolução' DESC_ORIGEM" +
      ColunasGrade(Grade) +
      "\n FROM KOVRA_MAT.NOTA_SAIDA NS\n"
      " JOIN KOVRA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      " JOIN KOVRA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = ND.CODIGO_FORNECEDOR\n"
      " JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
      " JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = NS.CODIGO_INDICE\n"
      " LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
      " LEFT JOIN KOVRA_MAT.ENTRADA_NOTA_DEVOLUCAO ENDV ON ENDV.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO\n"
      " LEFT JOIN KOVRA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ENDV.SEQUENCIAL_NOTA_ENTRADA\n"
      " LEFT JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA CNE ON CNE.CATEGORIA = NE.CATEGORIA\n"
      " LEFT JOIN KOVRA_VEN.ENTIDADE ECL ON ECL.ID_ENTIDADE = C.ID_ENTIDADE\n"
      " LEFT JOIN KOVRA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = FO.ID_ENTIDADE\n" +
      JuncoesComuns(Grade) +
      " LEFT JOIN KOVRA_FIN.CEP CEPR ON CEPR.CEP = PR.CEP\n"
      " LEFT JOIN KOVRA_FIN.CIDADE CID ON CID.ID_CIDADE = CEPR.CODIGO_CIDADE\n"
      " WHERE NS.CODIGO_EMPRESA = :EMPRESA AND NS.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL";
  // DISTINCT merges rows that the optional joins repeat with equal values. SELECAO_EDOC starts at
  // 0 in every row, so a fresh search has nothing ticked. The situation filter reads list 0; if no
  // box is ticked the list has no codes and no note comes back.
  return "SELECT DISTINCT V.*,\n"
         " NVL((SELECT COUNT(*) FROM KOVRA_NFE.NOTA_FISCAL_CCE CC WHERE CC.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL), 0) CCE,\n"
         " 0 SELECAO_EDOC\n FROM (\n" +
         avulsaFaturamento + "\n UNION ALL\n" + devolucao +
         ") V\n WHERE V.SITUACAO_NOTA IN (SELECT CARACTER FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)" +
         (Grade ? "\n   AND V.CHAVE_ACESSO IS NOT NULL" : "") +
         "\n ORDER BY V.DATA_EMISSAO DESC, V.NOTA_SAIDA DESC";
}

// Builds the screen on top of the base browser, whose MainTable and UPD_MainTable are reused with
// this form's SQL; Query1 and the grid are added here. The events are connected last, when the
// controls and queries they use exist.
TF_NotasFiscais::TF_NotasFiscais(TComponent *AOwner) : TF_EntryGrid5(AOwner) {
  SetName("F_NotasFiscais");
  SetCaption("Notas Fiscais");
  SetBounds(0, 0, 1240, 620);  // wide enough for the columns up to "Valor Total"

  B_Novo->SetVisible(false);
  B_Exclui->SetVisible(false);
  B_Filtro->SetVisible(false);
  B_Print->SetVisible(false);
  Novo1->SetVisible(false);
  Exclui1->SetVisible(false);
  Imprime1->SetVisible(false);
  const auto botao = [this](const QString &nome, const QString &caption, const QString &dica) {
    return CriaBotao(this, ToolBar1, nome, caption, dica, FamiliaNova);
  };
  Btn_Edoc = botao("Btn_Edoc", "e&Doc", "Abrir gerenciador eDoc");
  btnCartaCorrecao = botao("btnCartaCorrecao", "&Carta Correção", "Impressão da Carta de Correção");
  btnHistorico = botao("btnHistorico", "&Histórico", "Histórico de Alterações na Nota Fiscal");
  btnEventos = botao("btnEventos", "E&ventos", "");
  btnXML = botao("btnXML", "XML", "");
  btnDanfe = botao("btnDanfe", "Danfe", "");
  btnHistorico->SetEnabled(false);
  btnCartaCorrecao->SetEnabled(false);

  pnlFiltro = CreateControl<TPanel>(this, this, "pnlFiltro");
  pnlFiltro->SetAlign(alTop);
  pnlFiltro->SetHeight(88);
  pnlFiltro->SetBevelOuter(bvNone);
  const auto rotulo = [this](const QString &nome, const QString &caption, int left, int top) {
    auto *label = CreateControl<TLabel>(this, pnlFiltro, nome);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
  };
  lblEmpresa = rotulo("lblEmpresa", "Empresa", 8, 4);
  combo_empresas = CreateControl<TDBLookupComboBox>(this, pnlFiltro, "combo_empresas");
  combo_empresas->SetBounds(8, 22, 420, 23);
  lblPeriodo = rotulo("lblPeriodo", "Período", 440, 4);
  ZoruzoDateTimeEdit1 = CreateControl<TcxDateEdit>(this, pnlFiltro, "ZoruzoDateTimeEdit1");
  ZoruzoDateTimeEdit1->SetBounds(440, 22, 110, 23);
  lblA = rotulo("lblA", "a", 556, 26);
  ZoruzoDateTimeEdit2 = CreateControl<TcxDateEdit>(this, pnlFiltro, "ZoruzoDateTimeEdit2");
  ZoruzoDateTimeEdit2->SetBounds(570, 22, 110, 23);
  const auto caixa = [this](const QString &nome, const QString &caption, int left) {
    auto *box = CreateControl<TCheckBox>(this, pnlFiltro, nome);
    box->SetCaption(caption);
    box->SetBounds(left, 56, 130, 20);
    return box;
  };
  CkbEmEmissao = caixa("CkbEmEmissao", "* Em Emissão", 8);
  CkbEmitidas = caixa("CkbEmitidas", "* Emitida", 144);
  CkbCanceladas = caixa("CkbCanceladas", "* Cancelada", 280);
  CkbDenegadas = caixa("CkbDenegadas", "* Denegada", 416);
  const TBotoesMarcacao marcacao = CriaBotoesMarcacao(this, pnlFiltro, "btn", 700, 52);
  btnSelecionarTodos = marcacao.Todos;
  btnDesmarcarTodos = marcacao.Nenhum;
  btnInverterSelecao = marcacao.Inverter;

  MainTable->SQL()->SetText(SQLNotasFiscais(false));
  // The SET list is derived from CamposNota, giving entries such as SERIE = :SERIE, so a column
  // added to the array is both read and saved unless CampoDaNotaGravado excludes it.
  // PRORROGACAO_VENCIMENTO and VALOR_IPI turn a cleared field into 0 instead of NULL.
  QStringList atribuicoes;
  for (const char *campo : CamposNota) {
    const QString c = campo;
    if (!CampoDaNotaGravado(c)) continue;
    if (c == "PRORROGACAO_VENCIMENTO" || c == "VALOR_IPI") atribuicoes << c + " = NVL(:" + c + ", 0)";
    else atribuicoes << c + " = :" + c;
  }
  // Added by hand because the queries read it through a CASE in ColunasComuns, so it is not in
  // CamposNota.
  atribuicoes << "ALIQUOTA_FRETE = :ALIQUOTA_FRETE";
  // The OLD_ parameter takes the key as it was when the row was read, so the UPDATE finds its row
  // whatever the edit changed.
  UPD_MainTable->ModifySQL()->SetText("UPDATE KOVRA_MAT.Nota_Saida SET\n  " + atribuicoes.join(",\n  ") +
                                      "\nWHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
  UPD_MainTable->InsertSQL()->SetText("SELECT 1 FROM DUAL");
  UPD_MainTable->DeleteSQL()->SetText("SELECT 1 FROM DUAL");

  const auto consulta = [this](const QString &nome, const QString &sql) {
    auto *q = new TQuery(this);
    q->SetName(nome);
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText(sql);
    return q;
  };
  // The grid's ticks live in its cache: its update statements write nothing.
  Query1 = consulta("Query1", SQLNotasFiscais(true));
  // With cached updates a Post changes only the rows held in memory. That lets MarcaNotas and
  // B_AlteraClick edit the result of a DISTINCT query over many joins; reopening Query1 discards
  // the cache and with it the ticks.
  Query1->SetCachedUpdates(true);
  UPD_Query1 = new TUpdateSQL(this);
  UPD_Query1->SetName("UPD_Query1");
  for (TUpdateKind kind : {ukModify, ukInsert, ukDelete}) UPD_Query1->SQL(kind)->SetText("SELECT 1 FROM DUAL");
  Query1->SetUpdateObject(UPD_Query1);
  DataSource1 = new TDataSource(this);
  DataSource1->SetName("DataSource1");
  DataSource1->SetDataSet(Query1);
  // Lists the companies for which PERMISSAO_EMPRESA returns 1, labelled with a two-digit code and
  // the name: code 1 becomes (01) followed by the name, TRIM removing the sign blank that TO_CHAR
  // leaves. ORDER BY 2 sorts by that label.
  Q_Empresa = consulta("Q_Empresa",
                       "SELECT /*PRG #6751*/ CODIGO_EMPRESA,\n"
                       "       '(' || TRIM(TO_CHAR(CODIGO_EMPRESA, '09')) || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL, UF,\n"
                       "       CIDADE || ' - ' || UF CIDADE, RAZAO_SOCIAL NOME_EMPRESA\n"
                       "  FROM KOVRA_FIS.EMPRESA\n"
                       " WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
                       " ORDER BY 2");
  DS_Empresa = new TDataSource(this);
  DS_Empresa->SetName("DS_Empresa");
  DS_Empresa->SetDataSet(Q_Empresa);
  combo_empresas->SetListSource(DS_Empresa);
  combo_empresas->SetKeyField("CODIGO_EMPRESA");
  combo_empresas->SetListField("RAZAO_SOCIAL");
  Q_ParametrosNFe = consulta("Q_ParametrosNFe", "SELECT /*PRG #6751*/ ARQUIVO_RTM FROM KOVRA_NFE.PARAMETROS"
                                                " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Historico = consulta("Q_Historico", "SELECT /*PRG #6751*/ COUNT(*) QTDE FROM KOVRA_MAT.HISTORICO_ALTERACAO_NF_SAIDA"
                                        " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial");
  SP_DESCRICAO_SITUACAO_TELAS = new TStoredProc(this);
  SP_DESCRICAO_SITUACAO_TELAS->SetName("SP_DESCRICAO_SITUACAO_TELAS");
  SP_DESCRICAO_SITUACAO_TELAS->SetDatabaseName("Data_Base");
  SP_DESCRICAO_SITUACAO_TELAS->SetStoredProcName("KOVRA_NFE.DESCRICAO_SITUACAO_TELAS");

  cxDBTNotas = CreateControl<TcxGridDBTableView>(this, this, "cxDBTNotas");
  cxDBTNotas->SetAlign(alClient);
  cxDBTNotas->SetDataSource(DataSource1);
  cxDBTNotas->SetGroupByBox(false);
  cxDBTNotas->SetShowFooter(true);
  cxSelecao = cxDBTNotas->CreateColumn("cxSelecao", "SELECAO_EDOC", "", 24);
  // QuantidadeSelecionadas and ExportaDocumentos compare the column's text with "1", so a change
  // of these two values must reach both.
  cxSelecao->SetCheckBox("1", "0");
  struct TColuna {
    const char *nome, *campo, *titulo;
    int largura;
  };
  static const TColuna colunas[] = {
      {"cxOrigem", "DESC_ORIGEM", "Origem Doc.", 90},
      {"cxRomaneio", "SEQUENCIAL_ROMANEIO", "Romaneio", 70},
      {"cxModelo", "MODELO_DOCUMENTO", "Modelo", 50},
      {"cxEspecie", "ESPECIE", "Espécie", 55},
      {"cxSerie", "SERIE", "Série", 40},
      {"cxDocumento", "NOTA_SAIDA", "Documento", 75},
      {"cxSituacao", "DESC_SITUACAO", "Situação", 110},
      {"cxModo", "DESC_FORMA_EMISSAO", "Modo", 60},
      {"cxCategoria", "SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 65},
      {"cxDestinatario", "CODIGO_CLIENTE_FORNECEDOR", "Destinatário", 80},
      {"cxRazaoSocial", "NOME_CLIENTE_FORNECEDOR", "Razão Social", 220},
      {"cxEmissao", "DATA_EMISSAO", "Emissão", 80},
      {"cxSaida", "DATA_SAIDA", "Saída", 80},
      {"cxValorTotal", "VALOR_TOTAL", "Valor Total", 95},
      {"cxAgente", "CODIGO_AGENTE", "Agente", 55},
      {"cxNomeAgente", "NOME_AGENTE", "Nome", 160},
      {"cxCCe", "CCE", "CCE", 40},
      {"cxCriacao", "CRIACAO", "Criação", 150},
  };
  for (const TColuna &c : colunas) cxDBTNotas->CreateColumn(c.nome, c.campo, c.titulo, c.largura);
  cxDBTNotas->CreateColumn("cxSequencial", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA")->SetVisible(false);
  // Hidden, yet needed: ExportaDocumentos finds this column by its field name and reads from it
  // the ids of the ticked notes.
  cxDBTNotas->CreateColumn("cxIdNotaFiscal", "ID_NOTA_FISCAL", "ID_NOTA_FISCAL")->SetVisible(false);
  int indice = 0;
  for (const char *campo : {"DESC_SITUACAO", "MODELO_DOCUMENTO"}) {
    TColumn *coluna = cxDBTNotas->ColumnByFieldName(campo);
    coluna->SetSortIndex(indice++);
    coluna->SetSortOrder(soAscending);
  }
  cxDBTNotas->ColumnByFieldName("NOTA_SAIDA")->SetFooterSummary(skCount, "0");
  cxDBTNotas->ColumnByFieldName("VALOR_TOTAL")->SetFooterSummary(skSum, ",0.00");
  // A cancelled note is no sale: the footer counts and sums the others.
  cxDBTNotas->DataController()->Summary()->FooterSummaryItems()->OnSummaryRecord = [this] {
    // A record without the field is kept in the totals. Two live notes of 100 and 50 beside a
    // cancelled one of 30 give a count of 2 and a sum of 150.
    TField *situacao = Query1->FindField("SITUACAO_NOTA");
    return !situacao || situacao->AsString() != "C";
  };
  cxGridTV = cxDBTNotas;

  // Both BeforeOpen handlers lead to PreparaPesquisa, so neither dataset opens with the values of
  // an earlier search.
  MainTable->AfterScroll = [this](TDataSet *d) { MainTableAfterScroll(d); };
  MainTable->BeforeOpen = [this](TDataSet *d) { MainTableBeforeOpen(d); };
  Query1->BeforeOpen = [this](TDataSet *d) { Query1BeforeOpen(d); };
  Query1->AfterOpen = [](TDataSet *d) {
    if (TField *valor = d->FindField("VALOR_TOTAL")) valor->SetDisplayFormat("##,###,##0.00");
  };
  // EmpresaEscolhida reads the current row of Q_Empresa, not the combo, so a choice counts only
  // once this Locate has moved the query to it. Code that sets the combo must do the same, as
  // FormShow does.
  combo_empresas->OnCloseUp = [this](TComponent *) { Q_Empresa->Locate("CODIGO_EMPRESA", combo_empresas->KeyValue()); };
  ZoruzoDateTimeEdit2->OnExit = [this](TComponent *s) { ZoruzoDateTimeEdit2Exit(s); };
  cxDBTNotas->OnDblClick = [this](TComponent *s) { B_AlteraClick(s); };
  Btn_Edoc->OnClick = [this](TComponent *s) { Btn_EdocClick(s); };
  btnCartaCorrecao->OnClick = [this](TComponent *s) { btnCartaCorrecaoClick(s); };
  btnHistorico->OnClick = [this](TComponent *s) { btnHistoricoClick(s); };
  btnEventos->OnClick = [this](TComponent *s) { btnEventosClick(s); };
  btnXML->OnClick = [this](TComponent *s) { btnXMLClick(s); };
  btnDanfe->OnClick = [this](TComponent *s) { btnDanfeClick(s); };
  btnSelecionarTodos->OnClick = [this](TComponent *s) { btnSelecionarTodosClick(s); };
  btnDesmarcarTodos->OnClick = [this](TComponent *s) { btnDesmarcarTodosClick(s); };
  btnInverterSelecao->OnClick = [this](TComponent *s) { btnInverterSelecaoClick(s); };
}

int TF_NotasFiscais::EmpresaEscolhida() const { return Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsInteger(); }

// Puts the filter in its starting state: captions and colours from the database, no box ticked,
// the company RetornaEmpresa gives and the current date at both ends. This comes before the base
// FormShow, so that a query opened from there would already find a company and a period.
void TF_NotasFiscais::FormShow(TComponent *Sender) {
  B_Filtro->SetVisible(false);
  const std::pair<TCheckBox *, const char *> caixas[] = {
      {CkbEmEmissao, "E"}, {CkbEmitidas, "A"}, {CkbCanceladas, "C"}, {CkbDenegadas, "R"}};
  if (!SP_DESCRICAO_SITUACAO_TELAS->Prepared()) SP_DESCRICAO_SITUACAO_TELAS->Prepare();
  // SITUACAO travels both ways: the code goes in and the description comes back in the same
  // parameter, so it must be set again on each pass. COR_LABEL returns the text of a colour, which
  // becomes the caption's font colour.
  for (const auto &[caixa, situacao] : caixas) {
    SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO")->SetAsString(situacao);
    SP_DESCRICAO_SITUACAO_TELAS->ExecProc();
    caixa->SetCaption(SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO")->AsString());
    caixa->Font()->SetColor(StringToColor(SP_DESCRICAO_SITUACAO_TELAS->ParamByName("COR_LABEL")->AsString()));
    caixa->SetChecked(false);
  }
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(RetornaEmpresa());
  Q_Empresa->Locate("CODIGO_EMPRESA", RetornaEmpresa());
  ZoruzoDateTimeEdit1->SetDate(CurrentDate());
  ZoruzoDateTimeEdit2->SetDate(CurrentDate());
  TF_EntryGrid5::FormShow(Sender);
  // One editor serves every later show of this form, and B_AlteraClick relies on its being there.
  if (!editor) editor = new TF_NotasFiscaisDetalhe(Application, this);
}

// The editor is owned by Application, so it would outlive this form if it were not deleted here.
// The global is cleared only when it points at this form's editor; any other value stays.
TF_NotasFiscais::~TF_NotasFiscais() {
  // the editor is bound to this browser's datasets: it goes first
  if (F_NotasFiscaisDetalhe == editor) F_NotasFiscaisDetalhe = nullptr;
  delete editor;
}

void TF_NotasFiscais::FormDestroy(TComponent *Sender) {
  Query1->Close();
  TF_EntryGrid5::FormDestroy(Sender);
}

void TF_NotasFiscais::PreparaPesquisa(TQuery *Query) {
  Query->ParamByName("EMPRESA")->SetAsFloat(EmpresaEscolhida());
  Query->ParamByName("DATA_INICIAL")->SetAsDate(ZoruzoDateTimeEdit1->Date());
  Query->ParamByName("DATA_FINAL")->SetAsDate(ZoruzoDateTimeEdit2->Date());
  LimpaClausulaIn(0);
  const std::pair<TCheckBox *, const char *> caixas[] = {
      {CkbEmEmissao, "G"}, {CkbEmitidas, "I"}, {CkbCanceladas, "C"}, {CkbDenegadas, "R"}};
  for (const auto &[caixa, situacao] : caixas)
    if (caixa->Checked()) InsereClausulaIn(0, QString(situacao));
}

void TF_NotasFiscais::MainTableBeforeOpen(TDataSet *) { PreparaPesquisa(MainTable); }
void TF_NotasFiscais::Query1BeforeOpen(TDataSet *) { PreparaPesquisa(Query1); }

// Both datasets are reopened together so that a note in the grid can be found in MainTable; the
// BeforeOpen hooks read the filter again for each. Ticks of the previous search are lost.
void TF_NotasFiscais::B_LocalizaClick(TComponent *Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable->Close();
  MainTable->Open();
  Query1->Close();
  Query1->Open();
}

// Leaving the end date runs the search through the button, so it takes the same path as a click.
void TF_NotasFiscais::ZoruzoDateTimeEdit2Exit(TComponent *) { B_Localiza->Click(); }

void TF_NotasFiscais::MainTableAfterOpen(TDataSet *DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  for (const char *campo : {"TOTAL_PRODUTOS", "DESCONTO", "VALOR_TOTAL", "VALOR_IPI", "ALIQUOTA_FRETE",
                            "VALOR_ICMS_FRETE", "DESPESAS_ACESSORIAS"})
    MainTable->FieldByName(campo)->SetDisplayFormat("##,###,##0.00");
  for (const char *campo : {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"})
    MainTable->FieldByName(campo)->SetDisplayFormat("##,###,##0.000");
  // Shows the 44 digits of the access key in groups. The 0 between the semicolons tells the mask
  // to keep the separators out of the field, so the stored key stays digits only; the underscore
  // marks a position not yet typed.
  MainTable->FieldByName("CHAVE_ACESSO_NFE")->SetEditMask("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
  btnCartaCorrecao->SetEnabled(!MainTable->IsEmpty());
}

// Counts the changes recorded for one note at this moment, while the HISTORICO column tells how
// things were when the search ran. Closing the query before binding lets each call ask for its own
// note.
bool TF_NotasFiscais::ExisteHistorico(double SequencialNota) {
  Q_Historico->Close();
  Q_Historico->ParamByName("sequencial")->SetAsFloat(SequencialNota);
  Q_Historico->Open();
  const bool existe = Q_Historico->FieldByName("QTDE")->AsInteger() != 0;
  Q_Historico->Close();
  return existe;
}

// Runs when MainTable moves, and B_AlteraClick calls it after an edit. HISTORICO was computed by
// the search, so a change recorded since then is detected here and the row marked 1; the button
// then follows the mark. An empty dataset has no note to ask about.
void TF_NotasFiscais::MainTableAfterScroll(TDataSet *) {
  if (MainTable->IsEmpty()) {
    btnHistorico->SetEnabled(false);
    return;
  }
  if (ExisteHistorico(MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()) &&
      MainTable->FieldByName("HISTORICO")->AsInteger() != 1) {
    MainTable->Edit();
    MainTable->FieldByName("HISTORICO")->SetAsInteger(1);
    MainTable->Post();
  }
  btnHistorico->SetEnabled(MainTable->FieldByName("HISTORICO")->AsInteger() == 1);
}

// The screens opened for one note read MainTable, whose current row need not be the grid's, so
// they call this first. False means that no search is open, the grid is empty or MainTable lacks
// the note; the callers then return.
bool TF_NotasFiscais::LocalizaNota() {
  if (!Query1->Active() || Query1->IsEmpty()) return false;
  return MainTable->Locate("SEQUENCIAL_NOTA_SAIDA", Query1->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
}

void TF_NotasFiscais::B_AlteraClick(TComponent *Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  if (!LocalizaNota()) return;
  F_NotasFiscaisDetalhe = editor;
  editor->AlteraRegistro(MainTable);
  // the history mark and button follow what the editor saved
  MainTableAfterScroll(MainTable);
  // the grid shows the note as the editor left it; its row keeps its tick, which lives in its
  // cache, and is not posted again (the grid not rebuilt) when the editor changed nothing
  std::vector<std::pair<TField *, QVariant>> mudados;
  // Compares the two rows by field name. Grid-only columns such as CHAVE_ACESSO and NOME_AGENTE
  // have no partner in MainTable, so FindField returns null and they keep their value. If the
  // editor raised the total from 100 to 120, the list holds that field with 120, plus whatever
  // else differs.
  for (int i = 0; i < Query1->FieldCount(); ++i) {
    TField *campo = Query1->Fields(i);
    if (campo->FieldName() == "SELECAO_EDOC") continue;
    if (TField *salvo = MainTable->FindField(campo->FieldName()); salvo && salvo->Value() != campo->Value())
      mudados.emplace_back(campo, salvo->Value());
  }
  if (mudados.empty()) return;
  Query1->Edit();
  for (const auto &[campo, valor] : mudados) campo->SetValue(valor);
  Query1->Post();
}

namespace {

// A screen created into its global and freed, the global set to nil first, however the
// call ends.
template <class T>
struct TLiberaGlobal {
  // A reference, so the destructor clears the global variable itself. The guard is made right
  // after CreateForm and acts at the end of its block, on return or exception; the pointer is
  // copied first, because once the global is cleared nothing else here names the form to free.
  T *&global;
  ~TLiberaGlobal() {
    T *form = global;
    global = nullptr;
    if (form) form->Free();
  }
};

}  // namespace

// A company whose messenger is M uses F_CartaCorrecaoEletronica, any other
// F_CartaCorrecaoEletronicaComponente, both driven through the same interface. The guard frees the
// form at the end of its branch, so after it only qtdeCCe may be used, never tela.
void TF_NotasFiscais::btnCartaCorrecaoClick(TComponent *) {
  if (!LocalizaNota()) return;
  short qtdeCCe = 0;
  {
    IImplementsCCe *tela = nullptr;
    if (RetornaMensageiroEmpresa(EmpresaEscolhida()) == "M") {
      Application->CreateForm(F_CartaCorrecaoEletronica);
      TLiberaGlobal<TF_CartaCorrecaoEletronica> libera{F_CartaCorrecaoEletronica};
      tela = F_CartaCorrecaoEletronica;
      tela->gerenciarCCE(MainTable->FieldByName("ID_NOTA_FISCAL")->AsInteger(), qtdeCCe);
    } else {
      Application->CreateForm(F_CartaCorrecaoEletronicaComponente);
      TLiberaGlobal<TF_CartaCorrecaoEletronicaComponente> libera{F_CartaCorrecaoEletronicaComponente};
      tela = F_CartaCorrecaoEletronicaComponente;
      tela->gerenciarCCE(MainTable->FieldByName("ID_NOTA_FISCAL")->AsInteger(), qtdeCCe);
    }
  }
  // A failure to update the displayed count becomes a warning, since the letters were dealt with
  // before it. EAbort is passed on because it is the VCL's silent cancel.
  try {
    MainTable->Edit();
    MainTable->FieldByName("CCE")->SetAsInteger(qtdeCCe);
    MainTable->Post();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    Application->MessageBox("Problemas ao atualizar a quantidade de CCe´s!\r" + QString::fromUtf8(e.what()),
                            "Atenção", MB_OK | MB_ICONWARNING);
  }
}

void TF_NotasFiscais::btnEventosClick(TComponent *) {
  if (!LocalizaNota()) return;
  Application->CreateForm(F_Consultar_Eventos_NFe);
  TLiberaGlobal<TF_Consultar_Eventos_NFe> libera{F_Consultar_Eventos_NFe};
  F_Consultar_Eventos_NFe->ConsultaEventosNFe(MainTable->FieldByName("ID_NOTA_FISCAL")->AsFloat());
}

// The note number is handed over before ShowModal, because the form opens its query while being
// shown. The local guard frees the form after the modal loop, also when that query fails.
void TF_NotasFiscais::btnHistoricoClick(TComponent *) {
  if (!LocalizaNota()) return;
  Application->CreateForm(F_HistoricoAlteracaoNFSaida);
  struct Libera {
    ~Libera() {
      TF_HistoricoAlteracaoNFSaida *form = F_HistoricoAlteracaoNFSaida;
      F_HistoricoAlteracaoNFSaida = nullptr;
      form->Free();
    }
  } libera;
  F_HistoricoAlteracaoNFSaida->SetSequencialNota(MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  F_HistoricoAlteracaoNFSaida->ShowModal();
}

// Without ID_NOTA_FISCAL there is no document for the manager to open. MainTable is reopened
// afterwards to read what the manager may have changed; this loses its position, so the next
// action has to locate its note again.
void TF_NotasFiscais::Btn_EdocClick(TComponent *) {
  if (!LocalizaNota()) return;
  if (MainTable->FieldByName("ID_NOTA_FISCAL")->IsNull()) {
    MessageDlg("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", mtInformation, {mbOK});
    return;
  }
  // The manager is the module's form: the interface is neither kept nor freed here.
  CriaGerenciadorEdoc(0, EmpresaEscolhida())->gerenciarNFe(MainTable->FieldByName("ID_NOTA_FISCAL")->AsInteger());
  MainTable->Close();
  MainTable->Open();
}

// Sets the tick of each grid row to Valor, or inverts it when Valor is negative: 1 - atual turns 1
// into 0 and 0 into 1. It walks the grid's rows, with the groups expanded first, and maps each row
// to its record number in Query1.
void TF_NotasFiscais::MarcaNotas(int Valor) {
  if (!Query1->Active() || Query1->IsEmpty() || cxDBTNotas->RowCount() == 0) return;
  Query1->First();
  cxDBTNotas->FullExpand();
  Query1->DisableControls();
  // Enables the controls again however the loop ends; left disabled, the grid would stop following
  // Query1. On a normal end this happens after the First below, so the grid is refreshed when the
  // dataset is back on its first row.
  struct Controles {
    TDataSet *d;
    ~Controles() { d->EnableControls(); }
  } controles{Query1};
  for (int row = 0; row < cxDBTNotas->RowCount(); ++row) {
    Query1->SetRecNo(cxDBTNotas->RowRecNo(row));
    const int atual = Query1->FieldByName("SELECAO_EDOC")->AsInteger() == 1 ? 1 : 0;
    const int novo = Valor < 0 ? 1 - atual : Valor;
    // A row already in the wanted state is skipped, which spares an Edit and a Post.
    if (novo == Query1->FieldByName("SELECAO_EDOC")->AsInteger()) continue;
    Query1->Edit();
    Query1->FieldByName("SELECAO_EDOC")->SetAsInteger(novo);
    Query1->Post();
  }
  Query1->First();
}

void TF_NotasFiscais::btnSelecionarTodosClick(TComponent *) { MarcaNotas(1); }
void TF_NotasFiscais::btnDesmarcarTodosClick(TComponent *) { MarcaNotas(0); }
void TF_NotasFiscais::btnInverterSelecaoClick(TComponent *) { MarcaNotas(-1); }

// Counts from the grid's text, the same source ExportaDocumentos uses to collect the ids, so the
// number and the list agree.
int TF_NotasFiscais::QuantidadeSelecionadas() {
  int n = 0;
  for (int row = 0; row < cxDBTNotas->RowCount(); ++row)
    if (cxDBTNotas->RowText(row, cxSelecao) == "1") ++n;
  return n;
}

void TF_NotasFiscais::btnXMLClick(TComponent *) { ExportaDocumentos(0); }
void TF_NotasFiscais::btnDanfeClick(TComponent *) { ExportaDocumentos(1); }

// Modo 1 writes a PDF made from the stored XML, any other value the XML itself. One ticked note
// goes straight to the chosen folder, named by its access key; several are written to the
// temporary folder and packed into one zip in the chosen folder. A failure on one document ends
// the export, whereas a document without XML is skipped and reported at the end.
void TF_NotasFiscais::ExportaDocumentos(int Modo) {
  const int selecionadas = QuantidadeSelecionadas();
  if (selecionadas == 0) {
    MessageDlg("Selecione ao menos uma nota para continuar.", mtWarning, {mbOK});
    return;
  }
  // List 22 is emptied first, so the query reads the present ticks and not those of an earlier
  // run. A row found by the grid's search has an id, since the search demands a CHAVE_ACESSO,
  // which comes from the same NOTA_FISCAL row.
  LimpaClausulaIn(22);
  TColumn *id = cxDBTNotas->ColumnByFieldName("ID_NOTA_FISCAL");
  QList<double> marcadas;
  for (int row = 0; row < cxDBTNotas->RowCount(); ++row)
    if (cxDBTNotas->RowText(row, cxSelecao) == "1") marcadas << cxDBTNotas->RowValue(row, id).toDouble();
  InsereClausulaInNumeros(22, marcadas);
  QString pasta;
  if (!SelectDirectory("Selecione a pasta", "", pasta)) return;

  const int empresa = EmpresaEscolhida();
  const bool pdf = Modo == 1;
  const int registro = Query1->RecNo();
  // Declared before Fim because locals are destroyed in reverse order: Fim must close the archive
  // while it still exists.
  TZipFile zip;
  std::unique_ptr<TspdNFe> nfe;
  std::unique_ptr<TspdNFCe> nfce;
  std::unique_ptr<TspdCTe> cte;
  QStringList semXml;
  // However the export ends, the archive is closed and the grid is back on its row.
  struct Fim {
    TZipFile &zip;
    TQuery *query;
    int registro;
    ~Fim() {
      // The failure that ended the export is the one the clerk reads.
      try {
        // After a normal run the archive is already closed and this is skipped. During an
        // exception a second failure is swallowed, because an exception leaving a destructor would
        // end the program.
        if (zip.Mode() != zmClosed) zip.Close();
      } catch (const std::exception &) {
      }
      query->SetRecNo(registro);
    }
  } fim{zip, Query1, registro};
  nfe = CriaComponenteNFe(empresa);
  nfce = CriaComponenteNFCe(empresa);
  cte = CriaComponenteCTe(empresa);
  Q_ParametrosNFe->Close();
  Q_ParametrosNFe->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_ParametrosNFe->Open();
  // A company without a parameter row, or with ARQUIVO_RTM null, prints with retrato.rtm from the
  // component's template folder; otherwise its own layout is used.
  const QString modelo = Q_ParametrosNFe->IsEmpty() || Q_ParametrosNFe->FieldByName("ARQUIVO_RTM")->IsNull()
                             ? FileInFolder(nfe->DiretorioTemplates(), "Danfe\\retrato.rtm")
                             : Q_ParametrosNFe->FieldByName("ARQUIVO_RTM")->AsString();
  Q_ParametrosNFe->Close();
  const bool varias = selecionadas > 1;
  const QString arquivo = FileInFolder(pasta, QString("ArquivosCompactados - ") + (pdf ? "Danfe" : "XML") + ".zip");
  const auto falhaArquivo = [&arquivo](const std::exception &e) {
    return Exception("Não foi possível gravar o arquivo " + arquivo + ": " + QString::fromUtf8(e.what()));
  };
  if (varias) {
    try {
      zip.Open(arquivo, zmWrite);
    } catch (const std::exception &e) {
      throw falhaArquivo(e);
    }
  }
  // Files meant for the zip are written elsewhere, so the chosen folder receives just the archive.
  const QString pastaArquivos = varias ? QDir(RetornaDiretorioTemporario()).absolutePath() : pasta;

  // Without an owner component the unique_ptr alone frees the query, also when an exception leaves
  // the loop.
  auto documentos = std::make_unique<TQuery>(nullptr);
  documentos->SetDatabaseName("Data_Base");
  documentos->SQL()->SetText(SQLDocumentosExportados);
  documentos->Open();
  for (; !documentos->Eof(); documentos->Next()) {
    const QString chave = documentos->FieldByName("CHAVE_ACESSO")->AsString();
    const QString xml = documentos->FieldByName("XML")->AsString();
    // A note whose document was never stored gets no empty file: the clerk is told below.
    if (xml.trimmed().isEmpty()) {
      semXml << chave;
      continue;
    }
    const QString alvo = FileInFolder(pastaArquivos, chave + (pdf ? ".pdf" : ".xml"));
    if (pdf) {
      try {
        // The value comes from SQLDocumentosExportados: 1 prints through the NFC-e component, 2
        // through the CT-e one, and 0 falls to the NF-e one, which alone receives the layout
        // chosen above.
        switch (documentos->FieldByName("TIPO_COMPONENTE")->AsInteger()) {
          case 1: nfce->ExportarDanfce(xml, alvo); break;
          case 2: cte->ExportarDACTEParaPDF(xml, "", alvo); break;
          default: nfe->ExportarDanfe("1", xml, modelo, 1, alvo, false); break;
        }
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &e) {
        throw Exception(" Falha ao obter a DANFE da NFe!\r" + QString::fromUtf8(e.what()));
      }
    } else {
      // A copy left by an earlier export is replaced by a new file, not truncated: the file
      // system would wait for the old one's blocks.
      QFile::remove(alvo);
      QFile saida(alvo);
      if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception("Não foi possível gravar o arquivo " + alvo + ".");
      // Carriage returns are removed before each line feed becomes CR LF. Mixed line endings thus
      // come out uniform, whereas replacing alone would turn an existing CR LF into CR CR LF.
      QString texto = xml;
      texto.remove('\r');
      texto.replace('\n', "\r\n");
      const QByteArray bytes = texto.toUtf8();
      // Compares with the size in UTF-8 bytes, not in characters, since a letter such as ç takes
      // two. The flush pushes buffered data out here, so that a full disk raises this error
      // instead of passing unnoticed at close.
      if (saida.write(bytes) != bytes.size() || !saida.flush())
        throw Exception("Não foi possível gravar o arquivo " + alvo + ".");
      // The file is closed before zip.Add reads it back.
      saida.close();
    }
    if (varias) {
      try {
        zip.Add(alvo, QString(), zcDeflate);
      } catch (const std::exception &e) {
        throw falhaArquivo(e);
      }
    }
  }
  // Closed here and not left to Fim, because closing writes the archive's directory and Fim would
  // hide a failure; here it reaches the clerk.
  if (varias) {
    try {
      zip.Close();
    } catch (const std::exception &e) {
      throw falhaArquivo(e);
    }
  }
  // Raised only after the other documents are written and the archive is closed, so they are kept;
  // the exception lists the keys without XML and takes the place of the success message.
  if (!semXml.isEmpty())
    throw Exception("As notas abaixo não têm o documento eletrônico gravado e não foram exportadas:\r" +
                    semXml.join("\r"));
  MessageDlg(pdf ? "Danfe(s) exportado(s) com sucesso!" : "XML(s) exportado(s) com sucesso!", mtInformation, {mbOK});
}
