// The CF-e SAT client and its shared form.
#include "U_SAT.h"

#include "ComCtrls.h"
#include "IniFiles.h"
#include "Shell.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "Workstation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

// Turns a coupon into tagged text, sends it over HTTP to the SAT manager, reads the delimited
// replies and writes the outcome back to the coupon row. A TSAT constructor makes the shared form
// if there is none, points its queries at the connection, reads and checks the settings, and last
// of all sets up the HTTP client, so construction must succeed before any request. Issuing then
// chains the steps: build the text, post it, store it, judge the reply, consult the manager for
// the final state and print. All of this works through F_SAT, which the destructor of a TSAT
// deletes, so the lifetimes of two TSAT objects must not overlap.
TF_SAT *F_SAT = nullptr;

namespace {

// The left joins keep the coupon's row when parameters or customer are absent; the gaps come back
// null and the TSAT constructor reports them by name. INFORMADO_CLIENTE is 0 for a null CPF or one
// of eleven zeros, and only 1 makes the address columns mandatory. When the coupon points to a
// rural property, the address is taken whole from it, never mixed column by column with the
// customer's.
const char *const SQLCupom =
    "SELECT C.SEQUENCIAL_PDV, C.NUMERO_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.CRIACAO_USER, C.TIPO_EMISSAO_NFCE,"
    " PDV.NFCE_IMPRESSORA, PDV.SAT_SERIE, PDV.SAT_PORTA, PDV.SAT_IP, PDV.SAT_VERSAO, PDV.SAT_SIGN_AC,"
    " PDV.FORMA_IMPRESSAO, P.SAT_DELIMITADOR, P.CNPJ_SOFTWARE_HOUSE, PE.SAT_ID_MODELO_DOCUMENTO,"
    " CASE WHEN NVL(C.CPF, '00000000000') = '00000000000' THEN 0 ELSE 1 END AS INFORMADO_CLIENTE,"
    " CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NOT NULL THEN PR.ENDERECO ELSE CLI.ENDERECO END AS CLI_END,"
    " CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NOT NULL THEN PR.BAIRRO ELSE CLI.BAIRRO END AS CLI_BAIRRO,"
    " INITCAP(CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NOT NULL THEN PR.CIDADE ELSE CLI.CIDADE END) AS CLI_MUNI,"
    " CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NOT NULL THEN PR.UF ELSE CLI.UF END AS CLI_UF"
    " FROM KOVRA_PDV.CUPOM C JOIN KOVRA_PDV.PDV PDV ON PDV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"
    " LEFT JOIN KOVRA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " LEFT JOIN KOVRA_PDV.PARAMETRO_EMPRESA PE ON PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " LEFT JOIN KOVRA_PDV.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
    " LEFT JOIN KOVRA_PDV.PROPRIEDADE_RURAL PR ON PR.SEQUENCIAL_PROPRIEDADE = C.SEQUENCIAL_PROPRIEDADE"
    " WHERE C.ID_CUPOM = :ID_CUPOM";

const char *const SQLParametroPDV =
    "SELECT SAT_PORTA, SAT_IP, SEQUENCIAL_PDV, NFCE_IMPRESSORA, SAT_SERIE, FORMA_IMPRESSAO"
    " FROM KOVRA_PDV.PDV WHERE SEQUENCIAL_PDV = :SEQUENCIAL_PDV";

// Homologation: the parameters' IDENTIFICACAO_AMBIENTE_NFCE is 2.
const char *const SQLTagsSAT =
    "SELECT TRIM(PDV.SAT_VERSAO) AS versaoDadosEnt_A03,"
    " CASE WHEN NVL(P.IDENTIFICACAO_AMBIENTE_NFCE, 2) = 2 THEN '22222222222222' ELSE P.CNPJ_SOFTWARE_HOUSE END AS CNPJ_B11,"
    " TRIM(PDV.SAT_SIGN_AC) AS signAC_B12,"
    " LPAD(TO_CHAR(C.SEQUENCIAL_PDV), 3, '0') AS numeroCaixa_B14,"
    " CASE WHEN NVL(P.IDENTIFICACAO_AMBIENTE_NFCE, 2) = 2 THEN '11111111111111'"
    "  ELSE LPAD(KOVRA.SO_NUMERO(E.CGC), 14, '0') END AS CNPJ_C02,"
    " CASE WHEN NVL(P.IDENTIFICACAO_AMBIENTE_NFCE, 2) = 2 THEN '111111111111'"
    "  ELSE NVL(KOVRA.SO_NUMERO(E.INSCRICAO_ESTADUAL), ' ') END AS IE_C12,"
    " ' ' AS IM_C13, ' ' AS cRegTribISSQN_C15, 'N' AS indRatISSQN_C16,"
    " CASE WHEN PR.CNPJ IS NOT NULL THEN KOVRA.SO_NUMERO(PR.CNPJ)"
    "  WHEN NVL(C.CPF, '00000000000') <> '00000000000' AND LENGTH(KOVRA.SO_NUMERO(C.CPF)) = 14"
    "   AND NVL(CLI.UF, ' ') <> 'EX' THEN KOVRA.SO_NUMERO(C.CPF) ELSE ' ' END AS CNPJ_E02,"
    " CASE WHEN PR.CNPJ IS NULL AND NVL(C.CPF, '00000000000') <> '00000000000'"
    "   AND LENGTH(KOVRA.SO_NUMERO(C.CPF)) < 14 AND NVL(CLI.UF, ' ') <> 'EX'"
    "  THEN KOVRA.SO_NUMERO(C.CPF) END AS CPF_E03,"
    " CLI.RAZAO_SOCIAL AS XNOME_E04,"
    " CASE WHEN NVL(C.CPF, '00000000000') <> '00000000000' THEN"
    "  CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NOT NULL THEN PR.ENDERECO ELSE CLI.ENDERECO END END AS xLgr_G02,"
    " CASE WHEN NVL(C.CPF, '00000000000') <> '00000000000' THEN"
    "  NVL(CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NOT NULL THEN PR.NUMERO_ENDERECO ELSE CLI.NUMERO_ENDERECO END, 'S/N')"
    "  END AS nro_G03,"
    " CASE WHEN NVL(C.CPF, '00000000000') <> '00000000000' THEN"
    "  CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NOT NULL THEN PR.BAIRRO ELSE CLI.BAIRRO END END AS xBairro_G05,"
    " CASE WHEN NVL(C.CPF, '00000000000') <> '00000000000' THEN"
    "  CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NOT NULL THEN PR.CIDADE ELSE CLI.CIDADE END END AS xMun_G06,"
    " CASE WHEN NVL(C.CPF, '00000000000') <> '00000000000' THEN"
    "  CASE WHEN PR.SEQUENCIAL_PROPRIEDADE IS NOT NULL THEN PR.UF ELSE CLI.UF END END AS UF_G07,"
    " KOVRA_PDV.FORMAT_VALOR_NFCE(CASE WHEN NVL(C.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN C.VALOR_APROXIMADO_TRIBUTOS"
    "  ELSE C.VALOR_TOTAL_TRIBUTOS END) AS vCFeLei12741_W22,"
    " 'FIM' AS FIM"
    " FROM KOVRA_PDV.CUPOM C JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " JOIN KOVRA_PDV.PDV PDV ON PDV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"
    " LEFT JOIN KOVRA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " LEFT JOIN KOVRA_PDV.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
    " LEFT JOIN KOVRA_PDV.PROPRIEDADE_RURAL PR ON PR.SEQUENCIAL_PROPRIEDADE = C.SEQUENCIAL_PROPRIEDADE"
    " WHERE C.ID_CUPOM = :ID_CUPOM";

// Regular ICMS situations write their last two digits, the simple regime's theirs too; PIS and
// COFINS have a base and rate unless taxed by quantity (03) or exempt (04, 06 to 09).
const char *const SQLTagsSatItem =
    "SELECT ROW_NUMBER() OVER (ORDER BY I.SEQUENCIA, I.ID_CUPOM_ITEM) AS nItem_H02,"
    " I.CODIGO_PRODUTO AS cProd_I02, I.DESCRICAO AS xProd_I04,"
    " CASE WHEN I.NCM = '99' THEN I.NCM ELSE LPAD(REPLACE(I.NCM, '.', ''), 8, '0') END AS NCM_I05,"
    " CASE WHEN I.CEST IS NOT NULL THEN LPAD(REPLACE(I.CEST, '.', ''), 7, '0') END AS CEST_I05C,"
    " I.CFOP AS CFOP_I06, I.UNIDADE AS uCom_I07, TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') AS qCom_I08,"
    " KOVRA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO) AS vUnCom_I09, 'A' AS indRegra_I11,"
    " CASE WHEN NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0) <> 0"
    "  THEN KOVRA_PDV.FORMAT_VALOR_NFCE(NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0)) END AS vDesc_I12,"
    " CASE WHEN NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0) <> 0"
    "  THEN KOVRA_PDV.FORMAT_VALOR_NFCE(NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0)) END AS vOutro_I13,"
    " KOVRA_PDV.FORMAT_VALOR_NFCE(CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS"
    "  ELSE I.VALOR_TOTAL_TRIBUTOS END) AS VITEM12741_M02,"
    " CASE WHEN I.ICMS_CST IN ('000', '010', '020', '030', '040', '041', '050', '051', '060', '070', '090',"
    "  '101', '102', '201', '202', '500', '900') THEN DECODE(I.ICMS_ORIGEM, '9', '0', I.ICMS_ORIGEM) END AS Orig_N06,"
    " CASE WHEN I.ICMS_CST IN ('000', '010', '020', '030', '040', '041', '050', '051', '060', '070', '090')"
    "  THEN SUBSTR(I.ICMS_CST, -2) END AS CST_N07,"
    " CASE WHEN I.ICMS_CST IN ('000', '010', '020', '051', '070', '090', '900')"
    "  THEN KOVRA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA) END AS pICMS_N08,"
    " CASE WHEN I.ICMS_CST IN ('101', '102', '201', '202', '500', '900') THEN SUBSTR(I.ICMS_CST, -2) END AS CSOSN_N10,"
    " I.PIS_CST AS CST_Q07,"
    " CASE WHEN I.PIS_CST NOT IN ('03', '04', '06', '07', '08', '09') THEN KOVRA_PDV.FORMAT_VALOR_NFCE(NVL(I.PIS_BASE, I.VALOR_TOTAL)) END"
    "  AS vBC_Q08,"
    " CASE WHEN I.PIS_CST NOT IN ('03', '04', '06', '07', '08', '09')"
    "  THEN TO_CHAR(NVL(I.PIS_ALIQUOTA, 0) / 100, 'FM9990.0000') END AS pPIS_Q09,"
    " CASE WHEN I.PIS_CST = '03' THEN TO_CHAR(I.QUANTIDADE) END AS qBCProd_Q11,"
    " CASE WHEN I.PIS_CST = '03' THEN KOVRA_PDV.FORMAT_VALOR_NFCE(I.PIS_VALOR, 4) END AS vAliqProd_Q12,"
    " I.COFINS_CST AS CST_S07,"
    " CASE WHEN I.COFINS_CST NOT IN ('03', '04', '06', '07', '08', '09') THEN KOVRA_PDV.FORMAT_VALOR_NFCE(NVL(I.COFINS_BASE, I.VALOR_TOTAL)) END"
    "  AS vBC_S08,"
    " CASE WHEN I.COFINS_CST NOT IN ('03', '04', '06', '07', '08', '09')"
    "  THEN TO_CHAR(NVL(I.COFINS_ALIQUOTA, 0) / 100, 'FM9990.0000') END"
    "  AS pCOFINS_S09,"
    " CASE WHEN I.COFINS_CST = '03' THEN TO_CHAR(I.QUANTIDADE) END AS qBCProd_S11,"
    " CASE WHEN I.COFINS_CST = '03' THEN KOVRA_PDV.FORMAT_VALOR_NFCE(I.COFINS_VALOR, 4) END AS vAliqProd_S12,"
    " 'FIM' AS FIM"
    " FROM KOVRA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = :ID_CUPOM ORDER BY I.SEQUENCIA, I.ID_CUPOM_ITEM";

// Card receipts the terminal sold and did not cancel, then the manual ones other than cash,
// then cash, which carries the change given.
const char *const SQLTagsRecebCupom =
    "SELECT FP.CODIGO_FORMA_PGTO_SEFAZ AS cMP_WA03,"
    " KOVRA_PDV.FORMAT_VALOR_NFCE(CASE WHEN R.ORIGEM = 'M' AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'"
    "  THEN R.VALOR + NVL(C.VALOR_TROCO, 0) ELSE R.VALOR END) AS vMP_WA04,"
    " 'FIM' AS FIM"
    " FROM KOVRA_PDV.CUPOM_RECEBIMENTO R JOIN KOVRA_PDV.CUPOM C ON C.ID_CUPOM = R.ID_CUPOM"
    " JOIN KOVRA_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO"
    " WHERE R.ID_CUPOM = :ID_CUPOM AND ((R.ORIGEM = 'T' AND KOVRA_PDV.TEF_APROVADO(R.ID_CUPOM_RECEBIMENTO) = 1"
    "  AND FP.CODIGO_FORMA_PGTO_SEFAZ <> '01') OR R.ORIGEM = 'M')"
    " ORDER BY CASE WHEN R.ORIGEM = 'T' THEN 0 WHEN FP.CODIGO_FORMA_PGTO_SEFAZ <> '01' THEN 1 ELSE 2 END,"
    " R.ID_CUPOM_RECEBIMENTO";

// Shared by both constructors, so a missing port or address reads the same whether a coupon or
// only a point of sale was asked for.
const QString MensagemComunicacao =
    "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.";
// Raised by campos when a reply cannot be split, which covers an empty delimiter as well as one
// that does not occur in the reply.
const QString MensagemDelimitador =
    "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador "
    "configurado no Pervado, por favor verifique.";

// Takes the bytes of what() as UTF-8, so the accented messages survive being wrapped in another
// exception.
QString Texto(const std::exception &E) { return QString::fromUtf8(E.what()); }

}  // namespace

