// The manager's NF-e cancellation through the document-manager server: the selection with the
// cancellation dialog's working columns, the check, the dialog and, per note, the database's
// cancellation and the server's in one transaction.
#include "Dialogs.h"
#include "Forms.h"
#include "OwnTransaction.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDocCancelamento.h"
#include "U_eDoc_RecusaCancelamento.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

// The (+) joins keep a note that has no outgoing note or order. qtd_itens_leitor counts distinct
// orders that have an item with loading mode 'L', not the items. The columns selected as literal 0
// are working space for the dialog: id_recepcao_produto and sequencial_pedido_destino are read
// back per note by gravarCancelamentoNFe, so their names must stay in step with it.
const char *const SQLNFeSelecionada =
    "select nf.id_nota_fiscal, nf.serie, nf.especie, nf.numero numero_documento, nf.situacao, nf.chave_acesso,"
    " substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) descricao_situacao,"
    " substr(kovra_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) descricao_modo,"
    " nf.id_entidade_dest, nf.destinatario nome_dest, nvl(nf.sequencial_nota, ns.sequencial_nota_saida) sequencial_nota,"
    " nf.tipo_documento, nf.forma_emissao, nf.codigo_empresa, nf.origem, ns.sequencial_pedido,"
    " (select count(distinct ip.sequencial_pedido) from kovra_mat.nota_saida ns2, kovra_ven.item_pedido ip"
    "   where ns2.id_nota_fiscal = nf.id_nota_fiscal and ip.sequencial_pedido = ns2.sequencial_pedido"
    "   and ip.modo_embarque = 'L') qtd_itens_leitor,"
    " decode(p.reentrega, 1, 'Sim', 'Não') reentrega, 0 cte_importado_terceiro,"
    " 0 id_recepcao_produto, 0 sequencial_pedido_destino, 0 finalizada_tranferencia_pedido, 0 botao_tranferencia_pedido"
    " from kovra_nfe.nota_fiscal nf, kovra_mat.nota_saida ns, kovra_ven.pedido p"
    " where ns.id_nota_fiscal (+) = nf.id_nota_fiscal and p.sequencial_pedido (+) = ns.sequencial_pedido"
    " and nf.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1)"
    " order by nf.data_criacao, nf.serie, nf.especie, nf.numero";

// data_cancelamento_nfe is the stored date or, for a note not cancelled yet, the database's clock,
// so the date does not depend on the workstation.
const char *const SQLCancelamento =
    "select t.chave_acesso, t.id_nota_fiscal, t.numero numero_documento, t.serie, t.situacao,"
    " t.justificativa_cancelamento, t.data_emissao, nvl(t.data_cancelamento, SYSDATE) data_cancelamento_nfe"
    " from kovra_nfe.nota_fiscal t where t.id_nota_fiscal = :id_nota_fiscal";

// Serves a note or a CT-e with one text: the caller passes the id of one and 0 for the other, and
// the 0 switches the matching half of the condition on. The newest manifest comes first, which is
// the row cancelarNFe reads.
const char *const SQLMDFeDocumentos =
    "select m.situacao situacao_mdfe, kovra_fis.pkg_mdfe.descricao_situacao(m.situacao) descricao_situacao"
    " from kovra_fis.mdfe m, kovra_fis.mdfe_documento d"
    " where d.id_mdfe = m.id_mdfe and ((:ID_CTE = 0 and d.id_nota_fiscal = :ID_NOTA_FISCAL)"
    " or (:ID_NOTA_FISCAL = 0 and d.id_cte = :ID_CTE)) order by m.id_mdfe desc";

// The pointer is taken by reference so that the first call fills the form's member. Later calls
// return the same query untouched, with its rows and parameters, and ignore the SQL given; whoever
// needs fresh rows must close and open it.
TQuery *Cria(TF_eDoc *dono, TQuery *&q, const QString &nome, const char *sql) {
  if (!q) {
    q = new TQuery(dono);
    q->SetName(nome);
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText(sql);
  }
  return q;
}

}  // namespace

