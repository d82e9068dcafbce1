/*
 * Shows one note with its stored events, searches for new ones and exports the XML of the ticked
 * rows. ConsultaEventosNFe loads both queries and opens the window modally; the search button then
 * asks either the document manager or the fiscal component, depending on the company's messenger.
 * Both routes turn the reply into a list of TEventoNovo, pass it to GravaEventos, which inserts
 * only the events not yet stored, and reopen Q_Eventos to display them. Q_NFe must stay open
 * throughout, because the search, the saving and the export all read the note from it.
 */
#include "U_Consultar_Eventos_NFe.h"

#include "C_FormKit.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <Shell.h>
#include <SysUtils.h>
#include <Workstation.h>
#include <spdNFe.h>

#include <QDir>
#include <QRegularExpression>

TF_Consultar_Eventos_NFe *F_Consultar_Eventos_NFe = nullptr;

TF_Consultar_Eventos_NFe::TF_Consultar_Eventos_NFe(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_Consultar_Eventos_NFe");
  SetCaption("Consultar Eventos NF-e");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 980, 600);
  ToolBar1 = CriaToolBarPadrao(this, this, FamiliaNova).ToolBar1;
  // The captions tell what these buttons do, not their names: B_Visualiza closes the window and
  // B_Imprime runs the search.
  B_Visualiza = CriaBotao(this, ToolBar1, "B_Visualiza", "&Sair", "Fechar a janela", FamiliaNova);
  B_Imprime = CriaBotao(this, ToolBar1, "B_Imprime", "&Localizar", "Localizar eventos da NF-e", FamiliaNova);
  B_Exportar = CriaBotao(this, ToolBar1, "B_Exportar", "&Baixar XML", "Baixar e exportar o arquivo XML", FamiliaNova);

  const auto consulta = [this](const QString &nome, const QString &sql) { return NovaQueryEdoc(this, nome, sql); };
  // The left joins keep the note on screen even when the view or the recipient has no matching
  // row.
  Q_NFe = consulta(
      "Q_NFe",
      "SELECT n.*, n.numero numero_documento, d.razao_social nome_dest, nf.cnpj_emit,"
      " decode(n.tipo_documento,1,'Saída','Entrada') tipo,"
      " substr(kovra_nfe.descricao_situacao(n.situacao),1,100) Situacao_nota,"
      " substr(kovra_nfe.descricao_forma_emissao(n.forma_emissao),1,100) Modo,"
      " (n.numero_protocolo||' - '||to_char(n.data_autorizacao,'dd/mm/yyyy HH24:MI:SS')) protocolo,"
      " (n.numero_protocolo_cancelamento||' - '||to_char(n.data_cancelamento,'dd/mm/yyyy HH24:MI:SS'))"
      " protocolo_cancelamento,"
      " kovra_nfe.pkg_nota_fiscal.linha_digitavel_nota(n.sequencial_nota) linha_digitavel"
      " FROM kovra_nfe.nota_fiscal n LEFT JOIN kovra_nfe.vw_nfe2 nf ON n.id_nota_fiscal = nf.id_nota_fiscal"
      " LEFT JOIN kovra_ven.entidade d ON d.id_entidade = n.id_entidade_dest"
      " WHERE n.id_nota_fiscal = :id_nota_fiscal");
  // The format is applied after each opening, when the field can be looked up in the open dataset.
  Q_NFe->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00"); };
  DS_NFe = new TDataSource(this);
  DS_NFe->SetDataSet(Q_NFe);
  // The constant 0 gives the grid a tick column the table does not have. Each reopening therefore
  // starts with every row unticked.
  Q_Eventos = consulta("Q_Eventos",
                       "SELECT 0 \"CHECK\", e.id_nota_fiscal_eventos, e.id_nota_fiscal, e.handle_edoc, e.data_hora,"
                       " e.tipo, e.protocolo, e.situacao, e.motivo, e.xml FROM kovra_nfe.nota_fiscal_eventos e"
                       " WHERE e.id_nota_fiscal = :id_nota_fiscal ORDER BY e.id_nota_fiscal_eventos");
  // The ticks live in the cache only.
  Q_Eventos->SetCachedUpdates(true);
  UPD_Eventos = new TUpdateSQL(this);
  // Edits need an update object, but these statements only select from DUAL, so a tick can never
  // change the events table.
  for (TUpdateKind kind : {ukModify, ukInsert, ukDelete}) UPD_Eventos->SQL(kind)->SetText("SELECT 1 FROM DUAL");
  Q_Eventos->SetUpdateObject(UPD_Eventos);
  Q_Eventos->AfterOpen = [](TDataSet *d) { d->FieldByName("DATA_HORA")->SetDisplayFormat("dd/mm/yyyy hh:mm:ss"); };
  DS_Eventos = new TDataSource(this);
  DS_Eventos->SetDataSet(Q_Eventos);
  // The XML store's settings; its password is read by the search alone.
  Q_ParametrosEDoc = consulta(
      "Q_ParametrosEDoc",
      "select p.xml_usuario, lower(p.xml_host) xml_host, p.xml_porta, p.xml_grupo, p.edoc_serie_scan,"
      " p.edoc_motivos_contingencia, p.edoc_delimitador, kovra.so_numero(e.cgc) cnpj, p.identificacao_ambiente_nfe,"
      " uf.fuso_horario, e.uf from kovra_nfe.parametros p, kovra_fis.empresa e, kovra_mat.estado uf"
      " where p.codigo_empresa = e.codigo_empresa and uf.uf = e.uf"
      " and p.codigo_empresa = decode(:codigo_empresa, 0, kovra.pkg_kovra.get_empresa, :codigo_empresa)");

  pnlNota = CreateControl<TPanel>(this, this, "pnlNota");
  pnlNota->SetAlign(alTop);
  pnlNota->SetHeight(150);
  pnlNota->SetBevelOuter(bvNone);
  gbCancelamento = CreateControl<TGroupBox>(this, pnlNota, "gbCancelamento");
  gbCancelamento->SetCaption(" Cancelamento ");
  gbCancelamento->SetBounds(560, 96, 410, 50);
  // One read-only box of the header. The coordinates are relative to pai, and an empty title means
  // the box gets no label.
  struct TCampo {
    TWinControl *pai;
    const char *campo, *titulo;
    int x, y, largura;
  };
  const TCampo campos[] = {
      {pnlNota, "ID_NOTA_FISCAL", "Código", 8, 4, 80},          {pnlNota, "TIPO", "Tipo", 96, 4, 70},
      {pnlNota, "NUMERO_DOCUMENTO", "Número", 174, 4, 90},       {pnlNota, "CHAVE_ACESSO", "Chave de Acesso", 272, 4, 370},
      {pnlNota, "ID_ENTIDADE_DEST", "Destinatário", 650, 4, 80}, {pnlNota, "NOME_DEST", "Nome", 738, 4, 232},
      // the emission and both protocols show their date and their time
      {pnlNota, "DATA_EMISSAO", "Emissão", 8, 50, 140},          {pnlNota, "VALOR_TOTAL", "Valor Total", 156, 50, 100},
      {pnlNota, "SITUACAO_NOTA", "Situação", 264, 50, 128},      {pnlNota, "MODO", "Modo", 400, 50, 100},
      {pnlNota, "PROTOCOLO", "Protocolo", 508, 50, 292},         {pnlNota, "USUARIO_CRIACAO", "Usuário", 808, 50, 162},
      {gbCancelamento, "PROTOCOLO_CANCELAMENTO", "", 8, 18, 272}, {gbCancelamento, "USUARIO_CANCELAMENTO", "", 288, 18, 114},
  };
  // A titled field has its label at y and its box 18 pixels lower: "Código" at 4 puts the box at
  // 22. The untitled cancellation fields stay at their own y of 18 inside the group.
  for (const TCampo &c : campos) {
    int y = c.y;
    if (*c.titulo) {
      CriaRotulo(this, c.pai, QString("lbl") + c.campo, c.titulo, c.x, y, c.largura);
      y += 18;
    }
    auto *edit = CreateControl<TDBEdit>(this, c.pai, QString("edt") + c.campo);
    edit->SetBounds(c.x, y, c.largura, 23);
    edit->SetDataSource(DS_NFe);
    edit->SetDataField(c.campo);
    edit->SetReadOnly(true);
  }

  pnlSelecao = CreateControl<TPanel>(this, this, "pnlSelecao");
  pnlSelecao->SetAlign(alBottom);
  pnlSelecao->SetHeight(36);
  pnlSelecao->SetBevelOuter(bvNone);
  const TBotoesMarcacao selecao = CriaBotoesMarcacao(this, pnlSelecao, "b_", 8, 4);
  b_SelecionarTodos = selecao.Todos;
  b_DesmarcarTodos = selecao.Nenhum;
  b_InverterSelecao = selecao.Inverter;

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Eventos);
  TColumn *check = DBGrid1->AddColumn("CHECK", "", 24);
  // The box shows ticked for 1 and clear for 0, the same values MarcaEventos writes and
  // B_ExportarClick tests.
  check->SetCheckBox("1", "0");
  struct TColunaEvento {
    const char *campo, *titulo;
    int largura;
  };
  static const TColunaEvento colunas[] = {{"DATA_HORA", "Data Hora", 140}, {"TIPO", "Evento", 160},
                                          {"PROTOCOLO", "Protocolo", 130},  {"SITUACAO", "Situação", 70},
                                          {"MOTIVO", "Retorno SEFAZ", 400}};
  // These columns are read-only, which leaves the tick as the one cell the clerk can edit.
  for (const TColunaEvento &c : colunas) DBGrid1->AddColumn(c.campo, c.titulo, c.largura)->SetReadOnly(true);
  // Every other row in a second shade.
  DBGrid1->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                     TGridDrawState State) {
    // A selected cell keeps the grid's own highlight. Otherwise even record numbers get the tint
    // and odd ones the window colour.
    if (!(State & gdSelected))
      DBGrid1->Canvas()->Brush()->SetColor(Q_Eventos->RecNo() % 2 == 0 ? TColor(0xF5EFE6) : clWindow);
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };

  OnShow = [this](TComponent *s) { FormShow(s); };
  B_Visualiza->OnClick = [this](TComponent *s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TComponent *s) { B_ImprimeClick(s); };
  B_Exportar->OnClick = [this](TComponent *s) { B_ExportarClick(s); };
  // The argument is the value to write: 1 ticks, 0 clears, and a negative number inverts.
  b_SelecionarTodos->OnClick = [this](TComponent *) { MarcaEventos(1); };
  b_DesmarcarTodos->OnClick = [this](TComponent *) { MarcaEventos(0); };
  b_InverterSelecao->OnClick = [this](TComponent *) { MarcaEventos(-1); };
}

