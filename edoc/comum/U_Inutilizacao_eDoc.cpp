/*
 * Sends ranges of goods-note or service-note numbers to be voided, stores the accepted ones, and
 * provides the screen, checks and answer parsing that the CT-e dialog also uses. The note type
 * must be set before the form is shown, because it decides the list's filter, the back end and the
 * server path. Saving confirms, validates and sends: goods notes go through the InutilizaNFe
 * callback unless the company's MENSAGEIRO is M, and service notes go to the manager server. On
 * both routes the record gets its protocol and is saved only after acceptance, and list and entry
 * are then reopened.
 */
#include "U_Inutilizacao_eDoc.h"

#include "Dialogs.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_Inutilizacao_CTe.h"
#include "U_KOVRA.h"

#include <memory>

namespace {

// Returns no rows on purpose; it only supplies the fields of the record being entered.
const char *const SQLEntrada = "SELECT * FROM KOVRA_MAT.INUTILIZACAO_NFE WHERE 1 = 0";

// TUpdateSQL fills each parameter from the field of the same name, so parameter names must match
// the fields of SQLEntrada.
const char *const SQLInsere =
    "INSERT INTO KOVRA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO,"
    " CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO, DATA_CRIACAO, USUARIO_CRIACAO)"
    " VALUES (:ID_INUTILIZACAO_NFE, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, :MOTIVO, :CODIGO_EMPRESA,"
    " :NUMERO_PROTOCOLO, :INDICADOR_OPERACAO, SYSDATE, USER)";

// Goods notes: every voiding of the company; service notes: those of its NFS-e series.
const char *const SQLLista =
    "SELECT I.*, SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO,"
    " DECODE(:NOTA_SERVICO_ELETRONICA, 1, 'M', P.MENSAGEIRO) MENSAGEIRO"
    " FROM KOVRA_MAT.INUTILIZACAO_NFE I, KOVRA_NFE.PARAMETROS P, KOVRA_VEN.PARAMETROS PV"
    " WHERE P.CODIGO_EMPRESA (+) = I.CODIGO_EMPRESA AND PV.CODIGO_EMPRESA (+) = I.CODIGO_EMPRESA"
    " AND I.CODIGO_EMPRESA = :CODIGO_EMPRESA AND I.NUMERO_PROTOCOLO IS NOT NULL"
    " AND (:NOTA_SERVICO_ELETRONICA = 0 OR TO_CHAR(I.SERIE) = PV.SERIE_NFSE)"
    " ORDER BY I.DATA_CRIACAO DESC";

// The tax number is reduced to digits and the year to two digits, the form in which both back ends
// receive them.
const char *const SQLManager =
    "SELECT P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO,"
    " KOVRA.SEGREDO('kovra_nfe.parametros.edoc_senha', P.CODIGO_EMPRESA) EDOC_SENHA, KOVRA.SO_NUMERO(E.CGC) CNPJ,"
    " TO_CHAR(SYSDATE, 'YY') ANO"
    " FROM KOVRA_NFE.PARAMETROS P, KOVRA_FIS.EMPRESA E"
    " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace

// Accepts an answer only if it holds "|102|" and none of the refusal words; an answer with both
// counts as refused. Returning normally means acceptance, and a refusal leaves as an exception
// with the server's text.
void ValidaRetornoInutilizacaoManager(const QString &retorno) {
  const bool recusado = retorno.contains("EXCEPTION") || retorno.contains("REJEICAO", Qt::CaseInsensitive) ||
                        retorno.contains("Rejeição", Qt::CaseInsensitive);
  if (!recusado && retorno.toUpper().contains("|102|")) return;
  QString texto = retorno;
  // Drops everything up to the second comma: "EXCEPTION,Erro,Série inválida" becomes "Série
  // inválida". Without a comma indexOf gives -1, so zero characters are removed and the text stays
  // whole.
  for (int i = 0; i < 2; ++i) texto.remove(0, texto.indexOf(',') + 1);
  throw Exception(texto);
}

// Splits an accepted answer into protocol and message; it does not check acceptance itself. With
// campoPorVirgula false, "135|102|Faixa inutilizada" becomes "135 102 Faixa inutilizada": the
// first word, "135", is the protocol, "102" is skipped and the rest is the message. With true, the
// message starts after the next comma, or right after the protocol if there is none.
QString ProtocoloRetornoInutilizacao(const QString &retorno, bool campoPorVirgula, QString &mensagem) {
  QString texto = retorno.trimmed();
  texto.replace('|', ' ').replace(';', ' ');
  const qsizetype branco = texto.indexOf(' ');
  const QString protocolo = branco < 0 ? texto : texto.left(branco);
  // With no blank in the answer, all of it is the protocol and the message is left empty.
  texto.remove(0, branco < 0 ? texto.size() : branco + 1);
  texto.remove(0, texto.indexOf(campoPorVirgula ? ',' : ' ') + 1);
  mensagem = texto;
  return protocolo;
}

// Builds the parts both dialogs have in common and returns plain pointers to them; the form is the
// owner, so callers must not delete them. Entrada and Lista are suffixes of the component names:
// "CTe" gives Q_inutilizacaoCTe, and an empty Lista gives Q_ListaInutilizacao. The y value is the
// top of the first label, and all other positions are offsets from it.
TTelaInutilizacao MontaTelaInutilizacao(TF_DetailGrid5 *Form, const QString &Entrada, const QString &Lista,
                                        const char *SQLEntrada, const char *SQLInsere, const char *SQLLista, int y) {
  Form->B_Grava->SetCaption("&Inutilizar");
  Form->B_Grava->SetHint("Inutiliza faixa de numeração");
  Form->B_Novo->SetVisible(false);
  Form->Novo1->SetVisible(false);
  TTelaInutilizacao t{};
  t.Entrada = NovaQueryEdoc(Form, "Q_inutilizacao" + Entrada, SQLEntrada);
  // With cached updates a posted record stays in memory until it is applied through the INSERT of
  // the update object, which is why DescartaEntradaInutilizacao can still drop it.
  t.Entrada->SetCachedUpdates(true);
  t.Upd = new TUpdateSQL(Form);
  t.Upd->SetName("Upd_inutilizacao" + Entrada);
  t.Upd->InsertSQL()->SetText(SQLInsere);
  t.Entrada->SetUpdateObject(t.Upd);
  t.DS_Entrada = new TDataSource(Form);
  t.DS_Entrada->SetDataSet(t.Entrada);
  t.Lista = NovaQueryEdoc(Form, "Q_ListaInutilizacao" + Lista, SQLLista);
  t.DS_Lista = new TDataSource(Form);
  t.DS_Lista->SetDataSet(t.Lista);

  auto rotulo = [Form](const QString &nome, const QString &texto, int x, int y) {
    auto *l = CreateControl<TLabel>(Form, Form, nome);
    l->SetCaption(texto);
    l->SetBounds(x, y, 160, 16);
    return l;
  };
  // Holds t by reference and reads DS_Entrada when called, so the data source must be created
  // before the first edit.
  auto edit = [Form, &t](const QString &nome, const QString &campo, int x, int y, int largura) {
    auto *e = CreateControl<TDBEdit>(Form, Form, nome);
    e->SetDataSource(t.DS_Entrada);
    e->SetDataField(campo);
    e->SetBounds(x, y, largura, 22);
    return e;
  };
  t.lblSerie = rotulo("lblSerie", "Série", 12, y);
  t.DBESerie = edit("DBESerie", "SERIE", 12, y + 16, 70);
  t.lblFaixaInicial = rotulo("lblFaixaInicial", "Faixa Inicial", 96, y);
  t.DBEFaixaInicial = edit("DBEFaixaInicial", "NUMERO_INICIAL", 96, y + 16, 120);
  t.lblFaixaFinal = rotulo("lblFaixaFinal", "Faixa Final", 230, y);
  t.DBEFaixaFinal = edit("DBEFaixaFinal", "NUMERO_FINAL", 230, y + 16, 120);
  t.lblMotivo = rotulo("lblMotivo", "Motivo", 12, y + 44);
  t.DBMMotivo = CreateControl<TDBMemo>(Form, Form, "DBMMotivo");
  t.DBMMotivo->SetDataSource(t.DS_Entrada);
  t.DBMMotivo->SetDataField("MOTIVO");
  t.DBMMotivo->SetBounds(12, y + 60, 730, 70);
  t.GridInutilizacao = CreateControl<TDBGrid>(Form, Form, "GridInutilizacao");
  t.GridInutilizacao->SetDataSource(t.DS_Lista);
  t.GridInutilizacao->SetReadOnly(true);
  t.GridInutilizacao->SetBounds(12, y + 140, 730, 280);
  // The first entry names std::tuple, which fixes the element type for the bare braces that
  // follow.
  for (auto [campo, titulo, largura] : {std::tuple{"SERIE", "Série", 40}, {"NUMERO_INICIAL", "Faixa Inicial", 70},
                                        {"NUMERO_FINAL", "Faixa Final", 70}, {"MOTIVO_FORMATADO", "Motivo", 170},
                                        {"DATA_CRIACAO", "Data", 120}, {"NUMERO_PROTOCOLO", "Protocolo", 120},
                                        {"USUARIO_CRIACAO", "Usuário", 70}})
    t.GridInutilizacao->AddColumn(campo, titulo, largura);
  Form->FirstTabField = t.DBESerie;
  return t;
}

bool ConfirmaInutilizacao(TF_DetailGrid5 *Form) {
  Form->ExecutaOnExit();
  // Any answer other than Yes counts as no, and the callers then send nothing.
  return MessageDlg("Deseja realmente Inutilizar essa faixa de numeração?", mtConfirmation, {mbYes, mbNo}, 0) == mrYes;
}

// Drops both the record still being typed and any posted one not yet applied, so closing the
// dialog stores nothing. A query that is not open is left alone.
void DescartaEntradaInutilizacao(TDataSet *Entrada) {
  if (!Entrada->Active()) return;
  Entrada->Cancel();
  Entrada->CancelUpdates();
}

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(TComponent *AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_Inutilizacao_eDoc");
  SetCaption("Inutilização de Numeração");
  SetBounds(0, 0, 760, 520);
  const TTelaInutilizacao t = MontaTelaInutilizacao(this, "Edoc", "", SQLEntrada, SQLInsere, SQLLista, 56);
  Q_inutilizacaoEdoc = t.Entrada, Q_ListaInutilizacao = t.Lista, Upd_inutilizacaoEdoc = t.Upd;
  DS_inutilizacaoEdoc = t.DS_Entrada, DS_ListaInutilizacao = t.DS_Lista;
  lblSerie = t.lblSerie, lblFaixaInicial = t.lblFaixaInicial, lblFaixaFinal = t.lblFaixaFinal, lblMotivo = t.lblMotivo;
  DBESerie = t.DBESerie, DBEFaixaInicial = t.DBEFaixaInicial, DBEFaixaFinal = t.DBEFaixaFinal;
  DBMMotivo = t.DBMMotivo, GridInutilizacao = t.GridInutilizacao;
  // Only this dialog has an operation, so its column is added after the shared ones.
  GridInutilizacao->AddColumn("INDICADOR_OPERACAO", "Operação", 60);
  lblOperacao = CreateControl<TLabel>(this, this, "lblOperacao");
  lblOperacao->SetCaption("Operação");
  lblOperacao->SetBounds(364, 56, 160, 16);
  cbOperacao = CreateControl<TComboBox>(this, this, "cbOperacao");
  cbOperacao->SetStyle(csDropDownList);
  // The item's position is the value stored in INDICADOR_OPERACAO, 0 for Entrada and 1 for Saída,
  // so the order of these two items must not change.
  cbOperacao->Items()->Add("0 - Entrada");
  cbOperacao->Items()->Add("1 - Saída");
  cbOperacao->SetItemIndex(1);
  cbOperacao->SetBounds(364, 72, 140, 22);
  // Only the mouse changes the operation.
  cbOperacao->OnKeyDown = [](TComponent *, int &Key, TShiftState) { Key = 0; };
  cbOperacao->OnKeyPress = [](TComponent *, QChar &Key) { Key = QChar(); };
  // A record already begun takes the operation chosen after its first keystroke too.
  cbOperacao->OnChange = [this](TComponent *) {
    if (Q_inutilizacaoEdoc->State() == dsInsert)
      Q_inutilizacaoEdoc->FieldByName("INDICADOR_OPERACAO")->SetAsInteger(cbOperacao->ItemIndex());
  };
  // The ID is drawn here, before the row is saved, and gravaXmlInutilizacao later uses it to find
  // that row.
  Q_inutilizacaoEdoc->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("ID_INUTILIZACAO_NFE")->SetAsFloat(RetornaProximoSequencial("kovra_mat.sq_inutilizacao_nfe"));
    d->FieldByName("INDICADOR_OPERACAO")->SetAsInteger(cbOperacao->ItemIndex());
  };
}