// ---- TF_SAT ------------------------------------------------------------------------------

TF_SAT::TF_SAT(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_SAT");
  // Each query gets the form as its owner, so deleting F_SAT releases them and nothing else has
  // to.
  const auto nova = [this](const char *nome, const char *sql) {
    auto *q = new TQuery(this);
    q->SetName(nome);
    q->SQL()->SetText(sql);
    return q;
  };
  Q_PDV_CUPOM = nova("Q_PDV_CUPOM", SQLCupom);
  Q_PDV_CUPOM_DBE = nova("Q_PDV_CUPOM_DBE", SQLCupom);
  Q_PARAMETRO_PDV = nova("Q_PARAMETRO_PDV", SQLParametroPDV);
  Q_TagsSAT = nova("Q_TagsSAT", SQLTagsSAT);
  Q_TagsSatItem = nova("Q_TagsSatItem", SQLTagsSatItem);
  Q_TagsRecebCupom = nova("Q_TagsRecebCupom", SQLTagsRecebCupom);
  // This twin stays on Database1 for the life of the form; usarConexao leaves it out, and the
  // coupon constructor picks it when the connection it was given is Database1.
  Q_PDV_CUPOM_DBE->SetDatabase(DataModule_Library->Database1);
}

// Repoints the five queries that follow the caller's connection; Q_PDV_CUPOM_DBE is not among
// them. A new query that must follow the connection has to be added to this list.
void TF_SAT::usarConexao(TDatabase *conexao) {
  for (TQuery *q : {Q_PDV_CUPOM, Q_PARAMETRO_PDV, Q_TagsSAT, Q_TagsSatItem, Q_TagsRecebCupom}) {
    // A dataset must be closed before its database changes, and closing also drops rows read on
    // the previous connection.
    q->Close();
    q->SetDatabase(conexao);
  }
}

