/*
 * Lists the correction letters of one authorised invoice and sends new ones through a
 * document-manager server. gerenciarCCE loads the note and shows the form; enviarCCE checks the
 * note on the server, transmits the letter under a row lock, stores it and mails it.
 * TCartaCorrecaoEletronica holds the screen, the database work and the order of steps, while
 * TF_CartaCorrecaoEletronica supplies the server requests and parses the replies. The two halves
 * communicate through the object returned by Estado(): the parser writes status, message and
 * protocol, and the sender clears them before a request and reads them after it.
 */
#include "U_CartaCorrecaoEletronica.h"

#include "U_CartaCorrecaoEletronicaDetalhe.h"
#include "U_CartaCorrecaoEletronicaImpressao.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

TF_CartaCorrecaoEletronica *F_CartaCorrecaoEletronica = nullptr;

namespace {

// How long a send waits for another session's send of the same note (milliseconds).
int EsperaTravaNota() {
  // Unset, non-numeric, zero and negative values fall back to 30000, so the wait is never
  // unlimited: "5000" gives 5000, while "abc" or "-1" gives 30000.
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("KOVRA_CCE_LOCK_TIMEOUT", &ok);
  return ok && ms > 0 ? ms : 30000;
}

}  // namespace

// ComXmlCarta adds the XML of the letter with the highest sequence number, which is null when the
// note has none. The recipient is a left join, so a note without a registered recipient is still
// found.
QString SQLNotaCartaCorrecao(bool ComXmlCarta) {
  return QString(
             "SELECT /*PRG# 8994*/ n.id_nota_fiscal, n.especie, n.serie, n.numero numero_documento, n.chave_acesso,"
             " n.data_emissao, n.data_saida_entrada, n.id_entidade_dest codigo_entidade, d.cpf_cnpj cnpj_cpf_dest,"
             " d.razao_social nome_dest,"
             " n.valor_total, n.situacao, n.codigo_empresa, n.tipo_documento, uf.uf, uf.codigo_orgao_sefaz,"
             " uf.fuso_horario, n.sequencial_transportadora, e.mail_faturamento_saida, e.smtp, e.porta,"
             " e.utiliza_autenticacao_servidor, kovra.so_numero(e.cgc) cnpj_emitente_nfe, e.razao_social,"
             " e.possui_conexao_segura_ssl, e.possui_conexao_segura_tls") +
         (ComXmlCarta ? ", (SELECT c.xml FROM kovra_nfe.nota_fiscal_cce c WHERE c.id_nota_fiscal = n.id_nota_fiscal"
                        " ORDER BY c.sequencial_evento DESC LIMIT 1) xml_cce"
                      : "") +
         // The issuer's state answers for the note.
         " FROM kovra_nfe.nota_fiscal n"
         " JOIN kovra_fis.empresa e ON n.codigo_empresa = e.codigo_empresa"
         " JOIN kovra_mat.estado uf ON uf.uf = e.uf"
         " LEFT JOIN kovra_ven.entidade d ON d.id_entidade = n.id_entidade_dest"
         " WHERE n.id_nota_Fiscal = :id_nota_fiscal";
}

