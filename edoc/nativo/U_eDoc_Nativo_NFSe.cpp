// The NFS-e tab: service notes sent as RPS lots to the document-manager server.
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDocSetaChaveNFSe.h"
#include "U_eDoc_Nativo.h"
#include "U_eDoc_RPSNFSe.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// Needs no parameter: the database function identifies the user of the current session.
const char *const SQLUsuarioPreferencias =
    "select utiliza_impressao_edoc, impressora from kovra.usuario_preferencias"
    " where id_entidade = kovra.entidade_usuario_sessao()";

// Encodes a value for use inside a query string, so a reserved character cannot end the filter
// early: "12/A&B" becomes "12%2FA%26B".
QString Codificado(const QString &valor) { return QString::fromUtf8(QUrl::toPercentEncoding(valor)); }

}  // namespace

// ---- Opening the tab -----------------------------------------------------------------

void TF_eDoc_Nativo::criarConsultasNFSe() {
  Q_NFSe = NovaQueryEdoc(this, "Q_NFSe", SQLListaNFSe);
  // Ticking SEL edits the data set. With cached updates the tick stays in memory when the row is
  // posted, instead of being written to the database.
  Q_NFSe->SetCachedUpdates(true);
  // Set on opening, when the result's fields are available. FindField returns null for a missing
  // column, hence the test.
  Q_NFSe->AfterOpen = [](TDataSet *d) {
    if (auto *f = d->FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
  };
  Q_TagsNFSe = NovaQueryEdoc(this, "Q_TagsNFSe", SQLTagsNFSe);
  Q_TagsNFSeVarzelo = NovaQueryEdoc(this, "Q_TagsNFSeVarzelo", SQLTagsNFSeVarzelo);
  Q_DadosImpressaoNFSe = NovaQueryEdoc(this, "Q_DadosImpressaoNFSe", SQLDadosImpressaoNFSe);
  Q_FaturaNFSe = NovaQueryEdoc(this, "Q_FaturaNFSe", SQLFaturaNFSe);
  Q_ItensNFSeVarzelo = NovaQueryEdoc(this, "Q_ItensNFSeVarzelo", SQLItensNFSeVarzelo);
  Q_UsuarioPreferencias = NovaQueryEdoc(this, "Q_UsuarioPreferencias", SQLUsuarioPreferencias);
  DS_NFSe = new TDataSource(this);
  DS_NFSe->SetName("DS_NFSe");
  DS_NFSe->SetDataSet(Q_NFSe);
  DBTVNFSe = CreateControl<TcxGridDBTableView>(this, TabSheetNFSe, "DBTVNFSe");
  DBTVNFSe->SetAlign(alClient);
  DBTVNFSe->SetDataSource(DS_NFSe);
  // The only column left editable; selecionarNFSe looks for the same "1" that marks a ticked box
  // here.
  DBTVNFSe->CreateColumn("DBTVNFSeSEL", "SEL", "", 24)->SetCheckBox("1", "0");
  const std::pair<const char *, const char *> colunas[] = {
      {"ESPECIE", "Esp."}, {"SERIE", "Série"}, {"NUMERO_DOCUMENTO", "Documento"}, {"SITUACAO_NOTA", "Situação"},
      {"NOME_DEST", "Tomador"}, {"DATA_EMISSAO", "Emissão"}, {"VALOR_TOTAL", "Valor Total"},
      {"ID_NOTA_FISCAL", "Chave"}, {"CRIACAO", "Usuário Criação"}};
  // Column names are the grid's name plus the field's, such as DBTVNFSeSERIE. The recipient's name
  // gets 220 of width and the others 90.
  for (const auto &[campo, titulo] : colunas)
    DBTVNFSe->CreateColumn(QString("DBTVNFSe") + campo, campo, titulo, QString(campo) == "NOME_DEST" ? 220 : 90)
        ->SetReadOnly(true);
}

// Both tests are needed: the active page alone does not show that the tab is visible to the user.
bool TF_eDoc_Nativo::abaNFSeAtiva() const { return TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe; }

// Opens the form on the service note given by id and blocks until it is closed. Parameters, server
// connection, certificate check and contingency reasons are prepared in that order before the form
// appears.
void TF_eDoc_Nativo::gerenciarNFSe(int id_nota_fiscal) {
  mostraSomente(TabSheetNFSe);
  btnExportaRomaneioExcel->SetVisible(false);
  btnComprovante->SetVisible(false);
  Q_NFSe->Close();
  Q_NFSe->ParamByName("id_nota_fiscal")->SetAsInteger(id_nota_fiscal);
  Q_NFSe->Open();
  Panel4->SetVisible(true);
  // Returns before the parameters are opened, so with no matching note the form is not shown at
  // all.
  if (Q_NFSe->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK}, 0);
    return;
  }
  // Comes before the server setup and the panel choice below, which depend on the parameter data.
  abrirParametros();
  // Every request of the tab needs the server's address, cookie and delimiter.
  setarParametrosEDocNFCe(Q_NFSe->FieldByName("codigo_empresa")->AsInteger(), tcBDE, 0, oeGerenciadoreDOC);
  VerificaVencimentoCertificado("nfse");
  carregarMotivosContingencia();
  // Without NF-e in use, Panel1 gives way to the printing panel and the form shrinks by its
  // height: a Panel1 of 57 gives 607 - 57 = 550.
  if (Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() != 1) {
    Panel1->SetVisible(false);
    Pnl_Impressao->SetVisible(true);
    SetHeight(607 - Panel1->Height());
    BtnCancelaFormulario->SetEnabled(false);
  } else {
    Panel1->SetVisible(true);
    Pnl_Impressao->SetVisible(false);
    SetHeight(600);
  }
  // Modal: the lines below run only after the user has closed the form.
  ShowModal();
  // The query may have been closed or emptied while the form was open, and Edit needs a current
  // row.
  if (Q_NFSe->Active() && !Q_NFSe->IsEmpty()) Q_NFSe->Edit();
  comboModo->Items()->Clear();
  comboModo->Items()->Add("Normal");
  comboModo->SetItemIndex(0);
}

