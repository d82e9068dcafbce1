// Stops for the NF-e routines the cycle calls that other units of the manager provide. This
// file goes away when those units arrive (the text, the batch number and the send check).
#include "U_Datamodule_Library.h"
#include "U_eDoc.h"

#include "SysUtils.h"

void TF_eDoc::montarTX2NFe(TNFe &) { throw Exception("O texto TX2 da NF-e ainda não está disponível"); }

double TF_eDoc::gerarNumeroLoteNFe(QStringList &) { throw Exception("O número do lote de NF-e ainda não está disponível"); }

void TF_eDoc::validarRegraTransportadora(double idNota) {
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("begin kovra_nfe.pkg_nota_fiscal.validaregratransportadora(:id_nota); end;");
    q.ParamByName("id_nota")->SetAsFloat(idNota);
    q.ExecSQL();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception("Problemas na Validação\r" + QString::fromUtf8(e.what()));
  }
}

bool TF_eDoc::verificaSelecaoEnvio(const QString &) {
  exibirLog("A verificação da seleção para envio ainda não está disponível", clRed);
  return false;
}
