// Closing an incoming invoice (the tax authority's word on the document, the recipient's
// confirmation, the console, the checks and the divergence check) and reopening it (the
// inventories, the ledger periods and the titles' approval). The database steps of one run
// and its final save are one transaction: a refused or failed run leaves none of them.
#include "Recusa.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <Dialogs.h>
#include <SysUtils.h>
#include <spdNFe.h>

#include <memory>

namespace {

// The return batches of the note's occurrence reports, stamped as processed (or cleared).
void MarcaLotesDevolucao(double Nota, bool Fim) {
  // The id list passes through CLAUSULA_IN under key 80. Clearing it first keeps ids left by an
  // earlier call, perhaps for another note, out of the UPDATE below.
  NovaConsulta("DELETE FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 80")->ExecSQL();
  // Batches are reached through the occurrence reports that carry this note's sequence. A note
  // without reports inserts nothing, and the UPDATE then touches no batch.
  NovaConsulta("INSERT INTO KOVRA.CLAUSULA_IN (CHAVE, NUMERO)\n"
               "SELECT 80, L.ID_LOTE_DEVOLUCAO FROM KOVRA_VEN.LOTE_DEVOLUCAO L\n"
               "  JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = L.ID_BOLETIM_OCORRENCIA_DEV\n"
               " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :N",
               {{"N", Nota}})
      ->ExecSQL();
  // Fim changes only the SET part; the batches chosen are the same either way. That lets a
  // reopening undo exactly the stamps that the common step has just put on.
  NovaConsulta(QString("UPDATE KOVRA_VEN.LOTE_DEVOLUCAO SET ") +
               (Fim ? "DATA_FIM_PROCESSO = SYSDATE, USUARIO_FIM_PROCESSO = USER"
                    : "DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL") +
               "\n WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 80)")
      ->ExecSQL();
}

}  // namespace