// Turns the ticked grid rows into the id list of slot 1 and reopens the shared selection query.
// The caller receives that member query, not a copy, so the next selection changes it for everyone
// holding the pointer.
TQuery *TF_eDoc_Nativo::selecionarNFSe() {
  // Must come before the loop, or ids of an earlier selection would stay in the list.
  LimpaClausulaIn(1);
  // Posts a tick still being edited, so the row clicked last is counted too.
  if (Q_NFSe->State() == dsEdit) Q_NFSe->Post();
  TColumn *sel = DBTVNFSe->ColumnByFieldName("SEL"), *id = DBTVNFSe->ColumnByFieldName("ID_NOTA_FISCAL");
  for (int row = 0; row < DBTVNFSe->RowCount(); ++row)
    if (DBTVNFSe->RowValue(row, sel).toString() == "1") InsereClausulaIn(1, DBTVNFSe->RowValue(row, id).toDouble());
  // Closed and reopened after the list is complete, because an open query would keep its previous
  // rows.
  Q_NFeSelecionada->Close();
  Q_NFeSelecionada->Open();
  return Q_NFeSelecionada;
}

// Trimmed because the value is both compared with a city name and sent to the server as a field.
QString TF_eDoc_Nativo::cidadeNFSe() const { return Q_Parametros->FieldByName("cidade")->AsString().trimmed(); }

// ---- The RPS text --------------------------------------------------------------------

