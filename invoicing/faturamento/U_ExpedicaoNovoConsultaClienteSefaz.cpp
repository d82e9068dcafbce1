/*
 * Narrows the inherited customer check with SQL fragments to one load list and to entities whose
 * IGNORAR_CONSULTA_SEFAZ is null or 0; under a load list with LOCAL_EXPEDICAO 'M', only orders
 * marked 'L' count.
 */
#include "U_ExpedicaoNovoConsultaClienteSefaz.h"

TF_ExpedicaoNovoConsultaClienteSefaz::TF_ExpedicaoNovoConsultaClienteSefaz(TComponent *AOwner)
    : TF_FaturamentoConsultaClienteSefaz(
          AOwner, {"AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n", ", KOVRA_VEN.ENTIDADE E\n",
                   "AND E.ID_ENTIDADE = CL.ID_ENTIDADE\n"
                   "AND NVL(E.IGNORAR_CONSULTA_SEFAZ, 0) = 0\n"
                   "AND RO.SEQUENCIAL_ROMANEIO   = PD.SEQUENCIAL_ROMANEIO\n"
                   "AND (  ( (RO.LOCAL_EXPEDICAO = 'M')  and (PD.LOCAL_EXPEDICAO = 'L') ) OR\n"
                   "(RO.LOCAL_EXPEDICAO <> 'M')  )\n",
                   "AND NVL(CP.GERAR_NOTA_REMESSA, 0) = 1", "SITUACAO_SEFAZ_EXPEDICAO", QString::fromUtf8("NÃO")}) {
  SetName("F_ExpedicaoNovoConsultaClienteSefaz");
}