TCartaCorrecaoEletronica::TCartaCorrecaoEletronica(TComponent *AOwner) : TF_EntryGrid5(AOwner) {
  SetCaption("Carta de Correção Eletrônica");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 980, 560);
  // Editing and deleting are hidden because a letter, once registered, is only listed, printed or
  // mailed again from this form.
  B_Altera->SetVisible(false);
  B_Exclui->SetVisible(false);
  B_Localiza->SetVisible(false);
  Altera1->SetVisible(false);
  Exclui1->SetVisible(false);
  B_Pesquisa_Principal->SetVisible(true);
  B_Pesquisa_Principal->SetCaption("&Reenviar Email");
  B_Pesquisa_Principal->SetHint("Reenviar o XML da carta ao destinatário");
  B_Filtro->SetCaption("Pre&view");
  B_Filtro->SetHint("Visualizar a carta");
  B_Print->SetCaption("Im&prime");
  B_Print->SetHint("Imprimir a carta");
  Filtro1->SetCaption("Pre&view");
  Filtro1->SetShortCut(TextToShortCut("Ctrl+V"));
  ReenviarEmail1 = CriaItem(this, PopupMenu1, "ReenviarEmail1", "Reenviar Email", "Ctrl+R");
  ReenviarEmail1->OnClick = [this](TComponent *s) { B_Pesquisa_PrincipalClick(s); };
  B_Pesquisa_Principal->OnClick = [this](TComponent *s) { B_Pesquisa_PrincipalClick(s); };

  const auto consulta = [this](const QString &nome, const QString &sql) { return NovaQueryEdoc(this, nome, sql); };
  Q_NFe = consulta("Q_NFe", SQLNotaCartaCorrecao(false));
  Q_NFe->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR_TOTAL")->SetDisplayFormat(",0.00"); };
  DS_NFe = new TDataSource(this);
  DS_NFe->SetName("DS_NFe");
  DS_NFe->SetDataSet(Q_NFe);
  // The statement starts from the note and left-joins the letters. A note without letters
  // therefore gives one row with a null ID_NOTA_FISCAL_CCE, so code must test that field and not
  // just IsEmpty.
  MainTable->SQL()->SetText(
      "SELECT /*PRG# 8994*/ c.id_nota_fiscal_cce, c.texto_correcao, c.sequencial_evento, c.data_registro_evento,"
      " c.xml, c.numero_protocolo, c.data_criacao, c.usuario_criacao, c.data_ultimo_email, c.usuario_ultimo_email,"
      " n.id_nota_fiscal codigo, n.chave_acesso, n.codigo_empresa, n.id_entidade_dest codigo_entidade,"
      " n.numero numero_documento,"
      " to_char(c.data_criacao, 'dd/MM/yyyy') || '  ' || c.usuario_criacao criacao,"
      " to_char(c.data_ultimo_email, 'dd/MM/yyyy') || '  ' || c.usuario_ultimo_email email,"
      " e.mail_faturamento_saida, e.smtp, e.porta"
      " FROM kovra_nfe.nota_fiscal n"
      " JOIN kovra_fis.empresa e ON e.codigo_empresa = n.codigo_empresa"
      " LEFT JOIN kovra_nfe.nota_fiscal_cce c ON n.id_nota_fiscal = c.id_nota_fiscal"
      " WHERE n.id_nota_fiscal = :id_nota_fiscal"
      " ORDER BY c.sequencial_evento");
  // Binding on open lets any code simply close and open the table to refresh it. NotaAtual must be
  // set before the first open.
  MainTable->BeforeOpen = [this](TDataSet *) { MainTable->ParamByName("id_nota_fiscal")->SetAsFloat(NotaAtual); };
  // Only the two e-mail columns can be changed through the grid's dataset; the remaining columns
  // of a stored letter are out of its reach.
  UPD_MainTable->ModifySQL()->SetText(
      "update kovra_nfe.nota_fiscal_cce set data_ultimo_email = :data_ultimo_email,"
      " usuario_ultimo_email = :usuario_ultimo_email where id_nota_fiscal_cce = :OLD_id_nota_fiscal_cce");
  // Letters are inserted by enviarCCE's own statement and not through the dataset, so insert and
  // delete are replaced by statements that change nothing.
  UPD_MainTable->InsertSQL()->SetText("SELECT 1 FROM DUAL");
  UPD_MainTable->DeleteSQL()->SetText("SELECT 1 FROM DUAL");
  // The posted row is first sent to the database and then dropped from the update cache; the base
  // handler runs after both.
  MainTable->AfterPost = [this](TDataSet *d) {
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
    MainTableAfterPost(d);
  };
  MainTable->AfterScroll = [this](TDataSet *) { Atualiza_Tela(); };
  // The next number is one more than the highest number either stored or refused. With letters up
  // to 2 and a refused 3 it gives 4; with neither it gives 1.
  Q_buscaEvento = consulta(
      "Q_buscaEvento",
      "SELECT /*PRG# 8994*/ GREATEST(NVL((SELECT MAX(sequencial_evento) FROM kovra_nfe.nota_fiscal_cce"
      " WHERE id_nota_fiscal = :id_nota_fiscal), 0), NVL((SELECT MAX(sequencial_evento)"
      " FROM kovra_nfe.nota_fiscal_cce_recusada WHERE id_nota_fiscal = :id_nota_fiscal), 0)) + 1 evento FROM dual");
  Q_Parametros = consulta("Q_Parametros", "SELECT /*PRG# 8994*/ p.codigo_empresa, p.mensageiro, p.impressoras_edoc"
                                          " FROM kovra_nfe.parametros p WHERE p.codigo_empresa = :codigo_empresa");
  // The row is found through the database session's user name, compared without regard to case or
  // surrounding blanks.
  Q_UsuarioPreferencias = consulta(
      "Q_UsuarioPreferencias",
      "SELECT /*PRG# 8994*/ P.ID_USUARIO_PREFERENCIAS, P.UTILIZA_IMPRESSAO_EDOC, P.IMPRESSORA, P.ID_ENTIDADE"
      " FROM KOVRA.USUARIO_PREFERENCIAS P JOIN KOVRA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = P.ID_ENTIDADE"
      " WHERE UPPER(TRIM(F.USERNAME)) = UPPER(TRIM(USER))");
  // Only addresses of type 'FA' receive the letter, in the order of their ids.
  Q_DadosEmail = consulta("Q_DadosEmail", "SELECT /*PRG# 8994*/ e.id_entidade_email, e.email"
                                          " FROM kovra_ven.entidade_email e"
                                          " WHERE e.id_entidade = :id_entidade AND e.tipo_mail = 'FA'"
                                          " ORDER BY e.id_entidade_email");

  pnlNota = CreateControl<TPanel>(this, this, "pnlNota");
  pnlNota->SetAlign(alTop);
  pnlNota->SetHeight(104);
  pnlNota->SetBevelOuter(bvNone);
  // edit and label point at the members to fill. label is null unless the caption changes later,
  // which holds for the entity code and the second date.
  struct TCampoNota {
    TDBEdit **edit;
    TLabel **label;
    const char *nome, *campo, *titulo;
    int x, y, largura;
  };
  const TCampoNota campos[] = {
      {&edtCodigo, nullptr, "edtCodigo", "ID_NOTA_FISCAL", "Código", 8, 4, 80},
      {&edtEspecie, nullptr, "edtEspecie", "ESPECIE", "Espécie", 96, 4, 60},
      {&edtSerie, nullptr, "edtSerie", "SERIE", "Série", 164, 4, 50},
      {&edtNumero, nullptr, "edtNumero", "NUMERO_DOCUMENTO", "Número", 222, 4, 90},
      {&edtChave, nullptr, "edtChave", "CHAVE_ACESSO", "Chave de Acesso", 320, 4, 370},
      {&edtEmissao, nullptr, "edtEmissao", "DATA_EMISSAO", "Data Emissão", 698, 4, 100},
      {&edtSaida, &lblSaida, "edtSaida", "DATA_SAIDA_ENTRADA", "Data Saída", 806, 4, 100},
      {&edtEntidade, &lblEntidade, "edtEntidade", "CODIGO_ENTIDADE", "Código Cliente", 8, 52, 100},
      {&edtCnpj, nullptr, "edtCnpj", "CNPJ_CPF_DEST", "CNPJ/CPF", 116, 52, 150},
      {&edtRazaoSocial, nullptr, "edtRazaoSocial", "NOME_DEST", "Razão Social", 274, 52, 460},
      {&edtValor, nullptr, "edtValor", "VALOR_TOTAL", "Valor Total", 742, 52, 134},
  };
  for (const TCampoNota &c : campos) {
    // The label's name derives from the edit's: "edtSerie" gives "lblSerie". A new entry must keep
    // the edt prefix or both controls would ask for the same name.
    auto *rotulo = CreateControl<TLabel>(this, pnlNota, QString(c.nome).replace("edt", "lbl"));
    rotulo->SetCaption(c.titulo);
    rotulo->SetBounds(c.x, c.y, c.largura, 16);
    if (c.label) *c.label = rotulo;
    auto *edit = CreateControl<TDBEdit>(this, pnlNota, c.nome);
    edit->SetBounds(c.x, c.y + 18, c.largura, 23);
    edit->SetDataSource(DS_NFe);
    edit->SetDataField(c.campo);
    edit->SetReadOnly(true);
    *c.edit = edit;
  }

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_MainTable);
  DBGrid1->SetReadOnly(true);
  struct TColunaCarta {
    const char *campo, *titulo;
    int largura;
  };
  static const TColunaCarta colunas[] = {{"SEQUENCIAL_EVENTO", "Id Evento", 70},
                                         {"NUMERO_PROTOCOLO", "Protocolo", 130},
                                         {"DATA_REGISTRO_EVENTO", "Registrado em", 140},
                                         {"CRIACAO", "Criado em", 150},
                                         {"TEXTO_CORRECAO", "Texto Correção", 300},
                                         {"EMAIL", "Último Email", 150}};
  for (const TColunaCarta &c : colunas) DBGrid1->AddColumn(c.campo, c.titulo, c.largura);
  // A letter never e-mailed stands out in red.
  DBGrid1->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                     TGridDrawState State) {
    TCanvas *canvas = DBGrid1->Canvas();
    if (State & gdSelected) {
      canvas->Font()->SetColor(clWhite);
      canvas->Brush()->SetColor(RGB(10, 36, 106));
    } else {
      // EMAIL joins date and user with blanks between them, so a letter never mailed may give
      // blanks instead of an empty text; hence the trim.
      canvas->Font()->SetColor(MainTable->FieldByName("EMAIL")->AsString().trimmed().isEmpty() ? clRed : clBlack);
    }
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  cxGridTV = nullptr;
  Grid = DBGrid1;
}

