// The NF-e side of the component manager: sending the selected notes as one lot, following
// the lot's receipt, and the checks and write-backs around a send.
#include "Cielo.API.Checkout.h"
#include "DBTables.h"
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <map>
#include <memory>

namespace {

// The notes of key list 1 that are not in the situation an operation needs.
const char *const SQLNaoElegiveis =
    "select nf.numero from kovra_nfe.nota_fiscal nf"
    " where nf.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1) and nf.situacao <> :situacao"
    " order by nf.numero";

// Authorised notes of key list 1 sold on a card of the checkout service.
const char *const SQLVendasCartao =
    "select distinct nf.id_nota_fiscal, nvl(nf.especie, 'NFE') || ' ' || nf.numero documento, pe.sequencial_pedido,"
    " e.tipo_integracao_api, nf.valor_total"
    " from kovra_nfe.nota_fiscal nf, kovra_mat.nota_saida ns, kovra_ven.pedido pe, kovra_fin.especie_cobranca e"
    " where ns.id_nota_fiscal = nf.id_nota_fiscal and pe.sequencial_pedido = ns.sequencial_pedido"
    " and e.id_especie_cobranca = pe.id_especie_cobranca and e.tipo = 'CT' and e.tipo_integracao_api = 1"
    " and nf.situacao = 'A' and nf.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1)";

}  // namespace

// Wires the page's buttons to their methods and prepares the wait used between receipt queries. It
// has to run before a send, since enviarLoteNFe calls Aguarda and the card steps use
// Q_VendasCartao.
void TF_eDoc_Nativo::ligarAcoesNFe() {
  Q_VendasCartao = NovaQueryEdoc(this, "Q_VendasCartao", SQLVendasCartao);
  Aguarda = [](int ms) {
    // Waits paint the log but take no clicks: the running action must not be re-entered.
    const QDeadlineTimer fim(ms);
    // The wait is cut into naps of at most 50 ms so the window keeps painting. With 20 ms left it
    // sleeps 20, and the lower bound of 1 keeps the loop from spinning when nothing remains.
    while (!fim.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      QThread::msleep(std::min<qint64>(50, std::max<qint64>(1, fim.remainingTime())));
    }
  };
  btnEnvia->OnClick = [this](TComponent *s) { btnEnviaClick(s); };
  btnResolve->OnClick = [this](TComponent *s) { btnResolveClick(s); };
  btnCancela->OnClick = [this](TComponent *s) { btnCancelaClick(s); };
  btnInutiliza->OnClick = [this](TComponent *s) { btnInutilizaClick(s); };
  btnContingencia->OnClick = [this](TComponent *s) { btnContingenciaClick(s); };
  TimerStandBy->OnTimer = [this](TComponent *) { TrataIndicadoresContingencia(retornaFormaEmissao()); };
}

// Common frame of a button's action: an NFC-e is turned away with the given text, then the billing
// date is checked, and only then are the buttons held off while the action runs.
void TF_eDoc_Nativo::executaAcaoBotao(const QString &recusaNFCe, const std::function<void()> &acao) {
  if (FIs_NFCe) {
    MessageDlg(recusaNFCe, mtWarning, {mbOK}, 0);
    return;
  }
  verificarDataFaturamentoRomaneio();
  TBotoesDesligados desligados(this);
  acao();
}

// Runs a step on the selection and restores the ticks if it fails. An abort travels on; any other
// failure ends here as a log line, so the caller sees a normal return and carries on with its own
// next statement.
void TF_eDoc_Nativo::executaSobreSelecao(TQuery *query, const std::function<void()> &passo) {
  try {
    passo();
  } catch (const EAbort &) {
    remarcarSelecaoNFe(query);
    throw;
  } catch (const std::exception &E) {
    remarcarSelecaoNFe(query);
    exibirLog("", clRed);
    // a note the component refuses is told in the clerk's words, without the component's names
    exibirLog(TextoDaFalha(E), clRed);
  }
}