// The dialog reports its outcome through here. The values stay in the form for the whole run and
// apply to each selected note, with confirmado deciding whether anything is cancelled at all.
void TF_eDoc::dadosCancelamento(const QString &justificativa, const QString &motivo, int reimprime,
                                int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota) {
  DadosCancelamento.justificativa = justificativa;
  DadosCancelamento.motivo = motivo;
  DadosCancelamento.reimprime = reimprime;
  DadosCancelamento.id_recepcao_produto = id_recepcao_produto;
  DadosCancelamento.sequencial_pedido_destino = sequencial_pedido_destino;
  DadosCancelamento.confirmado = cancelamento_nota;
}

// Rebuilds key list 1 from the visible tab and opens the selection over it. The single-note tabs
// contribute their current row, the romaneio and purchase order tabs the rows marked with sel = 1.
// With nothing to select the list stays empty and the query opens without rows, so callers get an
// open query in either case.
TQuery *TF_eDoc::selecionarNFe() {
  Cria(this, Q_NFeSelecionada, "Q_NFeSelecionada", SQLNFeSelecionada);
  LimpaClausulaIn(1);
  if (TabSheetNFe->TabVisible() && Q_NFe->Active() && !Q_NFe->IsEmpty()) {
    InsereClausulaIn(1, Q_NFe->FieldByName("id_nota_fiscal")->AsFloat());
  } else if (TabSheetNFSe->TabVisible()) {
    // The tab's current row; its receivable title is not put into key 10, which holds the
    // tab's own list of notes.
    if (Q_NFSe && Q_NFSe->Active() && !Q_NFSe->IsEmpty()) InsereClausulaIn(1, Q_NFSe->FieldByName("id_nota_fiscal")->AsFloat());
  } else if (TabSheetRomaneio->TabVisible() || TabSheetOrdemCompra->TabVisible()) {
    TQuery *q = TabSheetRomaneio->TabVisible() ? Q_Romaneio : Q_OrdemCompra;
    if (q->Active()) {
      // A mark just ticked may still be in the edit buffer; posting it first makes the loop below
      // see it.
      if (q->State() == dsEdit) q->Post();
      // The loop moves the grid's cursor, and the bookmark puts the user back on the same row.
      const TBookmark marca = q->GetBookmark();
      for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName("sel")->AsString() == "1") InsereClausulaIn(1, q->FieldByName("id_nota_fiscal")->AsFloat());
      q->GotoBookmark(marca);
    }
  } else {
    naoDisponivel("A seleção de documentos desta aba");
  }
  Q_NFeSelecionada->Close();
  Q_NFeSelecionada->SetFiltered(false);
  // Has to be set before Open. The dialog writes its choices into the selected rows, and with
  // cached updates those edits stay in memory instead of going to the tables.
  Q_NFeSelecionada->SetCachedUpdates(true);
  Q_NFeSelecionada->Open();
  return Q_NFeSelecionada;
}

void TF_eDoc::verificaSelecaoCancelamento(TQuery *query) {
  // The boolean is kept as "1" or "0" because gerenciaCancelamento passes it to the dialog in that
  // form.
  vValidaReimpressao = VerificaSelecaoCancelamentoNFe(query, "numero_documento",
                                                      {[this] { return formaEmissaoAtual(); },
                                                       V_ValidaSigSifApuracaoFechamentoAbate, V_ExistGuiaRecolhimento})
                           ? "1"
                           : "0";
}

