// The NF-e's life at the document-manager server: the batch and single sends, the reading
// of each reply line, the situations written back, the authorised XML, resolve and discard,
// the service status, the emission mode and its reasons, the e-mail re-send and the timers.
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDocContingenciaEPEC.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

#include <limits>
#include <memory>
#include <vector>

namespace {

// The bytes of what() are taken as UTF-8, so accented Portuguese messages reach the log and the
// dialogs intact.
QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

// The error being handled, with the setter's prefix when it has one.
[[noreturn]] void Prefixada(const QString &prefixo, const std::exception &e) {
  // The bare throw re-raises whatever is being handled, keeping its type, so this may be called
  // only from inside a catch block; with no exception in flight it would end the program. With a
  // prefix the original type is lost: what leaves is an Exception whose text is the prefix, a line
  // break and the old message.
  if (prefixo.isEmpty()) throw;
  throw Exception(prefixo + "\r" + Mensagem(e));
}

// The send's setters queue their writes in these while it lives.
struct Adiando {
  // The previous queue is remembered rather than assumed null, so one guard can live inside
  // another. The guard sends nothing itself: whoever opens it must call Envia on the queue
  // afterwards.
  Adiando(TF_eDoc *tela, TF_eDoc::TEscritasNFe &escritas) : tela(tela), antes(tela->FEscritasNFe) {
    tela->FEscritasNFe = &escritas;
  }
  // Runs on exceptions too; without it the setters would keep queuing into a TEscritasNFe that may
  // already be gone.
  ~Adiando() { tela->FEscritasNFe = antes; }
  TF_eDoc *tela;
  TF_eDoc::TEscritasNFe *antes;
};

// The description of a document's situation, as the reply reading shows it.
void ConsultaDescricaoSituacao(TQuery &q, const QString &situacao) {
  // This only prepares the query. lerRetornoConsulta opens it at once, while enviarLoteNFe hands
  // it to a read-ahead, and sharing this function keeps the statement and its parameter identical
  // in both.
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select substr(kovra_nfe.descricao_situacao(:situacao),1,100) descricao from dual");
  q.ParamByName("situacao")->SetAsString(situacao);
}

// Field n (1-based) of a reply line; the last one asked runs to the next delimiter only.
QString Campo(const QString &linha, const QString &d, int n) { return linha.section(d, n - 1, n - 1); }

}  // namespace

// ---- Writes ---------------------------------------------------------------------------------

TF_eDoc::TEscritasNFe::TEscritasNFe() : fila(TDatabase::FindDatabase("Data_Base")) {}

// The query and its prefix go in together, so position n in the queue and position n in prefixos
// belong to the same write. Envia relies on that to name the write that failed.
void TF_eDoc::TEscritasNFe::Adiciona(TQuery &q, const QString &prefixo) {
  fila.Add(&q);
  prefixos << prefixo;
}

// Sends what has been queued and, on an error, raises it with the prefix of the write that failed,
// just as if that write had run alone. Afterwards Falhou tells the caller how far the queue got.
void TF_eDoc::TEscritasNFe::Envia() {
  // The prefixes are moved out before sending, so the object can be filled again after a failure
  // without the old prefixes shifting the positions of the new ones.
  const QStringList enviados = prefixos;
  prefixos.clear();
  falhou = -1;
  try {
    fila.Send();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    falhou = fila.Failed();
    // value() gives an empty text for a position outside the list, -1 included, so a failure that
    // belongs to no particular write is re-raised unchanged.
    Prefixada(enviados.value(falhou), e);
  }
}

// The common path of the setters. With FEscritasNFe set, the write is queued and a database error
// appears only when Envia runs; otherwise it executes here. Callers that need the row changed on
// return must not be inside an Adiando.
void TF_eDoc::escreverNFe(const QString &sql, const std::function<void(TQuery &)> &parametros, const QString &prefixo) {
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(sql);
    // The parameters are bound during this call even when the write is queued, so the callers'
    // lambdas may capture their locals by reference.
    parametros(q);
    if (FEscritasNFe) FEscritasNFe->Adiciona(q, prefixo);
    else q.ExecSQL();
  } catch (const EAbort &) {
    // EAbort is the silent stop: it goes up as it is, ahead of the general handler, which would
    // turn it into an ordinary error with a message.
    throw;
  } catch (const std::exception &e) {
    Prefixada(prefixo, e);
  }
}

// ---- Buttons ------------------------------------------------------------------------------

void TF_eDoc::habilitarBotoes(bool habilitar) {
  // Goes through the components the form owns and touches only buttons placed directly on Panel1;
  // a button inside a nested panel keeps its state.
  for (int i = 0; i < ComponentCount(); ++i) {
    auto *b = dynamic_cast<TButton *>(Components(i));
    if (!b || b->Parent() != Panel1) continue;
    // These stay usable while an action runs.
    if (b == btnDocumentos || b == btnTermoCompromisso || b == btnComprovantes || b->Name().startsWith("btnObservacoes"))
      continue;
    b->SetEnabled(habilitar);
  }
}

void TF_eDoc::btnEnviaClick(TComponent *) {
  validarDataFaturamentoRomaneio();
  if (FSemControle) {
    MessageDlg("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.", mtWarning,
               {mbOK}, 0);
    return;
  }
  habilitarBotoes(false);
  // Re-enables the buttons however the click ends, by return or by exception. It swallows its own
  // errors because an exception leaving a destructor would terminate the program.
  struct Botoes {
    TF_eDoc *tela;
    ~Botoes() {
      try {
        tela->habilitarBotoes(true);
      } catch (...) {
      }
    }
  } botoes{this};
  enviarFacade();
  if (TabSheetRomaneio->TabVisible()) {
    if (Q_NFeSelecionada && !abaCTeAtiva() && !abaMDFeAtiva()) EnviarEmailTransportadora(Q_NFeSelecionada);
    gerenciarEnvioArquivoExpedicao(Q_NFeSelecionada);
  }
}

// ---- Send ---------------------------------------------------------------------------------