// Exactly 1 selects service notes; other values mean goods notes. It only sets the flag, so it has
// to run before the list is opened.
void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) {
  notaServico = pnota_servico_eletronica == 1;
}

// Reloads the list for the session company and note type, then empties the entry. Closing the
// entry loses the current record, so whatever still needs its fields must run first.
void TF_Inutilizacao_eDoc::reabre() {
  Q_ListaInutilizacao->Close();
  Q_ListaInutilizacao->ParamByName("CODIGO_EMPRESA")->SetAsInteger(RetornaEmpresa());
  Q_ListaInutilizacao->ParamByName("NOTA_SERVICO_ELETRONICA")->SetAsInteger(notaServico ? 1 : 0);
  Q_ListaInutilizacao->Open();
  Q_inutilizacaoEdoc->Close();
  Q_inutilizacaoEdoc->Open();
}

void TF_Inutilizacao_eDoc::FormShow(TComponent *Sender) {
  MainTable = Q_inutilizacaoEdoc;
  reabre();
  TF_DetailGrid5::FormShow(Sender);
}

void TF_Inutilizacao_eDoc::FormClose(TComponent *Sender, TCloseAction &Action) {
  DescartaEntradaInutilizacao(Q_inutilizacaoEdoc);
  TF_DetailGrid5::FormClose(Sender, Action);
}