// The column aliases of the SQL are the tag names, so renaming or reordering a column changes the
// text sent. A column holding a single blank, such as IM_C13, is not null and still writes its
// name with nothing after the equals sign, while a null one leaves no line at all.
void TF_SAT::GerarTags(QStringList &arquivo, TDataSet *Q_Tags) {
  for (int i = 0; i < Q_Tags->FieldCount(); ++i) {
    TField *campo = Q_Tags->Fields(i);
    // Columns placed after FIM are therefore never written, which leaves room for helper columns
    // there.
    if (campo->FieldName().compare("FIM", Qt::CaseInsensitive) == 0) break;
    if (campo->IsNull()) continue;
    arquivo << campo->FieldName().toUpper() + "=" + JuntaLinhas(ReplaceCaracteres(campo->AsString())).trimmed();
  }
}

// The two strings run in parallel: the character at position i of the first becomes the one at
// position i of the second. Both must keep the same length, or the lookup would read past the end.
// For example "São João nº 5" becomes "Sao Joao n. 5"; an accented letter missing from the first
// string, such as "ñ", passes unchanged.
QString TF_SAT::ReplaceCaracteres(const QString &value) {
  static const QString origem = QStringLiteral("áçéíóúàèìòùâêîôûãõëüÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª"),
                       destino = QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..");
  QString r = value;
  for (QChar &c : r) {
    const qsizetype i = origem.indexOf(c);
    if (i >= 0) c = destino[i];
  }
  return r;
}