// Reads the open note, so it is valid only after gerenciarCCE has opened Q_NFe.
int TCartaCorrecaoEletronica::Empresa() const { return Q_NFe->FieldByName("CODIGO_EMPRESA")->AsInteger(); }
QString TCartaCorrecaoEletronica::Chave() const { return Q_NFe->FieldByName("CHAVE_ACESSO")->AsString(); }

// Walks the table and skips the null row of a note without letters, for which the result is 0. The
// record position is put back afterwards, so the user's selection is not lost.
int TCartaCorrecaoEletronica::QuantidadeCartas() {
  int n = 0;
  const int registro = MainTable->RecNo();
  for (MainTable->First(); !MainTable->Eof(); MainTable->Next())
    if (!MainTable->FieldByName("ID_NOTA_FISCAL_CCE")->IsNull()) ++n;
  if (registro > 0) MainTable->SetRecNo(registro);
  return n;
}

// Entry point for one note. qtdeCCe is filled before the modal form and again after it, so the
// caller gets the count including letters sent meanwhile. When the note is refused, Abort leaves
// before qtdeCCe is touched.
void TCartaCorrecaoEletronica::gerenciarCCE(int id_nota_fiscal, short &qtdeCCe) {
  NotaAtual = id_nota_fiscal;
  Q_NFe->Close();
  Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(id_nota_fiscal);
  Q_NFe->Open();
  if (Q_NFe->IsEmpty() || Q_NFe->FieldByName("SITUACAO")->AsString() != "A") {
    Application->MessageBox("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!", "Atenção",
                            MB_OK | MB_ICONWARNING);
    Abort();
  }
  setaLabelsNotaEntradaSaida(Q_NFe->FieldByName("TIPO_DOCUMENTO")->AsInteger());
  MainTable->Close();
  MainTable->Open();
  qtdeCCe = short(QuantidadeCartas());
  Q_buscaEvento->Close();
  Q_buscaEvento->ParamByName("id_nota_fiscal")->SetAsFloat(id_nota_fiscal);
  Q_buscaEvento->Open();
  // This number is provisional: enviarCCE reads it again under the lock, because another session
  // may use it while the form is open.
  idEvento = short(Q_buscaEvento->FieldByName("EVENTO")->AsInteger());
  ShowModal();
  qtdeCCe = short(QuantidadeCartas());
}

