// The NFS-e tab of the document manager: service notes sent to the server as RPS batches,
// resolved, discarded and e-mailed. Every request names the company's own city.
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_RPSNFSe.h"
#include "U_eDocSetaChaveNFSe.h"
#include "Workstation.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

// QUrl::toPercentEncoding works on the UTF-8 bytes and leaves just letters, digits and "-._~" as
// they are, so "São Paulo" becomes "S%C3%A3o%20Paulo". Values put into a query string need this,
// or a space, "&" or "+" in them would change the request.
QString Codificado(const QString &valor) { return QString::fromUtf8(QUrl::toPercentEncoding(valor)); }

// Ids travel as doubles. Format 'f' with 0 decimals writes 1234567 as "1234567", where the default
// format of QString::number would give "1.23457e+06", which no integration code matches.
QString Id(double id) { return QString::number(id, 'f', 0); }

// Accepts both CRLF and LF and drops empty lines, so "a\r\n\r\nb" gives two entries. Callers take
// the first line with value(0), which is an empty string when the reply has no line.
QStringList Linhas(const QString &texto) { return texto.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts); }

// The action buttons come back at the end, also after an exception.
struct TBotoes {
  // Borrowed pointer: the form must outlive this guard, which holds because the guard is a local
  // of one of the form's own methods.
  TF_eDoc *tela;
  explicit TBotoes(TF_eDoc *t) : tela(t) { tela->habilitarBotoes(false); }
  ~TBotoes() {
    try {
      // An exception that leaves a destructor during unwinding ends the program, so whatever
      // habilitarBotoes throws is swallowed here.
      tela->habilitarBotoes(true);
    } catch (...) {
    }
  }
};

}  // namespace

// ---- The tab ----------------------------------------------------------------------------

