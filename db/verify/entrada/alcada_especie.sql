SELECT h.id_alcada, a.id_tipo_alcada, t.sequencial_especie_titulo
  FROM kovra_ger.alcada_hierarquia h JOIN kovra_ger.alcada a ON a.id_alcada = h.id_alcada
  JOIN kovra_ger.tipo_alcada t ON t.id_tipo_alcada = a.id_tipo_alcada WHERE false;