// Type 1 is labelled as an outgoing note with a customer; other values are labelled as incoming
// with a supplier.
void TCartaCorrecaoEletronica::setaLabelsNotaEntradaSaida(int tipoDocumento) {
  lblEntidade->SetCaption(tipoDocumento == 1 ? "Código Cliente" : "Código Fornecedor");
  lblSaida->SetCaption(tipoDocumento == 1 ? "Data Saída" : "Data Entrada");
}

void TCartaCorrecaoEletronica::FormShow(TComponent *Sender) {
  // The detail form exists from here until FormDestroy, and exibirLog, B_NovoClick and enviarCCE
  // use it without testing for null. Its Tela points back to this form.
  Application->CreateForm(F_CartaCorrecaoEletronicaDetalhe);
  F_CartaCorrecaoEletronicaDetalhe->Tela = this;
  TF_EntryGrid5::FormShow(Sender);
  // The sending state is static in the derived class and outlives the form, so the protocol and
  // mail flag of an earlier note are wiped on each show.
  Estado().protocolo.clear();
  Estado().statusEmail = false;
  Q_UsuarioPreferencias->Close();
  Q_UsuarioPreferencias->Open();
  Q_Parametros->Close();
  // Empresa() needs Q_NFe open, which gerenciarCCE ensures before ShowModal.
  Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(Empresa());
  Q_Parametros->Open();
  Atualiza_Tela();
}

void TCartaCorrecaoEletronica::FormDestroy(TComponent *Sender) {
  // Only the detail form tied to this instance is released. The global is cleared before Free, so
  // code running during the destruction does not find a form that is going away.
  if (F_CartaCorrecaoEletronicaDetalhe && F_CartaCorrecaoEletronicaDetalhe->Tela == this) {
    TF_CartaCorrecaoEletronicaDetalhe *detalhe = F_CartaCorrecaoEletronicaDetalhe;
    F_CartaCorrecaoEletronicaDetalhe = nullptr;
    detalhe->Free();
  }
  TF_EntryGrid5::FormDestroy(Sender);
}

void TCartaCorrecaoEletronica::MainTableAfterOpen(TDataSet *DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  Atualiza_Tela();
}

void TCartaCorrecaoEletronica::Atualiza_Tela() {
  // Active is tested first because this also runs before the table opens. The null id is the
  // placeholder row of a note without letters, for which printing, preview and mailing stay
  // disabled.
  const bool carta = MainTable->Active() && !MainTable->IsEmpty() &&
                     !MainTable->FieldByName("ID_NOTA_FISCAL_CCE")->IsNull();
  for (TControl *c : {static_cast<TControl *>(B_Print), static_cast<TControl *>(B_Pesquisa_Principal),
                      static_cast<TControl *>(B_Filtro)})
    c->SetEnabled(carta);
  for (TMenuItem *m : {ReenviarEmail1, Filtro1, Imprime1}) m->SetEnabled(carta);
}

void TCartaCorrecaoEletronica::B_NovoClick(TComponent *) {
  // The detail form is reused between letters, so the previous text is cleared before it is shown
  // again.
  F_CartaCorrecaoEletronicaDetalhe->limparFormulario();
  F_CartaCorrecaoEletronicaDetalhe->vEmpresa = Empresa();
  F_CartaCorrecaoEletronicaDetalhe->ShowModal();
  Atualiza_Tela();
}

// Red lines are also bold, which is what the error dialog tells the user to look for.
// ProcessMessages repaints the log during a long send, but it also handles clicks; that is why
// enviarCCE disables the controls before its first log line.
void TCartaCorrecaoEletronica::exibirLog(const QString &texto, TColor cor) {
  TRichEdit *log = F_CartaCorrecaoEletronicaDetalhe->logProgresso;
  log->SelAttributes()->SetColor(cor);
  log->SelAttributes()->SetStyle(cor == clRed ? fsBold : 0);
  log->Lines()->Add(texto);
  if (F_CartaCorrecaoEletronicaDetalhe->Visible() && log->CanFocus()) log->SetFocus();
  Application->ProcessMessages();
}