void TF_eDoc::criarConsultasNFSe() {
  // Q_NFSe doubles as the "already built" mark. gerenciarNFSe and gerarNFSe both call this method,
  // and the second call must not create the queries and the grid again.
  if (Q_NFSe) return;
  Q_NFSe = NovaQueryEdoc(this, "Q_NFSe", SQLListaNFSe);
  Q_NFSe->SetCachedUpdates(true);  // the ticks stay in memory
  Q_NFSe->AfterOpen = [](TDataSet *d) {
    if (auto *f = d->FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
  };
  // These five queries are not opened here. gerarNFSe hands them to the RPS composer, which is why
  // that method makes sure they exist first.
  Q_DadosImpressaoNFSe = NovaQueryEdoc(this, "Q_DadosImpressaoNFSe", SQLDadosImpressaoNFSe);
  Q_TagsNFSe = NovaQueryEdoc(this, "Q_TagsNFSe", SQLTagsNFSe);
  Q_TagsNFSeVarzelo = NovaQueryEdoc(this, "Q_TagsNFSeVarzelo", SQLTagsNFSeVarzelo);
  Q_FaturaNFSe = NovaQueryEdoc(this, "Q_FaturaNFSe", SQLFaturaNFSe);
  Q_ItensNFSeVarzelo = NovaQueryEdoc(this, "Q_ItensNFSeVarzelo", SQLItensNFSeVarzelo);
  DS_NFSe = new TDataSource(this);
  DS_NFSe->SetName("DS_NFSe");
  DS_NFSe->SetDataSet(Q_NFSe);
  GridNFSe = CreateControl<TDBGrid>(this, TabSheetNFSe, "GridNFSe");
  GridNFSe->SetAlign(alClient);
  GridNFSe->SetDataSource(DS_NFSe);
  const std::pair<const char *, const char *> colunas[] = {
      {"SEL", "Sel"},         {"ESPECIE", "Esp."},          {"SERIE", "Série"},     {"NUMERO_DOCUMENTO", "Documento"},
      {"SITUACAO_NOTA", "Situação"}, {"MODO", "Modo"},      {"NOME_DEST", "Tomador"}, {"DATA_EMISSAO", "Emissão"},
      {"VALOR_TOTAL", "Valor Total"}, {"CRIACAO", "Usuário Criação"}, {"ID_NOTA_FISCAL", "ID"}};
  // The recipient's name gets 240, the tick column 30 and the other columns 90.
  for (const auto &[campo, titulo] : colunas)
    GridNFSe->AddColumn(campo, titulo, QString(campo) == "NOME_DEST" ? 240 : QString(campo) == "SEL" ? 30 : 90);
  // The checked value "1" is the text selecionarNFSe compares with when it collects the ticked
  // rows; change both together.
  GridNFSe->ColumnByFieldName("SEL")->SetCheckBox("1", "0");
}

void TF_eDoc::gerenciarNFSe(int id_nota_fiscal) {
  criarConsultasNFSe();
  mostraSomente(TabSheetNFSe);
  Panel4->SetVisible(true);
  btnExportaPlanilha->SetVisible(false);
  btnComprovantes->SetVisible(false);
  // Closed before the parameter changes, so that Open runs the query again for the new note id
  // instead of keeping the rows of an earlier call.
  Q_NFSe->Close();
  Q_NFSe->ParamByName("id_nota_fiscal")->SetAsInteger(id_nota_fiscal);
  Q_NFSe->Open();
  if (Q_NFSe->IsEmpty()) {
    // With nothing to manage the method returns before ShowModal, so the user sees just the
    // warning and the form is not shown.
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK}, 0);
    return;
  }
  // The parameter queries are opened for the current company before the lines below read the
  // contingency reasons and UTILIZA_NFE. cidadeNFSe also depends on Q_Parametros being open.
  abreParametros(codigoEmpresaAtual());
  configurarParametrosEdoc();
  VerificaVencimentoCertificado("nfse");
  pnlVerificaCertificado->SetVisible(true);
  carregarMotivosContingencia(Q_Parametros->FieldByName("edoc_motivos_contingencia")->AsString());
  // A value other than 1 hides Panel1 and shows the print panel in its place. The form shrinks by
  // the height of the hidden panel: with a Panel1 of 100 the height becomes 507.
  if (Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() != 1) {
    Panel1->SetVisible(false);
    Pnl_Impressao->SetVisible(true);
    btnCancelaFormulario->SetEnabled(false);
    SetHeight(607 - Panel1->Height());
  } else {
    Panel1->SetVisible(true);
    Pnl_Impressao->SetVisible(false);
    SetHeight(600);
  }
  ShowModal();
}

TQuery *TF_eDoc::selecionarNFSe() {
  TQuery *selecao = selecionarNFe();  // made on first use; its key 1 is filled again below
  // Key list 1 is shared with the NF-e selection, so it is emptied before the ticks of this grid
  // go in. Without this, notes of an earlier selection would stay selected.
  LimpaClausulaIn(1);
  if (Q_NFSe && Q_NFSe->Active()) {
    // A tick just made may still sit in the edit buffer. Posting it first makes the loop below see
    // it.
    if (Q_NFSe->State() == dsEdit) Q_NFSe->Post();
    TColumn *sel = GridNFSe->ColumnByFieldName("SEL"), *id = GridNFSe->ColumnByFieldName("ID_NOTA_FISCAL");
    for (int row = 0; row < GridNFSe->RowCount(); ++row)
      if (GridNFSe->RowValue(row, sel).toString() == "1") InsereClausulaIn(1, GridNFSe->RowValue(row, id).toDouble());
  }
  // The selection query is reopened after the list is filled, so its rows match the ticks of this
  // moment. With no tick it is opened on an empty list, and callers test IsEmpty.
  selecao->Close();
  selecao->Open();
  return selecao;
}

QString TF_eDoc::cidadeNFSe() const {
  // Closed parameters give an empty city instead of an error. The comparisons with VARZELO then
  // fail, and the standard layout is used.
  return Q_Parametros->Active() ? Q_Parametros->FieldByName("cidade")->AsString().trimmed() : QString();
}