// The frame of a resolve, with everything particular to a document type supplied by the
// TResolveSelecao functions: mode test, selection test, the work on one document, the closing step
// and the re-ticking.
void TF_eDoc_Nativo::resolverSelecao(TQuery *query, const TResolveSelecao &resolve) {
  RichProgresso->Clear();
  try {
    if (!resolve.modoNormal()) {
      MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK}, 0);
      return;
    }
    if (!resolve.selecaoAceita()) return;
    // Ids and keys are copied before the work starts, so resolveUm may move or reopen the query
    // without disturbing the loop.
    QList<QPair<double, QString>> documentos;
    for (query->First(); !query->Eof(); query->Next())
      documentos << qMakePair(query->FieldByName(resolve.campoId)->AsFloat(),
                              query->FieldByName("chave_acesso")->AsString());
    // The first failure ends the loop: the documents after it are not tried and the closing step
    // is skipped.
    for (const auto &[id, chave] : documentos) {
      resolve.resolveUm(id, chave);
      exibirLog("", clBlack);
    }
    resolve.depois();
  } catch (const EAbort &) {
    resolve.remarca();
    throw;
  } catch (const std::exception &E) {
    resolve.remarca();
    exibirLog(TextoDaFalha(E), clRed);
  }
}

// Lists the situations still open to a consult. An empty situation counts as open; any value not
// listed returns false.
bool TF_eDoc_Nativo::resolvePelaConsulta(const QString &situacao) {
  return situacao == "P" || situacao.isEmpty() || situacao == "REGISTRADA" || situacao == "ENVIADA" ||
         situacao == "REJEITADA";
}

// Gives a consult's answer the shape of a lot protocol so that interpretarRetornoNFe can interpret
// both. The return code moves to situacao and its text to descricaoSituacao, for example code
// "100" becomes the protocol's situacao.
void TF_eDoc_Nativo::resolverPelaConsulta(double id, const QString &chave, const TRetornoManager &consulta,
                                          TRetornoManager &resultado, const QString &documento) {
  exibirLog("Setando parâmetros ...", clBlack);
  exibirLog("Resolvendo " + documento + "...", clBlack);
  TRetornoManager protocolo = consulta;
  // The key is the document's own, whatever the answer carried.
  protocolo.chaveAcesso = chave;
  protocolo.situacao = consulta.codigoRetorno;
  protocolo.descricaoSituacao = consulta.descricaoRetorno;
  interpretarRetornoNFe(id, protocolo, resultado, QString());
}

void TF_eDoc_Nativo::btnEnviaClick(TComponent *) {
  executaAcaoBotao("Atenção! Operação não permitida. O envio de documento NFC-e deve ser feito pelo PDV!", [this] {
    enviarFacade();
    // the carrier's and the expedition file's e-mails follow the load list's notes only
    if (TabSheetRomaneio->TabVisible() && PageControl1->ActivePage() == TabSheetRomaneio) {
      EnviarEmailTransportadora(Q_NFeSelecionada);
      enviarArquivoExpedicaoEmail(Q_NFeSelecionada);
    }
  });
}

// Service notes and manifests return early; the last line then chooses between CT-e and NF-e, so
// exactly one kind is sent per click.
void TF_eDoc_Nativo::enviarFacade() {
  if (abaNFSeAtiva()) return gerenciarEnvioNFSe(selecionarNFSe());
  if (abaMDFeAtiva()) return enviarMDFeFacade(selecionarMDFe());
  abaCTeAtiva() ? enviarCTeFacade(selecionarCTe()) : enviarNFeFacade(selecionarNFe());
}

