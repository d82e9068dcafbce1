// The NF-e side of the component manager: the tax authority's protocols turned into the
// note's situation, the situation writers and the result lines of the progress log.
#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"
#include "Workstation.h"
#include "spdNFe.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace {

// One statement on the note; a refusal names the step, then the database's text.
void GravaNota(const QString &passo, const QString &sql, const std::function<void(TQuery &)> &parametros) {
  GravaEdoc(sql, parametros, passo + "\r");
}

// The id is captured by value because the returned function runs after this one has ended. The
// statement it serves must have :id_nota as its only parameter.
std::function<void(TQuery &)> SoNota(double idNota) {
  return [idNota](TQuery &q) { q.ParamByName("id_nota")->SetAsFloat(idNota); };
}

QString DescricaoSituacao(const QString &situacao) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select kovra_nfe.descricao_situacao(:situacao) descricao from dual");
  q.ParamByName("situacao")->SetAsString(situacao);
  q.Open();
  return q.FieldByName("descricao")->AsString();
}

}  // namespace

// There is no condition on the current situation: whatever it was, the note becomes "P", and the
// database user of the session is recorded as the one who transmitted it.
void TF_eDoc_Nativo::setarSituacaoNFeProcessamento(double idNota) {
  GravaNota("Problemas ao setar a NFe em processamento",
            "update kovra_nfe.nota_fiscal set situacao = 'P', usuario_transmissao = trim(user)"
            " where id_nota_fiscal = :id_nota",
            SoNota(idNota));
}

void TF_eDoc_Nativo::setarSituacaoNFeAutorizada(const QString &protocolo, const QString &dataAutorizacao,
                                                const QString &situacao, double idNota) {
  // Any letter other than "A" is ignored without an error, so a caller cannot tell from here that
  // nothing was written.
  if (situacao != "A") return;
  GravaNota("Problemas ao setar a NFe para Autorizada",
            "update kovra_nfe.nota_fiscal set situacao = 'A',"
            " data_autorizacao = to_date(:data, 'dd/MM/YYYY HH24:MI:ss'), numero_protocolo = :protocolo"
            " where id_nota_fiscal = :id_nota",
            [&](TQuery &q) {
              // The text must follow the mask in the statement, for example 31/12/2024 14:05:00;
              // another layout makes the database refuse the update. Oracle treats an empty text
              // as null, which leaves the date unfilled.
              q.ParamByName("data")->SetAsString(dataAutorizacao);
              q.ParamByName("protocolo")->SetAsString(protocolo);
              q.ParamByName("id_nota")->SetAsFloat(idNota);
            });
}

// Undoes setarSituacaoNFeProcessamento. The test on "P" protects a note that has meanwhile moved
// on, for instance to cancelled: the update then touches no row and raises nothing.
void TF_eDoc_Nativo::voltarSituacaoNFeAutorizada(double idNota) {
  GravaNota("Problemas ao setar a NFe para Autorizada",
            "update kovra_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = :id_nota and situacao = 'P'",
            SoNota(idNota));
}

void TF_eDoc_Nativo::gravarXMLNFe(double idNota, const QStringList &xml) {
  const QString texto = xml.join("\n");
  // Without this exit an empty answer would erase the XML already stored in the note.
  if (texto.isEmpty()) return;
  GravaNota("Problemas ao setar o XML na NFe!",
            "update kovra_nfe.nota_fiscal set arquivo_nfe = :xml where id_nota_fiscal = :id_nota", [&](TQuery &q) {
              q.ParamByName("xml")->SetAsString(texto);
              q.ParamByName("id_nota")->SetAsFloat(idNota);
            });
}

QString TF_eDoc_Nativo::arquivoXMLNFe(const QString &chave) const {
  return FileInFolder(spdNFe->DiretorioXmlDestinatario(), chave + "-nfe.xml");
}