// ---- TSAT --------------------------------------------------------------------------------

TSAT::TSAT(double id_cupom, TDatabase *conexao) : FConexao(conexao) {
  // The form has no owner, so only the destructor frees it. If this constructor throws further
  // down, the destructor does not run and the form remains; the next TSAT finds it here and reuses
  // it.
  if (!F_SAT) F_SAT = new TF_SAT(nullptr);
  F_SAT->usarConexao(conexao);
  // Both candidates hold the same statement. For Database1 the permanently bound query is used,
  // for another connection the one just repointed.
  TQuery *q = conexao == DataModule_Library->Database1 ? F_SAT->Q_PDV_CUPOM_DBE : F_SAT->Q_PDV_CUPOM;
  // Needed because usarConexao does not close the Database1 query; left open from an earlier
  // coupon, it could keep showing that coupon's row.
  q->Close();
  q->ParamByName("ID_CUPOM")->SetAsFloat(id_cupom);
  q->Open();
  const auto campo = [q](const char *nome) { return q->FieldByName(nome)->AsString().trimmed(); };
  FPortaSat = campo("SAT_PORTA");
  FIpSat = campo("SAT_IP");
  FSequencialPDV = q->FieldByName("SEQUENCIAL_PDV")->AsFloat();
  FNumeroCupom = campo("NUMERO_CUPOM");
  // Read without trimming, unlike its neighbours: a tab or blank used as delimiter would otherwise
  // turn into an empty string and be reported as missing.
  FDelimitador = q->FieldByName("SAT_DELIMITADOR")->AsString();
  FNomeImpressora = campo("NFCE_IMPRESSORA");
  FSerie = campo("SAT_SERIE");
  FFormaImpressao = campo("FORMA_IMPRESSAO");
  // Fixed notation without decimals keeps large ids whole: 1234567 gives "1234567", where the
  // default format would give "1.23457e+06". The same string identifies the coupon in the text
  // sent and in the later consultation, so both must come from here.
  FIdCupom = QString::number(id_cupom, 'f', 0);
  // The order of the entries decides which message the user sees, since the loop stops at the
  // first one missing. A null message stands for MensagemComunicacao, which is a QString and does
  // not fit the table's character pointers.
  const std::pair<bool, const char *> verificacoes[] = {
      {FPortaSat.isEmpty() || FIpSat.isEmpty(), nullptr},
      {FDelimitador.isEmpty(), "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado "
                               "na kovra_pdv.parametros campo sat_delimitador."},
      {campo("CNPJ_SOFTWARE_HOUSE").isEmpty(), "O CNPJ da Software House não está parametrizado."},
      {campo("SAT_VERSAO").isEmpty(), "A versão do SAT utilizado não está parametrizada."},
      {campo("SAT_ID_MODELO_DOCUMENTO").isEmpty(), "O modelo de documento utilizado para o SAT não está parametrizado."},
      {campo("SAT_SIGN_AC").isEmpty(), "A assinatura do SAT não está parametrizada."}};
  for (const auto &[falta, mensagem] : verificacoes)
    if (falta) throw Exception(mensagem ? QString(mensagem) : MensagemComunicacao);
  // Only an identified customer needs an address; an anonymous sale skips these checks even when
  // the columns are empty.
  if (q->FieldByName("INFORMADO_CLIENTE")->AsInteger() == 1) {
    const std::pair<const char *, const char *> cliente[] = {
        {"CLI_UF", "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."},
        {"CLI_MUNI", "O município do cliente não foi informado. Por favor verifique se o município está informado no "
                     "cadastro do cliente."},
        {"CLI_BAIRRO", "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no "
                       "cadastro do cliente."},
        {"CLI_END", "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no "
                    "cadastro do cliente."}};
    for (const auto &[nome, mensagem] : cliente)
      if (campo(nome).isEmpty()) throw Exception(mensagem);
  }
  // Runs last because it hands over the address, port and delimiter read above; a coupon that
  // fails a check never reconfigures the shared HTTP client.
  configurarConexao();
}