// Loads the note and its stored events, then blocks until the window is closed. The queries are
// closed first so that they run again with the new id, even if the previous showing left them
// open.
void TF_Consultar_Eventos_NFe::ConsultaEventosNFe(double id_nota_fiscal) {
  Q_NFe->Close();
  Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(id_nota_fiscal);
  Q_NFe->Open();
  Q_Eventos->Close();
  Q_Eventos->ParamByName("id_nota_fiscal")->SetAsFloat(id_nota_fiscal);
  Q_Eventos->Open();
  ShowModal();
}

// Gives back the search button that B_ImprimeClick disabled during the previous showing.
void TF_Consultar_Eventos_NFe::FormShow(TComponent *) { B_Imprime->SetEnabled(true); }

void TF_Consultar_Eventos_NFe::B_VisualizaClick(TComponent *) {
  Q_Eventos->Close();
  Q_NFe->Close();
  Close();
}

void TF_Consultar_Eventos_NFe::B_ImprimeClick(TComponent *) {
  // One search per opening.
  B_Imprime->SetEnabled(false);
  // Only "N" goes to the fiscal component; every other messenger value goes to the document
  // manager.
  if (RetornaMensageiroEmpresa(Q_NFe->FieldByName("CODIGO_EMPRESA")->AsInteger()) == "N")
    LocalizarEventosComponente();
  else
    LocalizarEventosManager();
}