bool TF_eDoc_Nativo::gravarXMLNFeDestinatario(double idNota, const QString &chave) {
  QFile f(arquivoXMLNFe(chave));
  // An empty key would otherwise point to a file called just "-nfe.xml". False tells the caller
  // that no file could be read, and resolverNFeFacade then calls avisarXMLNFeAusente.
  if (chave.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
  gravarXMLNFe(idNota, {QString::fromUtf8(f.readAll())});
  return true;
}

void TF_eDoc_Nativo::avisarXMLNFeAusente(const TRetornoManager &resultado, const QString &chave) {
  // Only an authorised note is expected to have its XML, so other situations give no warning. The
  // message separates an unconfigured folder from a missing file, since each is put right in a
  // different place.
  if (resultado.situacao != "A") return;
  const QString onde = spdNFe->DiretorioXmlDestinatario().isEmpty()
                           ? QString("a pasta DiretorioXmlDestinatario do nfeConfig.ini não está configurada")
                           : "o arquivo \"" + arquivoXMLNFe(chave) + "\" não foi encontrado";
  exibirLog("Atenção! NFe " + resultado.numero_documento + " autorizada sem o XML: " + onde +
                ". O XML da nota não foi gravado.",
            clRed);
}

void TF_eDoc_Nativo::gravarReciboNFe(double idNota, const QString &recibo) {
  // The inner block switches replication mode off before raising the error again; without it a
  // refused update would skip the last call and leave the mode on. The bare raise keeps the
  // original error text for GravaNota to show.
  GravaNota("Problemas ao setar o recibo na NFe! ",
            "begin\n"
            "  kovra.pkg_rpl.enable_replication_mode;\n"
            "  begin\n"
            "    update kovra_nfe.nota_fiscal set numero_recibo = :recibo where id_nota_fiscal = :id_nota;\n"
            "  exception when others then\n"
            "    kovra.pkg_rpl.disable_replication_mode;\n"
            "    raise;\n"
            "  end;\n"
            "  kovra.pkg_rpl.disable_replication_mode;\n"
            "end;",
            [&](TQuery &q) {
              q.ParamByName("recibo")->SetAsString(recibo);
              q.ParamByName("id_nota")->SetAsFloat(idNota);
            });
}

void TF_eDoc_Nativo::setarSituacaoNFeDigitacao(double idNota) {
  GravaNota("Problemas ao setar a NFe em digitação",
            "update kovra_nfe.nota_fiscal set situacao = 'D' where id_nota_fiscal = :id_nota", SoNota(idNota));
}

// Unlike the plain updates above, denial is left to a database procedure, so its further effects
// must be looked up there.
void TF_eDoc_Nativo::setarSituacaoNFeDenegada(double idNota) {
  GravaNota("Problemas ao setar a situação da NFe para Denegada!",
            "begin kovra_nfe.pkg_nota_fiscal.denegar_nfe_facade(:id_nota); end;", SoNota(idNota));
}

void TF_eDoc_Nativo::validarRegraTransportadora(double idNota) {
  GravaNota("Problemas na Validação", "begin kovra_nfe.pkg_nota_fiscal.validaregratransportadora(:id_nota); end;",
            SoNota(idNota));
}

// The two records use the same field differently. In protocolo, situacao holds the authority's
// numeric status and descricaoSituacao its reason; in resultado these move to codigoRetorno and
// descricaoRetorno, and situacao becomes our letter. Feeding an already converted record back in
// therefore needs the fields swapped first, as resolverNFe does. Fields not assigned here, such as
// XML and descricaoFormaEmissao, keep what resultado had.
void TF_eDoc_Nativo::converterRetornoNFe(const TRetornoManager &protocolo, TRetornoManager &resultado,
                                         double idNota) {
  try {
    resultado.id_documento = idNota;
    resultado.chaveAcesso = protocolo.chaveAcesso;
    resultado.protocolo = protocolo.protocolo;
    resultado.protocoloCancelamento = protocolo.protocoloCancelamento;
    resultado.protocoloEncerramento = protocolo.protocoloEncerramento;
    resultado.dataAutorizacao = protocolo.dataAutorizacao;
    resultado.dataCancelamento = protocolo.dataCancelamento;
    resultado.dataEncerramento = protocolo.dataEncerramento;
    resultado.codigoRetorno = protocolo.situacao;
    resultado.descricaoRetorno = protocolo.descricaoSituacao;
    const QString &chave = protocolo.chaveAcesso;
    resultado.digitoChaveAcesso = chave.right(1);
    // The positions count from 0 in the 44-digit access key. If the digits from position 20 are 55
    // 001 000001234 1, the model is 55, the series 001, the number 000001234 with its zeros kept,
    // and the emission form 1. With a key that is too short, mid returns less or nothing and no
    // error is raised.
    resultado.numero_documento = chave.mid(25, 9);
    resultado.serie_documento = chave.mid(22, 3);
    resultado.formaEmissao = chave.mid(34, 1);
    resultado.modeloDocumento = chave.mid(20, 2);
    // Only model 55 can be EPEC. The word is searched with a space on both sides and in capitals,
    // so it does not match at the very start or end of the reason; the form digit 4 in the key is
    // enough without it.
    resultado.EPEC = resultado.modeloDocumento == "55" &&
                     (resultado.descricaoRetorno.contains(" EPEC ") || resultado.formaEmissao == "4");
    // A status that is not a number becomes 0 here. When no letter comes back, the database is not
    // asked for a description and resultado keeps the one it had.
    resultado.situacao = RetornaSituacaoPorCStat(protocolo.situacao.trimmed().toInt());
    resultado.xmlDestinatario = protocolo.XML.join("\n");
    if (!resultado.situacao.isEmpty()) resultado.descricaoSituacao = DescricaoSituacao(resultado.situacao);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r" +
                    QString::fromUtf8(E.what()));
  }
}