QString TCartaCorrecaoEletronica::removeCaracteresEnter(const QString &texto) {
  static const QString simbolos = QString::fromUtf8("<>!@#$%¨&*()_-+={}[]?;:,.|/*\"~^´`");
  QString t = texto;
  for (const auto &[de, para] : {std::pair{QChar(0x00E7), QChar('c')}, std::pair{QChar(0x00C7), QChar('C')}}) {
    const qsizetype i = t.indexOf(de);
    if (i >= 0) t[i] = para;
  }
  QString limpo;
  // Accented letters pass because they count as letters. A carriage return becomes two blanks and
  // a line feed is dropped, so "a\r\nb" gives "a  b"; tabs and symbols outside the list disappear.
  for (const QChar c : t) {
    if (c.isLetterOrNumber() || c == ' ' || simbolos.contains(c))
      limpo += c;
    else if (c == '\r')
      limpo += "  ";
  }
  return limpo;
}

// Turns a server reply containing EXCEPTION into a thrown Exception, removing at most two
// delimited fields from the front. With ";" as delimiter, "EXCEPTION;X;text" throws "text";
// without a delimiter the whole reply becomes the message.
void TCartaCorrecaoEletronica::validaException(const QString &retorno, const QString &delimitador) {
  if (!retorno.contains("EXCEPTION")) return;
  QString resto = retorno;
  for (int i = 0; i < 2 && !delimitador.isEmpty(); ++i) {
    const qsizetype p = resto.indexOf(delimitador);
    if (p < 0) break;
    resto = resto.mid(p + delimitador.size());
  }
  throw Exception(resto);
}

// Runs on the same database as enviarCCE's open transaction, so it lasts only if that is
// committed. NOT EXISTS makes recording the same number twice harmless.
void TCartaCorrecaoEletronica::RegistraSequenciaRecusada(int sequencia) {
  TParams params;
  params.CreateParam(ftFloat, "nota", ptInput)->SetAsFloat(NotaAtual);
  params.CreateParam(ftInteger, "sequencia", ptInput)->SetAsInteger(sequencia);
  Q_NFe->Database()->Execute("INSERT INTO kovra_nfe.nota_fiscal_cce_recusada (id_nota_fiscal, sequencial_evento)"
                             " SELECT :nota, :sequencia FROM dual WHERE NOT EXISTS (SELECT 1"
                             " FROM kovra_nfe.nota_fiscal_cce_recusada WHERE id_nota_fiscal = :nota"
                             " AND sequencial_evento = :sequencia)",
                             &params);
}