// ---- The RPS text -------------------------------------------------------------------------

void TF_eDoc::gerarNFSe(TNFe &rNFe) {
  criarConsultasNFSe();
  // The composer gets the five queries and two callbacks. Both lambdas capture the form, and the
  // bundle lives no longer than this call. The first callback turns the row of a tag query into
  // TX2 lines, the second adds the printer line.
  TRPSNFSe rps{Q_DadosImpressaoNFSe, Q_TagsNFSe, Q_TagsNFSeVarzelo, Q_FaturaNFSe, Q_ItensNFSeVarzelo,
               [this](QStringList &linhas, TDataSet *q) { adicionarTagsTX2(linhas, static_cast<TQuery *>(q)); },
               [this](QStringList &linhas) {
                 // The printer line is added when the box is ticked and the index is above 0, so
                 // neither the first entry of the list nor "no selection" (-1) names a printer.
                 if (CheckUtilizaImpressaoEdoc->Checked() && ComboBoxImpressoras->ItemIndex() > 0)
                   linhas << "IMPRESSORA=" + ComboBoxImpressoras->Text();
               }};
  // The city is compared in upper case, so the spelling in the parameters may vary. The result
  // decides which of the two layouts is composed, and enviarLoteNFSe makes the same test for the
  // batch header.
  rNFe.NFe = ComporRPSNFSe(rNFe.id_nota, cidadeNFSe().toUpper() == "VARZELO", rps);
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("update kovra_nfe.nota_fiscal set arquivo_tx2 = :texto where id_nota_fiscal = :id");
    q.ParamByName("texto")->SetAsMemo(rNFe.NFe.join("\r\n"));
    q.ParamByName("id")->SetAsFloat(rNFe.id_nota);
    q.ExecSQL();
  } catch (const EAbort &) {
    // Caught ahead of the general handler, which would otherwise swallow a user abort and let the
    // send continue.
    throw;
  } catch (const std::exception &) {
    // The stored copy is only a copy: the send goes on without it.
  }
}

// ---- Send ---------------------------------------------------------------------------------

void TF_eDoc::enviarNFSe(TQuery *Q) {
  if (!verificaSelecaoEnvio("E")) return;
  try {
    if (!Q->IsEmpty()) atualizarStatusNFSe();
    RichProgresso->Clear();
    // Errors of single reply lines are logged inside enviarLoteNFSe, so the steps below run even
    // when some notes were refused. An exception that does leave it skips the bank slips and the
    // new selection and ends in the log.
    enviarLoteNFSe(Q);
    exibirLog("", clBlack);
    gerarBoletosCarga(Q);
    reselecionarNotas(Q);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(Mensagem(E), clRed);
  }
}