// Converts the protocol, then overrides the outcome when the reason text shows that a contingency
// was registered. With an empty modo, as resolverNFe passes, no registration can match, so what
// remains is the conversion and the extra advice for code 468.
void TF_eDoc_Nativo::interpretarRetornoNFe(double idNota, const TRetornoManager &protocolo,
                                           TRetornoManager &resultado, const QString &modo) {
  try {
    // The reason is put in capitals so that the searches ignore case. In EPEC mode a text with
    // EPEC, 124 and "enviado" counts as registered, because the fragment ENVIAD covers both
    // ENVIADO and ENVIADA.
    const QString motivo = protocolo.descricaoSituacao.toUpper();
    const auto tem = [&](const char *parte) { return motivo.contains(parte); };
    // A CT-e of the NFF regime is kept like one of FS-DA.
    const bool registrada = ((modo == "FS-DA" || modo == "NFF") && tem("REGISTRADA") && tem("999")) ||
                            (modo == "CONTINGENCIA" && tem("REGISTRADA")) ||
                            (modo == "DPEC" && tem("DPEC") && tem("124") && tem("RECEBIDO")) ||
                            (modo == "EPEC" && tem("EPEC") && tem("124") && (tem("RECEBIDO") || tem("ENVIAD")));
    // Must come before the lines below, which read the EPEC flag, the code and the document model
    // that the conversion takes from the protocol and its key.
    converterRetornoNFe(protocolo, resultado, idNota);
    if (resultado.EPEC && resultado.codigoRetorno == "468")
      resultado.descricaoRetorno += "\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e "
                                    "Realize a Trasmissão da NFe Novamente.";
    if (!registrada) return;
    const bool porEvento = modo == "DPEC" || modo == "EPEC";
    // A registration replaces both the status received and the letter derived from it: the note
    // stays in "P", since it is registered but not yet authorised.
    resultado.codigoRetorno = porEvento ? "124" : "999";
    resultado.situacao = "P";
    resultado.descricaoSituacao = "Processamento";
    resultado.descricaoRetorno = modo == "CONTINGENCIA"                ? QString("MDFe emitido em Contingência")
                                 : resultado.modeloDocumento == "57" ? "CTe emitido em Contingência " + modo
                                                                     : "NFe emitida em Contingência " + modo;
    resultado.descricaoFormaEmissao = modo;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r" +
                    QString::fromUtf8(E.what()));
  }
}

void TF_eDoc_Nativo::consultarNFe(const QString &chave, TRetornoManager &resultado, double idNota) {
  converterConsulta(spdNFe->ConsultarNF(chave), chave, resultado, idNota);
}