// Splits the server's reply into records of fields. With "|" as delimiter, "7|a", a line break and
// "8|<![CDATA[x|y]]>" give two records, [7, a] and [8, <![CDATA[x|y]]>], because delimiters inside
// CDATA are plain text. The CDATA marks stay in the field for the caller to remove. An empty
// delimiter leaves each line as a single field.
QList<QStringList> TF_Consultar_Eventos_NFe::RegistrosEventos(const QString &Retorno, const QString &Delimitador) {
  // A record ends at a line break outside its XML; the XML field keeps its own line breaks.
  QList<QStringList> registros;
  QStringList campos;
  QString campo;
  bool emCData = false;
  // Closes the field being read and then the record. A record of one blank field is dropped, which
  // discards empty lines and the gap between the two characters of a CR LF pair.
  const auto fechaRegistro = [&] {
    campos << campo;
    campo.clear();
    if (campos.size() > 1 || !campos.front().trimmed().isEmpty()) registros << campos;
    campos.clear();
  };
  for (qsizetype i = 0; i < Retorno.size(); ++i) {
    if (!emCData && Retorno.mid(i, 9) == "<![CDATA[") emCData = true;
    if (emCData && Retorno.mid(i, 3) == "]]>") {
      campo += "]]>";
      // Together with the loop's own increment this steps over the three characters of the closing
      // mark.
      i += 2;
      emCData = false;
      continue;
    }
    const QChar c = Retorno.at(i);
    if (!emCData && !Delimitador.isEmpty() && Retorno.mid(i, Delimitador.size()) == Delimitador) {
      campos << campo;
      campo.clear();
      // Lands on the delimiter's last character, and the loop's increment moves past it.
      i += Delimitador.size() - 1;
    } else if (!emCData && (c == '\n' || c == '\r')) {
      fechaRegistro();
    } else {
      campo += c;
    }
  }
  // The last record may have no line break after it, so it is closed here. If there was one, this
  // adds only a blank record, which is dropped.
  fechaRegistro();
  return registros;
}

