// Point-of-sale coupons sent as NFC-e (or as NF-e): the lot text, the send, the consult
// after it and the coupon's situation.
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc_CupomPDV.h"
#include "U_eDoc_Nativo.h"
#include "U_eDoc_RetornoCupom.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const QString Tracos = "----------------------------------------";

const char *const SQLParametrosNFCe =
    "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO,"
    " KOVRA.SEGREDO('kovra_pdv.parametros.edoc_senha', P.CODIGO_EMPRESA) EDOC_SENHA, P.EDOC_SERIE_SCAN,"
    " P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,"
    " KOVRA.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC, P.NFCE_IMPRESSORA, P.FORMA_IMPRESSAO, P.SERIE_NOTA,"
    " P.SERIE_NFE, P.CONTINGENCIA_FORMA, NVL(P.TIPO_EMISSAO_CONTINGENCIA, 9) TIPO_EMISSAO_CONTINGENCIA,"
    " NVL(P.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema')"
    " CONTINGENCIA_MOTIVO"
    " FROM KOVRA_PDV.PARAMETROS P, KOVRA_FIS.EMPRESA E"
    " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
    " AND (:SEQUENCIAL_PDV = 0 OR EXISTS (SELECT 1 FROM KOVRA_PDV.PDV D WHERE D.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
    " AND D.SEQUENCIAL_PDV = :SEQUENCIAL_PDV))";