// The unnamed bool carries no value and only tells this overload from the coupon one. FIdCupom and
// FDelimitador stay empty here, so an object built this way can print, but campos raises its
// delimiter message for any reply that has to be split.
TSAT::TSAT(double sequencialPDV, TDatabase *conexao, bool) : FConexao(conexao) {
  if (!F_SAT) F_SAT = new TF_SAT(nullptr);
  F_SAT->usarConexao(conexao);
  TQuery *q = F_SAT->Q_PARAMETRO_PDV;
  // No Close is needed first, because usarConexao has just closed this query.
  q->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(sequencialPDV);
  q->Open();
  FPortaSat = q->FieldByName("SAT_PORTA")->AsString().trimmed();
  FIpSat = q->FieldByName("SAT_IP")->AsString().trimmed();
  FSequencialPDV = q->FieldByName("SEQUENCIAL_PDV")->AsFloat();
  FNomeImpressora = q->FieldByName("NFCE_IMPRESSORA")->AsString().trimmed();
  FSerie = q->FieldByName("SAT_SERIE")->AsString().trimmed();
  FFormaImpressao = q->FieldByName("FORMA_IMPRESSAO")->AsString().trimmed();
  if (FPortaSat.isEmpty() || FIpSat.isEmpty()) throw Exception(MensagemComunicacao);
  configurarConexao();
}

// Takes the shared form down with the object. Anything still holding a pointer to one of its
// queries or to its HTTP client is left dangling, so results must be copied out before the TSAT
// goes.
TSAT::~TSAT() {
  if (!F_SAT) return;
  for (TQuery *q : {F_SAT->Q_PDV_CUPOM, F_SAT->Q_PDV_CUPOM_DBE, F_SAT->Q_PARAMETRO_PDV, F_SAT->Q_TagsSAT,
                    F_SAT->Q_TagsSatItem, F_SAT->Q_TagsRecebCupom})
    q->Close();
  delete F_SAT;
  // The constructors test this pointer to decide whether to build a new form, so it must not keep
  // the freed address.
  F_SAT = nullptr;
}

void TSAT::configurarConexao() {
  // The cookie's values belong to the deployment, never to the code or the database.
  TIniFile ini(QDir(ProgramFolder()).filePath("SAT.ini"));
  // The values are positional and nearly all plain strings, so swapping two of them would still
  // compile. A key absent from the file reads as an empty string and raises nothing here.
  F_SAT->IdHTTP1.Configura({FIpSat, FPortaSat, ini.ReadString("SAT", "CNPJ", ""), ini.ReadString("SAT", "Grupo", ""),
                            ini.ReadString("SAT", "Usuario", ""), ini.ReadString("SAT", "Senha", ""), FDelimitador,
                            "http"});
}

