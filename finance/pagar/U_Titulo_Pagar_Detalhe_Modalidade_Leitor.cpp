// The serial barcode reader of the modality screen: opened with the workstation's settings
// each time the screen shows, every code read goes into the barcode edit of the paying bank's
// tab; checking it is the edit's own exit, when the clerk leaves it.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <Dialogs.h>

#include "U_KOVRA.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade_Dados.h"

void TF_Titulo_Pagar_Detalhe_Modalidade::ParametrizaLeitor() {
  Q_ParametroPerifericos->Close();
  Q_ParametroPerifericos->ParamByName("codigo_empresa")->SetAsInteger(RetornaEmpresa());
  Q_ParametroPerifericos->ParamByName("estacao")->SetAsString(RetornaNomeComputador().toUpper());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitorCodBar(bool Parametrizado) {
  try {
    if (ComPortLeitor->Connected()) ComPortLeitor->Close();
    if (!Parametrizado) ParametrizaLeitor();
    Q_ParametroPerifericos->Open();
    auto texto = [this](const char *c) { return Q_ParametroPerifericos->FieldByName(c)->AsString(); };
    if (Q_ParametroPerifericos->IsEmpty()) return;
    // a reader that types (L) needs no port; a serial one whose row names none cannot be
    // opened, and the clerk is told as for any other port that does not open
    if (texto("porta_leitor").trimmed().isEmpty()) {
      if (texto("tipo_leitor") == "L") return;
      throw Exception("porta do leitor não informada");
    }
    ComPortLeitor->SetPort(texto("porta_leitor"));
    static const std::map<int, TBaudRate> taxas = {{2400, br2400},   {4800, br4800},   {9600, br9600},
                                                   {14400, br14400}, {19200, br19200}, {38400, br38400}};
    const int taxa = Q_ParametroPerifericos->FieldByName("bits_segundos_leitor")->AsInteger();
    if (taxas.count(taxa)) ComPortLeitor->SetBaudRate(taxas.at(taxa));
    const int dados = Q_ParametroPerifericos->FieldByName("bits_dados_leitor")->AsInteger();
    if (dados >= 5 && dados <= 8) ComPortLeitor->SetDataBits(TDataBits(dados - 5));
    const double parada = Q_ParametroPerifericos->FieldByName("Bits_Parada_leitor")->AsFloat();
    ComPortLeitor->SetStopBits(parada == 1 ? sbOneStopBit : parada == 1.5 ? sbOne5StopBits : sbTwoStopBits);
    // the texts are compared exactly, as the settings screen writes them
    const QString paridade = texto("Paridade_leitor");
    ComPortLeitor->Parity().Bits = paridade == "Nenhum" ? prNone
                                   : paridade == "Par"  ? prEven
                                   : paridade == "Ímpar" ? prOdd
                                   : paridade == "Marca" ? prMark
                                                         : prSpace;
    const QString fluxo = texto("Controle_Fluxo_leitor");
    if (fluxo == "Nenhum") ComPortLeitor->FlowControl().SetFlowControl(fcNone);
    else if (fluxo == "Hardware") ComPortLeitor->FlowControl().SetFlowControl(fcHardware);
    else if (fluxo == "Software") ComPortLeitor->FlowControl().SetFlowControl(fcSoftware);
    ComDataPacketLeitor->SetStartString("");
    ComDataPacketLeitor->SetStopString("\r\n");
    ComDataPacketLeitor->ResetBuffer();
    ComPortLeitor->Open();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
    MessageDlg("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
               "parâmetros ou no botão \"Leitor\" desta Tela!",
               mtError, {mbOK});
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(TComponent *) {
  try {
    if (ComPortLeitor->Connected()) ComPortLeitor->Close();
    ComPortLeitor->ShowSetupDialog();
    if (!ComPortLeitor->Connected()) ComPortLeitor->Open();
  } catch (const std::exception &) {
  }
}

TCustomEdit *TF_Titulo_Pagar_Detalhe_Modalidade::EditDoLeitor() {
  const int banco = Campo("CODIGO_BANCO_MODALIDADE")->AsInteger();
  const bool contas = Campo("MODALIDADE_PAGAMENTO")->AsString() == "11";
  // Safra reads into its slip edit as Sofisa and Banrisul do
  if (!QList<int>{1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756}.contains(banco)) return nullptr;
  TTelaBanco *tela = TelaDoBanco(banco);
  if (!tela) return nullptr;
  if (contas && tela->CodBarContas) return tela->CodBarContas;
  return tela->CodigoBarra;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(TComponent *, const QString &Str) {
  if (!MainTable || !MainTable->Active()) return;
  TCustomEdit *edit = EditDoLeitor();
  if (!edit) {
    MessageDlg("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!", mtError, {mbOK});
    return;
  }
  edit->SetText(Str.trimmed());
}
