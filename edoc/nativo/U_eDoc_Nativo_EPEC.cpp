// The EPEC side of the component manager: the notes issued in EPEC contingency sent to
// the normal service once it is back, the disabled entries of the mode box and the
// audit line of the point-of-sale callers.
#include "DBTables.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QRegularExpression>

void TF_eDoc_Nativo::enviar_nfeEpec_completo(TQuery *query) {
  try {
    TspdNFe &nfe = *spdNFe;
    QStringList notas;
    int quantidade = 0;
    for (; !query->Eof(); query->Next()) {
      const QString xml = query->FieldByName("arquivo_nfe")->AsString().trimmed();
      if (xml.isEmpty()) {
        // Nothing to send: the clerk must know it stayed behind.
        const TField *numero = query->FindField("numero_documento");
        exibirLog("NFe " + (numero ? numero->AsString() : query->FieldByName("id_nota_fiscal")->AsString()) +
                      ": sem o XML da NF-e armazenado, não foi transmitida.",
                  clRed);
        continue;
      }
      notas << xml;
      ++quantidade;
      // The EPEC event is registered already: the note itself goes to the normal service.
      const QString chave = query->FieldByName("chave_acesso")->AsString().trimmed();
      if (!chave.isEmpty()) nfe.SetIgnorarModo(chave, true);
    }
    if (quantidade == 0) return;
    const QString resposta = nfe.EnviarNF("1", notas.join("\r\n"), false);
    TRetornoManager lote;
    LeRetornoReciboCTeMDFe(resposta, lote);
    validaException(resposta);
    exibirLog("Processando retorno...", clBlack);
    if (lote.situacao != "103") {
      exibirLog("Lote não recebido pela SEFAZ: Código " + lote.situacao + "  " + lote.descricaoSituacao, clRed);
      return;
    }
    TRetornoRecibo recibo;
    LeRetornoReciboNFe(nfe.ConsultarRecibo(lote.recibo), quantidade, recibo);
    QString modo;
    retornaFormaEmissao(&modo);
    for (TRetornoManager protocolo : recibo.protNFe) {
      if (protocolo.chaveAcesso.isEmpty() || !query->Locate("chave_acesso", protocolo.chaveAcesso)) continue;
      const double idNota = query->FieldByName("id_nota_fiscal")->AsFloat();
      if (!lote.recibo.isEmpty()) gravarReciboNFe(idNota, lote.recibo);
      protocolo.XML.clear();
      protocolo.XML << query->FieldByName("arquivo_nfe")->AsString();
      TRetornoManager resultado;
      interpretarRetornoNFe(idNota, protocolo, resultado, modo);
      atualizarSituacaoNFe(resultado, true);
      exibirRetornoNFe(resultado, "NFe");
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
}

void TF_eDoc_Nativo::desabilitaItemModo(TComboBox *combo, int indice, bool aplica) {
  if (vPermiteContigenciaFSDA || !combo || !aplica || indice < 0 || indice >= combo->Items()->Count()) return;
  if (combo->Items()->Objects(indice).toInt() == 1) return;
  if (combo->ItemIndex() == indice) combo->SetTag(-1);
  combo->Items()->SetObjects(indice, 1);
  combo->Items()->SetStrings(indice, combo->Items()->Strings(indice) + " (Desabilitado)");
}