// Tries the regular reader first. If that fails but the answer mentions cStat, the four needed
// fields are picked out of the text; an answer without cStat lets the reader's own error through.
void TF_eDoc_Nativo::converterConsulta(const QString &resposta, const QString &chave, TRetornoManager &resultado,
                                       double idDocumento) {
  TRetornoManager lido;
  try {
    LeRetornoConsultaSefaz(resposta, lido);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
    if (!resposta.contains("cStat")) throw;
    // Read as the reply readers would: the status in situacao, the reason in descricaoSituacao.
    const auto tag = [&](const QString &nome) {
      // Takes the first occurrence in the answer, and only a tag written without prefix or
      // attributes. A tag that is not found gives an empty text.
      const auto m = QRegularExpression("<" + nome + ">([^<]*)</" + nome + ">").match(resposta);
      return m.hasMatch() ? m.captured(1).trimmed() : QString();
    };
    // The failed reader may have filled part of the record, so it starts again from an empty one.
    lido = TRetornoManager{};
    lido.situacao = tag("cStat");
    lido.protocolo = tag("nProt");
    lido.chaveAcesso = tag("chNFe");
    lido.descricaoSituacao = tag("xMotivo");
  }
  // Number, series, model and emission form are all cut from the key, so an answer without one
  // borrows the key that was asked for.
  if (lido.chaveAcesso.isEmpty()) lido.chaveAcesso = chave;
  converterRetornoNFe(lido, resultado, idDocumento);
}