// Order matters here: check the note, lock it, take the number, transmit, store, commit, and only
// then mail. Failures up to the commit raise an exception that reaches the outer handler, which
// unlocks the form and shows the message.
void TCartaCorrecaoEletronica::enviarCCE(TComponent *) {
  TF_CartaCorrecaoEletronicaDetalhe *detalhe = F_CartaCorrecaoEletronicaDetalhe;
  TEstadoEnvioCCe &estado = Estado();
  try {
    estado.cStat.clear();
    detalhe->habilitarControles(false);
    detalhe->logProgresso->Clear();
    exibirLog("Configurando transmissão", clBlack);
    exibirLog("Consultando situação da NFe...", clBlack);
    // Cleared so that a reply without a status cannot pass the test below with the value of an
    // earlier request.
    estado.status.clear();
    consultarNFeManagerEdoc();
    if (estado.status != StatusAutorizado()) throw Exception(estado.mensagem);

    TDatabase *banco = Q_NFe->Database();
    // The text is stored exactly as typed; only the transmitted copy goes through
    // removeCaracteresEnter.
    const QString digitado = detalhe->cxMemoTextoCorrecao->Text();
    double chaveCarta = 0;
    banco->StartTransaction();
    try {
      // The note stays locked from the number to the commit: a second send of it waits,
      // and so never takes the number this one is sending.
      banco->RunNative("SELECT set_config('lock_timeout', $1, true)", {QString::number(EsperaTravaNota()) + "ms"});
      // SQLSTATE 55P03 is PostgreSQL's lock_not_available, raised here when the wait set above
      // runs out. It becomes a message the user can act on, while other database errors go on
      // unchanged.
      try {
        banco->RunNative("SELECT id_nota_fiscal FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = $1 FOR UPDATE",
                         {NotaAtual});
      } catch (const EDBEngineError &e) {
        if (e.SQLState() != "55P03") throw;
        throw Exception("A NF-e " + Q_NFe->FieldByName("NUMERO_DOCUMENTO")->AsString() +
                        " está com outra carta de correção em envio por outra sessão. Tente de novo em instantes.");
      }
      // Read again now that the row is locked. If the form opened with number 3 and another
      // session has stored 3 since, this gives 4.
      Q_buscaEvento->Close();
      Q_buscaEvento->ParamByName("id_nota_fiscal")->SetAsFloat(NotaAtual);
      Q_buscaEvento->Open();
      idEvento = short(Q_buscaEvento->FieldByName("EVENTO")->AsInteger());
      Q_buscaEvento->Close();
      try {
        const QString texto = removeCaracteresEnter(digitado).trimmed();
        // Status and protocol are emptied before the request. If Transmite throws before a status
        // is read, the status stays empty and the test further down treats it as a failure.
        estado.status.clear();
        estado.protocolo.clear();
        const QString fuso = Q_NFe->FieldByName("FUSO_HORARIO")->AsString();
        Transmite(Chave(), texto, DataHoraEventoSefaz(fuso), Q_NFe->FieldByName("CODIGO_ORGAO_SEFAZ")->AsString(),
                  idEvento, fuso);
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &e) {
        // The error is shown but not rethrown: control goes on to the status tests, which raise
        // the exception that leads to the rollback.
        MessageDlg("Problemas ao enviar CCe!\r" + QString::fromUtf8(e.what()), mtError, {mbOK});
      }
      const QString falha = "    > " + estado.status + "\r\n    > " + estado.mensagem +
                            "\r\rFalha no envio, CCe não registrada.";
      if (estado.status == "573") {
        // The refused number is kept for every session; the letter itself is not stored.
        RegistraSequenciaRecusada(idEvento);
        // The refused number must be committed before the throw, otherwise the handler below would
        // roll it back and the next attempt would take the same number. Committing also ends the
        // note's lock.
        banco->Commit();
        ++idEvento;
        throw Exception(falha);
      }
      // Any other refusal rolls back without recording the number, so the next attempt gets it
      // again.
      if (estado.status != StatusAutorizado()) throw Exception(falha);
      // The letter's key is fetched only after authorisation. It is kept outside the inner block
      // because the reopened table is positioned by it later.
      chaveCarta = RetornaProximoSequencial("kovra_nfe.sq_nota_fiscal_cce");
      TParams params;
      params.CreateParam(ftFloat, "id_nota_fiscal_cce", ptInput)->SetAsFloat(chaveCarta);
      params.CreateParam(ftFloat, "id_nota_fiscal", ptInput)->SetAsFloat(NotaAtual);
      params.CreateParam(ftMemo, "texto_correcao", ptInput)->SetAsMemo(digitado);
      params.CreateParam(ftInteger, "sequencial_evento", ptInput)->SetAsInteger(idEvento);
      params.CreateParam(ftDateTime, "data_registro_evento", ptInput)
          ->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
      params.CreateParam(ftMemo, "xml", ptInput)->SetAsMemo(XmlCarta());
      params.CreateParam(ftString, "numero_protocolo", ptInput)->SetAsString(estado.protocolo);
      // The letter and its protocol are stored together: no letter without its protocol.
      banco->Execute("begin /*PRG# 8994*/ insert into kovra_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal,"
                     " texto_correcao, sequencial_evento, data_registro_evento, xml, numero_protocolo) values"
                     " (:id_nota_fiscal_cce, :id_nota_fiscal, :texto_correcao, :sequencial_evento,"
                     " :data_registro_evento, :xml, :numero_protocolo); end;",
                     &params);
      banco->Commit();
    } catch (...) {
      // After the commit of a refused number no transaction is open any more, so the rollback has
      // to be conditional.
      if (banco->InTransaction()) banco->Rollback();
      throw;
    }
    // Set only after the commit; since it was cleared at the start, cStat stays empty when a send
    // fails.
    estado.cStat = "135";
    RegistrouCarta();
    exibirLog("CCe enviada com sucesso!", clBlack);
    MainTable->Close();
    MainTable->Open();
    // The mailing step works on the current row of MainTable, so the new letter must be the
    // selected one before it is called.
    MainTable->Locate("ID_NOTA_FISCAL_CCE", chaveCarta);
    // The letter is already committed, so a mailing error reaches the outer handler without
    // undoing it; the letter can be mailed later with the resend button.
    EnviarXMLCCeDestinatario(false);
    detalhe->habilitarControles(true);
  } catch (const std::exception &e) {
    detalhe->habilitarControles(true);
    // An EAbort adds no line to the log; other exceptions are written there in red.
    if (!dynamic_cast<const EAbort *>(&e)) exibirLog(QString::fromUtf8(e.what()), clRed);
    MessageDlg("Ocorreu um erro durante a transmissão da CCe.\rVerifique a mensagem destacada em vermelho no campo "
               "\"" + detalhe->lblProgresso->Caption() + "\" !",
               mtError, {mbOK});
  }
}