// The coupon's header: one row, columns named after the TX2 fields; the last column is not written.
const char *const SQLTagsNFCe =
    "SELECT CONCAT(CAST(:PTIPO_ENVIO AS VARCHAR(10)), C.CHAVE_ACESSO) AS \"ID_A03\","
    " CASE WHEN CAST(:PTIPO_ENVIO AS VARCHAR(10)) = 'NFE' THEN CAST(:PVERSAO_XML_NFE AS VARCHAR(10)) ELSE CAST(:PVERSAO_XML AS VARCHAR(10)) END AS \"VERSAO_A02\","
    " SUBSTR(TO_CHAR(E.CODIGO_MUNICIPIO), 1, 2) AS \"CUF_B02\","
    " NVL(SUBSTR(C.CHAVE_ACESSO, 36, 8), LPAD(TO_CHAR(C.ID_CUPOM), 8, '0')) AS \"CNF_B03\","
    " SUBSTR(CONCAT((SELECT MIN(I.CFOP) FROM KOVRA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM AND I.VALOR_TOTAL ="
    "  (SELECT MAX(M.VALOR_TOTAL) FROM KOVRA_PDV.CUPOM_ITEM M WHERE M.ID_CUPOM = C.ID_CUPOM)),"
    "  ' - VENDA DE MERCADORIA AO CONSUMIDOR'), 1, 60) AS \"NATOP_B04\","
    " CASE WHEN CAST(:PVERSAO_XML AS VARCHAR(10)) = '3.10' THEN '0' END AS \"INDPAG_B05\","
    " CAST(:MODELO_DOC AS VARCHAR(10)) AS \"MOD_B06\","
    " TO_CHAR(CASE WHEN CAST(:PTIPO_ENVIO AS VARCHAR(10)) = 'NFE' THEN NVL(P.SERIE_NFE, C.SERIE) ELSE C.SERIE END) AS \"SERIE_B07\","
    " TO_CHAR(C.NUMERO_CUPOM) AS \"NNF_B08\","
    " CONCAT(TO_CHAR(C.DATA_EMISSAO, 'YYYY-MM-DD\"T\"HH24:MI:SS'), '-03:00') AS \"DHEMI_B09\","
    " '1' AS \"TPNF_B11\", '1' AS \"IDDEST_B11A\", TO_CHAR(E.CODIGO_MUNICIPIO) AS \"CMUNFG_B12\","
    " CASE WHEN CAST(:PTIPO_ENVIO AS VARCHAR(10)) = 'NFE' THEN '1' ELSE '4' END AS \"TPIMP_B21\","
    " TO_CHAR(NVL(C.TIPO_EMISSAO_NFCE, 1)) AS \"TPEMIS_B22\", SUBSTR(C.CHAVE_ACESSO, 44, 1) AS \"CDV_B23\","
    SQL_CONTINGENCIA_CUPOM_TX2
    " TO_CHAR(NVL(P.IDENTIFICACAO_AMBIENTE_NFCE, 2)) AS \"TPAMB_B24\", '1' AS \"FINNFE_B25\","
    " '1' AS \"INDFINAL_B25A\", '1' AS \"INDPRES_B25B\","
    " CASE WHEN KOVRA_PDV.DATAVIGENCIANOTATECNICA('2020.006', CAST(:EMPRESA AS NUMERIC), NVL(CAST(:MODELO_DOC AS VARCHAR(10)), '65'), 1.10, CAST(:AMBIENTE AS VARCHAR(10)))"
    "  <= SYSDATE THEN TO_CHAR(NVL(CAT.UTILIZA_INTERMEDIADOR, 0)) END AS \"indIntermed_b25c\","
    " '0' AS \"PROCEMI_B26\", '0' AS \"VERPROC_B27\","
    " KOVRA.SO_NUMERO(E.CGC) AS \"CNPJ_C02\", E.RAZAO_SOCIAL AS \"XNOME_C03\", E.NOME_FANTASIA AS \"XFANT_C04\","
    " E.LOGRADOURO AS \"XLGR_C06\", NVL(E.NUMERO_ENDERECO, 'SN') AS \"NRO_C07\", E.BAIRRO AS \"XBAIRRO_C09\","
    " TO_CHAR(E.CODIGO_MUNICIPIO) AS \"CMUN_C10\", E.CIDADE AS \"XMUN_C11\", E.UF AS \"UF_C12\","
    " KOVRA.SO_NUMERO(E.CEP) AS \"CEP_C13\", '1058' AS \"CPAIS_C14\", 'BRASIL' AS \"XPAIS_C15\","
    " KOVRA.SO_NUMERO(E.FONE) AS \"FONE_C16\", KOVRA.SO_NUMERO(E.INSCRICAO_ESTADUAL) AS \"IE_C17\","
    " TO_CHAR(NVL(E.CRT, 3)) AS \"CRT_C21\","
    " CASE WHEN NVL(C.CPF, '00000000000') <> '00000000000' AND LENGTH(KOVRA.SO_NUMERO(C.CPF)) = 14"
    "  THEN KOVRA.SO_NUMERO(C.CPF) END AS \"CNPJ_E02\","
    " CASE WHEN NVL(C.CPF, '00000000000') <> '00000000000' AND LENGTH(KOVRA.SO_NUMERO(C.CPF)) = 11"
    "  THEN KOVRA.SO_NUMERO(C.CPF) END AS \"CPF_E03\","
    " CASE WHEN NVL(C.CPF, '00000000000') = '00000000000' THEN NULL"
    "  WHEN NVL(P.IDENTIFICACAO_AMBIENTE_NFCE, 2) = 2"
    "  THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE C.NOME_CONSUMIDOR END AS \"XNOME_E04\","
    " CASE WHEN NVL(C.CPF, '00000000000') <> '00000000000' AND CAST(:PVERSAO_XML AS VARCHAR(10)) <> '3.00' THEN '9' END"
    " AS \"INDIEDEST_E16A\","
    " C.OBSERVACAO AS \"INFCPL_Z03\", 1 AS ORDEM"
    " FROM KOVRA_PDV.CUPOM C JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " LEFT JOIN KOVRA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " LEFT JOIN KOVRA_PDV.PDV PV ON PV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"
    " LEFT JOIN KOVRA_PDV.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
    " WHERE C.ID_CUPOM = :P_ID_CUPOM";

// The coupon's totals, summed over its items.
const char *const SQLTagsNFCeSomaTotais =
    "SELECT KOVRA_PDV.FORMAT_VALOR_NFCE(CASE WHEN MAX(NVL(E.CRT, 3)) = 1 AND CAST(:PEXISTECST900 AS NUMERIC) = 0 THEN 0"
    "  ELSE SUM(CASE WHEN SUBSTR(I.ICMS_CST, -2) IN ('00', '10', '20', '51', '70', '90') THEN I.VALOR_TOTAL"
    "  ELSE 0 END) END) AS \"VBC_W03\","
    " '0.00' AS \"VICMS_W04\", '0.00' AS \"vICMSDeson_W04a\", '0.00' AS \"VFCP_W04H\", '0.00' AS \"VBCST_W05\","
    " '0.00' AS \"VST_W06\", '0.00' AS \"VFCPST_W06A\", '0.00' AS \"VFCPSTRET_W06B\","
    " KOVRA_PDV.FORMAT_VALOR_NFCE(SUM(I.VALOR_TOTAL)) AS \"VPROD_W07\", '0.00' AS \"VFRETE_W08\","
    " '0.00' AS \"VSEG_W09\", KOVRA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_DESCONTO, 0))) AS \"VDESC_W10\","
    " '0.00' AS \"VII_W11\", '0.00' AS \"VIPI_W12\", '0.00' AS \"VIPIDEVOL_W12A\", '0.00' AS \"VPIS_W13\","
    " '0.00' AS \"VCOFINS_W14\", '0.00' AS \"VOUTRO_W15\","
    " KOVRA_PDV.FORMAT_VALOR_NFCE(SUM(I.VALOR_TOTAL) - SUM(NVL(I.VALOR_DESCONTO, 0))) AS \"VNF_W16\","
    " '0.00' AS \"vTotTrib_W16a\", '9' AS \"MODFRETE_X02\", 1 AS ORDEM"
    " FROM KOVRA_PDV.CUPOM_ITEM I JOIN KOVRA_PDV.CUPOM C ON C.ID_CUPOM = I.ID_CUPOM"
    " JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " WHERE I.ID_CUPOM = :P_ID_CUPOM";

