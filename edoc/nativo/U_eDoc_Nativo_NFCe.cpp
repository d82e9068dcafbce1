// The document-manager server of the coupon and service-note operations.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_eDoc_CupomPDV.h"
#include "U_eDoc_Nativo.h"

#include <QUrl>

void TF_eDoc_Nativo::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                             TOrigemEnvio_Log Origem_Envio_log) {
  FtipoConexao = tipoConexao;
  criarConsultasNFCe();
  TQuery *parametros = Q_Parametros;
  if (tipoConexao == tcDBE) {
    parametros = Q_Parametros_NFCe_DBE;
    parametros->Close();
    parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    parametros->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(Sequencial_PDV);
  } else {
    parametros->Close();
    parametros->ParamByName("codigo_empresa")->SetAsFloat(empresa);
  }
  parametros->Open();
  if (parametros->IsEmpty()) return;
  ConfiguraManagerDosParametros(ManagerNFCe, parametros);
  delimitador = ManagerNFCe.Delimitador();
  fOrigemEnvioNota = Origem_Envio_log;
}

// ---- Emission modes, status and the terminals' emission type -------------------------

bool TF_eDoc_Nativo::verificarManagerAtivoNFCe() {
  return !TConexaoManagerEdoc::ErroRetorno(ManagerNFCe.Get("/ManagerAPIWeb/nfce/modo"));
}

QString TF_eDoc_Nativo::ConsultaFormaEmissaoNFCE() { return ManagerNFCe.Get("/ManagerAPIWeb/nfce/modo?GetConfig=1"); }

QString TF_eDoc_Nativo::ConsultaFormaEmissaoNFE() { return ManagerNFCe.Get("/ManagerAPIWeb/nfe/modo?GetConfig=1"); }

void TF_eDoc_Nativo::SetarModoManagerNFCe(const QString &modo) {
  try {
    const QString enviado = modo == "1" ? "1" : modo == "5" ? "FSDA" : modo == "9" ? "10" : QString();
    ManagerNFCe.Get("/ManagerAPIWeb/nfce/modo?modo=" + enviado);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Problemas ao alterar Modo!\r" + QString::fromUtf8(E.what()), mtError, {mbOK}, 0);
  }
}

void TF_eDoc_Nativo::AlterarModoNFeParametros(const QString &modo) {
  if (modo.isEmpty()) return;
  try {
    ManagerNFCe.Get("/ManagerAPIWeb/nfe/modo?Modo=" +
                    QString::fromUtf8(QUrl::toPercentEncoding(modo == "FS-DA" ? QString("FSDA") : modo)));
    MessageDlg(modo.toUpper() != "NORMAL" ? "Modo de Emissão alterado com sucesso para Contingência " + modo + "\r"
                                          : "Modo de Emissão alterado com sucesso para " + modo,
               mtInformation, {mbOK}, 0);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Problemas ao alterar Modo!\r" + QString::fromUtf8(E.what()), mtError, {mbOK}, 0);
  }
}

