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

namespace {
// These blocks stand where the form's own blocks of the same names stand; the form's print
// the running totals. It is handed the totals these print, and gets its own back.
void BlocoDoFormulario(TF_CertificadoInspecao &F, bool CopiaSobMetodoC, void (TF_CertificadoInspecao::*Bloco)()) {
  if (CopiaSobMetodoC && MetodoC()) {
    F.Total_Quantidade = F.Total_Formulario_Qtde;
    F.Total_Peso = F.Total_Formulario_Peso;
  }
  const double quantidade = F.Total_Formulario_Qtde, peso = F.Total_Formulario_Peso;
  F.Total_Formulario_Qtde = F.Total_Quantidade;
  F.Total_Formulario_Peso = F.Total_Peso;
  struct Devolve {
    TF_CertificadoInspecao &f;
    double quantidade, peso;
    ~Devolve() {
      f.Total_Formulario_Qtde = quantidade;
      f.Total_Formulario_Peso = peso;
    }
  } devolve{F, quantidade, peso};
  (F.*Bloco)();
}
}  // namespace

void ImprimeTotaisGuiaTransitoGanfiro(TF_CertificadoInspecao &F) {
  BlocoDoFormulario(F, true, &TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoGanfiro);
}
void ImprimeTotaisCertificadoSanitarioOsmira(TF_CertificadoInspecao &F) {
  BlocoDoFormulario(F, true, &TF_CertificadoInspecao::ImprimeTotaisCertificadoSanitarioOsmira);
}
void ImprimeTotaisFormularioGuia(TF_CertificadoInspecao &F) {
  BlocoDoFormulario(F, false, &TF_CertificadoInspecao::ImprimeTotaisFormularioGuia);
}
void ImprimeTotaisGuiaTransitoAstura(TF_CertificadoInspecao &F) {
  BlocoDoFormulario(F, false, &TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoAstura);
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