const char *const SQLCampos =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario";

}  // namespace

const char *SQLItensTX2NFCe();
const char *SQLPartesTX2NFCe();

QStringList TF_eDoc_Nativo::consultasTX2NFCe() {
  return {SQLTagsNFCe, SQLTagsNFCeSomaTotais, SQLItensTX2NFCe(), SQLPartesTX2NFCe()};
}

void TF_eDoc_Nativo::criarConsultasNFCe() {
  if (Q_NFCe) return;
  const auto nova = [this](const char *nome, const QString &sql) {
    auto *q = new TQuery(this);
    q->SetName(nome);
    q->SetDatabase(ConexaoPDV(tcDBE));
    q->SQL()->SetText(sql);
    return q;
  };
  Q_Parametros_NFCe_DBE = nova("Q_Parametros_NFCe_DBE", SQLParametrosNFCe);
  Q_NFCe = nova("Q_NFCe",
                "SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE"
                " FROM KOVRA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
  Q_Cancelamento_NFCe = nova("Q_Cancelamento_NFCe",
                             "SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO,"
                             " CHAVE_ACESSO, ID_CUPOM FROM KOVRA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
}

QString TF_eDoc_Nativo::caminhoNFCe(TTipoEnvioNFCe TipoEnvio) const {
  return TipoEnvio == TeNFE ? "/ManagerAPIWeb/nfe/" : "/ManagerAPIWeb/nfce/";
}

void TF_eDoc_Nativo::corFita(TRichEdit *mmFita, TColor cor) {
  if (!mmFita) return;
  mmFita->SelAttributes()->SetColor(cor);
  mmFita->SelAttributes()->SetStyle(cor == clBlack ? 0 : fsBold);
}

void TF_eDoc_Nativo::executaCupom(const QString &sql, const std::function<void(TQuery &)> &parametros) {
  ExecutaNoPDV(ConexaoPDV(tcDBE), sql, parametros);
}

// ---- Sending -----------------------------------------------------------------------------

bool TF_eDoc_Nativo::EnviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                                TTipoEnvioNFCe TipoEnvio) {
  criarConsultasNFCe();
  const auto reabre = [&] {
    Q_NFCe->Close();
    Q_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
    Q_NFCe->Open();
  };
  reabre();
  if (Q_NFCe->IsEmpty()) return false;
  if (Q_NFCe->FieldByName("TIPO_EMISSAO_NFCE")->AsInteger() != FormaEmissaoSelecionada.codigo)
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :TIPO WHERE ID_CUPOM = :ID_CUPOM"
                 " AND NVL(ID_TRANSMITIDO, 0) = 0",
                 [&](TQuery &q) {
                   q.ParamByName("TIPO")->SetAsInteger(FormaEmissaoSelecionada.codigo);
                   q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
                 });
  atualizarDataEmissaoCupom(idCupom);
  if (!validarEnvioCupom(Q_NFCe->FieldByName("SITUACAO")->AsString(), "E", FormaEmissaoSelecionada)) return false;
  TRetornoManager resultado;
  if (TipoEnvio == TeNFE)
    resultado = enviarCupomComoNFe(mmFita, FormaEmissaoSelecionada, TipoEnvio, idCupom);
  else if (TipoEnvio == teNFCE)
    resultado = enviarNFCeManager(idCupom, mmFita, FormaEmissaoSelecionada);
  if (resultado.descricaoRetorno.contains("Exception")) return false;
  reabre();
  const QString situacao = Q_NFCe->FieldByName("SITUACAO")->AsString();
  if (situacao == "A" || situacao == "G") return true;
  return FormaEmissaoSelecionada.codigo != 1;
}

