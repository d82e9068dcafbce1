// The point-of-sale family of the e-document manager: the instance set-up, the point of
// sale's connection, the coupon's log and situation writers, and the small look-ups.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

#include <QDir>

namespace {
// The terminal only filters: 0 accepts the company's row as it is, while another number yields the
// row only if the company has that terminal. For TIPO_EMISSAO_CONTINGENCIA, NULLIF turns 0 into
// null and NVL turns null into 9, so 0 and null both read as 9 and a stored 4 stays 4.
const char *const SQLParametrosNFCeDBE =
    "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,"
    " P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML, P.IMPRESSORAS_EDOC,"
    " KOVRA.SO_NUMERO(E.CGC) CNPJ, P.NFCE_IMPRESSORA, P.FORMA_IMPRESSAO, P.SERIE_NOTA, P.CONTINGENCIA_FORMA,"
    " NVL(NULLIF(P.TIPO_EMISSAO_CONTINGENCIA, 0), 9) TIPO_EMISSAO_CONTINGENCIA,"
    " NVL(P.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema')"
    " CONTINGENCIA_MOTIVO, P.SERIE_NFE"
    " FROM KOVRA_PDV.PARAMETROS P JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
    " AND (CAST(:SEQUENCIAL_PDV AS NUMERIC) = 0 OR EXISTS (SELECT 1 FROM KOVRA_PDV.PDV D"
    " WHERE D.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND D.SEQUENCIAL_PDV = :SEQUENCIAL_PDV))";
}  // namespace

// For tcBDE this is the main connection. Otherwise it is a second one, created on first use, owned
// by the form and kept for later calls; if it has been closed since, it is set up again from the
// main connection and reopened.
TDatabase *TF_eDoc::ConexaoPDV(TTipoConexao conexao) {
  TDatabase *principal = DataModule_Library->Database1;
  if (conexao == tcBDE) return principal;
  if (!FConexaoPDV) {
    FConexaoPDV = new TDatabase(this);
    FConexaoPDV->SetName("Database_PDV_eDoc");
    FConexaoPDV->SetDatabaseName("Data_Base_PDV_eDoc");
  }
  if (!FConexaoPDV->Connected()) {
    // The main connection must be up before its handle is used as the source of the settings.
    principal->CheckConnected();
    FConexaoPDV->CopyConnectionFrom(principal->Handle());
    FConexaoPDV->Open();
  }
  return FConexaoPDV;
}