void TF_eDoc::enviarNFeFacade(TQuery *selecao) {
  // A refused selection leaves before the progress box is cleared, so the earlier messages stay
  // readable.
  if (!verificaSelecaoEnvio("E")) return;
  try {
    RichProgresso->Clear();
    const bool romaneio = TabSheetRomaneio->TabVisible();
    if (romaneio) revalidarPreAutorizacoesSupplierPay();
    TRetornoManager resultado;
    // An exception here skips the billing, the payment slips and the integrations below, and goes
    // to the handler that reselects the notes and shows the message in red.
    enviarLoteNFe(selecao, resultado);
    if (romaneio) {
      enviarFaturamentoSupplierPay();
      solicitarBoletosSupplierPay();
      capturarVendasCartao();
    }
    exibirLog("", clBlack);
    // Closing and opening reads the rows again from the database, after the send has changed them;
    // the steps below work on these fresh rows.
    selecao->Close();
    selecao->Open();
    gerarBoletosCarga(selecao);
    selecao->First();
    if (!selecao->IsEmpty()) visualizarValePallet(selecao->FieldByName("id_nota_fiscal")->AsFloat());
    reselecionarNotas(selecao);
    if (utilizaSistemaMonitoramento) enviarViagemMonitoramento();
    if (utilizaIntegracaoSafeTrace) enviarRomaneioSafeTrace();
    if (utilizaIntegracaoMonitoramentoViagem()) enviarIntegracaoMonitoramentoViagem();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    // A failure while reselecting is dropped so that the error which stopped the send is the one
    // shown.
    try {
      reselecionarNotas(selecao);
    } catch (const std::exception &) {
    }
    exibirLog("", clRed);
    exibirLog(Mensagem(e), clRed);
  }
}

namespace {

// The grid row and the selection row of a note take its number, series and key.
void EscreveNota(TQuery *q, const QString &numero, const QString &campoNumero, double id, const QString &serie,
                 const QString &chave) {
  // Does nothing for a null or closed dataset or a note that is not in it, so callers may pass the
  // grid of a tab that has none. Locate moves the dataset's cursor, so this must not be called
  // while a loop walks the same dataset.
  if (!q || !q->Active() || !q->Locate("id_nota_fiscal", id)) return;
  q->Edit();
  q->FieldByName(campoNumero)->SetAsString(numero);
  q->FieldByName("serie")->SetAsString(serie);
  q->FieldByName("chave_acesso")->SetAsString(chave);
  q->Post();
}

}  // namespace