// Refuses a reply without the delimiter, because splitting it would yield one field holding
// everything and leave the status empty. With "|" as delimiter, "a|b|c" gives three fields.
// Callers read them with value(), which returns an empty string past the end, so a short reply
// does not crash.
QStringList TSAT::campos(const QString &retorno) const {
  if (FDelimitador.isEmpty() || !retorno.contains(FDelimitador)) throw Exception(MensagemDelimitador);
  return retorno.trimmed().split(FDelimitador);
}

// Returns quietly unless the reply is an error. It must run before campos, since an error reply
// does not follow the field positions its callers expect. With "|" as delimiter, "x|y|falha" is
// cut to "y|falha", then to "falha", and raised with a leading blank.
void TSAT::validarRetorno(const QString &retorno) const {
  if (!TConexaoManagerEdoc::ErroRetorno(retorno)) return;
  QString resto = retorno;
  for (int i = 0; i < 2 && !FDelimitador.isEmpty(); ++i) {
    const qsizetype d = resto.indexOf(FDelimitador);
    // An error reply with fewer than two delimiters keeps whatever is left, so the message still
    // reaches the user.
    if (d < 0) break;
    resto.remove(0, d + FDelimitador.size());
  }
  throw Exception(" " + resto);
}

// Writes the header tags, then a block per item, then a block per payment, the optional printer
// line and the closing SALVAR. The exception argument and the rich edit are unnamed because they
// are not used.
void TSAT::GerarTX2Sat(int, double id_NFCe, QStringList &NFCe, TDataSet *q_Parametros, TRichEdit *) {
  // The integration id comes from the coupon given to the constructor, while the queries below use
  // id_NFCe. Both must be the same coupon, or the consultation after sending would look up a
  // different one.
  QStringList arquivo{"Formato=tx2", "IdIntegracao=" + FIdCupom, "INCLUIR"};
  TQuery *cabecalho = F_SAT->Q_TagsSAT;
  try {
    cabecalho->Close();
    cabecalho->ParamByName("ID_CUPOM")->SetAsFloat(id_NFCe);
    cabecalho->Open();
    F_SAT->GerarTags(arquivo, cabecalho);
    TQuery *itens = F_SAT->Q_TagsSatItem;
    // An earlier failure may have left this query open, as the handlers below close only the
    // header; closing first makes the new parameter take effect.
    itens->Close();
    itens->ParamByName("ID_CUPOM")->SetAsFloat(id_NFCe);
    itens->Open();
    // Each row gets its own opening and closing line, so a coupon with two items produces two
    // complete blocks.
    for (itens->First(); !itens->Eof(); itens->Next()) {
      arquivo << "INCLUIRITEM";
      F_SAT->GerarTags(arquivo, itens);
      arquivo << "SALVARITEM";
    }
    itens->Close();
    TQuery *pagamentos = F_SAT->Q_TagsRecebCupom;
    pagamentos->Close();
    pagamentos->ParamByName("ID_CUPOM")->SetAsFloat(id_NFCe);
    pagamentos->Open();
    for (pagamentos->First(); !pagamentos->Eof(); pagamentos->Next()) {
      arquivo << "INCLUIRPARTE=PAGAMENTO";
      F_SAT->GerarTags(arquivo, pagamentos);
      arquivo << "SALVARPARTE=PAGAMENTO";
    }
    pagamentos->Close();
    // The tests run from left to right: the dataset must exist and be open before its fields are
    // read. The printer is named only in mode "E", where the SAT manager does the printing.
    if (q_Parametros && q_Parametros->Active() && q_Parametros->FieldByName("FORMA_IMPRESSAO")->AsString() == "E" &&
        !q_Parametros->FieldByName("NFCE_IMPRESSORA")->AsString().trimmed().isEmpty())
      arquivo << "Impressora=" + q_Parametros->FieldByName("NFCE_IMPRESSORA")->AsString();
    arquivo << "SALVAR";
    // The caller's list is replaced only once the text is complete, so a failure on the way leaves
    // its previous content untouched.
    NFCe = arquivo;
  } catch (const EAbort &) {
    // Caught ahead of the general handler, which would turn a silent abort into an ordinary
    // exception with a visible message.
    cabecalho->Close();
    throw;
  } catch (const std::exception &E) {
    cabecalho->Close();
    throw Exception(Texto(E));
  }
  cabecalho->Close();
}

