/*
 * Runs the list of manually made outbound invoices and the rules for saving, numbering and
 * deleting them. The constructor ties one cached query, Q_Nota_Saida, to its events: opening reads
 * the filters, scrolling sets the buttons, and posting runs the checks, which end by taking the
 * number of a new note. The editor form is built on demand by Editor(), works on the same query
 * and holds flags that those checks read. Filters and selections reach the SQL and the print
 * layouts through numbered lists in KOVRA.CLAUSULA_IN, which must be cleared before they are
 * filled.
 */
#include "U_Nota_Avulsa.h"

#include "U_Nota_Avulsa_Detalhe.h"
#include "U_Nota_Faturada_Detalhe_Impressao.h"

#include "Biblioteca.h"
#include "ModuleExport.h"
#include "Recusa.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_KOVRA_Consultas.h"
#include "U_Faturamento.h"
#include "U_Nota_Faturada.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <Dialogs.h>
#include <ComCtrls.h>
#include <SysUtils.h>

#include <cmath>

// Set by ex_nota_avulsa and cleared by the destructor; NotaAvulsaAberta is the checked way to
// reach it.
TF_Nota_Avulsa *F_Nota_Avulsa = nullptr;

namespace {

// Q set to read or run Sql with its parameters on the session's database.
void PreparaNota(TQuery &Q, const QString &Sql, const TValoresNota &Parametros) {
  Q.SetDatabaseName("Data_Base");
  Q.SQL()->SetText(Sql);
  for (const auto &[nome, valor] : Parametros) Q.ParamByName(nome)->SetValue(valor);
}

}  // namespace

QVariant ValorNota(const QString &Sql, const TValoresNota &Parametros) {
  TQuery q;
  PreparaNota(q, Sql, Parametros);
  q.Open();
  return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}

void ExecutaNota(const QString &Sql, const TValoresNota &Parametros) {
  TQuery q;
  PreparaNota(q, Sql, Parametros);
  q.ExecSQL();
}

void RecusaNota(const QString &Mensagem, TWinControl *Foco, TMsgDlgType Tipo) { Recusa(Mensagem, Tipo, Foco); }

// Classifies by the first digit of the CFOP: 5102 gives "DE", 6102 gives "FE" and 7102 gives "EI".
// It carries no ORDER BY and no parameters, so it can be embedded as a subquery, as
// ConfereNaturezaSaida does.
const char *const NaturezasSaida =
    "SELECT CFOP, DESCRICAO NOME, DECODE(SUBSTR(CFOP, 1, 1), '5', 'DE', '6', 'FE', '7', 'EI', TIPO_NATUREZA) TIPO_NATUREZA\n"
    "FROM KOVRA_MAT.NATUREZA_OPERACAO WHERE SUBSTR(CFOP, 1, 1) IN ('5', '6', '7')";

// Returns an empty text when the operation fits the destination, otherwise the message to show.
// Nome is filled as soon as the code is found, so it is set even when the state check then refuses
// it.
QString ConfereNaturezaSaida(const QString &Cfop, const QString &UfEmpresa, const QString &UfDestino, QString &Nome) {
  TQuery nat;
  nat.SetDatabaseName("Data_Base");
  nat.SQL()->SetText("SELECT TIPO_NATUREZA, NOME FROM (" + QString(NaturezasSaida) + ") N WHERE CFOP = :cfop");
  nat.ParamByName("cfop")->SetAsString(Cfop);
  nat.Open();
  if (nat.IsEmpty()) return "Natureza de Operação inexistente !";
  const QString tipo = nat.FieldByName("TIPO_NATUREZA")->AsString();
  Nome = nat.FieldByName("NOME")->AsString().toUpper();
  // With company and destination both in SP, 5102 passes and 6102 is refused here.
  if (UfEmpresa == UfDestino && tipo != "DE") return "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
  if (UfDestino == "EX" && tipo != "EI") return "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
  // "EX" also differs from the company's state, so it is left out here; otherwise an export with a
  // correct 7xxx code would be refused as not out of state. From SP to RJ, 6102 passes and 5102
  // does not.
  if (UfEmpresa != UfDestino && tipo != "FE" && UfDestino != "EX")
    return "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
  return {};
}

// Throws instead of returning null, because callers such as the print context dereference the
// result at once.
TF_Nota_Avulsa *NotaAvulsaAberta() {
  if (!F_Nota_Avulsa) throw Exception("Tela de Notas Avulsas não está aberta.");
  return F_Nota_Avulsa;
}

namespace {
// the stand-alone note layouts find the open list through the print context
const bool listaLigada = (TContextoNotaAvulsa::ListaAberta() = []() -> TComponent & { return *NotaAvulsaAberta(); }, true);
}  // namespace