// Works in stages: the processing writes, the reading of numbers and data, the building and
// storing of the texts, one post for the whole batch, then the reply read back by batch number. A
// failure before the post returns the notes to typing; from the post on they are no longer
// reverted here, and each note's situation comes from its reply line.
void TF_eDoc::enviarLoteNFe(TQuery *selecao, TRetornoManager &resultado) {
  if (configuracaoManager("NFE") == "1")
    throw Exception("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no "
                    "ManagerEdoc.");
  // On the purchase order tab a batch may hold entry notes (type 0) or return notes (type 1), not
  // both. Types 0, 0, 1 set both flags and stop the send before anything is written.
  if (TabSheetOrdemCompra->TabVisible()) {
    bool entrada = false, devolucao = false;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const int tipo = selecao->FieldByName("tipo_documento")->AsInteger();
      entrada = entrada || tipo == 0;
      devolucao = devolucao || tipo == 1;
    }
    if (entrada && devolucao) {
      MessageDlg("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!", mtError, {mbOK}, 0);
      return;
    }
  }
  exibirLog("Montando lote de envio NFe...", clBlack);
  QStringList lote;
  // The batch number obtained here is also the filter of the query that fetches the replies after
  // the post.
  const double numeroLote = gerarNumeroLoteNFe(lote);
  lote << "Formato=tx2";
  TQuery *grade = TabSheetRomaneio->TabVisible() ? Q_Romaneio : TabSheetOrdemCompra->TabVisible() ? Q_OrdemCompra : nullptr;
  struct Nota {
    double id;
    bool formaAplicada;
  };
  QList<Nota> emProcessamento;
  QList<double> ids;
  // The ids are copied first because the Locate calls below move the cursor of selecao. The lists
  // processamento, aplicadas, textos and numeros follow this same order and are matched by index.
  for (selecao->First(); !selecao->Eof(); selecao->Next()) ids << selecao->FieldByName("id_nota_fiscal")->AsFloat();
  struct Texto {
    TNFe nfe;
    QString numero, serie;
  };
  std::vector<Texto> textos;
  try {
    // Every note in processing first, each write committing on its own and in the order it
    // had when each ran alone, all of them in one round trip; then their numbers and texts,
    // read in a few round trips for the whole batch.
    {
      TEscritasNFe escritas;
      QList<int> processamento;  // each note's processing write in the queue
      QList<bool> aplicadas;
      {
        Adiando adiando(this, escritas);
        for (const double id : ids) {
          selecao->Locate("id_nota_fiscal", id);
          Texto texto;
          texto.nfe.id_nota = int(id);
          // Only a note stored with form 1 takes the form chosen on the screen. The flag is kept
          // so that a failed batch resets the form of just the notes changed here.
          const bool aplica = selecao->FieldByName("forma_emissao")->AsInteger() == 1;
          if (aplica) aplicarFormaEmissaoNota(texto.nfe);
          // Taken after the form write and before the processing write, so it is the position of
          // the latter. For a first note with form 1, the form is write 0 and 1 is recorded here.
          processamento << escritas.Quantidade();
          aplicadas << aplica;
          setarSituacaoNFeProcessamento(id);
          validarRegraTransportadora(id);
          textos.push_back(std::move(texto));
        }
      }
      const auto emProcesso = [&](int feitas) {
        // feitas is how many writes went through. With a failure at position 1, a note whose
        // processing write is number 1 is left out (1 < 1 is false), while a failure at position 2
        // includes it. The maximum integer takes in every note.
        for (qsizetype i = 0; i < ids.size(); ++i)
          if (processamento[i] < feitas) emProcessamento << Nota{ids[i], aplicadas[i]};
      };
      try {
        escritas.Envia();
      } catch (...) {
        // A lost connection leaves unknown how far the writes went: every note goes back.
        emProcesso(escritas.Falhou() < 0 ? std::numeric_limits<int>::max() : escritas.Falhou());
        throw;
      }
      emProcesso(std::numeric_limits<int>::max());
    }
    TDatabase::ReadAhead leitura(TDatabase::FindDatabase("Data_Base"));
    // The queries are held by pointer because the read-ahead keeps their addresses: a vector of
    // plain objects would move them as it grows.
    std::vector<std::unique_ptr<TQuery>> numeros;
    for (const double id : ids) {
      numeros.push_back(std::make_unique<TQuery>());
      numeros.back()->SetDatabaseName("Data_Base");
      numeros.back()->SQL()->SetText(
          "select numero, serie, chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = :id");
      numeros.back()->ParamByName("id")->SetAsFloat(id);
      leitura.Add(numeros.back().get());
    }
    leitura.Send();
    // The number, series and key are read after the writes above have been sent, and copied to
    // both the tab's grid and the selection.
    for (size_t i = 0; i < textos.size(); ++i) {
      TQuery &nota = *numeros[i];
      Texto &texto = textos[i];
      const double id = ids[qsizetype(i)];
      nota.Open();
      texto.numero = nota.FieldByName("numero")->AsString();
      texto.serie = nota.FieldByName("serie")->AsString();
      EscreveNota(grade, texto.numero, "numero", id, texto.serie, nota.FieldByName("chave_acesso")->AsString());
      EscreveNota(selecao, texto.numero, "numero_documento", id, texto.serie, nota.FieldByName("chave_acesso")->AsString());
    }
    QHash<double, TCabecalhoNFe> cabecalhos;
    // FCabecalhosNFe points at a local table for the duration of the batch. The rollback restores
    // the earlier pointer on any exit, so the member never outlives the table it points to.
    const QScopedValueRollback<QHash<double, TCabecalhoNFe> *> porLote(FCabecalhosNFe, &cabecalhos);
    lerTextosNFe(leitura, ids);
    // The texts are stored together once built (those built before a failure too).
    TEscritasNFe tx2;
    try {
      // The writes made by montarTX2NFe wait in tx2, so an error storing a text appears at Envia,
      // not in the loop.
      Adiando adiando(this, tx2);
      for (Texto &texto : textos) {
        montarTX2NFe(texto.nfe);
        // The reply lines are matched by the key the text carries.
        EscreveNota(selecao, texto.numero, "numero_documento", texto.nfe.id_nota, texto.serie, texto.nfe.chave_acesso);
        lote << texto.nfe.NFe;
        exibirLog("NFe " + texto.numero + " adicionado ao lote.", clBlack);
      }
    } catch (...) {
      // If this send fails, its exception leaves in place of the one caught; if it succeeds, the
      // throw below re-raises the building error.
      tx2.Envia();  // a text that could not be stored failed first
      throw;
    }
    tx2.Envia();
  } catch (...) {
    // Nothing was posted: the notes this batch put in processing go back to typing (also after
    // a silent stop of the text, which has given its own message).
    // The first failure is the one reported, even when the database refuses these too.
    for (const Nota &n : emProcessamento) {
      // Each note has its own try, so one that cannot be reverted does not keep the others in
      // processing. The Adiando guards have ended by now, so these setters do not go into the
      // batch's queues.
      try {
        setarSituacaoNFeDigitacao(n.id);
        if (n.formaAplicada) setarFormaEmissaoNota(n.id, 1, retornaMotivoContingencia());
      } catch (...) {
      }
    }
    throw;
  }
  exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
  const QString envio =
      Manager.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", lote.join("\r\n"))});
  // The answer to the post is checked only for an error; the result of each note comes from the
  // query below.
  validaException(envio);
  exibirLog("Processando retorno...", clBlack);
  // The order of Campos is a contract with lerRetornoConsulta, which reads by position: the
  // protocol is field 1, the key 2, the status code 3, and so on to the XML, field 13. The XML
  // must stay last, since its reader takes everything to the end of the line. The batch number is
  // formatted without decimals because the default format would turn 1234567 into 1.23457e+06.
  const QString retorno = Manager.Get(
      "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
      "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=" +
      QString::number(numeroLote, 'f', 0));
  validaException(retorno);
  const QString modo = retornaFormaEmissao().descricao;
  // The descriptions of the situations a reply line becomes, read once for the batch.
  TDatabase::ReadAhead descricoes(TDatabase::FindDatabase("Data_Base"));
  std::vector<std::unique_ptr<TQuery>> situacoes;
  for (const char *situacao : {"A", "C", "D", "E", "G", "P"}) {
    situacoes.push_back(std::make_unique<TQuery>());
    ConsultaDescricaoSituacao(*situacoes.back(), situacao);
    descricoes.Add(situacoes.back().get());
  }
  descricoes.Send();
  // An authorised note whose XML came in its line writes nothing else and asks nothing more
  // of the server: its two writes wait to go with the next ones, its result line with them.
  TEscritasNFe autorizacoes;
  struct Aguardando {
    TRetornoManager resultado;
    int escrita;  // its first write in the queue
  };
  std::vector<Aguardando> aguardando;
  // Sends the waiting authorisations, then shows their lines. The list is emptied by the swap
  // before anything can fail, so a second call from a catch block does not show the same notes
  // again.
  const auto grava = [&] {
    std::vector<Aguardando> notas;
    notas.swap(aguardando);
    try {
      // On a failure a note counts as written when the next note's first write is not beyond the
      // failed one. With notes starting at writes 0, 2 and 4 and a failure at 3, the first is
      // shown (2 <= 3) and the second is not (4 > 3). When the position is unknown (-1), no line
      // is shown.
      autorizacoes.Envia();
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      // the notes written before the failure show their lines
      for (size_t i = 0; i + 1 < notas.size() && notas[i + 1].escrita <= autorizacoes.Falhou(); ++i)
        exibirRetornoDocumento(notas[i].resultado, "NFe");
      throw Exception(Mensagem(e));
    }
    for (const Aguardando &a : notas) exibirRetornoDocumento(a.resultado, "NFe");
  };
  for (const QString &linha : retorno.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts)) {
    const QString chave = linha.section('|', 1, 1);
    // Lines without a key, or with a key outside the selection, are skipped. Locate also places
    // the cursor on the note whose id is read next.
    if (chave.isEmpty() || !selecao->Locate("chave_acesso", chave)) continue;
    const double id = selecao->FieldByName("id_nota_fiscal")->AsFloat();
    try {
      interpretarRetorno(id, chave, resultado, false, modo, linha);
      const QString &xml = resultado.xmlDestinatario;
      // Queuing is allowed only with usable XML in the line: otherwise gravarXMLNFe would have to
      // ask the server for it and might log a message, which must come in its turn and not ahead
      // of notes still waiting.
      if (resultado.situacao == "A" && !xml.trimmed().isEmpty() && !validaExceptionSemRetornarExcecao(xml)) {
        const int escrita = autorizacoes.Quantidade();
        {
          Adiando adiando(this, autorizacoes);
          atualizarSituacaoNFe(resultado, true);
        }
        // A copy of the result is stored because the same object is overwritten by the next reply
        // line.
        aguardando.push_back({resultado, escrita});
        continue;
      }
      // The waiting notes go first, so the writes and the result lines keep the order of the
      // reply.
      grava();
      atualizarSituacaoNFe(resultado, true);
      exibirRetornoDocumento(resultado, "NFe");
    } catch (const EAbort &) {
      // The notes read before the stop are already authorised at the server, so their writes are
      // sent before the exception goes on.
      grava();
      throw;
    } catch (const std::exception &e) {
      grava();
      throw Exception(Mensagem(e));
    }
  }
  // Authorisations at the end of the reply have no later line to flush them, so they are sent
  // here.
  grava();
}

