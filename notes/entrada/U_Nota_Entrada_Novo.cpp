/*
 * Lists, searches and opens the incoming invoices, and holds the query, cached row and update
 * statements that the detail screen edits. One statement template serves the list: the search
 * writes its filter into it, BeforeOpen switches its key and period sections, and AfterOpen
 * formats the fields. FormCreate must run before FormShow, because it keeps the untouched
 * template, reads the switch that enables the screen and creates the detail form. New, edit and
 * delete only prepare the detail form and pass it the query; the query's events then fill,
 * complete or refuse the row. The search bar is shared by the notes, XML import and Multi CTe
 * tabs, and the active tab decides what a search loads.
 */
#include "U_Nota_Entrada_Novo.h"

#include "ModuleExport.h"
#include "Biblioteca.h"
#include "U_KOVRA.h"
#include "U_ControleTipoDocumento.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_HistoricoManifesto.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <SysUtils.h>

#include <QRegularExpression>
#include <QTimer>

bool vNotaImportada = false;
bool vImportacaoAutomaticaMultiCTe = false;
// Set by FormCreate and cleared by the destructor, so it points to the browser created last while
// that one lives.
TF_Nota_Entrada_Novo *F_Nota_Entrada_Novo = nullptr;

// Dono owns the query. It comes back closed, with its parameters unset, so the caller fills them
// before opening.
TQuery *ConsultaNotaEntrada(TComponent *Dono, const QString &Nome, const QString &SQL) {
  auto *q = new TQuery(Dono);
  q->SetName(Nome);
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(SQL);
  return q;
}