void TF_eDoc::enviarLoteNFSe(TQuery *Q) {
  exibirLog("Montando lote de envio NFSe...", clBlack);
  const QString cidade = cidadeNFSe();
  // The batch is one text: header lines first, then the RPS lines of each selected note. The
  // "padrao" line is left out for VARZELO.
  QStringList lote{"formato=tx2"};
  if (cidade.toUpper() != "VARZELO") lote << "padrao=TecnoNFSe";
  lote << "nomecidade=" + cidade;
  for (Q->First(); !Q->Eof(); Q->Next()) {
    const double id = Q->FieldByName("id_nota_fiscal")->AsFloat();
    // The note is marked as processing before its RPS is composed, and number, series and key are
    // read from the database after that call, so the rows in memory take the values as they stand
    // then.
    setarSituacaoNFeProcessamento(id);
    TQuery nota;
    nota.SetDatabaseName("Data_Base");
    nota.SQL()->SetText("select numero, serie, chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = :id");
    nota.ParamByName("id")->SetAsFloat(id);
    nota.Open();
    // The same values go into the grid's query and the selection query. A query that does not
    // exist, is closed or does not hold the note is skipped. Locating the id in Q lands on the
    // loop's own note, so the walk goes on from there.
    for (TQuery *linha : {Q_NFSe, Q}) {
      if (!linha || !linha->Active() || !linha->Locate("id_nota_fiscal", id)) continue;
      linha->Edit();
      linha->FieldByName("numero_documento")->SetAsString(nota.FieldByName("numero")->AsString());
      linha->FieldByName("serie")->SetAsString(nota.FieldByName("serie")->AsString());
      linha->FieldByName("chave_acesso")->SetAsString(nota.FieldByName("chave_acesso")->AsString());
      linha->Post();
    }
    TNFe rps;
    rps.id_nota = int(id);
    gerarNFSe(rps);
    lote << rps.NFe;
    exibirLog("NFSe " + Q->FieldByName("numero_documento")->AsString() + " adicionada ao lote.", clBlack);
  }
  exibirLog("Enviando Lote...aguardando retorno...", clBlack);
  // All notes go in a single request, sent after the whole loop has finished. An exception while
  // one RPS is composed therefore means that nothing has been posted yet.
  const QString resposta = Manager.Post("/ManagerAPIWeb/nfse/envia", {TConexaoManagerEdoc::Campo("arquivo", lote.join("\r\n"))});
  // Reply fields are split by the delimiter set in the manager, or by "|" when none is set. The
  // same fallback is used wherever a reply is cut up in this code.
  const QString d = Manager.Delimitador().isEmpty() ? QString("|") : Manager.Delimitador();
  for (const QString &recebida : Linhas(resposta)) {
    QString linha = recebida;
    if (linha.contains("EspdManNFSeJaExiste", Qt::CaseInsensitive)) {
      // The server already has this RPS. The line is replaced by the reply to a consult of that
      // note, so it needs neither the dialog nor the resolve request below.
      linha = consultarNFSeJaExistente(linha);
    } else {
      const QString handle = linha.section(d, 0, 0).trimmed();
      // A line without a handle in its first field, such as "|text", ends the reading of the
      // reply, including the lines after it.
      if (handle.isEmpty()) break;
    }
    try {
      // The test uses the line as received, because "linha" may by now hold the consult's reply,
      // in which the marker cannot be relied on.
      if (!recebida.contains("EspdManNFSeJaExiste", Qt::CaseInsensitive)) {
        const QString handle = linha.section(d, 0, 0).trimmed();
        // Checked before the dialog opens, so that a reply it rejects goes to the log and the user
        // is not asked about that note.
        validaException(linha);
        // The dialog names the note of this reply line (its RPS number).
        {
          TF_eDocSetaChaveNFSe chave(this);
          chave.edNFSe->SetText(campoRetorno(linha, 3));
          chave.ShowModal();
        }
        // The resolve request comes after the dialog has been closed, and its own reply is not
        // read. The state of the note is taken from the consult by handle that follows.
        Manager.Post("/ManagerAPIWeb/nfse/resolve",
                     {TConexaoManagerEdoc::Campo("NomeCidade", cidade), TConexaoManagerEdoc::Campo("Handle", handle)});
        linha = consultarNFSeHandle(handle);
      }
      validaException(linha);
      TRetornoManager r;
      // Only the first line of the consult is read: one handle stands for one note.
      lerRetornoNFSe(Linhas(linha).value(0), r);
      aplicarRetornoNFSe(r);
      exibirRetornoDocumento(r, "NFS-e");
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog(Mensagem(E), clRed);
      try {
        // One failed line does not stop the others. The selection is refreshed, and a second error
        // while doing so is dropped, so that the loop can go on with the next reply line.
        reselecionarNotas(Q);
      } catch (const std::exception &) {
      }
    }
  }
}

// ---- Consults -------------------------------------------------------------------------------

QString TF_eDoc::consultarNFSeHandle(const QString &handle) {
  return Manager.Get(QString("/ManagerAPIWeb/nfse/consulta?") + CamposConsultaNFSe + "&visao=TspdNFSe&Filtro=handle=" +
                     Codificado(handle));
}