TRetornoManager TF_eDoc_Nativo::enviarNFCeManager(double idCupom, TRichEdit *mmFita, const TFormaEmissao &forma) {
  criarConsultasNFCe();
  TRetornoManager resultado;
  const auto fita = [&](const QString &texto) { RegistrarLogNFCe(texto, mmFita, idCupom); };
  try {
    QString numeracao;
    retornaNumeroAutomatico("NFCE", numeracao);
    if (numeracao == "1")
      throw Exception("Atenção! Operação não permitida!\r    O ducumento NFC-e está com numeração\r"
                      "      automática ativa no ManagerEdoc.");
    TNFCe nfce;
    nfce.id_NFCe = idCupom;
    nfce.TipoEnvio = teNFCE;
    QStringList lote{"Formato=tx2", "NumLote=" + QString::number(GerarNFCeNumeroLote(teNFCE), 'f', 0)};
    fita("");
    fita(Tracos);
    fita("Início do Envio da NFCe a SEFAZ");
    fita(" ");
    setarCupomProcessamento(idCupom);
    gerarTX2NFCe(nfce);
    lote << nfce.NFCe;
    const QString chaveAtual = Q_NFCe->FieldByName("CHAVE_ACESSO")->AsString();
    // A key issued offline (emission type 9) sent in another form tells the server to ignore its mode.
    if (chaveAtual.length() >= 35 && chaveAtual.at(34) == '9' && QString::number(forma.codigo) != "9")
      lote << "ignorarmodo=true";
    nfce.NFCe = lote;
    gravarTX2Cupom(nfce);
    fita("   Enviando arquivo...");
    fita("   Aguardando retorno da SEFAZ...");
    const QString envio =
        ManagerNFCe.Post("/ManagerAPIWeb/nfce/envia", {TConexaoManagerEdoc::Campo("arquivo", lote.join("\r\n"))});
    const QString consulta = ManagerNFCe.Get("/ManagerAPIWeb/nfce/consulta?&Campos=" + QString(SQLCampos) +
                                             "&Visao=TspdNFCe&Filtro=chave=" + chaveAtual + "&Ordem=handle%20desc");
    const QString linha = consulta.section(QRegularExpression("[\r\n]+"), 0, 0);
    const QString chave = TConexaoManagerEdoc::CampoDelimitado(linha, delimitador, 2);
    fita("   Processando retorno da SEFAZ...");
    resultado = interpretarRetornoManagerNFCe(chave, linha, forma.descricao, teNFCE, idCupom);
    GravarXMLRetornoSefaz(resultado.xmlDestinatario, linha, idCupom);
    atualizarSituacaoCupom(resultado, mmFita, teNFCE);
    if (resultado.situacao != "A") validaException(envio);
    if (resultado.situacao == "A") {
      corFita(mmFita, clGreen);
      fita("   Autorizado o uso da NFCe");
      ImprimirNFe_NFCeManagerEdoc(QString::number(idCupom, 'f', 0), chave, teNFCE, "I");
    } else if (forma.codigo != 1 && QStringList{"R", "ENVIADA", "REGISTRADA"}.contains(resultado.situacao)) {
      corFita(mmFita, clGreen);
      fita("   " + resultado.descricaoRetorno);
      ImprimirNFe_NFCeManagerEdoc(QString::number(idCupom, 'f', 0), chave, teNFCE, "I");
    } else {
      corFita(mmFita, clRed);
      fita("   " + resultado.descricaoRetorno);
    }
  } catch (const EAbort &) {
    corFita(mmFita, clBlack);
    throw;
  } catch (const std::exception &E) {
    const QString mensagem = QString::fromUtf8(E.what());
    try {
      corFita(mmFita, clRed);
      fita("   " + mensagem);
    } catch (const std::exception &) {
    }
    resultado.descricaoRetorno = mensagem;
    exceptionStandBy = mensagem.toUpper().contains("ESPDMANNFCESTANDBYEXCEPTION");
  }
  corFita(mmFita, clBlack);
  fita(" ");
  fita("Término do Envio da NFCe a SEFAZ");
  fita(Tracos);
  return resultado;
}