// Only the SQL texts are set here. ConfereSefaz binds and opens the first query,
// verificaAprovacaoTitulos the second, so this has to run before either of them.
void TF_Nota_Entrada_Detalhe_Novo::CriaFechamento() {
  qryConsultaSituacaoChave->SQL()->SetText(
      "SELECT ID_MDECONSULTARETORNO, CHAVE, SITUACAO_NFE FROM KOVRA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :CHAVE");
  // Null flags read as 0, meaning switched off, and null days add nothing. An entry on 10 March
  // with 5 minimum days gives 15 March; with null days it stays 10 March.
  Q_ParametrosFinanceiro->SQL()->SetText(
      "SELECT DIAS_MINIMO_VENCIMENTO, :DATA_ENTRADA + NVL(DIAS_MINIMO_VENCIMENTO, 0) DATA_VENCIMENTO,\n"
      "       NVL(APROVA_TITULO_FECHAMENTO_NOTA, 0) APROVA_TITULO_FECHAMENTO_NOTA,\n"
      "       NVL(PERMITE_APROVACAO_CRIADOR, 0) PERMITE_APROVACAO_CRIADOR\n"
      "  FROM KOVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// True means the note is blocked and the user has already seen the message, so the caller only has
// to abort. False lets the run go on.
bool TF_Nota_Entrada_Detalhe_Novo::verificaInventario(const QString &acao) {
  QString regra;
  if (acao == "Fechar") {
    // Closing is blocked only by an inventory of a later day, since TRUNC drops the hour. With a
    // count ended on 10 March at 18:00, an entry of 9 March is blocked and one of 10 March passes.
    regra = "((NVL(P.UTILIZA_DATA_BASE_INVENTARIO, 0) = 1 AND N.DATA_ENTRADA < TRUNC(I.DATA_BASE_ESTOQUE))\n"
            "  OR (NVL(P.UTILIZA_DATA_BASE_INVENTARIO, 0) = 0 AND N.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM)))";
  } else if (acao == "Reabrir") {
    // Reopening is stricter on the inventory's own day. An entry dated on the base date is blocked
    // too, and without a base date so is a note entered and created on the same day before the
    // count ended: created on 10 March at 09:00, count ended at 18:00, blocked.
    regra = "((NVL(P.UTILIZA_DATA_BASE_INVENTARIO, 0) = 1 AND N.DATA_ENTRADA <= I.DATA_BASE_ESTOQUE)\n"
            "  OR (NVL(P.UTILIZA_DATA_BASE_INVENTARIO, 0) = 0 AND N.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM))\n"
            "  OR (NVL(P.UTILIZA_DATA_BASE_INVENTARIO, 0) = 0 AND N.DATA_ENTRADA = TRUNC(N.DATA_CRIACAO)\n"
            "      AND N.DATA_CRIACAO <= I.DATA_FIM_CONTAGEM))";
  } else {
    // Any other word skips the check and counts as not blocked, so callers must pass exactly
    // "Fechar" or "Reabrir".
    return false;
  }
  // Only categories with 'N' in ATUALIZA_ESTOQUE_ENTRADA are looked at; a null there counts as 'S'
  // and leaves the note out. The inventory must also hold one of the note's materials and belong
  // to a warehouse of the note's company.
  auto q = NovaConsulta(
      "SELECT MIN(I.ID_INVENTARIO) ID_INVENTARIO\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA N\n"
      "  JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "  JOIN KOVRA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN KOVRA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
      "  JOIN KOVRA_PCP.INVENTARIO_PRODUTO IP ON IP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
      "  JOIN KOVRA_PCP.INVENTARIO I ON I.ID_INVENTARIO = IP.ID_INVENTARIO AND I.SITUACAO = 2\n"
      "  JOIN KOVRA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
      "                               AND A.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      "  JOIN KOVRA_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(C.ATUALIZA_ESTOQUE_ENTRADA, 'S') = 'N'\n"
      "   AND " + regra,
      {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  q->Open();
  // MIN without GROUP BY returns one row even when nothing matches, so the test is for a null id
  // and not for an empty result. With several inventories the lowest id is the one named.
  if (q->FieldByName("ID_INVENTARIO")->IsNull()) return false;
  MessageDlg("Atenção! Não é possível " + acao + " a Nota pois existe o Inventário " +
                 q->FieldByName("ID_INVENTARIO")->AsString() +
                 " finalizado com data posterior a data de Entrada da Nota.",
             mtError, {mbOK});
  return true;
}

// Works like verificaInventario: true means blocked and already told. An entry on the first or
// last date of a period belongs to it, as BETWEEN takes in both ends, and a period without a
// closing date does not block.
bool TF_Nota_Entrada_Detalhe_Novo::verificaApuracaoFechada(double SequencialNota) {
  // The two taxes differ only in the view and the period table, so one query text serves both. The
  // names are joined into the SQL because a bind variable cannot stand for a table; the note's id
  // is bound.
  const auto fechada = [SequencialNota](const QString &visao, const QString &apuracao) {
    return ExisteLinha("SELECT 1 FROM KOVRA_FIS." + visao + " V JOIN KOVRA_FIS." + apuracao +
                           " A ON A.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
                           "   AND V.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL\n"
                           " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N AND A.DATA_FECHAMENTO IS NOT NULL",
                       {{"N", SequencialNota}});
  };
  // Both taxes are asked before any message is chosen, so a user with two closed periods learns of
  // both at once and not one after the other.
  const bool icms = fechada("V_NOTA_ENTRADA_ICMS", "APURACAO_ICMS");
  const bool pisCofins = fechada("V_NOTA_ENTRADA_PIS_COFINS", "APURACAO_PIS_COFINS");
  QString mensagem;
  if (icms && pisCofins)
    mensagem = "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão "
               "fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!";
  else if (icms)
    mensagem = "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, "
               "reabra a apuração para prosseguir com a reabertura da Nota!";
  else if (pisCofins)
    mensagem = "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, "
               "reabra a apuração para prosseguir com a reabertura da Nota!";
  else
    return false;
  MessageDlg(mensagem, mtError, {mbOK});
  return true;
}

// Passes when the note has no rows in Q_BO, when the rule is not visible on the screen, or when a
// rule is already chosen. Otherwise the run is refused, and an imported note is first flagged as
// divergent for its importer.
void TF_Nota_Entrada_Detalhe_Novo::verificaRegraFinanceira() {
  // A query that is already open is used as it stands; it is not read again here.
  if (!Q_BO->Active()) AbreDaNota(Q_BO);
  if (Q_BO->IsEmpty() || !regraFinanceiraVisivel() || !Nota("REGRA_FINANCEIRA_DEVOLUCAO")->AsString().isEmpty())
    return;
  if (vNotaImportada) encontrouDivergencia = true;
  Recusa("Atenção! Para continuar escolha a Regra Financeira na aba Dados!", mtWarning);
}

// Asks the tax authority about the document and, where needed, sends the recipient's confirmation.
// It must run under the note's lock, and its caller has to commit even on refusal, because the
// rows written here record what has already happened outside the database.
void TF_Nota_Entrada_Detalhe_Novo::ConfereSefaz() {
  const QString chave = Nota("CHAVE_ACESSO_NFE")->AsString().trimmed();
  const QString especie = Nota("ESPECIE")->AsString().toUpper();
  // Four cases skip the authority altogether: the setting is not 1, there is no access key, the
  // kind is neither NFE nor CTE, or the note is being imported. Kind and key were normalised
  // above, so "nfe" or a key with blanks around it still qualifies.
  if (RetornaConfiguracao("VALIDA_SITUACAO_NE_FECHAMENTO").toInt() != 1 || chave.isEmpty() ||
      (especie != "NFE" && especie != "CTE") || vNotaImportada)
    return;
  const int empresa = Nota("CODIGO_EMPRESA")->AsInteger();
  const QString numero = Nota("NOTA_ENTRADA")->AsString();
  const QString nota = "Nota de Entrada " + numero + ", Chave de Acesso " + chave;
  // 1, 2: a reply that cannot be read names its failure and closes nothing
  bool cancelada = false;
  try {
    cancelada = DocumentoCanceladoSefaz(empresa, chave, especie == "CTE");
  } catch (const EAbort &) {
    // An abort goes on unchanged. This handler must stay ahead of the general one, which would
    // report the abort as a failed consultation.
    throw;
  } catch (const std::exception &e) {
    Recusa(nota + " não pode ser fechada: a consulta na sefaz falhou (" + QString::fromUtf8(e.what()) + ")!", mtError);
  }
  // 3
  qryConsultaSituacaoChave->Close();
  qryConsultaSituacaoChave->ParamByName("CHAVE")->SetAsString(chave);
  qryConsultaSituacaoChave->Open();
  // Tells whether the key is in the table of consulted documents. It decides twice: only a listed
  // key is confirmed, and only a listed key can be marked as cancelled.
  const bool listada = !qryConsultaSituacaoChave->IsEmpty();
  // The confirmation goes out only for a listed NFE that is not cancelled and has no event '1' in
  // the history. The row inserted below is what makes a second attempt skip this block, so a
  // closing refused later can be repeated without a new event.
  if (listada && !cancelada && especie == "NFE" &&
      !ExisteLinha("SELECT 1 FROM KOVRA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :CHAVE AND CODIGO_EVENTO = '1'",
                   {{"CHAVE", chave}})) {
    TRetornoManager retorno;
    QString resposta;
    try {
      std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(empresa);
      // The event's time and the event itself must use the same time zone, that of the state set
      // in the component, so it is looked up once and passed to both.
      const QString fuso = RetornaFusoHorarioUF(nfe->UF());
      resposta = nfe->EnviarManifestacaoDestinatario(chave, "210200", "Confirmação Manifesto",
                                                     DataHoraEventoSefaz(fuso), 1, fuso);
      // Reading the reply stays inside the try, so that a reply which cannot be parsed is refused
      // in the same way as a failed sending, with the note's number and key in the message.
      LeRetornoEventoSefaz(resposta, retorno);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      Recusa(nota + " não pode ser manifestada pelo seguinte motivo: " + QString::fromUtf8(e.what()) + "!", mtError);
    }
    // the event's own status, inside the lot's reply
    if (retorno.situacao != "135")
      Recusa(nota + " não pode ser manifestada pelo seguinte motivo: " + retorno.descricaoSituacao + "!", mtError);
    // the accepted event is kept whatever becomes of the closing: it is never sent twice
    NovaConsulta("INSERT INTO KOVRA_NFE.HISTORICO_MANIFESTO (CHAVE_ACESSO, DATA_EVENTO, CODIGO_EVENTO, JUSTIFICATIVA,\n"
                 "  USUARIO, WEBSERVICE_RETORNO) VALUES (:CHAVE, SYSDATE, '1', NULL, USER, :RETORNO)",
                 {{"CHAVE", chave}, {"RETORNO", resposta}})
        ->ExecSQL();
  }
  // 4
  if (cancelada) {
    // The cancelled status is written before the refusal. The caller commits its own transaction
    // on the way out, so the mark stays although the note is not closed.
    if (listada)
      NovaConsulta("UPDATE KOVRA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = 'CANCELADA' WHERE ID_MDECONSULTARETORNO = :ID",
                   {{"ID", qryConsultaSituacaoChave->FieldByName("ID_MDECONSULTARETORNO")->AsFloat()}})
          ->ExecSQL();
    Recusa(nota + " não pode ser fechada, pois encontra-se com a situação na sefaz de CANCELADA!", mtError);
  }
}

// Takes the note's row lock and checks that the screen is not out of date. The lock lasts until
// the transaction ends, so a transaction must be open and the call has to be repeated after a
// commit.
void TF_Nota_Entrada_Detalhe_Novo::TravaNota() {
  const QString numero = Nota("NOTA_ENTRADA")->AsString();
  std::unique_ptr<TQuery> q;
  try {
    // NOWAIT makes Oracle raise an error at once when another session holds the row, where a plain
    // FOR UPDATE would leave the screen hanging until that session finished.
    q = NovaConsulta("SELECT SITUACAO FROM KOVRA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N FOR UPDATE NOWAIT",
                     {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
    q->Open();
  } catch (const std::exception &) {
    throw Exception("A Nota de Entrada " + numero + " está sendo fechada ou reaberta por outro usuário. Aguarde e "
                    "abra a nota novamente!");
  }
  // the situation as this screen last read or wrote it
  if (q->FieldByName("SITUACAO")->AsString() != Nota("SITUACAO")->OldValue().toString())
    throw Exception("A Nota de Entrada " + numero + " foi fechada ou reaberta por outro usuário. Abra a nota "
                    "novamente!");
}

// One button both closes and reopens; NotaAberta decides which. The first transaction holds the
// lock and the talk with the tax authority and is committed whatever happens. Then pending edits
// are saved, and a second transaction carries the checks, the database routines and the final
// save, and is rolled back on any failure.
void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(TComponent *) {
  // start
  Tipo_Operacao = "N";
  // Stays "N" unless the reopening branch reaches its end and sets "S"; a failure during the final
  // save puts it back to "N".
  EnviaWebHooks = "N";
  const bool fechar = NotaAberta;
  // During an import the note is identified by the importer's sequence and not by the field on the
  // screen.
  const double nota = vNotaImportada ? SequenceNotaEntradaImportacao : Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  TDatabase *banco = MainTable->Database();
  // When a transaction is already open, it belongs to whoever started it: this run then neither
  // commits nor rolls back and leaves both to that owner.
  const bool propria = !banco->InTransaction();
  // Another clerk's run is told at once; the tax authority is asked under the note's lock,
  // so that one confirmation is sent, and what it answered is kept whatever follows.
  if (propria) {
    banco->StartTransaction();
    try {
      TravaNota();
      if (fechar) ConfereSefaz();
    } catch (...) {
      // Committing on failure is deliberate. A rollback would lose the record of a confirmation
      // that the authority has already accepted, and the next attempt would send it again.
      banco->Commit();
      throw;
    }
    // The commit also gives up the row lock. Another user can take the note before the second
    // transaction starts, which is why TravaNota is called again there.
    banco->Commit();
  } else if (fechar) {
    ConfereSefaz();
  }
  // the clerk's pending edits are saved before the run: a refused run keeps them
  if (Editando()) {
    // Done outside the second transaction, so its rollback cannot take the clerk's own edits away.
    // The dataset goes back to edit mode because the steps below write to its fields.
    Grava();
    MainTable->Edit();
  }
  if (propria) banco->StartTransaction();
  // Held at false while the steps run and given its real value only just before the final save.
  // Both ways out of the block set it back to true.
  ConfirmaTransacao = false;
  try {
    TravaNota();
    if (fechar && UsaConsoleDivergencia()) {
      // console 1
      auto ocorrencia = NovaConsulta(
          "SELECT KOVRA_MAT.PKG_NOTA_ENTRADA_OCORR_ITEM.VERIFICA_OCORRENCIA_PENDENTE(:N) PENDENTE FROM DUAL",
          {{"N", nota}});
      ocorrencia->Open();
      const QString pendente = ocorrencia->FieldByName("PENDENTE")->AsString().trimmed();
      // Any answer other than "NENHUMA", an empty one included, is refused, and the answer itself
      // is shown as the list of what is pending.
      if (pendente != "NENHUMA")
        Recusa("Operação não Permitida!\rFalta a finalização da ocorrência Resolvida pelo Console de Divergência de "
               "Compras:\r" + pendente,
               mtWarning);
      // console 2
      if (RetornaCampo("KOVRA_MAT.CATEGORIA_NOTA_ENTRADA", "NOTA_COMPLEMENTO", "CATEGORIA", "",
                       Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())
              .toInt() == 1) {
        // A null value here means that no complemented note was found. That choice later decides
        // between linking and unlinking the occurrence.
        QVariant complementada;
        int abertas = 0;
        if (!Nota("NOTA_COMPLEMENTO")->IsNull() && !Nota("SERIE_COMPLEMENTO")->AsString().isEmpty()) {
          // A party stored in the other column still matches. With supplier 7 and no client on
          // this note, a row with supplier 7 fits, and so does one with no supplier and client 7;
          // the client condition passes because its parameter is null. An occurrence without a
          // situation counts as 'P', so as open.
          auto q = NovaConsulta(
              "SELECT N.SEQUENCIAL_NOTA_ENTRADA,\n"
              "  (SELECT COUNT(*) FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
              "     JOIN KOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM OI ON OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA\n"
              "     JOIN KOVRA_MAT.OCORRENCIAS_COMPRAS OC ON OC.ID_OCORRENCIAS_COMPRAS = OI.ID_OCORRENCIAS_COMPRAS\n"
              "    WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND OC.TIPO_DIVERGENCIA = 'NF'\n"
              "      AND OC.TIPO_OPERACAO = 'C' AND NVL(OI.SITUACAO, 'P') <> 'A') ABERTAS\n"
              "  FROM KOVRA_MAT.NOTA_ENTRADA N\n"
              " WHERE N.NOTA_ENTRADA = :NUMERO AND N.SERIE = :SERIE AND N.CODIGO_EMPRESA = :EMPRESA\n"
              "   AND (:FORNECEDOR IS NULL OR NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = :FORNECEDOR)\n"
              "   AND (:CLIENTE IS NULL OR NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) = :CLIENTE)",
              {{"NUMERO", Nota("NOTA_COMPLEMENTO")->Value()},
               {"SERIE", Nota("SERIE_COMPLEMENTO")->Value()},
               {"EMPRESA", Nota("CODIGO_EMPRESA")->Value()},
               {"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->Value()},
               {"CLIENTE", Nota("CODIGO_CLIENTE")->Value()}});
          q->Open();
          if (!q->IsEmpty()) {
            complementada = q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
            abertas = q->FieldByName("ABERTAS")->AsInteger();
          }
        }
        if (!complementada.isNull() && abertas > 0) {
          if (vNotaImportada) encontrouDivergencia = true;
          Recusa("Operação não Permitida!\rEmpresas que utilizam o Console de Divergências de Compras de Suprimentos "
                 "deverão possuir uma Ocorrência \rdo Tipo \"Nota Entrada x Físico\", e Operação igual a \"ACEITAR E "
                 "SOLICITAR NF COMPLEMENTO\" Resolvida pelo Console \rde Divergência de Compras de Suprimento e que "
                 "esteja Aprovada!",
                 mtWarning);
        }
        // Unlinking covers a complement number that was erased or changed to one that finds
        // nothing, so no earlier link survives the closing.
        if (!complementada.isNull())
          NovaConsulta("BEGIN\n  KOVRA_MAT.PKG_NOTA_ENTRADA.VINCULAR_OCORRENCIA(:P_COMPLEMENTO, :P_VINCULADA);\nEND;",
                       {{"P_COMPLEMENTO", nota}, {"P_VINCULADA", complementada}})
              ->ExecSQL();
        else
          NovaConsulta("BEGIN\n  KOVRA_MAT.PKG_NOTA_ENTRADA.DESVINCULAR_OCORRENCIA(:P_NOTA);\nEND;", {{"P_NOTA", nota}})
              ->ExecSQL();
      }
    }
    // common 1: a weight loss beyond what the return reason accepts
    if (fechar && grpBoletimOcorrencia->Visible()) {
      // The limit only switches the check on when it is above 0; its amount is not compared here.
      // A row blocks from a difference of 1 upwards, so 0.9 passes and 1 does not, and only
      // reports without physical reception count.
      auto perda = NovaConsulta(
          "SELECT 1 FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
          "  JOIN KOVRA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
          "  JOIN KOVRA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = :EMPRESA\n"
          " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(B.GERA_RECEPCAO_FISICA, 0) = 0 AND M.QUEBRA_PESO = 1\n"
          "   AND NVL(P.LIMITE_QUEBRA_PESO, 0) > 0\n"
          "   AND EXISTS (SELECT 1 FROM TABLE(KOVRA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:N2)) X\n"
          "                WHERE X.DIFERENCA_AJUSTE_MANUAL >= 1)",
          {{"EMPRESA", Nota("CODIGO_EMPRESA")->Value()}, {"N", nota}, {"N2", nota}});
      perda->Open();
      if (!perda->IsEmpty()) {
        // An import is not stopped here: the divergence is flagged for the importer and the
        // remaining checks still run. On the screen the same finding ends the run.
        if (vNotaImportada)
          encontrouDivergencia = true;
        else
          Recusa("Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!",
                 mtError);
      }
    }
    // common 2
    if (!Nota("IMPORTACAO_ALBIRON_API")->IsNull() && Nota("IMPORTACAO_ALBIRON_API")->AsString() != "0")
      Recusa("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
             "cadastro de Manutenção Nota Entrada! ",
             mtError);
    // common 3, 4
    verificaRegraFinanceira();
    // An import goes on without an issue date; only a note handled on the screen is refused for
    // it.
    if (Nota("DATA_EMISSAO")->IsNull() && !vNotaImportada) Recusa("Data de Emissão deve ser preenchida! ", mtError);
    // common 6
    if (Nota("IMPORTADA")->AsInteger() == 1) b_gera_tributacaoClick(b_gera_tributacao);
    // common 7
    if (Nota("ORIGEM")->AsString() == "A")
      Recusa("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor "
             "Verifique.",
             mtWarning);
    // common 8
    auto devolucao = NovaConsulta("SELECT NF.SITUACAO FROM KOVRA_MAT.ENTRADA_NOTA_DEVOLUCAO E\n"
                                  "  JOIN KOVRA_MAT.NOTA_DEVOLUCAO D ON D.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO\n"
                                  "  JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n"
                                  " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N",
                                  {{"N", nota}});
    devolucao->Open();
    if (!devolucao->IsEmpty()) {
      // A cancelled return document no longer holds the note, so the imported mark is taken off
      // and saved with the final save. Any other situation blocks only the reopening of a closed
      // note.
      if (devolucao->FieldByName("SITUACAO")->AsString() == "C") {
        if (!Editando()) MainTable->Edit();
        Nota("IMPORTADA")->SetAsInteger(0);
      } else if (Situacao() == "F") {
        Recusa("Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \r\n"
               "Por favor, verifique!",
               mtError);
      }
    }
    // common 9
    MarcaLotesDevolucao(nota, true);
    if (fechar) {
      // The message has already been shown, so Abort just ends the run silently; the catch below
      // then undoes the batch stamps made above.
      if (verificaInventario("Fechar")) Abort();
      Verifica_Divergencia();
      Tipo_Operacao = "I";
    } else {
      // reopening 1
      if (verificaInventario("Reabrir") || verificaApuracaoFechada(nota)) Abort();
      // 2, 3, 4
      NovaConsulta("BEGIN\n  KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                   "  KOVRA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);\n"
                   "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;",
                   {{"SEQUENCIAL_NOTA", nota}})
          ->ExecSQL();
      // Takes back the stamps that the common step put on a moment ago, along with those of the
      // earlier closing.
      MarcaLotesDevolucao(nota, false);
      NovaConsulta("BEGIN\n  KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                   "  UPDATE KOVRA_VEN.RECEPCAO_PRODUTO SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL\n"
                   "   WHERE NOTA_ENTRADA = :NOTA AND SERIE = :SERIE;\n"
                   "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;",
                   {{"NOTA", Nota("NOTA_ENTRADA")->Value()}, {"SERIE", Nota("SERIE")->Value()}})
          ->ExecSQL();
      // 5, 6
      if (RetornaConfiguracao("APROVACAO_PAGAMENTO").toInt() == 1 &&
          QStringList{"M", "D", "R"}.contains(Nota("ORIGEM")->AsString()))
        verificaAprovacaoTitulos(nota);
      // 7: the database lets a closed note go back to 'A' only after its reopening routine, in this transaction
      NovaConsulta("SELECT KOVRA_MAT.REABRE_NOTA_ENTRADA(:N) FROM DUAL", {{"N", nota}})->Open();
      // The dataset may have left edit mode in the steps above, and assigning fields needs it. The
      // reopening routine must have run by now, since the change to 'A' is written by the final
      // save.
      if (!Editando()) MainTable->Edit();
      Nota("SITUACAO")->SetAsString("A");
      Nota("DESCRICAO_SITUACAO")->SetAsString("Aberta");
      // What was recorded when divergences were written off belongs to the closing being undone,
      // so the reopened note starts without it.
      for (const char *campo : {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"})
        Nota(campo)->Clear();
      Nota("VALOR_RESSARCIMENTO")->SetAsFloat(0);
      Tipo_Operacao = "D";
      EnviaWebHooks = "S";
    }
    // end 1
    if (!Editando()) MainTable->Edit();
    // Only a run that opened its own transaction lets the final save confirm it; otherwise the
    // outer owner still decides.
    ConfirmaTransacao = propria;
    Grava();
    ConfirmaTransacao = true;
  } catch (...) {
    ConfirmaTransacao = true;
    // The transaction may already have ended inside the save, hence the second test. The rollback
    // must come before RecarregaNota, which would otherwise read back the very changes being
    // undone.
    if (propria && banco->InTransaction()) banco->Rollback();
    if (vNotaImportada) encontrouDivergencia = true;
    EnviaWebHooks = "N";
    RecarregaNota();
    throw;
  }
  // The final save leaves the screen out of edit mode; this lets the clerk carry on, and lets the
  // refresh steps below set fields.
  MainTable->Edit();
  // end 2
  AbreRecepcaoFisica();
  // end 3
  const QString situacao = Situacao();
  // Four situations lock the screen. 'D' and 'V', in which divergences can be written off, are not
  // among them, so the screen stays editable there.
  const bool livre = !QStringList{"F", "C", "R", "O"}.contains(situacao);
  ativaDesativaTela(livre);
  if (livre) verificaPropriedadeRural();
  // end 4
  if (PageControl1->ActivePage() == tbsFinanceiro) {
    // Only the tab being looked at is read again now, as the run may have changed its titles or
    // figures.
    AbreDaNota(Q_Titulo_Pagar);
    if (tbsTituloReceberCompensados->TabVisible()) AbreDaNota(Q_Titulo_Compensacao);
    PageControl1Change(PageControl1);
  } else if (PageControl1->ActivePage() == tbsConferencia) {
    AbreConferencia();
  }
  // end 5
  btnBaixarDivergencias->SetEnabled(situacao == "D" || situacao == "V");
  exibeConsultaChaveAcesso();
  aplicaTransporteCategoria();
}

// Refuses a reopening when titles of the note are already approved and the company's parameters do
// not allow it. It runs after some reopening steps have been written, so it counts on the caller's
// rollback to undo them.
void TF_Nota_Entrada_Detalhe_Novo::verificaAprovacaoTitulos(double SequencialNota) {
  Q_ParametrosFinanceiro->Close();
  Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Nota("CODIGO_EMPRESA")->AsFloat());
  // Only the date part is bound, so the due date computed by the query carries no hour.
  Q_ParametrosFinanceiro->ParamByName("DATA_ENTRADA")->SetAsDate(Nota("DATA_ENTRADA")->AsDateTime().date());
  Q_ParametrosFinanceiro->Open();
  // the note's own titles, advances and transfers left out (they never block)
  auto titulos = NovaConsulta(
      "SELECT T.SEQUENCIAL_TITULO_PAGAR, NVL(T.SITUACAO_APROVACAO, 'P') SITUACAO_APROVACAO,\n"
      "       NVL(E.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO, T.SEQUENCIAL_ESPECIE_TITULO\n"
      "  FROM KOVRA_FIN.TITULO_PAGAR T\n"
      "  LEFT JOIN KOVRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      " WHERE NVL(T.SITUACAO_APROVACAO, 'P') <> 'C' AND NVL(T.ORIGEM, ' ') NOT IN ('A', 'T')\n"
      "   AND (T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
      "                                       WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N)\n"
      "        OR (NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :N2)\n"
      "            AND T.SEQUENCIAL_NOTA_ENTRADA = :N3))",
      {{"N", SequencialNota}, {"N2", SequencialNota}, {"N3", SequencialNota}});
  titulos->Open();
  bool necessita = false, aprovado = false;
  QList<double> especies;  // of the approved titles: the user's level must approve each
  for (titulos->First(); !titulos->Eof(); titulos->Next()) {
    // Every title read counts for the need of approval, even one not yet approved; the status
    // filter on the next line applies only to what follows it.
    necessita = necessita || titulos->FieldByName("NECESSITA_APROVACAO")->AsInteger() == 1;
    if (!QStringList{"V", "A"}.contains(titulos->FieldByName("SITUACAO_APROVACAO")->AsString())) continue;
    aprovado = true;
    const double especie = titulos->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsFloat();
    if (!especies.contains(especie)) especies << especie;
  }
  // Without an approved title there is nothing to protect, and the parameters no longer matter.
  if (!aprovado) return;
  const int aprovaFechamento = Q_ParametrosFinanceiro->FieldByName("APROVA_TITULO_FECHAMENTO_NOTA")->AsInteger();
  const int criador = Q_ParametrosFinanceiro->FieldByName("PERMITE_APROVACAO_CRIADOR")->AsInteger();
  const QString mensagem = "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o "
                           "cancelamento da aprovação para depois reabrir a nota!";
  if (aprovaFechamento != 0) return;
  // With approval at closing off, creator 0 refuses when no title's kind needs approval and passes
  // when one does.
  if (criador == 0 && !necessita) Recusa(mensagem, mtError);
  // With creator 1 it is the reverse: kinds needing no approval pass, and otherwise the user must
  // hold a level for the kind of each approved title. With approved kinds 3 and 8, a level for 3
  // alone is refused.
  if (criador == 1 && necessita && !UsuarioComAlcadaAprovacao(especies)) Recusa(mensagem, mtError);
}

// The user holds an approval level 'V' or 'A' whose kind approves each of the species.
bool TF_Nota_Entrada_Detalhe_Novo::UsuarioComAlcadaAprovacao(const QList<double> &Especies) {
  // One missing kind is enough to fail. An empty list would give true, but the caller gets here
  // only with an approved title, so at least one kind is in it. USER is the Oracle session's user,
  // matched to the employee without regard to case.
  for (double especie : Especies)
    if (!ExisteLinha("SELECT 1 FROM KOVRA_GER.ALCADA_HIERARQUIA H\n"
                     "  JOIN KOVRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = H.CODIGO_FUNCIONARIO\n"
                     "  JOIN KOVRA_GER.ALCADA A ON A.ID_ALCADA = H.ID_ALCADA\n"
                     "  JOIN KOVRA_GER.TIPO_ALCADA T ON T.ID_TIPO_ALCADA = A.ID_TIPO_ALCADA\n"
                     " WHERE UPPER(F.USERNAME) = UPPER(USER) AND H.TIPO_APROVACAO IN ('V', 'A')\n"
                     "   AND T.SEQUENCIAL_ESPECIE_TITULO = :ESPECIE",
                     {{"ESPECIE", especie}}))
      return false;
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::RecarregaNota() {
  // The key is read before the dataset is closed, as the field has no current row afterwards;
  // Locate needs it to return to the same note.
  const QVariant chave = Nota("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // The edit in progress goes first, then the cached changes, and only then is the table read
  // again. That removes what the failed run set in memory, such as situation 'A', so the screen
  // shows the database's state, again in edit mode.
  if (Editando()) MainTable->Cancel();
  MainTable->CancelUpdates();
  MainTable->Close();
  MainTable->Open();
  MainTable->Locate("SEQUENCIAL_NOTA_ENTRADA", chave);
  MainTable->Edit();
}