QString TF_eDoc::consultarNFSeIntegracao(const QString &id) {
  return Manager.Get(QString("/ManagerAPIWeb/nfse/consulta?") + CamposConsultaNFSe + "&visao=TspdNFSe&Filtro=idintegracao=" +
                     Codificado(id));
}

QString TF_eDoc::consultarNFSeRps(const QString &cnpj, const QString &nrps, const QString &serie) {
  // The "+" signs around "and" stand for spaces in the query string, while a "+" inside a value is
  // sent as "%2B" by Codificado. The two therefore cannot be confused.
  return Manager.Get(QString("/ManagerAPIWeb/nfse/consulta?") + CamposConsultaNFSe + "&Visao=TspdNFSe&Filtro=cnpj=" +
                     Codificado(cnpj) + "+and+nrps=" + Codificado(nrps) + "+and+serie=" + Codificado(serie));
}

QString TF_eDoc::consultarNFSeJaExistente(const QString &linha) {
  // Returns the text between a marker and the next ")", ignoring case: from "... RPS(123)
  // Série(1)" the marker "rps(" gives "123". A missing marker gives an empty string.
  const auto entre = [&](const QString &inicio) {
    const int i = int(linha.indexOf(inicio, 0, Qt::CaseInsensitive));
    if (i < 0) return QString();
    const int de = i + int(inicio.length());
    return linha.mid(de, linha.indexOf(')', de) - de).trimmed();
  };
  return consultarNFSeRps(Q_Parametros->FieldByName("cnpj")->AsString(), entre("rps("), entre("série("));
}

// The reply is searched for the word "nenhum" in any case. It must be tested before a reply is
// parsed, since a "none found" text has no fields.
bool TF_eDoc::localizouNFSe(const QString &resposta) { return !resposta.toUpper().contains("NENHUM"); }

QString TF_eDoc::buscarHandleNFSe(double id) {
  const QString cnpj = Q_Parametros->FieldByName("cnpj")->AsString();
  // Just the handle column is requested, with a limit of 1, so the trimmed reply as a whole is the
  // handle and needs no splitting.
  const QString resposta = Manager.Get("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=" +
                                       Codificado(cnpj) + "+and+idintegracao=" + Id(id));
  if (!localizouNFSe(resposta))
    throw Exception("NFSe não encontrada no Manager e-Doc! CNPJ " + cnpj + "Código Integração: " + Id(id));
  return resposta.trimmed();
}

// ---- Reading and applying a reply ----------------------------------------------------------

void TF_eDoc::lerRetornoNFSe(const QString &resposta, TRetornoManager &r) {
  // The NFS-e consult has no status-code column: an empty one is put in its place so that
  // the common reader finds each field where it reads it.
  const QString d = Manager.Delimitador().isEmpty() ? QString("|") : Manager.Delimitador();
  // With "|" as delimiter, "a|b|c|d" becomes "a|b||c|d": the first two fields stay, an empty third
  // is inserted and the rest moves one place to the right.
  const QString linha = resposta.section(d, 0, 1) + d + d + resposta.section(d, 2);
  // A note asked for by its own id keeps it when the server's record lacks the integration code.
  const double id = r.id_documento;
  // The reset keeps values of an earlier reply from surviving in fields this one leaves empty. It
  // also clears the id, which is why that was saved first.
  r = TRetornoManager();
  lerRetornoConsulta(linha, r, id);
  // In this reply the field the common reader stores as chaveAcesso is taken as the note's id:
  // "4521" makes id_documento 4521. When it is blank, the id is left as the reader set it.
  if (!r.chaveAcesso.trimmed().isEmpty()) r.id_documento = r.chaveAcesso.trimmed().toInt();
  const QString situacao = r.situacao.toUpper();
  // Both states are mapped to "D", which makes aplicarRetornoNFSe discard the note on the server
  // and return it to typing.
  if (situacao == "REGISTRADA" || situacao == "PENDENTE") r.situacao = "D";
  if (r.descricaoRetorno.isEmpty()) r.descricaoRetorno = r.descricaoSituacao;
}