namespace {

// A template, not a finished statement: the constructor replaces the DESCRICAO_EVENTO mark, each
// search replaces FILTRO, and BeforeOpen switches what lies between the (I) and (F) marks, so
// those comments must keep their exact spelling. A note with DATA_BAIXA_DIVERGENCIA filled reads
// FECHADA whatever its SITUACAO; with SITUACAO 'D' it is found by both the divergent and the
// closed switch. ORDEM = 1 keeps a key with several manifest events from repeating its note in the
// list.
const char *const SQLNotaEntrada =
    "SELECT N.*, FU.NOME,\n"
    "  F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR, F.CGC_MATRIZ, F.UF UF_FORNECEDOR,\n"
    "  E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.UF UF_EMPRESA, E.CGC CGC_EMPRESA, P.CODIGO_PAIS,\n"
    "  SUBSTR(T.DESCRICAO, 1, 40) NOME_CATEGORIA, NVL(T.OBRIGATORIO_TITULO_PAGAR, 0) OBRIGATORIO_TITULO_PAGAR,\n"
    "  NVL(T.LIVRO_FISCAL, 0) LIVRO_FISCAL, NVL(T.CONTABILIZAR, 0) CONTABILIZAR,\n"
    "  NVL(T.REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM,\n"
    "  T.FRETE EH_FRETE, T.IMPRIME_NOTA_DEVOLUCAO IMPRIME_NOTA, T.REGISTRO_88_GRF, T.CREDITO_CIAP, T.IMPORTACAO,\n"
    "  T.EXIGE_ORDEM_COMPRA_ANIMAIS, T.EXIGE_OS_MNT_APLICACAO_DIRETA, T.NOTA_COMPLEMENTO CATEGORIA_NOTA_COMPLEMENTO,\n"
    "  T.DEVOLUCAO, N.SITUACAO SITUACAO_NOTA,\n"
    "  CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'\n"
    "       ELSE DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA', 'D', 'DIVERGÊNCIAS',\n"
    "                   'V', 'ADVERTÊNCIAS', 'O', 'AG. ANÁLISE', 'L', 'ANALISADO', 'FECHADA') END DESCRICAO_SITUACAO,\n"
    "  C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, C.ORGAO_PUBLICO, C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,\n"
    "  CASE WHEN PR.CIDADE IS NOT NULL AND PR.UF IS NOT NULL THEN PR.UF WHEN F.CGC IS NULL THEN C.UF ELSE F.UF END\n"
    "    UF_CLIENTE_FORNECEDOR,\n"
    "  CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,\n"
    "  CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END NOME_CLIENTE_FORNECEDOR,\n"
    "  IX.DESCRICAO DESCRICAO_INDICE, TR.RAZAO_SOCIAL,\n"
    "  NVL(MD.CODIGO, MDC.CODIGO) CODIGO_MODELO_DOCUMENTO, MD.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,\n"
    "  CT.NUMERO_TIMBRADO, CT.DATA_VALIDADE,\n"
    "  DECODE(N.IMPORTADA, 1, 'Sim', 'Não') IMPORTADA_D,\n"
    "  NVL(F.FORMA_CALCULO_DIFAL, 'U') FORMA_CALCULO_DIFAL,\n"
    "  NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,\n"
    "  CASE WHEN T.DEVOLUCAO = 1 THEN C.ID_ENTIDADE ELSE F.ID_ENTIDADE END ID_ENTIDADE,\n"
    "  NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR_EXCLUIR_ICMS_BASE_PIS,\n"
    "  NVL(E.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(E.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,\n"
    "  NVL(E.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(E.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS,\n"
    "  CASE WHEN T.DEVOLUCAO = 1 THEN CASE WHEN EC.SIMPLES_NACIONAL = 1 THEN 2 WHEN C.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END\n"
    "       ELSE CASE WHEN EF.SIMPLES_NACIONAL = 1 THEN 2 ELSE 0 END END ENQUADRAMENTO,\n"
    "  (SELECT COUNT(*) FROM KOVRA_MAT.ENTRADA_TRANSFERENCIA ET\n"
    "    WHERE ET.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TRANSFERENCIA,\n"
    "  CASE WHEN HM.CODIGO_EVENTO IN ('CO', '1') THEN 'Sim/Confirmado' END MDE,\n"
    "  /*DESCRICAO_EVENTO*/ ULTIMO_EVENTO,\n"
    "  MC.SITUACAO_NFE SITUACAO_MDE, MC.TIPO_CONSULTA ESPECIE_MDE, MC.ARQUIVO_XML_INVALIDO ARQUIVO_XML_INVALIDO_MDE,\n"
    "  CASE WHEN EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_MULTICTE IM WHERE IM.CTE_CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)\n"
    "       THEN 'Sim' ELSE 'Não' END MULTICTE,\n"
    "  EMP.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO, PR.DESCRICAO DESC_PROPRIEDADE_RURAL,\n"
    "  MT.CODIGO_MODALIDADE_TRANSPORTE, MT.DESCRICAO_MODALIDADE_TRANSP, NVL(MT.UTILIZA_PLACA, 1) UTILIZA_PLACA,\n"
    "  NVL(EF.TIPO_ENTIDADE, EC.TIPO_ENTIDADE) TIPO_ENTIDADE, TP.NUMERO_TITULO, TP.VALOR VALOR_TITULO,\n"
    "  UPPER(TRIM(SUBSTR(CO.DESCRICAO, 1, 250))) DESCRICAO_CONTRATO, TL.DESCRICAO DESC_TIPO_LIGACAO,\n"
    "  GT.DESCRICAO DESC_GRUPO_TENSAO, CO1.DESCRICAO CID_ORIG_DESC, CD1.DESCRICAO CID_DEST_DESC,\n"
    "  'Pedido: ' || BO.SEQUENCIAL_PEDIDO || ' - ' || DECODE(BO.OPERACAO, 'I', 'Integral', 'Parcial') DESC_BOLETIM,\n"
    "  SUBSTR(CASE WHEN NFE.EMITENTE = 0 THEN KOVRA_NFE.DESCRICAO_SITUACAO(NFE.SITUACAO, 'NF')\n"
    "              ELSE KOVRA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE') END, 1, 255) DESC_SITUACAO,\n"
    "  CASE WHEN NFE.EMITENTE = 0 THEN SUBSTR(KOVRA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NFE.FORMA_EMISSAO, 1)), 1, 255) END\n"
    "    DESC_FORMA_EMISSAO,\n"
    "  NFE.USUARIO_CRIACAO || ' ' || TO_CHAR(NFE.DATA_CRIACAO, 'DD/MM/YYYY hh24:mi') CRIACAO,\n"
    "  CAST(:CHAVE AS NUMERIC) WP_CHAVE, CAST(:DATA_INICIAL AS DATE) WP_DATA_INICIAL, CAST(:DATA_FINAL AS DATE) WP_DATA_FINAL\n"
    "FROM KOVRA_MAT.NOTA_ENTRADA N\n"
    "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN KOVRA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
    "  JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  JOIN KOVRA_FIN.INDICE IX ON IX.CODIGO_INDICE = N.CODIGO_INDICE\n"
    "  LEFT JOIN KOVRA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = N.CODIGO_FUNCIONARIO\n"
    "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  LEFT JOIN KOVRA_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
    "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.ID_MODELO_DOCUMENTO_EFD = T.ID_MODELO_DOCUMENTO_EFD\n"
    "  LEFT JOIN KOVRA_FIS.CONTROLE_TIMBRADO CT ON CT.ID_CONTROLE_TIMBRADO = N.ID_CONTROLE_TIMBRADO\n"
    "  LEFT JOIN KOVRA_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = TO_CHAR(N.CODIGO_EMPENHO)\n"
    "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = N.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN KOVRA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN KOVRA_MAT.MODALIDADE_TRANSPORTE MT ON MT.ID_MODALIDADE_TRANSPORTE = N.ID_MODALIDADE_TRANSPORTE\n"
    "  LEFT JOIN KOVRA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN KOVRA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "  LEFT JOIN KOVRA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = N.SEQUENCIAL_TITULO_PAGAR\n"
    "  LEFT JOIN KOVRA_FIN.CONTRATO CO ON CO.ID_CONTRATO = N.ID_CONTRATO\n"
    "  LEFT JOIN KOVRA_FIS.V_TIPO_LIGACAO TL ON TL.CODIGO = N.CODIGO_TIPO_LIGACAO\n"
    "  LEFT JOIN KOVRA_FIS.V_GRUPO_TENSAO GT ON GT.CODIGO = N.CODIGO_GRUPO_TENSAO\n"
    "  LEFT JOIN KOVRA_FIN.CIDADE CO1 ON CO1.ID_CIDADE = N.ORIGEM_FRETE\n"
    "  LEFT JOIN KOVRA_FIN.CIDADE CD1 ON CD1.ID_CIDADE = N.DESTINO_FRETE\n"
    "  LEFT JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV BO ON BO.ID_BOLETIM_OCORRENCIA_DEV = N.ID_BOLETIM_OCORRENCIA_DEV\n"
    "  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    // each key's last manifest event, numbered once for the statement
    "  LEFT JOIN (SELECT H.CHAVE_ACESSO, H.CODIGO_EVENTO,\n"
    "                    ROW_NUMBER() OVER (PARTITION BY H.CHAVE_ACESSO ORDER BY H.ID_HISTORICO_MANIFESTO DESC) ORDEM\n"
    "               FROM KOVRA_NFE.HISTORICO_MANIFESTO H) HM ON HM.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE AND HM.ORDEM = 1\n"
    "  LEFT JOIN KOVRA_FIS.MDE_CONSULTARETORNO MC ON MC.CHAVE = N.CHAVE_ACESSO_NFE\n"
    "WHERE N.SEQUENCIAL_NOTA_ENTRADA > 0\n"
    "  AND (N.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
    "  AND N.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KOVRA.EMPRESAS_PERMITIDAS EP)\n"
    "  AND N.ORIGEM IN ('M', 'D', 'R', 'A')\n"
    "  AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
    "  AND ((:ABERTA = 'S' AND N.SITUACAO = 'A') OR (:DIVERGENTE = 'S' AND N.SITUACAO = 'D')\n"
    "    OR (:ADVERTENCIA = 'S' AND N.SITUACAO = 'V') OR (:CANCELADA = 'S' AND N.SITUACAO = 'C')\n"
    "    OR (:DENEGADA = 'S' AND N.SITUACAO = 'R') OR (:AG_ANALISE = 'S' AND N.SITUACAO = 'O')\n"
    "    OR (:ANALISADO = 'S' AND N.SITUACAO = 'L')\n"
    "    OR (:FECHADA = 'S' AND (N.SITUACAO = 'F' OR N.DATA_BAIXA_DIVERGENCIA IS NOT NULL)))\n"
    "  AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0 OR EXISTS (SELECT 1 FROM KOVRA_MAT.CATEGORIA_ENTRADA_USUARIO CU\n"
    "       WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = T.CATEGORIA AND UPPER(CU.USERNAME) = UPPER(USER)))\n"
    "  AND (CAST(:SEQUENCIAL_NOTA_ENTRADA AS NUMERIC) IS NULL OR N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
    "/*FILTRO*/\n"
    "/*CHAVE(I)*/ AND (N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE OR :CHAVE = 0) /*CHAVE(F)*/ "
    "/* este parametro é utilizado por prgs. que chamam este só para visualizar os detalhes - não retire-o */\n"
    "/*DATA(I)*/ AND (N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL OR :ELIMINAR_FILTRO_DATA = 1) /*DATA(F)*/\n"
    "ORDER BY N.DATA_ENTRADA DESC, N.NOTA_ENTRADA DESC";

// The columns both statements write as they stand.
const QStringList Colunas = {
    "CODIGO_EMPRESA", "NOTA_ENTRADA", "SERIE", "ESPECIE", "DATA_EMISSAO", "DATA_ENTRADA", "NOTA_SAIDA", "ORIGEM",
    "OBSERVACOES", "SITUACAO", "SEQUENCIAL_CATEGORIA_ENTRADA", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "DOCUMENTO",
    "NUMERO_COMPLEMENTO", "CODIGO_INDICE", "ID_PROPRIEDADE_RURAL", "UF_DESTINO", "NOTA_COMPLEMENTO",
    "SERIE_COMPLEMENTO", "CODIGO_FUNCIONARIO", "ID_BOLETIM_OCORRENCIA_DEV", "PLACA_VEICULO", "UF_PLACA",
    "TIPO_FRETE", "ID_RECEPCAO_PRODUTO", "ID_MODALIDADE_TRANSPORTE", "ID_CONTA_CORRENTE_AGENTE", "PESO_BRUTO",
    "PESO_LIQUIDO", "ID_ORDEM_COMPRA_ANIMAL", "VALOR_IMPOSTO_IMPORTACAO", "ID_MODELO_DOCUMENTO_EFD",
    "ESPECIE_VOLUMES", "QUANTIDADE_VOLUMES", "ID_CONTROLE_TIMBRADO", "FORMA_PAGAMENTO", "IMPORTADA",
    "TIPO_DOCUMENTOS_RELACIONADOS", "RATEIO_MANUAL", "ID_CONTRATO", "SEQUENCIAL_TITULO_PAGAR", "VENCIMENTO_PARCELA",
    "CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO", "ID_CONTA_CORRENTE_ENTIDADE", "ORIGEM_FRETE", "DESTINO_FRETE",
    "REGRA_FINANCEIRA_DEVOLUCAO", "INFORMACOES_ADICIONAIS_FISCO"};
// Amounts that both statements write through NVL, so a field left blank is stored as 0 and not as
// null.
const QStringList ValoresZerados = {"DESPESAS_ACESSORIAS", "DESCONTOS", "TOTAL_PRODUTOS", "VALOR_IPI",
                                    "FRETE", "SUBSTITUICAO_ICMS", "VALOR_SERVICO"};

// Puts each column in place of every %c of the format and joins the results with commas: FRETE
// with "%c = NVL(:%c, 0)" gives "FRETE = NVL(:FRETE, 0)".
QString Lista(const QStringList &colunas, const QString &formato) {
  QStringList partes;
  for (const QString &c : colunas) partes << QString(formato).replace("%c", c);
  return partes.join(", ");
}

// Column names and values are built as two lists matched by position, so an addition to one needs
// its counterpart at the same place in the other. A supplier or client typed as 0 is stored as
// null, which keeps the outer joins of the list from looking for a party 0.
QString InsertNotaEntrada() {
  QStringList colunas = Colunas, valores;
  for (const QString &c : Colunas) valores << ":" + c;
  colunas << "SEQUENCIAL_NOTA_ENTRADA" << "CODIGO_FORNECEDOR" << "CODIGO_CLIENTE" << "SEQUENCIAL_TRANSPORTADORA";
  valores << ":SEQUENCIAL_NOTA_ENTRADA" << "NULLIF(:CODIGO_FORNECEDOR, 0)" << "NULLIF(:CODIGO_CLIENTE, 0)"
          << ":SEQUENCIAL_TRANSPORTADORA";
  for (const QString &c : ValoresZerados) {
    colunas << c;
    valores << "NVL(:" + c + ", 0)";
  }
  colunas << "VALOR_TOTAL" << "VALOR_RESSARCIMENTO" << "CONFERIDA" << "CHAVE_ACESSO_NFE" << "SENHA" << "VOUCHER"
          << "VOUCHER_UTILIZADO";
  valores << ":VALOR_TOTAL" << ":VALOR_RESSARCIMENTO" << "NVL(:CONFERIDA, 'N')" << ":CHAVE_ACESSO_NFE"
          << "NVL(:SENHA, 0)" << ":VOUCHER" << ":VOUCHER_UTILIZADO";
  return "INSERT /*PRG #1753*/ INTO KOVRA_MAT.NOTA_ENTRADA (" + colunas.join(", ") + ")\nVALUES (" +
         valores.join(", ") + ")";
}

// SENHA, VOUCHER and VOUCHER_UTILIZADO are absent here: they are written by the insert and an edit
// leaves them as stored. The divergence write-off columns go the other way and are written by the
// update alone. In the CASE of the key, IMPORTADA without a colon is the value stored before this
// update, so the save that changes it from 0 to 1 still writes the typed key and the next one
// keeps it.
QString UpdateNotaEntrada() {
  QStringList sets;
  sets << Lista(Colunas, "%c = :%c") << "CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"
       << "CODIGO_CLIENTE = NULLIF(:CODIGO_CLIENTE, 0)" << Lista(ValoresZerados, "%c = NVL(:%c, 0)")
       << "VALOR_TOTAL = NVL(:VALOR_TOTAL, 0)" << "VALOR_RESSARCIMENTO = NVL(:VALOR_RESSARCIMENTO, 0)"
       << "CONFERIDA = NVL(:CONFERIDA, 'N')"
       // the key of an imported note, or of one the company prints, stays as stored
       << "CHAVE_ACESSO_NFE = CASE WHEN NVL(:IMPRIME_NOTA, 0) = 0 AND NVL(IMPORTADA, 0) <> 1\n"
          "                        THEN :CHAVE_ACESSO_NFE ELSE CHAVE_ACESSO_NFE END"
       << Lista({"SEQUENCIAL_TRANSPORTADORA", "USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA",
                 "JUSTIFICATIVA_BAIXA_DIVERGEN", "QBCMONORETEN", "VICMSMONORETEN"},
                "%c = :%c");
  // The OLD_ parameter carries the value the row had before the edit, so the update finds its
  // record by the identifier it was read with.
  return "UPDATE /*PRG #1753*/ KOVRA_MAT.NOTA_ENTRADA SET " + sets.join(",\n  ") +
         "\nWHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA";
}

}  // namespace