QString TF_eDoc_Nativo::ConsultarStatusNFeParametros() {
  QString retorno;
  try {
    const QString resposta = ManagerNFCe.Get("/ManagerAPIWeb/nfe/status");
    if (resposta.toUpper().contains("CERTIFICADO VENCIDO EM")) {
      lblInfoCertificado->SetCaption(resposta.trimmed());
      pnlVerificaCertificado->SetVisible(true);
      return {};
    }
    retorno = resposta;
    validaException(resposta);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
  return retorno;
}

TDatabase *TF_eDoc_Nativo::ConexaoPDV(TTipoConexao conexao) {
  TDatabase *principal = DataModule_Library->Database1;
  if (conexao == tcBDE) return principal;
  if (!FConexaoPDV) {
    FConexaoPDV = new TDatabase(this);
    FConexaoPDV->SetName("Database_PDV");
    FConexaoPDV->SetDatabaseName("Data_Base_PDV");
  }
  if (!FConexaoPDV->Connected()) {
    principal->CheckConnected();
    FConexaoPDV->CopyConnectionFrom(principal->Handle());
    FConexaoPDV->Open();
  }
  return FConexaoPDV;
}


void TF_eDoc_Nativo::AtualizarTipoEmissaoPDVs(const QString &tipoEmissao, TTipoConexao conexao,
                                              const QDateTime &dataContingencia, const QString &motivo,
                                              double codigoEmpresa) {
  ExecutaNoPDV(ConexaoPDV(conexao),
                   "UPDATE KOVRA_PDV.PDV SET TIPO_EMISSAO = :TIPO_EMISSAO,"
                   " CONTINGENCIA_DATA = KOVRA_PDV.FORMAT_DATE_PDV(:CONTINGENCIA_DATA),"
                   " CONTINGENCIA_MOTIVO = :CONTINGENCIA_MOTIVO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ATIVO = 1",
                   [&](TQuery &q) {
                     q.ParamByName("TIPO_EMISSAO")->SetAsString(tipoEmissao);
                     TParam *data = q.ParamByName("CONTINGENCIA_DATA");
                     if (!dataContingencia.isValid() || dataContingencia.toMSecsSinceEpoch() <= 0)
                       data->Clear();
                     else
                       data->SetAsString(dataContingencia.toString("dd/MM/yyyy HH:mm:ss"));
                     q.ParamByName("CONTINGENCIA_MOTIVO")->SetAsString(motivo);
                     q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
                   });
}

void TF_eDoc_Nativo::InserirLogTipoEmissao(const QString &motivo, const QString &usuario, TTipoConexao conexao,
                                           double contingenciaForma, double codigoEmpresa, double idUsuario,
                                           double tipoEmissao, double numeroPDV) {
  ExecutaNoPDV(
      ConexaoPDV(conexao),
      "INSERT INTO KOVRA_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO,"
      " TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)"
      " SELECT KOVRA_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, P.SEQUENCIAL_PDV, NVL(P.CONTINGENCIA_DATA, CURRENT_TIMESTAMP),"
      " CASE WHEN P.SEQUENCIAL_PDV = :NUMERO_PDV THEN SUBSTR(:MOTIVO, 1, 256)"
      " ELSE SUBSTR('Tipo Emissão Alterado pelo PDV:  ' || :PDV_TEXTO || ' Motivo: ' || :MOTIVO, 1, 256) END,"
      " :TIPO_EMISSAO, :USUARIO, :ID_USUARIO, :CONTINGENCIA_FORMA"
      " FROM KOVRA_PDV.PDV P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.ATIVO = 1 AND P.MODO_INTEGRACAO = 'ONLINE'",
      [&](TQuery &q) {
        q.ParamByName("NUMERO_PDV")->SetAsFloat(numeroPDV);
        q.ParamByName("PDV_TEXTO")->SetAsString(QString::number(numeroPDV, 'f', 0));
        q.ParamByName("MOTIVO")->SetAsString(motivo);
        q.ParamByName("TIPO_EMISSAO")->SetAsString(QString::number(tipoEmissao, 'f', 0));
        q.ParamByName("USUARIO")->SetAsString(usuario);
        q.ParamByName("ID_USUARIO")->SetAsFloat(idUsuario);
        q.ParamByName("CONTINGENCIA_FORMA")->SetAsFloat(contingenciaForma);
        q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
      });
}

QDateTime TF_eDoc_Nativo::ServerDate() {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  q.SQL()->SetText("SELECT SYSDATE \"Data\" FROM DUAL");
  q.Open();
  return q.Fields(0)->AsDateTime();
}

QDateTime TF_eDoc_Nativo::fDataServidor() {
  try {
    return ServerDate();
  } catch (const std::exception &) {
    throw Exception("Erro ao buscar a Data Servidor");
  }
}

void TF_eDoc_Nativo::retornaModoCTe(QString &modo) {
  const QString retorno = ManagerNFCe.Get("/ManagerAPIWeb/cte/modo?getconfig");
  validaException(retorno);
  if (!retorno.toUpper().contains("MODOOPERACAO=FSDA")) {
    modo = "NORMAL";
    return;
  }
  modo = "CONTINGENCIA";
  const int ambiente = int(retorno.toUpper().indexOf("AMBIENTE="));
  lblAmbiente->SetCaption(ambiente >= 0 && retorno.mid(ambiente + 9, 1) == "2" ? "Homologação" : "Produção");
  comboModo->SetItemIndex(1);
  GroupBoxMotivo->SetVisible(true);
}

void TF_eDoc_Nativo::retornaNumeroAutomatico(const QString &tipo, QString &numeroAutomatico) {
  numeroAutomatico.clear();
  if (!QStringList{"NFCE", "NFE", "MDFE", "CTE"}.contains(tipo)) return;
  numeroAutomatico = TConexaoManagerEdoc::ValorConfiguracao(
      ManagerNFCe.Get("/ManagerAPIWeb/" + tipo.toLower() + "/modo?GetConfig=1"), "NumeroAutomatico");
}

// ---- Coupons sent as NFC-e ------------------------------------------------------------

namespace {
// The TX2 fields of one coupon's rows, opened on the point-of-sale connection; the last
// column only orders the rows and is not written.
void AbreCupom(TQuery &q, TDatabase *db, const QString &sql, double idCupom) {
  q.SetDatabase(db);
  q.SQL()->SetText(sql);
  q.ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
  q.Open();
}

const char *const SQLTagsNFCeItem =
    "SELECT row_number() OVER (ORDER BY i.sequencia) AS \"NITEM_H02\", 'SEM GTIN' AS \"CEAN_I03\","
    " i.codigo_produto AS \"CPROD_I02\", i.descricao AS \"XPROD_I04\", i.ncm AS \"NCM_I05\", i.cfop AS \"CFOP_I08\","
    " i.unidade AS \"UCOM_I09\", to_char(i.quantidade, 'FM9999999990.0000') AS \"QCOM_I10\","
    " to_char(i.valor_unitario, 'FM9999999990.0000') AS \"VUNCOM_I10A\","
    " kovra_pdv.format_valor_nfce(i.valor_total) AS \"VPROD_I11\", 'SEM GTIN' AS \"cEANTrib_I12\","
    " i.unidade AS \"UTRIB_I13\", to_char(i.quantidade, 'FM9999999990.0000') AS \"QTRIB_I14\","
    " to_char(i.valor_unitario, 'FM9999999990.0000') AS \"VUNTRIB_I14A\", i.icms_origem AS \"ORIG_N11\","
    " CASE WHEN length(i.icms_cst) = 3 THEN NULL ELSE i.icms_cst END AS \"CST_N12\","
    " CASE WHEN length(i.icms_cst) = 3 THEN i.icms_cst END AS \"CSOSN_N12A\","
    " i.pis_cst AS \"CST_Q06\","
    " CASE WHEN i.pis_cst NOT IN ('04', '05', '06', '07', '08', '09') THEN"
    "  kovra_pdv.format_valor_nfce(i.valor_total - coalesce(i.valor_desconto, 0)) END AS \"VBC_Q07\","
    " CASE WHEN i.pis_cst NOT IN ('04', '05', '06', '07', '08', '09') THEN '0.0000' END AS \"PPIS_Q08\","
    " CASE WHEN i.pis_cst NOT IN ('04', '05', '06', '07', '08', '09') THEN '0.00' END AS \"VPIS_Q09\","
    " i.cofins_cst AS \"CST_S06\","
    " CASE WHEN i.cofins_cst NOT IN ('04', '05', '06', '07', '08', '09') THEN"
    "  kovra_pdv.format_valor_nfce(i.valor_total - coalesce(i.valor_desconto, 0)) END AS \"VBC_S07\","
    " CASE WHEN i.cofins_cst NOT IN ('04', '05', '06', '07', '08', '09') THEN '0.0000' END AS \"PCOFINS_S08\","
    " CASE WHEN i.cofins_cst NOT IN ('04', '05', '06', '07', '08', '09') THEN '0.00' END AS \"VCOFINS_S11\","
    " CASE WHEN coalesce(i.valor_desconto, 0) > 0 THEN kovra_pdv.format_valor_nfce(i.valor_desconto) END"
    " AS \"VDESC_I17\", '1' AS \"INDTOT_I17B\", i.sequencia AS ordem"
    " FROM kovra_pdv.cupom_item i WHERE i.id_cupom = :P_ID_CUPOM ORDER BY i.sequencia";

// Card receipts that went through ("CRT" and not cancelled), then the manual ones. The card
// brand is the first pattern of the brand table the operator's description (else the administrator's)
// matches.
const char *const SQLParteNFCe =
    "SELECT f.codigo_sefaz AS \"tPag_YA02\","
    " kovra_pdv.format_valor_nfce(r.valor + CASE WHEN f.codigo_sefaz = '01' THEN c.valor_troco ELSE 0 END)"
    " AS \"vPag_YA03\","
    " CASE WHEN r.origem = 'T' THEN '1' WHEN f.codigo_sefaz IN ('03', '04') THEN '2' END AS \"tpIntegra_YA04a\","
    " CASE WHEN r.origem = 'T' OR f.tipo_pagamento = 3 THEN"
    "  NVL((SELECT b.codigo FROM kovra_pdv.bandeira_cartao b WHERE b.ordem = (SELECT MIN(m.ordem)"
    "   FROM kovra_pdv.bandeira_cartao m"
    "   WHERE UPPER(NVL(r.operadora_descricao, NVL(r.administradora_cartao, ' '))) LIKE m.padrao)), '99') END"
    " AS \"tBand_YA06\","
    " CASE WHEN r.origem = 'T' OR f.tipo_pagamento = 3 THEN r.protocolo_autorizacao END AS \"cAut_YA07\","
    " CASE WHEN f.codigo_sefaz = '01' THEN kovra_pdv.format_valor_nfce(c.valor_troco) END AS \"vTroco_YA09\","
    " CASE WHEN r.origem = 'T' THEN 0 ELSE 1 END AS ordem"
    " FROM kovra_pdv.cupom_recebimento r JOIN kovra_pdv.cupom c ON c.id_cupom = r.id_cupom"
    " JOIN kovra_pdv.forma_pagamento f ON f.id_forma_pagamento = r.id_forma_pagamento"
    " WHERE r.id_cupom = :P_ID_CUPOM AND ((r.origem = 'T' AND r.operacao_cartao = 'CRT'"
    " AND coalesce(r.cancelado, ' ') <> 'CNC') OR coalesce(r.origem, 'M') = 'M')"
    " ORDER BY ordem, r.id_cupom_recebimento";
}  // namespace

const char *SQLItensTX2NFCe() { return SQLTagsNFCeItem; }
const char *SQLPartesTX2NFCe() { return SQLParteNFCe; }

double TF_eDoc_Nativo::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  q.SQL()->SetText(TipoEnvio == TeNFE ? "SELECT KOVRA_PDV.SQ_NUMERO_LOTE_NFE.NEXTVAL FROM DUAL"
                                      : "SELECT KOVRA_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL FROM DUAL");
  q.Open();
  return q.Fields(0)->AsFloat();
}