// Serves both the automatic mailing after a send and the manual resend. The flag decides how the
// outcome is told: a resend raises an exception when there is no address and reports success in a
// dialog, while the automatic mailing writes to the log.
void TCartaCorrecaoEletronica::EnviarXMLCCeDestinatario(bool reenviandoEmail) {
  TEstadoEnvioCCe &estado = Estado();
  // The key is saved now because the table is reopened at the end and the same letter has to be
  // selected again.
  const QVariant carta = MainTable->FieldByName("ID_NOTA_FISCAL_CCE")->AsVariant();
  estado.statusEmail = false;
  try {
    exibirLog("Carregando dados de email do Destinatário...", clBlack);
    Q_DadosEmail->Close();
    Q_DadosEmail->ParamByName("id_entidade")->SetAsFloat(Q_NFe->FieldByName("CODIGO_ENTIDADE")->AsFloat());
    // The parameter is filled only if the statement has one of that name, so a replaced SQL text
    // may filter by company too.
    if (TParam *empresa = Q_DadosEmail->Params().FindParam("codigo_empresa")) empresa->SetAsFloat(Empresa());
    Q_DadosEmail->Open();
    if (Q_DadosEmail->IsEmpty()) {
      if (reenviandoEmail) throw Exception("Não Existe Emails Cadastrados para o Destinatário.");
      exibirLog("Não Existe Emails Cadastrados para o Destinatário.", clRed);
      return;
    }
    exibirLog("Enviando XML para destinatarios...", clBlack);
    PreparaEmail();
    QString ultimo;
    // One request goes out per address. An exception stops the loop, and the mail date is then not
    // written even if earlier addresses were served. The final message names only the last
    // address.
    for (Q_DadosEmail->First(); !Q_DadosEmail->Eof(); Q_DadosEmail->Next()) {
      exibirLog("Configurando envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
      ultimo = Q_DadosEmail->FieldByName("EMAIL")->AsString();
      EnviaEmail(ultimo);
      exibirLog("Enviando email...", clBlack);
    }
    if (reenviandoEmail)
      MessageDlg("XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!\rEnviada para: " +
                     ultimo,
                 mtInformation, {mbOK});
    else
      exibirLog("    > XML enviado para " + ultimo, clBlack);
    // From here all the addresses were accepted. The Post below runs MainTable's AfterPost, which
    // writes the date and user to the database.
    estado.statusEmail = true;
    MainTable->Edit();
    MainTable->FieldByName("DATA_ULTIMO_EMAIL")->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
    MainTable->FieldByName("USUARIO_ULTIMO_EMAIL")->SetAsString(RetornaUsuario());
    MainTable->Post();
    // EMAIL is composed by the SELECT, so only reopening refreshes the column and takes the row
    // out of red.
    MainTable->Close();
    MainTable->Open();
    MainTable->Locate("ID_NOTA_FISCAL_CCE", carta);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    // Other standard exceptions are turned into Exception with their text, so callers receive one
    // type; EAbort passes unchanged above.
    throw Exception(QString::fromUtf8(e.what()));
  }
}

void TCartaCorrecaoEletronica::B_Pesquisa_PrincipalClick(TComponent *) {
  if (MessageDlg("Deseja reenviar XML da Carta de Correção Eletrônica ?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  try {
    EnviarXMLCCeDestinatario(true);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    MessageDlg("Problemas ao reenviar e-mail!\r" + QString::fromUtf8(e.what()), mtError, {mbOK});
  }
}

// ---- The document-manager server ------------------------------------------------------

TF_CartaCorrecaoEletronica::TF_CartaCorrecaoEletronica(TComponent *AOwner) : TCartaCorrecaoEletronica(AOwner) {
  SetName("F_CartaCorrecaoEletronica");
}

// A function-local static: one state shared by all instances and kept between openings of the
// form, which is why it is cleared before use.
TEstadoEnvioCCe &TF_CartaCorrecaoEletronica::Estado() {
  static TEstadoEnvioCCe estado;
  return estado;
}

// Runs ahead of each request made here, so changed connection settings take effect without
// reopening the form. It also sets Delimitador, which the reply checks depend on.
void TF_CartaCorrecaoEletronica::setarParametrosCookie() {
  // The password is read here only, into the wire's cookie, and kept in no dataset.
  TQuery q(nullptr);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT /*PRG# 8994*/ to_char(SYSDATE,'YY') ano, p.edoc_usuario, p.edoc_host, p.edoc_porta,"
                   " p.edoc_grupo, kovra.segredo('kovra_nfe.parametros.edoc_senha', p.codigo_empresa) edoc_senha,"
                   " p.edoc_delimitador, kovra.so_numero(e.cgc) cnpj"
                   " FROM kovra_nfe.parametros p JOIN kovra_fis.empresa e ON e.codigo_empresa = p.codigo_empresa"
                   " WHERE p.codigo_empresa = :codigo_empresa");
  q.ParamByName("codigo_empresa")->SetAsFloat(Empresa());
  q.Open();
  // A company without a parameter row gives empty settings instead of an error at this point.
  const auto valor = [&q](const char *campo) { return q.IsEmpty() ? QString() : q.FieldByName(campo)->AsString(); };
  Manager.Configura({valor("edoc_host"), valor("edoc_porta"), valor("cnpj"), valor("edoc_grupo"),
                     valor("edoc_usuario"), valor("edoc_senha"), valor("edoc_delimitador")});
  Delimitador = valor("edoc_delimitador");
}

void TF_CartaCorrecaoEletronica::consultarNFeManagerEdoc() {
  setarParametrosCookie();
  // The order of Campos matters: validaRetorno skips the first two fields of the reply and reads
  // motivo and situacao as the third and fourth.
  const QString retorno = Manager.Get("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,motivo,situacao,"
                                      "envemail,email,dtCancelamento,dtAutorizacao&Filtro=chave=" +
                                      Chave());
  validaException(retorno, Delimitador);
  validaRetorno(retorno, "C");
}

// retorno is taken by value because campo() consumes it from the left. Type "C" parses the reply
// to a query; the caller passes "T" for a transmission.
void TF_CartaCorrecaoEletronica::validaRetorno(QString retorno, const QString &tipo) {
  TEstadoEnvioCCe &estado = Estado();
  // Each field is read up to its delimiter and taken off the reply.
  const auto campo = [&]() -> QString {
    // When no delimiter is left, the field is empty and the rest of the reply stays untouched, so
    // a short reply yields empty values and no error.
    const qsizetype p = Delimitador.isEmpty() ? -1 : retorno.indexOf(Delimitador);
    if (p < 0) return {};
    const QString valor = retorno.left(p);
    retorno = retorno.mid(p + Delimitador.size());
    return valor;
  };
  // The status is not touched, so it remains empty as the callers cleared it; enviarCCE then stops
  // with this message.
  if (retorno.contains("Nenhum registro encontrado")) {
    estado.mensagem = "Nenhum registro encontrado.";
    return;
  }
  // With ";" as delimiter, "9;KEY;Reason;AUTORIZADA;..." logs "Reason" and sets the status to
  // AUTORIZADA.
  if (tipo == "C") {
    campo();
    campo();
    estado.mensagem = campo();
    estado.status = campo();
    exibirLog(estado.mensagem, clBlack);
    estado.mensagem.clear();
    return;
  }
  // An accepted reply such as "AUTORIZADA;123;Text;rest" gives protocol 123. In a refusal the
  // third field replaces the first as status: "X;Y;573;rest" ends with 573, the value enviarCCE
  // compares.
  estado.status = campo();
  if (estado.status == "AUTORIZADA") {
    estado.protocolo = campo();
    estado.descricao = campo();
    exibirLog(estado.descricao, clBlack);
    exibirLog(retorno, clBlack);
  } else {
    campo();
    estado.status = campo();
    exibirLog(retorno, clRed);
  }
}

void TF_CartaCorrecaoEletronica::Transmite(const QString &chave, const QString &texto, const QString &dataHora,
                                           const QString &orgao, int sequencia, const QString &fuso) {
  setarParametrosCookie();
  QStringList linhas{"DOCUMENTO=CCE",       "chavenota=" + chave, "dhEvento=" + dataHora,
                     "orgao=" + orgao,      "SeqEvento=" + QString::number(sequencia),
                     "correcao=" + texto,   "lote=0",             "fuso=" + fuso};
  // arquivo repeats the lines above, joined by CRLF and URL-encoded as a single value. It must be
  // the last line added, since lines appended later would be missing from it.
  linhas << "arquivo=" + URLEncode(linhas.join("\r\n") + "\r\n");
  // The raw reply is kept because RegistrouCarta logs it after the letter has been stored.
  ultimoRetorno = Manager.Post("/ManagerAPIWeb/nfe/envia", linhas);
  // Server exceptions are raised before parsing, so an EXCEPTION reply is not read as delimited
  // fields.
  validaException(ultimoRetorno, Delimitador);
  validaRetorno(ultimoRetorno, "T");
}

void TF_CartaCorrecaoEletronica::RegistrouCarta() { exibirLog(ultimoRetorno, clBlack); }

// Sends to one address. Success means only that the reply contains no EXCEPTION; otherwise the
// exception stops the caller's loop.
void TF_CartaCorrecaoEletronica::EnviaEmail(const QString &endereco) {
  setarParametrosCookie();
  const QString retorno = Manager.PostTexto(
      "/ManagerAPIWeb/nfe/email",
      {TConexaoManagerEdoc::Campo("DOCUMENTO", "CCE"), TConexaoManagerEdoc::Campo("EmailDestinatario", endereco),
       TConexaoManagerEdoc::Campo("ChaveNota", Chave()), TConexaoManagerEdoc::Campo("EmailCCo", ""),
       TConexaoManagerEdoc::Campo("EmailCC", ""),
       TConexaoManagerEdoc::Campo("Assunto", "Envio de Nota Fiscal Eletrônica"),
       TConexaoManagerEdoc::Campo("Texto", "Segue em anexo o XML da Carta de Correção Eletrônica"),
       TConexaoManagerEdoc::Campo("AnexaPDF", "1")});
  validaException(retorno, Delimitador);
}

// Works in two steps: the server first answers with the address of the PDF, then the file is
// downloaded to the temporary directory. The file name is the note's access key, so it is the same
// for each letter of a note.
QString TF_CartaCorrecaoEletronica::BaixaPdfCarta() {
  setarParametrosCookie();
  const QString endereco =
      Manager.Get("/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=" + Chave() + "&url=1&ModoImpressao=PDF");
  validaException(endereco, Delimitador);
  return BaixaArquivoManagerEdoc(Manager, endereco.trimmed(), RetornaDiretorioTemporario() + Chave() + ".pdf", "pdf");
}

void TF_CartaCorrecaoEletronica::B_FiltroClick(TComponent *) { AbreArquivo(BaixaPdfCarta()); }

void TF_CartaCorrecaoEletronica::B_PrintClick(TComponent *) {
  Application->CreateForm(F_CartaCorrecaoEletronicaImpressao);
  // Releases the print form even when ShowModal throws. The global is cleared before Free so that
  // it does not point at a destroyed form.
  struct Libera {
    ~Libera() {
      TF_CartaCorrecaoEletronicaImpressao *f = F_CartaCorrecaoEletronicaImpressao;
      F_CartaCorrecaoEletronicaImpressao = nullptr;
      f->Free();
    }
  } libera;
  F_CartaCorrecaoEletronicaImpressao->vEmpresa = Empresa();
  F_CartaCorrecaoEletronicaImpressao->ShowModal();
}