// Sends one note as a batch of its own. atualizarSituacaoNFe uses it to transmit an EPEC note
// again, and errors go up to that caller: unlike the batch send, this one does not put the note
// back in typing.
void TF_eDoc::enviarNFeIndividual(const QString &idNota, const QString &chave, TRetornoManager &resultado) {
  exibirLog("Envio NFe...", clBlack);
  QStringList lote;
  const double numeroLote = gerarNumeroLoteNFe(lote);
  lote << "Formato=tx2";
  const double id = idNota.toDouble();
  setarSituacaoNFeProcessamento(id);
  TNFe nfe;
  nfe.id_nota = int(id);
  montarTX2NFe(nfe);
  lote << nfe.NFe << "ignorarmodo=true";
  exibirLog("Enviando NFe...aguardando retorno da SEFAZ", clBlack);
  validaException(Manager.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", lote.join("\r\n"))}));
  exibirLog("Processando retorno...", clBlack);
  const QString retorno = Manager.Get(
      "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
      "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=" +
      QString::number(numeroLote, 'f', 0));
  validaException(retorno);
  // value(0) gives an empty text when the reply has no line, which is then read as a result with
  // empty fields.
  const QString linha = retorno.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts).value(0);
  interpretarRetorno(id, nfe.chave_acesso.isEmpty() ? chave : nfe.chave_acesso, resultado, false,
                     retornaFormaEmissao().descricao, linha);
  // Passing false keeps an EPEC reply to this send from starting yet another discard and send,
  // which could go round without end.
  atualizarSituacaoNFe(resultado, false);
  exibirRetornoDocumento(resultado, "NFe");
}

// ---- Reading a result ---------------------------------------------------------------------