void TF_eDoc_Nativo::gerarTX2NFCe(TNFCe &rNFCe) {
  QString ambiente = lblAmbiente->Caption().trimmed();
  if (ambiente.isEmpty()) {
    const TStatusNFCe status = ValidarStatusNFCe(ManagerNFCe.Get(caminhoNFCe(rNFCe.TipoEnvio) + "status"));
    ambiente = status.Ambiente;
  }
  if (ambiente.isEmpty()) ambiente = "P";
  TDatabase *db = ConexaoPDV(tcDBE);
  TQuery cupom;
  cupom.SetDatabase(db);
  cupom.SQL()->SetText(
      "SELECT C.CODIGO_EMPRESA, M.CODIGO, (SELECT COUNT(*) FROM KOVRA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM"
      " AND I.ICMS_CST = '900') CST900 FROM KOVRA_PDV.CUPOM C LEFT JOIN KOVRA_PDV.MODELO_DOCUMENTO_EFD M"
      " ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD WHERE C.ID_CUPOM = :P_ID_CUPOM");
  cupom.ParamByName("P_ID_CUPOM")->SetAsFloat(rNFCe.id_NFCe);
  cupom.Open();
  if (cupom.IsEmpty()) throw Exception("Cupom não encontrado!");
  const double empresa = cupom.Fields(0)->AsFloat();
  const QString modelo = rNFCe.TipoEnvio == TeNFE ? "55" : cupom.Fields(1)->AsString();
  const auto [versaoNFCe, versao] = VersoesLayoutCupom(Q_Parametros_NFCe_DBE, empresa);
  rNFCe.NFCe << "INCLUIR";
  TQuery cabecalho, totais;
  for (TQuery *q : {&cabecalho, &totais}) q->SetDatabase(db);
  cabecalho.SQL()->SetText(SQLTagsNFCe);
  cabecalho.ParamByName("P_ID_CUPOM")->SetAsFloat(rNFCe.id_NFCe);
  cabecalho.ParamByName("PVERSAO_XML")->SetAsString(versaoNFCe);
  cabecalho.ParamByName("PVERSAO_XML_NFE")->SetAsString(versao);
  cabecalho.ParamByName("PTIPO_ENVIO")->SetAsString(rNFCe.TipoEnvio == TeNFE ? "NFE" : "NFCE");
  cabecalho.ParamByName("AMBIENTE")->SetAsString(ambiente.left(1));
  cabecalho.ParamByName("EMPRESA")->SetAsFloat(empresa);
  cabecalho.ParamByName("MODELO_DOC")->SetAsString(modelo);
  cabecalho.Open();
  totais.SQL()->SetText(SQLTagsNFCeSomaTotais);
  totais.ParamByName("P_ID_CUPOM")->SetAsFloat(rNFCe.id_NFCe);
  totais.ParamByName("PEXISTECST900")->SetAsInteger(cupom.Fields(2)->AsInteger() > 0 ? 1 : 0);
  totais.Open();
  rNFCe.chave_acesso = cabecalho.FieldByName("ID_A03")->AsString().mid(rNFCe.TipoEnvio == TeNFE ? 3 : 4);
  escreverCamposTX2(rNFCe.NFCe, &cabecalho);
  escreverCamposTX2(rNFCe.NFCe, &totais);
  gerarItensTX2NFCe(rNFCe);
  if (rNFCe.TipoEnvio == teNFCE || versao == "4.00") {
    FAmbienteNFCe = ambiente;
    FEmpresaNFCe = empresa;
    gerarPagamentosTX2NFCe(rNFCe);
  }
  const QString impressora = Q_Parametros_NFCe_DBE->FieldByName("NFCE_IMPRESSORA")->AsString();
  if (Q_Parametros_NFCe_DBE->FieldByName("FORMA_IMPRESSAO")->AsString() == "E" && rNFCe.TipoEnvio == teNFCE &&
      !impressora.isEmpty())
    rNFCe.NFCe << "Impressora=" + impressora;
  gerarEmailTX2NFCe(rNFCe);
  rNFCe.NFCe << "SALVAR";
}

void TF_eDoc_Nativo::escreverCamposTX2(QStringList &tx2, TDataSet *q) { incluirCamposTX2(tx2, q); }

void TF_eDoc_Nativo::gravarTX2Cupom(const TNFCe &rNFCe) {
  try {
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM", [&](TQuery &q) {
      q.ParamByName("TXT2")->SetAsMemo(rNFCe.NFCe.join("\r\n"));
      q.ParamByName("ID_CUPOM")->SetAsFloat(rNFCe.id_NFCe);
    });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
  }
}

// ---- Consult and the coupon's situation ------------------------------------------------