// The operation "E" checks for sending, any other value for resolving. A warning sets the result
// to false without leaving, so the clerk can see several problems in one go; only the size limit
// returns at once.
bool TF_eDoc_Nativo::verificaSelecaoEnvioNFe(const QString &operacao) {
  bool resultado = true;
  const auto aviso = [&](const QString &texto) {
    MessageDlg(texto, mtWarning, {mbOK}, 0);
    resultado = false;
  };
  if (Q_NFeSelecionada->IsEmpty()) aviso("Atenção! Selecione uma nota para prosseguir! ");
  // Fifty notes pass, fifty-one are refused.
  if (operacao == "E" && Q_NFeSelecionada->RecordCount() >= 51) {
    aviso("Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
    return false;
  }
  // The query judges the ids held in key list 1 of kovra.clausula_in, not the rows on screen, so
  // that list must already hold the selection.
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(SQLNaoElegiveis);
  // Sending needs every note in "D", resolving needs "P"; one note in another situation is enough
  // for the warning.
  q.ParamByName("situacao")->SetAsString(operacao == "E" ? "D" : "P");
  q.Open();
  if (!q.IsEmpty())
    aviso(operacao == "E" ? "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha "
                            "NFe em Processamento."
                          : "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso "
                            "tenha NFe em Digitação.");
  // A mode other than 1 needs a reason, and one made of blanks only counts as missing.
  if (operacao == "E" && retornaFormaEmissao() != 1 && retornaMotivoContingencia().trimmed().isEmpty())
    aviso("Atenção! Informe o motivo da Contingência para prosseguir! ");
  return resultado;
}

// Surrounds the lot with the steps that depend on it: checks for a load list before, then billing,
// payment slips, pallet voucher and the tracking integrations after. The steps share one frame, so
// an exception in one skips those that follow.
void TF_eDoc_Nativo::enviarNFeFacade(TQuery *query) {
  if (!verificaSelecaoEnvioNFe("E")) return;
  RichProgresso->Clear();
  // The set belongs to one send; entries left from an earlier one would keep those notes out of
  // this lot.
  FNotasRetidas.clear();
  // Read once, so the steps before and after the lot agree on whether this is a load list.
  const bool romaneio = TabSheetRomaneio->TabVisible();
  executaSobreSelecao(query, [&] {
    if (romaneio) {
      validaPreAutorizacaoSupplier();
      verificarPreAutorizacoesCartao();
    }
    enviarLoteNFe(query);
    // These steps come after the lot because they follow its outcome: the capture's query, for
    // one, takes only notes already in situation "A".
    if (romaneio) {
      enviaFaturamentoSupplier();
      solicitaBoletosSupplier();
      capturarTransacoesCartao();
    }
    exibirLog("", clBlack);
    gerenciarBoletosAposAutorizacao(query);
    // the selection's first note, as the document manager's send takes it
    query->First();
    if (!query->IsEmpty()) visualizarValePallet(query->FieldByName("id_nota_fiscal")->AsFloat());
    remarcarSelecaoNFe(query);
    // Placed after the selection is re-ticked, so a failure in an integration does not cost the
    // clerk the refreshed list.
    if (utilizaSistemaMonitoramento) enviaXMLMonitoramento();
    if (utilizaIntegracaoSafeTrace) enviaXMLSafeTrace();
    TQuery monitoramento;
    monitoramento.SetDatabaseName("Data_Base");
    monitoramento.SQL()->SetText("select nvl(utiliza_monitoramento_viagem, 0) utiliza_monitoramento_viagem,"
                                 " layout_integracao from kovra_ven.parametros where codigo_empresa = :codigo_empresa");
    monitoramento.ParamByName("codigo_empresa")->SetAsFloat(query->FieldByName("codigo_empresa")->AsFloat());
    monitoramento.Open();
    // Trip tracking runs only with the flag at 1 and layout "T"; the nvl in the query makes a null
    // flag count as off.
    if (!monitoramento.IsEmpty() && monitoramento.FieldByName("utiliza_monitoramento_viagem")->AsInteger() == 1 &&
        monitoramento.FieldByName("layout_integracao")->AsString() == "T")
      enviarIntegracaoMonitoramentoRomaneios();
  });
}

// Sends the eligible notes as one lot: build, sign, send, store the receipt, poll it, then settle
// each note by its protocol. The value returned is that of the last protocol handled, or an empty
// result when nothing was sent or no protocol matched.
TRetornoManager TF_eDoc_Nativo::enviarLoteNFe(TQuery *query) {
  TRetornoManager resultado;
  // A load with a purchaser's key still pending stops the whole lot, before any note changes its
  // situation.
  if (TabSheetRomaneio->TabVisible() && existePendenciaChaveAdquirente(v_sequencial_romaneio_selecionado)) {
    exibirLog(TraduzMensagemErro("Não foi possível transmitir a nota. Para faturamentos do tipo Remessa por Conta e Ordem "
                                 "é necessário informar a Chave de Acesso da Nota de Venda do Adquirente no Fechamento "
                                 "do Romaneio e Fechar a Remessa."),
              clRed);
    return resultado;
  }
  if (TabSheetOrdemCompra->TabVisible()) {
    int saidas = 0, entradas = 0;
    // Type 1 counts as outgoing, everything else as incoming. Two of one type pass; one of each is
    // refused, because the incoming note has to be sent first.
    for (query->First(); !query->Eof(); query->Next())
      (query->FieldByName("tipo_documento")->AsInteger() == 1 ? saidas : entradas)++;
    if (saidas >= 1 && entradas >= 1) {
      MessageDlg("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!", mtError, {mbOK}, 0);
      return resultado;
    }
  }

  exibirLog("Montando lote de envio NFe...", clBlack);
  // The checks before may have set notes to processing: only notes still in typing go.
  query->Close();
  query->Open();
  std::map<QString, double> notasDoLote;  // access key -> note
  QStringList lote;
  for (query->First(); !query->Eof(); query->Next()) {
    const double idNota = query->FieldByName("id_nota_fiscal")->AsFloat();
    // Skips notes no longer in typing and those held back in FNotasRetidas; they stay in the
    // selection but not in the lot.
    if (query->FieldByName("situacao")->AsString() != "D" || FNotasRetidas.contains(idNota)) continue;
    // Only a note still in mode 1 takes the mode now chosen on screen; one already registered in
    // another mode keeps it.
    if (query->FieldByName("forma_emissao")->AsInteger() == 1) ajustarFormaEmissaoNota(idNota);
    setarSituacaoNFeProcessamento(idNota);
    validarRegraTransportadora(idNota);
    // Brings the number, series and key now in the database to the screen, before the log line
    // below names the note by its number.
    atualizarNumeracaoNota(query);
    TNFe nfe;
    nfe.id_nota = int(idNota);
    // Fills both the text that joins the lot and the access key used as the map's index just
    // below.
    gerarTX2NFe(nfe);
    lote << nfe.NFe;
    notasDoLote[nfe.chave_acesso] = idNota;
    exibirLog(query->FieldByName("numero")->AsString() + " adicionado ao lote.", clBlack);
  }
  // With no note left there is nothing to sign, and the authority is not contacted.
  if (notasDoLote.empty()) return resultado;

  exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
  TspdNFe &nfe = *spdNFe;
  QString assinado;
  try {
    // Conversion and signing share one try because both happen before anything is sent, so the
    // same undo fits either failure.
    assinado = nfe.AssinarNota(nfe.ConverterLoteParaXml(lote.join("\r\n"), lkTXTDataSet, "pl_009o"));
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
    // A lot the engine refuses (text, schema, rules) or cannot sign was never sent: its notes
    // go back to typing.
    for (const auto &[chave, idNota] : notasDoLote) setarSituacaoNFeDigitacao(idNota);
    throw;
  }
  QString resposta;
  try {
    resposta = nfe.EnviarNF("1", assinado, false);
  } catch (const EspdUnreachableError &E) {
    // Nothing reached the authority: the notes are in typing again, free to go in contingency.
    for (const auto &[chave, idNota] : notasDoLote) setarSituacaoNFeDigitacao(idNota);
    throw Exception(E.Descricao() + "\rNenhuma nota foi enviada: as notas voltaram para Digitação. Para emiti-las em "
                                    "contingência, altere o Modo de Emissão e envie novamente.");
  }
  // The raw answer is checked before it is parsed, so an error text is not read as a receipt.
  validaException(resposta);
  TRetornoManager envio;
  LeRetornoReciboCTeMDFe(resposta, envio);
  if (envio.recibo.isEmpty())
    throw Exception("Lote não recebido pela SEFAZ: Código " + envio.situacao + "  " + envio.descricaoSituacao);

  // The receipt goes on the notes at once: should its queries fail, the resolve finds the lot.
  for (const auto &[chave, idNota] : notasDoLote) gravarReciboNFe(idNota, envio.recibo);
  exibirLog("Processando retorno...", clBlack);
  const int quantidade = int(notasDoLote.size());
  TRetornoRecibo recibo;
  // The receipt is reset before each query, so protocols from an earlier answer cannot mix with
  // the new one.
  const auto consulta = [&] {
    recibo = TRetornoRecibo{};
    LeRetornoReciboNFe(nfe.ConsultarRecibo(envio.recibo), quantidade, recibo);
  };
  Aguarda(5000);
  consulta();
  // Code 104 means the lot has been processed. After the first query come at most
  // FNumeroTentativas more, each after its own wait: with a value of 3, four queries in all.
  for (int tentativa = 0; recibo.cStat != "104" && tentativa < FNumeroTentativas; ++tentativa) {
    Aguarda(FIntervaloConsultaSefaz);
    consulta();
  }

  // The keys whose XML was obtained are remembered here, so the warning about a missing one can
  // follow that note's own result further down.
  QSet<QString> comXml;
  for (const auto &[chave, idNota] : notasDoLote)
    if (gravarXMLNFeDestinatario(idNota, chave)) comXml.insert(chave);
  if (recibo.cStat == "104") {
    for (const TRetornoManager &protocolo : recibo.protNFe) {
      const auto nota = notasDoLote.find(protocolo.chaveAcesso);
      // A protocol is matched to its note by access key; one with a key from outside this lot is
      // ignored.
      if (nota == notasDoLote.end()) continue;
      QString modo;
      retornaFormaEmissao(&modo);
      resultado = TRetornoManager{};
      interpretarRetornoNFe(nota->second, protocolo, resultado, modo);
      atualizarSituacaoNFe(resultado, true);
      exibirRetornoNFe(resultado, "NFe");
      if (!comXml.contains(protocolo.chaveAcesso)) avisarXMLNFeAusente(resultado, protocolo.chaveAcesso);
    }
  } else {
    // The lot is still not processed, so only its message is shown. The receipt is already stored
    // on the notes, and a later resolve can pick them up.
    exibirLog(recibo.xMotivo, clBlack);
  }
  // The authorised notes of the lot, as the database has them now, go to their recipients.
  query->Close();
  query->Open();
  verificaSelecaoReenviarEmail(query, true);
  // The true marks an automatic send, which makes the loop skip notes that did not reach "A" and
  // keeps the mail steps out of the log.
  gerenciaReenvioemails(query, true);
  return resultado;
}

// Sends one note by itself along the same path as the lot, but with a single receipt query and no
// wait. A refused lot or an unreachable authority is returned as a result, while failures in
// conversion or signing go to the caller.
TRetornoManager TF_eDoc_Nativo::enviarNFeIndividual(const QString &idNota) {
  const double id = idNota.toDouble();
  exibirLog("Envio NFe...", clBlack);
  setarSituacaoNFeProcessamento(id);
  TNFe nota;
  nota.id_nota = int(id);
  gerarTX2NFe(nota);
  nota.NFe << "ignorarmodo=true";
  exibirLog("Enviando NFe...aguardando retorno da SEFAZ", clBlack);
  TspdNFe &nfe = *spdNFe;
  const QString assinada =
      nfe.AssinarNota(nfe.ConverterLoteParaXml(nota.NFe.join("\r\n"), lkTXTDataSet, "pl_009o"));
  QString resposta;
  TRetornoManager envio;
  try {
    resposta = nfe.EnviarNF("1", assinada, false);
  } catch (const EspdUnreachableError &E) {
    // The authority is still down: the note, its contingency registered, waits in processing.
    envio.id_documento = id;
    envio.chaveAcesso = nota.chave_acesso;
    // The access key starts with 2 digits of state, 4 of year and month, 14 of CNPJ, 2 of model
    // and 3 of series, 25 in all; the 9 digits from index 25 are the note's number.
    envio.numero_documento = nota.chave_acesso.mid(25, 9);
    envio.situacao = "P";
    exibirLog("NFe: " + envio.numero_documento + " : " + E.Descricao(), clRed);
    exibirLog("NFe: " + envio.numero_documento + " : em contingência, será transmitida quando a SEFAZ voltar: "
                                                 "utilize o botão Resolve no modo Normal.",
              clBlack);
    // Returning instead of throwing lets the caller treat the waiting note as an outcome, in
    // situation "P".
    return envio;
  }
  validaException(resposta);
  LeRetornoReciboCTeMDFe(resposta, envio);
  exibirLog("Processando retorno...", clBlack);
  // Code 103 means the lot was received. Any other code is shown as the note's result, and there
  // is no receipt to follow.
  if (envio.situacao != "103") {
    envio.numero_documento = nota.chave_acesso.mid(25, 9);
    exibirRetornoNFe(envio, "NFe");
    return envio;
  }
  TRetornoRecibo recibo;
  LeRetornoReciboNFe(nfe.ConsultarRecibo(envio.recibo), 1, recibo);
  // Should the receipt bring no protocol, the loop does not run and the caller gets the answer to
  // the send itself.
  TRetornoManager resultado = envio;
  for (const TRetornoManager &protocolo : recibo.protNFe) {
    gravarReciboNFe(id, envio.recibo);
    const bool comXml = gravarXMLNFeDestinatario(id, protocolo.chaveAcesso);
    resultado = TRetornoManager{};
    interpretarRetornoNFe(id, protocolo, resultado, QString());
    // Sent alone already: a note still in processing waits for the resolve, not for another send.
    atualizarSituacaoNFe(resultado, false);
    exibirRetornoNFe(resultado, "NFe");
    if (!comXml) avisarXMLNFeAusente(resultado, protocolo.chaveAcesso);
  }
  return resultado;
}

// Registers on the note the emission mode and contingency reason now chosen on screen, through the
// database package.
void TF_eDoc_Nativo::ajustarFormaEmissaoNota(double idNota) {
  QString descricao;
  const int forma = retornaFormaEmissao(&descricao);
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("begin kovra_nfe.pkg_nota_fiscal.setarformaemissao(:id_nota, :forma, :motivo); end;");
  q.ParamByName("id_nota")->SetAsFloat(idNota);
  q.ParamByName("forma")->SetAsInteger(forma);
  q.ParamByName("motivo")->SetAsString(retornaMotivoContingencia());
  try {
    q.ExecSQL();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // The failure is rethrown with its context in front; aborts are let through above so that they
    // keep their type and stay silent.
    throw Exception("Problemas ao setar a forma de Emissão para Contingência! \r" + QString::fromUtf8(E.what()));
  }
}

// Copies the stored number, series and key into the datasets on screen, so the grid shows them
// without being reopened.
void TF_eDoc_Nativo::atualizarNumeracaoNota(TQuery *query) {
  const double idNota = query->FieldByName("id_nota_fiscal")->AsFloat();
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select numero numero_documento, serie, chave_acesso from kovra_nfe.nota_fiscal"
                   " where id_nota_fiscal = :id_nota");
  q.ParamByName("id_nota")->SetAsFloat(idNota);
  q.Open();
  if (q.IsEmpty()) return;
  const auto grava = [&](TDataSet *d, const QString &numero) {
    // A dataset that is missing, closed or without this note is skipped: updating the screen is
    // not worth failing a send.
    if (!d || !d->Active() || !d->Locate("id_nota_fiscal", idNota)) return;
    d->Edit();
    // The active list calls the number "numero_documento" and the selection calls it "numero",
    // while the query here has only the first name. For the selection, "numero" is therefore
    // filled from numero_documento; series and key have the same name on both sides, and absent
    // fields are passed over.
    for (const QString &campo : {numero, QString("serie"), QString("chave_acesso")})
      if (TField *f = d->FindField(campo)) f->SetAsString(q.FieldByName(campo == numero ? "numero_documento" : campo)->AsString());
    d->Post();
  };
  TDataSet *ativo = retornaDatasetAtivo();
  grava(ativo, "numero_documento");
  // When the selection is itself the active dataset it has just been written, so it is not edited
  // twice.
  if (ativo != query) grava(query, "numero");
  // Lets the grid repaint during the lot while clicks stay shut out, as in the wait above.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Reopens the active list to show the new situations and ticks the same notes again.
void TF_eDoc_Nativo::remarcarSelecaoNFe(TQuery *query) {
  try {
    // The ids must be taken before the list is closed, because reopening it brings the rows back
    // without the clerk's ticks.
    QList<double> ids;
    for (query->First(); !query->Eof(); query->Next()) ids << query->FieldByName("id_nota_fiscal")->AsFloat();
    TDataSet *ativo = retornaDatasetAtivo();
    if (!ativo) return;
    ativo->Close();
    ativo->Open();
    // A note no longer in the reopened list is passed over, as is a list without a "sel" field.
    for (double id : ids)
      if (ativo->Locate("id_nota_fiscal", id) && ativo->FindField("sel")) {
        ativo->Edit();
        ativo->FieldByName("sel")->SetAsInteger(1);
        ativo->Post();
      }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // This runs inside the catch blocks of executaSobreSelecao, where throwing on would replace
    // the failure being reported; it is logged instead.
    exibirLog(QString::fromUtf8(E.what()), clBlack);
  }
}

// A card sale whose pre-authorisation lapsed, is not paid or authorised, or is below the
// note's total goes into processing and stays out of the lot.
void TF_eDoc_Nativo::verificarPreAutorizacoesCartao() {
  Q_VendasCartao->Close();
  Q_VendasCartao->Open();
  TQuery &q = *Q_VendasCartao;
  if (q.IsEmpty()) return;
  // One client serves every sale in the query, and it is created only when there is a sale to look
  // at.
  std::unique_ptr<TCieloCheckout> checkout(new TCieloCheckout(this));
  for (q.First(); !q.Eof(); q.Next()) {
    const double idNota = q.FieldByName("id_nota_fiscal")->AsFloat();
    const QString pedido = q.FieldByName("sequencial_pedido")->AsString();
    try {
      exibirLog("Integração Vendas Cartão - Consultando Pagamento ..." + q.FieldByName("documento")->AsString(), clBlack);
      QString retorno;
      const QString resultado = checkout->ConsultarPagamentoCheckoutOrderNumber(pedido, retorno);
      // Any answer but "OK" is turned into an exception, so a failed query is handled by the catch
      // block below like any other failure.
      if (resultado != "OK") throw Exception(resultado);
      auto historico = std::make_unique<TQuery>();
      historico->SetDatabaseName("Data_Base");
      historico->SQL()->SetText(
          "select h.vigencia_autorizacao, h.status, h.valor,"
          " decode(h.status, 1, 'Pendente', 2, 'Pago', 3, 'Negado', 4, 'Expirado', 5, 'Cancelado', 6, 'Não Finalizado',"
          " 7, 'Autorizado', 'Chargeback') descricao_status"
          " from kovra_ven.historico_transacao_cartao h"
          " where h.sequencial_pedido = :sequencial_pedido and h.operacao = 'F'"
          " order by h.data desc, h.id_historico_transacao_cartao desc");
      historico->ParamByName("sequencial_pedido")->SetAsFloat(q.FieldByName("sequencial_pedido")->AsFloat());
      historico->Open();
      QString problema;
      // Without a transaction of operation "F" there is nothing to compare, and the sale is left
      // as it is.
      if (historico->IsEmpty()) continue;
      const int status = historico->FieldByName("status")->AsInteger();
      const double valor = historico->FieldByName("valor")->AsFloat();
      const double total = q.FieldByName("valor_total")->AsFloat();
      // The tests run from expiry to status to amount, and only the first problem found is told.
      // Statuses 2 (paid) and 7 (authorised) pass; with status 7, an authorised value of 100.00
      // and a note of 120.50, the third message results.
      if (!historico->FieldByName("vigencia_autorizacao")->IsNull() &&
          DateTimeToQDateTime(RetornaDataHoraServidor()) > historico->FieldByName("vigencia_autorizacao")->AsDateTime())
        problema = "A Pré Autorização do Cartão de Crédito do Pedido " + pedido + " expirou!";
      else if (status != 2 && status != 7)
        problema = "A Pré Autorização do Cartão de Crédito do Pedido " + pedido + " está com status (" +
                   historico->FieldByName("descricao_status")->AsString() + ")";
      else if (total > valor)
        problema = "O Valor da Nota Fiscal (" + FormatFloat("#,##0.00", total) +
                   ") ultrapassa o valor Pré Autorizado no Cartão de Crédito (" + FormatFloat("#,##0.00", valor) + ")";
      if (problema.isEmpty()) continue;
      setarSituacaoNFeProcessamento(idNota);
      FNotasRetidas.insert(idNota);
      exibirLog(problema, clRed);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      setarSituacaoNFeProcessamento(idNota);
      FNotasRetidas.insert(idNota);
      exibirLog(TraduzMensagemErro(QString::fromUtf8(E.what())), clRed);
    }
  }
}

// Captures the card transaction of each authorised sale in the selection, by order number.
void TF_eDoc_Nativo::capturarTransacoesCartao() {
  Q_VendasCartao->Close();
  // Reopened so that it sees the situations as the lot left them.
  Q_VendasCartao->Open();
  TQuery &q = *Q_VendasCartao;
  if (q.IsEmpty()) return;
  std::unique_ptr<TCieloCheckout> checkout(new TCieloCheckout(this));
  for (q.First(); !q.Eof(); q.Next()) {
    // Each sale has its own try, so a failed capture is logged and the next one is still
    // attempted; only an abort ends the loop.
    try {
      exibirLog("Integração Vendas Cartão - Atualizando valor da transação ..." + q.FieldByName("documento")->AsString(),
                clBlack);
      QString retorno;
      const QString resultado = checkout->CapturarTransacao(q.FieldByName("sequencial_pedido")->AsString(), retorno);
      if (resultado != "OK") throw Exception(resultado);
      exibirLog("Integração Vendas Cartão - Transação OK", clGreen);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      setarSituacaoNFeProcessamento(q.FieldByName("id_nota_fiscal")->AsFloat());
      exibirLog(TraduzMensagemErro(QString::fromUtf8(E.what())), clRed);
    }
  }
}

void TF_eDoc_Nativo::verificarDataFaturamentoRomaneio() {
  // The check applies only with the parameter at 1 and an open load list; otherwise the action
  // goes ahead unchecked.
  if (vParametroDataFaturamento != 1 || !Q_Romaneio->Active()) return;
  // Walking the notes is no move of the clerk's: the MDF-e and trip tabs keep their lists
  // and ticks (a child load list's row would reopen them).
  struct Rolagem {
    TDataSet *d;
    TDataSetNotifyEvent evento;
    // Restoring in the destructor matters because validaDataFaturamentoNota leaves by Abort when
    // it refuses a note, and the list would otherwise stay without its scroll event.
    ~Rolagem() { d->AfterScroll = evento; }
  } rolagem{Q_Romaneio, Q_Romaneio->AfterScroll};
  // The handler was saved in the line above; clearing it earlier would save and restore an empty
  // one.
  Q_Romaneio->AfterScroll = nullptr;
  // Only notes in mode 1 are held to the billing date; those issued in contingency pass unchecked.
  // The first refusal aborts, so later notes are not examined.
  for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
    if (Q_Romaneio->FieldByName("forma_emissao")->AsInteger() == 1)
      validaDataFaturamentoNota(this, vDataFaturamento, Q_Romaneio->FieldByName("DATA_SAIDA_ENTRADA")->AsString(),
                                vCodigoEmpresa);
}

// Passes only when the billing date is open for the company and equals the note's departure date.
// Every refusal shows its message and aborts, and with it the button's action.
void TF_eDoc_Nativo::validaDataFaturamentoNota(TComponent *, const QString &dataFaturamento, const QString &dataSaida,
                                               int empresa) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select situacao from kovra_fis.controle_data_faturamento"
                   " where data_faturamento = to_date(:data, 'dd/mm/yyyy') and codigo_empresa = :empresa");
  // Only the first ten characters count, so "15/03/2024 08:30:00" is looked up as "15/03/2024".
  q.ParamByName("data")->SetAsString(dataFaturamento.left(10));
  q.ParamByName("empresa")->SetAsInteger(empresa);
  q.Open();
  // Abort raises, so nothing after a call to this helper runs; that is why the tests below need no
  // return or else.
  const auto recusa = [](const QString &texto) {
    MessageDlg(texto, mtError, {mbOK}, 0);
    Abort();
  };
  // A date without a row is treated like one still in "P": not opened.
  const QString situacao = q.IsEmpty() ? QString() : q.FieldByName("situacao")->AsString();
  if (situacao.isEmpty() || situacao == "P")
    recusa("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
  if (situacao == "F") recusa("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
  // Compared as dates because dd/MM/yyyy text sorts by day: "02/04/2024" would come before
  // "15/03/2024".
  const QDate saida = QDate::fromString(dataSaida.left(10), "dd/MM/yyyy"),
              faturamento = QDate::fromString(dataFaturamento.left(10), "dd/MM/yyyy");
  // An unreadable departure date gives an invalid QDate, which Qt orders before any valid one, so
  // it is refused here too. For a billing date of 15/03, 14/03 is refused here and 16/03 by the
  // next test.
  if (saida < faturamento)
    recusa("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
           "principal! (Data Saída Nota: " + dataSaida + " Data de Faturamento: " + dataFaturamento + ")");
  if (saida > faturamento)
    recusa("A Data Movimento " + dataSaida + " maior que a Data do Faturamento " + dataFaturamento);
}

// Tells whether a load still lacks a purchaser's access key. enviarLoteNFe asks this before
// touching any note.
bool TF_eDoc_Nativo::existePendenciaChaveAdquirente(double romaneio) {
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    // Counts the orders, other than those in "C" or "R", whose category demands the key. Such an
    // order is pending while the load's shipment is not closed, or while no note with a key is
    // recorded for it: closing alone is not enough, nor is the key alone.
    q.SQL()->SetText(
        "select count(1) qtde from kovra_ven.pedido p, kovra_ven.categoria_pedido c, kovra_ven.romaneio r"
        " where c.sequencial_categoria_pedido = p.sequencial_categoria_pedido and r.sequencial_romaneio = p.sequencial_romaneio"
        " and p.sequencial_romaneio = :romaneio and nvl(p.situacao, 'A') not in ('C', 'R')"
        " and nvl(c.exigir_chave_adiquirente_roman, 0) = 1"
        " and (r.data_fechamento_remessa is null or not exists (select 1 from kovra_ven.nota_venda_adquirente a"
        "  where a.sequencial_pedido = p.sequencial_pedido and a.chave_acesso_nota_venda is not null))");
    q.ParamByName("romaneio")->SetAsFloat(romaneio);
    q.Open();
    // A count without grouping always returns one row, so no test for an empty result is needed.
    return q.FieldByName("qtde")->AsInteger() > 0;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(TraduzMensagemErro(QString::fromUtf8(E.what())), clRed);
    // A failed query is logged and answered as nothing pending, so the send continues.
    return false;
  }
}