// Searches through the document-manager server: reads the company's settings, stops at the first
// one missing, queries by the note's access key, then parses and saves the reply. Each failure
// ends with a message before anything is stored.
void TF_Consultar_Eventos_NFe::LocalizarEventosManager() {
  TCursorAmpulheta ampulheta;
  // The note's own company: the store answers by the issuer's tax number.
  const int empresa = Q_NFe->FieldByName("CODIGO_EMPRESA")->AsInteger();
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->ParamByName("codigo_empresa")->SetAsFloat(empresa);
  Q_ParametrosEDoc->Open();
  QString senha;
  {
    // The password has its own short-lived query, destroyed at the end of this block, and is kept
    // only in a local variable.
    TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("SELECT kovra.segredo('kovra_nfe.parametros.xml_senha', :codigo_empresa) senha FROM dual");
    q.ParamByName("codigo_empresa")->SetAsFloat(empresa);
    q.Open();
    senha = q.FieldByName("SENHA")->AsString();
  }
  // A missing settings row counts as every field being null, so the first message shown is the one
  // about the host.
  const auto nulo = [this](const char *campo) {
    return Q_ParametrosEDoc->IsEmpty() || Q_ParametrosEDoc->FieldByName(campo)->IsNull();
  };
  // The order here decides which message appears, since the loop below returns at the first
  // missing setting.
  const std::pair<bool, const char *> obrigatorios[] = {
      {nulo("XML_HOST"), "Atenção! Host não configurado!"},         {nulo("XML_PORTA"), "Atenção! Porta não configurada!"},
      {nulo("XML_GRUPO"), "Atenção! Grupo não configurado!"},       {nulo("XML_USUARIO"), "Atenção! Usuario não configurado!"},
      {senha.isEmpty(), "Atenção! Senha não configurada!"},          {nulo("EDOC_DELIMITADOR"), "Atenção! Delimitador não configurado!"}};
  for (const auto &[falta, mensagem] : obrigatorios)
    if (falta) {
      MessageDlg(mensagem, mtWarning, {mbOK});
      return;
    }
  e_delimitador = Q_ParametrosEDoc->FieldByName("EDOC_DELIMITADOR")->AsString();
  // Covers a delimiter that is not null but reads as empty, which would otherwise leave every line
  // unsplit.
  if (e_delimitador.isEmpty()) e_delimitador = "|";
  TConexaoManagerEdoc manager;
  QString retorno;
  try {
    manager.Configura({Q_ParametrosEDoc->FieldByName("XML_HOST")->AsString().trimmed(),
                       Q_ParametrosEDoc->FieldByName("XML_PORTA")->AsString(),
                       Q_ParametrosEDoc->FieldByName("CNPJ")->AsString(),
                       Q_ParametrosEDoc->FieldByName("XML_GRUPO")->AsString(),
                       Q_ParametrosEDoc->FieldByName("XML_USUARIO")->AsString(), senha, e_delimitador});
    ServerURL = manager.ServerURL();
    // The order of Campos fixes the positions read below, from handle at 0 to xmldestinatario at
    // 6. Change both together.
    retorno = manager.Get("/ManagerAPIWeb/nfe/consulta?Campos=handle,datahoraevento,tipo,protocolo,situacao,motivo,"
                          "xmldestinatario&Visao=TspdVWEventos&Filtro=chavenota=" +
                          Q_NFe->FieldByName("CHAVE_ACESSO")->AsString());
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    MessageDlg("Erro ao executar consulta:" + QString::fromUtf8(e.what()), mtError, {mbOK});
    return;
  }
  // The server can also report a failure as ordinary reply text, so the content is checked before
  // it is parsed as records.
  if (retorno.contains("EXCEPTION")) {
    MessageDlg("Ocorreu um erro ao executar consulta: \"" + retorno + "\"", mtWarning, {mbOK});
    return;
  }
  if (retorno.contains("Nenhum registro encontrado")) {
    MessageDlg("Nenhum registro encontrado.", mtInformation, {mbOK});
    return;
  }
  std::vector<TEventoNovo> eventos;
  // Only the first character of the configured delimiter separates the fields.
  for (const QStringList &campos : RegistrosEventos(retorno, e_delimitador.left(1))) {
    // A record shorter than expected yields empty text for its missing fields instead of reading
    // past the end.
    const auto campo = [&campos](int i) { return i < campos.size() ? campos.at(i) : QString(); };
    TEventoNovo e;
    // Every event from this route carries a handle, and that makes GravaEventos recognise it by
    // handle and not by protocol.
    e.handle = campo(0).trimmed().toDouble();
    const QString dh = campo(1).trimmed();
    e.dataHora = QDateTime(QDate(dh.mid(0, 4).toInt(), dh.mid(5, 2).toInt(), dh.mid(8, 2).toInt()), QTime(0, 0));
    e.tipo = campo(2);
    e.protocolo = campo(3);
    e.situacao = campo(4);
    e.motivo = campo(5);
    QString xml = campo(6);
    // RegistrosEventos keeps the CDATA marks, so they are removed here to store the bare XML.
    xml.remove("<![CDATA[").remove("]]>").remove("\\linedelimiter");
    e.xml = xml.toUtf8();
    eventos.push_back(e);
  }
  GravaEventos(eventos);
  // Reopening brings in the new rows, and it also clears any ticks.
  Q_Eventos->Close();
  Q_Eventos->Open();
}

