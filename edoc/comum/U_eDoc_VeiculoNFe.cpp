/*
 * Composes five SQL expressions for the vehicle group of a note; nothing is run here. Smaller
 * fragments are nested into larger ones, and each result is a case without else, so a failed
 * condition gives null.
 */
#include "U_eDoc_VeiculoNFe.h"

TVeiculoNFe VeiculoNFe(bool versao400, const QString &vista) {
  const QString v = vista + ".";
  const QString mesmaCidade = "(" + v + "uf_e12 = " + v + "uf_c12 and " + v + "cmun_e10 = " + v + "cmun_c10)";
  const QString estrangeiro = "nvl(" + v + "uf_e12, d.uf) = 'EX'";
  // With the parameter at 0, version 4.00 still asks for the same state or a foreign recipient
  // (EX). With 1, only the same city passes in either version.
  const QString envia = versao400 ? "((:NAO_ENVIA_TRANSP = 0 and (" + v + "uf_e12 = " + v + "uf_c12 or " + estrangeiro +
                                        ")) or " + mesmaCidade + ")"
                                  : "(:NAO_ENVIA_TRANSP = 0 or " + mesmaCidade + ")";
  // (translate maps '#' to itself: an empty target string reads as null in this dialect)
  const QString placa = "translate(upper(trim(nf.placa_veiculo)), '#- .', '#')";
  const QString romaneio = "(select max(nvl(case when r.transbordo_carga = 1 then r.sequencial_romaneio_mestre end,"
                           " r.sequencial_romaneio)) from kovra_mat.nota_saida ns join kovra_ven.romaneio r"
                           " on r.sequencial_romaneio = ns.sequencial_romaneio where ns.id_nota_fiscal = nf.id_nota_fiscal)";
  // The load list's key is found by a nested subquery; when that vehicle has no rntrc, nvl falls
  // back to the carrier's.
  const QString rntc = "nvl((select max(eq.rntrc) from kovra_ven.romaneio r join kovra_fro.equipamento eq"
                       " on eq.codigo_equipamento = r.codigo_veiculo where r.sequencial_romaneio = " + romaneio + "), tr.rntrc)";
  const QString reboque = "(select translate(upper(trim(nvl(r.placa_carreta2, r.placa_carreta))), '#- .', '#')"
                          " from kovra_ven.romaneio r where r.sequencial_romaneio = " + romaneio + ")";
  // The plate itself needs only envia, being null already when missing; the other four columns
  // must also test it.
  const QString comPlaca = envia + " and " + placa + " is not null";
  const auto quando = [](const QString &condicao, const QString &valor) {
    return "case when " + condicao + " then " + valor + " end";
  };
  return {quando(envia, placa), quando(comPlaca, "nf.uf_placa"), quando(comPlaca, rntc), quando(comPlaca, reboque),
          quando(comPlaca, "kovra_fro.\"pkg_equipamento.uf_placa\"(" + reboque + ")")};
}