void TF_Inutilizacao_eDoc::B_GravaClick(TComponent *) {
  if (ConfirmaInutilizacao(this)) inutiliza();
}

// Stops at the first problem: recusa shows the message and calls Abort, whose exception also ends
// the caller. With a null CampoEmitente the emitter check is skipped, as for the dialog that has
// no emitter field.
void ValidaFaixaInutilizacao(TDataSet *q, const char *CampoEmitente) {
  auto recusa = [](const QString &mensagem, TMsgDlgType tipo = mtInformation) {
    MessageDlg(mensagem, tipo, {mbOK}, 0);
    Abort();
  };
  auto vazio = [q](const char *campo) { return q->FieldByName(campo)->IsNull(); };
  if (vazio("NUMERO_INICIAL")) recusa("O Campo faixa inicial deve ser preenchido!");
  if (vazio("NUMERO_FINAL")) recusa("O Campo faixa final deve ser preenchido!");
  if (vazio("SERIE")) recusa("O Campo Série deve ser preenchido!");
  if (CampoEmitente && vazio(CampoEmitente)) recusa("O Emitente deve ser preenchido!");
  // Equal limits pass, so 10 to 10 voids a single number, while 10 to 9 is refused.
  if (q->FieldByName("NUMERO_FINAL")->AsFloat() < q->FieldByName("NUMERO_INICIAL")->AsFloat())
    recusa("O campo faixa inicial não pode ser maior que o campo faixa final!", mtWarning);
  // Blanks at either end do not count towards the length: a reason of 14 characters plus a space
  // is refused.
  if (q->FieldByName("MOTIVO")->AsString().trimmed().size() < 15)
    recusa("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!");
}