namespace {

// The situation boxes: the letter the screens' situation procedure takes for each, and the
// note situation whose rows are painted in its colour.
struct TCaixaSituacao {
  // A pointer to member, so this one constant table serves every instance; a method reaches its
  // own box with this->*.
  TCheckBox *TF_Nota_Entrada_Novo::*caixa;
  const char *letraTela, *situacaoNota;
};
// The two letters of an entry belong to different codes and must not be exchanged: "D" asks the
// procedure for the open box but marks a divergent note, whose own box is asked for with "I".
// FormShow uses the first letter and CorSituacao the second.
const TCaixaSituacao CaixasSituacao[] = {
    {&TF_Nota_Entrada_Novo::CkbAbertas, "D", "A"},     {&TF_Nota_Entrada_Novo::CkbAdvertencia, "V", "V"},
    {&TF_Nota_Entrada_Novo::CkbDivergentes, "I", "D"}, {&TF_Nota_Entrada_Novo::CkbCanceladas, "C", "C"},
    {&TF_Nota_Entrada_Novo::CkbDenegadas, "R", "R"},   {&TF_Nota_Entrada_Novo::CkbFechadas, "F", "F"},
    {&TF_Nota_Entrada_Novo::ChkAgAnalise, "O", "O"},   {&TF_Nota_Entrada_Novo::ChkAnalisado, "L", "L"}};

// The block commits by itself, and in Oracle that ends the whole open transaction of its session,
// pending work included. FormShow calls it with 1 and the destructor with 0.
void SetNotaSuprimento(int ativo) {
  auto q = NovaConsulta("BEGIN\n  Kovra_mat.pkg_nota_entrada.set_nota_suprimento(:ATIVO);\n  COMMIT;\nEND;");
  q->ParamByName("ATIVO")->SetAsInteger(ativo);
  q->ExecSQL();
}

}  // namespace