void TF_eDoc_Nativo::RegistrarLogNFCe(const QString &Ocorrencia, TRichEdit *mmFita, double idCupom) {
  const bool grava = Ocorrencia == "Gravar";
  // The entry goes on the tape first, so the coupon keeps the tape up to this entry.
  if (mmFita && !grava) mmFita->Lines()->Add("   " + Ocorrencia);
  if (!(fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || grava) || idCupom <= 0) return;
  // During a cancellation the coupon's row is held by the point-of-sale connection's open
  // transaction: the tape goes there too, or another connection would wait on that row.
  TDatabase *conexao = FConexaoPDV && FConexaoPDV->InTransaction() ? FConexaoPDV : ConexaoPDV(FtipoConexao);
  // The document manager adds its tape to what the terminal already wrote.
  GravaLogCupom(conexao, idCupom, Ocorrencia, mmFita, fOrigemEnvioNota == oeGerenciadoreDOC && grava);
}

void TF_eDoc_Nativo::gerarItensTX2NFCe(TNFCe &rNFCe) {
  TQuery q;
  AbreCupom(q, ConexaoPDV(tcDBE), SQLTagsNFCeItem, rNFCe.id_NFCe);
  for (q.First(); !q.Eof(); q.Next()) {
    rNFCe.NFCe << "INCLUIRITEM";
    escreverCamposTX2(rNFCe.NFCe, &q);
    rNFCe.NFCe << "SALVARITEM";
  }
}