void MostraFalhaInutilizacao(const std::exception &E) {
  MessageDlg("Problemas ao inutilizar faixa de numeração!\n" + QString::fromUtf8(E.what()), mtError, {mbOK}, 0);
}

void TF_Inutilizacao_eDoc::inutiliza() {
  TDataSet *q = Q_inutilizacaoEdoc;
  ValidaFaixaInutilizacao(q);
  // Set here because the list filters on the company, and a row without it would not appear there.
  q->FieldByName("CODIGO_EMPRESA")->SetAsInteger(RetornaEmpresa());
  enviaInutilizacao(q->FieldByName("NUMERO_INICIAL")->AsString(), q->FieldByName("NUMERO_FINAL")->AsString(),
                    RetornaEmpresa(), q->FieldByName("SERIE")->AsString(), q->FieldByName("MOTIVO")->AsString().trimmed());
}

// The protocol must be in the record before Grava, since the list shows only rows that have one.
void TF_Inutilizacao_eDoc::gravaComProtocolo(const QString &protocolo) {
  setarProtocolo(protocolo);
  Q_inutilizacaoEdoc->FieldByName("NUMERO_PROTOCOLO")->SetAsString(protocolo);
  Grava();
}

void TF_Inutilizacao_eDoc::enviaInutilizacao(const QString &inicial, const QString &final, int empresa,
                                             const QString &serie, const QString &justificativa) {
  // The company's settings; a first voiding has no list row to state the back end, so the
  // company's own MENSAGEIRO decides.
  TQuery parametros;
  QString mensageiro;
  try {
    parametros.SetDatabaseName("Data_Base");
    parametros.SQL()->SetText(SQLManager);
    parametros.ParamByName("CODIGO_EMPRESA")->SetAsInteger(empresa);
    parametros.Open();
    // Service notes go to the manager server whatever the company's setting says.
    mensageiro = notaServico ? QString("M") : RetornaMensageiroEmpresa(empresa);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Problemas ao Inutilizar numeração!\n" + QString::fromUtf8(E.what()));
  }
  const QString ano = parametros.FieldByName("ANO")->AsString(), cnpj = parametros.FieldByName("CNPJ")->AsString();
  try {
    if (mensageiro != "M") {
      // InutilizaNumeracaoDaAba hands the callback over. Without it this route cannot send, and
      // the message is shown by the handler at the end.
      if (!InutilizaNFe) throw Exception("O Gerenciador e-Doc dos componentes fiscais não está aberto.");
      const TRetornoManager r = InutilizaNFe(ano, cnpj, "55", serie, inicial, final, justificativa);
      setarRetorno(r.descricaoRetorno);
      // a refused range is a warning, not news of a voiding
      MessageDlg(r.codigoRetorno + " - " + r.descricaoRetorno, r.codigoRetorno == "102" ? mtInformation : mtWarning,
                 {mbOK}, 0);
      // With any other code nothing is saved, and the record stays open so the range can be
      // corrected and sent again.
      if (r.codigoRetorno != "102") return;
      gravaComProtocolo(r.protocolo);
      try {
        // Runs after the row is saved, because it updates that row, and before reabre, which
        // closes the record that holds the ID.
        gravaXmlInutilizacao(r.XML.join(""));
      } catch (const std::exception &E) {
        // Thrown inside the outer try, so the user sees this text within the general failure
        // message, and reabre is not reached.
        throw Exception("Problemas ao setar o XML da inutilizacao!\n" + QString::fromUtf8(E.what()));
      }
      reabre();
      return;
    }
    TConexaoManagerEdoc manager;
    manager.Configura({parametros.FieldByName("EDOC_HOST")->AsString(), parametros.FieldByName("EDOC_PORTA")->AsString(),
                       cnpj, parametros.FieldByName("EDOC_GRUPO")->AsString(),
                       parametros.FieldByName("EDOC_USUARIO")->AsString(),
                       parametros.FieldByName("EDOC_SENHA")->AsString(), QString()});
    ServerURL = manager.ServerURL();
    manager.Cliente.Request.ContentType = "application/x-www-form-urlencoded";
    using C = TConexaoManagerEdoc;
    // The note type changes only the path; the fields sent are the same for both.
    const QString retorno = manager.Post(
        notaServico ? "/ManagerAPIWeb/nfse/inutiliza" : "/ManagerAPIWeb/nfe/inutiliza",
        {C::Campo("Grupo", parametros.FieldByName("EDOC_GRUPO")->AsString()), C::Campo("CNPJ", cnpj),
         C::Campo("Ano", ano), C::Campo("Serie", serie), C::Campo("NFIni", inicial), C::Campo("NFFin", final),
         C::Campo("Justificativa", justificativa)});
    // Must come before validaRetornoInutilizacao, which takes the first word as protocol without
    // checking whether the range was accepted.
    ValidaRetornoInutilizacaoManager(retorno);
    validaRetornoInutilizacao(retorno);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    MostraFalhaInutilizacao(E);
  }
}