// Expects a converted record, with our letter in situacao. A failure is logged and not thrown on,
// so a loop over several notes continues with the next one, and the caller receives the result as
// far as it got.
TRetornoManager TF_eDoc_Nativo::resolverNFe(double idNota, const QString &chave, const TRetornoManager &entrada) {
  TRetornoManager resultado = entrada;
  try {
    const QString &s = entrada.situacao;
    if (s == "P" || s.isEmpty() || s == "REGISTRADA" || s == "ENVIADA" || s == "RECEBIDA") {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo NFe...", clBlack);
      TRetornoManager protocolo = entrada;
      protocolo.chaveAcesso = chave;
      // Puts the record back into the raw layout that the converter reads: with situacao "P" and
      // codigoRetorno "105", protocolo carries "105" in situacao. Without the swap the letter
      // would be read as a status and become 0.
      protocolo.situacao = entrada.codigoRetorno;
      protocolo.descricaoSituacao = entrada.descricaoRetorno;
      interpretarRetornoNFe(idNota, protocolo, resultado, QString());
    }
    // A note in EPEC that the authority does not know (or whose answer is still the EPEC
    // registration) was never transmitted: its event is
    // registered, so it goes now, alone (set back to typing it would lose its contingency).
    const QString codigo = resultado.codigoRetorno.trimmed();
    // The situation is read again from the database, and only for an EPEC note with one of these
    // codes, so a note that is no longer in "P" is not transmitted.
    if (resultado.EPEC && (codigo == "217" || codigo == "124") &&
        RetornaCampo("KOVRA_NFE.NOTA_FISCAL", "SITUACAO", "ID_NOTA_FISCAL", "", idNota).toString() == "P") {
      exibirLog("NFe em contingência EPEC ainda não transmitida: transmitindo...", clBlack);
      // The 'f' format with no decimals writes the id in full; the default format would turn
      // 1234567 into 1.23457e+06.
      return enviarNFeIndividual(QString::number(idNota, 'f', 0));
    }
    exibirLog("Processando retorno...", clBlack);
    atualizarSituacaoNFe(resultado, true);
    exibirRetornoNFe(resultado, "NFe");
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
  return resultado;
}

// Each letter leads to its own writer, and an empty or unknown letter changes nothing in the
// database. The record must come from converterRetornoNFe or be filled like it, because the note
// is found by id_documento.
void TF_eDoc_Nativo::atualizarSituacaoNFe(const TRetornoManager &resultado, bool permiteReenvio) {
  const double idNota = resultado.id_documento;
  const QString &letra = resultado.situacao;
  if (letra == "A") {
    setarSituacaoNFeAutorizada(resultado.protocolo, resultado.dataAutorizacao, letra, idNota);
  } else if (letra == "G") {
    setarSituacaoNFeDenegada(idNota);
  } else if (letra == "C") {
    setarSituacaoNFeCancelada(resultado.protocoloCancelamento, resultado.dataCancelamento, resultado.XML.join("\n"),
                              idNota);
  } else if (letra == "D") {
    // A note sent back to typing also returns to emission form 1, so an earlier contingency does
    // not stay with it.
    setarSituacaoNFeDigitacao(idNota);
    GravaNota("Problemas ao setar a forma de Emissão para Contingência! ",
              "begin kovra_nfe.pkg_nota_fiscal.setarformaemissao(:id_nota, 1, ''); end;", SoNota(idNota));
  } else if (letra == "P") {
    setarSituacaoNFeProcessamento(idNota);
    validarRegraTransportadora(idNota);
    // Sending again starts another transmission from inside the update, so a caller that is itself
    // transmitting must be able to switch it off with permiteReenvio.
    if (permiteReenvio && resultado.EPEC) enviarNFeIndividual(QString::number(idNota, 'f', 0));
  }
}

void TF_eDoc_Nativo::exibirRetornoNFe(const TRetornoManager &resultado, const QString &tipo) {
  const QString &letra = resultado.situacao, &forma = resultado.descricaoFormaEmissao;
  const QString inicio = tipo + ": " + resultado.numero_documento + " : ";
  const QString codigo = inicio + "Código " + resultado.codigoRetorno.trimmed() + "  " + resultado.descricaoRetorno;
  // A note in "P" is good news only when it was registered in contingency: with "EPEC" as its form
  // it shows in green without the code, and with no form it shows in red with the code, so the
  // clerk can look into it.
  const bool contingencia = forma == "FS-DA" || forma == "DPEC" || forma == "SCAN" || forma == "EPEC";
  if ((letra == "P" && contingencia) || letra == "C" || letra == "A")
    exibirLog(inicio + resultado.descricaoRetorno, clGreen);
  else if (letra == "P" || letra == "D" || letra == "G")
    exibirLog(codigo, clRed);
  else
    exibirLog(codigo, clBlack);
}

// ---- Resolve -------------------------------------------------------------------------

void TF_eDoc_Nativo::btnResolveClick(TComponent *) {
  executaAcaoBotao("Atenção! Operação não permitida. Resolver documento NFC-e deve ser feito pelo PDV!",
                   [this] { resolverFacade(); });
}

void TF_eDoc_Nativo::resolverFacade() {
  // Each selection query is made only for the tab that is active; NF-e is the remaining case.
  if (abaNFSeAtiva()) return gerenciarResolucaoNFSe(selecionarNFSe());
  if (abaMDFeAtiva()) return resolverMDFe(selecionarMDFe());
  abaCTeAtiva() ? resolverCTe(selecionarCTe()) : resolverNFeFacade(selecionarNFe());
}

void TF_eDoc_Nativo::resolverNFeFacade(TQuery *query) {
  RichProgresso->Clear();
  const int forma = retornaFormaEmissao();
  if (forma != 1 && forma != 3) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK}, 0);
    return;
  }
  // A note already holding its XML keeps it; one without gets the component's file.
  const auto guardaXml = [this](double idNota, const QString &chave, bool semArquivo, const TRetornoManager &resultado) {
    // The component's file is looked for only when the note has no XML, and the warning follows
    // only when that file could not be read.
    if (semArquivo && !gravarXMLNFeDestinatario(idNota, chave)) avisarXMLNFeAusente(resultado, chave);
  };
  executaSobreSelecao(query, [&] {
    bool porLote = false;
    query->First();
    // Only the first selected note decides whether the batch question comes up. It must have a
    // receipt and still be in "P"; otherwise the selected notes are handled one by one.
    const QString reciboAtual = query->FieldByName("numero_recibo")->AsString();
    if (!reciboAtual.isEmpty() && query->FieldByName("situacao")->AsString() == "P") {
      TQuery lote;
      lote.SetDatabaseName("Data_Base");
      // count(1) over() repeats the total on each row, so the first row already tells how many
      // notes share the receipt while the same query delivers the notes themselves.
      lote.SQL()->SetText("SELECT count(1)over() qtde_nfe, numero_recibo, chave_acesso, id_nota_fiscal, situacao, "
                          "arquivo_nfe, numero numero_documento FROM KOVRA_NFE.NOTA_FISCAL WHERE NUMERO_RECIBO = :P_RECIBO ");
      lote.ParamByName("P_RECIBO")->SetAsString(reciboAtual);
      lote.Open();
      const int quantidade = lote.IsEmpty() ? 0 : lote.FieldByName("qtde_nfe")->AsInteger();
      if (quantidade > 1) {
        TRetornoRecibo recibo;
        LeRetornoReciboNFe(spdNFe->ConsultarRecibo(reciboAtual), quantidade, recibo);
        // The clerk is asked only when the receipt came back with 104. Answering no leaves porLote
        // false, and the selected notes are then consulted one at a time.
        if (recibo.cStat == "104" &&
            MessageDlg("Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?",
                       mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
          porLote = true;
          for (const TRetornoManager &protocolo : recibo.protNFe) {
            // Locate also moves lote to the note of this protocol, so the situation must be read
            // after it. Protocols without a note here, and notes that were not in "P" when the
            // batch was read, are passed over. The loop follows the receipt, so it also resolves
            // notes the clerk did not select.
            if (!lote.Locate("chave_acesso", protocolo.chaveAcesso) || lote.FieldByName("situacao")->AsString() != "P")
              continue;
            const double idNota = lote.FieldByName("id_nota_fiscal")->AsFloat();
            TRetornoManager resultado;
            converterRetornoNFe(protocolo, resultado, idNota);
            // resolverNFe runs as an argument, before the body of guardaXml: the new situation is
            // written first and the XML looked for afterwards. It also runs for a note that
            // already has its XML.
            guardaXml(idNota, protocolo.chaveAcesso, lote.FieldByName("arquivo_nfe")->AsString().isEmpty(),
                      resolverNFe(idNota, protocolo.chaveAcesso, resultado));
          }
        }
      }
    }
    if (!porLote) {
      // This return leaves only the lambda, but it skips the Supplier, boleto and card steps below
      // as well.
      if (!verificaSelecaoEnvioNFe("R")) return;
      for (query->First(); !query->Eof(); query->Next()) {
        const double idNota = query->FieldByName("id_nota_fiscal")->AsFloat();
        const QString chave = query->FieldByName("chave_acesso")->AsString().trimmed();
        if (!chave.isEmpty()) {
          exibirLog("Consultando NFe ...", clBlack);
          TRetornoManager consulta;
          // An error in the consultation itself is not caught here and ends the loop, whereas one
          // inside resolverNFe is logged and the next note follows.
          consultarNFe(chave, consulta, idNota);
          guardaXml(idNota, chave, query->FieldByName("arquivo_nfe")->AsString().isEmpty(),
                    resolverNFe(idNota, chave, consulta));
        } else {
          exibirLog("Resolvendo NFe...", clBlack);
          // Without an access key there is nothing to ask the authority about, so the note simply
          // goes back to typing.
          setarSituacaoNFeDigitacao(idNota);
          exibirLog("NFe Resolvida!!", clBlack);
        }
        exibirLog("", clBlack);
      }
    }
    // These steps wait until all the notes are resolved, because they depend on the situations
    // just written. They run after the batch path too, but with the clerk's selection and not with
    // the whole batch.
    remarcarSelecaoNFe(query);
    enviaFaturamentoSupplier();
    solicitaBoletosSupplier();
    gerenciarBoletosAposAutorizacao(query);
    capturarTransacoesCartao();
    // The loop above may have left the query at its end, so it goes back to the first note before
    // the selection is walked again.
    for (query->First(); !query->Eof(); query->Next())
      cancelaFaturamentoSupplier(query->FieldByName("id_nota_fiscal")->AsFloat());
  });
}