// Each step depends on the one before, and a failure at one of them stops the rest. The text built
// is left in NFCe for the caller, even when the SAT manager then refuses it.
TRetornoManager TSAT::enviarCFESat(int vExisteCST900, double id_NFCe, QStringList &NFCe, TDataSet *q_Parametros,
                                   TRichEdit *mmFita) {
  TRetornoManager resultado;
  try {
    GerarTX2Sat(vExisteCST900, id_NFCe, NFCe, q_Parametros, mmFita);
    const QString retorno = F_SAT->IdHTTP1.PostTexto("/ManagerAPIWeb/nfce/envia", NFCe);
    // The text is stored before the reply is judged, so a refused coupon still keeps what was sent
    // for it.
    try {
      TQuery q;
      q.SetDatabase(FConexao);
      q.SQL()->SetText("UPDATE KOVRA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM");
      // Bound as a memo because the text grows with the number of items and can outgrow an
      // ordinary string parameter.
      q.ParamByName("TXT2")->SetAsMemo(NFCe.join("\r\n"));
      q.ParamByName("ID_CUPOM")->SetAsFloat(id_NFCe);
      q.ExecSQL();
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      throw Exception("Erro ao atualizar o TX2!\r" + Texto(E));
    }
    validarRetorno(retorno);
    if (retorno.trimmed().isEmpty())
      throw Exception("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT");
    const QStringList c = campos(retorno);
    FProtocolo = c.value(0);
    FChave = c.value(1);
    FStat = c.value(2);
    // The description is the last field and may itself contain the delimiter, so the remaining
    // pieces are joined again. With "|" as delimiter, "10|K|06000|Autorizado|ok" gives the
    // description "Autorizado|ok".
    FDescricao = c.mid(3).join(FDelimitador);
    // Only 06000 continues, the code ConsultarCFeSAT takes as authorised. For other codes the
    // whole reply goes into the message.
    if (FStat != "06000") throw Exception("Problema ao Enviar CFe ao SAT: " + retorno);
    // Consulting comes before printing: it replaces FChave with the key the manager has on record
    // and updates the coupon row. If printing then raises, that update has already been executed.
    resultado = ConsultarCFeSAT();
    ImprimirCFE(FChave);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r" + Texto(E));
  }
  return resultado;
}