// Despite its name it expects an answer already accepted: it extracts the protocol, saves the
// record, shows the message and reopens the queries.
void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const QString &retorno) {
  QString mensagem;
  const QString protocolo = ProtocoloRetornoInutilizacao(retorno, true, mensagem);
  setarRetorno(mensagem);
  gravaComProtocolo(protocolo);
  MessageDlg(mensagem, mtInformation, {mbOK}, 0);
  reabre();
}

// The XML is written by a separate UPDATE because SQLInsere has no such column.
void TF_Inutilizacao_eDoc::gravaXmlInutilizacao(const QString &xml) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("UPDATE KOVRA_MAT.INUTILIZACAO_NFE SET XML = :XML WHERE ID_INUTILIZACAO_NFE = :ID");
  q.ParamByName("XML")->SetAsString(xml);
  q.ParamByName("ID")->SetAsFloat(Q_inutilizacaoEdoc->FieldByName("ID_INUTILIZACAO_NFE")->AsFloat());
  q.ExecSQL();
}

// The first flag that is set wins, in the order MDF-e, CT-e; without either, the goods or service
// note dialog opens. The callback goes only to that last dialog.
void InutilizaNumeracaoDaAba(bool abaMDFe, bool abaCTe, bool abaNFSe, const TInutilizaNFe &InutilizaNFe) {
  if (abaMDFe) {
    MessageDlg("Falta Desenvolver!", mtWarning, {mbOK}, 0);
    return;
  }
  if (abaCTe) {
    // Created without an owner, so the unique_ptr alone frees the form when the function ends.
    std::unique_ptr<TF_Inutilizacao_CTe> dialogo(CreateForm<TF_Inutilizacao_CTe>(nullptr));
    dialogo->ShowModal();
    return;
  }
  std::unique_ptr<TF_Inutilizacao_eDoc> dialogo(CreateForm<TF_Inutilizacao_eDoc>(nullptr));
  // Type and callback are set before ShowModal, because FormShow already opens the list with the
  // note type.
  dialogo->setarTipoInutilizacao(abaNFSe ? 1 : 0);
  dialogo->InutilizaNFe = InutilizaNFe;
  dialogo->ShowModal();
}