void TF_eDoc::cancelarFacade() {
  // CT-e and MDF-e take their own routes before the NF-e selection is built, so key list 1 is left
  // alone on those tabs.
  if (TabSheetCTe->TabVisible() || TabSheetViagem->TabVisible()) return cancelarCTeFacade(selecionarCTe());
  if (TabSheetMDFe->TabVisible()) return cancelarMDFeFacade();
  TQuery *selecao = selecionarNFe();
  verificaSelecaoCancelamento(selecao);
  if (Application->MessageBox("Deseja realmente Cancelar esta(s) NFe(s)?", "Confirmação", MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  RichProgresso->Clear();
  // Clears the last run's reason and confirmation. Otherwise a dialog closed without confirming
  // would leave the old confirmation standing and gerenciaCancelamento would cancel the new
  // selection.
  DadosCancelamento.justificativa.clear();
  DadosCancelamento.confirmado = false;
  Panel1->SetEnabled(false);
  // Enables the panel again on normal return and on exceptions alike, the rethrown EAbort
  // included.
  struct Botoes {
    TPanel *painel;
    ~Botoes() { painel->SetEnabled(true); }
  } botoes{Panel1};
  try {
    gerenciaCancelamento(selecao);
    if (DadosCancelamento.confirmado && utilizaSistemaMonitoramento)
      cancelarViagemMonitoramento();
  } catch (const EAbort &) {
    // EAbort is the silent exception: it goes up without a message, so it must be caught before
    // the general handler.
    throw;
  } catch (const std::exception &e) {
    // Some notes may have been cancelled before the failure, so the list is refreshed. A second
    // error in doing so is dropped, as it must not hide the first one, which is logged below.
    try {
      reselecionarNotas(selecao);
    } catch (const std::exception &) {
    }
    exibirLog("", clRed);
    exibirLog(QString::fromUtf8(e.what()), clRed);
  }
  if (DadosCancelamento.confirmado && TabSheetNFe->TabVisible()) GroupBoxCancelamento->SetVisible(true);
}

void TF_eDoc::gerenciaCancelamento(TQuery *query) {
  Q_ParametrosVendas->Close();
  // The parameters are read for the company of the selection's current row and hold for the whole
  // run.
  Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(query->FieldByName("codigo_empresa")->AsFloat());
  Q_ParametrosVendas->Open();
  const int utilizaNFe = Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger();
  {
    // Created without an owner, so the unique_ptr alone frees it at the end of the block.
    std::unique_ptr<TF_eDocCancelamento> dialogo(CreateForm<TF_eDocCancelamento>(nullptr));
    dialogo->Q_NFeSelecionada = query;
    dialogo->vNotaFaturamento = TabSheetRomaneio->TabVisible();
    dialogo->utiliza_nfe = utilizaNFe;
    dialogo->imprime = vImprimeCancelamento;
    // The dialog hands the ids over as doubles and they are truncated to int here. Note that the
    // order of the arguments differs between the two functions.
    dialogo->dadosCancelamento = [this](const QString &justificativa, const QString &motivo, bool confirmado,
                                        double pedidoDestino, double recepcaoFisica, bool reimprime) {
      dadosCancelamento(justificativa, motivo, reimprime ? 1 : 0, int(recepcaoFisica), int(pedidoDestino), confirmado);
    };
    dialogo->MemoJustificativaCancelamento->Clear();
    dialogo->validaReimpressao(vValidaReimpressao);
    dialogo->ShowModal();
    // Must be copied before the block ends and the dialog is destroyed; gravarCancelamentoNFe
    // needs it for each note.
    DadosCancelamento.variosDocumentosComLeitor = dialogo->vVariosDocumentosComLeitor;
  }
  // A filter left on the query would hide rows from the loop below and their notes would not be
  // cancelled.
  query->SetFiltered(false);
  if (!DadosCancelamento.confirmado) return;
  // The keys are copied first because the cancellation moves this same query with Locate; walking
  // it directly could skip or repeat notes.
  QList<std::pair<QString, double>> notas;
  for (query->First(); !query->Eof(); query->Next())
    notas.append({query->FieldByName("chave_acesso")->AsString(), query->FieldByName("id_nota_fiscal")->AsFloat()});
  for (const auto &[chave, id] : notas) {
    // A company with UTILIZA_NFE 0 cancels its printed notes without the document server.
    if (utilizaNFe == 0) {
      cancelarNotaImpressa(id);
      continue;
    }
    query->Locate("id_nota_fiscal", id);
    cancelarNFe(chave, id);
  }
  reselecionarNotas(query);
}

// Reopens the visible tab's query to show the new situations. Reopening loses the marks, so in the
// tabs with a list each row still found in the selection gets sel = 1 again; the NF-e tab has no
// marks to restore and returns early.
void TF_eDoc::reselecionarNotas(TQuery *query) {
  TQuery *ativa = TabSheetRomaneio->TabVisible()                ? Q_Romaneio
                  : TabSheetOrdemCompra->TabVisible()           ? Q_OrdemCompra
                  : TabSheetNFSe->TabVisible() && Q_NFSe        ? Q_NFSe
                                                                : Q_NFe;
  ativa->Close();
  ativa->Open();
  if (ativa == Q_NFe) {
    if (!Q_NFe->IsEmpty() && Q_NFe->FieldByName("situacao")->AsString() == "C") GroupBoxCancelamento->SetVisible(true);
    return;
  }
  for (ativa->First(); !ativa->Eof(); ativa->Next())
    if (query->Lookup("id_nota_fiscal", ativa->FieldByName("id_nota_fiscal")->AsFloat(), "id_nota_fiscal").isValid() &&
        !query->Lookup("id_nota_fiscal", ativa->FieldByName("id_nota_fiscal")->AsFloat(), "id_nota_fiscal").isNull()) {
      ativa->Edit();
      ativa->FieldByName("sel")->SetAsInteger(1);
      ativa->Post();
    }
  ativa->First();
}

void TF_eDoc::setarSituacaoNFeProcessamento(double idNota) {
  escreverNFe("update kovra_nfe.nota_fiscal set situacao = 'P', usuario_transmissao = trim(user)"
              " where id_nota_fiscal = :id_nota",
              [&](TQuery &q) { q.ParamByName("id_nota")->SetAsFloat(idNota); },
              "Problemas ao setar a NFe em processamento");
}

// Gathers the note's data and calls the package's cancellation. It neither commits nor rolls back:
// the caller's transaction decides.
void TF_eDoc::gravarCancelamentoNFe(double idNota, const QDateTime &dataCancelamento) {
  Cria(this, Q_cancelamento, "Q_cancelamento", SQLCancelamento);
  // Without a reason from the dialog the one stored on the note is used, and failing that a fixed
  // text. The stored one comes from Q_cancelamento, so the caller must have opened it on this
  // note.
  if (DadosCancelamento.justificativa.trimmed().isEmpty()) {
    const QString guardada = Q_cancelamento->FieldByName("justificativa_cancelamento")->AsString().trimmed();
    DadosCancelamento.justificativa = guardada.isEmpty() ? QString("Erro na Digitação da Nota Fiscal") : guardada;
  }
  // With several reader notes each note's own choice counts; otherwise the dialog's.
  double recepcao = DadosCancelamento.id_recepcao_produto, destino = DadosCancelamento.sequencial_pedido_destino;
  double recepcaoNota = 0, destinoNota = 0;
  if (Q_NFeSelecionada && Q_NFeSelecionada->Active() && Q_NFeSelecionada->Locate("id_nota_fiscal", idNota)) {
    recepcaoNota = Q_NFeSelecionada->FieldByName("id_recepcao_produto")->AsFloat();
    destinoNota = Q_NFeSelecionada->FieldByName("sequencial_pedido_destino")->AsFloat();
  }
  // Both the dialog's and the note's own values go on to CancelaNFeBanco; this only settles which
  // of them is the effective one.
  if (DadosCancelamento.variosDocumentosComLeitor) {
    recepcao = recepcaoNota;
    destino = destinoNota;
  }
  TCancelamentoNFeBanco c;
  c.idNota = idNota;
  c.reimprime = DadosCancelamento.reimprime != 0;
  c.justificativa = DadosCancelamento.justificativa;
  c.data = dataCancelamento;
  c.motivo = DadosCancelamento.motivo;
  c.recepcao = recepcao;
  c.recepcaoNota = recepcaoNota;
  c.recepcaoEscolhida = DadosCancelamento.id_recepcao_produto;
  c.destino = destino;
  c.destinoNota = destinoNota;
  c.destinoEscolhido = DadosCancelamento.sequencial_pedido_destino;
  CancelaNFeBanco(c);
}

TRetornoManager TF_eDoc::validaRetornoCancelamento(const QString &retorno, double idNota, const QString &chave) {
  const QString d = Manager.Delimitador().isEmpty() ? QString("|") : Manager.Delimitador();
  // section from field 2 keeps the rest of the text, delimiters included: "a|b|c|d" gives "c|d".
  vUltimaMensagemCancelamentoNFe = retorno.section(d, 2);
  TRetornoManager resultado;
  resultado.id_documento = idNota;
  // The situation is asked anew instead of being read from the reply to the cancellation. The
  // order of Campos fixes the positions 1, 2 and 3 read below, so both must change together.
  const QString consulta =
      Manager.Get("/ManagerAPIWeb/nfe/consulta?Filtro=chave=" + chave + "&Campos=situacao,nprotcanc,dtcancelamento");
  validaException(consulta);
  const QString linha = consulta.split(QRegularExpression("[\\r\\n]+"), Qt::SkipEmptyParts).value(0);
  // The situation stays blank here, which cancelarNFe treats like any value other than C: it rolls
  // back.
  if (linha.startsWith("Nenhum registro")) return resultado;
  const QString situacao = campoRetorno(linha, 1).toUpper();
  // Maps the server's word to the database's letter; an unlisted word gives its first letter and
  // an empty one stays empty.
  resultado.situacao = situacao == "CANCELADA" ? "C" : situacao == "AUTORIZADA" ? "A" : situacao.left(1);
  resultado.protocoloCancelamento = campoRetorno(linha, 2);
  resultado.dataCancelamento = campoRetorno(linha, 3);
  return resultado;
}

void TF_eDoc::setarSituacaoNFeCancelada(double idNota, const QString &chave, const QString &protocolo,
                                        const QString &dataCancelamento) {
  Cria(this, Q_cancelamento, "Q_cancelamento", SQLCancelamento);
  // A row left from another note (a consult or resolve of several) is not this note's.
  if (!Q_cancelamento->Active() || Q_cancelamento->IsEmpty() ||
      Q_cancelamento->FieldByName("id_nota_fiscal")->AsFloat() != idNota) {
    Q_cancelamento->Close();
    Q_cancelamento->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
    Q_cancelamento->Open();
  }
  QString xml;
  // The XML is optional: any failure but EAbort leaves it empty, and the note is still recorded as
  // cancelled.
  try {
    const QString r = Manager.Get("/ManagerAPIWeb/nfe/consulta?Filtro=chave=" + chave + "&Campos=xmlcancdestinatario");
    if (!validaExceptionSemRetornarExcecao(r) && !r.startsWith("Nenhum registro"))
      xml = TConexaoManagerEdoc::XmlRetorno(r, "</procCancNFe>");
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
    xml.clear();  // the XML can be fetched again by a later consult
  }
  TDatabase *db = DataModule_Library->Database1;
  // Opened after the server has been consulted, so it spans just the package's cancellation and
  // the update, which take effect together at Commit.
  TOwnTransaction transacao(db);
  // The package's cancellation runs once: cancelarNFe already ran it in its own transaction.
  if (!FCancelamentoGravado) gravarCancelamentoNFe(idNota, Q_cancelamento->FieldByName("data_cancelamento_nfe")->AsDateTime());
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // Replication mode is switched off on the normal way and in the exception handler, since an
  // error must not leave it on for the session. The date arrives as the server's text and must
  // match the TO_DATE mask.
  q.SQL()->SetText("begin\n"
                   "  KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                   "  update kovra_nfe.nota_fiscal set xml_cancelamento = :xml, numero_protocolo_cancelamento = :protocolo,"
                   " situacao = 'C', data_cancelamento = TO_DATE(:data, 'dd/MM/YYYY HH24:MI:ss')"
                   " where id_nota_fiscal = :id_nota_fiscal;\n"
                   "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                   "exception when others then\n"
                   "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                   "  raise;\n"
                   "end;");
  q.ParamByName("xml")->SetAsString(xml);
  q.ParamByName("protocolo")->SetAsString(protocolo);
  q.ParamByName("data")->SetAsString(dataCancelamento);
  q.ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  q.ExecSQL();
  transacao.Commit();
}

void TF_eDoc::cancelamentoPreparaMDFeDocumentos() { Cria(this, Q_MDFeDocumentos, "Q_MDFeDocumentos", SQLMDFeDocumentos); }

// The server's word on the cancellation: green when the note is cancelled, red when it is not
// (the note stays in processing), so that a refusal never reads as success.
void TF_eDoc::exibirRetornoCancelamentoNFe(bool cancelada) {
  const TColor cor = cancelada ? clGreen : clRed;
  exibirLog("", cor);
  exibirLog(vUltimaMensagemCancelamentoNFe, cor);
  // Cleared after display so that the next note cannot show this one's message.
  vUltimaMensagemCancelamentoNFe.clear();
}

// Cancels one note: local checks, then the database's cancellation inside an open transaction,
// then the server's. The server's answer decides between commit and rollback, so a refusal undoes
// the database part and a database error stops before the server is asked.
void TF_eDoc::cancelarNFe(const QString &chave, double idNota) {
  Cria(this, Q_cancelamento, "Q_cancelamento", SQLCancelamento);
  Cria(this, Q_MDFeDocumentos, "Q_MDFeDocumentos", SQLMDFeDocumentos);
  Q_cancelamento->Close();
  Q_cancelamento->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_cancelamento->Open();
  if (Q_cancelamento->FieldByName("situacao")->AsString() != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!",
               mtWarning, {mbOK}, 0);
    return;
  }
  Q_MDFeDocumentos->Close();
  Q_MDFeDocumentos->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  // The 0 selects the note's half of the manifest query.
  Q_MDFeDocumentos->ParamByName("ID_CTE")->SetAsFloat(0);
  Q_MDFeDocumentos->Open();
  if (!Q_MDFeDocumentos->IsEmpty()) {
    const QString s = Q_MDFeDocumentos->FieldByName("situacao_mdfe")->AsString();
    // A manifest in situation D or C does not hold the note back; any other one does.
    if (s != "D" && s != "C") {
      MessageDlg("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"" +
                     Q_MDFeDocumentos->FieldByName("descricao_situacao")->AsString() + "\"!",
                 mtWarning, {mbOK}, 0);
      return;
    }
  }
  // Date and key are copied now, because the query is shared with the functions called further
  // down, which may reopen it.
  const QDateTime data = Q_cancelamento->FieldByName("data_cancelamento_nfe")->AsDateTime();
  const QString chaveNota = Q_cancelamento->FieldByName("chave_acesso")->AsString();
  setarSituacaoNFeProcessamento(idNota);
  vUltimaMensagemCancelamentoNFe.clear();
  if (!DadosCancelamento.confirmado) return;
  TDatabase *db = DataModule_Library->Database1;
  try {
    exibirLog("Configurando Cancelamento...", clBlack);
    if (!db->InTransaction()) db->StartTransaction();
    gravarCancelamentoNFe(idNota, data);
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    if (abaNFSeAtiva()) {
      const TRetornoManager resultado = cancelarNFSeManager(idNota);
      // The NFS-e has its own server call but follows the same rule: anything other than C is
      // rolled back.
      if (resultado.situacao != "C") {
        db->Rollback();
      } else {
        gravarCancelamentoNFSe(resultado);
        db->Commit();
      }
      exibirRetornoCancelamentoNFe(resultado.situacao == "C");
      return;
    }
    const QString retorno = Manager.Post("/ManagerAPIWeb/nfe/cancela",
                                         {"ChaveNota=" + chaveNota + "&" +
                                              TConexaoManagerEdoc::Campo("Justificativa", DadosCancelamento.justificativa),
                                          TConexaoManagerEdoc::Campo("CNPJ", Q_Parametros->FieldByName("cnpj")->AsString()),
                                          TConexaoManagerEdoc::Campo("Grupo",
                                                                     Q_Parametros->FieldByName("edoc_grupo")->AsString())});
    validaException(retorno);
    const TRetornoManager resultado = validaRetornoCancelamento(retorno, idNota, chave);
    if (resultado.situacao != "C") {
      db->Rollback();
    } else {
      // Committed before the protocol and XML are recorded. The server has already cancelled the
      // note, so an error in those later steps must not undo the database's cancellation.
      db->Commit();
      // Tells setarSituacaoNFeCancelada that the package has already run for this note. The guard
      // below resets it even on an exception; left true, it would make the next call skip the
      // package.
      FCancelamentoGravado = true;
      struct Fim {
        bool &gravado;
        ~Fim() { gravado = false; }
      } fim{FCancelamentoGravado};
      setarSituacaoNFeCancelada(idNota, chaveNota, resultado.protocoloCancelamento, resultado.dataCancelamento);
      cancelarFaturamentoSupplierPay(idNota);
    }
    exibirRetornoCancelamentoNFe(resultado.situacao == "C");
  } catch (const std::exception &e) {
    // The message depends on UTILIZA_NFE, so the parameters are opened for the current company if
    // they are closed at this point.
    if (!Q_ParametrosVendas->Active()) {
      Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Q_Parametros->FieldByName("codigo_empresa")->AsFloat());
      Q_ParametrosVendas->Open();
    }
    if (Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() != 0)
      MessageDlg("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
                 "\"Progresso\" !",
                 mtError, {mbOK}, 0);
    else
      MessageDlg("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r" + QString::fromUtf8(e.what()),
                 mtError, {mbOK}, 0);
    // After the commit above there may be no transaction left, hence the test.
    if (db->InTransaction()) db->Rollback();
    // Passing the error on ends the loop over the notes, so the remaining ones are not tried;
    // cancelarFacade then refreshes the list and logs the text in red.
    throw;
  }
}