void TF_eDoc_Nativo::adicionarImpressoraNFSe(TNFe &rNFe) {
  // Reopened on each call, so a preference changed during the session takes effect with the next
  // note.
  Q_UsuarioPreferencias->Close();
  Q_UsuarioPreferencias->Open();
  if (Q_UsuarioPreferencias->IsEmpty()) return;
  const TField *usa = Q_UsuarioPreferencias->FieldByName("utiliza_impressao_edoc");
  const QString impressora = Q_UsuarioPreferencias->FieldByName("impressora")->AsString().trimmed();
  // A printer line is added only for a flag that is neither null, 0 nor 1, and only with a printer
  // name. Flag 2 with "BALCAO" gives "IMPRESSORA=BALCAO"; flag 1 with the same name gives nothing.
  if (usa->IsNull() || usa->AsInteger() == 0 || usa->AsInteger() == 1 || impressora.isEmpty()) return;
  rNFe.NFe << "IMPRESSORA=" + impressora;
}

// Composes the RPS text of the note in rNFe.id_nota and leaves it in rNFe.NFe, where
// enviarLoteNFSe picks it up. The caller must set id_nota first.
void TF_eDoc_Nativo::gerarNFSe(TNFe &rNFe) {
  const TRPSNFSe rps{Q_DadosImpressaoNFSe, Q_TagsNFSe, Q_TagsNFSeVarzelo, Q_FaturaNFSe, Q_ItensNFSeVarzelo,
                     incluirCamposTX2, [this](QStringList &linhas) {
                       TNFe impressora;
                       adicionarImpressoraNFSe(impressora);
                       linhas << impressora.NFe;
                     }};
  rNFe.NFe = ComporRPSNFSe(rNFe.id_nota, cidadeNFSe().toUpper() == "VARZELO", rps);
  // Runs after the assignment above, since it receives the finished text inside rNFe.
  gravarTX2NFe(rNFe);
}

// ---- Sending --------------------------------------------------------------------------