void TF_eDoc_Nativo::consultarNFCeManager(double idCupom, const QString &chave, TTipoEnvioNFCe TipoEnvio,
                                          TRetornoManager &resultado) {
  const QString retorno = ManagerNFCe.Get(caminhoNFCe(TipoEnvio) + "consulta?limite=1&Campos=" + QString(SQLCampos) +
                                          "&Visao=" + (TipoEnvio == TeNFE ? "TspdNFe" : "TspdNFCe") +
                                          "&Filtro=chave=" + chave);
  resultado = TRetornoManager();
  lerRetornoManager(retorno.section(QRegularExpression("[\r\n]+"), 0, 0), resultado);
  resultado.id_documento = idCupom;
  DescreveAutorizacaoCupom(resultado, TipoEnvio == TeNFE);
}

void TF_eDoc_Nativo::atualizarSituacaoCupom(const TRetornoManager &resultado, TRichEdit *mmFita,
                                            TTipoEnvioNFCe TipoEnvio) {
  using F = TF_eDoc_Nativo;
  AplicaRetornoCupom(
      resultado, {std::bind_front(&F::setarCupomAutorizado, this), std::bind_front(&F::setarCupomDenegado, this),
                  std::bind_front(&F::setarCupomProcessamento, this), std::bind_front(&F::setarCupomDigitacao, this),
                  [&](const TRetornoManager &r) { DescartarNFCe(r.id_documento, r.chaveAcesso, mmFita, TipoEnvio); }});
}

void TF_eDoc_Nativo::setarCupomAutorizado(const TRetornoManager &resultado) {
  try {
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO,"
                 " DATA_AUTORIZACAO = NVL(KOVRA_PDV.FORMAT_DATE_PDV(:DATA_AUTORIZACAO), CURRENT_TIMESTAMP),"
                 " CHAVE_ACESSO = NVL(:CHAVE_ACESSO, CHAVE_ACESSO) WHERE ID_CUPOM = :ID_CUPOM",
                 [&](TQuery &q) {
                   q.ParamByName("PROTOCOLO")->SetAsString(resultado.protocolo);
                   q.ParamByName("DATA_AUTORIZACAO")->SetAsString(resultado.dataAutorizacao.trimmed());
                   q.ParamByName("CHAVE_ACESSO")->SetAsString(resultado.chaveAcesso);
                   q.ParamByName("ID_CUPOM")->SetAsFloat(resultado.id_documento);
                 });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: " + QString::fromUtf8(E.what()));
  }
}

void TF_eDoc_Nativo::setarCupomDenegado(double idCupom) {
  SetarSituacaoCupom(std::bind_front(&TF_eDoc_Nativo::executaCupom, this), idCupom, "G");
}
void TF_eDoc_Nativo::setarCupomDigitacao(double idCupom) {
  SetarSituacaoCupom(std::bind_front(&TF_eDoc_Nativo::executaCupom, this), idCupom, "D");
}
void TF_eDoc_Nativo::setarCupomProcessamento(double idCupom) {
  SetarSituacaoCupom(std::bind_front(&TF_eDoc_Nativo::executaCupom, this), idCupom, "P");
}

// ---- Service status ----------------------------------------------------------------------

TF_eDoc_Nativo::TStatusNFCe TF_eDoc_Nativo::ConsultarStatusNFCe(TRichEdit *mmFita) {
  try {
    RegistrarLogNFCe("Consultando Status do Serviço...", mmFita, 0);
    const QString retorno = ManagerNFCe.Get("/ManagerAPIWeb/nfce/status");
    const TStatusNFCe status = ValidarStatusNFCe(retorno);
    RegistrarLogNFCe("   " + retorno, mmFita, 0);
    return status;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
}

TF_eDoc_Nativo::TStatusNFCe TF_eDoc_Nativo::ConsultarStatusNFe(TRichEdit *mmFita) {
  TStatusNFCe status;
  try {
    const QString retorno = ManagerNFCe.Get("/ManagerAPIWeb/nfe/status");
    const int vencido = int(retorno.toUpper().indexOf("CERTIFICADO VENCIDO EM"));
    if (vencido >= 0) {
      lblInfoCertificado->SetCaption("Atenção! " + retorno.mid(vencido, 43));
      pnlVerificaCertificado->SetVisible(true);
      return status;
    }
    validaException(retorno);
    ValidarStatusNFeParametros(retorno, status);
    RegistrarLogNFCe("   " + retorno, mmFita, 0);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
  return status;
}
