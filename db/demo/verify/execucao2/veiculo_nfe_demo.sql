-- fails (division by zero) while note 24002 has no truck on a load list with a trailer
SELECT 1 / count(*)::int FROM kovra_nfe.nota_fiscal n JOIN kovra_mat.nota_saida s ON s.id_nota_fiscal = n.id_nota_fiscal
  JOIN kovra_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
 WHERE n.id_nota_fiscal = 24002 AND n.placa_veiculo IS NOT NULL AND r.codigo_veiculo = 24001 AND r.placa_carreta IS NOT NULL;