namespace {

// Focusing a control that cannot take the focus raises an error, which would replace the refusal
// message the caller is about to show.
void Foca(TWinControl *Controle) {
  if (Controle && Controle->CanFocus()) Controle->SetFocus();
}

// The list's situation letters in filter order, with the code their caption is kept under.
struct TSituacao {
  // The two codes are different alphabets and must not be mixed: letra is what the list query
  // filters by, codigo is what the caption procedure is asked with. The letter "D" belongs to the
  // divergent notes, while the code "D" belongs to the open ones.
  const char *letra, *codigo;
  TCheckBox *TF_Nota_Avulsa::*caixa;
};
// The order is used elsewhere: the constructor derives the position of a check box from its index
// here and matches titulos[] to it one by one.
const TSituacao Situacoes[] = {
    {"P", "D", &TF_Nota_Avulsa::CkbAbertas},    {"D", "I", &TF_Nota_Avulsa::CkbDivergentes},
    {"G", "E", &TF_Nota_Avulsa::CkbEmEmissao},  {"I", "A", &TF_Nota_Avulsa::CkbEmitidas},
    {"C", "C", &TF_Nota_Avulsa::CkbCanceladas}, {"R", "R", &TF_Nota_Avulsa::CkbDenegadas},
};

// SITUACAO_NOTA is the stored situation or, when that is null, "P" without divergence rows and "D"
// with them. The WHERE repeats the same expression, so the filter and the shown situation agree; a
// change to one must be made to the other. The letters come from list 0 of CLAUSULA_IN, which
// Q_Nota_SaidaBeforeOpen fills, so with no box checked the query returns nothing.
const char *const SqlNotaSaida =
    "SELECT /*PRG #4486*/ N.*,\n"
    "  NVL(N.SITUACAO, DECODE((SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA_DIVERGENCIA D\n"
    "    WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA), 0, 'P', 'D')) SITUACAO_NOTA,\n"
    "  SUBSTR(N.OBSERVACOES_CORPO, 1, 250) OBS_CORPO,\n"
    "  C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, C.UF ESTADO_CLIENTE, C.CIDADE CIDADE_CLIENTE,\n"
    "  C.BAIRRO BAIRRO_CLIENTE, C.CEP CEP_CLIENTE, C.INSCRICAO_ESTADUAL INSCRICAO_CLIENTE,\n"
    "  C.ENDERECO || ' ' || C.NUMERO ENDERECO_CLIENTE, C.ENDERECO_COBRANCA || ' ' || C.NUMERO_COBRANCA ENDERECO_COBRANCA_CLIENTE,\n"
    "  C.CEP_COBRANCA CEP_COBRANCA_CLIENTE, C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA, 0 ORGAO_PUBLICO,\n"
    "  NVL(N.ID_CUPOM, 0) NOTA_PDV,\n"
    "  CP.OPERACAO, CP.DESCRICAO DESCRICAO_CATEGORIA, CP.NOTA_COMPLEMENTO, NVL(CP.NFE_PRODUTOR_RURAL, 0) NFE_PRODUTOR_RURAL,\n"
    "  T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, PR.DESCRICAO,\n"
    "  CD.CODIGO_CONDICAO_PAGAMENTO, CD.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\n"
    "  EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, P.NUMERO_PEDIDO, P.DATA_EMISSAO EMISSAO_PEDIDO, I.DESCRICAO DESCRICAO_INDICE,\n"
    "  DECODE(FO.CGC, NULL, C.UF, FO.UF) UF_CLIENTE_FORNECEDOR, E.UF UF_EMPRESA, NVL(E.INCIDE_ISS, 0) INCIDE_ISS, E.RAMO_ATIVIDADE,\n"
    "  (SELECT COUNT(*) FROM KOVRA_MAT.TRANSFERENCIA TR WHERE TR.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) TRANSFERENCIA,\n"
    "  REF.NOTA_SAIDA NUMERO_NOTA_REFERENCIADA, REF.ESPECIE ESPECIE_REFERENCIADA, REF.SERIE SERIE_REFERENCIADA,\n"
    "  REF.DATA_EMISSAO DATA_EMISSAO_REFERENCIADA,\n"
    "  PDV.CODIGO_PDV, PDV.NOME_PDV,\n"
    "  SUBSTR(CASE WHEN NFE.SITUACAO IS NOT NULL AND NFE.EMITENTE = 0 THEN KOVRA_NFE.DESCRICAO_SITUACAO(NFE.SITUACAO, 'NF')\n"
    "    ELSE KOVRA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NS') END, 1, 255) DESC_SITUACAO,\n"
    "  SUBSTR(CASE WHEN NFE.SITUACAO IS NOT NULL AND NFE.EMITENTE = 0\n"
    "    THEN KOVRA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NFE.FORMA_EMISSAO, 1)) END, 1, 255) DESC_FORMA_EMISSAO,\n"
    "  NVL(MN.CODIGO, MC.CODIGO) MODELO_DOCUMENTO, NVL(MN.VALIDA_CFOP, MC.VALIDA_CFOP) VALIDA_CFOP,\n"
    "  NFE.USUARIO_CRIACAO || ' ' || TO_CHAR(NFE.DATA_CRIACAO, 'DD/MM/YYYY hh24:mi') CRIACAO,\n"
    "  CA.DESCRICAO DESCRICAO_COD_ATIVIDADE, PO.DESCRICAO DESC_PORTO\n"
    "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIS.EMPRESA E, KOVRA_FIN.INDICE I, KOVRA_FIN.CLIENTE C,\n"
    "  KOVRA_VEN.CATEGORIA_PEDIDO CP, KOVRA_VEN.TRANSPORTADORA T, KOVRA_VEN.V_PROPRIEDADE_RURAL PR,\n"
    "  KOVRA_VEN.CONDICAO_PAGAMENTO CD, KOVRA_FIN.ESPECIE_COBRANCA EC, KOVRA_VEN.PEDIDO P,\n"
    "  KOVRA_MAT.NOTA_SAIDA REF, KOVRA_FIN.PDV PDV, KOVRA_NFE.NOTA_FISCAL NFE,\n"
    "  KOVRA_FIS.MODELO_DOCUMENTO_EFD MN, KOVRA_FIS.MODELO_DOCUMENTO_EFD MC,\n"
    "  KOVRA_MAT.CODIGO_ATIVIDADE CA, KOVRA_VEN.PORTO PO, KOVRA_MAT.FORNECEDOR FO\n"
    "WHERE N.ORIGEM = 'M' AND N.CODIGO_EMPRESA = :EMPRESA\n"
    "  AND N.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    "  AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND I.CODIGO_INDICE = N.CODIGO_INDICE\n"
    "  AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE AND FO.CODIGO_FORNECEDOR(+) = N.CODIGO_FORNECEDOR\n"
    "  AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  AND T.SEQUENCIAL_TRANSPORTADORA(+) = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  AND PR.ID_PROPRIEDADE_RURAL(+) = N.ID_PROPRIEDADE_RURAL\n"
    "  AND CD.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = N.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  AND EC.ID_ESPECIE_COBRANCA(+) = N.ID_ESPECIE_COBRANCA\n"
    "  AND P.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO\n"
    "  AND REF.ID_NOTA_FISCAL(+) = N.ID_NOTA_FISCAL_REFERENCIA\n"
    "  AND PDV.SEQUENCIAL_PDV(+) = N.SEQUENCIAL_PDV\n"
    "  AND NFE.ID_NOTA_FISCAL(+) = N.ID_NOTA_FISCAL\n"
    "  AND MN.ID_MODELO_DOCUMENTO_EFD(+) = NFE.ID_MODELO_DOCUMENTO_EFD\n"
    "  AND MC.ID_MODELO_DOCUMENTO_EFD(+) = CP.ID_MODELO_DOCUMENTO_EFD\n"
    "  AND CA.CODIGO_ATIVIDADE(+) = N.CODIGO_ATIVIDADE_SERVICO\n"
    "  AND PO.SEQUENCIAL_PORTO(+) = N.SEQUENCIAL_PORTO\n"
    "  AND NVL(N.SITUACAO, DECODE((SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA_DIVERGENCIA D\n"
    "    WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA), 0, 'P', 'D'))\n"
    "    IN (SELECT CARACTER FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    "/* Clausula ORDER BY */\n"
    "ORDER BY N.DATA_EMISSAO DESC, N.NOTA_SAIDA DESC";

// The written columns, in the order of the insert; the single-phase ICMS retained on the items is
// the one tax total kept with the note besides the IPI, as the note's total carries it.
const char *const ColunasGravadas[] = {
    "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_LANCAMENTO", "NOTA_SAIDA", "SEQUENCIAL_PEDIDO", "CODIGO_FORNECEDOR",
    "CODIGO_EMPRESA", "ESPECIE", "SERIE", "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS", "VALOR_TOTAL", "OBSERVACOES",
    "DESCONTO", "FRETE", "DESPESAS_ACESSORIAS", "OBSERVACOES_LIVROS_FISCAIS", "OBSERVACOES_CORPO",
    "OBSERVACOES_ADICIONAIS", "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "SITUACAO", "PRORROGACAO_VENCIMENTO",
    "SEQUENCIAL_ROMANEIO", "TIPO_FRETE", "SEQUENCIAL_TIPO_TRANSFERENCIA", "NUMERO_LIVROS", "CODIGO_CLIENTE",
    "CODIGO_EMPRESA_ORIGEM", "SEQUENCIAL_DISPLAY", "DATA_CANCELAMENTO", "SEQUENCIAL_TRANSPORTADORA",
    "USUARIO_CANCELAMENTO", "SEQUENCIAL_CATEGORIA_PEDIDO", "PESO_BRUTO", "PESO_LIQUIDO", "ORIGEM", "PLACA_VEICULO",
    "ID_PROPRIEDADE_RURAL", "NOTA_MANUAL", "VALOR_IPI", "ALIQUOTA_FRETE", "ID_ESPECIE_COBRANCA",
    "SEQUENCIAL_CONDICAO_PAGAMENTO", "SELO_FISCAL", "UF", "NUMERO_COMPLEMENTO", "CODIGO_INDICE", "UF_PLACA",
    "ID_NOTA_FISCAL_REFERENCIA", "SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL",
    "CHAVE_ACESSO_NFE", "CODIGO_ATIVIDADE_SERVICO", "ID_PESAGEM", "FINALIDADE_EMISSAO", "DESCONTO_VALOR",
    "SEQUENCIAL_PORTO", "VICMSMONORETEN"};

// These two columns are stored as 0 when the record has no value; the others are stored as they
// are, null included.
QString Parametro(const QString &coluna) {
  if (coluna == "PRORROGACAO_VENCIMENTO" || coluna == "VALOR_IPI") return "NVL(:" + coluna + ", 0)";
  return ":" + coluna;
}

// Builds insert, update and delete from the single list ColunasGravadas, so a column added there
// reaches both the insert and the update. Its name must also be a field of Q_Nota_Saida, since the
// parameters are filled from the record's fields by name.
void MontaAtualizacao(TUpdateSQL *upd) {
  QStringList colunas, valores, atribuicoes;
  for (const char *c : ColunasGravadas) {
    colunas << c;
    valores << Parametro(c);
    // The key identifies the row in the WHERE through its :OLD_ value, so it stays out of the SET
    // list.
    if (QLatin1String(c) != QLatin1String("SEQUENCIAL_NOTA_SAIDA")) atribuicoes << QString(c) + " = " + Parametro(c);
  }
  upd->InsertSQL()->SetText("INSERT /*PRG #4486*/ INTO KOVRA_MAT.NOTA_SAIDA (" + colunas.join(", ") + ")\nVALUES (" +
                            valores.join(", ") + ")");
  upd->ModifySQL()->SetText("UPDATE /*PRG #4486*/ KOVRA_MAT.NOTA_SAIDA SET " + atribuicoes.join(", ") +
                            "\nWHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
  upd->DeleteSQL()->SetText(
      "DELETE /*PRG #4486*/ FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
}

}  // namespace

TF_Nota_Avulsa::TF_Nota_Avulsa(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_Nota_Avulsa");
  SetCaption("Nota Fiscal de Saída Manual");
  SetBounds(0, 0, 1100, 560);
  // A rural property's address, when the note has one, stands for the customer's; a foreign
  // customer keeps the state "EX" (the service-note forms print it) and has no postal code or registration.
  Q_NotaSaida = ConsultaNomeada(
      this, "Q_NotaSaida",
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,\n"
      "  NVL(KOVRA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA), TO_CHAR(S.CFOP)) CODIGO_NATUREZA_OPERACAO,\n"
      "  NVL(KOVRA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA),\n"
      "    (SELECT NAT.DESCRICAO FROM KOVRA_MAT.NATUREZA_OPERACAO NAT WHERE NAT.CFOP = TO_CHAR(S.CFOP))) DESCRICAO_NATUREZA_OPERACAO,\n"
      "  N.DATA_EMISSAO, N.DATA_SAIDA,\n"
      "  NVL(ENT.CODIGO_ENTIDADE, C.CODIGO_CLIENTE) || ' - ' || NVL(ENT.NOME, NVL(ENT.RAZAO_SOCIAL, C.RAZAO_SOCIAL)) NOME_CLIENTE,\n"
      "  NVL(ENT.TIPO_PESSOA, C.TIPO_PESSOA) TIPO_PESSOA,\n"
      "  DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.ENDERECO || ', ' || C.NUMERO, PR.ENDERECO) ENDERECO_CLIENTE,\n"
      "  DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.BAIRRO, NULL) BAIRRO_CLIENTE,\n"
      "  DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.CIDADE, CI.DESCRICAO) CIDADE_CLIENTE,\n"
      "  DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, C.UF, CI.UF) UF_CLIENTE,\n"
      "  DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, DECODE(C.UF, 'EX', NULL, C.CEP), PR.CEP) CEP_CLIENTE,\n"
      "  DECODE(C.UF, 'EX', NULL, KOVRA.SO_NUMERO(C.CGC)) CNPJ_CLIENTE,\n"
      "  DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, DECODE(C.UF, 'EX', NULL, C.INSCRICAO_ESTADUAL), PR.INSCRICAO_PRODUTOR)\n"
      "    INSCRICAO_ESTADUAL_CLIENTE,\n"
      "  N.OBSERVACOES, N.OBSERVACOES_LIVROS_FISCAIS, N.OBSERVACOES_CORPO, N.OBSERVACOES_ADICIONAIS,\n"
      "  N.TOTAL_PRODUTOS, N.VALOR_TOTAL\n"
      "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.CLIENTE C, KOVRA_VEN.ENTIDADE ENT, KOVRA_PEC.PROPRIEDADE_RURAL PR,\n"
      "  KOVRA_FIN.CEP CP, KOVRA_FIN.CIDADE CI,\n"
      "  (SELECT SEQUENCIAL_NOTA_SAIDA, MIN(CODIGO_NATUREZA_OPERACAO) CFOP FROM KOVRA_MAT.ITEM_NOTA_SERVICO\n"
      "    GROUP BY SEQUENCIAL_NOTA_SAIDA) S\n"
      "WHERE N.ORIGEM = 'M'\n"
      "  AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 3)\n"
      "  AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND ENT.ID_ENTIDADE(+) = C.ID_ENTIDADE\n"
      "  AND S.SEQUENCIAL_NOTA_SAIDA(+) = N.SEQUENCIAL_NOTA_SAIDA\n"
      "  AND PR.ID_PROPRIEDADE_RURAL(+) = N.ID_PROPRIEDADE_RURAL\n"
      "  AND CP.CEP(+) = PR.CEP AND CI.ID_CIDADE(+) = CP.CODIGO_CIDADE\n"
      "ORDER BY N.NOTA_SAIDA");
  // The quantity follows the unit: an item of 3 pieces weighing 41.5 gives 41.5 when its unit is
  // KG and 3 otherwise.
  Q_Itens = ConsultaNomeada(this, "Q_Itens",
                     "SELECT TO_CHAR(I.CODIGO_PRODUTO, 'FM000000') CODIGO_PRODUTO, I.CODIGO_UNIDADE_MEDIDA,\n"
                     "  DECODE(I.CODIGO_UNIDADE_MEDIDA, 'KG', I.PESO, I.QUANTIDADE) QUANTIDADE,\n"
                     "  I.VALOR_UNITARIO, I.VALOR_TOTAL, I.DESCRICAO\n"
                     "FROM KOVRA_MAT.ITEM_NOTA_SERVICO I\n"
                     "WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                     "ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO");
  // TRUNC drops the decimals of the operation code and DISTINCT then folds rows that became equal,
  // so two variants of one code with the same base, rate, tax and remark give one line.
  Q_Tributacao = ConsultaNomeada(this, "Q_Tributacao",
                          "SELECT DISTINCT TRUNC(T.CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO,\n"
                          "  T.ALIQUOTA, T.IMPOSTO_DEBITADO, SUBSTR(T.OBSERVACAO, 1, 20) OBSERVACAO\n"
                          "FROM KOVRA_FIS.TRIBUTACAO_SAIDA T\n"
                          "WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                          "  AND T.CODIGO_TIPO_IMPOSTO = 11 AND T.CODIGO_TIPO_TRIBUTACAO = 1");
  RDprint = new TRDprint(this);
  PreparaImpressoraNotaAvulsa(*RDprint);
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");

  // ---- the list
  Q_Nota_Saida = ConsultaNomeada(this, "Q_Nota_Saida", SqlNotaSaida);
  // The types are fixed here because the values only arrive as variants in Q_Nota_SaidaBeforeOpen.
  Q_Nota_Saida->ParamByName("EMPRESA")->SetDataType(ftFloat);
  Q_Nota_Saida->ParamByName("DATA_INICIAL")->SetDataType(ftDate);
  Q_Nota_Saida->ParamByName("DATA_FINAL")->SetDataType(ftDate);
  Upd_Nota_Saida = new TUpdateSQL(this);
  Upd_Nota_Saida->SetName("Upd_Nota_Saida");
  MontaAtualizacao(Upd_Nota_Saida);
  // With cached updates a Post only changes the cache, and the rows reach the table through
  // Upd_Nota_Saida when the updates are applied. This also lets joined or computed columns such as
  // SITUACAO_NOTA be edited in the record without being written.
  Q_Nota_Saida->SetCachedUpdates(true);
  Q_Nota_Saida->SetUpdateObject(Upd_Nota_Saida);
  DS_Nota_Saida = new TDataSource(this);
  DS_Nota_Saida->SetName("DS_Nota_Saida");
  DS_Nota_Saida->SetDataSet(Q_Nota_Saida);
  // Typing in a bound control does not start an edit; the record enters edit state only by an
  // explicit call.
  DS_Nota_Saida->SetAutoEdit(false);
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                       "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL, UF,\n"
                       "  CIDADE || ' - ' || UF CIDADE, RAZAO_SOCIAL NOME_EMPRESA\n"
                       "FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 2");
  DS_Empresa = new TDataSource(this);
  DS_Empresa->SetName("DS_Empresa");
  DS_Empresa->SetDataSet(Q_Empresa);
  Q_Parametros = ConsultaNomeada(this, "Q_Parametros", "SELECT ESPECIE, ESPECIE_NFSE, SERIE, SERIE_NFSE, CONTROLA_NUMERACAO_NOTA FROM KOVRA_VEN.PARAMETROS"
                                                           " WHERE CODIGO_EMPRESA = :EMPRESA");
  // Newest entry first, because the save's check reads only the first row to learn whether the
  // customer is blocked now.
  Q_VerificaCliente = ConsultaNomeada(this, "Q_VerificaCliente",
                               "SELECT H.TIPO FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
                               "WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                               "ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC");
  // The number is only shown here; the save takes it (TomaNumeroNaGravacao).
  Q_NumeroNFe = ConsultaNomeada(this, "Q_NumeroNFe",
                         "SELECT C.UTILIZA_SERIE_ESPECIFICA, C.SERIE_ESPECIFICA, C.ESPECIE_ESPECIFICA,\n"
                         "  DECODE(C.UTILIZA_SERIE_ESPECIFICA,0,KOVRA_MAT.PROXIMO_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO),\n"
                         "    KOVRA_MAT.PROXIMO_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO,C.SERIE_ESPECIFICA,C.ESPECIE_ESPECIFICA)) NUMERO_NOTA\n"
                         "FROM KOVRA_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO");
  Q_buscaNumeroAtual = ConsultaNomeada(this, "Q_buscaNumeroAtual",
                                "SELECT NOTA_SAIDA FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
  SP_DESCRICAO_SITUACAO_TELAS = new TStoredProc(this);
  SP_DESCRICAO_SITUACAO_TELAS->SetName("SP_DESCRICAO_SITUACAO_TELAS");
  SP_DESCRICAO_SITUACAO_TELAS->SetDatabaseName("Data_Base");
  SP_DESCRICAO_SITUACAO_TELAS->SetStoredProcName("KOVRA_NFE.DESCRICAO_SITUACAO_TELAS");

  B_Print->SetVisible(false);
  Imprime1->SetVisible(false);
  Permisses1->SetVisible(false);
  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro", FamiliaAntiga);
  b_eDoc = CriaBotao(this, ToolBar1, "b_eDoc", "e&Doc", "Abrir gerenciador eDoc", FamiliaAntiga);
  b_boleto = CriaBotao(this, ToolBar1, "b_boleto", "&Boleto", "Imprime os boletos da nota", FamiliaAntiga);
  b_duplicata =
      CriaBotao(this, ToolBar1, "b_duplicata", "&Duplicata", "Imprime as duplicatas das notas selecionadas", FamiliaAntiga);
  Localiza1 = CriaItemDoBotao(this, PopupMenu1, "Localiza1", "Localiza", "Ctrl+L", B_Localiza);
  eDoc1 = CriaItemDoBotao(this, PopupMenu1, "eDoc1", "eDoc", "Ctrl+D", b_eDoc);

  Panel_Filtro = CreateControl<TPanel>(this, this, "Panel_Filtro");
  Panel_Filtro->SetAlign(alTop);
  Panel_Filtro->SetHeight(52);
  CriaRotulo(this, Panel_Filtro, "lblEmpresa", "Empresa", 8, 4, 60);
  combo_empresas = CreateControl<TDBLookupComboBox>(this, Panel_Filtro, "combo_empresas");
  combo_empresas->SetBounds(8, 22, 330, 22);
  combo_empresas->SetListSource(DS_Empresa);
  combo_empresas->SetKeyField("CODIGO_EMPRESA");
  combo_empresas->SetListField("RAZAO_SOCIAL");
  // the box positions Q_Empresa on the chosen company, which the list and the forms read
  combo_empresas->OnCloseUp = [this](TComponent *) { Q_Empresa->Locate("CODIGO_EMPRESA", combo_empresas->KeyValue()); };
  CriaRotulo(this, Panel_Filtro, "lblPeriodo", "Período", 348, 4, 60);
  ADTDataInicial = CreateControl<TDateTimePicker>(this, Panel_Filtro, "ADTDataInicial");
  ADTDataInicial->SetBounds(348, 22, 100, 22);
  ADTDataFinal = CreateControl<TDateTimePicker>(this, Panel_Filtro, "ADTDataFinal");
  ADTDataFinal->SetBounds(454, 22, 100, 22);
  int x = 570;
  for (const TSituacao &s : Situacoes) {
    auto *c = CreateControl<TCheckBox>(this, Panel_Filtro, QString("Ckb") + s.letra);
    // Three boxes to a row: index 4 lands in the second column of the second row, at 570 + 120 =
    // 690 and top 28.
    c->SetBounds(x + ((&s - Situacoes) % 3) * 120, (&s - Situacoes) < 3 ? 6 : 28, 116, 18);
    this->*s.caixa = c;
  }
  // The loop named the boxes after their letters; from here on they carry the names of their
  // fields.
  CkbAbertas->SetName("CkbAbertas");
  CkbDivergentes->SetName("CkbDivergentes");
  CkbEmEmissao->SetName("CkbEmEmissao");
  CkbEmitidas->SetName("CkbEmitidas");
  CkbCanceladas->SetName("CkbCanceladas");
  CkbDenegadas->SetName("CkbDenegadas");
  // Stand in until FormShow replaces them with the captions read from the database. Same order as
  // Situacoes.
  const char *titulos[] = {"* Abertas", "* Divergente", "* Em Emissão", "* Emitida", "* Cancelada", "* Denegada"};
  for (int i = 0; i < 6; ++i) (this->*Situacoes[i].caixa)->SetCaption(titulos[i]);
  // The list starts with the notes still being worked on; issued, cancelled and denied ones must
  // be asked for.
  for (TCheckBox *c : {CkbAbertas, CkbDivergentes, CkbEmEmissao}) c->SetChecked(true);

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Nota_Saida);
  DBGrid1->SetReadOnly(true);
  // b_eDocClick and b_duplicataClick go through SelectedRows, so they depend on dgMultiSelect.
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgMultiSelect);
  const struct {
    const char *campo, *titulo;
    int largura;
  } colunas[] = {{"MODELO_DOCUMENTO", "Mod.", 36},   {"ESPECIE", "Esp.", 40},
                 {"SERIE", "Série", 36},             {"NOTA_SAIDA", "Documento", 70},
                 {"DESC_SITUACAO", "Situação", 110}, {"DESC_FORMA_EMISSAO", "Modo", 60},
                 {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 60}, {"CODIGO_CLIENTE", "Destinatário", 75},
                 {"RAZAO_SOCIAL_CLIENTE", "Razão Social", 220}, {"DATA_EMISSAO", "Emissão", 75},
                 {"DATA_SAIDA", "Saída", 75},        {"VALOR_TOTAL", "Valor Total", 90},
                 {"CRIACAO", "Criação", 150}};
  DBGrid1->BeginUpdate();
  for (const auto &c : colunas) DBGrid1->AddColumn(c.campo, c.titulo, c.largura);
  DBGrid1->EndUpdate();
  Grid = DBGrid1;
  DBGrid1->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
  DBGrid1->OnDblClick = [this](TComponent *) {
    // Goes through the button's state, so a double click on a cancelled or denied note does
    // nothing.
    if (B_Altera->Enabled()) B_Altera->Click();
  };
  DBGrid1->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State) {
    TCanvas *canvas = DBGrid1->Canvas();
    // A selected row is written in white only while the grid has the focus; without it the row
    // keeps the colour of its situation.
    if ((State & gdSelected) && DBGrid1->Focused()) canvas->Font()->SetColor(clWhite);
    else {
      // While a cell is drawn the grid has the dataset on that cell's row, so the field gives the
      // drawn row's situation and not the current one's.
      const QString s = Q_Nota_Saida->FieldByName("SITUACAO_NOTA")->AsString();
      TCheckBox *caixa = CaixaSituacao(s);
      // A situation without a check box of its own takes the colour of the cancelled notes.
      canvas->Font()->SetColor((caixa ? caixa : CkbCanceladas)->Font()->Color());
    }
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };

  Q_Nota_Saida->BeforeOpen = [this](TDataSet *d) { Q_Nota_SaidaBeforeOpen(d); };
  Q_Nota_Saida->AfterOpen = [this](TDataSet *d) { Q_Nota_SaidaAfterOpen(d); };
  Q_Nota_Saida->AfterScroll = [this](TDataSet *d) { Q_Nota_SaidaAfterScroll(d); };
  Q_Nota_Saida->AfterInsert = [this](TDataSet *d) { Q_Nota_SaidaAfterInsert(d); };
  Q_Nota_Saida->BeforePost = [this](TDataSet *d) { Q_Nota_SaidaBeforePost(d); };
  Q_Nota_Saida->BeforeDelete = [this](TDataSet *d) { Q_Nota_SaidaBeforeDelete(d); };
  // a hand-printed note is issued by the same save
  Q_Nota_Saida->AfterPost = [this](TDataSet *) {
    // The Post below fires this handler again; the test on "I" ends the recursion at the second
    // pass. That Post also runs Q_Nota_SaidaBeforePost once more, now in edit state, so no second
    // number is taken.
    if (Q_Nota_Saida->FieldByName("NOTA_MANUAL")->AsInteger() == 1 && Q_Nota_Saida->FieldByName("SITUACAO")->AsString() != "I") {
      Q_Nota_Saida->Edit();
      Q_Nota_Saida->FieldByName("SITUACAO")->SetAsString("I");
      Q_Nota_Saida->FieldByName("SITUACAO_NOTA")->SetAsString("I");
      Q_Nota_Saida->Post();
    }
  };
  // Turns a failure while applying the cache into an exception that reaches the caller, so the
  // save fails visibly.
  Q_Nota_Saida->OnUpdateError = [](TDataSet *, const std::exception &E, TUpdateKind, TUpdateAction &) {
    throw Exception(QString::fromUtf8(E.what()));
  };

  B_Localiza->OnClick = [this](TComponent *s) { B_LocalizaClick(s); };
  b_eDoc->OnClick = [this](TComponent *s) { b_eDocClick(s); };
  b_boleto->OnClick = [this](TComponent *s) { b_boletoClick(s); };
  b_duplicata->OnClick = [this](TComponent *s) { b_duplicataClick(s); };
  OnClose = [this](TComponent *s, TCloseAction &a) { FormClose(s, a); };
}

TF_Nota_Avulsa::~TF_Nota_Avulsa() {
  // the layouts and forms that read the list find none once it is gone
  if (F_Nota_Avulsa == this) F_Nota_Avulsa = nullptr;
}

// The editor, with its item, tax and container forms, is made the first time it is needed:
// a list opened only to be looked at does not build them.
TF_Nota_Avulsa_Detalhe *TF_Nota_Avulsa::Editor() {
  if (!F_Nota_Avulsa_Detalhe) {
    // The global is assigned before AfterConstruction is called, so code running in there already
    // finds the editor. AfterConstruction has to be called here because new runs only the
    // constructor.
    F_Nota_Avulsa_Detalhe = new TF_Nota_Avulsa_Detalhe(this);
    F_Nota_Avulsa_Detalhe->AfterConstruction();
  }
  return F_Nota_Avulsa_Detalhe;
}

// Returns null for a letter outside the table, which callers have to handle as the grid's drawing
// does.
TCheckBox *TF_Nota_Avulsa::CaixaSituacao(const QString &Letra) const {
  for (const TSituacao &s : Situacoes)
    if (Letra == s.letra) return this->*s.caixa;
  return nullptr;
}

// Steps over numbers of more than six digits that end in six zeros: 1000000 becomes 1000001, while
// 1500000 and 0 stay as they are. The text is made from a 64-bit integer, since a double printed
// directly could come out in exponent form.
double TF_Nota_Avulsa::PulaSeisZeros(double Numero) {
  const QString texto = QString::number(qint64(Numero));
  return texto.size() > 6 && texto.endsWith("000000") ? Numero + 1 : Numero;
}

void TF_Nota_Avulsa::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_Nota_Saida;
  // Created along with the list because b_duplicataClick hands its selection to the trade-bill
  // layouts through this form.
  F_Nota_Faturada = CreateForm<TF_Nota_Faturada>(this);
}

void TF_Nota_Avulsa::FormDestroy(TComponent *Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  delete F_Nota_Avulsa_Detalhe;
  // Cleared after the delete, so Editor() builds a new form instead of returning a destroyed one.
  F_Nota_Avulsa_Detalhe = nullptr;
  delete F_Nota_Faturada;
  F_Nota_Faturada = nullptr;
}

void TF_Nota_Avulsa::FormShow(TComponent *Sender) {
  // Prepared once and then executed for the six situations, on later shows too.
  if (!SP_DESCRICAO_SITUACAO_TELAS->Prepared()) SP_DESCRICAO_SITUACAO_TELAS->Prepare();
  for (const TSituacao &s : Situacoes) {
    // SITUACAO is used both ways: it carries the code in and the caption out, so it must be set
    // again before each call.
    SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO")->SetAsString(s.codigo);
    SP_DESCRICAO_SITUACAO_TELAS->ExecProc();
    TCheckBox *c = this->*s.caixa;
    c->SetCaption(SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO")->AsString());
    c->Font()->SetColor(StringToColor(SP_DESCRICAO_SITUACAO_TELAS->ParamByName("COR_LABEL")->AsString()));
  }
  TQuery q(this);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT /*PRG#4492*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR\n"
                   "FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q.ParamByName("CODIGO_EMPRESA")->SetValue(RetornaEmpresa());
  q.Open();
  // A company without a parameters row reads as 0 in all three fields.
  // ValidarCategoria_ComValidacao depends on these values, so the form has to be shown before a
  // category is validated.
  utiliza_nfe = q.FieldByName("UTILIZA_NFE")->AsInteger();
  tipo_ambiente = q.FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->AsInteger();
  tipo_emissor = q.FieldByName("TIPO_EMISSOR")->AsInteger();
  Q_Empresa->Close();
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(RetornaEmpresa());
  // Setting the box's key does not move Q_Empresa, and the list and the editor calls read the
  // company from the query's position, so both are set.
  Q_Empresa->Locate("CODIGO_EMPRESA", RetornaEmpresa());
  // Today comes from the server, so a wrong clock on the station does not shift the period. The
  // list starts 30 days back: on 31 March it opens from 1 March.
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  ADTDataInicial->SetDate(hoje.addDays(-30));
  ADTDataFinal->SetDate(hoje);
  // Called last, when company, period and captions are already in place.
  TF_EntryGrid2::FormShow(Sender);
}

void TF_Nota_Avulsa::Q_Nota_SaidaBeforeOpen(TDataSet *) {
  // List 0 is also used by b_duplicataClick for note keys, so leftovers are removed before the
  // checked letters go in.
  LimpaClausulaIn(0);
  for (const TSituacao &s : Situacoes)
    if ((this->*s.caixa)->Checked()) InsereClausulaIn(0, QString(s.letra));
  // Brings the query back to the company shown in the box, in case something else moved it.
  if (Q_Empresa->Active() && combo_empresas->KeyValue().isValid())
    Q_Empresa->Locate("CODIGO_EMPRESA", combo_empresas->KeyValue());
  // Before Q_Empresa is open, the session's company is used instead.
  Q_Nota_Saida->ParamByName("EMPRESA")->SetValue(Q_Empresa->Active() ? Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value()
                                                                     : QVariant(RetornaEmpresa()));
  Q_Nota_Saida->ParamByName("DATA_INICIAL")->SetValue(ADTDataInicial->Date());
  Q_Nota_Saida->ParamByName("DATA_FINAL")->SetValue(ADTDataFinal->Date());
}

void TF_Nota_Avulsa::Q_Nota_SaidaAfterOpen(TDataSet *) {
  for (const char *c : {"TOTAL_PRODUTOS", "DESCONTO", "VALOR_TOTAL", "VALOR_IPI", "ALIQUOTA_FRETE", "DESPESAS_ACESSORIAS",
                        "VALOR_ICMS_ST"})
    Q_Nota_Saida->FieldByName(c)->SetDisplayFormat("##,###,##0.00");
  for (const char *c : {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"}) Q_Nota_Saida->FieldByName(c)->SetDisplayFormat("##,###,##0.000");
  // Called by hand so that the buttons are also set for an empty result, where there is no row to
  // scroll to.
  Q_Nota_SaidaAfterScroll(Q_Nota_Saida);
}

// Decides what the current row allows. An issued note keeps the change button, because
// B_AlteraClick then opens it read-only, and may be deleted only if it was a hand-printed one; a
// cancelled or denied note allows neither. On an empty list both buttons are off, and without the
// delete right the delete button stays off.
void TF_Nota_Avulsa::Q_Nota_SaidaAfterScroll(TDataSet *) {
  const QString situacao = Q_Nota_Saida->FieldByName("SITUACAO")->AsString();
  const bool vazia = Q_Nota_Saida->IsEmpty();
  bool altera = !vazia, exclui = !vazia && !NO_Delete;
  if (situacao == "I") exclui = exclui && Q_Nota_Saida->FieldByName("NOTA_MANUAL")->AsInteger() == 1;
  else if (situacao == "C" || situacao == "R") altera = exclui = false;
  B_Altera->SetEnabled(altera);
  Altera1->SetEnabled(altera);
  B_Exclui->SetEnabled(exclui);
  Exclui1->SetEnabled(exclui);
  // Follows the current row, since the service-tax mark belongs to the company of the note.
  Incide_ISS = Q_Nota_Saida->FieldByName("INCIDE_ISS")->AsFloat();
}

void TF_Nota_Avulsa::B_LocalizaClick(TComponent *) {
  // Closing and opening again is what applies the filters, because they are read only in
  // Q_Nota_SaidaBeforeOpen.
  Q_Nota_Saida->Close();
  Q_Nota_Saida->Open();
}

void TF_Nota_Avulsa::B_NovoClick(TComponent *Sender) {
  TF_EntryGrid2::B_NovoClick(Sender);
  TF_Nota_Avulsa_Detalhe *editor = Editor();
  // The editor is one shared form and may still be locked from an issued note viewed earlier, so
  // it is released before the new record starts.
  editor->LiberaEdicao(true);
  editor->NovoRegistro(Q_Nota_Saida);
}

void TF_Nota_Avulsa::B_AlteraClick(TComponent *Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (Q_Nota_Saida->IsEmpty()) return;
  TF_Nota_Avulsa_Detalhe *editor = Editor();
  // An issued note is only displayed: the method returns before the record can enter edit state.
  if (Q_Nota_Saida->FieldByName("SITUACAO")->AsString() == "I") {
    editor->LiberaEdicao(false);
    editor->MostraSomenteLeitura();
    return;
  }
  // For a note tied to a transfer the order matters: the editor is locked first and then only the
  // transfer fields are freed again.
  if (Q_Nota_Saida->FieldByName("TRANSFERENCIA")->AsInteger() == 1) {
    editor->LiberaEdicao(false);
    editor->LiberaCamposTransferencia();
  } else {
    editor->LiberaEdicao(true);
  }
  // Without the update right the note is opened for consultation instead of being edited.
  if (B_Altera->Enabled() && !NO_Update) editor->AlteraRegistro(Q_Nota_Saida);
  else editor->ConsultaRegistro(Q_Nota_Saida);
}

// Deletes a note only when it has neither items nor receivable titles. The refusals stand before
// the deletion without an else, so they rely on Recusa not returning.
void TF_Nota_Avulsa::B_ExcluiClick(TComponent *Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (Q_Nota_Saida->IsEmpty()) return;
  const QVariant nota = Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  if (ValorNota("SELECT COUNT(*) FROM KOVRA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :nota", {{"nota", nota}})
          .toDouble() > 0)
    Recusa("Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota.", mtInformation);
  // Looks for titles through the link table and counts only links whose title still exists.
  if (ValorNota("SELECT COUNT(*) FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R, KOVRA_FIN.TITULO_RECEBER T\n"
            "WHERE R.SEQUENCIAL_NOTA_SAIDA = :nota AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
            {{"nota", nota}})
          .toDouble() > 0)
    Recusa("Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois excluir a nota.",
           mtInformation);
  Editor()->ExcluiRegistro(Q_Nota_Saida);
}

void TF_Nota_Avulsa::b_eDocClick(TComponent *) {
  if (Q_Nota_Saida->IsEmpty() || Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL")->IsNull())
    Recusa("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", mtInformation);
  if (Editor()->NFeTrasmitidaForaSistema())
    Recusa("ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Albiron (eDoc).",
           mtInformation);
  IImplementsEdoc *edoc = CriaGerenciadorEdoc(0, Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  edoc->fncSetIdentificador(Name());
  // The comparison is exact, so only the spelling "NFe" takes the single-document path with the
  // current row. Other species go to the service-note path, which accepts several notes through
  // list 10.
  if (Q_Nota_Saida->FieldByName("ESPECIE")->AsString() == "NFe") {
    edoc->gerenciarNFe(Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL")->AsInteger());
  } else {
    LimpaClausulaIn(10);
    TBookmarkList *sel = DBGrid1->SelectedRows();
    // With nothing marked, the current row stands for the selection.
    if (sel->Count() == 0) InsereClausulaIn(10, Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL")->AsInteger());
    for (int i = 0; i < sel->Count(); ++i) {
      Q_Nota_Saida->GotoBookmark(sel->Items(i));
      // Marked notes without an electronic document are passed over without a message.
      if (!Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL")->IsNull())
        InsereClausulaIn(10, Q_Nota_Saida->FieldByName("ID_NOTA_FISCAL")->AsInteger());
    }
    edoc->gerenciarNFSe(10);
  }
  // Reopened so that the list shows what the manager may have changed in the notes.
  Q_Nota_Saida->Close();
  Q_Nota_Saida->Open();
}

void TF_Nota_Avulsa::b_boletoClick(TComponent *) {
  if (Q_Nota_Saida->IsEmpty()) Recusa("Nenhuma nota selecionada!", mtWarning);
  std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> dialogo(new TF_Nota_Faturada_Detalhe_Impressao(Application));
  F_Nota_Faturada_Detalhe_Impressao = dialogo.get();
  // Clears the global pointer even when loading or showing the dialog throws. It is declared after
  // dialogo, so it is destroyed first and the global is already null when the dialog is deleted.
  struct Limpa {
    ~Limpa() { F_Nota_Faturada_Detalhe_Impressao = nullptr; }
  } limpa;
  dialogo->AbreNotaAvulsa(Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat(),
                          Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  dialogo->ShowModal();
}

void TF_Nota_Avulsa::b_duplicataClick(TComponent *) {
  if (Q_Nota_Saida->IsEmpty()) Recusa("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !", mtWarning);
  // the trade-bill layouts read the notes of keys 0 and 1 through the invoiced-notes form
  LimpaClausulaIn(0);
  LimpaClausulaIn(1);
  QStringList chaves;
  TBookmarkList *sel = DBGrid1->SelectedRows();
  // Puts the current row's key in lists 0 and 1 and in the text list, so the three hold the same
  // notes. Reusing list 0 does not harm the filter, because the next opening of the list fills it
  // again.
  auto inclui = [&] {
    const double chave = Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
    InsereClausulaIn(0, chave);
    InsereClausulaIn(1, chave);
    // The cast matters: QString::number on a double of 1234567 would give 1.23457e+06, which is
    // useless as a key in the joined list.
    chaves << QString::number(qint64(chave));
  };
  if (sel->Count() == 0) inclui();
  // Walks the bookmarks and moves the list's cursor, so afterwards the current row is the last
  // marked one.
  for (int i = 0; i < sel->Count(); ++i) {
    Q_Nota_Saida->GotoBookmark(sel->Items(i));
    inclui();
  }
  F_Nota_Faturada->clausula_in = chaves.join(",");
  F_Nota_Faturada->VerificouCondEspeciais = false;
  ChamaLayoutNotaFaturada("imprime_duplicata", "Não foi possível executar a impressão da(s) duplicata(s)!");
}

// When the list closes, makes sure the current note has tax rows, generating them if it has none.
// Only the current row is looked at, and an unopened or empty list is left alone.
void TF_Nota_Avulsa::FormClose(TComponent *, TCloseAction &) {
  if (!Q_Nota_Saida->Active() || Q_Nota_Saida->IsEmpty()) return;
  const QVariant nota = Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  // Creates the editor if the session never needed it, because the tax queries belong to that
  // form.
  TQuery *trib = Editor()->Q_Tributacao;
  trib->Close();
  trib->ParamByName("sequencial_nota_saida")->SetValue(nota);
  trib->Open();
  const QString pais = RetornaCampo("KOVRA_FIS.PAIS P, KOVRA_FIS.EMPRESA E", "P.CODIGO_PAIS", "E.CODIGO_EMPRESA",
                                    "P.ID_PAIS = E.ID_PAIS", Q_Nota_Saida->FieldByName("CODIGO_EMPRESA")->AsString())
                           .toString();
  // Generation happens only when both hold: the company's country code is "55" and the query found
  // no tax row, so existing rows are not generated again.
  if (pais == "55" && trib->IsEmpty()) {
    Editor()->Q_Gera_Tributacao->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(nota);
    Editor()->Q_Gera_Tributacao->ExecSQL();
  }
}

// ---- the record --------------------------------------------------------------------

void TF_Nota_Avulsa::Q_Nota_SaidaAfterInsert(TDataSet *) {
  TQuery *n = Q_Nota_Saida;
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  n->FieldByName("ORIGEM")->SetAsString("M");
  // The key is taken at insert, not at save, so it is available while the note is being filled in;
  // an abandoned note just leaves its key unused.
  n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_NOTA_SAIDA"));
  n->FieldByName("DATA_SAIDA")->SetValue(hoje);
  n->FieldByName("DATA_EMISSAO")->SetValue(hoje);
  // The company is the one chosen in the list, which may differ from the session's.
  n->FieldByName("CODIGO_EMPRESA")->SetValue(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  n->FieldByName("TIPO_FRETE")->SetAsString("C");
  n->FieldByName("FINALIDADE_EMISSAO")->SetAsString("1");
  // The stored situation stays null for an open note. SITUACAO_NOTA is computed by the query only
  // on reading, so a new record has to be given its "P" by hand.
  n->FieldByName("SITUACAO")->Clear();
  n->FieldByName("SITUACAO_NOTA")->SetAsString("P");
  // Starts the totals at 0 instead of null, which matters for TOTAL_PRODUTOS because the save
  // refuses it when null.
  for (const char *c : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "PESO_LIQUIDO", "PESO_BRUTO", "NOTA_MANUAL", "ALIQUOTA_FRETE"})
    n->FieldByName(c)->SetAsFloat(0);
  n->FieldByName("CODIGO_INDICE")->SetValue(RetornaConfiguracao("MOEDA_NACIONAL"));
  // Like SITUACAO_NOTA, this and the next field get their 0 from an NVL on reading, which a new
  // record does not go through.
  n->FieldByName("NOTA_PDV")->SetAsFloat(0);
  n->FieldByName("NFE_PRODUTOR_RURAL")->SetAsFloat(0);
  // Drops the proposal made for an earlier note; otherwise a number that happened to equal it
  // would be taken for this note's proposal at save.
  numeracao = {};
  categoriaCarregada = totalCarregado = QVariant();
}

// Says which notes to count when the next number is the highest plus one. Both the proposal and
// the save ask here, so they count the same set of notes.
TF_Nota_Avulsa::TContaMaximo TF_Nota_Avulsa::ContaMaximo(double Empresa, const QString &Especie, const QString &Serie,
                                                          bool SoEspecieNF) {
  if (!SoEspecieNF) return {Especie, Serie, "S"};
  // the notes of species NF, of the series only where the branch or the billing method counts by series,
  // after every incoming note the company issued itself
  const QString ramo = RetornaRamoAtividade(Empresa);
  // For a company outside these two branches that has a billing method configured, the result is
  // false, and the notes of species NF are then counted across all series.
  const bool porSerie = ramo == "FRIG" || ramo == "SOAP" || RetornaConfiguracao("calculo_faturamento").toString().isEmpty();
  return {"NF", porSerie ? QVariant(Serie) : QVariant(), "T"};
}

// Only proposes a number: nothing is locked, so another station can be shown the same one.
// TomaNumeroNaGravacao settles it at save.
double TF_Nota_Avulsa::ProximoNumeroPorMaximo(double Empresa, const QString &Especie, const QString &Serie,
                                              bool SoEspecieNF) const {
  const TContaMaximo c = ContaMaximo(Empresa, Especie, Serie, SoEspecieNF);
  // The CAST gives the series a type for the case where it is passed as null.
  return ValorNota("SELECT KOVRA_MAT.PROXIMO_NUMERO_NOTA_SAIDA(:empresa, :especie, CAST(:serie AS VARCHAR), 1, :entradas) FROM DUAL",
                   {{"empresa", Empresa}, {"especie", c.especie}, {"serie", c.serie}, {"entradas", c.entradas}})
      .toDouble();
}

// Proposes species, series and number for the chosen category. The first route that applies wins:
// a series of the category's own, the electronic numbering, the note's key as its number, and last
// the highest number plus one. Except for the key route, it also records in numeracao how the
// number was obtained, so that TomaNumeroNaGravacao can take a real one the same way.
void TF_Nota_Avulsa::ValidarCategoria_ComValidacao() {
  TF_Nota_Avulsa_Detalhe *editor = Editor();
  TQuery *n = Q_Nota_Saida;
  const double empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat();
  const bool nse = editor->NOTA_SERVICO_ELETRONICA == 1;
  Q_Parametros->Close();
  Q_Parametros->ParamByName("EMPRESA")->SetAsFloat(empresa);
  Q_Parametros->Open();
  // The query is closed before its parameters change and opened again, because the counter type
  // differs between the two calls below.
  auto abreNumero = [&](const QString &tipo) {
    Q_NumeroNFe->Close();
    Q_NumeroNFe->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    Q_NumeroNFe->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetValue(n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
    Q_NumeroNFe->ParamByName("TIPO")->SetAsString(tipo);
    Q_NumeroNFe->Open();
  };
  // Closes the query on each way out, the early returns and the exceptions included.
  struct Fecha {
    TQuery *q;
    ~Fecha() { q->Close(); }
  } fecha{Q_NumeroNFe};
  // This first opening serves mainly to learn whether the category has its own series; the
  // electronic route below opens the query again with its real type.
  abreNumero("NS");
  numeracao = {};
  // Electronic service notes do not use the category's own series, even when it has one.
  if (!nse && Q_NumeroNFe->FieldByName("UTILIZA_SERIE_ESPECIFICA")->AsInteger() == 1) {
    n->FieldByName("ESPECIE")->SetValue(Q_NumeroNFe->FieldByName("ESPECIE_ESPECIFICA")->Value());
    n->FieldByName("SERIE")->SetValue(Q_NumeroNFe->FieldByName("SERIE_ESPECIFICA")->Value());
    n->FieldByName("NOTA_SAIDA")->SetValue(Q_NumeroNFe->FieldByName("NUMERO_NOTA")->Value());
    // The two flags say that the number comes from a counter, not from the highest number, and
    // that the proposal is active. The series and species are kept because the save must ask the
    // same counter.
    numeracao = {"NS", Q_NumeroNFe->FieldByName("SERIE_ESPECIFICA")->AsString(),
                 Q_NumeroNFe->FieldByName("ESPECIE_ESPECIFICA")->AsString(), false, true,
                 Q_NumeroNFe->FieldByName("NUMERO_NOTA")->AsFloat()};
    return;
  }
  n->FieldByName("ESPECIE")->SetValue(Q_Parametros->FieldByName(nse ? "ESPECIE_NFSE" : "ESPECIE")->Value());
  const QString ramo = RetornaRamoAtividade(empresa);
  const QString calculo = RetornaConfiguracao("calculo_faturamento").toString();
  // The series is compulsory here for the two branches, and also for a company without a billing
  // method that has electronic notes off or runs them in environment 2. Service notes are exempt
  // from the refusal and take an empty series for now.
  if (ramo == "FRIG" || ramo == "SOAP" ||
      (calculo.isEmpty() && (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)))) {
    if (Q_Parametros->FieldByName("SERIE")->IsNull() && !nse)
      Recusa("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa " +
             QString::number(qint64(empresa)) + ".");
    n->FieldByName("SERIE")->SetAsString(Q_Parametros->FieldByName("SERIE")->AsString());
  }
  if (utiliza_nfe == 1) {
    // A service note takes precedence over a rural producer's one when both marks are set.
    const QString tipo = nse ? "NFS" : editor->NFE_PRODUTOR_RURAL != 1 ? "NS" : "NSP";
    abreNumero(tipo);
    n->FieldByName("NOTA_SAIDA")->SetValue(Q_NumeroNFe->FieldByName("NUMERO_NOTA")->Value());
    // Replaces the series set above, since a service note has a series parameter of its own.
    n->FieldByName("SERIE")->SetValue(Q_Parametros->FieldByName(nse ? "SERIE_NFSE" : "SERIE")->Value());
    numeracao = {tipo, {}, {}, false, true, Q_NumeroNFe->FieldByName("NUMERO_NOTA")->AsFloat()};
    return;
  }
  // Under these two methods the note's key doubles as its number. numeracao stays empty, so at
  // save the number is treated like a typed one: locked and checked for duplicates, but not
  // replaced.
  if (calculo == "METODO_A" || calculo == "METODO_I") {
    n->FieldByName("NOTA_SAIDA")->SetValue(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    return;
  }
  const QString especie = Q_Parametros->FieldByName("ESPECIE")->AsString();
  const QString serie = Q_Parametros->FieldByName("SERIE")->AsString();
  // With this parameter at 0 the count runs over the species NF, otherwise over the configured
  // species and series.
  const bool porEspecie = Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA")->AsInteger() != 0;
  const double numero = ProximoNumeroPorMaximo(empresa, especie, serie, !porEspecie);
  n->FieldByName("NOTA_SAIDA")->SetAsFloat(numero);
  // The record must carry exactly the species and series that were counted, because the save
  // counts again from the record's own fields.
  if (porEspecie) {
    n->FieldByName("ESPECIE")->SetAsString(especie);
    n->FieldByName("SERIE")->SetAsString(serie);
  }
  numeracao = {{}, {}, {}, true, true, numero};
  numeracao.serie = porEspecie ? QString() : QStringLiteral("NF");  // the species the highest number is sought in
}

// Takes species and series straight from the category, without the parameters or the electronic
// counters, and proposes the highest number plus one within them.
void TF_Nota_Avulsa::ValidarCategoria_SemValidacao() {
  TQuery *n = Q_Nota_Saida;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT ESPECIE, SERIE FROM KOVRA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :c");
  q.ParamByName("c")->SetValue(n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  q.Open();
  n->FieldByName("ESPECIE")->SetValue(q.FieldByName("ESPECIE")->Value());
  n->FieldByName("SERIE")->SetValue(q.FieldByName("SERIE")->Value());
  const double numero = ProximoNumeroPorMaximo(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                                               q.FieldByName("ESPECIE")->AsString(), q.FieldByName("SERIE")->AsString(), false);
  n->FieldByName("NOTA_SAIDA")->SetAsFloat(numero);
  // The series mark is left empty, so the save counts by the note's own species and series and not
  // by NF.
  numeracao = {{}, {}, {}, true, true, numero};
}

// Inside the save's transaction: the company's counter of the note's species and series is
// held until the commit, so that two stations never store one number and a save rolled back
// takes none. The number proposed at the category is taken now; one the clerk typed stands
// unless a live note of the company already has it.
void TF_Nota_Avulsa::TomaNumeroNaGravacao() {
  TQuery *n = Q_Nota_Saida;
  const double empresa = n->FieldByName("CODIGO_EMPRESA")->AsFloat();
  const QString especie = n->FieldByName("ESPECIE")->AsString(), serie = n->FieldByName("SERIE")->AsString();
  // Compares with the proposal: if 1520 was proposed and the field still says 1520, a number is
  // taken now; if the clerk changed it to 1600, that one is kept. Typing the proposed number again
  // counts as accepting the proposal.
  const bool proposto = numeracao.ativa && n->FieldByName("NOTA_SAIDA")->AsFloat() == numeracao.proposta;
  // the number every path that numbers outbound notes takes (KOVRA_MAT.NUMERO_NOTA_SAIDA), under
  // the company's lock of the species and series
  if (proposto && !numeracao.maximo) {
    // The result may differ from what the clerk saw: with 1520 proposed and saved meanwhile by
    // another station, this note can receive 1521. Empty series and species go as null, not as
    // empty text.
    const QVariant numero = ValorNota(
        "SELECT KOVRA_MAT.NUMERO_NOTA_SAIDA(:empresa, :especie, :serie, :tipo, CAST(:serie_contador AS VARCHAR),\n"
        "  CAST(:especie_contador AS VARCHAR)) FROM DUAL",
        {{"empresa", empresa},
         {"especie", especie},
         {"serie", serie},
         {"tipo", numeracao.tipo},
         {"serie_contador", numeracao.serie.isEmpty() ? QVariant() : QVariant(numeracao.serie)},
         {"especie_contador", numeracao.especie.isEmpty() ? QVariant() : QVariant(numeracao.especie)}});
    n->FieldByName("NOTA_SAIDA")->SetValue(numero);
    numeracao.proposta = numero.toDouble();  // a save that fails after this takes a number again
  } else if (proposto) {
    // On this route numeracao.serie is not a series but the mark left by
    // ValidarCategoria_ComValidacao: "NF" asks for the count over that species.
    const TContaMaximo c = ContaMaximo(empresa, especie, serie, numeracao.serie == "NF");
    numeracao.proposta = ValorNota("SELECT KOVRA_MAT.NUMERO_NOTA_SAIDA(:empresa, :especie, CAST(:serie AS VARCHAR), NULL, NULL, "
                                   "NULL, 1, :entradas) FROM DUAL",
                                   {{"empresa", empresa}, {"especie", c.especie}, {"serie", c.serie}, {"entradas", c.entradas}})
                             .toDouble();
    n->FieldByName("NOTA_SAIDA")->SetAsFloat(numeracao.proposta);
  } else {
    // the clerk's own number: the same lock, so no save of the series takes it meanwhile
    ValorNota("SELECT KOVRA_MAT.TRAVA_NUMERACAO_NOTA(:empresa, :especie, :serie) FROM DUAL",
              {{"empresa", empresa}, {"especie", especie}, {"serie", serie}});
  }
  // Without a number there is nothing to compare, and the note goes on unnumbered.
  if (n->FieldByName("NOTA_SAIDA")->IsNull()) return;
  // Counted after the lock is held, so the answer still stands when the row is written. Cancelled
  // and denied notes free their number, and the note itself is left out. Nulls are compared as a
  // blank, because null never equals null in SQL. The species ignores case but the series does
  // not: "NFe" and "NFE" clash, series "a" and "A" do not.
  const double repetidas =
      ValorNota("SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :empresa AND NOTA_SAIDA = :numero\n"
            "  AND NVL(UPPER(ESPECIE), ' ') = NVL(UPPER(:especie), ' ') AND NVL(SERIE, ' ') = NVL(:serie, ' ')\n"
            "  AND NVL(SITUACAO, 'P') NOT IN ('C', 'R') AND SEQUENCIAL_NOTA_SAIDA <> :nota",
            {{"empresa", empresa},
             {"numero", n->FieldByName("NOTA_SAIDA")->AsFloat()},
             {"especie", especie},
             {"serie", serie},
             {"nota", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()}})
          .toDouble();
  if (repetidas > 0)
    Recusa("Já existe uma nota fiscal de número " + n->FieldByName("NOTA_SAIDA")->AsString() + ", espécie " + especie +
           " e série " + serie + " nesta empresa! Por favor, verifique!");
}

namespace {

// The save's checks that read one value by the note's keys (see Q_Nota_SaidaBeforePost).
const char *const TitulosBaixados =
    "SELECT COUNT(*) FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :nota AND DATA_BAIXA IS NOT NULL";
// Used twice in the save, for the read sent ahead and for the later ValorNota call, so both issue
// the same text; the carrier's query below works the same way.
const char *const EntidadeDoCliente = "SELECT ID_ENTIDADE FROM KOVRA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :c";
const char *const EntidadeDaTransportadora =
    "SELECT ID_ENTIDADE FROM KOVRA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :t";

// Q set up as ValorNota sets up its read of Sql, and read ahead.
void LeAntes(TDatabase::ReadAhead &Leitura, TQuery &Q, const QString &Sql, const TValoresNota &Parametros) {
  // Goes through the same preparation as ValorNota, so text and parameters cannot drift apart
  // between the early read and the later one.
  PreparaNota(Q, Sql, Parametros);
  Leitura.Add(&Q);
}

}  // namespace

// Checks and completes the record before it is posted. Missing basic fields are refused first,
// then the reads needed further down are sent together, then come the checks on category,
// references and customer, the derived keys, the titles when the total changed, and last the
// number. A failed check leaves by exception or Abort, so the code after it may assume it passed.
// The method also runs for the second Post that issues a hand-printed note.
void TF_Nota_Avulsa::Q_Nota_SaidaBeforePost(TDataSet *) {
  TQuery *n = Q_Nota_Saida;
  TF_Nota_Avulsa_Detalhe *editor = Editor();
  // Kept from the start because it decides several steps, among them whether a number is taken at
  // the end.
  const bool inserindo = n->State() == dsInsert;
  if (n->FieldByName("DATA_EMISSAO")->IsNull()) Recusa("É necessário informar a Data de Emissão da Nota! Por favor, verifique!");
  if (n->FieldByName("DATA_SAIDA")->IsNull()) Recusa("É necessário informar a Data de Saída da Nota! Por favor, verifique!");
  if (n->FieldByName("TOTAL_PRODUTOS")->IsNull()) Recusa("É necessário informar o Total dos Produtos! Por favor, verifique!");
  if (n->FieldByName("CODIGO_INDICE")->IsNull()) Recusa("É necessário informar a Moeda! Por favor, verifique!");
  // Series 919 and 970 are refused, 920 and 969 pass. A series that is not a number converts to 0
  // and is refused too, while an empty one is not checked.
  if (editor->vCategoria == 1 && !n->FieldByName("SERIE")->AsString().isEmpty()) {
    const int serie = n->FieldByName("SERIE")->AsString().toInt();
    if (serie < 920 || serie > 969) {
      Foca(editor->DBEdit5);
      Recusa("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
             "Parametros Comerciais, aba Faturamento!");
    }
  }
  // A coupon number of 0 means none and is stored as null; an already empty field also reads as 0.
  if (n->FieldByName("NUMERO_CUPOM_FISCAL")->AsFloat() == 0) n->FieldByName("NUMERO_CUPOM_FISCAL")->Clear();
  // The checks below that read by the note's keys go to the server together, each opened where
  // it stands (the titles' deletes come after their count and touch no other check's rows).
  const QVariant categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
  // OldValue is the total as it was before the edit. A new note does not count as changed, so the
  // title handling below is for edits only.
  const bool totalMudou = !inserindo && n->FieldByName("VALOR_TOTAL")->Value() != n->FieldByName("VALOR_TOTAL")->OldValue();
  TDatabase::ReadAhead leitura(n->Database());
  TQuery categoriaDaNota, baixados, entidadeCliente, entidadeTransportadora;
  if (!inserindo) {
    Q_buscaNumeroAtual->Close();
    Q_buscaNumeroAtual->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    leitura.Add(Q_buscaNumeroAtual);
  }
  if (n->FieldByName("OPERACAO")->AsString() == "V" && !n->FieldByName("CODIGO_CLIENTE")->IsNull()) {
    // A query must be closed before its parameter changes; an open one would keep the former
    // customer's rows.
    Q_VerificaCliente->Close();
    Q_VerificaCliente->ParamByName("CODIGO_CLIENTE")->SetValue(n->FieldByName("CODIGO_CLIENTE")->Value());
    leitura.Add(Q_VerificaCliente);
  }
  if (totalMudou) LeAntes(leitura, baixados, TitulosBaixados, {{"nota", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  // whether the category allows stand-alone notes, and for the note's company, in one read
  LeAntes(leitura, categoriaDaNota,
          "SELECT NVL(C.PERMITE_NOTA_AVULSA, 0) PERMITE, CASE WHEN NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1\n"
          "    FROM KOVRA_VEN.CATEGORIA_PEDIDO_EMPRESA E WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
          "      AND E.CODIGO_EMPRESA = :empresa) THEN 1 ELSE 0 END DA_EMPRESA\n"
          "FROM KOVRA_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :c",
          {{"c", categoria}, {"empresa", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (n->FieldByName("CODIGO_CLIENTE")->AsFloat() != 0)
    LeAntes(leitura, entidadeCliente, EntidadeDoCliente, {{"c", n->FieldByName("CODIGO_CLIENTE")->Value()}});
  if (n->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat() != 0)
    LeAntes(leitura, entidadeTransportadora, EntidadeDaTransportadora,
            {{"t", n->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()}});
  // the payment condition's key and the billing method, read below as they stand now
  const std::unique_ptr<TQuery> condicao =
      ConsultaCampos("KOVRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO", {},
                     n->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  const std::unique_ptr<TQuery> metodo = ConsultaConfiguracao("CALCULO_FATURAMENTO");
  leitura.Add(condicao.get());
  leitura.Add(metodo.get());
  // The additions must all stand before this call, and the queries added are local or owned by the
  // form, so they are still alive when they are opened below.
  leitura.Send();
  // On an edit the number in the table wins over the one in the record, so an edit cannot change
  // it. A row that has not reached the table yet gives an empty result, and the record then keeps
  // its number.
  if (!inserindo) {
    Q_buscaNumeroAtual->Open();
    if (!Q_buscaNumeroAtual->IsEmpty())
      n->FieldByName("NOTA_SAIDA")->SetAsFloat(Q_buscaNumeroAtual->FieldByName("NOTA_SAIDA")->AsFloat());
    Q_buscaNumeroAtual->Close();
  }
  // Tested only for a new note or a changed category, so an older note can still be saved after
  // its category was deactivated.
  if (inserindo || categoria != n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->OldValue()) {
    if (!VerificaCategoriaPedidoAtiva(categoria.toDouble())) {
      Foca(editor->DBEdit17);
      Abort();
    }
  }
  if (editor->PainelNotaReferencia->Visible() && n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->AsString().trimmed().isEmpty()) {
    editor->PageControl1->SetActivePage(editor->TabSheet1);
    MessageDlg("Nota Referencia deve ser informada.", mtInformation, {mbOK});
    Foca(editor->DBEdtNotaRef);
    Abort();
  }
  if (editor->PainelCupomFiscal->Visible()) {
    // The page is brought to the front before the focus is set, because a control on a hidden page
    // cannot take it. The calls below have no return after them, so they rely on Recusa not
    // returning.
    auto falta = [&](TWinControl *edit, const QString &mensagem, TMsgDlgType tipo) {
      editor->PageControl1->SetActivePage(editor->TabSheet1);
      Foca(edit);
      Recusa(mensagem, tipo);
    };
    if (editor->DBEdit26->Text().trimmed().isEmpty())
      falta(editor->DBEdit26, "ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!", mtInformation);
    if (editor->DBEdit25->Text().trimmed().isEmpty())
      falta(editor->DBEdit25, "ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!", mtError);
    if (n->FieldByName("DATA_EMISSAO_CUPOM_FISCAL")->IsNull())
      falta(editor->cxDBDateEdit1, "ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!",
            mtInformation);
  }
  if (n->FieldByName("OPERACAO")->AsString() == "V" && !n->FieldByName("CODIGO_CLIENTE")->IsNull()) {
    Q_VerificaCliente->Close();
    Q_VerificaCliente->ParamByName("CODIGO_CLIENTE")->SetValue(n->FieldByName("CODIGO_CLIENTE")->Value());
    Q_VerificaCliente->Open();
    // Only the newest history row counts: a customer blocked in the past and released since then
    // passes. A customer without history passes as well.
    const bool bloqueado = !Q_VerificaCliente->IsEmpty() && Q_VerificaCliente->FieldByName("TIPO")->AsString() == "B";
    Q_VerificaCliente->Close();
    if (bloqueado) {
      Application->MessageBox("Não é possível realizar esta operação com um cliente bloqueado.", "Cliente bloqueado",
                              MB_ICONSTOP | MB_OK);
      Abort();
    }
  }
  // With the reference panel visible the clerk's choice stands and "2" only fills a blank. Without
  // it the field is overwritten at each save, with "3" for an ICMS transfer and "1" otherwise.
  if (editor->PainelNotaReferencia->Visible()) {
    if (n->FieldByName("FINALIDADE_EMISSAO")->AsString().trimmed().isEmpty()) n->FieldByName("FINALIDADE_EMISSAO")->SetAsString("2");
  } else {
    n->FieldByName("FINALIDADE_EMISSAO")->SetAsString(editor->NFE_transferencia_icms == 1 ? "3" : "1");
  }
  // The clerk types the condition's code, but only the key is among the written columns, so it is
  // looked up at each save and follows a changed code.
  n->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
      ->SetValue(RetornaCampo("KOVRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO",
                              {}, n->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString()));
  // The order number works the same way: the clerk sees the number and the note stores the keys.
  // It is searched within the note's company, since the query filters by both, and clearing the
  // number also clears the keys of the order and of its SEQUENCIAL_ROMANEIO.
  if (!n->FieldByName("NUMERO_PEDIDO")->AsString().trimmed().isEmpty()) {
    TQuery p;
    p.SetDatabaseName("Data_Base");
    p.SQL()->SetText("SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.PEDIDO\n"
                     "WHERE NUMERO_PEDIDO = :numero AND CODIGO_EMPRESA = :empresa");
    p.ParamByName("numero")->SetAsString(n->FieldByName("NUMERO_PEDIDO")->AsString().trimmed());
    p.ParamByName("empresa")->SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
    p.Open();
    if (p.IsEmpty()) Recusa("Pedido inexistente!");
    n->FieldByName("SEQUENCIAL_PEDIDO")->SetValue(p.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    n->FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(p.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  } else {
    n->FieldByName("SEQUENCIAL_PEDIDO")->Clear();
    n->FieldByName("SEQUENCIAL_ROMANEIO")->Clear();
  }
  const QString calculo = RetornaConfiguracao("CALCULO_FATURAMENTO").toString();
  // Under these two methods the state of the rural property replaces the note's own; a property
  // that is not found leaves it null.
  if ((calculo == "METODO_C" || calculo == "METODO_F") && !editor->DBEdit13->Text().trimmed().isEmpty())
    n->FieldByName("UF")->SetValue(ValorNota("SELECT PR.UF FROM KOVRA_VEN.V_PROPRIEDADE_RURAL PR WHERE PR.ID_PROPRIEDADE_RURAL = :p",
                                         {{"p", n->FieldByName("ID_PROPRIEDADE_RURAL")->Value()}}));
  // Titles made for the old total no longer match the note, for example after a change from
  // 1,000.00 to 1,200.00, so they are deleted here. A settled title stops the save before anything
  // is removed.
  if (totalMudou) {
    const QVariant nota = n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    if (ValorNota(TitulosBaixados, {{"nota", nota}}).toDouble() > 0)
      throw Exception("A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota");
    TQuery *titulos = editor->Q_Titulo_Receber;
    if (!titulos->Active()) editor->AbreTitulos();
    // Checks and deletes title by title, so a manual instruction on the third title is found after
    // the automatic ones of the first two are gone. The checks after this block may refuse as
    // well, so the save must roll back when an exception comes out.
    for (titulos->First(); !titulos->Eof(); titulos->Next()) {
      const QVariant titulo = titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
      if (ValorNota("SELECT COUNT(*) FROM KOVRA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :t AND ORIGEM = 'M'",
                {{"t", titulo}})
              .toDouble() > 0)
        throw Exception("A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este Título");
      ExecutaNota("DELETE FROM KOVRA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :t AND ORIGEM = 'A'", {{"t", titulo}});
    }
    // The links go before the titles they point to, and the instructions went before both.
    ExecutaNota("DELETE FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :nota", {{"nota", nota}});
    ExecutaNota("DELETE FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :nota", {{"nota", nota}});
  }
  {
    TQuery &c = categoriaDaNota;
    c.Open();
    // A category that does not exist gives no row and counts as not allowed. A filled category
    // then gets the first message and an empty one the second. DA_EMPRESA is 1 when the category
    // is not restricted by company or when the note's company is listed for it.
    const bool permite = !c.IsEmpty() && c.FieldByName("PERMITE")->AsInteger() == 1;
    if (!categoria.isNull() && !permite) Recusa("Categoria informada não permite fazer nota avulsa.");
    if (!permite || c.FieldByName("DA_EMPRESA")->AsInteger() == 0)
      Recusa("Categoria não encontrada ou não permitida para a Empresa da Nota!");
  }
  // The port is demanded only while the shipment panel is showing, and a note in situation "F" is
  // excused.
  if (editor->pnlEmbarque->Visible() && n->FieldByName("SEQUENCIAL_PORTO")->IsNull() &&
      n->FieldByName("SITUACAO")->AsString() != "F")
    Recusa("Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o Porto "
           "Embarque da aba transportes! Por favor verifique!");
  // A code of 0 or null skips the check. A customer without an entity passes 0 to
  // RetornaEntidadeAtiva, because a null variant converts to 0.
  if (n->FieldByName("CODIGO_CLIENTE")->AsFloat() != 0 &&
      RetornaEntidadeAtiva(ValorNota(EntidadeDoCliente, {{"c", n->FieldByName("CODIGO_CLIENTE")->Value()}})
                               .toDouble()) == 0)
    Recusa("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  if (n->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat() != 0 &&
      RetornaEntidadeAtiva(ValorNota(EntidadeDaTransportadora, {{"t", n->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()}})
                               .toDouble()) == 0)
    Recusa("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
  // Stands last so that a note refused by a check above neither takes a number nor holds the
  // numbering lock while the clerk reads the message. An edit keeps its number.
  if (inserindo) TomaNumeroNaGravacao();
}

void TF_Nota_Avulsa::Q_Nota_SaidaBeforeDelete(TDataSet *) {
  // Finds the titles through the link table, so it must run while the links still exist.
  // B_ExcluiClick already refuses a note with linked titles, so this matters for deletions that
  // come another way or for links made in between.
  ExecutaNota("DELETE FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
        "  FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA = :nota)",
        {{"nota", Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
}

// Entry point for the host program, exported by name. A Modal other than 0 shows the list modally,
// and the form is stored in the global so that NotaAvulsaAberta can find it.
KOVRA_EXPORT void ex_nota_avulsa(void *, unsigned char Modal) {
  F_Nota_Avulsa = CreateForm<TF_Nota_Avulsa>(Application);
  ExibeFormulario(F_Nota_Avulsa, Modal != 0);
}