void TF_eDoc_Nativo::gerarPagamentosTX2NFCe(TNFCe &rNFCe) {
  TQuery q;
  AbreCupom(q, ConexaoPDV(tcDBE), SQLParteNFCe, rNFCe.id_NFCe);
  // Payment codes 16 to 19 are valid only from the date of their technical note.
  if (!q.IsEmpty() && QStringList{"16", "17", "18", "19"}.contains(q.Fields(0)->AsString())) {
    const QString ambiente = FAmbienteNFCe.isEmpty() ? QString("P") : FAmbienteNFCe;
    const QDateTime vigencia = retornaDataVigenciaNotaTecnica(
        "2020.006", rNFCe.TipoEnvio == TeNFE ? "55" : "65", ambiente.left(1), 1, FEmpresaNFCe);
    if (vigencia.isValid() && CurrentDateTime() < vigencia) {
      RichProgresso->SelAttributes()->SetColor(clRed);
      RichProgresso->SelAttributes()->SetStyle(fsBold);
      RegistrarLogNFCe("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
                           vigencia.toString("dd/MM/yyyy") + " para o ambiente de " + ambiente + ".",
                       RichProgresso, 0);
      RichProgresso->SelAttributes()->SetColor(clBlack);
      RichProgresso->SelAttributes()->SetStyle(0);
      Abort();
    }
  }
  for (q.First(); !q.Eof(); q.Next()) {
    rNFCe.NFCe << "INCLUIRPARTE=YA";
    escreverCamposTX2(rNFCe.NFCe, &q);
    rNFCe.NFCe << "SALVARPARTE=YA";
  }
}