void TF_eDoc::interpretarRetorno(double idNota, const QString &chave, TRetornoManager &resultado, bool consulta,
                                 const QString &modo, const QString &linha) {
  try {
    // (the reply line carries the whole XML: upper-cased only where a contingency mode reads it)
    const bool contingencia = modo == "FS-DA" || modo == "CONTINGENCIA" || modo == "DPEC" || modo == "EPEC";
    const QString l = contingencia ? linha.toUpper() : QString();
    bool aceita = false;
    if (modo == "FS-DA") aceita = l.contains("REGISTRADA") && l.contains("999");
    else if (modo == "CONTINGENCIA") aceita = l.contains("REGISTRADA");
    else if (modo == "DPEC") aceita = l.contains("DPEC") && l.contains("124") && l.contains("RECEBIDO");
    else if (modo == "EPEC") aceita = l.contains("EPEC") && l.contains("124") && (l.contains("RECEBIDO") || l.contains("ENVIAD"));
    // The reply is read into a separate object, so if the reading fails the caller's result keeps
    // its old values. The fields are copied one by one below: a new field that callers need must
    // be added to that list.
    TRetornoManager lido;
    if (consulta) {
      if (TabSheetCTe->TabVisible() || TabSheetViagem->TabVisible() || TabSheetMDFe->TabVisible() ||
          TabSheetNFSe->TabVisible())
        throw Exception("A consulta de documentos desta aba ainda não está disponível");
      consultarNFe(chave, lido, idNota);
    } else {
      lerRetornoConsulta(linha, lido, idNota);
    }
    resultado.id_documento = idNota;
    resultado.protocolo = lido.protocolo;
    resultado.chaveAcesso = lido.chaveAcesso;
    resultado.digitoChaveAcesso = lido.digitoChaveAcesso;
    resultado.codigoRetorno = lido.codigoRetorno;
    resultado.descricaoRetorno = lido.descricaoRetorno;
    resultado.situacao = lido.situacao;
    resultado.descricaoSituacao = lido.descricaoSituacao;
    resultado.eMailEnviado = lido.eMailEnviado;
    resultado.destinatariosEmail = lido.destinatariosEmail;
    resultado.descricaoFormaEmissao = lido.descricaoFormaEmissao;
    resultado.dataCancelamento = lido.dataCancelamento;
    resultado.dataAutorizacao = lido.dataAutorizacao;
    resultado.numero_documento = lido.numero_documento;
    resultado.serie_documento = lido.serie_documento;
    resultado.protocoloCancelamento = lido.protocoloCancelamento;
    resultado.xmlDestinatario = lido.xmlDestinatario;
    resultado.EPEC = lido.EPEC;
    if (resultado.EPEC && resultado.codigoRetorno == "468")
      resultado.descricaoRetorno += "\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
                                    "Trasmissão da NFe Novamente.";
    // Applied after the copy so that it overrides what the line said. An accepted EPEC becomes
    // code 124 and an accepted FS-DA code 999, both with situation P, and exibirRetornoDocumento
    // shows them in green thanks to the form set here.
    if (aceita) {
      resultado.codigoRetorno = modo == "FS-DA" || modo == "CONTINGENCIA" ? "999" : "124";
      resultado.situacao = "P";
      resultado.descricaoSituacao = "Processamento";
      resultado.descricaoRetorno =
          modo == "CONTINGENCIA" ? QString("MDFe emitido em Contingência") : "NFe emitida em Contingência " + modo;
      resultado.descricaoFormaEmissao = modo;
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r" + Mensagem(e));
  }
}

void TF_eDoc::lerRetornoConsulta(const QString &linha, TRetornoManager &resultado, double idNota) {
  try {
    const QString d = Manager.Delimitador().isEmpty() ? QString("|") : Manager.Delimitador();
    const QString &texto = linha;
    resultado.id_documento = idNota;
    resultado.protocolo = Campo(texto, d, 1);
    resultado.chaveAcesso = Campo(texto, d, 2);
    // These positions follow the 44-digit access key: two digits of model from offset 20 (55 for
    // an NF-e), the emission type at offset 34 and the check digit at the end. A shorter key
    // simply gives empty pieces.
    resultado.digitoChaveAcesso = resultado.chaveAcesso.right(1);
    resultado.formaEmissao = resultado.chaveAcesso.mid(34, 1);
    resultado.modeloDocumento = resultado.chaveAcesso.mid(20, 2);
    resultado.codigoRetorno = Campo(texto, d, 3);
    resultado.descricaoRetorno = Campo(texto, d, 4);
    const QString situacao = Campo(texto, d, 5).toUpper();
    resultado.eMailEnviado = Campo(texto, d, 6);
    resultado.destinatariosEmail = Campo(texto, d, 7);
    resultado.dataCancelamento = Campo(texto, d, 8);
    resultado.dataAutorizacao = Campo(texto, d, 9);
    resultado.numero_documento = Campo(texto, d, 10);
    resultado.serie_documento = Campo(texto, d, 11);
    resultado.protocoloCancelamento = Campo(texto, d, 12);
    // Takes the thirteenth field and everything after it, so a delimiter inside the XML does not
    // cut it short. On the MDF-e tab fields 13 and 14 carry the closing data instead, and no XML
    // is read.
    const QString resto = texto.section(d, 12);
    if (TabSheetMDFe->TabVisible()) {
      resultado.dataEncerramento = Campo(texto, d, 13);
      resultado.protocoloEncerramento = Campo(texto, d, 14);
    } else if (!resto.trimmed().isEmpty()) {
      const QString raiz = TabSheetCTe->TabVisible() || TabSheetViagem->TabVisible() ? "</cteProc>" : "</nfeProc>";
      resultado.xmlDestinatario = TConexaoManagerEdoc::XmlRetorno(resto, raiz);
    }
    // A note counts as EPEC when its model is 55 and either the line has the word between spaces
    // or the key carries emission type 4.
    resultado.EPEC = resultado.modeloDocumento == "55" && (texto.contains(" EPEC ") || resultado.formaEmissao == "4");
    const QString motivo = resultado.descricaoRetorno.toUpper();
    const bool autorizado = motivo.contains("AUTORIZADO") || resultado.EPEC;
    // Turns the server's words into the one-letter situations. REJEITADA becomes P when the reason
    // speaks of an authorisation or the note is EPEC, and D otherwise. A word with no rule, such
    // as REGISTRADA, passes through in upper case, and resolverNFe tests for those words.
    if (situacao == "ENCERRADA") resultado.situacao = "E";
    else if (situacao == "AUTORIZADA") resultado.situacao = "A";
    else if (situacao == "CANCELADA") resultado.situacao = "C";
    else if (situacao == "DENEGADA") resultado.situacao = "G";
    else if ((situacao == "REJEITADA" || situacao == "INUTILIZADA") && !autorizado) resultado.situacao = "D";
    else if ((situacao == "REJEITADA" || situacao == "RECEBIDA") && autorizado) resultado.situacao = "P";
    else resultado.situacao = situacao;
    // These reasons win over the mapping above. A REJEITADA with DUPLICIDADE in its reason ends as
    // P and not D, which matters because D makes atualizarSituacaoNFe discard the note at the
    // server and return it to typing.
    if (motivo.contains("INDEVIDO") || motivo.contains("EXISTE CT-E JA AUTORIZADO") ||
        motivo.contains("LOTE EM PROCESSAMENTO") || motivo.contains("DUPLICIDADE") ||
        (TabSheetMDFe->TabVisible() && motivo.contains("POSTERIOR A DATA/HORA")))
      resultado.situacao = "P";
    if (TabSheetNFSe->TabVisible()) {
      resultado.descricaoSituacao = resultado.situacao;
    } else if (!resultado.situacao.isEmpty()) {
      TQuery q;
      ConsultaDescricaoSituacao(q, resultado.situacao);
      q.Open();
      resultado.descricaoSituacao = q.FieldByName("descricao")->AsString();
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r" + Mensagem(e));
  }
}

// Asks for the same first twelve positions as the batch query, though two fields have other names,
// so the same reader serves both. The XML is not requested, so for an authorised note gravarXMLNFe
// fetches it separately.
void TF_eDoc::consultarNFe(const QString &chave, TRetornoManager &resultado, double idNota) {
  const QString retorno = Manager.Get(
      "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,"
      "dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=" +
      chave);
  validaException(retorno);
  lerRetornoConsulta(retorno.split(QRegularExpression("\r?\n")).value(0), resultado, idNota);
}

// ---- Writing a result ---------------------------------------------------------------------

void TF_eDoc::atualizarSituacaoNFe(TRetornoManager &resultado, bool reenvio) {
  // Carries the situation read from the server into the database. Values other than A, G, C, P and
  // D write nothing. With reenvio true an EPEC note still in processing is also discarded and sent
  // again, and resultado then holds the second reply.
  const double id = resultado.id_documento;
  // This is a reference, and the re-send below changes the text behind it. The tests form one
  // else-if chain, so the new value is not examined again here.
  const QString &s = resultado.situacao;
  if (s == "A") {
    // The situation goes before the XML: if the first write fails outright, no XML is stored for a
    // note that is not marked authorised.
    setarSituacaoNFeAutorizada(resultado);
    gravarXMLNFe(resultado);
  } else if (s == "G") {
    setarSituacaoNFeDenegada(id);
  } else if (s == "C") {
    setarSituacaoNFeCancelada(id, resultado.chaveAcesso, resultado.protocoloCancelamento, resultado.dataCancelamento);
  } else if (s == "P") {
    setarSituacaoNFeProcessamento(id);
    validarRegraTransportadora(id);
    if (resultado.EPEC && reenvio) {
      descartarNFe(resultado.chaveAcesso);
      enviarNFeIndividual(QString::number(id, 'f', 0), resultado.chaveAcesso, resultado);
    }
  } else if (s == "D") {
    // The discard comes first because it raises on refusal: the note then keeps its situation
    // instead of becoming editable while the server still holds it.
    descartarNFe(resultado.chaveAcesso);
    setarSituacaoNFeDigitacao(id);
    setarFormaEmissaoNota(id, 1, retornaMotivoContingencia());
  }
}

void TF_eDoc::setarSituacaoNFeAutorizada(const TRetornoManager &resultado) {
  if (resultado.situacao != "A") return;
  // The authorisation date travels as the text received and is converted by the database with this
  // mask, so a reply in another date format would make the update fail.
  escreverNFe("update kovra_nfe.nota_fiscal set situacao = 'A',"
              " data_autorizacao = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'), numero_protocolo = :protocolo"
              " where id_nota_fiscal = :id_nota",
              [&](TQuery &q) {
                q.ParamByName("data_autorizacao")->SetAsString(resultado.dataAutorizacao);
                q.ParamByName("protocolo")->SetAsString(resultado.protocolo);
                q.ParamByName("id_nota")->SetAsFloat(resultado.id_documento);
              },
              "Problemas ao setar a NFe para Autorizada");
}

void TF_eDoc::setarSituacaoNFeDigitacao(double idNota) {
  escreverNFe("update kovra_nfe.nota_fiscal set situacao = 'D' where id_nota_fiscal = :id_nota",
              [&](TQuery &q) { q.ParamByName("id_nota")->SetAsFloat(idNota); }, "Problemas ao setar a NFe em digitação");
}

void TF_eDoc::setarSituacaoNFeDenegada(double idNota) {
  escreverNFe("begin kovra_nfe.pkg_nota_fiscal.denegar_nfe_facade(:id_nota); end;",
              [&](TQuery &q) { q.ParamByName("id_nota")->SetAsFloat(idNota); },
              "Problemas ao setar a situação da NFe para Denegada!");
}

void TF_eDoc::setarFormaEmissaoNota(double idNota, int forma, const QString &justificativa) {
  escreverNFe("begin kovra_nfe.pkg_nota_fiscal.setarformaemissao(:p_id_nota, :p_forma_emissao, :p_justificativa); end;",
              [&](TQuery &q) {
                q.ParamByName("p_id_nota")->SetAsFloat(idNota);
                q.ParamByName("p_forma_emissao")->SetAsInteger(forma);
                q.ParamByName("p_justificativa")->SetAsString(justificativa);
              },
              "Problemas ao setar a forma de Emissão para Contingência! ");
}

// Puts the form chosen on the screen in both places: the description in the note being built and
// the code in the database. With SVC-AN selected they are SVC-AN and 6.
void TF_eDoc::aplicarFormaEmissaoNota(TNFe &nfe) {
  const TFormaEmissao forma = retornaFormaEmissao();
  nfe.descricaoFormaEmissao = forma.descricao;
  setarFormaEmissaoNota(nfe.id_nota, forma.codigo, retornaMotivoContingencia());
}

// Uses the XML that came with the reply and asks the server by key only when there was none.
// Finding no XML is not an error: the authorisation stands, a red line is logged and the stored
// file is left alone. The write has no prefix, so a database error goes up with its own text.
void TF_eDoc::gravarXMLNFe(const TRetornoManager &resultado) {
  QString xml = resultado.xmlDestinatario;
  if (xml.trimmed().isEmpty()) xml = Manager.Get("/ManagerAPIWeb/nfe/xml?ChaveNota=" + resultado.chaveAcesso);
  // An error reply or an empty one is no XML: what is stored stays.
  if (validaExceptionSemRetornarExcecao(xml) || xml.trimmed().isEmpty()) {
    exibirLog("NFe " + resultado.numero_documento + ": XML autorizado não encontrado no Manager eDoc; não foi gravado.",
              clRed);
    return;
  }
  escreverNFe("update kovra_nfe.nota_fiscal set arquivo_nfe = :xml where id_nota_fiscal = :id_nota",
              [&](TQuery &q) {
                q.ParamByName("xml")->SetAsMemo(xml);
                q.ParamByName("id_nota")->SetAsFloat(resultado.id_documento);
              },
              {});
}

// ---- Resolve and discard ------------------------------------------------------------------

void TF_eDoc::resolverNFeFacade(TQuery *selecao) {
  RichProgresso->Clear();
  const int forma = retornaFormaEmissao().codigo;
  if (forma != 1 && forma != 3) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK}, 0);
    return;
  }
  if (!verificaSelecaoEnvio("R")) return;
  try {
    // The ids and keys are copied before any work, so the loops below do not depend on the cursor
    // of selecao, and the cancelling at the end covers the same notes even after the reselection.
    QList<std::pair<double, QString>> notas;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
      notas.append({selecao->FieldByName("id_nota_fiscal")->AsFloat(), selecao->FieldByName("chave_acesso")->AsString()});
    for (const auto &[id, chave] : notas) {
      // Without a key there is nothing to look up at the server, so the note goes straight back to
      // typing. With a key, resolverNFe logs its own errors and the next note is still handled;
      // only a silent stop ends the loop.
      if (!chave.trimmed().isEmpty()) {
        resolverNFe(id, chave);
      } else {
        exibirLog("Resolvendo NFe...", clBlack);
        setarSituacaoNFeDigitacao(id);
        exibirLog("NFe Resolvida!!", clBlack);
      }
      exibirLog("", clBlack);
    }
    reselecionarNotas(selecao);
    enviarFaturamentoSupplierPay();
    solicitarBoletosSupplierPay();
    capturarVendasCartao();
    for (const auto &nota : notas) cancelarFaturamentoSupplierPay(nota.first);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    try {
      reselecionarNotas(selecao);
    } catch (const std::exception &) {
    }
    exibirLog(Mensagem(e), clRed);
  }
}