void TF_eDoc::aplicarRetornoNFSe(const TRetornoManager &r) {
  // Every branch writes to the note named by id_documento, so the caller must have a filled
  // result. A state other than A, G, C, P or D changes nothing.
  const double id = r.id_documento;
  if (r.situacao == "A") {
    setarSituacaoNFeAutorizada(r);
  } else if (r.situacao == "G") {
    setarSituacaoNFeDenegada(id);
  } else if (r.situacao == "C") {
    setarSituacaoNFeCancelada(id, r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento);
  } else if (r.situacao == "P") {
    setarSituacaoNFeProcessamento(id);
  } else if (r.situacao == "D") {
    // The server's copy is discarded first. If that throws, the local status is left alone, so the
    // note is not opened for typing while the server still holds it.
    descartarNFSe(id);
    setarSituacaoNFeDigitacao(id);
  }
}

void TF_eDoc::descartarNFSe(double id) {
  try {
    // The discard request works by handle, so it is looked up first. A note the server does not
    // know throws here and is reported with the same prefix as a refused discard.
    const QString handle = buscarHandleNFSe(id);
    validaException(Manager.Post("/ManagerAPIWeb/nfse/descarta", {TConexaoManagerEdoc::Campo("NomeCidade", cidadeNFSe()),
                                                                  TConexaoManagerEdoc::Campo("handle", handle)}));
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Problemas ao descartar NFse do Manager e-Doc!" + Mensagem(E));
  }
}

// ---- Resolve ------------------------------------------------------------------------------

void TF_eDoc::resolverNFSeSelecionadas(TQuery *Q) {
  if (!verificaSelecaoEnvio("R")) return;
  if (!Q->IsEmpty()) atualizarStatusNFSe();
  RichProgresso->Clear();
  resolverNFSe(Q);
}

void TF_eDoc::resolverNFSe(TQuery *Q) {
  exibirLog("Resolvendo...", clBlack);
  const QString cnpj = Q_Parametros->FieldByName("cnpj")->AsString();
  for (Q->First(); !Q->Eof(); Q->Next()) {
    const double id = Q->FieldByName("id_nota_fiscal")->AsFloat();
    try {
      exibirLog("NFSe " + Q->FieldByName("numero_documento")->AsString(), clBlack);
      exibirLog("Consultando primeira tentativa...", clBlack);
      // The note id doubles as the integration code sent to the server, so the first search uses
      // it alone. The second one, by CNPJ, RPS number and series, finds a record that is not
      // reachable by that code.
      QString resposta = consultarNFSeIntegracao(Id(id));
      validaException(resposta);
      if (!localizouNFSe(resposta)) {
        exibirLog("  NFSe não localizada...", clBlack);
        exibirLog("Consultando segunda tentativa......", clBlack);
        resposta = consultarNFSeRps(cnpj, Q->FieldByName("numero_documento")->AsString(), Q->FieldByName("serie")->AsString());
        validaException(resposta);
      }
      // Tested again because "resposta" may now hold the answer of the second search.
      if (localizouNFSe(resposta)) {
        exibirLog("Resolvendo NFSe...", clBlack);
        TRetornoManager r;
        // Set before the reply is read, so that lerRetornoNFSe can pass it on when the record has
        // no integration code.
        r.id_documento = id;
        lerRetornoNFSe(Linhas(resposta).value(0), r);
        aplicarRetornoNFSe(r);
        exibirRetornoDocumento(r, "NFS-e");
      } else {
        // Neither search found the note, so it goes back to typing and can be sent again.
        setarSituacaoNFeDigitacao(id);
        exibirLog("  NFSe não localizada, envie-a novamente...", clBlack);
      }
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog(Mensagem(E), clRed);
      try {
        reselecionarNotas(Q);
      } catch (const std::exception &) {
      }
    }
  }
  exibirLog("", clBlack);
  reselecionarNotas(Q);
}

// ---- Status ---------------------------------------------------------------------------------

