/*
 * Takes one range of CT-e numbers through entry, sending and storage, and shows the ranges already
 * voided for the same emitter. Opening the form inserts a blank record that the company, emitter,
 * range and reason fields fill in; the list follows that record's ID_ENTIDADE_EMIT. Saving
 * confirms, checks the range, posts it to the document-manager server and writes the row only once
 * the answer is accepted. A new blank record then replaces the stored one. The common controls,
 * the range checks and the reading of the answer come from helpers shared with the other voiding
 * dialog.
 */
#include "U_Inutilizacao_CTe.h"

#include "C_PesquisaGlobal5.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_Inutilizacao_eDoc.h"
#include "U_KOVRA.h"

namespace {

// 1 = 0 keeps the result empty: the query exists to give an inserted record its fields. NOME comes
// from the join, so edtEmitenteExit can fill it although SQLInsere does not store it.
const char *const SQLEntrada =
    "SELECT I.*, E.RAZAO_SOCIAL, EN.RAZAO_SOCIAL NOME, KOVRA.SO_NUMERO(EN.CPF_CNPJ) CNPJ"
    " FROM KOVRA_FIS.CTE_INUTILIZACAO I, KOVRA_FIS.EMPRESA E, KOVRA_VEN.ENTIDADE EN"
    " WHERE E.CODIGO_EMPRESA (+) = I.CODIGO_EMPRESA AND EN.ID_ENTIDADE (+) = I.ID_ENTIDADE_EMIT AND 1 = 0";

// The creation date and user are taken from the database session, not from fields of the record.
const char *const SQLInsere =
    "INSERT INTO KOVRA_FIS.CTE_INUTILIZACAO (ID_CTE_INUTILIZACAO, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO,"
    " CODIGO_EMPRESA, NUMERO_PROTOCOLO, ID_ENTIDADE_EMIT, DATA_CRIACAO, USUARIO_CRIACAO)"
    " VALUES (:ID_CTE_INUTILIZACAO, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, :MOTIVO, :CODIGO_EMPRESA,"
    " :NUMERO_PROTOCOLO, :ID_ENTIDADE_EMIT, SYSDATE, USER)";

// A null emitter matches no row in the equality, so the list is empty until an emitter is known.
const char *const SQLLista =
    "SELECT I.*, SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO FROM KOVRA_FIS.CTE_INUTILIZACAO I"
    " WHERE I.ID_ENTIDADE_EMIT = :ID_ENTIDADE_EMIT AND I.NUMERO_PROTOCOLO IS NOT NULL ORDER BY I.DATA_CRIACAO DESC";

// The carriers that issue CT-e.
const char *const SQLEmitentes =
    " FROM KOVRA_VEN.ENTIDADE EN, KOVRA_VEN.TRANSPORTADORA T"
    " WHERE T.ID_ENTIDADE = EN.ID_ENTIDADE AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1";

// The year sent to the server is the database's current one in two digits, so 2024 gives "24"; the
// user has no field to choose another.
const char *const SQLParametros =
    "SELECT P.MENSAGEIRO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO,"
    " KOVRA.SEGREDO('kovra_nfe.parametros.edoc_senha', P.CODIGO_EMPRESA) EDOC_SENHA,"
    " TO_CHAR(SYSDATE, 'YY') ANO FROM KOVRA_NFE.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(TComponent *AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_Inutilizacao_CTe");
  SetCaption("Inutilização de Numeração de CT-e");
  SetBounds(0, 0, 760, 560);
  // The shared controls start at 100 to leave room for the company and emitter fields, which end
  // at 72 + 22 = 94.
  const TTelaInutilizacao t = MontaTelaInutilizacao(this, "CTe", "CTe", SQLEntrada, SQLInsere, SQLLista, 100);
  Q_inutilizacaoCTe = t.Entrada, Q_ListaInutilizacaoCTe = t.Lista, Upd_inutilizacaoCTe = t.Upd;
  DS_inutilizacaoCTe = t.DS_Entrada, DS_ListaInutilizacaoCTe = t.DS_Lista;
  lblSerie = t.lblSerie, lblFaixaInicial = t.lblFaixaInicial, lblFaixaFinal = t.lblFaixaFinal, lblMotivo = t.lblMotivo;
  DBESerie = t.DBESerie, DBEFaixaInicial = t.DBEFaixaInicial, DBEFaixaFinal = t.DBEFaixaFinal;
  DBMMotivo = t.DBMMotivo, GridInutilizacao = t.GridInutilizacao;
  auto rotulo = [this](const QString &nome, const QString &texto, int x, int y, int largura = 160) {
    auto *l = CreateControl<TLabel>(this, this, nome);
    l->SetCaption(texto);
    l->SetBounds(x, y, largura, 16);
    return l;
  };
  lblEmpresa = rotulo("lblEmpresa", "Empresa", 12, 56);
  cbEmpresa = CreateControl<TComboBox>(this, this, "cbEmpresa");
  cbEmpresa->SetStyle(csDropDownList);
  cbEmpresa->SetBounds(12, 72, 360, 22);
  cbEmpresa->OnChange = [this](TComponent *s) { cbEmpresaChange(s); };
  lblEmitente = rotulo("lblEmitente", "Emitente", 384, 56);
  edtEmitente = CreateControl<TEdit>(this, this, "edtEmitente");
  edtEmitente->SetBounds(384, 72, 80, 22);
  edtEmitente->OnExit = [this](TComponent *s) { edtEmitenteExit(s); };
  edtEmitente->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == 114) sbEmitenteClick(s);
  };
  sbEmitente = CreateControl<TSpeedButton>(this, this, "sbEmitente");
  sbEmitente->SetCaption("...");
  sbEmitente->SetBounds(466, 72, 24, 22);
  sbEmitente->OnClick = [this](TComponent *s) { sbEmitenteClick(s); };
  lblNomeEmitente = rotulo("lblNomeEmitente", "", 496, 76, 250);

  // Every Insert draws a new sequence value, also for a record that is later discarded, so gaps in
  // the IDs are normal.
  Q_inutilizacaoCTe->AfterInsert = [](TDataSet *d) {
    d->FieldByName("ID_CTE_INUTILIZACAO")->SetAsFloat(RetornaProximoSequencial("kovra_fis.sq_cte_inutilizacao"));
  };
  // FEmitenteDefault is 0 when the chosen company is not itself a CT-e issuer. The row is then
  // stored without a company and is tied to its emitter alone, although inutiliza filled the field
  // before.
  Q_inutilizacaoCTe->BeforePost = [this](TDataSet *d) {
    if (FEmitenteDefault == 0) d->FieldByName("CODIGO_EMPRESA")->Clear();
  };
}