// Builds the queries first, then the search bar, then the tabs, because each step uses what came
// before. No query is opened here; reading starts with FormCreate.
TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_Nota_Entrada_Novo");
  SetCaption("Notas de Entrada");
  SetBounds(0, 0, 1000, 560);
  // The event description is an SQL expression made by a function, so it is set into the template
  // here, just before its alias ULTIMO_EVENTO.
  Q_Nota_Entrada = ConsultaNotaEntrada(
      this, "Q_Nota_Entrada",
      QString(SQLNotaEntrada).replace("/*DESCRICAO_EVENTO*/", DescricaoEventoManifesto("HM.CODIGO_EVENTO", false)));
  // The list joins many tables and cannot be written back as it stands: posts wait in the cache,
  // and Upd_Nota_Entrada turns each applied row into a statement on NOTA_ENTRADA alone.
  Q_Nota_Entrada->SetCachedUpdates(true);
  Upd_Nota_Entrada = new TUpdateSQL(this);
  Upd_Nota_Entrada->SetName("Upd_Nota_Entrada");
  Upd_Nota_Entrada->InsertSQL()->SetText(InsertNotaEntrada());
  Upd_Nota_Entrada->ModifySQL()->SetText(UpdateNotaEntrada());
  Upd_Nota_Entrada->DeleteSQL()->SetText(
      "DELETE /*PRG #1753*/ FROM KOVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA");
  Q_Nota_Entrada->SetUpdateObject(Upd_Nota_Entrada);
  DS_Nota_Entrada = new TDataSource(this);
  DS_Nota_Entrada->SetName("DS_Nota_Entrada");
  DS_Nota_Entrada->SetDataSet(Q_Nota_Entrada);
  Q_Nota_Entrada->BeforeOpen = [this](TDataSet *d) { Q_Nota_EntradaBeforeOpen(d); };
  Q_Nota_Entrada->AfterOpen = [this](TDataSet *d) { Q_Nota_EntradaAfterOpen(d); };
  Q_Nota_Entrada->AfterInsert = [this](TDataSet *d) { Q_Nota_EntradaAfterInsert(d); };
  Q_Nota_Entrada->BeforePost = [this](TDataSet *d) { Q_Nota_EntradaBeforePost(d); };
  Q_Nota_Entrada->AfterPost = [this](TDataSet *d) { Q_Nota_EntradaAfterPost(d); };
  Q_Nota_Entrada->AfterScroll = [this](TDataSet *d) { Q_Nota_EntradaAfterScroll(d); };
  Q_Nota_Entrada->BeforeDelete = [this](TDataSet *d) { Q_Nota_EntradaBeforeDelete(d); };
  // These first values leave the list open: company 0 stands for all permitted ones, the eight
  // situations are on, and the period is eliminated. FormShow and the search narrow them, so a use
  // of the query without either is limited only by what its caller sets.
  Q_Nota_Entrada->ParamByName("CODIGO_EMPRESA")->SetAsFloat(0);
  for (const char *s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "CANCELADA", "DENEGADA", "AG_ANALISE", "ANALISADO",
                        "FECHADA"})
    Q_Nota_Entrada->ParamByName(s)->SetAsString("S");
  // The parameter has no value yet, so its type is declared for the null to travel with; a null
  // makes the statement's condition on this column true for every note.
  Q_Nota_Entrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(ftFloat);
  Q_Nota_Entrada->ParamByName("CHAVE")->SetAsFloat(0);
  Q_Nota_Entrada->ParamByName("ELIMINAR_FILTRO_DATA")->SetAsInteger(1);
  Q_Nota_Entrada->ParamByName("DATA_INICIAL")->SetAsDate(CurrentDate());
  Q_Nota_Entrada->ParamByName("DATA_FINAL")->SetAsDate(CurrentDate());

  // The extra row with code 0 is what the combo offers for all companies. The notes statement
  // tests the same 0, and EmpresaSelecionada returns it.
  Q_Empresa = ConsultaNotaEntrada(this, "Q_Empresa",
                       "SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL, '' CNPJ FROM DUAL\n"
                       "UNION ALL\n"
                       "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL, CGC\n"
                       "  FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
                       "ORDER BY 2");
  DSEmpresa = new TDataSource(this);
  DSEmpresa->SetName("DSEmpresa");
  DSEmpresa->SetDataSet(Q_Empresa);
  Q_ConfigKovra = ConsultaNotaEntrada(this, "Q_ConfigKovra", "SELECT CODIGO_PAIS_EMPRESA FROM KOVRA.CONFIG_KOVRA");
  Q_NotaEntradaParametro = ConsultaNotaEntrada(this, "Q_NotaEntradaParametro",
                                    "SELECT MASCARA_NUMERO_DOCUMENTO, NVL(UTILIZA_CONSOLE_DIVERGENCIA, 0)\n"
                                    "  UTILIZA_CONSOLE_DIVERGENCIA FROM KOVRA_MAT.NOTA_ENTRADA_PARAMETROS\n"
                                    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  // Finds the note that another one complements, by company, number, series and party. DEVOLUCAO
  // tells which party COD_CLI_FOR is: 0 compares it with the supplier, anything else with the
  // client. The same rule picks the COD_CLI_FOR that comes back, using the found note's own
  // category.
  Q_BuscaNFOrigem = ConsultaNotaEntrada(
      this, "Q_BuscaNFOrigem",
      "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.CODIGO_EMPRESA, N.NOTA_ENTRADA, N.SERIE, N.NOTA_COMPLEMENTO,\n"
      "       N.SERIE_COMPLEMENTO, NVL(T.DEVOLUCAO, 0) DEVOLUCAO,\n"
      "       CASE WHEN NVL(T.DEVOLUCAO, 0) = 0 THEN N.CODIGO_FORNECEDOR ELSE N.CODIGO_CLIENTE END COD_CLI_FOR\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA N JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
      "    ON T.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      " WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.NOTA_ENTRADA = :NOTA_COMPLEMENTO\n"
      "   AND N.SERIE = :SERIE_COMPLEMENTO\n"
      "   AND CASE WHEN :DEVOLUCAO = 0 THEN N.CODIGO_FORNECEDOR ELSE N.CODIGO_CLIENTE END = :COD_CLI_FOR");

  qryFluxoEntrada = ConsultaNotaEntrada(this, "qryFluxoEntrada",
                                        "SELECT FLUXO_ENTRADA FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :p_codigo_empresa");
  Q_ParametrosEDoc = ConsultaNotaEntrada(this, "Q_ParametrosEDoc", "");
  Q_MultiCTE = ConsultaNotaEntrada(this, "Q_MultiCTE", "");
  SP_DESCRICAO_SITUACAO_TELAS = new TStoredProc(this);
  SP_DESCRICAO_SITUACAO_TELAS->SetName("SP_DESCRICAO_SITUACAO_TELAS");
  SP_DESCRICAO_SITUACAO_TELAS->SetDatabaseName("Data_Base");
  SP_DESCRICAO_SITUACAO_TELAS->SetStoredProcName("KOVRA_NFE.DESCRICAO_SITUACAO_TELAS");

  // Needs DSEmpresa, which the company combo is bound to, and creates the period edits and the
  // label that MostraPeriodoDaAba later shows and hides.
  CriaPesquisa();
  btnLocaliza = CriaBotao(this, ToolBar1, "btnLocaliza", "&Localiza", "Localizar os registros de Notas Fiscais",
                          FamiliaAntiga);
  btnLocaliza->OnClick = [this](TComponent *s) { btnLocalizaClick(s); };
  BtneDoc = CriaBotao(this, ToolBar1, "BtneDoc", "e&Doc", "Abrir gerenciador eDoc", FamiliaAntiga);
  BtneDoc->OnClick = [this](TComponent *s) { BtneDocClick(s); };
  // the order the toolbar lays its buttons out in
  int ordem = 0;
  for (TControl *c : std::initializer_list<TControl *>{B_Novo, B_Altera, B_Exclui, ToolButton1, B_Filtro, B_Print,
                                                       btnLocaliza, BtneDoc, ToolButton2, B_Sair})
    c->SetTag(ordem++);
  eDoc1 = new TMenuItem(this);
  eDoc1->SetName("eDoc1");
  eDoc1->SetCaption("eDoc");
  eDoc1->OnClick = [this](TComponent *) { BtneDoc->Click(); };
  PopupMenu1->Items()->Add(eDoc1);
  ImportaXML1 = new TMenuItem(this);
  ImportaXML1->SetName("ImportaXML1");
  ImportaXML1->SetCaption("Importa XML");
  ImportaXML1->OnClick = [this](TComponent *s) { btnLocalizaClick(s); };
  PopupMenu1->Items()->Add(ImportaXML1);
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  // The Multi CTe tab is read again at every visit, unlike the XML list. IsEmpty is asked only of
  // an active query, as the test stops at the first true part.
  PageControl1->OnChange = [this](TComponent *) {
    MostraPeriodoDaAba();
    if (PageControl1->ActivePage() == TabMultiCTe) CarregaMultiCTE();
    // the XML list fills when the tab opens on it empty; a filled one stays as it is
    if (PageControl1->ActivePage() == TabImportacaoXml && (!Q_ImportaXML->Active() || Q_ImportaXML->IsEmpty()))
      CarregaImportaXML();
  };
  TabNotasEntrada = CriaAba(this, PageControl1, "TabNotasEntrada", "Notas de Entrada");
  auto *rodape = CreateControl<TPanel>(this, TabNotasEntrada, "Panel_Exportar");
  rodape->SetAlign(alBottom);
  rodape->SetHeight(30);
  btn_ExportaExcelNotaEntrada = CreateControl<TSpeedButton>(this, rodape, "btn_ExportaExcelNotaEntrada");
  btn_ExportaExcelNotaEntrada->SetBounds(4, 3, 120, 24);
  btn_ExportaExcelNotaEntrada->SetCaption("Exportar");
  btn_ExportaExcelNotaEntrada->SetHint("Exportar para Excel");
  btn_ExportaExcelNotaEntrada->OnClick = [this](TComponent *s) { btn_ExportaExcelNotaEntradaClick(s); };
  auto *grade = CreateControl<TDBGrid>(this, TabNotasEntrada, "grd_NotasEntrada");
  grade->SetAlign(alClient);
  grade->SetDataSource(DS_Nota_Entrada);
  grade->SetReadOnly(true);
  grade->SetOptions(grade->Options() | dgRowSelect);
  const struct {
    const char *campo, *titulo;
    int largura;
  } colunas[] = {{"CODIGO_EMPRESA", "Emp.", 40},
                 {"CODIGO_MODELO_DOCUMENTO", "Mod.", 36},
                 {"ESPECIE", "Esp.", 44},
                 {"SERIE", "Série", 40},
                 {"NOTA_ENTRADA", "Documento", 80},
                 {"DESC_SITUACAO", "Situação", 100},
                 {"DESC_FORMA_EMISSAO", "Modo", 60},
                 {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria", 64},
                 {"CODIGO_CLIENTE_FORNECEDOR", "Remetente", 70},
                 {"NOME_CLIENTE_FORNECEDOR", "Razão Social", 240},
                 {"DATA_EMISSAO", "Emissão", 80},
                 {"DATA_ENTRADA", "Entrada", 80},
                 {"VALOR_TOTAL", "Valor Total", 100},
                 {"CHAVE_ACESSO_NFE", "Chave de Acesso", 300},
                 {"CRIACAO", "Criação", 150},
                 {"IMPORTADA_D", "Importada", 64},
                 {"ULTIMO_EVENTO", "MDe", 150},
                 {"MultiCte", "Multi Cte", 64}};
  grade->BeginUpdate();
  for (const auto &c : colunas) grade->AddColumn(c.campo, c.titulo, c.largura);
  // whether the key's last event is a confirmation, read by the MDe cell
  grade->AddColumn("MDE", "MDE", 0)->SetVisible(false);
  grade->EndUpdate();
  // The colour comes from the query's current record, so this relies on the query standing on the
  // row being painted. The selected row takes white on navy instead, which hides its situation
  // colour while it is selected.
  grade->OnDrawColumnCell = [this, grade](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                          TGridDrawState State) {
    TCanvas *canvas = grade->Canvas();
    if (State & gdSelected) {
      canvas->Font()->SetColor(clWhite);
      canvas->Brush()->SetColor(clNavy);
    } else {
      canvas->Font()->SetColor(CorSituacao(Q_Nota_Entrada->FieldByName("SITUACAO")->AsString()));
    }
    grade->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  // an imported note, or one whose key's last event confirms it, opens the key's history from
  // its MDe cell
  TColumn *mde = grade->ColumnByFieldName("ULTIMO_EVENTO");
  // The column gets a button for every row here; OnGetProperties below takes it away from the rows
  // with no history to show.
  auto *historico = mde->SetPropertiesClass<TcxButtonEditProperties>();
  historico->SetButtonHint("Histórico de Manifesto");
  historico->OnButtonClick = [this](TComponent *, int) {
    MostraHistoricoManifesto(this, Q_Nota_Entrada->FieldByName("CHAVE_ACESSO_NFE")->AsString(), true);
  };
  // Asked for any record, not just the current one, so the values are read from the grid's own
  // store by record number and not from the query. That is why MDE exists as a hidden column:
  // without it there would be no stored value to test.
  mde->OnGetProperties = [grade](TColumn *, int registro, TcxCustomEditProperties *&propriedades) {
    // Static because its address is handed to the grid, which uses it after this function has
    // returned.
    static TcxTextEditProperties semHistorico;
    const auto valor = [grade, registro](const char *campo) {
      return grade->DataController()->Values(registro, grade->ColumnByFieldName(campo)->Index()).toString();
    };
    if (valor("IMPORTADA_D") != "Sim" && valor("MDE") != "Sim/Confirmado") propriedades = &semHistorico;
  };
  grd_NotasEntrada = grade;
  grade->OnDblClick = [this](TComponent *) { B_Altera->Click(); };
  Grid = grade;
  // The two other tabs are created before LeParametros can run, since it shows or hides
  // TabMultiCTe through its pointer.
  CriaImportacaoXml();
  CriaMultiCTe();
  PageControl1->SetActivePage(TabNotasEntrada);
  B_Print->SetVisible(false);
  Imprime1->SetVisible(false);
}

TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() {
  // The package's flag is set by FormShow only when the screen is enabled, so a disabled screen
  // leaves it alone. An exception must not leave a destructor, as that would end the program,
  // hence the catch.
  if (vAtivaCadNotaEntrada) {
    try {
      SetNotaSuprimento(0);
    } catch (const std::exception &) {
      // a lost connection has no screen in use left to clear
    }
  }
  // A second browser may have taken the globals meanwhile; they are cleared only when they still
  // refer to this one. The detail form's pointer goes with it, because that form was created with
  // this one as its owner.
  if (F_Nota_Entrada_Novo == this) {
    F_Nota_Entrada_Novo = nullptr;
    F_Nota_Entrada_Detalhe_Novo = nullptr;
  }
}

// Lays the search bar out with fixed coordinates and wires its events. The positions of the items
// in its two combos are a contract with AplicaPesquisa, which works by index and not by caption.
void TF_Nota_Entrada_Novo::CriaPesquisa() {
  auto *painel = CreateControl<TPanel>(this, this, "Panel_Pesquisa");
  painel->SetAlign(alTop);
  painel->SetHeight(92);
  auto rotulo = [&](const QString &texto, int left, int top) {
    // The component name is the caption without its non-word characters, and the pattern counts
    // only ASCII letters, digits and the underscore as word ones: "Período Entrada" becomes
    // Label_PerodoEntrada. Two captions that reduce to the same text would ask for the same name.
    auto *l = CreateControl<TLabel>(this, painel, "Label_" + QString(texto).remove(QRegularExpression("\\W")));
    l->SetCaption(texto);
    l->SetLeft(left);
    l->SetTop(top);
    return l;
  };
  rotulo("Empresa", 8, 4);
  Combo_Empresa = CreateControl<TDBLookupComboBox>(this, painel, "Combo_Empresa");
  Combo_Empresa->SetBounds(8, 20, 300, 23);
  Combo_Empresa->SetListSource(DSEmpresa);
  Combo_Empresa->SetKeyField("CODIGO_EMPRESA");
  Combo_Empresa->SetListField("RAZAO_SOCIAL");
  // The company query is moved to the chosen row before the search, which keeps it in step with
  // the combo; EmpresaSelecionada falls back on that row when the combo has no key.
  Combo_Empresa->OnCloseUp = [this](TComponent *s) {
    Q_Empresa->Locate("CODIGO_EMPRESA", Combo_Empresa->KeyValue());
    btnLocalizaClick(s);
  };
  rotulo("Campo", 316, 4);
  ComboCampo = CreateControl<TComboBox>(this, painel, "ComboCampo");
  ComboCampo->SetStyle(csDropDownList);
  ComboCampo->SetBounds(316, 20, 130, 23);
  // The index of each item selects the column in the list given to AplicaPesquisa: 0 document, 1
  // key, 2 issuer code, 3 tax number, 4 name. ComboCampoCloseUp, Word_SearchExit and
  // Word_SearchChange test the same numbers, so a new item belongs at the end.
  for (const char *c : {"Documento", "Chave de Acesso", "Código Emitente", "CPF/CNPJ Emitente", "Nome Emitente"})
    ComboCampo->Items()->Add(c);
  ComboCampo->SetItemIndex(0);
  ComboCampo->OnCloseUp = [this](TComponent *s) { ComboCampoCloseUp(s); };
  rotulo("Operador", 452, 4);
  ComboOperador = CreateControl<TComboBox>(this, painel, "ComboOperador");
  ComboOperador->SetStyle(csDropDownList);
  ComboOperador->SetBounds(452, 20, 90, 23);
  // Same order as the operator table of AplicaPesquisa. The first three become LIKE with the
  // wildcard in different places; index 3, the initial one, is equality.
  for (const char *o : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
    ComboOperador->Items()->Add(o);
  ComboOperador->SetItemIndex(3);
  rotulo("Conteúdo", 548, 4);
  Word_Search = CreateControl<TEdit>(this, painel, "Word_Search");
  Word_Search->SetBounds(548, 20, 280, 23);
  Word_Search->SetCharCase(ecUpperCase);
  Word_Search->OnChange = [this](TComponent *s) { Word_SearchChange(s); };
  // Key 13 is Enter. It calls the search directly, so the button's enabled state has to be checked
  // here.
  Word_Search->OnKeyDown = [this](TComponent *s, int &Key, int) {
    if (Key == 13 && btnLocaliza->Enabled()) btnLocalizaClick(s);
  };
  Word_Search->OnExit = [this](TComponent *) { Word_SearchExit(); };
  // the supplier's lookup and name beside a narrow edit, for "Código Emitente" only
  btnPesquisaEmitente = CreateControl<TSpeedButton>(this, painel, "btnPesquisaEmitente");
  btnPesquisaEmitente->SetCaption("...");
  btnPesquisaEmitente->SetHint("Pesquisar Emitente");
  btnPesquisaEmitente->SetBounds(600, 20, 23, 23);
  btnPesquisaEmitente->OnClick = [this](TComponent *) { btnPesquisaEmitenteClick(); };
  lbEmitente = CreateControl<TLabel>(this, painel, "lbEmitente");
  lbEmitente->SetBounds(628, 24, 320, 16);
  lbEmitente->Font()->SetColor(clNavy);
  lbEmitente->Font()->SetStyle(fsBold);
  LabelPeriodo = rotulo("Período Entrada", 8, 48);
  // The three pairs of edits share the same place on the panel and only one pair is visible at a
  // time. The empty name of the first pair gives DataInicialEd and DataFinalEd, and it is also
  // what marks that pair as the one shown at the start.
  for (auto [inicial, final, nome] : {std::tuple{&DataInicialEd, &DataFinalEd, ""},
                                      {&DataInicialImportacaoXmlEd, &DataFinalImportacaoXmlEd, "ImportacaoXml"},
                                      {&DataInicialMultiCTeEd, &DataFinalMultiCTeEd, "MultiCTe"}}) {
    *inicial = CreateControl<TDateTimePicker>(this, painel, QString("DataInicial%1Ed").arg(nome));
    (*inicial)->SetBounds(8, 64, 100, 23);
    *final = CreateControl<TDateTimePicker>(this, painel, QString("DataFinal%1Ed").arg(nome));
    (*final)->SetBounds(112, 64, 100, 23);
    // the browser opens on the notes' tab
    (*inicial)->SetVisible(!*nome);
    (*final)->SetVisible(!*nome);
  }
  LabelSituacao = rotulo("Situação", 228, 48);
  int left = 228;
  // Each call places a box and moves left by 122, so the order of the calls is the order on
  // screen. FormCreate uses the same step when it moves the last box.
  auto caixa = [&](const QString &nome, const QString &titulo, bool marcada) {
    auto *c = CreateControl<TCheckBox>(this, painel, nome);
    c->SetCaption(titulo);
    c->SetBounds(left, 66, 118, 20);
    c->SetChecked(marcada);
    left += 122;
    return c;
  };
  CkbAbertas = caixa("CkbAbertas", "* Abertas", true);
  CkbAdvertencia = caixa("CkbAdvertencia", "* Advertências", true);
  CkbDivergentes = caixa("CkbDivergentes", "* Divergentes", true);
  CkbCanceladas = caixa("CkbCanceladas", "* Canceladas", false);
  CkbDenegadas = caixa("CkbDenegadas", "* Denegadas", false);
  ChkAgAnalise = caixa("ChkAgAnalise", "* Ag. Análise", true);
  ChkAnalisado = caixa("ChkAnalisado", "* Analisado", true);
  CkbFechadas = caixa("CkbFechadas", "* Fechadas", false);
}

// Runs once, before the first show. With the configuration off, MainTable and Detalhe are not
// assigned here, which is why FormShow leaves at once and the query's events test Detalhe before
// using it.
void TF_Nota_Entrada_Novo::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  F_Nota_Entrada_Novo = this;
  // Kept before any search or opening changes the text, so that every search starts from a
  // statement that still has its FILTRO mark.
  SQLOriginalNotaEntrada = Q_Nota_Entrada->SQL()->Text();
  vAtivaCadNotaEntrada = RetornaConfiguracao("ATIVA_NOTA_ENTRADA_UNIFICADA").toInt() != 0;
  if (vAtivaCadNotaEntrada) {
    telaChamadaNotaEntrada = false;
    MainTable = Q_Nota_Entrada;
    Detalhe = CreateForm<TF_Nota_Entrada_Detalhe_Novo>(this);
    F_Nota_Entrada_Detalhe_Novo = Detalhe;
  } else {
    MessageDlg("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro \"Ativa Nota "
               "de Entrada Unificada\" nas Configurações do Sistema!",
               mtError, {mbOK});
    // The closing is queued and not done at once, so the form finishes its creation before the
    // event loop closes it.
    QTimer::singleShot(0, Widget(), [this] { Close(); });
  }
  LeParametros();
  // the console of divergences brings the two analysis situations
  const bool console = Q_NotaEntradaParametro->FieldByName("UTILIZA_CONSOLE_DIVERGENCIA")->AsInteger() == 1;
  ChkAgAnalise->SetVisible(console);
  ChkAnalisado->SetVisible(console);
  // The closed box follows the analysis boxes, or takes their place when they are hidden. By the
  // positions of CriaPesquisa the first analysis box is at 838 and the second at 960, so this one
  // goes to 1082 with the console and to 838 without it.
  CkbFechadas->SetLeft(console ? ChkAnalisado->Left() + 122 : ChkAgAnalise->Left());
  // Closed again because they were needed only for the layout; FormShow opens them with the
  // company of the session.
  Q_Empresa->Close();
  Q_NotaEntradaParametro->Close();
}


// The row colours are those of the boxes' captions, which FormShow takes from the database, so
// list and legend cannot differ. A situation that has no box is painted black.
TColor TF_Nota_Entrada_Novo::CorSituacao(const QString &Situacao) const {
  for (const TCaixaSituacao &c : CaixasSituacao)
    if (Situacao == c.situacaoNota) return (this->*c.caixa)->Font()->Color();
  return clBlack;
}

void TF_Nota_Entrada_Novo::FormShow(TComponent *Sender) {
  // Without the configuration nothing is read or flagged, and the queued Close finds a form that
  // has done no work.
  if (!vAtivaCadNotaEntrada) return;
  if (!SP_DESCRICAO_SITUACAO_TELAS->Prepared()) SP_DESCRICAO_SITUACAO_TELAS->Prepare();
  for (const TCaixaSituacao &c : CaixasSituacao) {
    // SITUACAO goes in as the letter and comes back as the caption, so it has to be set again
    // before each execution.
    SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO")->SetAsString(c.letraTela);
    SP_DESCRICAO_SITUACAO_TELAS->ExecProc();
    TCheckBox *caixa = this->*c.caixa;
    caixa->SetCaption(SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO")->AsString());
    caixa->Font()->SetColor(StringToColor(SP_DESCRICAO_SITUACAO_TELAS->ParamByName("COR_LABEL")->AsString()));
  }
  OrganizaToolBar(ToolBar1);
  PageControl1->SetActivePage(TabNotasEntrada);
  MostraPeriodoDaAba();
  Word_Search->SetWidth(280);
  lbEmitente->SetVisible(false);
  btnPesquisaEmitente->SetVisible(false);
  // The period is counted from the server's date, so a station with a wrong clock still lists the
  // right days. It covers today and the 60 days before: on 31 March of a common year it starts on
  // 30 January.
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  DataInicialEd->SetDate(hoje.addDays(-60));
  DataFinalEd->SetDate(hoje);
  for (TDateTimePicker *d : {DataInicialImportacaoXmlEd, DataFinalImportacaoXmlEd, DataInicialMultiCTeEd, DataFinalMultiCTeEd})
    d->SetDate(hoje);
  ComboCampo->SetItemIndex(0);
  Q_ConfigKovra->Close();
  Q_ConfigKovra->Open();
  Q_Empresa->Close();
  Q_Empresa->Open();
  Combo_Empresa->SetKeyValue(RetornaEmpresa());
  Q_Empresa->Locate("CODIGO_EMPRESA", RetornaEmpresa());
  Q_Nota_Entrada->Close();
  Q_Nota_Entrada->ParamByName("CODIGO_EMPRESA")->SetAsFloat(EmpresaSelecionada());
  // These values repeat the initial marks given to the boxes in CriaPesquisa. Change both
  // together, or the first list will not match the boxes shown above it.
  for (auto [p, v] : {std::pair{"ABERTA", "S"}, {"DIVERGENTE", "S"}, {"ADVERTENCIA", "S"}, {"FECHADA", "N"},
                      {"CANCELADA", "N"}, {"DENEGADA", "N"}, {"AG_ANALISE", "S"}, {"ANALISADO", "S"}})
    Q_Nota_Entrada->ParamByName(p)->SetAsString(v);
  Q_Nota_Entrada->ParamByName("CHAVE")->SetAsFloat(0);
  // Turns the period on, which the constructor had eliminated; otherwise the first list would hold
  // notes of any entry date.
  Q_Nota_Entrada->ParamByName("ELIMINAR_FILTRO_DATA")->SetAsInteger(0);
  Q_Nota_Entrada->ParamByName("DATA_INICIAL")->SetAsDate(DataInicialEd->Date());
  Q_Nota_Entrada->ParamByName("DATA_FINAL")->SetAsDate(DataFinalEd->Date());
  // Called only after the note query has all its parameters, since the lines below already read
  // the query's rows.
  TF_EntryGrid2::FormShow(Sender);
  SetNotaSuprimento(1);
  qryFluxoEntrada->Close();
  qryFluxoEntrada->ParamByName("p_codigo_empresa")->SetAsFloat(
      Q_Nota_Entrada->IsEmpty() ? RetornaEmpresa() : Q_Nota_Entrada->FieldByName("CODIGO_EMPRESA")->AsFloat());
  qryFluxoEntrada->Open();
  vFluxoEntrada = qryFluxoEntrada->FieldByName("FLUXO_ENTRADA")->AsString();
  v_AprovacaoTituloPagar = false;
  // Read again because FormCreate did it before the combo had received the session's company.
  LeParametros();
}

void TF_Nota_Entrada_Novo::BtneDocClick(TComponent *) {
  if (Q_Nota_Entrada->IsEmpty() || Q_Nota_Entrada->FieldByName("ID_NOTA_FISCAL")->IsNull()) {
    Application->MessageBox("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", "Informação",
                            MB_OK | MB_ICONINFORMATION);
    // Abort raises a silent exception: the message above is all the user sees, and the code below
    // is not reached without a linked document.
    Abort();
  }
  // the manager is the module's form: this screen neither keeps nor frees it
  IImplementsEdoc *edoc = CriaGerenciadorEdoc(0, Q_Nota_Entrada->FieldByName("CODIGO_EMPRESA")->AsFloat());
  edoc->fncSetIdentificador("Ex_F_Nota_Entrada_Novo");
  edoc->gerenciarNFe(Q_Nota_Entrada->FieldByName("ID_NOTA_FISCAL")->AsInteger());
  // Read again after the manager returns, since the document's situation shown in the list comes
  // from the same tables and may have changed there.
  Q_Nota_Entrada->Close();
  Q_Nota_Entrada->Open();
}

void TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick(TComponent *) {
  if (Q_Nota_Entrada->Active() && !Q_Nota_Entrada->IsEmpty()) ExportaGridExcel(grd_NotasEntrada);
}

// Takes the user from a Multi CTe row to where it can be dealt with, by driving the ordinary
// search with the row's access key. A row without an invoice is looked for in the XML import tab;
// one with an invoice goes to the notes tab, and an open or divergent note is opened for editing
// too.
void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick(TComponent *Sender) {
  const int campo = ComboCampo->ItemIndex(), operador = ComboOperador->ItemIndex();
  const QString texto = Word_Search->Text();
  // Gives the search bar back on every way out, including the exception of an Abort inside the
  // search or the edit. The field is restored before the text, because changing the text runs
  // Word_SearchChange, which looks at the selected field.
  struct Devolve {
    TF_Nota_Entrada_Novo *f;
    int campo, operador;
    QString texto;
    ~Devolve() {
      f->ComboCampo->SetItemIndex(campo);
      f->ComboOperador->SetItemIndex(operador);
      f->Word_Search->SetText(texto);
    }
  } devolve{this, campo, operador, texto};
  // Read before the page changes and kept, so the choice of tab and the later exit rest on the
  // same answer.
  const bool semNota = Q_MultiCTE->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull();
  PageControl1->SetActivePage(semNota ? TabImportacaoXml : TabNotasEntrada);
  // Field 1 with operator 3 is the access key by equality, which for the notes also lifts the
  // period and the situations.
  ComboCampo->SetItemIndex(1);
  ComboOperador->SetItemIndex(3);
  Word_Search->SetText(Q_MultiCTE->FieldByName("CTE_CHAVE_ACESSO")->AsString());
  btnLocalizaClick(Sender);
  if (semNota) return;
  const QString situacao = Q_Nota_Entrada->FieldByName("SITUACAO")->AsString();
  if (!Q_Nota_Entrada->IsEmpty() && (situacao == "A" || situacao == "D")) B_AlteraClick(Sender);
}

// Does not return: after the message it puts the session's company back in the combo and aborts
// the caller, so the line after a call runs only when a company was selected.
void TF_Nota_Entrada_Novo::RecusaTodas() {
  Application->MessageBox("Empresa não foi selecionada.", "Informação", MB_OK | MB_ICONINFORMATION);
  Combo_Empresa->SetKeyValue(RetornaEmpresa());
  Q_Empresa->Locate("CODIGO_EMPRESA", RetornaEmpresa());
  if (Combo_Empresa->CanFocus()) Combo_Empresa->SetFocus();
  Abort();
}

void TF_Nota_Entrada_Novo::B_NovoClick(TComponent *Sender) {
  TF_EntryGrid2::B_NovoClick(Sender);
  // An invoice belongs to one company, so the choice of all companies cannot start one. The check
  // comes before the detail form is touched.
  if (EmpresaSelecionada() == 0) RecusaTodas();
  // Opens again the fields that an earlier edit or post left locked, because the same detail form
  // serves every note.
  Detalhe->DBEdit5->SetEnabled(true);
  Detalhe->DBEdit5->SetColor(clWindow);
  Detalhe->b_empresa->SetEnabled(true);
  Detalhe->DBDateEdit1->SetEnabled(true);
  Detalhe->dbDataEmissao->SetEnabled(true);
  Detalhe->NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_AlteraClick(TComponent *Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // The company and the entry date of an existing note are not changed here; the button beside the
  // company is locked too, or its lookup would be a way round the field.
  Detalhe->DBEdit5->SetEnabled(false);
  Detalhe->DBEdit5->SetColor(clMenu);
  Detalhe->b_empresa->SetEnabled(false);
  Detalhe->DBDateEdit1->SetEnabled(false);
  Detalhe->PageControl1->SetActivePage(Detalhe->TabSheetItens);
  // Cleared so that a mark left by an earlier import does not apply to a note the user opens by
  // hand.
  vNotaImportada = false;
  // The category's DEVOLUCAO decides whether the note's party is a client or a supplier, and the
  // detail form must know it before it opens the row.
  Detalhe->HabilitaFornecedorOuCliente(Q_Nota_Entrada->FieldByName("DEVOLUCAO")->AsInteger());
  Detalhe->AlteraRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick(TComponent *Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  Detalhe->ExcluiRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::ComboCampoCloseUp(TComponent *) {
  // Text typed for one field means nothing to another, so it is dropped. Emptying it also runs
  // Word_SearchChange, which enables the period and situations again after a key search.
  Word_Search->SetText("");
  lbEmitente->SetCaption("");
  const bool emitente = ComboCampo->ItemIndex() == 2;
  lbEmitente->SetVisible(emitente);
  btnPesquisaEmitente->SetVisible(emitente);
  // The narrow edit ends at 598, which leaves room for the lookup button placed at 600; the wide
  // one covers that place, so button and name are hidden with it.
  Word_Search->SetWidth(emitente ? 50 : 280);
  // A name starts with "Contendo", since it is seldom typed whole; the other fields start with
  // equality.
  ComboOperador->SetItemIndex(ComboCampo->ItemIndex() == 4 ? 0 : 3);
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

// The supplier's name of the typed code, for "Código Emitente".
void TF_Nota_Entrada_Novo::Word_SearchExit() {
  if (ComboCampo->ItemIndex() != 2) return;
  const QString codigo = Word_Search->Text().trimmed();
  bool numero = false;
  const double valor = codigo.toDouble(&numero);
  // An empty or non-numeric text clears the name without asking the database. The refusal of such
  // a text comes later, in AplicaPesquisa.
  lbEmitente->SetCaption(codigo.isEmpty() || !numero ? QString()
                         : RetornaCampo("KOVRA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "", valor).toString());
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick() {
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
  const QVariant codigo = nota_entrada::Pesquisa5(
      " SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\" FROM KOVRA_MAT.FORNECEDOR ", {},
      1);
  // A null answer leaves the typed code and its name as they were.
  if (codigo.isNull()) return;
  // Fixed notation without decimals keeps every digit: the default format would turn 1234567 into
  // 1.23457e+06, which would then be searched for.
  Word_Search->SetText(QString::number(codigo.toDouble(), 'f', 0));
  // The focus stays in the edit, so its exit event has not run for the new code; the name is
  // fetched here instead.
  Word_SearchExit();
}

// A key search ignores the period and the situations.
void TF_Nota_Entrada_Novo::Word_SearchChange(TComponent *) {
  // A text of blanks does not count as a key. The disabled controls show what btnLocalizaClick
  // does in the same case: it passes over their values without changing them, so they apply again
  // once the text is emptied.
  const bool porChave = ComboCampo->ItemIndex() == 1 && !Word_Search->Text().trimmed().isEmpty();
  for (TControl *c : std::initializer_list<TControl *>{
           CkbAbertas, CkbDivergentes, CkbFechadas, CkbAdvertencia, CkbCanceladas, CkbDenegadas, DataInicialEd,
           DataFinalEd, DataInicialImportacaoXmlEd, DataFinalImportacaoXmlEd, DataInicialMultiCTeEd, DataFinalMultiCTeEd,
           LabelSituacao, LabelPeriodo})
    c->SetEnabled(!porChave);
}

// The period edits shown are the active tab's; the other tabs keep theirs.
void TF_Nota_Entrada_Novo::MostraPeriodoDaAba() {
  TTabSheet *aba = PageControl1 ? PageControl1->ActivePage() : nullptr;
  // The test of aba comes first because a missing page compared with a tab not yet created would
  // be null against null, and so equal.
  const bool xml = aba && aba == TabImportacaoXml, cte = aba && aba == TabMultiCTe;
  LabelPeriodo->SetCaption(xml || cte ? "Período Emissão" : "Período Entrada");
  for (TControl *c : std::initializer_list<TControl *>{DataInicialEd, DataFinalEd}) c->SetVisible(!xml && !cte);
  for (TControl *c : std::initializer_list<TControl *>{DataInicialImportacaoXmlEd, DataFinalImportacaoXmlEd}) c->SetVisible(xml);
  for (TControl *c : std::initializer_list<TControl *>{DataInicialMultiCTeEd, DataFinalMultiCTeEd}) c->SetVisible(cte);
}

// Writes the search bar's condition into a statement and leaves the query closed for the caller to
// set the other parameters and open. Colunas gives one SQL expression for each item of ComboCampo,
// in the same order, and SQLOriginal must hold the FILTRO mark. The result tells whether this is a
// search by key, which callers use to lift other filters.
bool TF_Nota_Entrada_Novo::AplicaPesquisa(TQuery *Q, const QString &SQLOriginal, const QStringList &Colunas) {
  QString texto = Word_Search->Text().trimmed();
  const int campo = ComboCampo->ItemIndex();
  QVariant valor;
  QString condicao;
  if (!texto.isEmpty()) {
    if (campo == 0 || campo == 2) {
      bool numero = false;
      // The conversion follows the C notation whatever the station's language: "12.5" is accepted
      // and "12,5" is refused. Refusing here keeps a text from reaching a numeric column, where
      // the database would raise its own error.
      texto.toDouble(&numero);
      if (!numero) {
        Application->MessageBox("Conteúdo digitado é inválido para pesquisar o campo \"" + ComboCampo->Text() + "\".",
                                "Informação", MB_OK | MB_ICONINFORMATION);
        if (Word_Search->CanFocus()) Word_Search->SetFocus();
        Abort();
      }
    }
    // Keys and tax numbers are compared as digits, so a value pasted with its punctuation still
    // matches: "12.345/6" is searched as "123456".
    if (campo == 1 || campo == 3) texto.remove(QRegularExpression("[^0-9]"));
    static const char *const operadores[] = {" LIKE ", " LIKE ", " LIKE ", " = ", " < ", " <= ", " > ", " >= ", " <> "};
    const int operador = ComboOperador->ItemIndex();
    // the typed text travels as a parameter, never inside the statement
    const bool texto_ = operador <= 2 || (campo != 0 && campo != 2);
    QString coluna = Colunas.at(campo);
    // LIKE works on text, so a numeric column is converted for it. The comparisons keep it
    // numeric, because as text "9" would come after "10" and the order would be wrong.
    if (texto_ && (campo == 0 || campo == 2)) coluna = "TO_CHAR(" + coluna + ")";
    condicao = " AND " + coluna + operadores[operador] + ":PESQUISA";
    // For the text 45 the three patterns are "%45%", "45%" and "%45". A percent sign or underscore
    // typed by the user also acts as a wildcard with these operators.
    if (operador == 0) valor = "%" + texto + "%";
    else if (operador == 1) valor = texto + "%";
    else if (operador == 2) valor = "%" + texto;
    else if (texto_) valor = texto;
    else valor = texto.toDouble();
  }
  Q->Close();
  // Starting from the original text replaces the previous search instead of adding to it. Without
  // a condition the mark is simply removed.
  Q->SQL()->SetText(QString(SQLOriginal).replace("/*FILTRO*/", condicao));
  // PESQUISA is in the statement only when there is a condition, so it is not looked for
  // otherwise. The type of the value follows texto_: a number for numeric comparisons, text for
  // the rest.
  if (!condicao.isEmpty()) {
    if (valor.typeId() == QMetaType::Double) Q->ParamByName("PESQUISA")->SetAsFloat(valor.toDouble());
    else Q->ParamByName("PESQUISA")->SetAsString(valor.toString());
  }
  return campo == 1 && !texto.isEmpty();
}

void TF_Nota_Entrada_Novo::btnLocalizaClick(TComponent *) {
  // Each of the other tabs has its own loading; what follows concerns the notes list only.
  if (PageControl1->ActivePage() == TabImportacaoXml) return CarregaImportaXML();
  if (PageControl1->ActivePage() == TabMultiCTe) return CarregaMultiCTE();
  const bool porChave = AplicaPesquisa(Q_Nota_Entrada, SQLOriginalNotaEntrada,
                                       {"N.NOTA_ENTRADA", "N.CHAVE_ACESSO_NFE",
                                        "DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)",
                                        "KOVRA.SO_NUMERO(NVL(F.CGC, C.CGC))",
                                        "DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL)"});
  Q_Nota_Entrada->ParamByName("CODIGO_EMPRESA")->SetAsFloat(EmpresaSelecionada());
  // A key names its note by itself, so period and situations are lifted and a closed note from
  // another year is found too. The company filter, the permitted companies and the user's category
  // permissions still apply.
  Q_Nota_Entrada->ParamByName("ELIMINAR_FILTRO_DATA")->SetAsInteger(porChave ? 1 : 0);
  for (auto [p, caixa] : {std::pair{"ABERTA", CkbAbertas}, {"DIVERGENTE", CkbDivergentes}, {"FECHADA", CkbFechadas},
                          {"ADVERTENCIA", CkbAdvertencia}, {"CANCELADA", CkbCanceladas}, {"DENEGADA", CkbDenegadas},
                          {"AG_ANALISE", ChkAgAnalise}, {"ANALISADO", ChkAnalisado}})
    Q_Nota_Entrada->ParamByName(p)->SetAsString(porChave || caixa->Checked() ? "S" : "N");
  // A single-note opening may have left a number here, which would limit the list to that note and
  // make BeforeOpen switch the period off.
  Q_Nota_Entrada->ParamByName("CHAVE")->SetAsFloat(0);
  Q_Nota_Entrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(ftFloat);
  Q_Nota_Entrada->ParamByName("DATA_INICIAL")->SetAsDate(DataInicialEd->Date());
  Q_Nota_Entrada->ParamByName("DATA_FINAL")->SetAsDate(DataFinalEd->Date());
  Q_Nota_Entrada->Open();
}

void TF_Nota_Entrada_Novo::FormDestroy(TComponent *Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  for (TQuery *q : {Q_BuscaNFOrigem, Q_ConfigKovra, Q_Empresa, Q_NotaEntradaParametro, qryFluxoEntrada}) q->Close();
}

// The combo's key comes first and the company query's row stands in when there is no key. The
// answer 0 means all companies or none found, so a caller that needs a single company has to treat
// 0 itself, as LeParametros and AfterInsert do with RetornaEmpresa.
double TF_Nota_Entrada_Novo::EmpresaSelecionada() const {
  if (!Combo_Empresa->KeyValue().isNull()) return Combo_Empresa->KeyValue().toDouble();
  return Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat() : 0;
}

// Reads two sets of parameters for two companies: those of the notes follow the company selected,
// while the electronic document, entry flow and Multi CTe ones always belong to the session's
// company.
void TF_Nota_Entrada_Novo::LeParametros() {
  if (!Q_Empresa->Active()) Q_Empresa->Open();
  if (!Q_ConfigKovra->Active()) Q_ConfigKovra->Open();
  double empresa = EmpresaSelecionada();
  if (empresa <= 0) empresa = RetornaEmpresa();
  Q_NotaEntradaParametro->Close();
  Q_NotaEntradaParametro->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_NotaEntradaParametro->Open();
  auto parametros = RetornaCampos("KOVRA_VEN.PARAMETROS",
                                  "NVL(UTILIZA_NFE, 0) UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, NVL(TIPO_EMISSOR, 0) "
                                  "TIPO_EMISSOR, FLUXO_ENTRADA, NVL(ATIVAR_INTEGRACAO_MULTI_CTE, 0) MULTI_CTE",
                                  "CODIGO_EMPRESA", "", RetornaEmpresa());
  // A company with no parameter row reads 0 everywhere, which leaves NF-e off and the Multi CTe
  // tab hidden.
  auto valor = [&](const char *campo) { return parametros ? parametros->ParamByName(campo)->AsInteger() : 0; };
  utiliza_nfe = valor("UTILIZA_NFE");
  tipo_ambiente = valor("IDENTIFICACAO_AMBIENTE_NFE");
  tipo_emissor = valor("TIPO_EMISSOR");
  vFluxoEntrada = parametros ? parametros->ParamByName("FLUXO_ENTRADA")->AsString() : QString();
  TabMultiCTe->SetTabVisible(valor("MULTI_CTE") == 1);
}

// Runs before every opening, whoever asks for it. With a CHAVE other than 0 the period section
// stays off, so the note is found whatever its entry date.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen(TDataSet *) {
  const bool porChave = Q_Nota_Entrada->ParamByName("CHAVE")->AsFloat() != 0;
  AtivaTrechosSQL(Q_Nota_Entrada, {"DATA"}, false);
  // The key section is not switched off for a list: with CHAVE at 0 its own ":CHAVE = 0" lets
  // every note through.
  AtivaTrechosSQL(Q_Nota_Entrada, {porChave ? "CHAVE" : "DATA"}, true);
  Q_Nota_Entrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(ftFloat);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen(TDataSet *d) {
  // A screen that uses this query without showing the browser skips FormShow, so the lookups
  // needed below are opened here when they are not open yet.
  if (telaChamadaNotaEntrada && !Q_Empresa->Active()) Q_Empresa->Open();
  if (!Q_ConfigKovra->Active()) Q_ConfigKovra->Open();
  double empresa = EmpresaSelecionada();
  if (empresa <= 0) empresa = RetornaEmpresa();
  // The number mask belongs to a company, so the parameters are read again for the one now
  // selected before the fields are formatted.
  Q_NotaEntradaParametro->Close();
  Q_NotaEntradaParametro->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_NotaEntradaParametro->Open();
  FormataCamposNotaEntrada(d);
}

void TF_Nota_Entrada_Novo::FormataCamposNotaEntrada(TDataSet *d) {
  // Only with this country code does the document number take the company's mask, for display and
  // typing alike; elsewhere the field keeps its own format.
  if (Q_ConfigKovra->FieldByName("CODIGO_PAIS_EMPRESA")->AsInteger() == 5860) {
    const QString mascara = Q_NotaEntradaParametro->FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString();
    TField *numero = d->FieldByName("NOTA_ENTRADA");
    numero->SetDisplayFormat(mascara);
    numero->SetEditMask(mascara);
  }
  for (const char *c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                        "VALOR_SERVICO", "VALOR_TITULO"})
    d->FieldByName(c)->SetDisplayFormat("###,###,##0.00");
  for (const char *c : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
    d->FieldByName(c)->SetDisplayFormat(",0.00");
  // The mask takes the 44 digits of a key in groups. The 0 after the first semicolon keeps the
  // separators out of the field, so the stored key is digits only.
  d->FieldByName("CHAVE_ACESSO_NFE")->SetEditMask("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
}

// Gives a new row everything the save and the screen expect. The joined columns of the list, such
// as the company's name, are not filled by the database until the next reading, so the ones the
// screen needs are set by hand.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert(TDataSet *d) {
  auto valor = [d](const char *campo, const QVariant &v) { d->FieldByName(campo)->SetValue(v); };
  valor("TIPO_FRETE", "C");
  for (const char *c : {"TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_TOTAL"}) valor(c, 0);
  // The identifier comes from the sequence at the insert and not at the save, so it is known while
  // the note is still being typed. A cancelled insert leaves a gap in the numbering.
  valor("SEQUENCIAL_NOTA_ENTRADA",
        RetornaCampo("DUAL", "KOVRA_MAT.SQ_NOTA_ENTRADA.NEXTVAL", "1", "", 1));
  // B_NovoClick refuses all companies, but an insert made from elsewhere can arrive with 0; the
  // session's company is used then.
  const double empresa = EmpresaSelecionada() != 0 ? EmpresaSelecionada() : RetornaEmpresa();
  valor("CODIGO_EMPRESA", empresa);
  auto dados = RetornaCampos("KOVRA_FIS.EMPRESA E LEFT JOIN KOVRA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS",
                             "E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS", "E.CODIGO_EMPRESA", "", empresa);
  // Without a company row these fields stay blank and the series is not preset.
  if (dados) {
    valor("RAZAO_SOCIAL_EMPRESA", dados->ParamByName("RAZAO_SOCIAL")->AsString());
    valor("UF_EMPRESA", dados->ParamByName("UF")->AsString());
    valor("CODIGO_PAIS", dados->ParamByName("CODIGO_PAIS")->Value());
    if (dados->ParamByName("CODIGO_PAIS")->AsInteger() == 598) valor("SERIE", "A");
  }
  valor("CONFERIDA", "N");
  // Midnight matters: the list compares DATA_ENTRADA with a final date that has no time, so a note
  // entered at 14:30 of the last day would fall outside the period.
  valor("DATA_ENTRADA", QDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()).date(), QTime(0, 0)));
  valor("SENHA", RetornaProximoSequencial("Kovra_Mat.SQ_Senha_Nota"));
  for (const char *c : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"})
    valor(c, 0);
  valor("SITUACAO", "A");
  // The statement computes this text from SITUACAO, which does not happen for an unsaved row, so
  // the two are set together. AfterPost decides by this text.
  valor("DESCRICAO_SITUACAO", "ABERTA");
  // The origin must be one of the four letters the list accepts, or the saved note would not
  // appear in it.
  valor("ORIGEM", "M");
  valor("CODIGO_INDICE", 1);
  valor("IMPORTADA", 0);
  valor("TIPO_DOCUMENTOS_RELACIONADOS", "NE");
  for (const char *c : {"RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO", "VALOR_RESSARCIMENTO"}) valor(c, 0);
  if (Detalhe) Detalhe->HabilitaFornecedorOuCliente(0);
}

// Locks what a posted note may no longer change and then updates the occurrences tied to it. Both
// updates run at the post itself and read the row's values as just saved.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost(TDataSet *d) {
  if (Detalhe) {
    // A category or company still blank stays open, so that it can be filled in a later edit.
    // B_NovoClick opens the company again for the next note.
    if (!d->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->IsNull()) {
      Detalhe->DBEdit28->SetEnabled(false);
      Detalhe->DBEdit28->SetColor(clMenu);
      Detalhe->b_categoria->SetEnabled(false);
    }
    if (!d->FieldByName("CODIGO_EMPRESA")->IsNull()) {
      Detalhe->DBEdit5->SetEnabled(false);
      Detalhe->DBEdit5->SetColor(clMenu);
      Detalhe->b_empresa->SetEnabled(false);
    }
  }
  // Three conditions together: the note is closed, its category does not have the company print it
  // (a null reads as 0), and it is linked to a return occurrence. An open note leaves the
  // occurrence as it is.
  if (d->FieldByName("DESCRICAO_SITUACAO")->AsString() == "FECHADA" && d->FieldByName("IMPRIME_NOTA")->AsInteger() == 0 &&
      !d->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->IsNull()) {
    auto q = NovaConsulta("UPDATE KOVRA_VEN.BOLETIM_OCORRENCIA_DEV SET SITUACAO = 'I' WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO");
    q->ParamByName("BO")->SetAsFloat(d->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsFloat());
    q->ExecSQL();
  }
  // the divergence console unlinks the occurrences of a note that complements none
  if (Q_NotaEntradaParametro->Active() &&
      Q_NotaEntradaParametro->FieldByName("UTILIZA_CONSOLE_DIVERGENCIA")->AsInteger() == 1 &&
      (d->FieldByName("NOTA_COMPLEMENTO")->IsNull() || d->FieldByName("SERIE_COMPLEMENTO")->AsString().isEmpty())) {
    auto q = NovaConsulta("BEGIN\n  kovra_mat.pkg_nota_entrada.desvincular_ocorrencia(:p_sequencial_nota_entrada);\nEND;");
    q->ParamByName("p_sequencial_nota_entrada")->SetAsFloat(d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    q->ExecSQL();
  }
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll(TDataSet *d) {
  // The image beside the key is shown only for an imported note, and follows the current row as
  // the user moves through the list.
  if (Detalhe) Detalhe->imgChaveValidaSefaz->SetVisible(d->FieldByName("IMPORTADA")->AsInteger() == 1);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete(TDataSet *d) {
  // The lookup asks for a constant, so null means that no delivered purchase order refers to the
  // note. The Abort stops the deletion before the row leaves the query.
  if (!RetornaCampo("KOVRA_MAT.ORDEM_COMPRA_ENTREGUE", "1", "SEQUENCIAL_NOTA_ENTRADA", "",
                    d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat())
           .isNull()) {
    MessageDlg("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE "
               "EXCLUIR A NOTA",
               mtError, {mbOK});
    Abort();
  }
}

// Follows a complement back to the first note of its chain: if note 30 complements 20 and 20
// complements 10, the answer describes 10. A note that complements none comes back as it was
// given.
TRetornoNFOrigem TF_Nota_Entrada_Novo::BuscaNFOrigem(const TRetornoNFOrigem &NF) {
  TRetornoNFOrigem resultado = NF;
  // a chain that leads back to a note already met ends there
  QList<double> visitadas{NF.sequencial_nota_entrada};
  for (;;) {
    Q_BuscaNFOrigem->Close();
    Q_BuscaNFOrigem->ParamByName("CODIGO_EMPRESA")->SetAsFloat(resultado.codigo_empresa);
    Q_BuscaNFOrigem->ParamByName("NOTA_COMPLEMENTO")->SetAsFloat(resultado.Nota_Complemento);
    Q_BuscaNFOrigem->ParamByName("SERIE_COMPLEMENTO")->SetAsString(resultado.Serie_Complemento);
    Q_BuscaNFOrigem->ParamByName("DEVOLUCAO")->SetAsInteger(resultado.devolucao);
    Q_BuscaNFOrigem->ParamByName("COD_CLI_FOR")->SetAsFloat(resultado.cod_cli_for);
    Q_BuscaNFOrigem->Open();
    // The usual end: a note without a complement reads as number 0, which finds no other note, and
    // resultado still holds the last one reached.
    if (Q_BuscaNFOrigem->IsEmpty()) break;
    const double sequencial = Q_BuscaNFOrigem->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
    // Tested before anything is copied, so in a loop the answer is the last new note: from 1 to 2
    // and back to 1 gives 2.
    if (visitadas.contains(sequencial)) break;
    visitadas << sequencial;
    resultado.sequencial_nota_entrada = sequencial;
    resultado.codigo_empresa = Q_BuscaNFOrigem->FieldByName("CODIGO_EMPRESA")->AsFloat();
    resultado.Nota_Entrada = Q_BuscaNFOrigem->FieldByName("NOTA_ENTRADA")->AsFloat();
    resultado.Serie = Q_BuscaNFOrigem->FieldByName("SERIE")->AsString();
    resultado.Nota_Complemento = Q_BuscaNFOrigem->FieldByName("NOTA_COMPLEMENTO")->AsFloat();
    resultado.Serie_Complemento = Q_BuscaNFOrigem->FieldByName("SERIE_COMPLEMENTO")->AsString();
    // Party and return flag move together to the found note, because the next search uses the flag
    // to choose between supplier and client for this code.
    resultado.cod_cli_for = Q_BuscaNFOrigem->FieldByName("COD_CLI_FOR")->AsFloat();
    resultado.devolucao = Q_BuscaNFOrigem->FieldByName("DEVOLUCAO")->AsInteger();
  }
  Q_BuscaNFOrigem->Close();
  return resultado;
}

// The browser from the host menu; the name is the one the browser gives the document managers.
KOVRA_EXPORT void Ex_F_Nota_Entrada_Novo(void *, unsigned char Modal) {
  // Application owns the form, so nothing is handed back to the host. A Modal other than 0 asks
  // for a modal display.
  auto *form = new TF_Nota_Entrada_Novo(Application);
  ExibeFormulario(form, Modal != 0);
}
