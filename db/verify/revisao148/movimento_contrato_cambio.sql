SELECT id_movimento_contrato_cambio, id_contrato_cambio, sequencial_recebimento_fatura, valor
  FROM kovra_fin.movimento_contrato_cambio WHERE false;