// Creates the four coupon queries on the first call; later calls just move them to the connection
// FtipoConexao now selects. FtipoConexao must therefore be set before this runs.
void TF_eDoc::criarConsultasNFCe() {
  TDatabase *db = ConexaoPDV(FtipoConexao);
  // Q_NFCe stands for all four, which are created together.
  if (Q_NFCe) {
    for (TQuery *q : {Q_Parametros_NFCe_DBE, Q_NFCe, Q_Cancelamento_NFCe, Q_existeCST900_NFCe})
      if (q->Database() != db) {
        // A query has to be closed before it changes connection. This also drops the loaded
        // settings of Q_Parametros_NFCe_DBE, which is why gerarTX2NFCe checks whether that query
        // is active.
        q->Close();
        q->SetDatabase(db);
      }
    return;
  }
  const auto nova = [&](const char *nome, const QString &sql) {
    auto *q = new TQuery(this);
    q->SetName(nome);
    q->SetDatabase(db);
    q->SQL()->SetText(sql);
    return q;
  };
  Q_Parametros_NFCe_DBE = nova("Q_Parametros_NFCe_DBE", SQLParametrosNFCeDBE);
  Q_NFCe = nova("Q_NFCe",
                "SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE, SITUACAO_CUPOM_IGNORADO"
                " FROM KOVRA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
  Q_Cancelamento_NFCe = nova("Q_Cancelamento_NFCe",
                             "SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO,"
                             " CHAVE_ACESSO, SEQUENCIAL_PDV, CRIACAO_DATA, ID_CUPOM FROM KOVRA_PDV.CUPOM"
                             " WHERE ID_CUPOM = :P_ID_CUPOM");
  // MAX without GROUP BY returns one row even when no item matches, with a null value. Callers
  // must test the field for null, as an IsEmpty test would find a row in either case.
  Q_existeCST900_NFCe = nova("Q_existeCST900_NFCe",
                             "SELECT MAX(ID_CUPOM) EXISTE FROM KOVRA_PDV.CUPOM_ITEM"
                             " WHERE ID_CUPOM = :P_ID_CUPOM AND ICMS_CST = '900'");
}

// Picks the settings row, checks it, configures the Manager and only then records the origin,
// company and terminal. A failed check throws before those fields and FParametrosNFCe are touched,
// but FtipoConexao has already changed by then, because criarConsultasNFCe depends on it.
void TF_eDoc::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                      TOrigemEnvio_Log Origem_Envio_log) {
  FtipoConexao = tipoConexao;
  criarConsultasNFCe();
  TQuery *parametros = Q_Parametros_NFCe_DBE;
  parametros->Close();
  if (tipoConexao == tcDBE) {
    parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    parametros->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(Sequencial_PDV);
    parametros->Open();
  } else {
    // With tcBDE the server settings come from Q_Parametros, which is keyed by company alone; the
    // terminal plays no part in this choice.
    parametros = Q_Parametros;
    parametros->Close();
    parametros->ParamByName("codigo_empresa")->SetAsFloat(empresa);
    parametros->Open();
  }
  // An instance left without a server would fail later on an empty address: say now what is missing.
  if (parametros->IsEmpty())
    throw Exception(QString("Atenção! Parâmetros do Manager e-Doc não configurados para a empresa %1%2!")
                        .arg(empresa)
                        .arg(tipoConexao == tcDBE && Sequencial_PDV > 0
                                 ? QString(" e o PDV %1").arg(Sequencial_PDV, 0, 'f', 0)
                                 : QString()));
  // The order decides which message appears when several settings are missing: the first blank one
  // throws. A value made of spaces counts as blank. Both settings queries must supply these
  // columns.
  const std::pair<const char *, const char *> obrigatorios[] = {
      {"edoc_host", "Atenção! Host não configurado!"},   {"edoc_porta", "Atenção! Porta não configurada!"},
      {"edoc_grupo", "Atenção! Grupo não configurado!"}, {"edoc_usuario", "Atenção! Usuario não configurado!"},
      {"edoc_senha", "Atenção! Senha não configurada!"}, {"edoc_delimitador", "Atenção! Delimitador não configurado!"}};
  for (const auto &[campo, mensagem] : obrigatorios)
    if (parametros->FieldByName(campo)->AsString().trimmed().isEmpty()) throw Exception(mensagem);
  // The pointer is captured after the choice above, so the same reader serves either query.
  const auto valor = [parametros](const char *campo) { return parametros->FieldByName(campo)->AsString().trimmed(); };
  Manager.Configura({valor("edoc_host"), valor("edoc_porta"), valor("cnpj"), valor("edoc_grupo"),
                     valor("edoc_usuario"), valor("edoc_senha"), valor("edoc_delimitador")});
  // Filled settings can still give no usable address, so the result of Configura is tested before
  // the instance is marked as set up.
  if (Manager.ServerURL().isEmpty()) throw Exception("Atenção! Parâmetros do Manager e-Doc inválidos!");
  fOrigemEnvioNota = Origem_Envio_log;
  FEmpresaNFCe = empresa;
  FSequencialPDV = Sequencial_PDV;
  FParametrosNFCe = true;
  // The point of sale's own settings (printing, series) are read from the terminal's row even with tcBDE.
  if (tipoConexao == tcBDE) {
    // This query was closed at the start of the method, so opening it here reads the row for the
    // company and terminal just given.
    Q_Parametros_NFCe_DBE->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    Q_Parametros_NFCe_DBE->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(Sequencial_PDV);
    Q_Parametros_NFCe_DBE->Open();
  }
}

// Any type other than TeNFE takes the NFC-e path.
QString TF_eDoc::caminhoNFCe(TTipoEnvioNFCe TipoEnvio) {
  return TipoEnvio == TeNFE ? "/ManagerAPIWeb/nfe/" : "/ManagerAPIWeb/nfce/";
}