// Queries the note first and asks the server to resolve it only while its outcome is open, then
// queries again and writes what came back. Ordinary errors are logged in red and not raised, so
// the returned result may hold just what was read before the failure.
TRetornoManager TF_eDoc::resolverNFe(double idNota, const QString &chave) {
  TRetornoManager resultado;
  try {
    exibirLog("Consultando NFe ...", clBlack);
    consultarNFe(chave, resultado, idNota);
    const QString s = resultado.situacao;
    // Besides P and an empty situation, these are server words that lerRetornoConsulta leaves
    // untranslated. A settled situation such as A, C, D or G skips the resolve and is written
    // directly.
    if (s == "P" || s.isEmpty() || s == "REGISTRADA" || s == "ENVIADA" || s == "RECEBIDA") {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo NFe...", clBlack);
      try {
        validaException(Manager.Post("/ManagerAPIWeb/nfe/resolve", {TConexaoManagerEdoc::Campo("chaveNota", chave)}));
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &e) {
        const QString m = Mensagem(e);
        // When the server does not find the note or the certificate has expired, the discard and
        // the return to form 1 are skipped. In either case the note goes back to typing, and the
        // error is raised again for the outer handler to log.
        if (!m.contains("EspdManNFeHandleNotFoundException") && !m.toUpper().contains("CERTIFICADO VENCIDO")) {
          descartarNFe(chave);
          setarFormaEmissaoNota(idNota, 1, retornaMotivoContingencia());
        }
        setarSituacaoNFeDigitacao(idNota);
        throw Exception(m);
      }
      interpretarRetorno(idNota, chave, resultado, true, "", "");
    }
    exibirLog("Processando retorno...", clBlack);
    atualizarSituacaoNFe(resultado, true);
    exibirRetornoDocumento(resultado, "NFe");
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    exibirLog(Mensagem(e), clRed);
  }
  return resultado;
}

// Raises when the server answers with an error, and callers count on that: the writes they place
// after the discard do not run if it was refused.
void TF_eDoc::descartarNFe(const QString &chave) {
  try {
    validaException(Manager.Post("/ManagerAPIWeb/nfe/descarta", {TConexaoManagerEdoc::Campo("chaveNota", chave)}));
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception("Problemas ao descartar NFe do Manager e-Doc!" + Mensagem(e));
  }
}