void TF_eDoc_Nativo::gerenciarEnvioNFSe(TQuery *query) {
  if (!verificaSelecaoEnvioNFe("E")) return;
  // Errors of single reply lines are handled inside enviarLoteNFSe, so the payment slips and the
  // reselection still follow them. An error that ends up here, such as a failed request, skips
  // both.
  try {
    RichProgresso->Clear();
    enviarLoteNFSe(query);
    exibirLog("", clBlack);
    gerenciarBoletosAposAutorizacao(query);
    remarcarSelecaoNFe(query);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

// Sends the selected notes as one lot and handles the reply line by line. Each usable line leads
// to a consult, whose answer is decoded by lerRetornoNFSe and stored by atualizarSituacaoNFSe.
// Failures before the reply go to the caller; failures of one line are logged and the next line is
// tried.
void TF_eDoc_Nativo::enviarLoteNFSe(TQuery *query) {
  exibirLog("Montando lote de envio NFSe...", clBlack);
  const QString cidade = cidadeNFSe();
  QStringList lote{"formato=tx2"};
  // The "padrao" line belongs in the header for every city except VARZELO, which also gets a
  // different RPS layout in gerarNFSe.
  if (cidade.toUpper() != "VARZELO") lote << "padrao=TecnoNFSe";
  lote << "nomecidade=" + cidade;
  for (query->First(); !query->Eof(); query->Next()) {
    const double idNota = query->FieldByName("id_nota_fiscal")->AsFloat();
    // The note is marked as in processing before the lot goes out, so its local state already says
    // so while the request is running.
    setarSituacaoNFeProcessamento(idNota);
    // Numbering comes before gerarNFSe, so the RPS is composed only after this update.
    atualizarNumeracaoNota(query);
    TNFe rps;
    rps.id_nota = int(idNota);
    gerarNFSe(rps);
    lote << rps.NFe;
    exibirLog("NFSe " + query->FieldByName("numero_documento")->AsString() + " adicionada ao lote.", clBlack);
  }
  exibirLog("Enviando Lote...aguardando retorno...", clBlack);
  // All notes travel in a single field, header lines first, joined with CRLF.
  const QString resposta =
      ManagerNFCe.Post("/ManagerAPIWeb/nfse/envia", {ManagerNFCe.Campo("arquivo", lote.join("\r\n"))});
  // Accepts both line endings. CRLF is tried first so that no stray carriage return stays on a
  // line, and blank lines are skipped.
  for (const QString &recebida : resposta.split(QRegularExpression("\r\n|\n"), Qt::SkipEmptyParts)) {
    try {
      QString linha = recebida;
      // The server already has this RPS. The error text is replaced by the consult of the existing
      // note, and from there it is treated like a new one.
      if (linha.toUpper().contains("ESPDMANNFSEJAEXISTE")) {
        // The same string is input and output. This works because the RPS number and series are
        // extracted as separate strings before the reply overwrites it.
        consultarNFSeExistente(linha, linha);
      } else {
        const QString handle = linha.section(delimitador, 0, 0).trimmed();
        // A line without the delimiter, or with nothing before it, ends the reading of the whole
        // reply, not just of this line.
        if (handle.isEmpty() || !linha.contains(delimitador)) break;
        // Checked before the dialog, so the user is not asked for a key on a line that carries an
        // error.
        validaException(linha);
        // The line names its RPS: the municipality's key, if it must be typed, is that one's.
        TF_eDocSetaChaveNFSe chave(this);
        chave.edNFSe->SetText(ManagerNFCe.CampoRetorno(linha, 3));
        // Blocks until the user closes the dialog; only then is the server asked to resolve the
        // handle.
        chave.ShowModal();
        ManagerNFCe.Post("/ManagerAPIWeb/nfse/resolve",
                         {ManagerNFCe.Campo("NomeCidade", cidade), ManagerNFCe.Campo("Handle", handle)});
        // Replaces the line with the consult's answer, because the fields read below follow the
        // consult's layout and not that of the send reply.
        consultarNFSePorHandle(handle, linha);
      }
      // Covers the consult answer of both branches above.
      validaException(linha);
      TRetornoManager resultado;
      lerRetornoNFSe(linha, resultado);
      atualizarSituacaoNFSe(resultado);
      exibirRetornoNFe(resultado, "NFS-e");
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog(QString::fromUtf8(E.what()), clRed);
      // Restores the selection after a failed line; the loop then goes on with the next one.
      remarcarSelecaoNFe(query);
    }
  }
}

// Decodes one line of a consult. The positions must match the fields that CamposConsultaNFSe
// requests, so a change in one needs the same change in the other.
void TF_eDoc_Nativo::lerRetornoNFSe(const QString &linha, TRetornoManager &resultado) const {
  // Clears values left from an earlier line when the caller reuses the structure.
  resultado = TRetornoManager();
  const auto campo = [&](int n) { return ManagerNFCe.CampoRetorno(linha, n).trimmed(); };
  resultado.protocolo = campo(1);
  resultado.chaveAcesso = campo(2);
  resultado.descricaoRetorno = campo(3);
  resultado.descricaoSituacao = campo(4);
  resultado.eMailEnviado = campo(5);
  resultado.destinatariosEmail = campo(6);
  resultado.dataCancelamento = campo(7);
  resultado.dataAutorizacao = campo(8);
  resultado.numero_documento = campo(9);
  resultado.serie_documento = campo(10);
  resultado.protocoloCancelamento = campo(11);
  // The field kept as chaveAcesso carries the note's own id, which atualizarSituacaoNFSe uses to
  // find the record: "1542" becomes 1542.
  if (!resultado.chaveAcesso.isEmpty()) resultado.id_documento = resultado.chaveAcesso.toInt();
  // The server's words as the note's letters; the ones to send again become "D".
  static const QMap<QString, QString> letras{{"AUTORIZADA", "A"}, {"DENEGADA", "G"},      {"CANCELADA", "C"},
                                             {"ENVIADA", "P"},    {"RECEBIDA", "P"},      {"EMPROCESSAMENTO", "P"},
                                             {"REGISTRADA", "D"}, {"PENDENTE", "D"},      {"REJEITADA", "D"},
                                             {"DESCARTADA", "D"}};
  const QString palavra = resultado.descricaoSituacao.toUpper();
  // "Autorizada" is upper-cased and becomes "A"; a single letter such as "C" is kept as it is. An
  // unknown longer word gives an empty state, for which atualizarSituacaoNFSe changes nothing.
  resultado.situacao = letras.value(palavra, palavra.length() == 1 ? palavra : QString());
  // Gives the log something to show when the server sends no message of its own.
  if (resultado.descricaoRetorno.isEmpty()) resultado.descricaoRetorno = resultado.descricaoSituacao;
}

// Writes the decoded state to the note named by resultado.id_documento. An empty or unknown letter
// matches no branch and leaves the record as it was.
void TF_eDoc_Nativo::atualizarSituacaoNFSe(const TRetornoManager &resultado) {
  const double idNota = resultado.id_documento;
  const QString &s = resultado.situacao;
  if (s == "A") {
    setarSituacaoNFeAutorizada(resultado.protocolo, resultado.dataAutorizacao, "A", idNota);
  } else if (s == "G") {
    setarSituacaoNFeDenegada(idNota);
  } else if (s == "C") {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(SQLCancelaNFSe);
    q.ParamByName("protocolo")->SetAsString(resultado.protocoloCancelamento);
    q.ParamByName("data")->SetAsString(resultado.dataCancelamento);
    q.ParamByName("id")->SetAsFloat(idNota);
    q.ExecSQL();
  } else if (s == "P") {
    setarSituacaoNFeProcessamento(idNota);
  } else if (s == "D") {
    // The server copy is discarded first. If that throws, the note is not returned to typing, so
    // it cannot be sent again while the manager may still hold the old document.
    descartarNFSe(idNota);
    setarSituacaoNFeDigitacao(idNota);
  }
}

// ---- Consults ---------------------------------------------------------------------------

void TF_eDoc_Nativo::consultarNFSePorHandle(const QString &handle, QString &retorno) {
  // The handle is encoded because it comes from a server reply and is placed inside the filter.
  retorno = ManagerNFCe.Get(QString("/ManagerAPIWeb/nfse/consulta?") + CamposConsultaNFSe +
                            "&visao=TspdNFSe&Filtro=handle=" + Codificado(handle));
}

void TF_eDoc_Nativo::consultarNFSePorIdIntegracao(double idNota, QString &retorno) {
  // Finds the note by the local id. Formatting with 'f' and no decimals keeps a large id out of
  // exponent notation, which would match nothing.
  retorno = ManagerNFCe.Get(QString("/ManagerAPIWeb/nfse/consulta?") + CamposConsultaNFSe +
                            "&visao=TspdNFSe&Filtro=idintegracao=" + QString::number(idNota, 'f', 0));
}

void TF_eDoc_Nativo::consultarNFSePorRps(const QString &cnpj, const QString &rps, const QString &serie,
                                         QString &retorno) {
  // The plus signs stand for spaces in the query string. They are written outside Codificado,
  // which would turn them into "%2B".
  retorno = ManagerNFCe.Get(QString("/ManagerAPIWeb/nfse/consulta?") + CamposConsultaNFSe +
                            "&Visao=TspdNFSe&Filtro=cnpj=" + Codificado(cnpj) + "+and+nrps=" + Codificado(rps) +
                            "+and+serie=" + Codificado(serie));
}

// Recovers the RPS number and series from an "already exists" message and consults by them,
// together with the company's CNPJ.
void TF_eDoc_Nativo::consultarNFSeExistente(const QString &linha, QString &retorno) {
  // Returns the text between a marker and the next closing parenthesis, ignoring case. From
  // "RPS(123) Série(1)" the marker "rps(" gives "123" and "série(" gives "1"; a missing marker
  // gives an empty string.
  const auto entre = [&](const QString &inicio) {
    const int i = int(linha.indexOf(inicio, 0, Qt::CaseInsensitive));
    if (i < 0) return QString();
    const int de = i + int(inicio.length());
    return linha.mid(de, linha.indexOf(')', de) - de).trimmed();
  };
  consultarNFSePorRps(Q_Parametros->FieldByName("cnpj")->AsString(), entre("rps("), entre("série("), retorno);
}

// Translates a note id into the server's handle, which the discard and e-mail requests need. It
// throws when there is no match, so callers never go on with a "not found" text as handle.
void TF_eDoc_Nativo::consultarHandleNFSe(double idNota, QString &handle) {
  const QString cnpj = Q_Parametros->FieldByName("cnpj")->AsString();
  const QString id = QString::number(idNota, 'f', 0);
  // With one field and a limit of one record, the trimmed reply can be used directly as the
  // handle.
  const QString retorno = ManagerNFCe.Get("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=" +
                                          Codificado(cnpj) + "+and+idintegracao=" + id);
  if (!nfseLocalizada(retorno))
    throw Exception("NFSe não encontrada no Manager e-Doc! CNPJ " + cnpj + "Código Integração: " + id);
  handle = retorno.trimmed();
}

// The server reports an empty search with a sentence containing "nenhum". The test ignores case
// and looks at the whole reply.
bool TF_eDoc_Nativo::nfseLocalizada(const QString &retorno) { return !retorno.toUpper().contains("NENHUM"); }

// Discards by handle, looked up from the note id. A note that is not found and a refused discard
// both surface as one exception with the same prefix, which stops atualizarSituacaoNFSe before it
// changes the record.
void TF_eDoc_Nativo::descartarNFSe(double idNota) {
  try {
    QString handle;
    consultarHandleNFSe(idNota, handle);
    validaException(ManagerNFCe.Post("/ManagerAPIWeb/nfse/descarta",
                                     {ManagerNFCe.Campo("NomeCidade", cidadeNFSe()), ManagerNFCe.Campo("handle", handle)}));
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Problemas ao descartar NFse do Manager e-Doc!" + QString::fromUtf8(E.what()));
  }
}

// ---- Resolve ----------------------------------------------------------------------------

void TF_eDoc_Nativo::gerenciarResolucaoNFSe(TQuery *query) {
  if (!verificaSelecaoEnvioNFe("R")) return;
  RichProgresso->Clear();
  exibirLog("Resolvendo...", clBlack);
  resolverNFSe(query);
}

// Brings each selected note in line with the server. No resolve request is sent: the note is
// searched by id, then by number and series, and the state found is stored. Each note has its own
// handler, so one failure does not stop the rest.
void TF_eDoc_Nativo::resolverNFSe(TQuery *query) {
  for (query->First(); !query->Eof(); query->Next()) {
    const double idNota = query->FieldByName("id_nota_fiscal")->AsFloat();
    try {
      exibirLog("NFSe " + query->FieldByName("numero_documento")->AsString(), clBlack);
      exibirLog("Consultando primeira tentativa...", clBlack);
      QString retorno;
      consultarNFSePorIdIntegracao(idNota, retorno);
      validaException(retorno);
      // The second search overwrites retorno, so the test further down judges whichever search ran
      // last.
      if (!nfseLocalizada(retorno)) {
        exibirLog("  NFSe não localizada...", clBlack);
        exibirLog("Consultando segunda tentativa......", clBlack);
        consultarNFSePorRps(Q_Parametros->FieldByName("cnpj")->AsString(),
                            query->FieldByName("numero_documento")->AsString(), query->FieldByName("serie")->AsString(),
                            retorno);
        validaException(retorno);
      }
      if (nfseLocalizada(retorno)) {
        exibirLog("Resolvendo NFSe...", clBlack);
        TRetornoManager resultado;
        // Only the first line is decoded, even if the search returned several records.
        lerRetornoNFSe(retorno.split(QRegularExpression("\r\n|\n")).first(), resultado);
        atualizarSituacaoNFSe(resultado);
        exibirRetornoNFe(resultado, "NFS-e");
      } else {
        // The server does not know the note, so it returns to typing and can be sent again.
        setarSituacaoNFeDigitacao(idNota);
        exibirLog("  NFSe não localizada, envie-a novamente...", clBlack);
      }
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog(QString::fromUtf8(E.what()), clRed);
      remarcarSelecaoNFe(query);
    }
  }
  exibirLog("", clBlack);
  remarcarSelecaoNFe(query);
}

// ---- E-mail and status ------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoReenviarEmailNFSe(TQuery *query) { VerificaSelecaoReenviarEmailNFSe(query); }

// Resends the e-mails of the selected notes one by one. The selection check returns no value, so
// only an exception from it can stop the method before the question.
void TF_eDoc_Nativo::gerenciaReenvioemailsNFSe(TQuery *query) {
  verificaSelecaoReenviarEmailNFSe(query);
  if (MessageDlg("Deseja reenviar o email da NFS-e?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  RichProgresso->Clear();
  // A named local, so its effect lasts until the method returns and covers the whole loop, early
  // exits by exception included.
  TBotoesDesligados botoes(this);
  for (query->First(); !query->Eof(); query->Next())
    enviarEmailNFSe(query->FieldByName("id_nota_fiscal")->AsFloat(), query->FieldByName("nome_dest")->AsString(),
                    query->FieldByName("numero_documento")->AsString(), query->FieldByName("id_entidade_dest")->AsFloat());
}

// Sends one message per billing address of the recipient. The try surrounds the loop over
// addresses: a failure skips the remaining addresses of this note, while the caller continues with
// the next note.
void TF_eDoc_Nativo::enviarEmailNFSe(double idNota, const QString &nomeDestinatario, const QString &numeroNota,
                                     double idEntidadeDest) {
  try {
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    const QStringList emails = EmailsFaturamentoEntidade(idEntidadeDest);
    // Only logged in red; with an empty list the loop below does nothing.
    if (emails.isEmpty())
      exibirLog("Não existe email cadastrado para destinatário: " + nomeDestinatario + ", nota :" + numeroNota, clRed);
    for (const QString &email : emails) {
      QString handle;
      consultarHandleNFSe(idNota, handle);
      const QStringList campos =
          CamposEmailNFSe(email, handle, Q_Parametros->FieldByName("cnpj")->AsString(), cidadeNFSe(), numeroNota);
      exibirLog("Enviando email...", clBlack);
      const QString retorno = ManagerNFCe.PostTexto("/ManagerAPIWeb/nfse/email", campos);
      exibirLog("Recuperando retorno...", clBlack);
      validaException(retorno);
      // Shows the reply without its success mark: "OK,Enviado" appears as "Enviado! Nota: ...".
      // The copy is needed because retorno is const and remove() changes the string.
      exibirLog(QString(retorno).remove("OK,") + "! Nota: " + numeroNota + " ! Destinatário :" + nomeDestinatario,
                clGreen);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    habilitarBotoes(true);
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

// Puts the status area into a fixed state for service notes without asking the server: normal
// mode, production, no SEFAZ or SCAN status and no refresh timer.
void TF_eDoc_Nativo::verificarCertificadoStatusNFSe() {
  // The button doubles as a guard. It is disabled below and not enabled again here, so further
  // calls return at once until other code enables it.
  if (!btnAtualizaStatus->Enabled()) return;
  btnAtualizaStatus->SetEnabled(false);
  pnlStatusComunicacaoManager->SetVisible(false);
  lblAmbiente->SetCaption("Produção");
  comboModo->SetItemIndex(0);
  comboModo->SetEnabled(false);
  GroupBoxMotivo->SetVisible(false);
  lblSefaz->SetCaption("-");
  lblScan->SetCaption("-");
  TimerAtualizaStatus->SetEnabled(false);
}