// Runs one statement on the coupon connection. Inside a transaction that is already open it simply
// takes part, and commit or rollback stays with whoever started it; otherwise it opens, commits or
// rolls back its own. The callback is called after the SQL text is set, since the parameters come
// from that text.
void TF_eDoc::executaCupom(const QString &sql, const std::function<void(TQuery &)> &parametros) {
  TDatabase *db = ConexaoPDV(FtipoConexao);
  TQuery q;
  q.SetDatabase(db);
  q.SQL()->SetText(sql);
  parametros(q);
  if (db->InTransaction()) {
    q.ExecSQL();
    return;
  }
  db->StartTransaction();
  try {
    q.ExecSQL();
    db->Commit();
  } catch (...) {
    db->Rollback();
    throw;
  }
}

void TF_eDoc::RegistrarLogNFCe(const QString &Ocorrencia, TRichEdit *mmFita, double idCupom) {
  RegistrarLogNFCe(Ocorrencia, mmFita, idCupom, clBlack);
}

// Does two jobs: it stores the log in the coupon row and shows the message in the memo. The text
// "Gravar" is a command, not a message: it asks for the memo to be stored whatever the origin, and
// it is not shown. Without a coupon id above 0 nothing is stored. With no memo the message itself
// replaces LOG_OPERACAO_ENVIO; with one, the memo's text goes to LOG_OPERACAO_VENDA.
void TF_eDoc::RegistrarLogNFCe(const QString &Ocorrencia, TRichEdit *mmFita, double idCupom, TColor cor) {
  const bool grava = Ocorrencia == "Gravar";
  if ((fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || grava) && idCupom > 0) {
    try {
      if (!mmFita) {
        executaCupom("UPDATE KOVRA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :LOG WHERE ID_CUPOM = :ID_CUPOM",
                     [&](TQuery &q) {
                       q.ParamByName("LOG")->SetAsString(Ocorrencia);
                       q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
                     });
      } else {
        // The manager screen adds its memo to what the point of sale already stored.
        const bool acrescenta = fOrigemEnvioNota == oeGerenciadoreDOC && grava;
        // Appending happens just for "Gravar" from the manager screen: a stored "A" and a memo "B"
        // become "A", a line feed and "B". Null is handled apart so that the first text does not
        // start with an empty line. In the other cases the memo replaces the stored text.
        executaCupom(acrescenta ? "UPDATE KOVRA_PDV.CUPOM SET LOG_OPERACAO_VENDA = CASE WHEN LOG_OPERACAO_VENDA IS NULL"
                                  " THEN :LOG ELSE LOG_OPERACAO_VENDA || CHR(10) || :LOG END WHERE ID_CUPOM = :ID_CUPOM"
                                : "UPDATE KOVRA_PDV.CUPOM SET LOG_OPERACAO_VENDA = :LOG WHERE ID_CUPOM = :ID_CUPOM",
                     [&](TQuery &q) {
                       q.ParamByName("LOG")->SetAsMemo(mmFita->Text());
                       q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
                     });
      }
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      throw Exception("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: " +
                      QString::fromUtf8(E.what()));
    }
  }
  if (!mmFita || grava) return;
  // The colour and bold style must be set before the line is added and put back afterwards, or the
  // following black messages would inherit them.
  if (cor != clBlack) {
    mmFita->SelAttributes()->SetColor(cor);
    mmFita->SelAttributes()->SetStyle(fsBold);
  }
  mmFita->Lines()->Add("   " + Ocorrencia);
  if (cor != clBlack) {
    mmFita->SelAttributes()->SetColor(clBlack);
    mmFita->SelAttributes()->SetStyle(0);
  }
}

// Reads the database's clock, not the workstation's. It uses the tcDBE connection whatever
// FtipoConexao says, so the call may create and open that connection.
QDateTime TF_eDoc::ServerDate() {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  q.SQL()->SetText("SELECT SYSDATE \"Data\" FROM DUAL");
  q.Open();
  return q.Fields(0)->AsDateTime();
}

// Callers get one fixed message in place of the database's own error text.
QDateTime TF_eDoc::fDataServidor() {
  try {
    return ServerDate();
  } catch (const std::exception &) {
    throw Exception("Erro ao buscar a Data Servidor");
  }
}