// Searches through the fiscal component, which consults the note by its access key. These events
// have no handle, so GravaEventos recognises them by protocol. Each one stores the whole consult
// reply as its XML.
void TF_Consultar_Eventos_NFe::LocalizarEventosComponente() {
  TCursorAmpulheta ampulheta;
  TRetEventos lidos;
  QString retorno;
  std::unique_ptr<TspdNFe> nfe;
  try {
    nfe = CriaComponenteNFe(Q_NFe->FieldByName("CODIGO_EMPRESA")->AsInteger());
    retorno = nfe->ConsultarNF(Q_NFe->FieldByName("CHAVE_ACESSO")->AsString());
    // Reading the reply stays inside the try, so a reply that cannot be read is reported like a
    // failed consult.
    LeRetornoEventosNFe(retorno, lidos);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    MessageDlg("Erro ao executar consulta:" + QString::fromUtf8(e.what()), mtError, {mbOK});
    return;
  }
  if (lidos.Eventos.empty()) {
    MessageDlg("Nenhum registro encontrado.", mtInformation, {mbOK});
    return;
  }
  std::vector<TEventoNovo> eventos;
  for (const TRecEvento &r : lidos.Eventos) {
    TEventoNovo e;
    // Text that does not match this pattern gives an invalid date and raises no error.
    e.dataHora = QDateTime::fromString(r.data, "dd/MM/yyyy HH:mm:ss");
    e.tipo = r.evento;
    e.protocolo = r.protocolo;
    e.situacao = r.situacao;
    e.motivo = r.retorno;
    e.xml = retorno.toUtf8();
    eventos.push_back(e);
  }
  GravaEventos(eventos);
  // Releases the component as soon as the events are saved, before the grid is loaded again.
  nfe.reset();
  Q_Eventos->Close();
  Q_Eventos->Open();
}