// The combo index is also the index into empresas. With nothing selected the index is -1 and the
// result is 0.
int TF_Inutilizacao_CTe::empresaSelecionada() const {
  const int i = cbEmpresa->ItemIndex();
  return i >= 0 && i < empresas.size() ? empresas[i] : 0;
}

void TF_Inutilizacao_CTe::reabreLista() { reabreLista(Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT")->AsVariant()); }

// The emitter is passed in because after a successful voiding the new blank record no longer holds
// it. The query is closed first so that reopening runs it with the new value.
void TF_Inutilizacao_CTe::reabreLista(const QVariant &emitente) {
  Q_ListaInutilizacaoCTe->Close();
  Q_ListaInutilizacaoCTe->ParamByName("ID_ENTIDADE_EMIT")->SetValue(emitente);
  Q_ListaInutilizacaoCTe->Open();
}

void TF_Inutilizacao_CTe::FormShow(TComponent *Sender) {
  MainTable = Q_inutilizacaoCTe;
  cbEmpresa->Items()->Clear();
  // Cleared together with the combo items and filled in the same loop, so that both keep the same
  // order; empresaSelecionada depends on it.
  empresas.clear();
  auto lista = AbreConsulta("SELECT CODIGO_EMPRESA, '(' || TRIM(TO_CHAR(CODIGO_EMPRESA, '00')) || ') ' || RAZAO_SOCIAL NOME"
                            " FROM KOVRA.EMPRESAS_PERMITIDAS ORDER BY 2", {});
  for (; !lista->Eof(); lista->Next()) {
    empresas << lista->FieldByName("CODIGO_EMPRESA")->AsInteger();
    cbEmpresa->Items()->Add(lista->FieldByName("NOME")->AsString());
  }
  // If the session company is not among the permitted ones, indexOf gives -1 and the combo stays
  // without a selection.
  cbEmpresa->SetItemIndex(int(empresas.indexOf(RetornaEmpresa())));
  Q_inutilizacaoCTe->Close();
  Q_inutilizacaoCTe->Open();
  // The record has to exist before setarEmitenteDefault, which writes the emitter into its fields.
  Q_inutilizacaoCTe->Insert();
  setarEmitenteDefault();
  TF_DetailGrid5::FormShow(Sender);
}

void TF_Inutilizacao_CTe::FormClose(TComponent *Sender, TCloseAction &Action) {
  DescartaEntradaInutilizacao(Q_inutilizacaoCTe);
  TF_DetailGrid5::FormClose(Sender, Action);
}

void TF_Inutilizacao_CTe::cbEmpresaChange(TComponent *) {
  reabreLista();
  setarEmitenteDefault();
}

// Looks for a CT-e issuer whose tax number equals the company's, both reduced to digits so that
// punctuation does not matter. The default is reset first: when nothing matches, BeforePost must
// see 0 and not the previous company's emitter.
void TF_Inutilizacao_CTe::setarEmitenteDefault() {
  FEmitenteDefault = 0;
  auto q = AbreConsulta(QString("SELECT EN.ID_ENTIDADE, EN.CODIGO_ENTIDADE") + SQLEmitentes +
                    " AND KOVRA.SO_NUMERO(EN.CPF_CNPJ) = (SELECT KOVRA.SO_NUMERO(E.CGC) FROM KOVRA_FIS.EMPRESA E"
                    " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
                        {{"CODIGO_EMPRESA", empresaSelecionada()}});
  if (q->IsEmpty()) return;
  FEmitenteDefault = q->FieldByName("ID_ENTIDADE")->AsFloat();
  Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT")->SetAsFloat(FEmitenteDefault);
  // A code the user has already typed is kept. Empty or non-numeric text converts to 0 and is
  // replaced by the default's code; edtEmitenteExit then resolves whatever the field holds, so a
  // typed code wins over the default.
  if (edtEmitente->Text().trimmed().toDouble() == 0) edtEmitente->SetText(q->FieldByName("CODIGO_ENTIDADE")->AsString());
  edtEmitenteExit(edtEmitente);
}

// Turns the typed code into the emitter of the record. A code that belongs to no CT-e issuer
// clears the emitter, which ValidaFaixaInutilizacao later refuses, and the list is reloaded for
// the result.
void TF_Inutilizacao_CTe::edtEmitenteExit(TComponent *) {
  const double codigo = edtEmitente->Text().trimmed().toDouble();
  auto q = AbreConsulta(QString("SELECT EN.ID_ENTIDADE, EN.RAZAO_SOCIAL NOME") + SQLEmitentes +
                    " AND EN.CODIGO_ENTIDADE = :CODIGO",
                        {{"CODIGO", codigo}});
  if (codigo != 0) lblNomeEmitente->SetCaption(q->FieldByName("NOME")->AsString());
  TDataSet *e = Q_inutilizacaoCTe;
  // Fields can be written only while the record is being inserted or edited.
  if (e->State() != dsInsert && e->State() != dsEdit) e->Edit();
  if (q->IsEmpty()) {
    e->FieldByName("ID_ENTIDADE_EMIT")->Clear();
    e->FieldByName("NOME")->Clear();
  } else {
    e->FieldByName("ID_ENTIDADE_EMIT")->SetAsFloat(q->FieldByName("ID_ENTIDADE")->AsFloat());
    e->FieldByName("NOME")->SetAsString(q->FieldByName("NOME")->AsString());
  }
  reabreLista();
}

void TF_Inutilizacao_CTe::sbEmitenteClick(TComponent *) {
  QVariant escolhido;
  F_PesquisaGlobal5->Open(QString("SELECT EN.CODIGO_ENTIDADE \"Emitente\", EN.RAZAO_SOCIAL \"Razão Social\","
                                  " EN.ID_ENTIDADE \"ID\"") + SQLEmitentes,
                          3, escolhido, "\"Razão Social\"");
  if (escolhido.isNull()) return;
  // The search returns the entity's ID, while the edit works with its code, so the code is read
  // back before edtEmitenteExit resolves it.
  auto q = AbreConsulta("SELECT CODIGO_ENTIDADE FROM KOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID", {{"ID", escolhido}});
  Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT")->SetAsFloat(escolhido.toDouble());
  edtEmitente->SetText(q->FieldByName("CODIGO_ENTIDADE")->AsString());
  edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::B_GravaClick(TComponent *) {
  if (ConfirmaInutilizacao(this)) inutiliza();
}

void TF_Inutilizacao_CTe::inutiliza() {
  ValidaFaixaInutilizacao(Q_inutilizacaoCTe, "ID_ENTIDADE_EMIT");
  // Filled only after the checks, which leave through Abort when a field is refused.
  Q_inutilizacaoCTe->FieldByName("CODIGO_EMPRESA")->SetAsInteger(empresaSelecionada());
  enviaInutilizacao();
}

void TF_Inutilizacao_CTe::enviaInutilizacao() {
  TDataSet *e = Q_inutilizacaoCTe;
  const int empresa = empresaSelecionada();
  std::unique_ptr<TQuery> p;
  QString cnpj;
  try {
    // Settings and tax number are read before anything is sent, so a database failure here cannot
    // leave a range half processed.
    p = AbreConsulta(SQLParametros, {{"CODIGO_EMPRESA", empresa}});
    cnpj = AbreConsulta("SELECT KOVRA.SO_NUMERO(CPF_CNPJ) CNPJ FROM KOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID",
                        {{"ID", e->FieldByName("ID_ENTIDADE_EMIT")->AsFloat()}})
               ->FieldByName("CNPJ")
               ->AsString();
  } catch (const std::exception &E) {
    throw Exception("Problemas ao Inutilizar numeração!\n" + QString::fromUtf8(E.what()));
  }
  if (p->IsEmpty()) {
    MessageDlg("Parâmetros não cadastrados para empresa " + QString::number(empresa) + "! Por Favor verifique!",
               mtWarning, {mbOK}, 0);
    Abort();
  }
  // Only companies whose MENSAGEIRO is M go on to the server; the others get the notice and
  // nothing is sent.
  if (p->FieldByName("MENSAGEIRO")->AsString() != "M") {
    MessageDlg("A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o"
               " serviço de Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001",
               mtWarning, {mbOK}, 0);
    Abort();
  }
  try {
    TConexaoManagerEdoc manager;
    manager.Configura({p->FieldByName("EDOC_HOST")->AsString(), p->FieldByName("EDOC_PORTA")->AsString(), cnpj,
                       p->FieldByName("EDOC_GRUPO")->AsString(), p->FieldByName("EDOC_USUARIO")->AsString(),
                       p->FieldByName("EDOC_SENHA")->AsString(), QString()});
    ServerURL = manager.ServerURL();
    const QStringList campos = {"Ano=" + p->FieldByName("ANO")->AsString(), "cnpj=" + cnpj,
                                "Serie=" + e->FieldByName("SERIE")->AsString(),
                                "CTIni=" + e->FieldByName("NUMERO_INICIAL")->AsString(),
                                "CTFin=" + e->FieldByName("NUMERO_FINAL")->AsString(),
                                "Justificativa=" + e->FieldByName("MOTIVO")->AsString().trimmed()};
    QStringList linhas;
    // Each entry is split at its first equals sign and the rest is kept whole: "Justificativa=erro
    // a=b" yields the value "erro a=b".
    for (const QString &c : campos) linhas << TConexaoManagerEdoc::Campo(c.section('=', 0, 0), c.section('=', 1));
    // The same entries go once more as a single field, one per line.
    linhas << TConexaoManagerEdoc::Campo("arquivo", campos.join("\r\n"));
    const QString retorno = manager.Post("/ManagerAPIWeb/cte/inutiliza", linhas);
    // Throws on a refusal, so the protocol is not set, Grava is not reached and the typed record
    // stays open for correction.
    ValidaRetornoInutilizacaoManager(retorno);
    QString mensagem;
    e->FieldByName("NUMERO_PROTOCOLO")->SetAsString(ProtocoloRetornoInutilizacao(retorno, false, mensagem));
    Grava();
    MessageDlg(mensagem, mtInformation, {mbOK}, 0);
  } catch (const EAbort &) {
    // A cancelled operation passes through without the failure message of the next handler.
    throw;
  } catch (const std::exception &E) {
    MostraFalhaInutilizacao(E);
    return;
  }
  // A fresh record for the next range; its emitter comes when the field is left again. The
  // list stays on the emitter just used.
  const QVariant emitente = e->FieldByName("ID_ENTIDADE_EMIT")->AsVariant();
  Q_inutilizacaoCTe->Close();
  Q_inutilizacaoCTe->Open();
  Q_inutilizacaoCTe->Insert();
  reabreLista(emitente);
}