// Finds the coupon by the integration id and not by its key, so it also works when no key was ever
// received.
TRetornoManager TSAT::ConsultarCFeSAT() {
  TRetornoManager resultado;
  const QString retorno =
      F_SAT->IdHTTP1.Get("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=" + FIdCupom);
  if (retorno.trimmed().isEmpty())
    throw Exception("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
  // Tested before the general error check so that an unknown coupon always arrives as its own
  // exception type, which callers can tell apart from a failure.
  if (retorno.contains("Nenhum registro foi encontrado", Qt::CaseInsensitive))
    throw TRegistroNaoEncontrado("O Cupom Consultado não foi encontrado no SAT.");
  validarRetorno(retorno);
  const QStringList c = campos(retorno);
  // This reply has its own layout: key at 0, status at 2, date at 4, time at 5, number at 6 and
  // description at 9. The positions of the sending and cancelling replies do not apply here.
  FChave = c.value(0);
  FStat = c.value(2);
  // Turns "2024-03-05" into "05/03/2024", the form the TO_DATE mask below expects; a date that
  // does not parse becomes empty.
  const QDate data = QDate::fromString(c.value(4).trimmed(), "yyyy-MM-dd");
  FDataEmissao = data.isValid() ? data.toString("dd/MM/yyyy") : QString();
  FHoraEmissao = c.value(5).trimmed();
  FNumeroCupomConsulta = c.value(6).trimmed();
  FNumeroCupom = FNumeroCupomConsulta;
  FDescricao = c.value(9);
  resultado.numero_documento = FNumeroCupomConsulta;
  resultado.chaveAcesso = FChave;
  if (FStat == "06000") {
    resultado.situacao = "A";
    resultado.codigoRetorno = "100";
    resultado.descricaoRetorno = "Autorizado o uso da CFe pelo SAT.";
  } else if (FStat == "07000") {
    resultado.situacao = "C";
    resultado.codigoRetorno = "101";
    resultado.descricaoRetorno = "Cancelamento Homologado pelo SAT.";
  }
  // A status other than the two above still returns the number and key but no situation, and the
  // coupon row is left alone.
  if (resultado.situacao.isEmpty()) return resultado;
  try {
    TQuery q;
    q.SetDatabase(FConexao);
    // The NVL in the condition is needed because a comparison with null is never true, so a coupon
    // without a situation would not be updated. Repeating a consultation matches no row once the
    // situation is equal. The authorisation date is filled only for "A" and only while empty, so a
    // cancellation keeps the original one.
    q.SQL()->SetText(
        "BEGIN\n"
        "  UPDATE KOVRA_PDV.CUPOM SET SITUACAO = :SITUACAO, CHAVE_ACESSO = :CHAVE_ACESSO,"
        " NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO, SERIE_NFE = :SERIE_NFE,"
        " DATA_AUTORIZACAO = CASE WHEN :SITUACAO = 'A'"
        "  THEN NVL(DATA_AUTORIZACAO, TO_DATE(:DATA_EMISSAO, 'DD/MM/YYYY HH24:MI:SS')) ELSE DATA_AUTORIZACAO END"
        " WHERE ID_CUPOM = :ID_CUPOM AND NVL(SITUACAO, ' ') <> :SITUACAO;\n"
        "END;");
    q.ParamByName("SITUACAO")->SetAsString(resultado.situacao);
    q.ParamByName("CHAVE_ACESSO")->SetAsString(FChave);
    q.ParamByName("NUMERO_DOCUMENTO")->SetAsString(FNumeroCupomConsulta);
    q.ParamByName("SERIE_NFE")->SetAsString(FSerie);
    // Joins the two parts into one value such as "05/03/2024 14:30:00", matching the mask day,
    // month, year and 24-hour time.
    q.ParamByName("DATA_EMISSAO")->SetAsString((FDataEmissao + " " + FHoraEmissao).trimmed());
    q.ParamByName("ID_CUPOM")->SetAsString(FIdCupom);
    q.ExecSQL();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Falha ao atualizar o cupom! " + Texto(E));
  }
  return resultado;
}

// A refusal is returned, not raised: situacao stays empty and the description carries code and
// reason, so callers must test situacao. An error reply or one that cannot be split does raise.
// The justification is accepted but not sent.
TRetornoManager TSAT::CancelarCFESAT(const QString &Chave_Acesso, const QString &) {
  TRetornoManager resultado;
  const QString retorno =
      F_SAT->IdHTTP1.PostTexto("/ManagerAPIWeb/nfce/cancela", {"chavenota=" + Chave_Acesso});
  validarRetorno(retorno);
  const QStringList c = campos(retorno);
  // The cancel reply carries no key, so the status sits at position 1 here, not at 2 as in the
  // other two replies.
  FProtocolo = c.value(0);
  FStat = c.value(1);
  FDescricao = c.mid(2).join(FDelimitador).trimmed();
  if (FStat == "07000") {
    resultado.situacao = "C";
    resultado.descricaoRetorno = FDescricao;
  } else {
    resultado.descricaoRetorno = "\r Problema ao Cancelar CFe pelo SAT. \r" + FStat + ": " + FDescricao;
  }
  return resultado;
}

// The point of sale's FORMA_IMPRESSAO picks the route, and the return value differs with it: the
// manager's reply for "E", the address of the PDF otherwise.
QString TSAT::ImprimirCFE(const QString &chaveAcesso) {
  try {
    if (FFormaImpressao == "E") {
      // The printer name is encoded because blanks, backslashes or an ampersand would break the
      // query string. Without a name the parameter is left out altogether.
      const QString retorno = F_SAT->IdHTTP1.Get(
          "/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chaveAcesso + "&Url=0&ModoImpressao=impressora" +
          (FNomeImpressora.isEmpty() ? QString() : "&Impressora=" + URLEncode(FNomeImpressora)) + "&quantidade=1");
      return retorno;
    }
    const QString endereco =
        F_SAT->IdHTTP1.Get("/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chaveAcesso + "&Url=1&ModoImpressao=PDF").trimmed();
    // Our own file name (the key's digits) and only the SAT manager's own PDF.
    static const QRegularExpression digitos("^[0-9]{44}$");
    // The key becomes the file name below, so it must be exactly 44 digits; one that carries a
    // text prefix is refused.
    if (!digitos.match(chaveAcesso).hasMatch()) throw Exception("Chave de acesso inválida para o PDF: " + chaveAcesso);
    const QUrl url(endereco), servidor(F_SAT->IdHTTP1.ServerURL());
    // Scheme, host and port must all agree with the configured server. QUrl gives -1 for a port
    // that is not written, so an address without a port does not match a server whose address
    // states one.
    if (!url.isValid() || url.scheme() != servidor.scheme() || url.host() != servidor.host() ||
        url.port() != servidor.port())
      throw Exception("Endereço de arquivo recusado: não pertence ao SAT configurado (" + endereco.left(120) + ")");
    const QByteArray conteudo = F_SAT->IdHTTP1.Cliente.GetBytes(url.toString());
    // An error page or an empty body lacks this signature and would otherwise be saved as a PDF
    // and sent to the printer.
    if (!conteudo.startsWith("%PDF")) throw Exception("O SAT não devolveu o PDF do CF-e " + chaveAcesso);
    const QString arquivo = QDir(WindowsTempFolder()).filePath(chaveAcesso + ".pdf");
    QFile f(arquivo);
    // Opening for writing only truncates, so printing the same coupon again replaces the earlier
    // file under the same name.
    if (!f.open(QIODevice::WriteOnly)) throw Exception("Não foi possível gravar " + arquivo);
    f.write(conteudo);
    // Closed before the shell receives the path, so that the buffered bytes are written out and
    // the file is no longer held open here.
    f.close();
    ShellPrint(arquivo);
    return endereco;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(Texto(E));
  }
}