void TF_eDoc::atualizarStatusNFSe() {
  // The disabled button marks that this was already done, so later calls return at once while it
  // stays disabled.
  if (!btnAtualiza->Enabled()) return;
  btnAtualiza->SetEnabled(false);
  lblInfoCertificado->SetCaption("");
  lblInfoDataCertificado->SetCaption("");
  pnlVerificaCertificado->SetVisible(false);
  // These are fixed values: no server is asked. The mode goes back to its first entry and is
  // locked, and the timer is stopped at the end so that it does not fire for this tab.
  lblAmbiente->SetCaption("Produção");
  comboModo->SetItemIndex(0);
  comboModo->SetEnabled(false);
  GroupBoxContingencia->SetVisible(false);
  lblSituacaoSefaz->SetCaption("-");
  lblSituacaoScan->SetCaption("-");
  TimerAtualizaStatus->SetEnabled(false);
}

// ---- E-mail ---------------------------------------------------------------------------------

void TF_eDoc::enviarEmailNFSe(const QString &, int id_nota_fiscal, const QString &nome_dest,
                              const QString &numero_documento, double id_entidade) {
  try {
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    const QStringList emails = EmailsFaturamentoEntidade(id_entidade);
    if (emails.isEmpty())
      exibirLog("Não existe email cadastrado para destinatário: " + nome_dest + ", nota :" + numero_documento, clRed);
    // Each address gets its own request. With an empty list the body does not run, and the red
    // message above is the whole result.
    for (const QString &email : emails) {
      const QStringList campos =
          CamposEmailNFSe(email, buscarHandleNFSe(id_nota_fiscal), Q_Parametros->FieldByName("cnpj")->AsString(),
                          cidadeNFSe(), numero_documento);
      exibirLog("Enviando email...", clBlack);
      const QString retorno = Manager.PostTexto("/ManagerAPIWeb/nfse/email", campos);
      exibirLog("Recuperando retorno...", clBlack);
      // Checked before the green line is written, so a rejected reply is not reported as sent.
      validaException(retorno);
      exibirLog(retorno + "! Nota: " + numero_documento + " ! Destinatário :" + nome_dest, clGreen);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // The buttons come back at once on failure. The error drops the remaining addresses of this
    // note, but as it is not rethrown, the loop in gerenciaEnvioemailsNFSe continues with the next
    // note.
    habilitarBotoes(true);
    exibirLog(Mensagem(E), clRed);
  }
}

// The called name differs from this method's by its capital V alone, so this is a call to another
// function and not a recursion.
void TF_eDoc::verificaSelecaoReenviarEmailNFSe(TQuery *query) { VerificaSelecaoReenviarEmailNFSe(query); }

void TF_eDoc::gerenciaReenvioemailsNFSe(TQuery *query) {
  // The selection is checked before the question, so the user is not asked to confirm a selection
  // that the check refuses with an exception.
  verificaSelecaoReenviarEmailNFSe(query);
  if (MessageDlg("Deseja reenviar o email da NFS-e?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  RichProgresso->Clear();
  gerenciaEnvioemailsNFSe(query);
}

void TF_eDoc::gerenciaEnvioemailsNFSe(TQuery *query) {
  TBotoes botoes(this);
  for (query->First(); !query->Eof(); query->Next())
    enviarEmailNFSe(query->FieldByName("chave_acesso")->AsString(), query->FieldByName("id_nota_fiscal")->AsInteger(),
                    query->FieldByName("nome_dest")->AsString(), query->FieldByName("numero_documento")->AsString(),
                    query->FieldByName("id_entidade_dest")->AsFloat());
}

// ---- Cancellation and XML export ----------------------------------------------------------

TRetornoManager TF_eDoc::cancelarNFSeManager(double idNota) {
  const QString retorno = Manager.Post(
      "/ManagerAPIWeb/nfse/cancela",
      {TConexaoManagerEdoc::Campo("NomeCidade", cidadeNFSe()),
       TConexaoManagerEdoc::Campo("SerieRPS", Q_cancelamento->FieldByName("serie")->AsString()),
       TConexaoManagerEdoc::Campo("NumRPS", Q_cancelamento->FieldByName("numero_documento")->AsString()),
       TConexaoManagerEdoc::Campo("IDIntegracao", Id(idNota)),
       TConexaoManagerEdoc::Campo("CNPJ", Q_Parametros->FieldByName("cnpj")->AsString()),
       TConexaoManagerEdoc::Campo("Grupo", Q_Parametros->FieldByName("edoc_grupo")->AsString())});
  validaException(retorno);
  const QString d = Manager.Delimitador().isEmpty() ? QString("|") : Manager.Delimitador();
  // The message is everything from the third field on, so a delimiter inside it is kept:
  // "1|2|text|more" gives "text|more".
  vUltimaMensagemCancelamentoNFe = retorno.section(d, 2);
  // The server's word decides: the note is cancelled when its consult says so.
  TRetornoManager resultado;
  resultado.id_documento = idNota;
  const QString consulta = consultarNFSeIntegracao(Id(idNota));
  validaException(consulta);
  if (localizouNFSe(consulta)) lerRetornoNFSe(Linhas(consulta).value(0), resultado);
  // Set a second time because lerRetornoNFSe may have put the reply's own code there. The caller
  // must get back the note it asked to cancel.
  resultado.id_documento = idNota;
  // The success text replaces the server's message when the consult reports "C". A note that was
  // not found keeps the default state and so does not count as cancelled. Nothing is written to
  // the database here; gravarCancelamentoNFSe does that from the returned result.
  if (resultado.situacao == "C") vUltimaMensagemCancelamentoNFe = "Cancelamento de NFSe feito com sucesso!";
  return resultado;
}

void TF_eDoc::gravarCancelamentoNFSe(const TRetornoManager &r) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(SQLCancelaNFSe);
  q.ParamByName("protocolo")->SetAsString(r.protocoloCancelamento);
  q.ParamByName("data")->SetAsString(r.dataCancelamento);
  // The id in the result picks the row to update, so it must be the id of the cancelled note, as
  // cancelarNFSeManager returns it.
  q.ParamByName("id")->SetAsFloat(r.id_documento);
  q.ExecSQL();
}

void TF_eDoc::exportarXMLNFSe(double idNota, const QString &pasta) {
  TQuery nota;
  nota.SetDatabaseName("Data_Base");
  // The date is formatted by the database because the request takes it as text.
  nota.SQL()->SetText("select numero, to_char(data_emissao, 'dd/mm/yyyy') data_emissao from kovra_nfe.nota_fiscal"
                      " where id_nota_fiscal = :id");
  nota.ParamByName("id")->SetAsFloat(idNota);
  nota.Open();
  if (nota.IsEmpty()) throw Exception("NFSe " + Id(idNota) + " não encontrada!");
  // The number names the file: only digits reach the path.
  const QString numero = nota.FieldByName("numero")->AsString().trimmed(),
                data = nota.FieldByName("data_emissao")->AsString();
  if (!QRegularExpression("^[0-9]+$").match(numero).hasMatch()) throw Exception("Número de NFSe inválido: " + numero);
  // The same day and the same number are given as both ends of the range: for note 57, NInicial
  // and NFinal are both 57. With URL=1 the reply is used as the address of the file, which is then
  // downloaded as "57.xml".
  const QString endereco = Manager.PostTexto(
      "/ManagerAPIWeb/nfse/exportaxml",
      {"DtInicial=" + data, "DtFinal=" + data, "NInicial=" + numero, "NFinal=" + numero, "Tipo=EMISSAO",
       "NomeCidade=" + cidadeNFSe(), "URL=1", "CNPJ=" + Q_Parametros->FieldByName("cnpj")->AsString()});
  validaException(endereco);
  BaixaArquivoManagerEdoc(Manager, endereco, FileInFolder(pasta, numero + ".xml"), "xml");
}
