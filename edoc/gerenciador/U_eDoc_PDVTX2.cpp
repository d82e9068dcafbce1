// The TX2 text of a point-of-sale coupon (NFC-e or the coupon's NF-e), written by the
// builder both managers share with this manager's connections, field writer and log.
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_CupomTX2.h"

void TF_eDoc::gerarTX2NFCe(TNFCe &rNFCe, TRichEdit *mmFita) {
  Q_UNUSED(mmFita);
  criarConsultasNFCe();
  // The environment letter: the screen's label, else the manager's NFC-e status.
  QString ambiente = lblAmbiente->Caption().trimmed().left(1);
  if (ambiente.isEmpty()) ambiente = ValidarStatusNFCe(Manager.Get("/ManagerAPIWeb/nfce/status")).Ambiente.left(1);
  if (ambiente.isEmpty()) ambiente = "P";
  Q_existeCST900_NFCe->Close();
  Q_existeCST900_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(rNFCe.id_NFCe);
  Q_existeCST900_NFCe->Open();
  const int existeCST900 = Q_existeCST900_NFCe->Fields(0)->IsNull() ? 0 : 1;
  Q_existeCST900_NFCe->Close();
  TCupomTX2 c;
  c.IdCupom = rNFCe.id_NFCe;
  c.NFCe = rNFCe.TipoEnvio == teNFCE;
  c.NFe = rNFCe.TipoEnvio == TeNFE;
  c.Ambiente = ambiente;
  c.ExisteCST900 = existeCST900;
  c.Conexao = ConexaoPDV(FtipoConexao);
  c.ConexaoCategoria = ConexaoPDV(tcBDE);
  c.Parametros = Q_Parametros_NFCe_DBE;
  c.Campos = [this](QStringList &l, TQuery *q) { adicionarTagsTX2(l, q); };
  c.RecusaMeiosPagamento = [&](const QDateTime &vigencia) {
    exibirLog("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
                  vigencia.toString("dd/MM/yyyy HH:mm:ss") + " para o ambiente de " + ambiente + ".",
              clRed);
  };
  IncluiTX2Cupom(rNFCe.NFCe, c);
}