void TF_eDoc_Nativo::gerarEmailTX2NFCe(TNFCe &rNFCe) {
  TQuery q;
  AbreCupom(q, ConexaoPDV(tcDBE), "SELECT TRIM(EMAIL) FROM KOVRA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM",
            rNFCe.id_NFCe);
  const QString email = q.IsEmpty() ? QString() : q.Fields(0)->AsString().trimmed();
  if (email.isEmpty()) return;
  const QString documento = rNFCe.TipoEnvio == TeNFE ? "NF-e" : "NFC-e";
  rNFCe.NFCe << "EmailDestinatario=" + email << "Assunto= Você recebeu uma " + documento + "!"
             << "Texto=Segue em anexo o XML e o PDF da " + documento << "AnexaPDF=1";
}

bool TF_eDoc_Nativo::validarEnvioCupom(const QString &situacao, const QString &acao, const TFormaEmissao &forma) {
  QString aviso;
  if (acao == "E" && situacao != "D")
    aviso = "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em "
            "Processamento.";
  else if (acao == "R" && situacao != "P")
    aviso = "Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar caso tenha NFCe em "
            "Digitação.";
  else if (acao == "E" && forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty())
    aviso = "Atenção! Informe o motivo da Contingência para prosseguir! ";
  if (aviso.isEmpty()) return true;
  MessageDlg(aviso, mtWarning, {mbOK}, 0);
  return false;
}

void TF_eDoc_Nativo::lerRetornoManager(const QString &linha, TRetornoManager &resultado) {
  LeRetornoConsultaCupom(linha, delimitador, resultado);
  if (resultado.situacao.isEmpty()) return;
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  q.SQL()->SetText("SELECT SUBSTR(DESCRICAO, 1, 100) FROM KOVRA_PDV.DESCRICAO_SITUACAO WHERE SITUACAO = :SITUACAO");
  q.ParamByName("SITUACAO")->SetAsString(resultado.situacao);
  q.Open();
  resultado.descricaoSituacao = q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}