void TF_eDoc::exibirRetornoDocumento(const TRetornoManager &r, const QString &rotulo) {
  const QString curto = rotulo + ": " + r.numero_documento + " : " + r.descricaoRetorno;
  const QString longo =
      rotulo + ": " + r.numero_documento + " : Código " + r.codigoRetorno.trimmed() + "  " + r.descricaoRetorno;
  // A note in processing is good news only under contingency, where it means accepted: it gets the
  // short green line. Under the normal form the same P gives the long red line with the return
  // code.
  const bool contingencia = QStringList{"FS-DA", "DPEC", "SCAN", "EPEC"}.contains(r.descricaoFormaEmissao);
  if ((r.situacao == "P" && contingencia) || r.situacao == "C") exibirLog(curto, clGreen);
  else if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G") exibirLog(longo, clRed);
  else if (r.situacao != "A") exibirLog(longo, clBlack);
  else exibirLog(curto, clGreen);
}

// ---- Emission form and mode ---------------------------------------------------------------

TF_eDoc::TFormaEmissao TF_eDoc::retornaFormaEmissao() const {
  // FS-DA is recognised by its position, which carregarModosNFe keeps at 1; the others go by text
  // because the third item changes with the parameters. The codes are the emission types used in
  // the access key, and an unknown text falls back to Normal, 1.
  TFormaEmissao f;
  const QString texto = comboModo->Text();
  if (comboModo->ItemIndex() == 1) f = {5, "FS-DA", {}};
  else if (texto == "SVC-AN") f = {6, "SVC-AN", {}};
  else if (texto == "SVC-RS") f = {7, "SVC-RS", {}};
  else if (texto == "EPEC") f = {4, "EPEC", {}};
  else f = {1, "Normal", {}};
  f.MotivoContingencia = retornaMotivoContingencia();
  return f;
}

QString TF_eDoc::retornaMotivoContingencia() const { return ComboBoxMotivoContingencia->Text(); }

void TF_eDoc::carregarModosNFe() {
  // The position is saved before the list is cleared, since clearing loses the selection; with
  // nothing selected (-1) it falls to 0.
  const int indice = comboModo->ItemIndex();
  comboModo->Items()->Clear();
  const QString svc = Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FieldByName("svc")->AsString()
                                                                         : QString("SVC-AN");
  // The order is fixed: Normal 0, FS-DA 1, the SVC of the parameters 2 and EPEC 3. validarStatus
  // and retornaFormaEmissao use these positions, so a new mode must not be inserted between them.
  // For the same reason a forbidden FS-DA is disabled below rather than left out.
  for (const QString &modo : {QString("Normal"), QString("FS-DA"), svc, QString("EPEC")}) comboModo->Items()->Add(modo);
  comboModo->SetItemIndex(indice < 0 ? 0 : indice);
  vPermiteContigenciaFSDA = permiteContingenciaFSDA(codigoEmpresaAtual());
  desabilitarItemCombo(comboModo, 1, !vPermiteContigenciaFSDA);
  comboModo->SetStyle(vPermiteContigenciaFSDA ? csDropDownList : csOwnerDrawFixed);
}

bool TF_eDoc::verificarCertificadoVencido(const QString &retorno) {
  const qsizetype p = retorno.toUpper().indexOf("CERTIFICADO VENCIDO EM");
  if (p < 0) {
    lblInfoCertificado->SetCaption("");
    return false;
  }
  // The 43 characters begin at the match, whose fixed words take 22, leaving 21 for what the
  // server writes after them. A reply without the phrase clears the label, so an old warning does
  // not linger.
  lblInfoCertificado->SetCaption("Atenção! " + retorno.mid(p, 43));
  return true;
}

void TF_eDoc::consultarStatusServico() {
  const int forma = retornaFormaEmissao().codigo;
  if (NotasEmPapel() || !btnAtualiza->Enabled() || forma == 5 || forma == 4)
    return;
  // The disabled button also blocks another query, since the test above checks it.
  // TimerAtualizaStatus is what enables it again.
  btnAtualiza->SetEnabled(false);
  exibirLog("Consultando Status do Serviço...", clBlack);
  const QString retorno = Manager.Get("/ManagerAPIWeb/nfe/status");
  if (verificarCertificadoVencido(retorno)) return;
  // Must come before validarStatus: loading rebuilds the list, and validarStatus then selects the
  // server's mode in it by position.
  carregarModosNFe();
  const QString modo = validarStatus(retorno);
  if (modo.toUpper() != "EPEC") {
    validaException(retorno);
    TimerAtualizaStatus->SetEnabled(true);
  } else {
    TimerAtualizaStatus->SetEnabled(false);
  }
  RichProgresso->Clear();
}

QString TF_eDoc::validarStatus(const QString &retorno) {
  // The reply is consumed from left to right: corta drops everything through a marker and ate
  // reads up to the next one without removing it. The markers must therefore come in the order
  // AMBIENTE, MODOATUAL, SCAN, NORMAL. From "AMBIENTE=Teste|MODOATUAL=SVCAN|SCAN=" the label gets
  // Teste and the mode is SVCAN, position 2. A missing marker cuts nothing.
  QString t = QString(retorno).replace("\r\n", " ").trimmed();
  const auto limpa = [](QString v) { return v.replace('|', ' ').replace(';', ' ').trimmed(); };
  const auto corta = [&](const QString &marca, int alem) {
    const qsizetype p = t.indexOf(marca, 0, Qt::CaseInsensitive);
    if (p >= 0) t = t.mid(p + marca.size() + alem);
  };
  const auto ate = [&](const QString &marca) {
    const qsizetype p = t.indexOf(marca, 0, Qt::CaseInsensitive);
    return p < 0 ? t : t.left(p);
  };
  corta("AMBIENTE=", 0);
  lblAmbiente->SetCaption(limpa(ate("MODOATUAL")));
  corta("MODOATUAL=", 0);
  const QString modo = limpa(ate("SCAN="));
  const QString m = modo.toUpper();
  // Both SVC names select position 2, because the list offers just one of them. An unrecognised
  // mode leaves the combo as it was.
  if (m == "NORMAL") comboModo->SetItemIndex(0);
  else if (m == "FSDA" || m == "FS") comboModo->SetItemIndex(1);
  else if (m == "SVCAN" || m == "SVCRS") comboModo->SetItemIndex(2);
  else if (m == "EPEC") comboModo->SetItemIndex(3);
  GroupBoxContingencia->SetVisible(comboModo->ItemIndex() != 0);
  // The four characters after the "=" are skipped.
  corta("SCAN=", 4);
  lblSituacaoScan->SetCaption(ate("NORMAL=").trimmed());
  corta("NORMAL=", 4);
  lblSituacaoSefaz->SetCaption(ate("[Estatística]").trimmed());
  return modo;
}