// Stores the events in one transaction, so either the whole search is kept or none of it. Events
// already stored are left as they are, not updated.
void TF_Consultar_Eventos_NFe::GravaEventos(const std::vector<TEventoNovo> &eventos) {
  TDatabase *banco = Q_NFe->Database();
  const double nota = Q_NFe->FieldByName("ID_NOTA_FISCAL")->AsFloat();
  banco->StartTransaction();
  try {
    // Locks the note's row until the commit or rollback. Two searches of the same note thus take
    // turns; without the lock both could find an event absent and insert it twice.
    banco->RunNative("SELECT id_nota_fiscal FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = $1 FOR UPDATE",
                     {nota});
    for (const TEventoNovo &e : eventos) {
      TParams params;
      params.CreateParam(ftFloat, "nota", ptInput)->SetAsFloat(nota);
      TParam *handle = params.CreateParam(ftFloat, "handle", ptInput);
      // An event without a handle is stored with a null one, not with zero.
      if (e.handle.isValid()) handle->SetAsFloat(e.handle.toDouble());
      else handle->Clear();
      params.CreateParam(ftString, "protocolo", ptInput)->SetAsString(e.protocolo);
      params.CreateParam(ftDateTime, "data_hora", ptInput)->SetAsDateTime(e.dataHora);
      params.CreateParam(ftString, "tipo", ptInput)->SetAsString(e.tipo);
      params.CreateParam(ftString, "situacao", ptInput)->SetAsString(e.situacao);
      params.CreateParam(ftString, "motivo", ptInput)->SetAsString(e.motivo);
      TParam *xml = params.CreateParam(ftBlob, "xml", ptInput);
      // Empty XML becomes null, which is what B_ExportarClick tests to skip a row with nothing to
      // write.
      if (e.xml.isEmpty()) xml->Clear();
      else xml->SetAsBlob(e.xml);
      // The server's events are known by their handle, the authority's by their protocol.
      const QString conhecido = e.handle.isValid() ? "handle_edoc = :handle" : "protocolo = :protocolo";
      // The select yields one row or none. If handle 41 is already stored for this note, nothing
      // is inserted, and the same holds when 41 appears twice in one list.
      banco->Execute("INSERT INTO kovra_nfe.nota_fiscal_eventos (id_nota_fiscal_eventos, id_nota_fiscal, handle_edoc,"
                     " data_hora, tipo, protocolo, situacao, motivo, xml)"
                     " SELECT kovra_nfe.sq_nota_fiscal_eventos.nextval, :nota, :handle, :data_hora, :tipo, :protocolo,"
                     " :situacao, :motivo, :xml FROM dual WHERE NOT EXISTS (SELECT 1 FROM kovra_nfe.nota_fiscal_eventos"
                     " WHERE id_nota_fiscal = :nota AND " + conhecido + ")",
                     &params);
    }
    banco->Commit();
  } catch (...) {
    // The rollback runs only if the transaction is still open, and the original error then goes on
    // to the caller.
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
}

// Writes the tick on every event: 1 or 0 as given, while -1 turns 1 into 0 and 0 into 1. A closed
// or empty list is left alone.
void TF_Consultar_Eventos_NFe::MarcaEventos(int Valor) {
  if (!Q_Eventos->Active() || Q_Eventos->IsEmpty()) return;
  const int registro = Q_Eventos->RecNo();
  Q_Eventos->DisableControls();
  // Puts the cursor back and then re-enables the grid, in that order so the walk is never
  // displayed. Being a destructor, it also runs when an edit or post throws.
  struct Controles {
    TDataSet *d;
    int registro;
    ~Controles() {
      d->SetRecNo(registro);
      d->EnableControls();
    }
  } controles{Q_Eventos, registro};
  for (Q_Eventos->First(); !Q_Eventos->Eof(); Q_Eventos->Next()) {
    // Anything other than 1, null included, counts as unticked, so the inversion can only give 0
    // or 1.
    const int atual = Q_Eventos->FieldByName("CHECK")->AsInteger() == 1 ? 1 : 0;
    Q_Eventos->Edit();
    Q_Eventos->FieldByName("CHECK")->SetAsInteger(Valor < 0 ? 1 - atual : Valor);
    Q_Eventos->Post();
  }
}

// Writes one file for each ticked event that has XML. Cancelling the folder choice leaves
// everything untouched.
void TF_Consultar_Eventos_NFe::B_ExportarClick(TComponent *) {
  QString pasta;
  if (!SelectDirectory("Selecione a pasta", "", pasta)) return;
  int salvos = 0;
  const QString chave = Q_NFe->FieldByName("CHAVE_ACESSO")->AsString();
  const int registro = Q_Eventos->RecNo();
  for (Q_Eventos->First(); !Q_Eventos->Eof(); Q_Eventos->Next()) {
    if (Q_Eventos->FieldByName("CHECK")->AsInteger() != 1 || Q_Eventos->FieldByName("XML")->IsNull()) continue;
    // The type comes from the server: no character of it may reach outside the folder.
    QString tipo = Q_Eventos->FieldByName("TIPO")->AsString();
    // Separators, characters Windows forbids in file names and double dots each become an
    // underscore: "a/../b" turns into "a___b".
    tipo.replace(QRegularExpression("[\\\\/:*?\"<>|]|\\.\\."), "_");
    // The event's id ends the name, so two events of the same type on one note do not overwrite
    // each other.
    const QString arquivo = FileInFolder(pasta, chave + "_" + tipo + "_" +
                                                    Q_Eventos->FieldByName("ID_NOTA_FISCAL_EVENTOS")->AsString() + ".xml");
    GravaArquivoEdoc(arquivo, QString::fromUtf8(Q_Eventos->FieldByName("XML")->AsBytes()));
    ++salvos;
  }
  // An empty list has no record to return to, so the cursor is moved back only when there was one.
  if (registro > 0) Q_Eventos->SetRecNo(registro);
  // The clerk is asked about opening the folder only when at least one file was written.
  if (salvos > 0 &&
      MessageDlg("Arquivos salvos na pasta selecionada. Deseja abrir a pasta?", mtConfirmation, {mbYes, mbNo}) == mrYes)
    ShellOpen(QDir(pasta).absolutePath());
}
