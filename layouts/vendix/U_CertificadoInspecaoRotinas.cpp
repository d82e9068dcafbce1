#include "U_CertificadoInspecaoRotinas.h"

#include "U_CertificadoInspecao.h"
#include "U_KOVRA.h"

#include <DBTables.h>

namespace LayoutsVendix {

bool MetodoC() { return RetornaConfiguracao("calculo_faturamento").toString() == "METODO_C"; }

void VerificaDiversosImpressao(TF_CertificadoInspecao &F) {
  if (MetodoC()) {
    F.Consignatario_Ini = F.Consignatario_Primeiro;
    F.Destino_Ini = F.Destino_Primeiro;
  }
  F.Consignatario_Fim = F.Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
  F.Destino_Fim = F.Q_Relatorio->FieldByName("DESTINO")->AsString();
  if (F.ChecouDiversos) return;
  F.ImprimeDiversos = F.Consignatario_Ini != F.Consignatario_Fim && F.Destino_Ini != F.Destino_Fim &&
                      F.Quantidade_Documentos >= 2;
  F.ChecouDiversos = true;
}

QString RemoveQuebraLinha(TF_CertificadoInspecao &, const QString &Texto) {
  QString texto = Texto;
  int inicio = 0, fim = int(texto.size());
  while (inicio < fim && texto[inicio] == ' ') ++inicio;
  while (fim > inicio && texto[fim - 1] == ' ') --fim;
  for (int i = 0; i < fim - inicio && i < texto.size(); ++i)
    if (texto[i] == '\r' || texto[i] == '\n') texto[i] = ' ';
  return texto;
}

}  // namespace LayoutsVendix