void TF_eDoc::alterarModoNFe(const QString &modo) {
  // The server's names have no hyphen, and validarStatus reads the same spellings back. Normal and
  // EPEC go as they are.
  const QString nome = modo == "FS-DA" ? "FSDA" : modo == "SVC-AN" ? "SVCAN" : modo == "SVC-RS" ? "SVCRS" : modo;
  try {
    RichProgresso->Clear();
    exibirLog("Solicitando alteração de modo ...", clBlack);
    const QString retorno = Manager.Get("/ManagerAPIWeb/nfe/modo?Modo=" + nome);
    exibirLog("recuperando retorno ...", clBlack);
    validaException(retorno);
    validarModo(retorno);
    if (modo.toUpper() == "NORMAL") {
      GroupBoxContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para " + modo, mtInformation, {mbOK}, 0);
    } else {
      GroupBoxContingencia->SetVisible(true);
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + modo + "\rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK}, 0);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    exibirLog(Mensagem(e), clRed);
    MessageDlg("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" + Mensagem(e), mtError,
               {mbOK}, 0);
    consultarStatusServico();
  }
}

void TF_eDoc::validarModo(const QString &retorno) {
  const QString d = Manager.Delimitador().isEmpty() ? QString("|") : Manager.Delimitador();
  // Shows what follows the first delimiter, so "OK|Modo alterado" with the delimiter | is logged
  // as "Modo alterado"; without a delimiter the whole reply is shown.
  const qsizetype p = retorno.indexOf(d);
  exibirLog((p < 0 ? retorno : retorno.mid(p + d.size())).trimmed(), clBlack);
}

void TF_eDoc::comboModoCloseUp(TComponent *) {
  if (!vPermiteContigenciaFSDA && comboModo->ItemIndex() == 1) {
    comboModo->SetItemIndex(0);
    MessageDlg("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.", mtWarning, {mbOK}, 0);
    return;
  }
  if (MessageDlg("Deseja realmente mudar o Modo de Transmissão?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  alterarModoFacade();
}

void TF_eDoc::comboModoChange(TComponent *) {
  const int i = comboModo->ItemIndex();
  // An item whose object holds 1 is refused while FS-DA is not permitted, and the combo returns to
  // the last position accepted. vIndiceModoAnterior is updated only after this test, so it never
  // takes the refused position.
  if (!vPermiteContigenciaFSDA && i >= 0 && comboModo->Items()->Objects(i).toInt() == 1) {
    comboModo->SetItemIndex(vIndiceModoAnterior);
    return;
  }
  vIndiceModoAnterior = i;
}

// ---- E-mail re-send -----------------------------------------------------------------------

void TF_eDoc::gerenciaReenvioemails(TQuery *selecao) {
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    enviarEmailNFe(selecao->FieldByName("chave_acesso")->AsString(), selecao->FieldByName("nome_dest")->AsString(),
                   selecao->FieldByName("numero_documento")->AsString(),
                   selecao->FieldByName("id_entidade_dest")->AsFloat());
}

void TF_eDoc::enviarEmailNFe(const QString &chave, const QString &nomeDestinatario, const QString &numero,
                             double entidade) {
  try {
    const QString assunto = "NOTA FISCAL ELETRÔNICA : " + numero;
    const QString texto = "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica";
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    TQuery Q_email;
    Q_email.SetDatabaseName("Data_Base");
    Q_email.SQL()->SetText("select distinct email from kovra_ven.entidade_email where id_entidade = :entidade"
                           " and tipo_mail = 'FA'");
    Q_email.ParamByName("entidade")->SetAsFloat(entidade);
    Q_email.Open();
    if (Q_email.IsEmpty()) {
      exibirLog("Não  existe email cadastrado para destinatário: " + nomeDestinatario + ", nota :" + numero, clRed);
      return;
    }
    // One request goes out for each address. The try surrounds the loop, so an address that fails
    // also ends the sending for this note, but gerenciaReenvioemails continues with the next note.
    for (; !Q_email.Eof(); Q_email.Next()) {
      exibirLog("Enviando email...", clBlack);
      const QString retorno = Manager.PostTexto(
          "/ManagerAPIWeb/nfe/email", {"EmailDestinatario=" + Q_email.FieldByName("email")->AsString(), "ChaveNota=" + chave,
                                       "EmailCCo=", "EmailCC=", "Assunto=" + assunto, "Texto=" + texto, "AnexaPDF=1"});
      exibirLog("Recuperando retorno...", clBlack);
      validaException(retorno);
      exibirLog(QString(retorno).remove("OK,") + "! Nota: " + numero + " ! Destinatário :" + nomeDestinatario, clGreen);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    habilitarBotoes(true);
    exibirLog(Mensagem(e), clRed);
  }
}

// ---- Timers -------------------------------------------------------------------------------

void TF_eDoc::TimerAtualizaStatusTimer(TComponent *) {
  // Works as a single shot: it frees the status button and stops itself until
  // consultarStatusServico starts it again.
  btnAtualiza->SetEnabled(true);
  TimerAtualizaStatus->SetEnabled(false);
}

void TF_eDoc::TimerStandByTimer(TComponent *) { TrataIndicadoresContingencia(retornaFormaEmissao().codigo); }

void TF_eDoc::btnContingenciaClick(TComponent *) {
  if (retornaFormaEmissao().descricao.toUpper() != "NORMAL") {
    MessageDlg("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique",
               mtWarning, {mbOK}, 0);
    return;
  }
  selecionarNFe();
  // The server keeps each note in EPEC until it can transmit it: the monitor's selection (key
  // list 1) goes through this manager's resolve, and each note resolved is passed on the
  // monitor's list so that its counter follows.
  const auto transmite = [this](TQuery *lista) {
    RichProgresso->Clear();
    resolverNFeFacade(Q_NFeSelecionada);
    for (Q_NFeSelecionada->First(); !Q_NFeSelecionada->Eof(); Q_NFeSelecionada->Next())
      lista->Locate("ID_NOTA_FISCAL", Q_NFeSelecionada->FieldByName("id_nota_fiscal")->AsFloat());
  };
  // The callback captures this form and the monitor is a local object; both are sound because
  // ShowModal returns only when the monitor closes, so the callback is not left behind after this
  // method.
  TF_eDocContingenciaEPEC monitor(this, {Q_NFeSelecionada, transmite, RichProgresso});
  monitor.ShowModal();
}
